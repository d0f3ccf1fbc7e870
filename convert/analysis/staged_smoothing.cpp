/*
 * Builds a list of smoothing stages from the width, smoothing, stages and quarter-window
 * parameters, then runs them in order. Each stage releases the anchors whose kind its group names
 * and smooths the contours round the anchors still held. Releases add up: an anchor released in
 * one stage stays released (kind 255) in every later stage.
 */
#include "convert/analysis/staged_smoothing.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "convert/analysis/outline_smoothing.h"
#include "convert/analysis/shape_records.h"
#include "core/path/point_index_list.h"

namespace {

constexpr int kWidth = 3;
constexpr int kSmoothing = 201;
constexpr int kStages = 293;
constexpr int kQuarterWindow = 348;
constexpr int kOneStage = 1;
constexpr int kWindowPerSmoothing = 8;
constexpr int kMinWindowPerSmoothing = 4;
constexpr int kFirstPercent = 25;
constexpr int kReleasePercent = 12;
constexpr int64_t kEndOfPercentages = -1;

// The share of the width the last of four stages smooths for, by parameter 293.
double LastStageFactor(int stages) {
  // Parameter 293 at 0 gives 0.4 of the width and at 2 the whole width. Any other value gives 0,
  // and the last stage then gets the minimum of one pass.
  switch (stages) {
    case 0: return 0.4;
    case 2: return 1.0;
    default: return 0.0;
  }
}

bool Releases(SmoothingGroup group, int kind) {
  switch (group) {
    case kReleaseUnmatched: return kind == kAnchorPosition;
    case kReleaseLoopInside: return kind == kAnchorLoopInside;
    case kReleaseInnerSide: return kind == kAnchorInnerTurn;
    case kReleaseAllButEnds:
      return kind > 0 && kind != kAnchorStart && kind != kAnchorEnd && kind != kAnchorKeptSix &&
             kind != kAnchorKeptSeven && kind != kAnchorLoopEnd;
    case kReleaseAll: return kind > 0;
  }
  return false;
}

}  // namespace

std::vector<SmoothingStage> PlanSmoothingStages(const ParamBlock& params, int percent) {
  if (params[kSmoothing] == 0) return {};
  // In 64 bits: the parameters come from files and may be anything.
  const double base = double(params[kSmoothing]) * kWindowPerSmoothing * (params[kWidth] / 10.0);
  int64_t w = int64_t(std::clamp(std::trunc(base), double(INT64_MIN / 2), double(INT64_MAX / 2)));
  if (percent != 0) {
    // Only a percent above 100 shrinks the window, and never below smoothing x 4. For example,
    // smoothing 10 at width 30 gives 240, and at 200 percent 120.
    const double s = percent / 100.0 > 1.0 ? percent / 100.0 : 1.0;
    w = std::max(int64_t(std::trunc(double(w) / s)), int64_t(params[kSmoothing]) * kMinWindowPerSmoothing);
  }
  if (params[kQuarterWindow] != 0) w /= 4;
  auto passes = [w](int64_t stagePercent) {
    const double p = double(w) * double(stagePercent) / 100.0;
    // Each stage runs at least one pass. With a window of 240, 25 percent gives 60 passes and 12
    // percent gives 28 (28.8 truncated).
    return int(std::clamp(std::trunc(p), 1.0, double(kMaxStagePasses)));
  };
  if (params[kStages] == kOneStage) return {{kReleaseAll, passes(kFirstPercent)}};
  std::vector<SmoothingStage> stages = {{kReleaseUnmatched, passes(kFirstPercent)},
                                        {kReleaseLoopInside, passes(kReleasePercent)},
                                        {kReleaseInnerSide, passes(kReleasePercent)}};
  // The percentages end at -1, and a negative width from a file can make the last one that.
  const int64_t last = int64_t(std::trunc(params[kWidth] * LastStageFactor(params[kStages])));
  if (last != kEndOfPercentages) stages.push_back({kReleaseAllButEnds, passes(last)});
  return stages;
}

int SmoothContoursInStages(CStrokePath& path, CPointIndexList& anchors, const ParamBlock& params, int percent) {
  const std::vector<SmoothingStage> stages = PlanSmoothingStages(params, percent);
  if (stages.empty()) return 0;
  for (const SmoothingStage& stage : stages) {
    for (int k = 0; k < anchors.m_nCount; ++k) {
      // Read as int8_t, a released 255 becomes -1, which no group matches, so it is never released
      // twice.
      if (Releases(stage.group, int8_t(anchors.m_pKinds[k]))) anchors.m_pKinds[k] = kAnchorReleased;
    }
    // Smoothing sees the anchor kinds as rewritten just above, so each stage smooths round fewer
    // anchors than the one before.
    SmoothContoursAnchored(path, stage.passes, anchors, -1, -1, 0, 1);
  }
  return 1;
}
