/*
 * Applies one-bit mask effects to a colour picture. ReadInkPlane turns every pixel unlike the
 * paper colour into a cleared (ink) bit of a bottom-up, most-significant-bit-first plane. The
 * effect then works between that source plane and a result plane, and WriteMaskChanges paints back
 * only the pixels whose bit differs, in the added colour or the paper colour. OneBitPlane borrows
 * one of the work canvas's mask DIBs when its size and block size match, and otherwise owns its
 * rows, so planes made on the same canvasDib share memory. MaskNeighbourhoodStep is the per-pixel
 * pass behind the outline, fluff, stone, drag and axis effects, and ApplyMaskEffect picks and
 * chains the passes for one effect number.
 */
#include "brush/bitmap/mask_effects.h"

#include <algorithm>
#include <span>
#include <vector>

#include "core/canvas/work_canvas.h"
#include "core/onebit/mask_rows.h"
#include "core/onebit/region_scan.h"
#include "core/onebit/thinning.h"
#include "platform/gdi/raster_ops.h"
#include "platform/service/progress.h"

namespace {

// The effect numbers served here (the mask effects' own names).
constexpr int kMaskOutline = 1;
constexpr int kMaskStone = 3;
constexpr int kMaskFluff = 4;
constexpr int kMaskHollow = 13;
constexpr int kMaskThin = 14;
constexpr int kMaskDrag = 17;
constexpr int kMaskAddOutline = 28;
constexpr int kMaskAxis = 66;
// Longest run effect 17 drags ink to the left.
constexpr int kDragRun = 10;

// The row of picture row y in a plane's memory (rows are stored bottom-up).
const uint8_t* RowOf(const CMonoBitmap& m, int y) { return m.m_pBits + size_t(m.m_lastRow - y) * size_t(m.m_stride); }

// Effects that take the edge branch of MaskNeighbourhoodStep, which acts on ink pixels from row 1
// and column 1 on.
bool EdgeEffect(int effect) {
  return effect == kMaskOutline || effect == kMaskFluff || effect == 6 || effect == 7 || effect == 8 ||
         effect == kMaskAddOutline || effect == kMaskAxis;
}

}  // namespace

bool OneBitPlane::Make(tmb::Size size, const tmb::Rect& region, int canvasDib) {
  // Empty sizes fail. The canvas DIB is used in place only when both its byte count and its block
  // size match, and the swap frees any rows owned from an earlier Make. Either way the map is
  // cleared before use.
  if (size.cx <= 0 || size.cy <= 0) return false;
  const size_t bytes = size_t(tmb::MonoStride(size.cx)) * size_t(size.cy);
  const std::span<uint8_t> dib = MaskDibRows(canvasDib);
  const bool fits = dib.size() == bytes && gWorkCanvas.m_maskDibs[canvasDib].m_blockSize == size;
  if (fits) {
    std::vector<uint8_t>().swap(m_bits);
    m_pRows = dib.data();
  } else {
    m_bits.assign(bytes, 0);
    m_pRows = m_bits.data();
  }
  m_map.Attach(m_pRows, region.left, region.top, region.right, region.bottom, size.cx, size.cy);
  m_map.Clear();
  return true;
}

void OneBitPlane::CopyFrom(const OneBitPlane& other) {
  // Always copies into owned rows, even when other borrows a canvas DIB, so later writes to that
  // DIB do not reach this plane. The whole stored height is copied, not just the region.
  m_bits.assign(other.m_pRows, other.m_pRows + size_t(other.m_map.m_stride) * size_t(other.m_map.m_rows));
  m_pRows = m_bits.data();
  const CMonoBitmap& o = other.m_map;
  m_map.Attach(m_pRows, o.m_left, o.m_top, o.m_right, o.m_bottom, o.m_width, o.m_height);
}

bool ReadInkPlane(const tmb::Surface& picture, const tmb::Rect& region, tmb::Colour paper, OneBitPlane& plane,
                  int canvasDib) {
  // Mono pictures are refused, and the region is clipped to the picture. Only the low 24 bits are
  // compared, so a pixel matching the paper colour counts as paper whatever its top byte. Ink
  // clears its bit, bit 7 of byte x/8 being the first column of that byte, and every other bit
  // stays as Make cleared it.
  if (picture.IsNull() || picture.IsMono()) return false;
  const tmb::Rect r = tmb::Rect::Intersection(region, picture.Bounds());
  if (!plane.Make(picture.size(), r, canvasDib)) return false;
  const uint32_t key = tmb::StoredFromColour(paper) & 0xFFFFFFu;
  CMonoBitmap& m = plane.map();
  for (int y = r.top; y < r.bottom; ++y) {
    const uint32_t* row = picture.ColourRow(y);
    uint8_t* bits = plane.bits() + size_t(m.m_lastRow - y) * size_t(m.m_stride);
    for (int x = r.left; x < r.right; ++x) {
      if ((row[x] & 0xFFFFFFu) != key) bits[x >> 3] &= uint8_t(~(0x80u >> (x & 7)));
    }
  }
  return true;
}

int WriteMaskChanges(tmb::Surface& picture, const tmb::Rect& region, const CMonoBitmap& before,
                     const CMonoBitmap& after, tmb::Colour paper, tmb::Colour added) {
  const tmb::Rect r = tmb::Rect::Intersection(region, picture.Bounds());
  if (r.IsEmpty() || !before.m_pBits || !after.m_pBits) return 0;
  const uint32_t paperStored = tmb::StoredFromColour(paper), addedStored = tmb::StoredFromColour(added);
  int changed = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    const uint8_t* a = RowOf(before, y);
    const uint8_t* b = RowOf(after, y);
    uint32_t* row = picture.ColourRow(y);
    for (int x = r.left; x < r.right;) {
      // Whole bytes that did not change are passed over.
      if ((x & 7) == 0 && x + 8 <= r.right && a[x >> 3] == b[x >> 3]) {
        x += 8;
        continue;
      }
      // Ink is a clear bit. A pixel that became ink takes the added colour, and one that became
      // paper takes the paper colour; unchanged pixels are never written. Example: with the
      // region's right at 30, x at 16 and byte 2 unchanged, x jumps to 24, then 24 to 29 go pixel
      // by pixel because 24 + 8 passes 30.
      const bool wasInk = !tmb::MonoBit(a, x), isInk = !tmb::MonoBit(b, x);
      if (wasInk != isInk) {
        row[x] = isInk ? addedStored : paperStored;
        ++changed;
      }
      ++x;
    }
  }
  return changed;
}

int MaskNeighbourhoodStep(const CMonoBitmap& source, CMonoBitmap& destination, int effect,
                          const MaskStepValues& values, CEffectRandom& random, int showProgress) {
  // The axis effect reads and writes destination, so each pixel it clears changes the test for
  // later pixels in the same pass. Every other effect reads source only. Bounds are clipped to the
  // plane.
  const CMonoBitmap& scan = effect == kMaskAxis ? destination : source;
  if (!scan.m_pBits) return 0;
  const int left = std::max(scan.m_left, 0), right = std::min(scan.m_right, scan.m_width);
  const int top = std::max(scan.m_top, 0), bottom = std::min(scan.m_bottom, scan.m_rows);
  // Whole bytes equal to skip are passed over: bytes of all ink for stone, and bytes of all paper
  // for every other effect.
  const uint8_t skip = effect == kMaskStone ? 0x00 : 0xFF;
  // Progress is set at every tenth of the rows. With 250 rows, tenth is 25, so row 50 from the top
  // shows 20. Fewer than ten rows give a tenth of 1, and the position is capped at 100.
  const int tenth = std::max((bottom - top) / 10, 1);
  int cleared = 0;
  for (int y = top; y < bottom; ++y) {
    if (showProgress && (y - top) % tenth == 0) tmb::Progress().SetPos(std::min((y - top) / tenth * 10, 100));
    const uint8_t* row = RowOf(scan, y);
    for (int x = left; x < right; ++x) {
      if ((x & 7) == 0 && x + 8 <= right && row[x >> 3] == skip) {
        // Seven here plus the loop's increment makes eight.
        x += 7;
        continue;
      }
      if (effect == kMaskStone) {
        // Stone: each pixel outside a skipped byte becomes ink in destination with a chance of
        // density in 100.
        if (random.Next() % 100 < values.density) destination.SetBit(x, y, 0);
        continue;
      }
      if (effect == kMaskDrag) {
        // Drag: where the bit left of x is clear, a run of 0 to 9 bits to the left of x is cleared
        // in destination, stopping at column 0.
        if (!source.TestBit(x - 1, y)) {
          const int run = random.Next() % kDragRun;
          for (int k = 1; k <= run && x - k >= 0; ++k) destination.SetBit(x - k, y, 0);
        }
        continue;
      }
      if (!EdgeEffect(effect) || x < 1 || y < 1 || scan.TestBit(x, y)) continue;
      if (effect == kMaskAxis) {
        // A pixel is removed only when CanThinPixel allows it, and only these removals are
        // counted; every other effect returns 0.
        if (destination.CanThinPixel(x, y)) {
          destination.SetBit(x, y, 1);
          ++cleared;
        }
        continue;
      }
      // Ink pixels with ink on all four sides lie inside the shape and are left alone. Fluff turns
      // edge pixels to paper half the time, and the other edge effects make them ink in
      // destination.
      if (source.CountInk4(x, y) == 4) continue;
      if (effect == kMaskFluff) {
        if (random.Next() % 2 == 0) destination.SetBit(x, y, 1);
      } else {
        destination.SetBit(x, y, 0);
      }
    }
  }
  if (showProgress) tmb::Progress().SetPos(-1);
  return cleared;
}

int ApplyMaskEffect(tmb::Surface& picture, const tmb::Rect& region, int effect, tmb::Colour paper,
                    tmb::Colour added, int repeat, const MaskStepValues& values, CEffectRandom& random,
                    int showProgress) {
  OneBitPlane source, result, gathered;
  // Returns -1 when the picture can't be read or a plane can't be made, and otherwise the count of
  // pixels repainted. The source sits on canvas mask DIB 0 and the result on DIB 1.
  if (!ReadInkPlane(picture, region, paper, source, 0)) return -1;
  const CMonoBitmap& s = source.map();
  const tmb::Rect r = tmb::Rect::Intersection(region, picture.Bounds());
  if (!result.Make(picture.size(), r, 1)) return -1;
  CMonoBitmap& out = result.map();
  // Every byte of the rows: what lies outside the region is background in all planes.
  auto merge = [&](CMonoBitmap& into, const OneBitPlane& from, uint32_t op) {
    into.RasterOp(from.bits(), 0, 0, into.m_width - 1, into.m_rows, op);
  };
  // These effects start from a copy of the source. The other default effects start from the
  // cleared plane, so the outline effect yields only the edge pixels.
  if (effect == 0 || effect == 2 || effect == kMaskFluff || effect == 5) merge(out, source, tmb::kSrcCopy);
  switch (effect) {
    case kMaskAxis:
      // Rounds of the thinning until one clears nothing. Each pixel goes only while its
      // ink neighbours stay connected: the thinning test alone, its pixels all going at
      // once, wears staircase bands away from their ends.
      merge(out, source, tmb::kSrcCopy);
      ThinMaskPasses(out, kMaxThinRounds, showProgress);
      break;
    case kMaskThin:
      // One round of the same thinning: one layer off the edges of the ink.
      merge(out, source, tmb::kSrcCopy);
      ThinMaskPasses(out, 1, showProgress);
      break;
    case kMaskHollow: {
      // The second plane keeps the ink not yet worn, the third gathers every edge worn.
      if (!gathered.Make(picture.size(), r, 2)) return -1;
      OneBitPlane edge;
      if (!edge.Make(picture.size(), r)) return -1;
      merge(out, source, tmb::kSrcCopy);
      const int rounds = std::clamp(repeat, 1, kMaxHollowRounds);
      for (int round = 0; round < rounds; ++round) {
        edge.map().Clear();
        MaskNeighbourhoodStep(out, edge.map(), kMaskOutline, values, random, showProgress);
        if (CountInkPixels(edge.map()) == 0) break;
        // MergePaint turns out's bits to paper wherever edge holds ink, peeling that layer. The
        // AND keeps every bit clear in either plane, so gathered collects each layer worn. A
        // repeat of 0 still gives one round. Writing from the source to gathered leaves only the
        // worn layers as ink.
        merge(out, edge, tmb::kMergePaint);
        merge(gathered.map(), edge, tmb::kSrcAnd);
      }
      return WriteMaskChanges(picture, region, s, gathered.map(), paper, added);
    }
    case kMaskStone:
    case kMaskDrag:
      // What these add goes onto the ink there was.
      MaskNeighbourhoodStep(s, out, effect, values, random, showProgress);
      // AND keeps a bit clear if it is clear in either plane, so the source ink stays.
      merge(out, source, tmb::kSrcAnd);
      break;
    default:
      MaskNeighbourhoodStep(s, out, effect, values, random, showProgress);
      break;
  }
  return WriteMaskChanges(picture, region, s, out, paper, added);
}
