/*
 * Checks CheckUserAbort and FlushMouseMessages against a scripted queue. Pending makes itself the
 * mouse queue for its lifetime, hands out its queued kinds in order, returns kMouseNone once it is
 * empty, and counts window-only and program-wide takes separately. ScriptedMessages supplies the
 * answer each time a stop question is shown.
 */
#include "core/state/mouse_messages.h"

#include <gtest/gtest.h>

#include <deque>

#include "support/scripted_messages.h"

namespace {

class Pending final : public MouseQueue {
 public:
  Pending() { SetMouseQueue(this); }
  ~Pending() override { SetMouseQueue(nullptr); }
  int TakeMouseMessage(bool windowOnly) override {
    (windowOnly ? windowTakes : programTakes)++;
    if (kinds.empty()) return kMouseNone;
    const int k = kinds.front();
    kinds.pop_front();
    return k;
  }
  std::deque<int> kinds;
  int windowTakes = 0, programTakes = 0;
};

TEST(MouseMessages, AReleasedButtonAsksWhetherToStop) {
  tmb::test::ScriptedMessages messages;
  Pending pending;
  // A move, a left-button release and a right-button release, taken in that order by the first
  // three checks.
  pending.kinds = {kMouseOther, kMouseLeftUp, kMouseRightUp};
  EXPECT_EQ(CheckUserAbort(), 0);  // a move: nothing asked
  messages.Answer(tmb::kAnswerNo);
  EXPECT_EQ(CheckUserAbort(), 0);
  messages.Answer(tmb::kAnswerYes);
  EXPECT_EQ(CheckUserAbort(), 1);
  EXPECT_EQ(CheckUserAbort(), 0);  // nothing pending
  // The same message id is shown once for each button release, and never for the move.
  EXPECT_EQ(messages.ids, (std::vector<int>{62091, 62091}));
  FlushMouseMessages();
  EXPECT_EQ(pending.windowTakes, 1);
  EXPECT_EQ(pending.programTakes, 5);
}

}  // namespace
