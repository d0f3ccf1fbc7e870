/*
 * Decides which strokes of a character begin a unit from pen jumps seen on resampled copies of the
 * path. A lightly smoothed copy marks candidates, and a strongly smoothed copy marks unit
 * beginnings. An unsmoothed copy then drives the span, absorb, merge and split steps on the stroke
 * table. Only the beginnings are reported.
 */
#include "convert/driver/unit_grouping.h"

#include <algorithm>

#include "convert/analysis/midpoint_smoothing.h"
#include "convert/driver/marker_list.h"
#include "convert/driver/path_resampling.h"
#include "convert/driver/scratch_paths.h"
#include "convert/driver/stroke_units.h"
#include "core/geometry/point_distance.h"
#include "core/path/stroke_work.h"

namespace {

constexpr float kGroupingSpacing = 3.75f;
constexpr int kLightPasses = 3;
constexpr int kStrongPasses = 5;
constexpr double kJump2 = 64.0;  // a jump of more than 8 pixels between strokes
constexpr int kMaxRefinements = 10;

// copy becomes path resampled at the grouping spacing and smoothed by passes.
void ResampledCopy(CStrokeWork& copy, const CStrokePath& path, int passes) {
  copy.CopyRangeFrom(path, 0, path.GetCount());
  ResamplePath(copy, kGroupingSpacing, kResampleAllEnds, 2);
  // Smooths the whole copy, from point 0 to its last point.
  if (passes > 0) SmoothPathMidpoints(copy, passes, 0, copy.GetCount() - 1);
}

}  // namespace

void MarkGappedStarts(CStrokeUnitTable& table, const CStrokePath& path, int state) {
  int stroke = -1;
  for (int i = 0; i < path.GetCount(); ++i) {
    if (path.m_pFlags[i] != CStrokePath::kFlagStart) continue;
    ++stroke;
    // Stroke starts beyond the table's records are ignored.
    if (stroke >= table.Count()) break;
    // Stroke 0 is never marked; a squared distance over 64 is a jump of more than 8 pixels.
    if (stroke > 0 && i > 0 && SquaredDistance(path.m_pPoints[i - 1], path.m_pPoints[i]) > kJump2) {
      table.records[stroke].state = static_cast<uint8_t>(state);
    }
  }
}

int MarkStrokeStates(const CStrokePath& path, std::span<int> out) {
  std::fill(out.begin(), out.end(), 0);
  gMarkers.EnablePosting(0);
  // The copies are resampled at the grouping spacing along every stroke; the adaptive
  // spacing is switched on for what follows the grouping.
  gUnitPassActive = 0;
  CStrokeUnitTable table;
  table.Reset(path);
  // An empty path leaves out all zeros and restores the switch before returning.
  if (table.Count() == 0) {
    gUnitPassActive = 1;
    return 1;
  }
  ScratchPath copy(path.GetCapacity());

  ResampledCopy(*copy, path, kLightPasses);
  MarkGappedStarts(table, *copy, kUnitCandidate);

  ResampledCopy(*copy, path, kStrongPasses);
  table.records[0].state = kUnitBegins;
  // Beginnings overwrite candidates wherever the jump survives the heavier smoothing.
  MarkGappedStarts(table, *copy, kUnitBegins);

  ResampledCopy(*copy, path, 0);
  gUnitPassActive = 1;
  table.SetStrokeStarts(*copy);
  SetUnitSpans(table, *copy, kUnitBegins);
  AbsorbSmallUnits(table, *copy);
  // Merging and splitting alternate until a split changes nothing, for at most ten rounds.
  for (int k = 0; k < kMaxRefinements; ++k) {
    MergeOverlappingUnits(table, *copy);
    if (SplitTallUnits(table, *copy) == 0) break;
  }

  const int n = std::min<int>(table.Count(), static_cast<int>(out.size()));
  for (int k = 0; k < n; ++k) out[k] = table.records[k].state == kUnitBegins ? 1 : 0;
  gMarkers.EnablePosting(0);
  return 1;
}
