/*
 * Checks the reset of a parameter block. InitShapeSettings writes a fixed table of defaults into a
 * ParamBlock and leaves entry 381 alone. InitStyleEnableFlags fills a separate flags array and
 * does not touch the block. GetSlotParamDefaults writes nine parameters of a slot and, when there
 * is room, their maxima. Each test first fills its block with a sentinel, so any entry the code
 * skips still shows the sentinel. ListedDefaults builds the expected block from the tables below,
 * and a new CCharDataFull record is checked against that block too.
 */
#include "core/record/param_defaults.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "core/record/char_data_full.h"

namespace {

// Gives a block with every entry set to v. The tests pass odd values such as 12345, -7, 9 and -3,
// so an entry left untouched cannot be taken for a default.
ParamBlock Filled(int32_t v) {
  ParamBlock p;
  p.fill(v);
  return p;
}

TEST(ParamDefaults, ResetClearsEverythingButEntry381) {
  // Runs with 0, with -1 and with the sentinel itself, so keeping entry 381 cannot be confused
  // with writing a default that happens to match.
  for (int32_t before : {0, -1, 12345}) {
    ParamBlock p = Filled(12345);
    p[381] = before;
    InitShapeSettings(p, 400);
    EXPECT_EQ(p[381], before) << "381 keeps its value through a reset";
    for (int i = 0; i < kParamCount; ++i) {
      if (i == 381) continue;
      // ASSERT ends the run at the first entry still holding the sentinel, instead of reporting
      // every later entry the same way.
      ASSERT_NE(p[i], 12345) << "entry " << i << " was not reset";
    }
  }
}

// Every entry a reset writes, as the list of defaults gives it: the guide-line layout, the
// style passed in, the entries with a value of their own, the colours and the enable flags
// of the style list; every other entry is 0, and entry 381 keeps what it held.
struct Default {
  // Used directly as an index into the ParamBlock.
  int index;
  int32_t value;
};
constexpr Default kGuideLayout[] = {{32, 100}, {33, 100}, {34, 25}, {35, 25}, {36, 0}};
constexpr Default kOwnValues[] = {
    {6, 150},   {11, 4},    {13, 3},    {17, 20},   {18, 20},   {19, 1},    {20, 1},    {22, 1},
    {26, 2},    {28, 5},    {29, 1},    {30, 1},    {31, 5},    {38, 1},    {39, 3},    {44, 10},
    {46, 1},    {49, 2},    {50, 6},    {53, 2},    {56, 32},   {57, 32},   {62, 1},    {63, 1},
    {64, 1},    {65, 5},    {67, 1},    {68, 10},   {71, 50},   {78, 20},   {86, 100},  {87, 100},
    {92, 100},  {104, 2},   {105, 32},  {106, 32},  {111, 15},  {114, 1},   {121, 10},  {131, 10},
    {132, 150}, {133, 150}, {136, 1},   {141, 100}, {146, 20},  {148, 100}, {171, 6},   {172, 5},
    {173, 5},   {174, 5},   {177, 12},  {178, 16},  {181, 3},   {182, 2},   {190, 1},   {201, 10},
    {202, 10},  {204, 8},   {205, 4},   {206, 2},   {207, 80},  {208, 80},  {209, 3},   {210, 10},
    {212, 50},  {215, -45}, {216, 135}, {220, 1},   {223, 1},   {226, 20},  {230, 75},  {231, 100},
    {240, 2},   {241, 100}, {242, 2},   {243, 1},   {245, 100}, {250, 1},   {251, 1},   {260, 1},
    {261, 50},  {263, 300}, {264, 2},   {265, 1},   {266, 1},   {267, 75},  {275, 50},  {276, 12},
    {277, 50},  {279, 50},  {285, 1},   {290, 1},   {301, 1},   {302, 75},  {380, 1},
};
// Red in the low byte: (0, 192, 0), (64, 64, 255), (255, 255, 64), (255, 64, 64), white.
constexpr Default kColours[] = {{150, 49152}, {152, 16728128}, {153, 4259839}, {154, 4210943}, {157, 16777215}};
// The enable flags 310 to 373 are 1 but for these.
constexpr int kStyleFlagsOff[] = {325, 328, 329, 330, 334, 336, 339, 343, 344,
                                  348, 351, 354, 358, 359, 360, 361, 362};

// Starts from all zeros, which is what a reset leaves in every unlisted entry, and then lays the
// tables over it. The style goes into entry 37. entry381 stands for whatever the block held before
// the reset.
ParamBlock ListedDefaults(int style, int32_t entry381) {
  ParamBlock p{};
  for (const Default& d : kGuideLayout) p[d.index] = d.value;
  p[37] = style;
  for (const Default& d : kOwnValues) p[d.index] = d.value;
  for (const Default& d : kColours) p[d.index] = d.value;
  // Sets the whole flag range to 1 and then clears the 17 exceptions. If the two loops were
  // swapped, every flag would end up on.
  for (int i = 310; i <= 373; ++i) p[i] = 1;
  for (int i : kStyleFlagsOff) p[i] = 0;
  p[381] = entry381;
  return p;
}

// Uses EXPECT rather than ASSERT, so one run reports every mismatched entry, each tagged with its
// index.
void ExpectEveryEntry(const ParamBlock& got, const ParamBlock& want) {
  for (int i = 0; i < kParamCount; ++i) EXPECT_EQ(got[i], want[i]) << "entry " << i;
}

TEST(ParamDefaults, AResetWritesEveryListedDefaultAndZeroElsewhere) {
  // Two styles show that entry 37 follows the argument rather than a fixed value.
  for (int style : {400, 300}) {
    SCOPED_TRACE(style);
    ParamBlock p = Filled(-7);
    InitShapeSettings(p, style);
    ExpectEveryEntry(p, ListedDefaults(style, -7));
  }
  // A new record takes them at the style the program delivers (400); the record's own
  // defaults then set the two value-table entries 122 and 123 and the line mode 176 of
  // the drawing state (0 unless changed).
  auto record = std::make_unique<CCharDataFull>();
  // A fresh record's entry 381 is expected to be 0. Of the record's own defaults, only 122 and 123
  // differ from the listed values, because 176 is 0 in both.
  ParamBlock want = ListedDefaults(400, 0);
  want[122] = want[123] = 150;
  ExpectEveryEntry(record->m_param, want);
}

TEST(ParamDefaults, StyleFlagsAreOnExceptSeventeen) {
  const std::vector<int> off = {325, 328, 329, 330, 334, 336, 339, 343, 344,
                                348, 351, 354, 358, 359, 360, 361, 362};
  ParamBlock p = Filled(9);
  InitShapeSettings(p, 400);
  // Walks the range through the header's constants, with the off list written out again here, so
  // that this test does not share its expectations with ListedDefaults.
  for (int i = kStyleFlagFirst; i < kStyleFlagFirst + kStyleFlagCount; ++i) {
    bool isOff = std::find(off.begin(), off.end(), i) != off.end();
    EXPECT_EQ(p[i], isOff ? 0 : 1) << "entry " << i;
  }
  // Entries 309 and 374, on either side of the flags 310 to 373 that the listed defaults name, are
  // reset to 0.
  EXPECT_EQ(p[309], 0);
  EXPECT_EQ(p[374], 0);
}

TEST(ParamDefaults, StyleFlagsOfASettingsRecordLeaveTheBlockAlone) {
  StyleFlags flags;
  flags.fill(7);
  ParamBlock p = Filled(9);
  InitStyleEnableFlags(&flags, p);
  EXPECT_EQ(p, Filled(9));
  // Counted from 310, indices 15 and 52 are entries 325 and 362 of the off list. Indices 0 and 63
  // are the two ends of the range, and both are on.
  EXPECT_EQ(flags[0], 1);
  EXPECT_EQ(flags[15], 0);
  EXPECT_EQ(flags[52], 0);
  EXPECT_EQ(flags[63], 1);
}

// Slots 0 and 1 share one preset. Every other slot tried, including 5 and -1, gets the second
// preset.
TEST(ParamDefaults, SlotPresets) {
  struct Case {
    int slot;
    std::array<int32_t, 9> params;
  } cases[] = {
      {0, {3, 5, 12, 15, 70, 0, 100, 0, 0}},  // slot 0 starts with 3 smoothing passes
      {1, {3, 5, 12, 15, 70, 0, 100, 0, 0}},
      {2, {0, 0, 12, 25, 30, 0, 100, 5, 0}},  // slot 2 with none
      {3, {0, 0, 12, 25, 30, 0, 100, 5, 0}},
      {5, {0, 0, 12, 25, 30, 0, 100, 5, 0}},
      {-1, {0, 0, 12, 25, 30, 0, 100, 5, 0}},
  };
  // Every case expects the same maxima, so the maxima do not depend on the slot.
  const std::array<int32_t, 9> maxima = {12, 30, 40, 40, 100, 50, 300, 20, 0};
  for (const Case& c : cases) {
    ParamBlock p = Filled(-3);
    // The maxima vector holds 512 entries, all -3. Only the first nine are written, and entry 9
    // shows the write stops there.
    std::vector<int32_t> max(512, -3);
    GetSlotParamDefaults(p, max, c.slot);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ(p[i], c.params[i]) << "slot " << c.slot << " entry " << i;
      EXPECT_EQ(max[i], maxima[i]) << "slot " << c.slot << " maximum " << i;
    }
    EXPECT_EQ(p[9], -3);
    EXPECT_EQ(max[9], -3);
  }
}

// A maxima span with fewer than nine entries, whether empty or five long, is left as it was, while
// the parameters are still written.
TEST(ParamDefaults, SlotPresetWithoutRoomForMaximaWritesOnlyTheParameters) {
  ParamBlock p = Filled(-3);
  std::array<int32_t, 5> small;
  small.fill(-3);
  GetSlotParamDefaults(p, {}, 0);
  GetSlotParamDefaults(p, small, 0);
  EXPECT_EQ(p[0], 3);
  for (int32_t v : small) EXPECT_EQ(v, -3);
}

}  // namespace
