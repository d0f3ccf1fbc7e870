// A character file whose 抑揚 (parameter 4, the share by which a turn narrows) a damage
// made negative, opened from the File menu: the character is drawn as with no narrowing,
// not with its outlines at the turns lost and their fill streaking across the paper.
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/kind_lookup.h"
#include "app/tmb_document.h"
#include "brush/render/brush_state.h"
#include "support/picture_files.h"
#include "support/recorded_character.h"
#include "support/recorded_character_file.h"
#include "support/surface_copies.h"
#include "support/surface_text.h"
#include "support/temp_dir.h"
#include "support/ui/menu_path.h"

namespace tmb::test {
namespace {

constexpr Colour kWhite = 0xFFFFFF;

class DamagedInflectionRoad : public AppTest {
 protected:
  // The recorded character in window A's part with parameter 4 at inflection.
  std::string WriteCharacter(const std::string& name, int inflection) {
    const std::string path = (dir / name).string();
    EXPECT_TRUE(WriteWindowACharacterFile(path, [inflection](CCharData& a) {
      AppendRecordedCharacter(a);
      a.m_param[4] = inflection;
    }));
    return path;
  }
  // Window A's picture after path was opened with 文件 > 打开.
  Surface OpenedPicture(const std::string& path) {
    chooser.Next(path);
    EXPECT_TRUE(ChooseMenuItem(frame()->menuBar(), {"文件", "打开"}));
    QCoreApplication::processEvents();
    return CopyOfSurface(gBrushStates[0].m_bitmap);
  }

  TempDir dir;
};

TEST_F(DamagedInflectionRoad, ACharacterFileWithANegativeInflectionIsDrawnAsWithNone) {
  const std::string none = WriteCharacter("none.wdf", 0);
  const std::string damaged = WriteCharacter("damaged.wdf", -50);
  ASSERT_TRUE(Start());
  ShowAndPaint();
  const Surface expected = OpenedPicture(none);
  const Surface shown = OpenedPicture(damaged);
  ASSERT_EQ(GetCharDocumentOfKind(kKindDrawA)->DrawnRecord()->m_param[4], -50) << "the file's value, as it is";
  SavePictureForViewing(shown, "damaged_inflection_opened");
  const int ink = shown.width() * shown.height() - CountPixels(shown, kWhite);
  EXPECT_GT(ink, 5000) << "the character is drawn";
  EXPECT_TRUE(SamePixels(shown, expected));
  // The recorded character stands in the middle of the paper: its corners stay white.
  for (const Point corner : {Point{0, 0}, Point{shown.width() - 1, 0}, Point{0, shown.height() - 1}}) {
    EXPECT_EQ(shown.GetPixel(corner.x, corner.y), kWhite) << corner.x << "," << corner.y;
  }
  EXPECT_TRUE(messages.ids.empty());
}

}  // namespace
}  // namespace tmb::test
