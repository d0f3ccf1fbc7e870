/*
 * Tests for the SVG export: BuildSvgText turns a CPathSequence into SVG text, and WriteSvgFile and
 * SaveSvgPicture put that text on disk. SvgSequence builds a sequence that owns its own
 * CStrokePath on a 200 x 100 canvas. Its Triangle appends strokes that each carry a colour mark,
 * so every test can check the polygons, fill groups and number formatting in the returned string.
 * The tests also run xmllint when it is installed and simulate a full disk. The last test uses the
 * global gPathSequence and frees its path again afterwards.
 */
#include "export/svg/svg_writer.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "core/path/path_sequence.h"
#include "core/path/stroke_marks.h"
#include "core/path/stroke_path.h"
#include "core/record/char_data.h"
#include "support/checking_tool.h"
#include "support/file_bytes.h"
#include "support/path_points.h"
#include "support/small_disk.h"
#include "support/temp_dir.h"

namespace {

// A sequence of hand-made strokes on a 200 x 100 canvas at (10, 20).
struct SvgSequence {
  SvgSequence() {
    seq->m_pPath = new CStrokePath(100000);
    seq->m_bOwnsPath = 1;
    seq->m_pPath->EnsureAuxBuffer(0);
    // The canvas is left, top, right, bottom: (10, 20) is subtracted from every point, and the 200
    // x 100 size becomes the SVG width and height.
    seq->m_rcCanvas = {10, 20, 210, 120};
    seq->m_frames[0].colour = 0x000000;
    seq->m_frames[0].colourB = 0x0000FF;
  }
  // A triangle at (x, y) as one stroke of colour kind.
  SvgSequence& Triangle(float x, float y, int kind) {
    CStrokePath& p = *seq->m_pPath;
    // The new stroke's mark index is 0 for the first triangle on an empty path; otherwise it is
    // the number of marks already used.
    const int stroke = p.m_nCount == 0 ? 0 : p.m_pStrokeMarks->m_nUsed;
    // The first corner opens the stroke, with flag 3 on an empty path and flag 2 after that; the
    // other two corners carry flag 0.
    p.AddPointUnique(x, y, p.m_nCount == 0 ? 3 : 2, 1);
    p.AddPointUnique(x + 10.25f, y, 0, 1);
    p.AddPointUnique(x, y + 5.5f, 0, 1);
    p.m_pStrokeMarks->SetMark(stroke, uint8_t(kind));
    return *this;
  }
  std::unique_ptr<CPathSequence> seq = std::make_unique<CPathSequence>();
};

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(SvgWriter, EachStrokeIsAPolygonRelativeToTheCanvasWithTwoDecimals) {
  SvgSequence s;
  s.Triangle(20, 30, 0);
  const std::string text = BuildSvgText(*s.seq);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n", 0), 0u);
  EXPECT_NE(text.find("-//W3C//DTD SVG 20000303 Stylable//EN"), std::string::npos);
  EXPECT_NE(text.find(" width=\"200\" height=\"100\">"), std::string::npos);
  // With the canvas corner at (10, 20), the point (20 + 10.25, 30) prints as 20.25,10.00 and (20,
  // 30 + 5.5) prints as 10.00,15.50, always with two decimals.
  EXPECT_NE(text.find("<polygon points=\"10.00,10.00 20.25,10.00 10.00,15.50 \" />\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find("<g fill=\"rgb(0,0,0)\" stroke=\"rgb(0,0,0)\" stroke-width=\"0\" transform=\"scale(1,1)\">"),
            std::string::npos);
}

TEST(SvgWriter, StrokesOutsideTheCanvasOrNotFiniteAreLeftOut) {
  SvgSequence s;
  // The first triangle sits at x 490 relative to the corner, outside the 200-wide canvas; the
  // third one gets a NaN below.
  s.Triangle(500, 30, 0).Triangle(20, 30, 0).Triangle(20, 30, 0);
  // Points 6 to 8 belong to the third triangle, so index 7 is its second corner.
  s.seq->m_pPath->m_pPoints[7].y = std::numeric_limits<float>::quiet_NaN();
  const std::string text = BuildSvgText(*s.seq);
  EXPECT_EQ(Count(text, "<polygon"), 1);
  EXPECT_EQ(text.find("nan"), std::string::npos);
  // 500 - 10 would appear as 490 if the off-canvas stroke had been written.
  EXPECT_EQ(text.find("490"), std::string::npos);
}

TEST(SvgWriter, PointsBeforeTheFirstStrokeStartAreNoStroke) {
  SvgSequence s;
  // Flag-0 points on an empty path open no stroke; if they were drawn, (50, 50) would print as
  // 40.00,30.00.
  s.seq->m_pPath->AddPointUnique(50, 50, 0, 1);
  s.seq->m_pPath->AddPointUnique(60, 60, 0, 1);
  s.Triangle(20, 30, 1);  // the first stroke: its mark is mark 0
  const std::string text = BuildSvgText(*s.seq);
  EXPECT_EQ(Count(text, "<polygon"), 1);
  EXPECT_EQ(text.find("40.00,30.00"), std::string::npos) << text;
  // Mark 1 selects the red group, and that group must open before the triangle's polygon.
  const size_t red = text.find("<g fill=\"rgb(255,0,0)\">");
  ASSERT_NE(red, std::string::npos) << text;
  EXPECT_LT(red, text.find("<polygon points=\"10.00,10.00 "));
}

TEST(SvgWriter, ColourKindsSwitchTheFillInClosedGroups) {
  SvgSequence s;
  s.Triangle(20, 30, 0).Triangle(40, 30, 1).Triangle(60, 30, 0);
  const std::string text = BuildSvgText(*s.seq);
  EXPECT_EQ(Count(text, "<g"), 4);  // the picture's and three inner ones
  EXPECT_EQ(Count(text, "</g>"), 4);
  const size_t red = text.find("<g fill=\"rgb(255,0,0)\">");
  ASSERT_NE(red, std::string::npos);
  // The first inner group is closed before the red one opens, and the red one before the
  // third.
  EXPECT_LT(text.find("</g>"), red);
  EXPECT_LT(text.find("</g>", red), text.find("<g fill=\"rgb(0,0,0)\">", red));
}

TEST(SvgWriter, ManyShortStrokesAndWideNumbersFit) {
  SvgSequence s;
  // A 200,000-unit canvas pushes the relative numbers up to six integer digits.
  s.seq->m_rcCanvas = {-100000, -100000, 100000, 100000};
  CStrokePath& p = *s.seq->m_pPath;
  for (int k = 0; k < 20000; ++k) {
    // Each pair is a two-point stroke opened with flag 1. For k = 0 it lands 0.875 and 199999.5
    // from the corner, which print as 0.88 and 199999.50.
    p.AddPointUnique(-99999.125f + k, 99999.5f, 1, 1);
    p.AddPointUnique(-99999.125f + k, -99999.5f, 0, 1);
  }
  const std::string text = BuildSvgText(*s.seq);
  EXPECT_EQ(Count(text, "<polygon"), 20000);
  EXPECT_NE(text.find("0.88,199999.50 0.88,0.50 "), std::string::npos);
}

TEST(SvgWriter, TheFileIsXmlThatAViewerDraws) {
  tmb::test::TempDir dir;
  SvgSequence s;
  s.Triangle(20, 30, 0).Triangle(40, 30, 1).Triangle(60, 30, 0);
  const auto file = dir / "picture.svg";
  ASSERT_TRUE(WriteSvgFile(*s.seq, file));
  if (!tmb::test::ToolInstalled("xmllint")) GTEST_SKIP() << "xmllint is not installed";
  // --nonet stops xmllint from fetching the DTD over the network; any output at all counts as a
  // failure.
  const auto lint = tmb::test::RunTool("xmllint --noout --nonet '" + file.string() + "'");
  EXPECT_EQ(lint.exitCode, 0) << lint.output;
  EXPECT_TRUE(lint.output.empty()) << lint.output;
}

TEST(SvgWriter, NumbersKeepTheirPointUnderADecimalCommaLocale) {
  // The next setlocale call may overwrite the string it returns, so the string is copied before
  // the locale is switched.
  const char* saved = std::setlocale(LC_ALL, nullptr);
  const std::string restore = saved ? saved : "C";
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
  SvgSequence s;
  s.Triangle(20, 30, 0);
  const std::string text = BuildSvgText(*s.seq);
  // The locale is restored before the checks run, so the rest of the test run does not continue
  // under a decimal-comma locale.
  std::setlocale(LC_ALL, restore.c_str());
  EXPECT_NE(text.find("20.25,10.00"), std::string::npos) << text;
}

TEST(SvgWriter, AFailedSaveKeepsThePreviousFile) {
  tmb::test::TempDir dir;
  const auto file = dir / "picture.svg";
  tmb::test::WriteFileBytes(file, {'o', 'l', 'd'});
  SvgSequence s;
  for (int k = 0; k < 100; ++k) s.Triangle(20, 30, 0);
  {
    // The hundred triangles are meant to outgrow the SmallDisk limit of 64; the save must fail and
    // leave the old three bytes in place.
    tmb::test::SmallDisk disk(64);
    EXPECT_FALSE(WriteSvgFile(*s.seq, file));
  }
  EXPECT_EQ(tmb::test::FileBytes(file), (std::vector<uint8_t>{'o', 'l', 'd'}));
  // A parent directory that does not exist also makes the save fail.
  EXPECT_FALSE(WriteSvgFile(*s.seq, dir / "missing" / "picture.svg"));

  // The save-as writes the global sequence.
  tmb::test::ScopedMaxPoints maxPoints(100);
  ASSERT_EQ(gPathSequence.Init(1), 1);
  gPathSequence.m_rcCanvas = {0, 0, 50, 50};
  gPathSequence.m_pPath->AppendPoint(1, 1, 3);
  gPathSequence.m_pPath->AppendPoint(9, 1, 0);
  gPathSequence.m_pPath->AppendPoint(9, 9, 0);
  CCharData record;
  // SaveSvgPicture takes no sequence argument, and the expected coordinates show it wrote
  // gPathSequence; with the canvas at the origin the points print unchanged.
  ASSERT_TRUE(SaveSvgPicture(file, record));
  const auto bytes = tmb::test::FileBytes(file);
  EXPECT_NE(std::string(bytes.begin(), bytes.end()).find("1.00,1.00 9.00,1.00 9.00,9.00"), std::string::npos);
  // FreePath releases the global sequence's path again.
  gPathSequence.FreePath();
}

}  // namespace
