/*
 * Builds an HTML page that lays out a list of picture file names as a table, each row of images
 * followed by a row of their captions, and saves it beside the pictures. Callers reset the global
 * writer with Init, give the image rectangle, then add names and captions; WriteHtmlIndex builds
 * the page from the current screen width and saves it, opening it afterwards when asked. The
 * column count is worked out only when the page is built. Captions are matched to images by their
 * index.
 */
#include "export/html/html_index_writer.h"

#include <algorithm>
#include <filesystem>

#include "core/state/draw_state.h"
#include "export/html/text_builders.h"
#include "platform/file/safe_save.h"
#include "platform/service/messages.h"
#include "platform/service/shell_open.h"

CHtmlIndexWriter gHtmlIndexWriter;

namespace {

constexpr int kMsgOpenFileError = 62047;
// Share of the screen width the row of images may fill when the column count is chosen.
constexpr float kTableShare = 0.8f;

// Text between tags or inside a quoted attribute.
void AppendEscaped(std::string& text, const std::string& raw) {
  // Only the four characters that could end element text or a double-quoted attribute are changed;
  // single quotes are kept, so the result belongs only inside double quotes.
  for (char c : raw) {
    switch (c) {
      case '&': text += "&amp;"; break;
      case '<': text += "&lt;"; break;
      case '>': text += "&gt;"; break;
      case '"': text += "&quot;"; break;
      default: text += c;
    }
  }
}

// A file name as the address of a picture beside the page: the characters that would end
// or change the address are percent-encoded (the browser decodes them back), the rest of
// the UTF-8 name stays as it is; then it is escaped for the attribute.
void AppendPictureAddress(std::string& text, const std::string& name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string address;
  for (char c : name) {
    const auto b = static_cast<unsigned char>(c);
    // Control bytes, space and DEL, and the characters that would start a fragment or query, begin
    // an escape, or end the attribute or a tag, are encoded. Bytes of 0x80 and above pass through,
    // so UTF-8 names stay readable. Example: "a b#.png" becomes "a%20b%23.png".
    if (b <= 0x20 || b == 0x7F || c == '%' || c == '#' || c == '?' || c == '"' || c == '<' || c == '>' || c == '\\') {
      address += '%';
      // High nibble first, then low: '%' (0x25) becomes "%25".
      address += kHex[b >> 4];
      address += kHex[b & 15];
    } else {
      address += c;
    }
  }
  // After the percent-encoding only '&' is left for AppendEscaped to change; the browser reads
  // "&amp;" back as '&'.
  AppendEscaped(text, address);
}

void AppendLine(std::string& text, const char* line) {
  text += line;
  AppendCrLf(text);
}

void AppendQuotedNumber(std::string& text, int value) {
  text += '"';
  text += std::to_string(value);
  text += '"';
}

}  // namespace

void CHtmlIndexWriter::Init(const std::string& base, int openAfter) {
  *this = CHtmlIndexWriter();
  m_bOpenAfter = openAfter;
  SetFileName(base);
}

void CHtmlIndexWriter::SetFileName(const std::string& base) {
  // An empty base falls back to "test_html"; ".html" is always appended.
  m_szFileName = (base.empty() ? std::string("test_html") : base) + ".html";
}

void CHtmlIndexWriter::SetImageRect(int left, int top, int right, int bottom) {
  // Only the sizes are kept; the rectangle's position plays no part in the page.
  m_nImageWidth = right - left;
  m_nImageHeight = bottom - top;
}

int CHtmlIndexWriter::AddImageName(const std::string& name) {
  // Once m_nLimit names are held, a name is not stored and 0 tells the caller to stop.
  if (int(m_imageNames.size()) >= m_nLimit) return 0;
  m_imageNames.push_back(name);
  return 1;
}

int CHtmlIndexWriter::AddCaption(const std::string& text) {
  if (int(m_captions.size()) >= m_nLimit) return 0;
  m_captions.push_back(text);
  return 1;
}

void CHtmlIndexWriter::Layout(int screenWidth) {
  m_fScale = kTableShare;
  // Example: a screen 1280 wide gives 1024 pixels for the table, and images 200 wide make 5
  // columns. A zero image width leaves the column count as it was, then at least 1.
  if (m_nImageWidth != 0) m_nColumns = int(float(screenWidth) * m_fScale) / m_nImageWidth;
  if (m_nColumns < 1) m_nColumns = 1;
  const int count = int(m_imageNames.size());
  // Rows are rounded up: 11 images in 5 columns make 3 rows.
  m_nRows = (count + m_nColumns - 1) / m_nColumns;
}

std::string CHtmlIndexWriter::BuildPage(int screenWidth) {
  std::string text;
  AppendLine(text, "<html>");
  AppendLine(text, "<head>");
  AppendLine(text, "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
  AppendLine(text, "<title></title>");
  AppendLine(text, "</head>");
  AppendLine(text, "<body bgcolor=\"#FFFFFF\">");
  AppendCrLf(text);
  text += "<table border=";
  AppendQuotedNumber(text, m_nBorder);
  text += ">";
  AppendCrLf(text);
  AppendCrLf(text);
  Layout(screenWidth);
  const int count = int(m_imageNames.size());
  // Each pass writes one row of images and then one row of captions for the same indices; the last
  // pass may hold fewer than m_nColumns.
  for (int first = 0; first < count; first += m_nColumns) {
    const int end = std::min(count, first + m_nColumns);
    AppendLine(text, "<tr>");
    for (int i = first; i < end; ++i) {
      text += " <td> <img src=\"";
      AppendPictureAddress(text, m_imageNames[size_t(i)]);
      text += "\" width=";
      AppendQuotedNumber(text, m_nImageWidth);
      text += " height=";
      AppendQuotedNumber(text, m_nImageHeight);
      text += "> </td>";
      AppendCrLf(text);
    }
    AppendLine(text, "</tr>");
    AppendLine(text, "<tr>");
    for (int i = first; i < end; ++i) {
      text += " <td><b>";
      // An image with no caption still gets an empty cell, so both rows keep the same cell count.
      if (i < int(m_captions.size())) AppendEscaped(text, m_captions[size_t(i)]);
      text += "</b></td>";
      AppendCrLf(text);
    }
    AppendLine(text, "</tr>");
  }
  AppendCrLf(text);
  AppendLine(text, "</table>");
  AppendCrLf(text);
  AppendLine(text, "</body>");
  AppendLine(text, "</html>");
  return text;
}

int WriteHtmlIndex() {
  CHtmlIndexWriter& page = gHtmlIndexWriter;
  const std::string text = page.BuildPage(gDrawState.m_sizeScreen.cx);
  // The name is taken as UTF-8. On a failed save message 62047 is shown, 0 is returned and the
  // page is not opened.
  if (!tmb::SaveFileAtomically(std::filesystem::u8path(page.m_szFileName), text.data(), text.size())) {
    tmb::ShowMessage(kMsgOpenFileError);
    return 0;
  }
  if (page.m_bOpenAfter) tmb::ShellOpen().Open(page.m_szFileName);
  return 1;
}
