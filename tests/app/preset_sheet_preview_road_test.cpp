// The comparison sheets of the 書体 menu in the started program: the preview window comes
// to the front and shows each picture as it is made, ending in front with the last one; a
// sheet cut short ends on the picture it stopped at, and one that cannot start leaves the
// preview as it was.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QEvent>
#include <QScrollBar>
#include <filesystem>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "export/animation/animation_params.h"
#include "export/animation/frame_output.h"
#include "export/picture/picture_read_result.h"
#include "export/picture/png_reader.h"
#include "imageedit/view/clipboard_pictures.h"
#include "platform/ui/child_frame.h"
#include "support/picture_files.h"
#include "support/recorded_character.h"
#include "support/surface_copies.h"
#include "support/ui/menu_path.h"
#include "views/pre_view.h"

namespace tmb::test {
namespace {

namespace fs = std::filesystem;

constexpr int kPictures = 5;
constexpr int kMsgOpenFileError = 62047, kMsgNoFolder = 61591;

// The picture the preview holds each time its window paints.
class PaintedPictures final : public QObject {
 public:
  explicit PaintedPictures(CPre_View& preview) : preview_(preview) {
    preview.area()->viewport()->installEventFilter(this);
  }
  ~PaintedPictures() override { preview_.area()->viewport()->removeEventFilter(this); }
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) held.push_back(CopyOfSurface(preview_.m_bmpPreview));
    return false;
  }
  std::vector<Surface> held;

 private:
  CPre_View& preview_;
};

class PresetSheetPreview : public ShownAppTest {
 protected:
  void SetUp() override {
    ShownAppTest::SetUp();
    AppendRecordedCharacter(Record());
  }
  void TearDown() override {
    gSaveOutput.Abandon();
    ShownAppTest::TearDown();
  }
  static CCharDataFull& Record() { return *GetCharDocumentOfKind(kKindDrawA)->DrawnRecord(); }
  // The sheet's pictures go into folder as sheet_01.png ...
  static void WriteInto(const fs::path& folder) {
    Record().m_text[kTextFolder] = folder.string();
    Record().m_text[kTextAnimationName] = "sheet";
  }
  // Window A brought forward, then the sheet of the 書体 menu's item.
  void RunSheet(const char* item) {
    ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "书写窗口A", "显示"}));
    ASSERT_TRUE(ChooseMenuItem(bar(), {"设置", "書体", item}));
  }
  // Picture i (from 1) the sheet wrote into folder.
  static Surface Written(const fs::path& folder, int i) {
    Surface picture;
    EXPECT_TRUE(picture.Create(gWorkCanvas.m_width, gWorkCanvas.m_height, PixelFormat::kColour32));
    DeviceContext dc = DeviceContext::CompatibleWith(nullptr);
    Size size{};
    const fs::path png = folder / ("sheet_0" + std::to_string(i) + ".png");
    EXPECT_EQ(ReadPngFile(&dc, png.string(), &size, &picture), kPictureRead) << png;
    EXPECT_EQ(size.cx, gWorkCanvas.m_width);
    EXPECT_EQ(size.cy, gWorkCanvas.m_height);
    return picture;
  }
  static bool InFront(const CPre_View& preview) {
    ui::ChildFrame* f = preview.frame();
    return f && f == theApp.mainFrame()->ActiveChildFrame() && f->isVisible() && !f->isMinimized();
  }
  // The pixels of the preview's window that show the paper and differ from the picture it
  // holds; compared counts those that show the paper.
  static int ShownUnlikeHeld(const CPre_View& preview, int& compared) {
    Surface shown;
    EXPECT_TRUE(SurfaceFromImage(preview.area()->viewport()->grab().toImage(), shown));
    const Point scroll{preview.area()->horizontalScrollBar()->value(), preview.area()->verticalScrollBar()->value()};
    const Point o = gDrawState.m_ptCanvasOrigin;
    int unlike = 0;
    compared = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        const int px = x + scroll.x - o.x, py = y + scroll.y - o.y;
        if (px < 0 || py < 0 || px >= gWorkCanvas.m_width || py >= gWorkCanvas.m_height) continue;
        ++compared;
        unlike += shown.GetPixel(x, y) != preview.m_bmpPreview.GetPixel(px, py);
      }
    }
    return unlike;
  }
  static int Ink(const Surface& s) {
    int ink = 0;
    for (int y = 0; y < s.height(); ++y) {
      for (int x = 0; x < s.width(); ++x) ink += s.GetPixel(x, y) != 0xFFFFFF;
    }
    return ink;
  }

  TempDir dir;
};

TEST_F(PresetSheetPreview, TheSheetShowsEachPictureInThePreviewAndEndsWithItInFrontHoldingTheLast) {
  const struct {
    const char* item;
    const char* folder;
  } cases[] = {{"標準", "conversion_types"}, {"書家", "model_styles"}};
  // The window is open from the start, so that its paints can be watched from the first.
  ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "ﾌﾟﾚﾋﾞｭｰｳｨﾝﾄﾞｳ", "表示"}));
  CPre_View* preview = CPre_View::Instance();
  ASSERT_NE(preview, nullptr);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const fs::path folder = dir / c.folder;
    fs::create_directories(folder);
    WriteInto(folder);
    ASSERT_TRUE(ChooseMenuItem(bar(), {"窗口", "ﾌﾟﾚﾋﾞｭｰｳｨﾝﾄﾞｳ", "クリア"}));
    PaintedPictures painted(*preview);
    RunSheet(c.item);
    EXPECT_TRUE(messages.ids.empty());
    EXPECT_TRUE(InFront(*preview));

    // Every picture was on the screen before the next one, in the sheet's order.
    size_t at = 0;
    for (int i = 1; i <= kPictures; ++i) {
      const Surface picture = Written(folder, i);
      while (at < painted.held.size() && !SamePixels(painted.held[at], picture)) ++at;
      EXPECT_LT(at, painted.held.size()) << "picture " << i << " shown";
    }
    const Surface last = Written(folder, kPictures);
    EXPECT_TRUE(SamePixels(preview->m_bmpPreview, last));
    EXPECT_GT(Ink(preview->m_bmpPreview), 1000);
    int compared = 0;
    EXPECT_EQ(ShownUnlikeHeld(*preview, compared), 0);
    EXPECT_GT(compared, 10000);
    SavePictureForViewing(preview->m_bmpPreview, std::string("preset_sheet_preview_") + c.folder);
  }
}

// A picture that cannot be written stops the sheet after the preview showed it; a folder
// that is missing stops it before anything, and the preview keeps what it held.
TEST_F(PresetSheetPreview, ASheetCutShortOrNotStartedLeavesThePreviewShowingAWholePicture) {
  const fs::path whole = dir / "whole", cut = dir / "cut";
  fs::create_directories(whole);
  WriteInto(whole);
  RunSheet("標準");
  ASSERT_TRUE(messages.ids.empty());

  // A folder where the third picture's file would go.
  fs::create_directories(cut / "sheet_03.png");
  WriteInto(cut);
  RunSheet("標準");
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgOpenFileError}) << "the picture not written is told";
  EXPECT_TRUE(fs::exists(cut / "sheet_02.png"));
  EXPECT_FALSE(fs::exists(cut / "sheet_04.png"));
  CPre_View* preview = CPre_View::Instance();
  ASSERT_NE(preview, nullptr);
  EXPECT_TRUE(InFront(*preview));
  EXPECT_TRUE(SamePixels(preview->m_bmpPreview, Written(whole, 3)));
  int compared = 0;
  EXPECT_EQ(ShownUnlikeHeld(*preview, compared), 0);
  EXPECT_GT(compared, 10000);

  const Surface held = CopyOfSurface(preview->m_bmpPreview);
  messages.ids.clear();
  WriteInto(dir / "missing");
  RunSheet("標準");
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgNoFolder});
  EXPECT_FALSE(InFront(*preview));
  EXPECT_TRUE(SamePixels(preview->m_bmpPreview, held));
  EXPECT_EQ(ShownUnlikeHeld(*preview, compared), 0);
}

}  // namespace
}  // namespace tmb::test
