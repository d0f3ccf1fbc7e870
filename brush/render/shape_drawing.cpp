/*
 * Draws small marks with a one-pixel black bevel-joined pen and computes gradient positions.
 * DrawShapeBetween turns two points into a shape. It derives the direction and length between them
 * and places points along and across that direction with ArrowPoint and ArrowSidePoints. Every
 * stroke goes through DrawShapePrimitive, which selects the pen for each primitive and restores
 * the previous one. GradientPosition stands apart from the drawing.
 */
#include "brush/render/shape_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The wave uses this for half a sine period over the segment's length.
constexpr double kPi = 3.1415926536;

tmb::Pen BevelPen() {
  tmb::Pen pen = tmb::Pen::Solid(1, 0x000000);
  pen.join = tmb::kJoinBevel;
  return pen;
}

tmb::Point Rounded(const CFPoint& p) { return p.RoundToPoint(); }

}  // namespace

void DrawShapePrimitive(tmb::DeviceContext* pDC, int x1, int y1, int x2, int y2, int kind) {
  // With no context, nothing is selected or drawn.
  if (!pDC) return;
  const tmb::Pen old = pDC->SelectPen(BevelPen());
  switch (kind) {
    case kShapeLine:
      pDC->MoveTo(x1, y1);
      pDC->LineTo(x2, y2);
      break;
    case kShapeCircle: pDC->Ellipse(x1, y1, x2, y2); break;
    // A pixel ignores x2 and y2; kinds 3 to 6 reach the default and draw nothing here, because
    // DrawShapeBetween builds them from lines.
    case kShapePixel: pDC->SetPixel(x1, y1, 0x000000); break;
    default: break;
  }
  pDC->SelectPen(old);
}

void DrawCircleAt(tmb::DeviceContext* pDC, int x, int y, int r, int kind) {
  // The box has side 2r, and the kind passes through unchanged, so a line kind would draw the
  // box's diagonal.
  DrawShapePrimitive(pDC, x - r, y - r, x + r, y + r, kind);
}

void DrawPolyline3(tmb::DeviceContext* pDC, tmb::Point p1, tmb::Point p2, tmb::Point p3) {
  DrawShapePrimitive(pDC, p1.x, p1.y, p2.x, p2.y, kShapeLine);
  DrawShapePrimitive(pDC, p2.x, p2.y, p3.x, p3.y, kShapeLine);
}

CFPoint ArrowPoint(float x, float y, float dx, float dy, float t, float length, int flip) {
  if (length == 0) return CFPoint{x, y};
  // Dividing by length scales the unnormalised direction, so t is a distance in pixels: (dx, dy) =
  // (3, 4), length 5 and t 10 give s = 2 and (x + 6, y + 8), or (x - 8, y + 6) when flipped.
  const float s = t / length;
  return flip ? CFPoint{x - dy * s, y + dx * s} : CFPoint{x + dx * s, y + dy * s};
}

void ArrowSidePoints(float x, float y, float dx, float dy, float t, float length, CFPoint& a, CFPoint& b) {
  a = ArrowPoint(x, y, dx, dy, t, length, 1);
  // Both points are flipped, so they lie t pixels apart on either side of (x, y), mirrored across
  // the line.
  b = ArrowPoint(x, y, dx, dy, -t, length, 1);
}

float DrawShapeBetween(tmb::DeviceContext* pDC, int x1, int y1, int x2, int y2, int size, int kind) {
  const float dx = float(x2 - x1), dy = float(y2 - y1);
  const float length = std::sqrt(dx * dx + dy * dy);
  const float mx = (x1 + x2) / 2.0f, my = (y1 + y2) / 2.0f;
  // A wave, an arrow head or a bracket is measured along the direction from the first
  // point to the second, which two equal points do not give: it shrinks to one pixel.
  const bool directed = kind == kShapeWave || kind == kShapeArrowMid || kind == kShapeArrowStart ||
                        kind == kShapeBracket;
  if (length == 0 && directed) {
    DrawShapePrimitive(pDC, x1, y1, x1, y1, kShapePixel);
    return 0;
  }
  switch (kind) {
    case kShapeLine: DrawShapePrimitive(pDC, x1, y1, x2, y2, kShapeLine); break;
    case kShapeCircle: {
      // The segment is the circle's diameter: points (0, 0) and (6, 8) give radius 5 around (3,
      // 4).
      const int r = int(std::lround(length / 2));
      DrawCircleAt(pDC, int(std::lround(mx)), int(std::lround(my)), r, kShapeCircle);
      break;
    }
    case kShapePixel: DrawShapePrimitive(pDC, int(std::lround(mx)), int(std::lround(my)), 0, 0, kShapePixel); break;
    case kShapeWave: {
      CFPoint lastA{float(x1), float(y1)}, lastB = lastA;
      // The offset is 0 at both ends and size at mid-length; with length 10 and size 4, t = 5
      // gives offset 4. Sides a and b start together at the first point and are drawn as separate
      // polylines, forming a lens. Steps stop at int(length), so a fractional length ends just
      // short of the second point.
      for (int t = 1; t <= int(length); ++t) {
        const float offset = float(std::sin(t * kPi / length) * size);
        const CFPoint on = ArrowPoint(float(x1), float(y1), dx, dy, float(t), length, 0);
        CFPoint a, b;
        ArrowSidePoints(on.x, on.y, dx, dy, offset, length, a, b);
        DrawShapePrimitive(pDC, Rounded(lastA).x, Rounded(lastA).y, Rounded(a).x, Rounded(a).y, kShapeLine);
        DrawShapePrimitive(pDC, Rounded(lastB).x, Rounded(lastB).y, Rounded(b).x, Rounded(b).y, kShapeLine);
        lastA = a;
        lastB = b;
      }
      break;
    }
    case kShapeArrowMid:
    case kShapeArrowStart: {
      const CFPoint head = kind == kShapeArrowMid ? CFPoint{mx, my} : CFPoint{float(x1), float(y1)};
      // The head points back towards the start for an arrow at the start.
      const float dir = kind == kShapeArrowMid ? 1.0f : -1.0f;
      // Stepping by -size moves back along the scaled direction. For (0, 0) to (10, 0) with size
      // 4, the mid arrow has head (5, 0), base (1, 0) and wings (1, 2) and (1, -2). The start
      // arrow has head (0, 0), base (4, 0) and wings (4, 2) and (4, -2).
      const CFPoint base = ArrowPoint(head.x, head.y, dx * dir, dy * dir, -float(size), length, 0);
      CFPoint a, b;
      ArrowSidePoints(base.x, base.y, dx, dy, size / 2.0f, length, a, b);
      DrawPolyline3(pDC, Rounded(a), Rounded(head), Rounded(b));
      break;
    }
    case kShapeBracket: {
      const CFPoint p1{float(x1), float(y1)}, p2{float(x2), float(y2)};
      // Both arms turn the same way across the direction by size pixels, so the bracket opens on
      // one side of the segment.
      const CFPoint end1 = ArrowPoint(p1.x, p1.y, dx, dy, float(size), length, 1);
      const CFPoint end2 = ArrowPoint(p2.x, p2.y, dx, dy, float(size), length, 1);
      DrawPolyline3(pDC, Rounded(end1), Rounded(p1), Rounded(p2));
      DrawShapePrimitive(pDC, x2, y2, Rounded(end2).x, Rounded(end2).y, kShapeLine);
      break;
    }
    default: break;
  }
  // Directed kinds have already returned 0 for coincident points; the other kinds return the true
  // length, 0 included.
  return length;
}

int GradientPosition(int pos, int fallback, int range, int span, int mode) {
  if (mode == 0 || span == 0) return fallback;
  int p = 0;
  switch (mode) {
    case 1: p = pos; break;
    case 2: p = span - pos; break;
    // Mode 3 is lowest at mid-span and mode 4 highest there: with span 100 and pos 50, p is 0 and
    // 100 respectively.
    case 3: p = 2 * std::abs(span / 2 - pos); break;
    case 4: p = span - 2 * std::abs(span / 2 - pos); break;
    default: break;
  }
  // The 64-bit product keeps p times range from overflowing, and the division truncates. Mode 1
  // with pos 25, span 100, range 40 and fallback 60 gives 10 + 60 - 40 = 30. pos = span gives
  // fallback, and pos 0 gives fallback - range.
  return std::max(0, int(int64_t(p) * range / span) + fallback - range);
}
