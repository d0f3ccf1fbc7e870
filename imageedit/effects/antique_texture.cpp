/*
 * Grows an aged-paper texture on a scratch surface by a random walk, then lays it over a picture
 * in hue, lightness and saturation. ApplyAntiqueTexture clears the texture to the effect's
 * background and calls GrowAntiqueTexture with the dark start. It then adds each texture pixel's
 * offset from the background to the matching source pixel. Both steps use the shared progress bar,
 * which the apply step sets back to 0 at the end.
 */
#include "imageedit/effects/antique_texture.h"

#include <algorithm>
#include <cstdint>

#include "brush/bitmap/hls_colour.h"
#include "brush/bitmap/image_effect.h"
#include "brush/bitmap/colour_functions.h"
#include "core/effect/effect_def.h"
#include "platform/service/progress.h"

namespace {

// The eight neighbours, clockwise from the one above.
constexpr int kRing[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

tmb::Colour Shade(tmb::Colour c, bool light) {
  int ch[3] = {tmb::RedOf(c), tmb::GreenOf(c), tmb::BlueOf(c)};
  // A light shade adds 30% of each channel's distance to 255; a dark shade keeps 90% of the
  // channel. Both use integer division, so 100 becomes 146 or 90.
  for (int& v : ch) v = light ? v + (255 - v) * 30 / 100 : v * 90 / 100;
  return tmb::MakeRgb(ch[0], ch[1], ch[2]);
}

struct Hls {
  double h = 0, s = 0, l = 0;
};

Hls HlsOf(tmb::Colour c) {
  Hls v;
  RgbToHls(c, &v.h, &v.s, &v.l);
  return v;
}

}  // namespace

void GrowAntiqueTexture(const CEffectDef& def, tmb::Surface* bitmap, const tmb::Rect& rect, int light) {
  if (!bitmap || bitmap->IsNull()) return;
  tmb::Rect r = rect;
  r.Normalize();
  r = tmb::Rect::Intersection(r, bitmap->Bounds());
  if (r.IsEmpty()) return;
  const tmb::Colour background = tmb::PlainColour(def.m_colour1[kEffectColourBack]);
  const tmb::Colour dark = Shade(background, false), bright = Shade(background, true);
  CEffectRandom random(1);
  // The walk starts at the clipped rect's centre: a rect from (0, 0) to (101, 51) starts at (50,
  // 25).
  int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
  tmb::Colour colour = light ? bright : dark;
  bitmap->SetPixel(x, y, colour);
  // The step count is rect area times value1[kEffectAntique] over five: 100 by 50 with a value of
  // 10 gives 10000 steps. A value of 0 or less leaves only the centre pixel painted.
  const int64_t steps = int64_t(r.Width()) * r.Height() * std::max(def.m_value1[kEffectAntique], 0) / 5;
  int reported = 0;
  for (int64_t step = 0; step < steps; ++step) {
    // Starting the search at a random neighbour lets a tie go to a different neighbour from step
    // to step, since only a strictly nearer colour replaces the best.
    const int first = random.Next() % 8;
    // Only a neighbour nearer the background than the farthest colour is a way to go.
    int best = -1, bestDistance = 765;
    tmb::Colour bestColour = colour;
    for (int k = 0; k < 8; ++k) {
      const int d = (first + k) % 8;
      const int nx = x + kRing[d][0], ny = y + kRing[d][1];
      if (nx < r.left || nx >= r.right || ny < r.top || ny >= r.bottom) continue;
      const tmb::Colour c = bitmap->GetPixel(nx, ny);
      const int distance = ColourDistance(c, background);
      if (distance < bestDistance) {
        best = d;
        bestDistance = distance;
        bestColour = c;
      }
    }
    // Without a way the walk paints where it stands.
    if (best >= 0) {
      x += kRing[best][0];
      y += kRing[best][1];
    }
    // Of the 20 outcomes, 9 blend halfway toward the chosen neighbour, 3 take the dark shade, 1
    // takes the bright one, and 7 keep the colour.
    const int pick = random.Next() % 20;
    if (pick >= 11) {
      colour = BlendColour(colour, bestColour, 50);
    } else if (pick < 3) {
      colour = dark;
    } else if (pick == 3) {
      colour = bright;
    }
    bitmap->SetPixel(x, y, colour);
    // Progress moves in steps of 10: with 10000 steps it reaches 10 after step 999.
    const int tenth = int((step + 1) * 10 / steps);
    if (tenth > reported) {
      reported = tenth;
      tmb::Progress().SetPos(tenth * 10);
    }
  }
}

void ApplyAntiqueTexture(const CEffectDef& def, tmb::Surface* destination, const tmb::Surface* source,
                         tmb::Surface* texture, const tmb::Rect& rect) {
  if (!destination || !source || !texture || destination->IsNull() || source->IsNull() || texture->IsNull()) return;
  tmb::Rect r = rect;
  r.Normalize();
  const tmb::Colour background = tmb::PlainColour(def.m_colour1[kEffectColourBack]);
  {
    tmb::DeviceContext dc(texture);
    // The fill uses rect before any clipping and reaches one and a half heights below its bottom:
    // a rect from 0 to 100 is filled down to 250.
    dc.FillSolidRect({r.left, r.top, r.right, r.bottom + r.Height() * 3 / 2}, background);
  }
  GrowAntiqueTexture(def, texture, r, 0);
  const Hls base = HlsOf(background);
  // The merge runs only where all three surfaces have pixels.
  r = tmb::Rect::Intersection(r, destination->Bounds());
  r = tmb::Rect::Intersection(r, source->Bounds());
  r = tmb::Rect::Intersection(r, texture->Bounds());
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const Hls s = HlsOf(source->GetPixel(x, y)), t = HlsOf(texture->GetPixel(x, y));
      // A texture pixel equal to the background adds nothing, so the source's own values go in
      // there.
      destination->SetPixel(x, y, HlsToRgb(s.h + t.h - base.h, s.s + t.s - base.s, s.l + t.l - base.l));
    }
  }
  tmb::Progress().SetPos(0);
}
