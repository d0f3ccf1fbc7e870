// Every question the program asks along a random road, answered from the road's own
// random numbers and noted in the account of the step under way: message boxes with one
// of their buttons, file dialogs with one of the names the road offers or a cancel, and
// dialogs with what the road gives for their template (any other is cancelled).
#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/service/file_chooser.h"
#include "platform/service/messages.h"
#include "platform/ui/dialog.h"

namespace tmb::test {

class RoadAnswers final : public MessageService, public FileChooser, public ui::DialogRunner {
 public:
  // The paths a file dialog may be answered with: an open dialog's or a save dialog's,
  // for the files its choice asks for.
  using Offer = std::function<std::vector<std::string>(bool save, const FileChoice& choice)>;
  // A dialog of one template answered: the dialog's result (kIdOk, kIdCancel).
  using DialogAnswer = std::function<int(ui::DialogWindow&)>;

  // Installs itself as the message service, the file chooser and the dialog runner.
  RoadAnswers(std::mt19937& random, Offer offer);
  ~RoadAnswers() override;
  RoadAnswers(const RoadAnswers&) = delete;
  RoadAnswers& operator=(const RoadAnswers&) = delete;

  // A number from 0 to n - 1, the same on every platform for the same seed.
  int Pick(int n);
  // Adds to the account of the step under way.
  void Note(const std::string& text) { notes += " | " + text; }
  void AnswerDialog(int templateId, DialogAnswer answer) { dialogAnswers_[templateId] = std::move(answer); }

  int Show(int id, const std::string& text, int style) override;
  void Beep() override {}
  bool OpenFile(const FileChoice& choice, std::string& path) override;
  bool SaveFile(const FileChoice& choice, std::string& path) override;
  bool ChooseFolder(const std::string& start, std::string& path, const std::string& title) override;
  int Run(ui::DialogWindow& dialog) override;

  // The account of the step under way; the paths a save dialog and an open dialog of the
  // step were answered with; the file dialogs shown since the road began.
  std::string notes;
  std::string savedByName;
  std::string openedByName;
  int fileQuestions = 0;

 private:
  bool ChooseFile(bool save, const FileChoice& choice, std::string& path);

  std::mt19937& random_;
  Offer offer_;
  std::map<int, DialogAnswer> dialogAnswers_;
};

}  // namespace tmb::test
