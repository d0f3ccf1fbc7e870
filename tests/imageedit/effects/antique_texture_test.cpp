// The aged-paper texture and the attractor plot: where they draw, with which colours, and
// that they draw the same every time.
#include "imageedit/effects/antique_texture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "imageedit/effects/attractor.h"
#include "core/effect/effect_def.h"
#include "support/picture_files.h"
#include "support/surface_copies.h"
#include "support/test_canvas.h"

namespace {

using tmb::Colour;
using tmb::PixelFormat;

// kPaper is the background colour handed to the effects; kOutside fills everything the effects
// must leave alone, so any change to a kOutside pixel shows a write outside the rectangle.
constexpr Colour kPaper = 0xC0D0E0, kOutside = 0x00FF00;

// Compares the three low bytes one at a time and allows a difference of at most 1 in each:
// 0xC0D0E0 and 0xC1CFE0 pass, 0xC2D0E0 and 0xC0D0E0 do not.
bool CloseTo(Colour a, Colour b) {
  for (int k = 0; k < 3; ++k) {
    if (std::abs(int((a >> (8 * k)) & 0xFF) - int((b >> (8 * k)) & 0xFF)) > 1) return false;
  }
  return true;
}

// Two canvases get the same paper and the same call, so any difference between them means the
// walk's randomness does not repeat from run to run.
TEST(AntiqueTexture, TheWalkStaysInItsRectangleAndRepeatsItself) {
  CEffectDef def;
  def.m_colour1[kEffectColourBack] = kPaper;
  def.m_value1[kEffectAntique] = 5;
  tmb::test::Canvas a(60, 40, PixelFormat::kColour32, kOutside), b(60, 40, PixelFormat::kColour32, kOutside);
  for (tmb::test::Canvas* c : {&a, &b}) {
    c->dc.FillSolidRect({10, 5, 50, 35}, kPaper);
    GrowAntiqueTexture(def, &c->surface, {10, 5, 50, 35}, 1);
  }
  EXPECT_TRUE(tmb::test::SamePixels(a.surface, b.surface)) << "the effects' own random numbers";
  int changed = 0;
  for (int y = 0; y < 40; ++y) {
    for (int x = 0; x < 60; ++x) {
      const bool inside = x >= 10 && x < 50 && y >= 5 && y < 35;
      const Colour c = a.surface.GetPixel(x, y);
      if (!inside) {
        ASSERT_EQ(c, kOutside) << x << "," << y;
      }
      // Only pixels inside the rectangle count, and only when they no longer hold the paper
      // colour.
      changed += inside && c != kPaper;
    }
  }
  // More than a quarter of the 40 x 30 rectangle, that is more than 300 of its 1200 pixels, must
  // have changed.
  EXPECT_GT(changed, 40 * 30 / 4);
  // The saved picture is for a person to look at; nothing here reads it back.
  tmb::test::SavePictureForViewing(a.surface, "antique_texture_walk");
}

// On white paper, black neighbours lie as far from it as colours go (765): none is a way
// to go, so the walk paints only the pixel it starts on.
TEST(AntiqueTexture, NeighboursAsFarAsColoursGoLeaveTheWalkWhereItIs) {
  CEffectDef def;
  def.m_colour1[kEffectColourBack] = 0xFFFFFF;
  def.m_value1[kEffectAntique] = 5;
  tmb::test::Canvas c(20, 20, PixelFormat::kColour32, 0x000000);
  GrowAntiqueTexture(def, &c.surface, {0, 0, 20, 20}, 0);
  int changed = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 20; ++x) changed += c.surface.GetPixel(x, y) != 0x000000;
  }
  EXPECT_EQ(changed, 1);
  EXPECT_NE(c.surface.GetPixel(10, 10), 0x000000u) << "the start, the centre";
}

TEST(AntiqueTexture, OnPlainPaperThePictureTakesTheTexture) {
  CEffectDef def;
  def.m_colour1[kEffectColourBack] = kPaper;
  def.m_value1[kEffectAntique] = 3;
  tmb::test::Canvas source(40, 40, PixelFormat::kColour32, kPaper);
  tmb::test::Canvas texture(40, 40, PixelFormat::kColour32, kOutside);
  tmb::test::Canvas out(40, 40, PixelFormat::kColour32, kOutside);
  // The rectangle covers rows 0 to 19 only, so rows 20 and below of out must keep kOutside.
  ApplyAntiqueTexture(def, &out.surface, &source.surface, &texture.surface, {0, 0, 40, 20});
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_TRUE(CloseTo(out.surface.GetPixel(x, y), texture.surface.GetPixel(x, y))) << x << "," << y;
    }
  }
  EXPECT_EQ(out.surface.GetPixel(5, 25), kOutside) << "only the rectangle is written";
  // The texture canvas started as kOutside, so its row 39 holding kPaper shows the call filled the
  // texture's background beyond the rectangle.
  EXPECT_EQ(texture.surface.GetPixel(5, 39), kPaper) << "the texture's background reaches below";
}

// Mode 0 from (7, 7) gives x = -0.81 + 0.5 - 3 + 4 / 1.81 and y = -0.81, with no trace of the 7s.
// Mode 10 then gives (2, 2.5). Mode 3 returns 1 and leaves x at 2.
TEST(Attractor, TheMapsStepAsWritten) {
  double x = 7, y = 7;
  StepAttractorMap(-0.9, 0.9, 0.9, 0.5, 0, x, y);
  EXPECT_NEAR(x, -0.9 * 0.9 + 0.5 - 3 + 4 / 1.81, 1e-12);
  EXPECT_NEAR(y, -0.81, 1e-12);
  StepAttractorMap(1, 0.5, 2, 1, 10, x, y);
  EXPECT_DOUBLE_EQ(x, 2);
  EXPECT_DOUBLE_EQ(y, 2.5);
  EXPECT_EQ(StepAttractorMap(1, 1, 1, 1, 3, x, y), 1);
  EXPECT_DOUBLE_EQ(x, 2) << "other modes leave the outputs";
}

TEST(Attractor, ThePlotDrawsRedsInsideItsRectangleOnly) {
  tmb::test::Canvas c(200, 200, PixelFormat::kColour32, 0xFFFFFF);
  PlotAttractor(&c.dc, {50, 50, 150, 150});
  int drawn = 0;
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) {
      const Colour p = c.surface.GetPixel(x, y);
      if (p == 0xFFFFFF) continue;
      ASSERT_TRUE(x >= 50 && x < 150 && y >= 50 && y < 150) << x << "," << y;
      // With the mask 0xFFFF00, only the low byte, red here, may be non-zero.
      ASSERT_EQ(p & 0xFFFF00u, 0u) << "red only";
      ++drawn;
    }
  }
  // More than 100 drawn pixels rule out a plot that leaves the canvas nearly white.
  EXPECT_GT(drawn, 100);
  tmb::test::SavePictureForViewing(c.surface, "attractor_plot");
}

}  // namespace
