// A picture another program put on the clipboard comes into the image editor whole,
// whichever of the formats it is offered in come: from the best of them that holds it
// without loss, past formats whose bytes are damaged, and never from its cursor or icon,
// which hold at most 256 pixels a side.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "support/temp_dir.h"
#include "support/ui/desktop_picture_offer.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr int kWidth = 300, kHeight = 200;

// Smooth in every channel, as JPEG keeps a photograph best, and every pixel tells where
// it lies.
QImage Photograph() {
  QImage picture(kWidth, kHeight, QImage::Format_RGB32);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      picture.setPixel(x, y, qRgb(x * 255 / (kWidth - 1), y * 255 / (kHeight - 1), (x + y) * 255 / (kWidth + kHeight)));
    }
  }
  return picture;
}

// The largest difference of a channel between picture and the block of surface at
// (left, top); 256 when the block is not all there.
int LargestDifference(const Surface& surface, int left, int top, const QImage& picture) {
  int largest = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const Colour c = surface.GetPixel(left + x, top + y);
      if (c == kInvalidColour) return 256;
      const QRgb p = picture.pixel(x, y);
      largest = std::max({largest, std::abs(int(c & 0xFF) - qRed(p)), std::abs(int((c >> 8) & 0xFF) - qGreen(p)),
                          std::abs(int((c >> 16) & 0xFF) - qBlue(p))});
    }
  }
  return largest;
}

class ClipboardOfferRoad : public AppTest {
 protected:
  // The editor open with a blue picture, opened as a user opens one.
  CBmpViewWindow* EditorWithAPicture() {
    Surface picture;
    if (!picture.Create(120, 90, PixelFormat::kColour32)) return nullptr;
    picture.Fill(0xFF0000);
    const std::string path = (dir / "blue.bmp").string();
    if (WritePictureFile(nullptr, &picture, nullptr, path, 120, 90, kFormatBmp) != 1) return nullptr;
    chooser.Next(path);
    if (!ChooseMenuItem(frame()->menuBar(), {"文件", "画像ファイルを開く"})) return nullptr;
    return CBmpViewWindow::Instance();
  }

  TempDir dir;
};

TEST_F(ClipboardOfferRoad, APictureIsTakenWholeFromTheBestOfItsFormatsThatCame) {
  ASSERT_TRUE(Start());
  CBmpViewWindow* window = EditorWithAPicture();
  ASSERT_NE(window, nullptr);
  const CBmpView& editor = window->editor();
  ASSERT_GE(editor.m_bmpWork.width(), kWidth);
  ASSERT_GE(editor.m_bmpWork.height(), kHeight);
  const QImage picture = Photograph();
  const std::vector<OfferedFormat> everyFormat = QtProgramOffer(picture);
  const QByteArray png = PictureBytes(picture, "PNG");
  struct Offer {
    const char* name;
    std::vector<OfferedFormat> formats;
    int lost;  // the largest difference of a channel the format taken may bring
  };
  const Offer offers[] = {
      {"every format came", everyFormat, 0},
      {"its PNG, Qt's own and BMP came too late",
       WithBytes(everyFormat, {"application/x-qt-image", "image/png", "image/bmp"}, {}), 0},
      {"Qt's own is cut short and its PNG is no picture",
       WithBytes(WithBytes(everyFormat, {"application/x-qt-image"}, png.left(png.size() / 2)), {"image/png"},
                 QByteArray(400, 'x')),
       0},
      {"only its JPEG, cursor and icon came",
       WithBytes(everyFormat,
                 {"application/x-qt-image", "image/png", "image/bmp", "image/pbm", "image/pgm", "image/ppm",
                  "image/xbm", "image/xpm"},
                 {}),
       12},
  };
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.name);
    const OfferedOnDesktop offered(new DesktopPictureOffer(offer.formats));
    messages.ids.clear();
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", "取り込み(領域)"}));
    EXPECT_EQ(editor.m_sizeClip, (Size{kWidth, kHeight}));
    EXPECT_LE(LargestDifference(editor.m_bmpClip, 0, 0, picture), offer.lost);
    const QAction* paste = MenuItem(frame()->menuBar(), {"画像編集", "貼り付け"});
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());

    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像編集", "クリップボード", "取り込み(全て)"}));
    EXPECT_LE(LargestDifference(editor.m_bmpWork, editor.m_bmpWork.width() - kWidth, 0, picture), offer.lost);
    EXPECT_EQ(editor.m_bmpWork.GetPixel(0, 0), 0xFF0000u) << "the picture's left part stays";
    EXPECT_TRUE(messages.ids.empty());
  }
}

}  // namespace
}  // namespace tmb::test
