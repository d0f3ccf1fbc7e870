/*
 * Turns the path sequence's strokes into SVG text and saves it. The text starts with a header
 * sized to the canvas and an outer group in the first frame's colour. Each stroke then becomes one
 * polygon, and a new fill group opens whenever the stroke mark switches between frame 0's two
 * colours. A stroke with no point inside the canvas, or with a non-finite coordinate, is left out.
 * The whole text is built in memory and then saved in one atomic write.
 */
#include "export/svg/svg_writer.h"

#include <cmath>

#include "core/path/path_sequence.h"
#include "core/path/stroke_marks.h"
#include "core/path/stroke_path.h"
#include "export/html/text_builders.h"
#include "platform/file/safe_save.h"

namespace {

constexpr int kDecimals = 2;
// The stroke mark that selects colourB; every other mark fills with colour.
constexpr int kSecondColourKind = 1;

// Wraps the number in double quotes, as an attribute value.
void AppendQuoted(std::string& text, int value) {
  text += '"';
  AppendByte(text, value);
  text += '"';
}

// Width and height come from the canvas rect; polygon points are shifted by its top-left, so they
// fall inside 0..width and 0..height.
void AppendHead(std::string& text, const tmb::Rect& rect) {
  text += "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>";
  AppendCrLf(text);
  text += "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 20000303 Stylable//EN\" "
          "\"http://www.w3.org/TR/2000/03/WD-SVG-20000303/DTD/svg-20000303-stylable.dtd\">";
  AppendCrLf(text);
  AppendCrLf(text);
  AppendCrLf(text);
  // Without the namespace, today's viewers show the markup instead of the picture.
  text += "<svg xmlns=\"http://www.w3.org/2000/svg\" xml:space=\"default\" width=";
  AppendQuoted(text, rect.Width());
  text += " height=";
  AppendQuoted(text, rect.Height());
  text += ">";
  AppendCrLf(text);
  AppendCrLf(text);
}

// The stroke [first, last] has a point inside rect and no point that is not finite.
bool StrokeShown(const CStrokePath& path, int first, int last, const tmb::Rect& rect) {
  // One point inside is enough. The loop still checks every point, so a NaN after an inside point
  // rejects the stroke; for example, (5,5) followed by (NaN,0) gives false.
  bool inside = false;
  for (int i = first; i <= last; ++i) {
    const CFPoint p = path.m_pPoints[i];
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    // Right and bottom are exclusive: with left 0 and right 100, x = 100 counts as outside.
    inside = inside || (p.x >= float(rect.left) && p.x < float(rect.right) && p.y >= float(rect.top) &&
                        p.y < float(rect.bottom));
  }
  return inside;
}

// Points are written relative to the canvas; (120.5, 40) with left 100 and top 20 becomes (20.5,
// 20) at two decimals.
void AppendPolygon(std::string& text, const CStrokePath& path, int first, int last, const tmb::Rect& rect) {
  text += "<polygon points=\"";
  for (int i = first; i <= last; ++i) {
    AppendFloat(text, double(path.m_pPoints[i].x) - rect.left, kDecimals);
    text += ",";
    AppendFloat(text, double(path.m_pPoints[i].y) - rect.top, kDecimals);
    text += " ";
  }
  text += "\" />";
  AppendCrLf(text);
}

}  // namespace

// With stroke-width 0 the shape shows through its fill alone.
void WriteSvgFillStart(std::string& text, tmb::Colour strokeColour, tmb::Colour fillColour) {
  text += "<g fill=";
  AppendRgb(text, fillColour);
  text += " stroke=";
  AppendRgb(text, strokeColour);
  text += " stroke-width=\"0\" transform=\"scale(1,1)\">";
  AppendCrLf(text);
  AppendCrLf(text);
}

// The first switch passes false, so its group nests inside the outer group; each later switch
// closes the previous one, so at most one inner group is open at a time.
void WriteSvgFillSwitch(std::string& text, tmb::Colour colour, bool closePrevious) {
  if (closePrevious) {
    text += "</g>";
    AppendCrLf(text);
  }
  text += "<g fill=";
  AppendRgb(text, colour);
  text += ">";
  AppendCrLf(text);
  AppendCrLf(text);
}

// Reads m_frames[0] unconditionally, so the sequence needs at least one frame.
std::string BuildSvgText(const CPathSequence& sequence) {
  const tmb::Rect& rect = sequence.m_rcCanvas;
  const tmb::Colour first = sequence.m_frames[0].colour;
  const tmb::Colour second = sequence.m_frames[0].colourB;
  std::string text;
  AppendHead(text, rect);
  WriteSvgFillStart(text, first, first);
  bool switched = false;
  if (const CStrokePath* path = sequence.m_pPath) {
    // -1 matches no mark, so the first stroke always opens an inner group.
    int kind = -1;
    int stroke = -1;
    // Points before the first stroke start belong to no stroke.
    int i = 0;
    while (i < path->m_nCount && path->m_pFlags[i] == 0) ++i;
    while (i < path->m_nCount) {
      // FindStrokeEnd returns an inclusive last index. Every stroke is counted, drawn or not, so
      // stroke keeps its place in the mark list.
      const int last = path->FindStrokeEnd(i);
      ++stroke;
      // Without marks every stroke has kind 0 and fills with the first colour.
      const int strokeKind = path->m_pStrokeMarks ? path->m_pStrokeMarks->GetMark(stroke) : 0;
      if (strokeKind != kind) {
        WriteSvgFillSwitch(text, strokeKind == kSecondColourKind ? second : first, switched);
        switched = true;
        kind = strokeKind;
      }
      if (StrokeShown(*path, i, last, rect)) AppendPolygon(text, *path, i, last, rect);
      i = last + 1;
    }
  }
  AppendCrLf(text);
  // Closes the open inner group first, then the outer group.
  if (switched) {
    text += "</g>";
    AppendCrLf(text);
  }
  text += "</g>";  // the g every polygon stands in
  AppendCrLf(text);
  text += "</svg>";
  AppendCrLf(text);
  AppendCrLf(text);
  return text;
}

tmb::Status WriteSvgFile(const CPathSequence& sequence, const std::filesystem::path& path) {
  const std::string text = BuildSvgText(sequence);
  return tmb::SaveFileAtomically(path, text.data(), text.size());
}

// The record is not used; the picture always comes from gPathSequence.
tmb::Status SaveSvgPicture(const std::filesystem::path& path, const CCharData& /*record*/) {
  return WriteSvgFile(gPathSequence, path);
}
