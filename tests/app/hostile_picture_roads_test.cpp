// Pictures the program refuses, on every road a user brings a picture in by: opened with
// either menu, dropped on the main window, carried in a character file and taken from
// the clipboard. Those whose files state sides beyond the largest picture the program
// opens (run-length BMPs claiming gigabytes, a photograph of 8,000 x 6,000, GIFs of a
// huge frame or a huge screen) are refused from their headers while the bitmap budget
// allows only a little more than the program already holds, so the refusal comes before
// the pixels' memory is asked for; each is told with its size and the largest picture
// the program opens. A GIF whose frame its data could never fill is told as a picture
// that cannot be read. The picture the editor shows, and what its undo would bring back,
// stay as they were: a picture is proved sound before anything of the editor changes.
// An editor that has no memory for its own pictures says so on the same roads.
#include <QImage>
#include <QMimeData>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "core/file/picture_bytes.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "platform/gdi/bitmap_memory.h"
#include "support/file_bytes.h"
#include "support/jpeg_header.h"
#include "support/oversized_pictures.h"
#include "support/png_header.h"
#include "support/surface_copies.h"
#include "support/temp_dir.h"
#include "support/ui/desktop_picture_offer.h"
#include "support/ui/memory_clipboard.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr int kMsgTooLarge = 61530;
constexpr int kMsgNotAPicture = 62048;
constexpr size_t kBudgetAboveUse = size_t(16) << 20;
// The most pixels of a picture the program opens, as the message names it.
constexpr char kLargestPicture[] = "33554432 pixels";

struct RefusedPicture {
  std::filesystem::path path;
  std::vector<uint8_t> bytes;
  int message;
  Size sides;  // of a picture too large
};

// The text of the message of a picture too large names its size and the largest.
void ExpectToldTooLarge(const std::string& text, Size sides) {
  EXPECT_NE(text.find(std::to_string(sides.cx) + " x " + std::to_string(sides.cy) + " pixels"), std::string::npos)
      << text;
  EXPECT_NE(text.find(kLargestPicture), std::string::npos) << text;
}

class HostilePictureRoads : public AppTest {
 protected:
  // The refused pictures written to files: those too large, then the damaged GIF.
  std::vector<RefusedPicture> Refused() {
    std::vector<RefusedPicture> refused;
    for (OversizedPicture& p : OversizedPictures()) {
      refused.push_back({dir / p.name, std::move(p.bytes), kMsgTooLarge, p.sides});
    }
    refused.push_back({dir / "damaged.gif", GifOfAFrameItsDataCannotFill(), kMsgNotAPicture, {}});
    for (const RefusedPicture& r : refused) WriteFileBytes(r.path, r.bytes);
    return refused;
  }
  // Brings each picture of refused in by road under a small budget: one message each.
  void ExpectEachRefused(const std::vector<RefusedPicture>& refused,
                         const std::function<void(const RefusedPicture&)>& road) {
    for (const RefusedPicture& r : refused) {
      SCOPED_TRACE(r.path.filename().string());
      messages.ids.clear();
      messages.texts.clear();
      {
        ScopedBitmapMemoryLimit budget(BitmapMemoryInUse() + kBudgetAboveUse);
        road(r);
      }
      ASSERT_EQ(messages.ids, std::vector<int>{r.message});
      if (r.message == kMsgTooLarge) ExpectToldTooLarge(messages.texts.front(), r.sides);
    }
  }
  // The editor open with a picture of blocks, opened as a user opens one.
  CBmpViewWindow* EditorWithAPicture() {
    Surface picture;
    if (!picture.Create(120, 90, PixelFormat::kColour32)) return nullptr;
    picture.Fill(0x0000FF);
    DeviceContext(&picture).FillSolidRect({30, 20, 90, 70}, 0xFF0000);
    const std::string path = (dir / "blocks.bmp").string();
    if (WritePictureFile(nullptr, &picture, nullptr, path, 120, 90, kFormatBmp) != 1) return nullptr;
    chooser.Next(path);
    if (!ChooseMenuItem(frame()->menuBar(), {"文件", "画像ファイルを開く"})) return nullptr;
    CBmpViewWindow* window = CBmpViewWindow::Instance();
    if (!window || window->editor().m_bmpWork.GetPixel(40, 30) != 0xFF0000u) return nullptr;
    messages.ids.clear();
    return window;
  }

  TempDir dir;
};

// The editor's picture, what its undo brings back, and the picture's name as they were.
class EditorKept {
 public:
  explicit EditorKept(const CBmpView& editor)
      : editor_(editor),
        work_(CopyOfSurface(editor.m_bmpWork)),
        undo_(CopyOfSurface(editor.m_bmpUndo)),
        undoKind_(editor.m_nUndoKind),
        name_(gDrawState.m_szPictureFilePath) {}
  void ExpectSame() const {
    EXPECT_TRUE(SamePixels(editor_.m_bmpWork, work_)) << "the picture shown stays";
    EXPECT_TRUE(SamePixels(editor_.m_bmpUndo, undo_)) << "the undo brings back what it did";
    EXPECT_EQ(editor_.m_nUndoKind, undoKind_);
    EXPECT_EQ(gDrawState.m_szPictureFilePath, name_) << "the picture keeps its name";
  }

 private:
  const CBmpView& editor_;
  Surface work_, undo_;
  int undoKind_;
  std::string name_;
};

TEST_F(HostilePictureRoads, EitherMenusOpenRefusesThemAndKeepsTheEditorsPictureAndUndo) {
  ASSERT_TRUE(Start());
  CBmpViewWindow* window = EditorWithAPicture();
  ASSERT_NE(window, nullptr);
  const EditorKept kept(window->editor());
  ASSERT_EQ(window->editor().m_nUndoKind, CBmpView::kUndoWhole);
  ExpectEachRefused(Refused(), [&](const RefusedPicture& r) {
    chooser.Next(r.path.string());
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像ﾌｧｲﾙ", "開く"}));
    kept.ExpectSame();
  });
  ExpectEachRefused(Refused(), [&](const RefusedPicture& r) {
    frame()->ActivateViewOfKind(kKindDrawA, 0);
    chooser.Next(r.path.string());
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "画像ファイルを開く"}));
    kept.ExpectSame();
  });
}

TEST_F(HostilePictureRoads, ADroppedOneIsRefusedAndTheEditorsPictureStays) {
  ASSERT_TRUE(Start());
  CBmpViewWindow* window = EditorWithAPicture();
  ASSERT_NE(window, nullptr);
  const EditorKept kept(window->editor());
  // Only a file named as a BMP is taken as a picture when dropped; its reader goes by
  // what the file holds.
  std::vector<RefusedPicture> named = Refused();
  for (RefusedPicture& r : named) {
    r.path.replace_extension(r.path.extension().string() + ".bmp");
    WriteFileBytes(r.path, r.bytes);
  }
  ExpectEachRefused(named, [&](const RefusedPicture& r) {
    frame()->OnDropFiles({QString::fromStdString(r.path.string())});
    kept.ExpectSame();
  });
}

TEST_F(HostilePictureRoads, OneACharacterFileCarriesIsRefusedAndTheCharacterStillLoads) {
  ASSERT_TRUE(Start());
  std::vector<RefusedPicture> carried = Refused();
  // A character file carries BMP, JPEG and PNG pictures.
  std::erase_if(carried, [](const RefusedPicture& r) { return PictureTypeOfBytes(r.bytes) == kPictureNone; });
  ASSERT_EQ(carried.size(), 4u);
  ExpectEachRefused(carried, [&](const RefusedPicture& r) {
    WdfBlock part = CharPart(1, {{10, 20, 1, -1}, {30, 40, 0, -1}});
    part.picture1 = {PictureTypeOfBytes(r.bytes), r.bytes};
    part.params[115] = 1;  // the first background picture is in use
    const std::filesystem::path file = dir / (r.path.stem().string() + ".wdf");
    WriteFileBytes(file, BuildWdfBlock(part));
    chooser.Next(file.string());
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "打开"}));
    EXPECT_EQ(GetCharDocumentOfKind(kKindDrawA)->DrawnRecord()->m_nPoints, 2);
    EXPECT_EQ(CBmpViewWindow::Instance(), nullptr) << "no picture came into the image editor";
  });
}

QByteArray BytesOf(const std::vector<uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// The desktop's clipboard holding another program's picture of 9,000 x 9,000, which Qt
// does not take in: both 取り込み say so and change nothing.
TEST_F(HostilePictureRoads, AClipboardPictureBeyondTheLargestIsToldAndChangesNothing) {
  ASSERT_TRUE(Start());
  CBmpViewWindow* window = EditorWithAPicture();
  ASSERT_NE(window, nullptr);
  const CBmpView& editor = window->editor();
  const EditorKept kept(editor);
  auto* data = new QMimeData;
  data->setData(QStringLiteral("image/png"), BytesOf(PngHeaderOnly(9000, 9000, 20000)));
  const OfferedOnDesktop offered(data);
  for (const char* item : {"取り込み(領域)", "取り込み(全て)"}) {
    SCOPED_TRACE(item);
    messages.ids.clear();
    messages.texts.clear();
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", item}));
    ASSERT_EQ(messages.ids, std::vector<int>{kMsgTooLarge});
    ExpectToldTooLarge(messages.texts.front(), {9000, 9000});
    kept.ExpectSame();
    EXPECT_EQ(editor.m_bClipFilled, 0) << "nothing to paste";
  }
}

// A photograph of 8,000 x 6,000 another Qt program put on the clipboard, as the desktop
// hands it over whichever of its formats come, and one of 6,000 x 6,000 held as it is.
// Whatever comes, the picture is never taken from its cursor or icon, which Qt writes
// shrunken to 256 pixels a side: where a format that holds it whole tells its size, both
// 取り込み say it is too large; where none does, they take nothing. Either way the editor's
// picture stays as it was and there is nothing to paste.
TEST_F(HostilePictureRoads, AClipboardPictureBeyondTheLargestIsNeverTakenFromItsShrunkenCursor) {
  ASSERT_TRUE(Start());
  CBmpViewWindow* window = EditorWithAPicture();
  ASSERT_NE(window, nullptr);
  const CBmpView& editor = window->editor();
  const EditorKept kept(editor);
  QImage shrunken(256, 192, QImage::Format_RGB32);
  shrunken.fill(Qt::green);
  const QByteArray png = BytesOf(PngHeaderOnly(8000, 6000, 20000));
  const QByteArray jpeg = BytesOf(JpegHeaderOnly(8000, 6000, 30000));
  const QByteArray cursor = PictureBytes(shrunken, "CUR");
  // Its pixmap formats (PBM, PPM, XPM ...) do not come in time for a picture that large.
  const std::vector<OfferedFormat> everyFormat = {
      {"application/x-qt-image", png}, {"image/png", png}, {"image/bmp", BmpStatingSides(8000, 6000)},
      {"image/cur", cursor}, {"image/ico", PictureBytes(shrunken, "ICO")}, {"image/jpeg", jpeg},
      {"image/jpg", jpeg}, {"image/pbm", {}}, {"image/pgm", {}}, {"image/ppm", {}}, {"image/xbm", {}},
      {"image/xpm", {}}};
  const std::vector<OfferedFormat> largeOnesLate =
      WithBytes(everyFormat, {"application/x-qt-image", "image/png", "image/bmp"}, {});
  QImage held(6000, 6000, QImage::Format_Indexed8);
  held.setColorTable({qRgb(0, 255, 0)});
  held.fill(0);
  struct Offer {
    const char* name;
    std::function<QMimeData*()> make;
    Size told;  // the sides 61530 names; none when no format that holds the picture came
  };
  const Offer offers[] = {
      {"every format came", [&] { return new DesktopPictureOffer(everyFormat); }, {8000, 6000}},
      {"its PNG and BMP came too late", [&] { return new DesktopPictureOffer(largeOnesLate); }, {8000, 6000}},
      {"a late cursor came as its PNG",
       [&] { return new DesktopPictureOffer(WithBytes(largeOnesLate, {"image/png"}, cursor)); }, {8000, 6000}},
      {"only its cursor and icon came",
       [&] { return new DesktopPictureOffer(WithBytes(largeOnesLate, {"image/jpeg", "image/jpg"}, {})); },
       {}},
      {"held as it is",
       [&] {
         auto* data = new QMimeData;
         data->setImageData(held);
         return data;
       },
       {6000, 6000}},
  };
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.name);
    const OfferedOnDesktop offered(offer.make());
    for (const char* item : {"取り込み(領域)", "取り込み(全て)"}) {
      SCOPED_TRACE(item);
      messages.ids.clear();
      messages.texts.clear();
      ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", item}));
      if (offer.told.cx == 0) {
        EXPECT_TRUE(messages.ids.empty());
      } else {
        ASSERT_EQ(messages.ids, std::vector<int>{kMsgTooLarge});
        ExpectToldTooLarge(messages.texts.front(), offer.told);
      }
      kept.ExpectSame();
      EXPECT_EQ(editor.m_bClipFilled, 0);
      const QAction* paste = MenuItem(frame()->menuBar(), {"画像編集", "貼り付け"});
      ASSERT_NE(paste, nullptr);
      EXPECT_FALSE(paste->isEnabled()) << "nothing to paste";
    }
  }
}

// A picture on the clipboard far larger than the paper though within the largest (31 MB
// at 8 bits a pixel, 125 MB as a colour bitmap): 取り込み takes only the part the work
// image holds, region and whole alike, so it comes in though the budget holds little more
// than the program has.
TEST_F(HostilePictureRoads, AClipboardPictureFarLargerThanThePaperBringsOnlyThePartTheEditorHolds) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(frame()->EnsureImageEditorOpen(), 1);
  const CBmpView& editor = CBmpViewWindow::Instance()->editor();
  QImage huge(5600, 5600, QImage::Format_Indexed8);
  huge.setColorTable({qRgb(0, 0, 255), qRgb(0, 255, 0)});
  huge.fill(0);
  for (int y = 0; y < 40; ++y) std::fill_n(huge.scanLine(y), 30, uint8_t(1));
  MemoryClipboard clipboard;
  clipboard.image = huge;
  ScopedBitmapMemoryLimit budget(BitmapMemoryInUse() + kBudgetAboveUse);
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", "取り込み(領域)"}));
  EXPECT_EQ(editor.m_bClipFilled, 1);
  EXPECT_EQ(editor.m_sizeClip, editor.m_bmpWork.size());
  EXPECT_EQ(editor.m_bmpClip.GetPixel(29, 39), 0x00FF00u);
  EXPECT_EQ(editor.m_bmpClip.GetPixel(30, 39), 0xFF0000u);
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", "取り込み(全て)"}));
  const Size work = editor.m_bmpWork.size();
  EXPECT_EQ(editor.m_bmpWork.GetPixel(0, 0), 0x00FF00u);
  EXPECT_EQ(editor.m_bmpWork.GetPixel(work.cx - 1, work.cy - 1), 0xFF0000u);
  EXPECT_TRUE(messages.ids.empty());
}

// The editor makes its own pictures (the work image, its undo and the clip buffer) when
// it is first used. Opened while the bitmap budget cannot hold them, it cannot take in a
// picture, from a file or from the clipboard: the user is told there is no memory, and
// the picture's name does not become the editor's.
TEST_F(HostilePictureRoads, WithoutMemoryForTheEditorsOwnPicturesAPictureBroughtInIsToldSo) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(CBmpViewWindow::Instance(), nullptr);
  Surface picture;
  ASSERT_TRUE(picture.Create(40, 30, PixelFormat::kColour32));
  picture.Fill(0x0000FF);
  const std::string path = (dir / "small.bmp").string();
  ASSERT_EQ(WritePictureFile(nullptr, &picture, nullptr, path, 40, 30, kFormatBmp), 1);
  MemoryClipboard clipboard;
  clipboard.image = QImage(40, 30, QImage::Format_RGB32);
  clipboard.image.fill(Qt::green);
  constexpr int kMsgNoMemory = 62043;

  ScopedBitmapMemoryLimit budget(BitmapMemoryInUse() + (size_t(64) << 10));
  chooser.Next(path);
  ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "画像ファイルを開く"}));
  CBmpViewWindow* window = CBmpViewWindow::Instance();
  ASSERT_NE(window, nullptr) << "the editor opened for the picture";
  ASSERT_TRUE(window->editor().m_bmpWork.IsNull()) << "the budget holds none of its pictures";
  EXPECT_EQ(messages.ids, std::vector<int>{kMsgNoMemory});
  EXPECT_EQ(gDrawState.m_szPictureFilePath, "") << "the picture that did not come in is not named";

  for (const char* item : {"取り込み(領域)", "取り込み(全て)"}) {
    SCOPED_TRACE(item);
    messages.ids.clear();
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", item}));
    EXPECT_EQ(messages.ids, std::vector<int>{kMsgNoMemory});
    EXPECT_EQ(window->editor().m_bClipFilled, 0) << "nothing to paste";
  }
}

}  // namespace
}  // namespace tmb::test
