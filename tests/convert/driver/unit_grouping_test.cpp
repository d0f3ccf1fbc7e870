/*
 * Checks how the strokes of a path are grouped into units. MarkStrokeStates writes one state per
 * stroke into the caller's list, 1 where a unit begins and 0 where the stroke joins the unit
 * before, and returns 1. Most tests build paths from straight strokes with AddStroke and compare
 * the states. The last two drive the table steps directly: Reset, states set by hand,
 * SetUnitSpans, then MergeOverlappingUnits or SplitTallUnits. The globals gUnitPassActive and
 * gMarkers are shared across tests, so TearDown resets them.
 */
#include "convert/driver/unit_grouping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "convert/driver/marker_list.h"
#include "convert/driver/path_resampling.h"
#include "convert/driver/stroke_units.h"
#include "core/path/stroke_path.h"
#include "support/path_points.h"

namespace {

using tmb::test::PointsOf;

// Appends a straight stroke from a to b with a point every 2 pixels or so.
void AddStroke(CStrokePath& path, CFPoint a, CFPoint b) {
  // A stroke gets one point per 2 pixels of length plus one more. For example, (0,0) to (60,60) is
  // 84.85 long, which gives n = 43 and 44 points, with only the first flagged 1 to start the
  // stroke.
  const int n = 1 + static_cast<int>(std::hypot(double(b.x) - a.x, double(b.y) - a.y) / 2);
  for (int k = 0; k <= n; ++k) {
    const float t = n == 0 ? 0.0f : float(k) / float(n);
    path.AddPointUnique(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, k == 0 ? 1 : 0, 1);
  }
}

std::vector<int> Units(const CStrokePath& path) {
  std::vector<int> out(static_cast<size_t>(path.CountStrokes()), -1);
  EXPECT_EQ(MarkStrokeStates(path, out), 1);
  return out;
}

class UnitGroupingTest : public ::testing::Test {
 protected:
  // MarkStrokeStates leaves gUnitPassActive at 1, so it is set back to 0 here and the markers are
  // cleared before the next test.
  void TearDown() override {
    gUnitPassActive = 0;
    gMarkers.Clear();
  }
  CStrokePath path{4000};
};

TEST_F(UnitGroupingTest, ASingleStrokeIsOneUnit) {
  AddStroke(path, {10, 10}, {90, 60});
  EXPECT_EQ(Units(path), (std::vector<int>{1}));
}

TEST_F(UnitGroupingTest, StrokesFarApartBeginUnitsUnlessTheirRectanglesMeet) {
  AddStroke(path, {0, 0}, {60, 60});
  AddStroke(path, {200, 0}, {260, 60});
  AddStroke(path, {400, 0}, {460, 60});
  EXPECT_EQ(Units(path), (std::vector<int>{1, 1, 1}));

  path.SetCount(0);
  AddStroke(path, {0, 0}, {60, 60});
  AddStroke(path, {200, 0}, {260, 60});
  // This stroke's rectangle, x 10 to 40 and y 20 to 80, meets the first stroke's. The merge then
  // also takes in the second stroke, which lies between them in order.
  AddStroke(path, {40, 80}, {10, 20});  // back over the first: the three become one
  EXPECT_EQ(Units(path), (std::vector<int>{1, 0, 0}));
}

TEST_F(UnitGroupingTest, ATallUnitTakesInASquarishNeighbourJustToItsRight) {
  AddStroke(path, {0, 0}, {10, 100});
  AddStroke(path, {40, 0}, {100, 90});
  // The gap from x 10 to x 40 is 30, under half the tall stroke's height of 100.
  EXPECT_EQ(Units(path), (std::vector<int>{1, 0}));
  // Farther than half its height away, the neighbour stays a unit.
  path.SetCount(0);
  AddStroke(path, {0, 0}, {10, 100});
  // The gap is now 60, over the 50 that half the height allows.
  AddStroke(path, {70, 0}, {130, 90});
  EXPECT_EQ(Units(path), (std::vector<int>{1, 1}));
}

TEST_F(UnitGroupingTest, ADotJoinsTheLargeUnitItLiesNearer) {
  AddStroke(path, {0, 0}, {100, 100});
  AddStroke(path, {120, 50}, {123, 52});
  AddStroke(path, {400, 0}, {500, 100});
  // The dot lies 20 from the first stroke's right edge at x 100 and 277 from the third's left edge
  // at x 400.
  EXPECT_EQ(Units(path), (std::vector<int>{1, 0, 1}));
}

TEST_F(UnitGroupingTest, TheAnswerFitsTheCallersListAndThePathStaysAsItWas) {
  AddStroke(path, {0, 0}, {60, 60});
  AddStroke(path, {200, 0}, {260, 60});
  const auto before = PointsOf(path);
  std::vector<int> longer(4, -1);
  MarkStrokeStates(path, longer);
  // Entries past the two strokes are written 0. A list shorter than the stroke count receives only
  // as many states as it holds.
  EXPECT_EQ(longer, (std::vector<int>{1, 1, 0, 0}));
  std::vector<int> shorter(1, -1);
  MarkStrokeStates(path, shorter);
  EXPECT_EQ(shorter, (std::vector<int>{1}));
  EXPECT_EQ(PointsOf(path), before);
}

// The grouping leaves the adaptive spacing switched on, whatever it found, for the
// resampling after it; its own copies are resampled evenly, so the units are the same.
TEST_F(UnitGroupingTest, AnEmptyPathGivesNoUnitsAndTheSpacingSwitchIsOnAfterwards) {
  for (int active : {0, 1}) {
    gUnitPassActive = active;
    std::vector<int> out(2, -1);
    EXPECT_EQ(MarkStrokeStates(path, out), 1);
    EXPECT_EQ(out, (std::vector<int>{0, 0}));
    EXPECT_EQ(gUnitPassActive, 1);
    AddStroke(path, {0, 0}, {60, 60});
    AddStroke(path, {200, 0}, {260, 60});
    gUnitPassActive = active;
    MarkStrokeStates(path, out);
    EXPECT_EQ(out, (std::vector<int>{1, 1}));
    EXPECT_EQ(gUnitPassActive, 1);
    EXPECT_FALSE(gMarkers.IsPosting());
    path.SetCount(0);
  }
}

TEST_F(UnitGroupingTest, OverlappingUnitsMergeUpToTheLastOneThatMeets) {
  CStrokeUnitTable table;
  AddStroke(path, {0, 0}, {50, 50});
  AddStroke(path, {100, 0}, {150, 50});  // apart, but before one that meets the first
  AddStroke(path, {30, 30}, {10, 45});
  AddStroke(path, {300, 0}, {350, 50});
  table.Reset(path);
  // Every stroke starts as its own unit, so the merge alone decides which ones join.
  for (CStrokeUnit& r : table.records) r.state = kUnitBegins;
  SetUnitSpans(table, path, kUnitBegins);
  EXPECT_EQ(MergeOverlappingUnits(table, path), 1);
  std::vector<int> states;
  for (const CStrokeUnit& r : table.records) states.push_back(r.state);
  EXPECT_EQ(states, (std::vector<int>{2, 0, 0, 2}));
  // The first unit now ends at the third stroke's last point, and its rectangle also covers the
  // second stroke.
  EXPECT_EQ(table.records[0].last, table.strokeStarts[3] - 1);
  EXPECT_EQ(table.records[0].rect, (tmb::Rect{0, 0, 150, 50}));
  EXPECT_EQ(table.records[3].last, path.GetCount() - 1);
}

TEST_F(UnitGroupingTest, ATallUnitSplitsWhereItsPartsDoNotOverlap) {
  CStrokeUnitTable table;
  AddStroke(path, {0, 0}, {20, 100});
  AddStroke(path, {0, 110}, {20, 210});  // below, apart
  AddStroke(path, {5, 90}, {15, 190});   // overlapping both
  table.Reset(path);
  table.records[0].state = kUnitBegins;
  table.records[1].state = kUnitCandidate;
  table.records[2].state = kUnitContinues;
  SetUnitSpans(table, path, kUnitBegins);
  // The second stroke's part reaches over the first through the third: no split.
  EXPECT_EQ(SplitTallUnits(table, path), 0);
  EXPECT_EQ(table.records[1].state, kUnitCandidate);
  EXPECT_EQ(table.records[0].last, path.GetCount() - 1);

  path.SetCount(0);
  AddStroke(path, {0, 0}, {20, 100});
  AddStroke(path, {0, 110}, {20, 210});
  table.Reset(path);
  table.records[0].state = kUnitBegins;
  table.records[1].state = kUnitCandidate;
  SetUnitSpans(table, path, kUnitBegins);
  // Without the bridging stroke, the parts at y 0 to 100 and y 110 to 210 do not overlap. The
  // candidate therefore begins a unit, and the first unit ends before it.
  EXPECT_EQ(SplitTallUnits(table, path), 1);
  EXPECT_EQ(table.records[1].state, kUnitBegins);
  EXPECT_EQ(table.records[0].last, table.strokeStarts[1] - 1);
}

}  // namespace
