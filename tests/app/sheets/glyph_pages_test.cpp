// The glyph family's pages in the started application, each in window A's sheet: a
// record of distinct values shows in the controls and goes back unchanged on OK, damaged
// values show clamped and survive, a changed field of a shape page is stored, while the
// animation pages apply the animation sheet's tabs instead of their own values; the
// colour page's swatch and "set" buttons choose the slot the sliders show; the font-point
// page refuses a long text and sets entries and the axis order; Cancel reloads the page.
#include <QAbstractButton>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QSlider>

#include <functional>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/sheets/glyph_colour_pages.h"
#include "app/sheets/glyph_font_page.h"
#include "app/sheets/glyph_shape_pages.h"
#include "app/sheets/shape_sheet.h"
#include "app/sheets/sheet_copies.h"
#include "export/sheet/ani_p_sheet.h"
#include "export/sheet/glyph_animate_pages.h"
#include "platform/ui/dialog.h"
#include "platform/ui/list_rows.h"
#include "platform/ui/radio_choice.h"
#include "support/scripted_font_chooser.h"
#include "support/ui/control_ids.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

// The command that InShapeSheet runs to open the current window's shape sheet; InShapeSheet sets
// the current draw kind to window A first.
constexpr int kCmdShapePage = 145;

// Distinct values, each within what its page accepts. p0 = 500 and p2 = 1200 lie past
// their sliders' ends; p240 = 1 is trace anti-aliasing.
struct ParamValue {
  // Index into the record's m_param block, cast to size_t wherever it is used;
  // PageCase::blockEdits reuses this field as a control id instead.
  int param;
  int32_t value;
};
// The colour values 152 to 157 pack three bytes: the focus test reads slider 552 as the low byte
// and 554 as the high one, so 0x010203 shows as 3, 2 and 1.
constexpr ParamValue kDistinct[] = {
    {0, 500},   {2, 1200},  {6, 150},   {26, 4},    {44, 30},   {230, 75},  {234, 1},
    {201, 33},  {220, 1},   {225, 0},   {226, 44},  {240, 1},   {241, 55},  {244, 12},
    {152, 0x0A0B0C}, {153, 0x141516}, {154, 0x1E1F20}, {155, 0x28292A}, {156, 0x010203}, {157, 0xF0E0D0},
    {172, 10},  {173, 20},  {174, 30},  {175, 40},
    {50, 12},   {64, 1},    {65, 7},    {142, 3},   {61, 1},    {78, 25},   {71, 60},
    {276, 80},  {141, 120}, {271, 1},   {140, 0},   {261, 45},  {267, 210},
};

// Every test starts the application and writes the distinct record into window A's record before
// its body runs, so pages opened within one test all load the same values.
class GlyphPages : public AppTest {
 public:
  void SetUp() override {
    AppTest::SetUp();
    // ASSERT stops the test when the start fails, so SetRecord never runs against a document that
    // was not created.
    ASSERT_TRUE(Start());
    SetRecord();
  }
  // The distinct values, and a text-settings block of distinct values laid out.
  static void SetRecord() {
    // Only the listed slots are written, and every other slot keeps what the started application
    // left; the whole-block comparisons later cover those slots too.
    for (const ParamValue& v : kDistinct) Record().m_param[size_t(v.param)] = v.value;
    // The animation pages apply the sheet's tabs, and the file tab keeps its "open when
    // done" in three places: the record holds them alike, as the tab writes them.
    for (int p : {126, 136, 252}) Record().m_param[size_t(p)] = 1;
    // Block 0 holds the values the font-point page shows; its blockEdits expect 3, 140, 5, 6, 7, 8
    // and 120 from the fields set here.
    CTextSettings& b = Record().m_textSettings[0];
    // Init runs before the fields are set, so a repeated SetRecord (as in the changed-field test)
    // also undoes a previous case's change to the block.
    b.Init();
    b.m_nCharsPerLine = 3;
    b.m_nCellSize = 140;
    b.m_nPosX = 5;
    b.m_nPosY = 6;
    b.m_template.m_nPosX = 7;
    b.m_template.m_nPosY = 8;
    b.m_template.m_nScale = 120;
    // Four characters give the four list rows the font-point test counts, the first row starting "
    // a".
    b.Reparse("abcd");
  }
  // Window A's record: both the source the pages load from and the place their OK writes to.
  static CCharDataFull& Record() { return *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord(); }
  // Window A's frame must already exist, since kCmdShapePage created it; the cast result is
  // dereferenced without a check.
  CModelessShapePropSheet& ShapeSheet() {
    return *qobject_cast<CShapePropSheetFrame*>(frame()->m_pSheetFrameA.data())->m_pSheet;
  }
  // Window A's sheet with page added, loaded from the record and in front.
  template <class Page, class V>
  ui::PropertyPage* InShapeSheet(Page* page, ShapeSheetCopies::ToPage<V> to, ShapeSheetCopies::FromPage<V> from) {
    // The command opens the sheet of the current draw kind, so the kind is set to A before it
    // runs.
    gDrawState.m_nCurDrawKind = kKindDrawA;
    EXPECT_TRUE(frame()->ExecuteCommand(kCmdShapePage));
    CModelessShapePropSheet& sheet = ShapeSheet();
    // The page is added with the copy pair that moves its values between the record and the page.
    sheet.AddWritingPage(page, to, from);
    // The page was added after the command loaded the sheet, so the sheet is loaded again from
    // window A's record for the new page to show the record's values.
    frame()->LoadShapeSheetPage(-1, 1, CMainFrame::kSheetOfA);
    // The added page is the last one, so pageCount() - 1 brings it to the front; when a test opens
    // several pages, only the last one stays in front.
    EXPECT_TRUE(sheet.SetActivePage(sheet.pageCount() - 1));
    return page;
  }
  // The animation sheet shown for window A, with its glyph page built.
  CAniPage* InAnimationSheet(CAniPage& (*which)(CAniPSheet&)) {
    gDrawState.m_nCurDrawKind = kKindDrawA;
    frame()->ShowAnimationSheet(0);
    CAniPage& page = which(*frame()->AnimationSheet());
    // Called directly so that the page is built and loaded as if its tab had been turned to; the
    // cases then require built().
    page.OnSetActive();
    return &page;
  }
  // qobject_cast gives null when the control is of another kind, and every caller dereferences the
  // result at once, so each id must name a widget of the expected type.
  static QLineEdit* Edit(ui::PropertyPage* page, int id) { return qobject_cast<QLineEdit*>(page->Control(id)); }
  static QAbstractButton* Button(ui::PropertyPage* page, int id) {
    return qobject_cast<QAbstractButton*>(page->Control(id));
  }
  static QSlider* Bar(ui::PropertyPage* page, int id) { return qobject_cast<QSlider*>(page->Control(id)); }
  // Only the text changes, and nothing is stored until the page's OK; Type(p, 307, 900) puts "900"
  // into edit 307.
  static void Type(ui::PropertyPage* page, int id, int value) { Edit(page, id)->setText(QString::number(value)); }
};

// A control that shows a parameter.
struct Shows {
  // Control id passed to PropertyPage::Control.
  int id;
  // Index into m_param whose value the control must show; for a check, any non-zero value means
  // ticked.
  int param;
};

// One page: how it is opened, the edits and checks (ticked when not 0) that show a
// parameter or (the font-point page) a field of the text-settings block with its value,
// its OK button, and one change of the user with the parameter and value it stores (or,
// with parameter -1, none: the font-point page's change is checked in the block, and an
// animation page's change stays on the page, which applies the sheet's tabs).
struct PageCase {
  const char* name;
  // Returns the page in front; each shape page is newly created and added to window A's sheet.
  std::function<ui::PropertyPage*(GlyphPages&)> open;
  std::vector<Shows> edits;
  std::vector<Shows> checks;
  // The motion and font-correction pages use CAniPage::kOk, and all the other pages use ui::kIdOk.
  int okButton;
  std::function<void(ui::PropertyPage*)> change;
  // With param -1, the expected block is the record exactly as it was opened.
  ParamValue stored;
  // Here ParamValue.param holds a control id, and value holds the number that control must show.
  std::vector<ParamValue> blockEdits = {};
  // An empty function tests false, so only the font-point case checks the block.
  std::function<bool(const CTextSettings&)> blockStored = {};
};

// Built anew for each test, so every case creates a fresh page object.
std::vector<PageCase> Pages() {
  return {
      {"colour",
       [](GlyphPages& t) {
         return t.InShapeSheet(new CGlyphTidePageColor, CopySixColoursToPage, CopySixColoursFromPage);
       },
       {{621, 172}, {618, 173}, {619, 174}, {620, 175}},
       {},
       ui::kIdOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 621, 77); },
       {172, 77}},
      {"colour lite",
       [](GlyphPages& t) {
         // Slider 552 set to 200 (0xC8) replaces the low byte of p156, so 0x010203 becomes the
         // stored 0x0102C8.
         return t.InShapeSheet(new CGlyphTidePageLiteColor, CopyTwoColoursToPage, CopyTwoColoursFromPage);
       },
       {},
       {},
       ui::kIdOk,
       [](ui::PropertyPage* p) { GlyphPages::Bar(p, 552)->setValue(200); },  // red of the character's colour
       {156, 0x0102C8}},
      {"form",
       [](GlyphPages& t) {
         // Edit 307 shows p0 = 500 even though its slider 306 stops at 100; the edit accepts 900
         // and stores it in p0.
         return t.InShapeSheet(new CGlyphTidePageForm, CopyParamSetJToPage, CopyParamSetJFromPage);
       },
       {{307, 0}, {309, 2}, {305, 6}, {299, 26}, {105, 44}, {303, 230}},
       {{583, 234}},  // "50%"
       ui::kIdOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 307, 900); },
       {0, 900}},
      {"outline",
       [](GlyphPages& t) {
         // Edit 523 shows p244 = 12; typing 20 stores 20 in p244 and changes nothing else.
         return t.InShapeSheet(new CGlyphTidePageOutline, CopyParamSetEToPage, CopyParamSetEFromPage);
       },
       {{518, 201}, {520, 226}, {523, 244}, {522, 241}},
       {{517, 220}, {521, 225}, {649, 240}},
       ui::kIdOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 523, 20); },
       {244, 20}},
      {"motion",
       [](GlyphPages& t) {
         // The change to 306 is not expected in the record: OK applies the sheet's tabs, which
         // were loaded from the same record, so the block stays as it was.
         return t.InAnimationSheet([](CAniPSheet& s) -> CAniPage& { return s.glyphBasePage(); });
       },
       {{436, 78}, {306, 50}, {402, 71}, {366, 65}},
       {{365 + ui::kSecondButton, 61}, {367 + ui::kSecondButton, 64}},
       CAniPage::kOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 306, 15); },
       {-1, 0}},
      {"motion lite",
       [](GlyphPages& t) {
         // Unlike the motion page, this page has a single check and closes with ui::kIdOk.
         return t.InAnimationSheet([](CAniPSheet& s) -> CAniPage& { return s.glyphLiteBasePage(); });
       },
       {{436, 78}, {306, 50}, {402, 71}, {366, 65}},
       {{365 + ui::kSecondButton, 61}},
       ui::kIdOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 366, 9); },
       {-1, 0}},
      {"font point",
       [](GlyphPages& t) {
         // Cell size 140 shows in edit 356; typing 150 is checked through blockStored on
         // m_nCellSize, not in m_param.
         return t.InShapeSheet(new CGlyphTidePageLiteFontPoint, CopyFontBlockToPage, CopyFontBlockFromPage);
       },
       {},
       {},
       ui::kIdOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 356, 150); },
       {-1, 0},
       {{527, 3}, {356, 140}, {358, 5}, {359, 6}, {529, 7}, {530, 8}, {535, 120}},
       [](const CTextSettings& b) { return b.m_nCellSize == 150; }},
      {"font correction",
       [](GlyphPages& t) {
         // Edit 597 shows p267 = 210; the typed 250 stays on the page, as the last test confirms.
         return t.InAnimationSheet([](CAniPSheet& s) -> CAniPage& { return s.glyphLiteFontPage(); });
       },
       {{595, 261}, {597, 267}},
       {},
       CAniPage::kOk,
       [](ui::PropertyPage* p) { GlyphPages::Type(p, 597, 250); },
       {-1, 0}},
  };
}

// SetRecord is not called between cases, so each later page loads what earlier OKs wrote; this
// passes only if every OK before it stored the record back unchanged.
TEST_F(GlyphPages, EachPageShowsTheRecordAndOkStoresItBackUnchanged) {
  for (const PageCase& c : Pages()) {
    SCOPED_TRACE(c.name);
    ui::PropertyPage* page = c.open(*this);
    ASSERT_TRUE(page && page->built());
    for (const Shows& e : c.edits) {
      EXPECT_EQ(Edit(page, e.id)->text().toInt(), Record().m_param[size_t(e.param)]) << e.id;
    }
    for (const Shows& k : c.checks) {
      EXPECT_EQ(Button(page, k.id)->isChecked(), Record().m_param[size_t(k.param)] != 0) << k.id;
    }
    for (const ParamValue& e : c.blockEdits) EXPECT_EQ(Edit(page, e.param)->text().toInt(), e.value) << e.param;
    // Snapshots of the parameters and of block 0 are taken just before OK, so any write made by
    // the OK shows up as a difference.
    const ParamBlock before = Record().m_param;
    CTextSettings block;
    block.CopyFrom(Record().m_textSettings[0], 0);
    Button(page, c.okButton)->click();
    // An empty message list means the page accepted every shown value without complaint.
    EXPECT_TRUE(messages.ids.empty());
    EXPECT_EQ(Record().m_param, before);
    EXPECT_EQ(Record().m_textSettings[0].Differs(block), 0);
    // The template entry is compared on its own with EntryDiffers, next to the block-wide Differs.
    EXPECT_EQ(CTextSettings::EntryDiffers(Record().m_textSettings[0].m_template, block.m_template), 0);
    // Trace anti-aliasing (1) must not become 2 through an untouched OK; the anti-aliasing test
    // shows that 2 comes from turning the check on from 0.
    EXPECT_EQ(Record().m_param[240], 1) << "trace anti-aliasing stays trace";
  }
}

TEST_F(GlyphPages, AChangedFieldIsStoredAndNothingElse) {
  for (const PageCase& c : Pages()) {
    SCOPED_TRACE(c.name);
    // Earlier cases stored their changes, so the record is reset for each page.
    SetRecord();
    ui::PropertyPage* page = c.open(*this);
    ASSERT_TRUE(page && page->built());
    ParamBlock expected = Record().m_param;
    if (c.stored.param >= 0) expected[size_t(c.stored.param)] = c.stored.value;
    c.change(page);
    Button(page, c.okButton)->click();
    EXPECT_TRUE(messages.ids.empty());
    // Comparing the whole block catches a write to any slot other than the one changed.
    EXPECT_EQ(Record().m_param, expected);
    if (c.blockStored) {
      EXPECT_TRUE(c.blockStored(Record().m_textSettings[0]));
    }
  }
}

// All four pages are added to window A's one sheet in turn; each id list must be found exactly
// once on its own page.
TEST_F(GlyphPages, EachShapePageHasItsControlsUnderIdsOfTheirOwn) {
  ExpectEveryIdOnce(*InShapeSheet(new CGlyphTidePageColor, CopySixColoursToPage, CopySixColoursFromPage),
                    {644, 643, 633, 634, 635, 636, 629, 630, 641, 640, 639, 642, 258, 631, 632, 552, 553, 554, 621,
                     618, 619, 620, 172, 173, 174, 175, 638, 1, 2});
  ExpectEveryIdOnce(*InShapeSheet(new CGlyphTidePageLiteColor, CopyTwoColoursToPage, CopyTwoColoursFromPage),
                    {644, 643, 629, 630, 258, 631, 632, 552, 553, 554, 638, 1, 2});
  ExpectEveryIdOnce(*InShapeSheet(new CGlyphTidePageForm, CopyParamSetJToPage, CopyParamSetJFromPage),
                    {307, 306, 582, 583, 299, 298, 303, 302, 105, 300, 309, 308, 305, 304, 1, 2});
  ExpectEveryIdOnce(*InShapeSheet(new CGlyphTidePageOutline, CopyParamSetEToPage, CopyParamSetEFromPage),
                    {517, 518, 428, 521, 520, 430, 649, 523, 432, 522, 431, 1, 2});
}

// Out-of-range values are 9 for the anti-aliasing flag, 5000 for p0 and 300 for colour p172; each
// page shows a clamped value, but the record keeps the original.
TEST_F(GlyphPages, DamagedValuesShowClampedAndSurviveAnUntouchedOk) {
  CCharDataFull& rec = Record();
  rec.m_param[240] = 9;
  rec.m_param[0] = 5000;
  rec.m_param[172] = 300;
  ui::PropertyPage* outline = InShapeSheet(new CGlyphTidePageOutline, CopyParamSetEToPage, CopyParamSetEFromPage);
  ui::PropertyPage* form = InShapeSheet(new CGlyphTidePageForm, CopyParamSetJToPage, CopyParamSetJFromPage);
  ui::PropertyPage* colour = InShapeSheet(new CGlyphTidePageColor, CopySixColoursToPage, CopySixColoursFromPage);
  ASSERT_TRUE(outline->built() && form->built() && colour->built());
  EXPECT_TRUE(Button(outline, 649)->isChecked());
  EXPECT_EQ(Edit(form, 307)->text(), QStringLiteral("1000"));
  EXPECT_EQ(Bar(form, 306)->value(), 100);
  EXPECT_EQ(Edit(colour, 621)->text(), QStringLiteral("100"));
  const ParamBlock before = rec.m_param;
  // The colour page was opened last and is in front; its untouched OK must write none of the
  // clamped numbers back.
  Button(colour, ui::kIdOk)->click();
  EXPECT_TRUE(messages.ids.empty());
  EXPECT_EQ(rec.m_param, before);

  // Another field changed beside them: the damaged values still stay.
  Type(form, 305, 200);
  // Typing 200 into 305 stores only p6; the damaged slots stay, even those on the same form page.
  Button(form, ui::kIdOk)->click();
  EXPECT_EQ(rec.m_param[6], 200);
  EXPECT_EQ(rec.m_param[240], 9);
  EXPECT_EQ(rec.m_param[0], 5000);
  EXPECT_EQ(rec.m_param[172], 300);
}

// p0 = 500 shows as typed while slider 306 rests at its end, 100; 1001 lies one past the 1000 the
// edit accepts, which the damaged-record test shows as the clamp.
TEST_F(GlyphPages, TheFormPageTakesACrushPastItsSliderAndRefusesOnePastTheBar) {
  ui::PropertyPage* form = InShapeSheet(new CGlyphTidePageForm, CopyParamSetJToPage, CopyParamSetJFromPage);
  EXPECT_EQ(Edit(form, 307)->text(), QStringLiteral("500"));
  EXPECT_EQ(Bar(form, 306)->value(), 100);
  Type(form, 307, 1001);
  const ParamBlock before = Record().m_param;
  Button(form, ui::kIdOk)->click();
  // The refused value brings exactly one message and stores nothing, including the other fields of
  // the page.
  EXPECT_EQ(messages.ids.size(), 1u);
  EXPECT_EQ(Record().m_param, before);
  Type(form, 307, 700);
  Button(form, ui::kIdOk)->click();
  EXPECT_EQ(Record().m_param[0], 700);
}

// Starting from 1 (trace): turning the check off and on before OK keeps 1; off and then OK stores
// 0; turning it on from 0 stores 2.
TEST_F(GlyphPages, TurningAntiAliasingOffAndOnAgainKeepsTraceAndOnAloneStoresStretch) {
  ui::PropertyPage* outline = InShapeSheet(new CGlyphTidePageOutline, CopyParamSetEToPage, CopyParamSetEFromPage);
  Button(outline, 649)->click();
  Button(outline, 649)->click();
  Button(outline, ui::kIdOk)->click();
  EXPECT_EQ(Record().m_param[240], 1);
  Button(outline, 649)->click();
  Button(outline, ui::kIdOk)->click();
  EXPECT_EQ(Record().m_param[240], 0);
  Button(outline, 649)->click();
  Button(outline, ui::kIdOk)->click();
  EXPECT_EQ(Record().m_param[240], 2);
}

// The "set" button 635 selects p154 = 0x1E1F20, so the sliders read 0x20 and 0x1E; the focus-in on
// swatch 629 then switches them to p156 = 0x010203.
TEST_F(GlyphPages, FocusingTheCharacterSwatchShowsItsColourOnTheSliders) {
  auto* page = static_cast<CGlyphTidePageColor*>(
      InShapeSheet(new CGlyphTidePageColor, CopySixColoursToPage, CopySixColoursFromPage));
  Button(page, 635)->click();  // "set" of the third gradient point: p154
  EXPECT_EQ(Bar(page, 552)->value(), 0x20);
  EXPECT_EQ(Bar(page, 554)->value(), 0x1E);
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(page->Control(629), &in);
  EXPECT_EQ(Bar(page, 552)->value(), 0x03);
  EXPECT_EQ(Bar(page, 553)->value(), 0x02);
  EXPECT_EQ(Bar(page, 554)->value(), 0x01);
  // Edit 258 shows the same value as slider 552, here 3.
  EXPECT_EQ(Edit(page, 258)->text(), QStringLiteral("3"));
  EXPECT_EQ(page->m_nSlot, 0);
  EXPECT_TRUE(Button(page, 644)->isChecked());
  // The slider now edits the character's colour.
  Bar(page, 554)->setValue(0x40);
  Button(page, ui::kIdOk)->click();
  // Slider 554 holds the high byte, so setting it to 0x40 turns 0x010203 into 0x400203, while p154
  // keeps its value.
  EXPECT_EQ(Record().m_param[156], 0x400203);
  EXPECT_EQ(Record().m_param[154], 0x1E1F20);
}

// The 21 CJK characters are cut to kMaxTextChars, which the clamped-block test shows is 20; after
// OK there is one entry for each kept character.
TEST_F(GlyphPages, TheFontPointPageListsTheEntriesAndRefusesATwentyFirstCharacter) {
  auto* page = static_cast<CGlyphTidePageLiteFontPoint*>(
      InShapeSheet(new CGlyphTidePageLiteFontPoint, CopyFontBlockToPage, CopyFontBlockFromPage));
  ExpectEveryIdOnce(*page, {532, 527, 356, 358, 359, 529, 530, 535, 522, 531, 533, 537, 1, 2});
  auto* list = qobject_cast<QListWidget*>(page->Control(CGlyphTidePageLiteFontPoint::kList));
  ASSERT_EQ(list->count(), 4);
  EXPECT_EQ(list->item(0)->text().left(2), QStringLiteral(" a"));
  EXPECT_EQ(Edit(page, CGlyphTidePageLiteFontPoint::kText)->text(), QStringLiteral("abcd"));
  EXPECT_EQ(page->m_nState, 0);
  QLineEdit* text = Edit(page, CGlyphTidePageLiteFontPoint::kText);
  text->setText(QStringLiteral("一二三四五六七八九十一二三四五六七八九十一"));
  EXPECT_EQ(text->text().size(), CGlyphTidePageLiteFontPoint::kMaxTextChars);
  Button(page, ui::kIdOk)->click();
  EXPECT_EQ(Record().m_textSettings[0].m_nEntries, CGlyphTidePageLiteFontPoint::kMaxTextChars);
}

// A cell size of 9999 shows as 512 and 30 characters show as 20, but an untouched OK keeps both; a
// change to scale 535 then stores only the scale.
TEST_F(GlyphPages, TheFontPointPageKeepsADamagedBlockItShowsClamped) {
  CTextSettings& block = Record().m_textSettings[0];
  block.m_nCellSize = 9999;
  block.m_strText = std::string(30, 'x');
  ui::PropertyPage* page = InShapeSheet(new CGlyphTidePageLiteFontPoint, CopyFontBlockToPage, CopyFontBlockFromPage);
  EXPECT_EQ(Edit(page, 356)->text(), QStringLiteral("512"));
  EXPECT_EQ(Edit(page, CGlyphTidePageLiteFontPoint::kText)->text().size(), 20);
  Button(page, ui::kIdOk)->click();
  EXPECT_EQ(block.m_nCellSize, 9999);
  EXPECT_EQ(block.m_strText, std::string(30, 'x'));
  Type(page, 535, 150);
  Button(page, ui::kIdOk)->click();
  EXPECT_EQ(block.m_template.m_nScale, 150);
  EXPECT_EQ(block.m_nCellSize, 9999);
  EXPECT_EQ(block.m_strText, std::string(30, 'x'));
}

// The scripted chooser answers the next font choice with weight 700; Update gives rows 0 and 2
// that weight and x = -9, while row 1 keeps the template's x of 7 from SetRecord.
TEST_F(GlyphPages, SelectedLinesTakeTheDefaultEntryAndTheHighestSetsTheAxisOrder) {
  ScriptedFontChooser fonts;
  fonts.Next([](Font& f) { f.weight = 700; });
  auto* page = static_cast<CGlyphTidePageLiteFontPoint*>(
      InShapeSheet(new CGlyphTidePageLiteFontPoint, CopyFontBlockToPage, CopyFontBlockFromPage));
  Button(page, CGlyphTidePageLiteFontPoint::kFont)->click();
  Type(page, 529, -9);
  ui::SelectRows(page->Control(CGlyphTidePageLiteFontPoint::kList), {0, 2});
  Button(page, CGlyphTidePageLiteFontPoint::kUpdate)->click();
  auto* list = qobject_cast<QListWidget*>(page->Control(CGlyphTidePageLiteFontPoint::kList));
  EXPECT_NE(list->item(2)->text().toStdString().find(" B"), std::string::npos);
  ui::SelectRows(page->Control(CGlyphTidePageLiteFontPoint::kList), {1, 3});
  // With rows 1 and 3 selected, the axis order takes the highest row, so m_nCurEntry becomes 3 and
  // m_nState becomes 2.
  Button(page, CGlyphTidePageLiteFontPoint::kAxisOrder)->click();
  EXPECT_EQ(page->m_nState, 2);
  Button(page, ui::kIdOk)->click();
  const CTextSettings& block = Record().m_textSettings[0];
  EXPECT_EQ(block.m_entries[0].m_nPosX, -9);
  EXPECT_EQ(block.m_entries[2].m_font.weight, 700);
  EXPECT_EQ(block.m_entries[1].m_nPosX, 7);
  EXPECT_EQ(block.m_nCurEntry, 3);
  EXPECT_EQ(block.m_template.m_font.weight, 700);
}

// Three pages are added, with the font page last; each Cancel reloads its own page from the
// record: 140 for the cell size, 150 for p6 and 0x03, the low byte of p156.
TEST_F(GlyphPages, CancelShowsTheRecordAgain) {
  ui::PropertyPage* form = InShapeSheet(new CGlyphTidePageForm, CopyParamSetJToPage, CopyParamSetJFromPage);
  auto* colour = static_cast<CGlyphTidePageColor*>(
      InShapeSheet(new CGlyphTidePageColor, CopySixColoursToPage, CopySixColoursFromPage));
  ui::PropertyPage* font = InShapeSheet(new CGlyphTidePageLiteFontPoint, CopyFontBlockToPage, CopyFontBlockFromPage);
  Type(font, 356, 200);
  Button(font, ui::kIdCancel)->click();
  EXPECT_EQ(Edit(font, 356)->text(), QStringLiteral("140"));
  Type(form, 305, 222);
  Bar(colour, 552)->setValue(99);
  const ParamBlock before = Record().m_param;
  Button(form, ui::kIdCancel)->click();
  EXPECT_EQ(Edit(form, 305)->text(), QStringLiteral("150"));
  Button(colour, ui::kIdCancel)->click();
  EXPECT_EQ(Bar(colour, 552)->value(), 0x03);
  // OK after the cancels stores the record unchanged, and the cell size of 140 shows that the
  // typed 200 was never stored.
  Button(colour, ui::kIdOk)->click();
  EXPECT_EQ(Record().m_param, before);
  EXPECT_EQ(Record().m_textSettings[0].m_nCellSize, 140);
}

// Each animation page's "実行" and "OK" apply the sheet's tabs, as the user left them, to
// both windows' records, but for the font correction tab, which is the current window's
// own; the page's own change stays on the page.
TEST_F(GlyphPages, AnAnimationPageAppliesTheSheetsTabsToEveryWindowInsteadOfItsOwnValues) {
  struct Case {
    const char* name;
    CAniPage& (*which)(CAniPSheet&);
    int edit, value;
  } cases[] = {
      {"motion", [](CAniPSheet& s) -> CAniPage& { return s.glyphBasePage(); }, 306, 16},
      {"motion lite", [](CAniPSheet& s) -> CAniPage& { return s.glyphLiteBasePage(); }, 306, 16},
      {"font correction", [](CAniPSheet& s) -> CAniPage& { return s.glyphLiteFontPage(); }, 597, 250},
  };
  // Window B's record, given values that differ from A's in 50, 71 and 267 so that the test can
  // tell which window's values each tab wrote.
  CCharDataFull& b = *GetCharDocumentOfKind(kKindDrawB)->DrawnRecord();
  for (const Case& c : cases) {
    for (int button : {CAniPage::kConfirm, CAniPage::kOk}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(button));
      // Each button run starts from the same record, so the first run's applied values do not leak
      // into the second.
      SetRecord();
      b.m_param[50] = 30;
      b.m_param[71] = 10;
      b.m_param[267] = 5;
      gDrawState.m_nCurDrawKind = kKindDrawA;
      // A strength typed on the special-motion tab, left for the motion tab, not confirmed.
      ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"动画", "特殊動作"}));
      CAniPSheet& sheet = *frame()->AnimationSheet();
      // The strength is typed on the special tab and is never confirmed there; it must still land
      // in p146 of both records.
      Type(sheet.Page(CAniPSheet::kTabSpecial), 544, 99);
      ASSERT_TRUE(sheet.SetActivePage(CAniPSheet::kTabMotion));
      CAniPage& page = c.which(sheet);
      page.OnSetActive();
      // The page's own value is typed last; 459 checks that it stays on the page and is not
      // stored.
      Type(&page, c.edit, c.value);
      Button(&page, button)->click();
      // Both the confirm button and OK hide the animation sheet's frame.
      EXPECT_FALSE(frame()->m_pAniSheetFrame->isVisible());
      EXPECT_TRUE(messages.ids.empty());
      for (const CCharDataFull* r : {&Record(), &b}) {
        EXPECT_EQ(r->m_param[146], 99) << "the tab's strength";
        // 12 and 60 are A's values from kDistinct, so B's 30 and 10 are overwritten by the motion
        // tab, which shows A's record.
        EXPECT_EQ(r->m_param[50], 12) << "the motion tab's frames, not the page's";
        EXPECT_EQ(r->m_param[71], 60);
      }
      // Only the current window, A, takes the font tab's smoothing; B's 5 stays.
      EXPECT_EQ(Record().m_param[267], 210) << "the font tab's smoothing, not the page's";
      EXPECT_EQ(b.m_param[267], 5) << "B keeps its own font correction";
      EXPECT_EQ(Edit(&page, c.edit)->text().toInt(), c.value) << "the page keeps its value";
    }
  }
}

}  // namespace
}  // namespace tmb::test
