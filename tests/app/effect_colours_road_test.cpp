// The colours chosen in the special-effect details on the user's road: they stay chosen
// while character files are read.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/app_fixture.h"
#include "core/effect/effect_dialogs.h"
#include "support/scripted_effect_dialogs.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

using EffectColoursRoad = ShownAppTest;

// Reading a character file makes records of its own for a moment, each with an effect
// definition: their defaults must not go over the colours the details hold, or the next
// one-touch run takes the defaults in and the details show them.
TEST_F(EffectColoursRoad, TheDetailsKeepTheirColoursWhenACharacterFileIsOpened) {
  TempDir dir;
  const std::filesystem::path file = dir / "saved.wdf";
  chooser.Next(file.string());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "另存为"}));
  ASSERT_TRUE(std::filesystem::exists(file));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "編集ｳｨﾝﾄﾞｳ", "表示"}));

  const RgbSlot chosen{10, 20, 30};
  ScriptedEffectDialogs dialogs;
  dialogs.detail = [&](CEffectDetailDlg& d) {
    d.m_slots[CEffectDetailDlg::kSlotRelief] = chosen;
    return kAnswerOk;
  };
  ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "特殊効果", "詳細設定"}));

  ASSERT_TRUE(ChooseMenuItem(bar(), {"表示", "描画ｳｨﾝﾄﾞｳA"}));
  chooser.Next(file.string());
  ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打开"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "編集ｳｨﾝﾄﾞｳ", "表示"}));
  dialogs.oneTouch = [](COneTouchEffectDlg& d) {
    d.m_nAction = 0;
    return kAnswerOk;
  };
  ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "ワンタッチエフェクト"}));
  ASSERT_EQ(dialogs.runs, 2);

  RgbSlot shown{};
  dialogs.detail = [&](CEffectDetailDlg& d) {
    shown = d.m_slots[CEffectDetailDlg::kSlotRelief];
    return kAnswerCancel;
  };
  ASSERT_TRUE(ChooseMenuItem(bar(), {"加工", "特殊効果", "詳細設定"}));
  EXPECT_EQ(shown, chosen);
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
