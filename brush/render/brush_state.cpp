/*
 * Builds and maintains the brush render states of the two drawing windows. Create sizes a state
 * from the work canvas and makes its bitmaps. It then fills the tip strip's top row from the tip
 * resource and duplicates that row into the bottom row and into m_loadedTips. PaintCharacter later
 * either paints the set's colour into the canvas bitmaps or re-renders the set from the recoloured
 * bottom row. BuildMasks copies one state's rendered surfaces into another, so both states must be
 * created first; DeleteObjects and Reset tear a state down.
 */
#include "brush/render/brush_state.h"

#include "core/canvas/work_canvas.h"
#include "platform/gdi/resource_bitmaps.h"
#include "platform/service/messages.h"

CBrushState gBrushStates[2];
int gBrushDrawOption = 0;

namespace {

constexpr int kMsgLoadResource = 62056;
constexpr int kMsgCreateBitmap = 62063;

// Returns false as soon as Create fails, skipping the fill; Create relies on this to stop at the
// first surface that cannot be made.
bool MakeSurface(tmb::Surface& s, int w, int h, tmb::PixelFormat format, tmb::Colour fill) {
  if (!s.Create(w, h, format)) return false;
  s.Fill(fill);
  return true;
}

// Copies the whole of source onto dst at (0, 0) by rop.
void CopyWhole(tmb::DeviceContext* pDC, tmb::Surface& dst, const tmb::Surface& source, uint32_t rop) {
  // Two contexts are needed because each holds one selected surface; the blit reads from one and
  // writes into the other.
  tmb::DeviceContext to = tmb::DeviceContext::CompatibleWith(pDC);
  to.SelectSurface(&dst);
  tmb::DeviceContext from = tmb::DeviceContext::CompatibleWith(pDC);
  from.SelectSurface(const_cast<tmb::Surface*>(&source));
  to.BitBlt(0, 0, source.width(), source.height(), &from, 0, 0, rop);
}

}  // namespace

int CBrushState::Create(tmb::DeviceContext* pDC, int render) {
  DeleteObjects();  // a second creation replaces the bitmaps
  m_width = m_widthCopy = gWorkCanvas.m_width;
  m_height = m_heightCopy = gWorkCanvas.m_height;
  m_bitmap.SetSizeToCreate(m_width, m_height);
  const tmb::PixelFormat colour = tmb::PixelFormat::kColour32;
  // The && chain stops at the first failure, so later surfaces stay unmade and the failure branch
  // destroys those already made. mask1 starts black (no ink) and mask2 white, matching a set that
  // starts all white.
  const bool made = m_bitmap.Create(pDC, 1) > 0 &&
                    MakeSurface(m_tipStrip, kSetWidth, kStripHeight, colour, 0xFFFFFF) &&
                    MakeSurface(m_brushSet, kSetWidth, kSetHeight, colour, 0xFFFFFF) &&
                    MakeSurface(m_mask1, kSetWidth, kSetHeight, tmb::PixelFormat::kMono1, 0x000000) &&
                    MakeSurface(m_mask2, kSetWidth, kSetHeight, tmb::PixelFormat::kMono1, 0xFFFFFF) &&
                    m_loadedTips.Create(kSetWidth, kCell, colour);
  if (!made) {
    // Without its bitmaps the state draws nothing: it stays uncreated.
    tmb::ShowMessage(kMsgCreateBitmap);
    DeleteObjects();
    return 0;
  }

  tmb::DeviceContext strip = tmb::DeviceContext::CompatibleWith(pDC);
  strip.SelectSurface(&m_tipStrip);
  // Every kind loads the same resource; a failed load leaves that cell white from the fill, and
  // Create still succeeds.
  for (int k = 0; k < kKinds; ++k) {
    tmb::Surface tip;
    if (!tmb::LoadBitmapResource(tmb::kBrushTipBitmap, tip)) {
      tmb::ShowMessage(kMsgLoadResource);
      continue;
    }
    tmb::DeviceContext from = tmb::DeviceContext::CompatibleWith(pDC);
    from.SelectSurface(&tip);
    strip.BitBlt(kCell * k, 0, kCell, kCell, &from, 0, 0, tmb::kSrcCopy);
  }
  // Source and destination share one context, but the rows at y 0 and y kCell do not overlap; the
  // bottom row keeps the unthinned tips that mode 1 of PaintCharacter recolours.
  strip.BitBlt(0, kCell, kSetWidth, kCell, &strip, 0, 0, tmb::kSrcCopy);
  // m_loadedTips is one cell tall, so only the strip's top row lands in it.
  CopyWhole(pDC, m_loadedTips, m_tipStrip, tmb::kSrcCopy);

  // The request flag is set first because RenderBrushSet renders only while it is set.
  if (render) {
    m_bRenderRequest = 1;
    RenderBrushSet(pDC);
  }
  m_bCreated = 1;
  return 1;
}

void CBrushState::DeleteObjects() {
  m_tipStrip.Destroy();
  m_loadedTips.Destroy();
  m_brushSet.Destroy();
  m_mask1.Destroy();
  m_mask2.Destroy();
  m_bitmap.Destroy();
  m_bCreated = 0;
}

void CBrushState::BuildMasks(tmb::DeviceContext* pDC, const CBrushState& other) {
  if (!m_bCreated || !other.m_bCreated) return;
  CopyWhole(pDC, m_brushSet, other.m_brushSet, tmb::kSrcCopy);
  CopyWhole(pDC, m_mask1, other.m_mask1, tmb::kSrcCopy);
  CopyWhole(pDC, m_mask2, other.m_mask2, tmb::kSrcCopy);
  CopyWhole(pDC, m_tipStrip, other.m_tipStrip, tmb::kSrcCopy);
}

void CBrushState::PaintCharacter(tmb::DeviceContext* pDC, tmb::Colour colour, int mode) {
  // The colour is kept even when the state is uncreated or the mode is neither 0 nor 1.
  m_saved[3] = int(colour);
  if (m_bCreated && mode == 0) {
    // Colour under the ink of the set: the filled area ORed with the set's white.
    tmb::DeviceContext mask = tmb::DeviceContext::CompatibleWith(pDC);
    mask.SelectSurface(&m_mask2);
    // Only the top-left kSetWidth by kSetHeight area of each bitmap is overwritten; a bitmap that
    // was never made is skipped.
    for (tmb::Surface* target : {&gWorkCanvas.m_colorBitmap, &gWorkCanvas.m_spareBitmap}) {
      if (target->IsNull()) continue;
      tmb::DeviceContext dc = tmb::DeviceContext::CompatibleWith(pDC);
      dc.SelectSurface(target);
      dc.FillRect({0, 0, kSetWidth, kSetHeight}, tmb::Brush::Solid(colour));
      dc.BitBlt(0, 0, kSetWidth, kSetHeight, &mask, 0, 0, tmb::kSrcPaint);
    }
  } else if (m_bCreated && mode == 1) {
    RecolourStrip(colour);
    // Renders from the recoloured bottom row at y = kCell and leaves the existing masks as they
    // are.
    RenderSetFromRow(pDC, kCell, false);
  }
  m_saved[0] = 0;
}

tmb::Rect CBrushState::GetCellRect(int kind, int sizeIndex) {
  // Right and bottom lie one cell past left and top; kind 2 with size index 3 gives (64, 96, 96,
  // 128).
  return {kCell * kind, kCell * sizeIndex, kCell * kind + kCell, kCell * sizeIndex + kCell};
}

void CBrushState::Reset() {
  // This also clears m_bCreated, so BuildMasks and PaintCharacter do nothing until Create succeeds
  // again.
  DeleteObjects();
  m_width = m_height = m_widthCopy = m_heightCopy = 0;
  m_tipCentres = {};
  m_param = {};
  m_bRenderRequest = 0;
  m_saved = {};
}
