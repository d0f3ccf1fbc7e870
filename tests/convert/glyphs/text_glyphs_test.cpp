#include "convert/glyphs/text_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/text/glyph_faces.h"
#include "core/text/glyph_outline_read.h"
#include "core/path/stroke_marks.h"
#include "core/path/stroke_path_ex.h"
#include "core/path/stroke_work.h"
#include "core/store/font_sub_table.h"
#include "core/text/text_settings.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_engine.h"
#include "support/glyph_faces.h"
#include "support/picture_files.h"
#include "support/scripted_messages.h"
#include "support/store_folder.h"
#include "support/surface_text.h"
#include "support/test_canvas.h"

namespace {

using tmb::test::CubicFont;
using tmb::test::GothicFont;
using tmb::test::MinchoFont;

const char kKuchi[] = "\x8c\xfb";  // 口
const char kEi[] = "\x89\x69";     // 永
const char kUtsu[] = "\x9f\x54";   // 鬱

// A block holding text (code page 932), every entry in font.
CTextSettings Block(const std::string& text, const CLogFont& font = GothicFont(24)) {
  CTextSettings s;
  s.m_template.m_font = font;
  s.ParseTextScript(text, false);
  s.ApplyTemplateToAll();
  return s;
}

// The hole flag of every contour of path, in order.
std::vector<int> HoleFlags(const CStrokePath& path) {
  std::vector<int> flags;
  for (int s = 0, k = 0; s < path.GetCount(); ++k) {
    flags.push_back(path.m_pStrokeMarks ? path.m_pStrokeMarks->GetMark(k) : -1);
    s = path.FindStrokeEnd(s) + 1;
  }
  return flags;
}

class TextGlyphs : public ::testing::Test {
 protected:
  void SetUp() override { gFontSubTable.SetValueFunction(GlyphFaceTurnValue); }
  void TearDown() override { ForgetReportedGlyphFaces(); }
  tmb::test::ScopedStoreFolder store;
  tmb::test::ScriptedMessages messages;
};

TEST_F(TextGlyphs, ABuiltGlyphHasItsOuterContourPaintedAndItsHolesFlagged) {
  CStrokeWork path(2000);
  const CTextSettings kuchi = Block(kKuchi);
  EXPECT_GT(BuildTextGlyph(nullptr, kuchi, path, false, nullptr), 0);
  const std::vector<int> flags = HoleFlags(path);
  ASSERT_EQ(flags.size(), 2u);
  EXPECT_EQ(flags[0], 0);
  EXPECT_NE(flags[1], 0);
  EXPECT_EQ(gFontSubTable.GetCount(), 1);
  EXPECT_EQ(gFontSubTable.GetValue(GothicFont()), 0);

  // A face whose contours run the other way is turned round and caches 1.
  const CTextSettings o = Block("o", CubicFont(24));
  EXPECT_GT(BuildTextGlyph(nullptr, o, path, false, nullptr), 0);
  EXPECT_EQ(HoleFlags(path), (std::vector<int>{0, 1}));
  EXPECT_EQ(gFontSubTable.GetCount(), 2);
  EXPECT_EQ(gFontSubTable.GetValue(CubicFont()), 1);
  EXPECT_TRUE(messages.ids.empty());
}

TEST_F(TextGlyphs, BuildingLeavesTheEntriesAsTheyWereAndScalesByTheGlyphSize) {
  CStrokeWork at256(2000), path(2000);
  CTextSettings block = Block(kKuchi);
  BuildTextGlyph(nullptr, block, at256, false, nullptr);
  EXPECT_EQ(block.m_entries[0].m_font.height, 24) << "the entry's font is saved with the file";

  block.m_nGlyphSize = 128;
  BuildTextGlyph(nullptr, block, path, false, nullptr);
  ASSERT_EQ(path.GetCount(), at256.GetCount());
  EXPECT_EQ(path.m_pPoints[3], at256.m_pPoints[3] * 0.5f);
  // A size of 0 or less, as a damaged file may hold, is the default size.
  for (int size : {0, -40}) {
    block.m_nGlyphSize = size;
    BuildTextGlyph(nullptr, block, path, false, nullptr);
    EXPECT_EQ(path.m_pPoints[3], at256.m_pPoints[3]) << size;
  }
  block.m_nCurEntry = kTextEntryCount;
  EXPECT_EQ(BuildTextGlyph(nullptr, block, path, false, nullptr), kGlyphNoEntry);
}

TEST_F(TextGlyphs, AGlyphAtThePapersEdgeIsMovedInWhenDrawn) {
  // The box-drawing line runs across the whole em, from its left edge.
  CStrokeWork path(2000);
  tmb::test::Canvas canvas(300, 300, tmb::PixelFormat::kColour32);
  const CTextSettings block = Block("\x84\x9f");
  BuildTextGlyph(nullptr, block, path, false, nullptr);
  tmb::Rect before;
  path.GetIntBoundingRect(before);
  ASSERT_LT(before.left, 4);
  ASSERT_GE(before.top, 4);
  tmb::Point shift{-1, -1};
  BuildTextGlyph(&canvas.dc, block, path, true, &shift);
  tmb::Rect after;
  path.GetIntBoundingRect(after);
  EXPECT_EQ(shift, (tmb::Point{16 - before.left, 0}));
  EXPECT_EQ(after.left, 16);
  EXPECT_EQ(after.top, before.top);
  EXPECT_GT(tmb::test::CountPixels(canvas.surface, 0x000000), 100);
  EXPECT_EQ(canvas.surface.GetPixel(15, (before.top + before.bottom) / 2), 0xFFFFFFu);
  EXPECT_EQ(canvas.surface.GetPixel(17, (before.top + before.bottom) / 2), 0x000000u);
}

TEST_F(TextGlyphs, PlacementFollowsTheCellOfTheEntry) {
  CTextSettings block;
  CTextCharEntry& e = block.m_entries[0];
  e.m_nScale = 100;
  e.m_nColumn = 3;
  e.m_nRow = 2;
  CGlyphPlacement p = GlyphPlacementOf(block, e);
  EXPECT_FLOAT_EQ(p.factor, 0.5f);
  EXPECT_EQ(p.offset, CFPoint(128, 128));
  EXPECT_EQ(p.aspect, CFPoint(1, 1));
  e.m_bHidden = 1;
  EXPECT_FLOAT_EQ(GlyphPlacementOf(block, e).factor, 1.28f);
  e.m_bHidden = 0;
  block.m_nGlyphSize = 0;
  EXPECT_FLOAT_EQ(GlyphPlacementOf(block, e).factor, 0.5f);
  block.m_nAspect = 50;
  block.m_nPosX = 10;
  e.m_nPosY = 5;
  p = GlyphPlacementOf(block, e);
  EXPECT_EQ(p.offset, CFPoint(138, 69));
  EXPECT_EQ(p.aspect, CFPoint(1, 0.5f));
}

TEST_F(TextGlyphs, APlacedGlyphJoinsTheLayoutPathsAsANewSection) {
  CTextSettings block;
  block.m_entries[0].m_nColumn = 3;
  block.m_entries[0].m_nRow = 2;
  CStrokePathEx glyph(10);
  ASSERT_TRUE(glyph.AllocWeights());
  glyph.AppendPoint(0, 0, 1);
  glyph.AppendPoint(20, 0, 0);
  glyph.AppendPoint(40, 0, 0);
  for (int i = 0; i < 3; ++i) glyph.m_pWeight1[i] = glyph.m_pWeight2[i] = 8;
  glyph.EnsureAuxBuffer(0);
  glyph.m_pStrokeMarks->Append(7);

  CStrokePath centre(10);
  centre.AppendPoint(1, 1, 1);
  CStrokePathEx outline(10);
  ASSERT_EQ(PlaceGlyph(block, outline, centre, glyph), 1);
  ASSERT_EQ(centre.GetCount(), 4);
  EXPECT_EQ(centre.m_pPoints[1], CFPoint(128, 128));
  EXPECT_EQ(centre.m_pPoints[3], CFPoint(148, 128));
  EXPECT_EQ(centre.m_pFlags[1], CStrokePath::kFlagSection);
  EXPECT_EQ(centre.m_pFlags[2], 0);
  EXPECT_EQ(centre.GetStrokeMark(1), 7);
  ASSERT_EQ(outline.GetCount(), 3);
  EXPECT_EQ(outline.m_pPoints[1], CFPoint(138, 128));
  EXPECT_FLOAT_EQ(outline.m_pWeight1[1], 4.0f);
  // The side points lie the halved weight away on either side of the level run.
  EXPECT_NEAR(std::fabs(outline.m_pSide1[1].y - 128), 4.0f, 1e-4);
  EXPECT_NEAR(std::fabs(outline.m_pSide2[1].y - 128), 4.0f, 1e-4);

  // A path without room takes nothing.
  CStrokePath small(4);
  small.AppendPoint(1, 1, 1);
  small.AppendPoint(2, 1, 0);
  CStrokePathEx outline2(10);
  EXPECT_EQ(PlaceGlyph(block, outline2, small, glyph), -1);
  EXPECT_EQ(small.GetCount(), 2);
  EXPECT_EQ(outline2.GetCount(), 0);
}

TEST_F(TextGlyphs, TextGlyphsTakeTheirOwnScaleAndCellAndStopWhenThePathIsFull) {
  CTextSettings block = Block(std::string(kKuchi) + kKuchi);
  block.m_entries[1].m_nScale = 50;
  CStrokeWork path(4000);
  EXPECT_EQ(DrawTextGlyphs(path, nullptr, 0, block, -1, 1.0f, -1, -1), 2);
  EXPECT_EQ(block.m_entries[0].m_font.height, 24);
  const int half = path.GetCount() / 2;
  tmb::Rect first, second;
  path.GetRangeBoundsAndCentre(first, 0, half);
  path.GetRangeBoundsAndCentre(second, half, path.GetCount());
  // Cell 128, scale 100: factor 0.5; the second entry at column 3 and half the factor.
  EXPECT_NEAR(second.Width(), first.Width() / 2, 1);
  EXPECT_NEAR(second.left - 128, (first.left) / 2, 1);

  // A block of 128 intricate characters does not fit the default capacity: the glyphs
  // stop before the first that does not fit.
  std::string text;
  for (int i = 0; i < kTextEntryCount; ++i) text += kUtsu;
  const CTextSettings full = Block(text, MinchoFont(24));
  ASSERT_EQ(full.m_nEntries, kTextEntryCount);
  CStrokeWork one(4000);
  ReadEntryGlyph(one, full.m_entries[0]);
  CStrokeWork all;
  const int drawn = DrawTextGlyphs(all, nullptr, 0, full, -1, 1.0f, -1, -1);
  EXPECT_EQ(drawn, all.GetCapacity() / one.GetCount());
  EXPECT_LT(drawn, kTextEntryCount);
  EXPECT_EQ(all.GetCount(), drawn * one.GetCount());

  // A range, and a final scale.
  CStrokeWork two(4000);
  EXPECT_EQ(DrawTextGlyphs(two, nullptr, 0, full, -1, 2.0f, 5, 7), 2);
  EXPECT_EQ(two.GetCount(), 2 * one.GetCount());
}

// Each entry's glyph is turned round by what the face cache says of its own face, so a
// block mixing faces whose contours run opposite ways fills every "o" as a ring: a
// contour held by another is a hole and shows the paper, the one round it is painted.
// (One fill value for the whole block could right only one of the two faces.)
TEST_F(TextGlyphs, TextGlyphsInFacesOfBothWindingsAreFilledAsRings) {
  CTextSettings block = Block("oo");
  block.m_entries[1].m_font = CubicFont(24);
  tmb::test::Canvas canvas(300, 200, tmb::PixelFormat::kColour32);
  CStrokeWork path(4000);
  ASSERT_EQ(DrawTextGlyphs(path, &canvas.dc, 0x000000, block, 1, 1.0f, -1, -1), 2);
  tmb::test::SavePictureForViewing(canvas.surface, "text_glyphs_two_windings");
  struct Contour {
    tmb::Rect box;
    int hole;
  };
  std::vector<Contour> contours;
  for (int s = 0, k = 0; s < path.GetCount(); ++k) {
    const int e = path.FindStrokeEnd(s);
    Contour c;
    path.GetRangeBoundsAndCentre(c.box, s, e + 1);
    c.hole = path.m_pStrokeMarks->GetMark(k);
    contours.push_back(c);
    s = e + 1;
  }
  ASSERT_EQ(contours.size(), 4u);
  auto holds = [](const tmb::Rect& a, const tmb::Rect& b) {
    return a.left < b.left && a.top < b.top && a.right > b.right && a.bottom > b.bottom;
  };
  int rings = 0;
  for (const Contour& inner : contours) {
    for (const Contour& outer : contours) {
      if (!holds(outer.box, inner.box)) continue;
      ++rings;
      EXPECT_EQ(outer.hole, 0);
      EXPECT_NE(inner.hole, 0);
      const int y = (inner.box.top + inner.box.bottom) / 2;
      EXPECT_EQ(canvas.surface.GetPixel((inner.box.left + inner.box.right) / 2, y), 0xFFFFFFu);
      EXPECT_EQ(canvas.surface.GetPixel((outer.box.left + inner.box.left) / 2, y), 0x000000u);
    }
  }
  EXPECT_EQ(rings, 2);
}

// Every pixel the font engine's unhinted rendering of 永 sets more than a pixel inside its
// edge is painted; every painted pixel lies within 2 pixels of its ink; the areas differ by
// at most a tenth.
TEST_F(TextGlyphs, AFilledGlyphShowsWhatTheFontEngineRenders) {
  constexpr int kSize = 320;
  tmb::test::Canvas canvas(kSize, kSize, tmb::PixelFormat::kColour32);
  CStrokeWork path(4000);
  tmb::Point shift;
  ASSERT_GT(BuildTextGlyph(&canvas.dc, Block(kEi, MinchoFont(24)), path, true, &shift), 0);
  tmb::test::SavePictureForViewing(canvas.surface, "glyph_ei_mincho_filled");

  tmb::Font font = PlatformFontOf(MinchoFont());
  font.height = -256;
  tmb::GlyphBitmap g;
  ASSERT_TRUE(tmb::RenderGlyph(font, U'永', g, tmb::GlyphHinting::kUnhinted));
  std::vector<uint8_t> ink(kSize * kSize, 0);
  auto inkAt = [&](int x, int y) { return x >= 0 && y >= 0 && x < kSize && y < kSize && ink[size_t(y * kSize + x)]; };
  int reference = 0;
  for (int r = 0; r < g.rows; ++r) {
    for (int c = 0; c < g.width; ++c) {
      if (!(g.bits[size_t(r * g.pitch + c / 8)] & (0x80 >> (c % 8)))) continue;
      const int x = g.left + c + shift.x, y = 256 - g.top + r + shift.y;
      ASSERT_TRUE(x >= 0 && y >= 0 && x < kSize && y < kSize);
      ink[size_t(y * kSize + x)] = 1;
      ++reference;
    }
  }
  auto painted = [&](int x, int y) { return canvas.surface.GetPixel(x, y) == 0x000000; };
  int area = 0, missed = 0, strayed = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      bool inside = true, near = false;
      for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
          if (std::abs(dx) <= 1 && std::abs(dy) <= 1) inside = inside && inkAt(x + dx, y + dy);
          near = near || inkAt(x + dx, y + dy);
        }
      }
      if (painted(x, y)) {
        ++area;
        strayed += !near;
      }
      missed += inside && !painted(x, y);
    }
  }
  EXPECT_EQ(missed, 0);
  EXPECT_EQ(strayed, 0);
  EXPECT_GT(reference, 5000);
  // The painter outlines each filled polygon with a one-pixel pen, which lies outside the
  // fill along right and bottom edges: the painted area is the larger (measured: 11,380
  // painted against 10,340 rendered pixels, 9 % of the larger).
  EXPECT_LE(std::abs(area - reference), std::max(area, reference) / 10) << "painted " << area << ", rendered "
                                                                         << reference;
}

}  // namespace
