// A picture for the thinning effects, black ink on white paper: a solid 10 x 6 rectangle
// and a broad brush stroke (18 pixels wide, slanting down to the right, with round
// ends), and what one thinning round must leave of it.
#pragma once

#include "platform/gdi/geometry.h"
#include "platform/gdi/surface.h"

namespace tmb::test {

struct ThinningSample {
  static constexpr Colour kInk = 0x000000, kPaper = 0xFFFFFF;
  static constexpr Rect kRectangle{8, 8, 18, 14};
  // The pixels within kStrokeRadius of the segment from kStrokeStart to kStrokeEnd.
  static constexpr Point kStrokeStart{34, 16}, kStrokeEnd{70, 50};
  static constexpr int kStrokeRadius = 9;
  static constexpr Rect kBounds{0, 0, 90, 70};

  // The sample drawn at (0, 0) of picture (at least kBounds large, colour), the rest of
  // which is paper.
  static void Paint(Surface& picture);
  static bool InStroke(int x, int y);
};

// What picture holds of a sample after a thinning round. A shape's edge is its pixels
// with a four-neighbour of paper, its body the others.
struct ThinnedSample {
  int rectangleBody = 0, rectangleBodyKept = 0;
  int rectangleEdge = 0, rectangleEdgeKept = 0;
  int strokeBody = 0, strokeBodyKept = 0;
  int strokeEdge = 0, strokeEdgeKept = 0;
  // Pixels that changed anywhere else: paper that took ink.
  int elsewhere = 0;
};
ThinnedSample ReadThinnedSample(const Surface& picture);

// The sample's part of picture, each pixel a 6 x 6 square, for a person to look at.
Surface EnlargedSample(const Surface& picture);

}  // namespace tmb::test
