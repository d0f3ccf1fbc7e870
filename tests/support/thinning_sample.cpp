/*
 * Paints a rectangle and a round-ended stroke in ink on paper, and reads a processed picture back:
 * each pixel of either shape counts as body or edge, with whether it is still ink, and ink outside
 * both counts as elsewhere.
 */
#include "support/thinning_sample.h"

#include <algorithm>

namespace tmb::test {

bool ThinningSample::InStroke(int x, int y) {
  const double ax = kStrokeStart.x, ay = kStrokeStart.y;
  const double dx = kStrokeEnd.x - ax, dy = kStrokeEnd.y - ay;
  // Projects the point onto the segment, clamped so the ends are round: start (0,0), end (10,0)
  // and point (12,3) give t 1.2, clamped to 1, so distance squared 13.
  const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
  const double ex = x - (ax + t * dx), ey = y - (ay + t * dy);
  return ex * ex + ey * ey <= double(kStrokeRadius) * kStrokeRadius;
}

void ThinningSample::Paint(Surface& picture) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // The rectangle may lie anywhere; the stroke is painted only inside kBounds.
      const bool ink = kRectangle.Contains({x, y}) || (kBounds.Contains({x, y}) && InStroke(x, y));
      picture.SetPixel(x, y, ink ? kInk : kPaper);
    }
  }
}

ThinnedSample ReadThinnedSample(const Surface& picture) {
  using S = ThinningSample;
  const auto inRectangle = [](int x, int y) { return S::kRectangle.Contains({x, y}); };
  const auto inStroke = [](int x, int y) { return S::kBounds.Contains({x, y}) && S::InStroke(x, y); };
  // Counts (x, y) into body or edge of the shape in, and what is left of it.
  const auto count = [&](auto in, int x, int y, int& body, int& bodyKept, int& edge, int& edgeKept) {
    const bool ink = picture.GetPixel(x, y) == S::kInk;
    // Body only when all four neighbours lie in the same shape, so a rectangle pixel beside the
    // stroke still counts as edge.
    if (in(x - 1, y) && in(x + 1, y) && in(x, y - 1) && in(x, y + 1)) {
      ++body;
      bodyKept += ink;
    } else {
      ++edge;
      edgeKept += ink;
    }
  };
  ThinnedSample out;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // Rectangle first, as in Paint, so overlapping pixels count only for it.
      if (inRectangle(x, y)) {
        count(inRectangle, x, y, out.rectangleBody, out.rectangleBodyKept, out.rectangleEdge, out.rectangleEdgeKept);
      } else if (inStroke(x, y)) {
        count(inStroke, x, y, out.strokeBody, out.strokeBodyKept, out.strokeEdge, out.strokeEdgeKept);
      } else {
        out.elsewhere += picture.GetPixel(x, y) != S::kPaper;
      }
    }
  }
  return out;
}

Surface EnlargedSample(const Surface& picture) {
  constexpr int kFactor = 6;
  const Rect& area = ThinningSample::kBounds;
  Surface big;
  // On a failed Create the empty surface is returned.
  if (!big.Create(area.Width() * kFactor, area.Height() * kFactor, PixelFormat::kColour32)) return big;
  for (int y = 0; y < big.height(); ++y) {
    // Integer division makes each source pixel a 6 x 6 block.
    for (int x = 0; x < big.width(); ++x) big.SetPixel(x, y, picture.GetPixel(area.left + x / kFactor, area.top + y / kFactor));
  }
  return big;
}

}  // namespace tmb::test
