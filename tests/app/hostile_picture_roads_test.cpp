// Pictures whose headers claim gigabytes, on every road a user brings a picture in by:
// opened with the menu, dropped on the main window, and carried in a character file. Each
// is refused as a picture that cannot be read while the bitmap budget allows only a
// little more than the program already holds, so the refusal comes before the pixels'
// memory is asked for (a reader that takes the rows first is refused by the budget with
// "Memory Error"; without the budget it reserved 2 GB for one file and read the other as
// a picture of 1.4 GB).
#include <filesystem>
#include <functional>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "imageedit/view/bmp_view_window.h"
#include "platform/gdi/bitmap_memory.h"
#include "support/file_bytes.h"
#include "support/hostile_pictures.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr int kMsgNotAPicture = 62048;
constexpr size_t kBudgetAboveUse = size_t(16) << 20;

class HostilePictureRoads : public AppTest {
 protected:
  // Brings each hostile picture in by road under a small budget: one message, 62048.
  void ExpectEachRefused(const std::function<void(const std::filesystem::path&)>& road) {
    for (const char* name : kHostilePictures) {
      SCOPED_TRACE(name);
      const std::filesystem::path path = HostilePicture(name);
      ASSERT_TRUE(std::filesystem::exists(path));
      messages.ids.clear();
      {
        ScopedBitmapMemoryLimit budget(BitmapMemoryInUse() + kBudgetAboveUse);
        road(path);
      }
      EXPECT_EQ(messages.ids, std::vector<int>{kMsgNotAPicture});
    }
  }

  TempDir dir;
};

TEST_F(HostilePictureRoads, TheImageEditorsOpenRefusesThemAndKeepsItsPicture) {
  ASSERT_TRUE(Start());
  // The editor's own pictures are made before the budget is cut.
  ASSERT_EQ(frame()->EnsureImageEditorOpen(), 1);
  CBmpViewWindow* window = CBmpViewWindow::Instance();
  ASSERT_NE(window, nullptr);
  const Surface& shown = window->editor().m_bmpWork;
  ExpectEachRefused([&](const std::filesystem::path& path) {
    chooser.Next(path.string());
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"画像ﾌｧｲﾙ", "開く"}));
    EXPECT_EQ(shown.GetPixel(10, 10), 0xFFFFFFu) << "the editor's picture stays blank";
    EXPECT_NE(gDrawState.m_szPictureFilePath, path.string()) << "the picture shown stays the one named";
  });
}

TEST_F(HostilePictureRoads, ADroppedOneIsRefused) {
  ASSERT_TRUE(Start());
  ASSERT_EQ(frame()->EnsureImageEditorOpen(), 1);
  ExpectEachRefused([&](const std::filesystem::path& path) {
    frame()->OnDropFiles({QString::fromStdString(path.string())});
    EXPECT_NE(gDrawState.m_szPictureFilePath, path.string());
  });
}

TEST_F(HostilePictureRoads, OneACharacterFileCarriesIsRefusedAndTheCharacterStillLoads) {
  ASSERT_TRUE(Start());
  ExpectEachRefused([&](const std::filesystem::path& picture) {
    WdfBlock part = CharPart(1, {{10, 20, 1, -1}, {30, 40, 0, -1}});
    part.picture1 = {0, FileBytes(picture)};  // a BMP picture
    part.params[115] = 1;                     // the first background picture is in use
    const std::filesystem::path file = dir / (picture.stem().string() + ".wdf");
    WriteFileBytes(file, BuildWdfBlock(part));
    chooser.Next(file.string());
    ASSERT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "打开"}));
    EXPECT_EQ(GetCharDocumentOfKind(kKindDrawA)->DrawnRecord()->m_nPoints, 2);
    EXPECT_EQ(CBmpViewWindow::Instance(), nullptr) << "no picture came into the image editor";
  });
}

}  // namespace
}  // namespace tmb::test
