/*
 * Answers the program's message boxes, file dialogs and template dialogs from one shared random
 * generator, adding each answer to notes. Answers draw numbers in the order the questions come, so
 * the same seed and the same questions give the same answers. The constructor installs it in all
 * three service slots, and the destructor sets them back to null.
 */
#include "support/ui/road_answers.h"

#include <filesystem>

namespace tmb::test {

namespace {

const char* AnswerName(int answer) {
  switch (answer) {
    case kAnswerYes: return "Yes";
    case kAnswerNo: return "No";
    case kAnswerCancel: return "Cancel";
    // Covers kAnswerOk and any value not listed.
    default: return "OK";
  }
}

std::vector<int> ButtonsOf(int style) {
  switch (style) {
    case kMsgOkCancel: return {kAnswerOk, kAnswerCancel};
    case kMsgYesNoCancel: return {kAnswerYes, kAnswerNo, kAnswerCancel};
    case kMsgYesNo:
    case kMsgYesNoDefaultNo: return {kAnswerYes, kAnswerNo};
    // Styles not listed get a single OK button.
    default: return {kAnswerOk};
  }
}

}  // namespace

RoadAnswers::RoadAnswers(std::mt19937& random, Offer offer) : random_(random), offer_(std::move(offer)) {
  SetMessageService(this);
  SetFileChooser(this);
  ui::SetDialogRunner(this);
}

RoadAnswers::~RoadAnswers() {
  SetMessageService(nullptr);
  SetFileChooser(nullptr);
  ui::SetDialogRunner(nullptr);
}

// With one choice or none, no number is drawn, so single-button boxes leave the sequence
// untouched. mt19937's output is fixed by the standard for a seed, so the modulo gives the same
// pick everywhere.
int RoadAnswers::Pick(int n) { return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<uint32_t>(n)); }

int RoadAnswers::Show(int id, const std::string&, int style) {
  const std::vector<int> buttons = ButtonsOf(style);
  const int answer = buttons[size_t(Pick(int(buttons.size())))];
  Note("message " + std::to_string(id) + ": " + AnswerName(answer));
  return answer;
}

bool RoadAnswers::ChooseFile(bool save, const FileChoice& choice, std::string& path) {
  ++fileQuestions;
  const std::vector<std::string> offered = offer_(save, choice);
  // A cancel is as likely as any one of the names.
  const int k = Pick(int(offered.size()) + 1);
  const char* dialog = save ? "save dialog" : "open dialog";
  if (size_t(k) >= offered.size()) {
    Note(std::string(dialog) + ": cancelled");
    return false;
  }
  path = offered[size_t(k)];
  Note(std::string(dialog) + ": " + std::filesystem::path(path).filename().string());
  (save ? savedByName : openedByName) = path;
  return true;
}

bool RoadAnswers::OpenFile(const FileChoice& choice, std::string& path) { return ChooseFile(false, choice, path); }

bool RoadAnswers::SaveFile(const FileChoice& choice, std::string& path) { return ChooseFile(true, choice, path); }

// Folder dialogs are cancelled without drawing a number.
bool RoadAnswers::ChooseFolder(const std::string&, std::string&, const std::string&) {
  Note("folder dialog: cancelled");
  return false;
}

int RoadAnswers::Run(ui::DialogWindow& dialog) {
  const auto found = dialogAnswers_.find(dialog.templateId());
  if (found == dialogAnswers_.end()) {
    Note("dialog " + std::to_string(dialog.templateId()) + ": cancelled");
    return ui::kIdCancel;
  }
  // The registered function drives the dialog and returns its result.
  return found->second(dialog);
}

}  // namespace tmb::test
