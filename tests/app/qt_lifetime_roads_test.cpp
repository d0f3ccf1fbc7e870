// Roads on which Qt used to read what the program had freed, driven as a user drives them:
// the menu bar switched by a command chosen in a popup on the screen (the popup must live
// until its command returns, though the command pumps events), the desktop's print
// preview of both drawing windows and the image editor painted again after the page's
// picture is gone, in both print modes, black on white and in colour, and a session
// with the image editor ended by the menu without a warning from Qt. These tests run
// with the sanitizer's quarantine off, so that freed memory is reused at once as in the
// normal build.
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <memory>

#include "app/app_fixture.h"
#include "app/colour_page_clicks.h"
#include "app/kind_lookup.h"
#include "app/sheets/shape_sheet.h"
#include "export/picture/picture_file_writer.h"
#include "imageedit/view/bmp_view_window.h"
#include "imageedit/view/bmpl_view.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"
#include "support/ui/image_for_viewing.h"
#include "support/ui/menu_path.h"
#include "support/ui/pen_events.h"
#include "views/tmb_view.h"
#include "views/tmb_view_area.h"

namespace tmb::test {
namespace {

constexpr Colour kBlue = 0xFF0000;

// How a user picks an item of a popup open on the screen.
enum class Pick { kEnter, kAccessKey };

// Qt's warnings while one is alive.
class QtWarnings {
 public:
  QtWarnings() {
    gLive = this;
    previous_ = qInstallMessageHandler(&Note);
  }
  ~QtWarnings() {
    qInstallMessageHandler(previous_);
    gLive = nullptr;
  }
  QtWarnings(const QtWarnings&) = delete;
  QtWarnings& operator=(const QtWarnings&) = delete;

  QStringList texts;

 private:
  static void Note(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg && gLive) gLive->texts << text;
  }
  static inline QtWarnings* gLive = nullptr;
  QtMessageHandler previous_ = nullptr;
};

class QtLifetimeRoads : public ShownAppTest {
 protected:
  // Writes a picture of colours running across and down as the BMP file name; its path.
  std::string WritePicture(const std::string& name) {
    Surface picture;
    EXPECT_TRUE(picture.Create(128, 96, PixelFormat::kColour32));
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) picture.SetPixel(x, y, MakeRgb(2 * x, 255 - 2 * y, 128));
    }
    const std::string path = (dir / name).string();
    EXPECT_EQ(WritePictureFile(nullptr, &picture, nullptr, path, picture.width(), picture.height(), kFormatBmp), 1);
    return path;
  }
  // Opens popup top of the menu bar on the screen and picks its item label the way pick
  // says: highlighted and Enter, or its access key. False when the item is not there.
  bool PickOnScreen(const char* top, const char* label, Pick pick) {
    QAction* topItem = MenuItem(bar(), {top});
    QAction* item = MenuItem(bar(), {top, label});
    if (!topItem || !topItem->menu() || !item || !item->isEnabled()) return false;
    QMenu* popup = topItem->menu();
    bar()->setActiveAction(topItem);
    if (!QTest::qWaitForWindowExposed(popup)) return false;
    // The popup runs the key, and with it the command: it must live until both return.
    bool deletedWhileRunning = false;
    const QMetaObject::Connection watch =
        QObject::connect(popup, &QObject::destroyed, [&deletedWhileRunning] { deletedWhileRunning = true; });
    Qt::Key key = Qt::Key_Return;
    QString text = QStringLiteral("\r");
    if (pick == Pick::kEnter) {
      popup->setActiveAction(item);
    } else {
      const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
      if (mnemonic.isEmpty()) return false;
      key = mnemonic[0].key();
      text = QChar(key).toLower();
    }
    // The key comes in as the window system brings it, through the program's event loop.
    QEventLoop loop;
    QCoreApplication::postEvent(popup, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    QCoreApplication::postEvent(popup, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier, text));
    QTimer::singleShot(0, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(watch);
    EXPECT_FALSE(deletedWhileRunning) << top << " > " << label << ": the popup was deleted while its key ran";
    QCoreApplication::processEvents();
    return true;
  }
  // Opens the picture at path into the image editor from the drawing window's 文件 popup.
  void OpenPictureFromTheFilePopup(const std::string& path, Pick pick) {
    chooser.Next(path);
    ASSERT_TRUE(PickOnScreen("文件", "画像ファイルを開く", pick));
    ASSERT_TRUE(CBmpViewWindow::Instance());
    ASSERT_EQ(gDrawState.m_szPictureFilePath, path);
    ASSERT_TRUE(MenuItem(bar(), {"画像ﾌｧｲﾙ"})) << "the editor's menu";
  }
  // Brings the drawing window of kind in front by the menu of the window in front.
  bool ShowWindow(int kind) {
    const bool a = kind == kKindDrawA;
    return ChooseMenuItem(bar(), {"窗口", a ? "书写窗口A" : "书写窗口B", "显示"}) ||
           ChooseMenuItem(bar(), {"表示", a ? "描画ｳｨﾝﾄﾞｳA" : "描画ｳｨﾝﾄﾞｳB"});
  }
  // Writes a level stroke with the mouse into the drawing window of kind.
  void WriteStroke(int kind) {
    CTmbView* view = CTmbView::ViewOfKind(kind);
    ASSERT_TRUE(view);
    PenEvents pen(view->area()->viewport(), clock);
    const Rect client = view->ClientRectLogical();
    const Point o = gDrawState.m_ptCanvasOrigin;
    const auto at = [&](int x, int y) { return QPoint(x + o.x - client.left, y + o.y - client.top); };
    pen.Line(at(60, 120), at(220, 120), 20);
    QCoreApplication::processEvents();
  }
  // Window kind's shape sheet, colour page: ink colour and paper colour, then 変換表示.
  void SetColours(int kind, Colour ink, Colour paper) {
    ASSERT_TRUE(ShowWindow(kind));
    ASSERT_TRUE(ChooseMenuItem(bar(), {"形状", "色彩"}));
    auto* sheetFrame =
        qobject_cast<CShapePropSheetFrame*>(kind == kKindDrawA ? frame()->m_pSheetFrameA.data() : frame()->m_pSheetFrameB.data());
    ASSERT_TRUE(sheetFrame);
    CColorPage* page = sheetFrame->m_pSheet->colourPage();
    ASSERT_TRUE(page);
    SetColourPage(*page, true, ink, paper);
    sheetFrame->hide();
    QCoreApplication::processEvents();
  }

  TempDir dir;
  ManualClock clock;
};

// The 文件 popup's command opens the editor, which switches the menu bar and pumps events
// while the popup's own action still runs.
TEST_F(QtLifetimeRoads, APictureOpenedFromAPopupOnTheScreenSwitchesTheMenuWhileThePopupLives) {
  const std::string first = WritePicture("first.bmp");
  const std::string second = WritePicture("second.bmp");
  // Qt's writes through a popup deleted under it showed later as a warning of Qt's own.
  QtWarnings warnings;
  for (Pick pick : {Pick::kEnter, Pick::kAccessKey}) {
    SCOPED_TRACE(pick == Pick::kEnter ? "Enter" : "access key");
    ASSERT_TRUE(ShowWindow(kKindDrawA));
    ASSERT_TRUE(MenuItem(bar(), {"文件", "画像ファイルを開く"})) << "window A's menu";
    OpenPictureFromTheFilePopup(pick == Pick::kEnter ? first : second, pick);
    // From the editor's own popups: another picture, then back to window A, which
    // switches the menu bar again.
    chooser.Next(first);
    ASSERT_TRUE(PickOnScreen("画像ﾌｧｲﾙ", "開く", pick));
    EXPECT_EQ(gDrawState.m_szPictureFilePath, first);
    ASSERT_TRUE(PickOnScreen("表示", "描画ｳｨﾝﾄﾞｳA", pick));
    EXPECT_TRUE(MenuItem(bar(), {"文件", "画像ファイルを開く"})) << "window A's menu again";
  }
  EXPECT_TRUE(messages.ids.empty());
  EXPECT_FALSE(warnings.texts.join(QLatin1Char('\n')).contains(QStringLiteral("QObject")))
      << warnings.texts.join(QLatin1Char('\n')).toStdString();
}

// The desktop's print preview, looked at as it comes up: painted, painted again (each
// paint plays the page's recording), left under pictures/ and closed.
struct PreviewLook {
  bool shown = false;
  int pages = 0;
  QImage first, again;
};

void LookAtPreviewWhenShown(PreviewLook& look) {
  QTimer::singleShot(0, [&look] {
    auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
    if (!dialog) return;
    look.shown = true;
    if (auto* pages = dialog->findChild<QPrintPreviewWidget*>()) look.pages = pages->pageCount();
    look.first = dialog->grab().toImage();
    QCoreApplication::processEvents();
    look.again = dialog->grab().toImage();
    dialog->reject();
  });
}

// Pixels of image within a few steps of colour c.
int PixelsNear(const QImage& image, QColor c) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor p = image.pixelColor(x, y);
      n += std::abs(p.red() - c.red()) < 6 && std::abs(p.green() - c.green()) < 6 && std::abs(p.blue() - c.blue()) < 6;
    }
  }
  return n;
}

TEST_F(QtLifetimeRoads, ThePrintPreviewOfEachWindowPaintsAgainInBothModesAndColours) {
  ui::SetPrintService(nullptr);  // the desktop's own preview window
  OpenPictureFromTheFilePopup(WritePicture("picture.bmp"), Pick::kEnter);
  for (int kind : {kKindDrawA, kKindDrawB}) {
    ASSERT_TRUE(ShowWindow(kind));
    WriteStroke(kind);
  }
  // A paper of red 200, green and blue full, with blue ink.
  const Colour paper = MakeRgb(200, 255, 255);
  const struct {
    const char* colours;
    bool coloured;
  } colourings[] = {{"black on white", false}, {"blue on a coloured paper", true}};
  const struct {
    const char* target;
    const char* name;
  } targets[] = {{"描画ｳｨﾝﾄﾞｳA", "window_a"}, {"描画ｳｨﾝﾄﾞｳB", "window_b"}, {"編集ｳｨﾝﾄﾞｳ", "editor"}};
  const struct {
    const char* label;
    const char* name;
  } modes[] = {{"矢量", "vector"}, {"位图(保持飞白)", "image"}};
  for (const auto& colouring : colourings) {
    if (colouring.coloured) {
      for (int kind : {kKindDrawA, kKindDrawB}) {
        SetColours(kind, kBlue, paper);
        if (HasFatalFailure()) return;
      }
    }
    for (const auto& target : targets) {
      for (const auto& mode : modes) {
        // A preview of the editor leaves it in front, with its own menu.
        ASSERT_TRUE(ShowWindow(kKindDrawA));
        const std::string what = std::string(target.name) + "_" + mode.name + (colouring.coloured ? "_colour" : "");
        SCOPED_TRACE(what);
        ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印方式", mode.label}));
        ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印对象", target.target}));
        PreviewLook look;
        LookAtPreviewWhenShown(look);
        ASSERT_TRUE(ChooseMenuItem(bar(), {"文件", "打印预览"}));
        ASSERT_TRUE(look.shown);
        EXPECT_EQ(look.pages, 1);
        ASSERT_FALSE(look.again.isNull());
        SaveImageForViewing(look.again, "print_preview_" + what);
        EXPECT_EQ(look.again, look.first) << "painted again the same";
        const bool paperShown = std::string(mode.name) == "vector" || target.target != std::string("編集ｳｨﾝﾄﾞｳ");
        if (colouring.coloured && paperShown) {
          EXPECT_GT(PixelsNear(look.again, QColor(200, 255, 255)), 2000) << "the paper's colour";
        }
      }
    }
  }
}

// An image-editor session of cut, paste, the clipboard, the vector view and the whole
// preview, then the program ended by its menu: Qt warns of nothing.
TEST_F(QtLifetimeRoads, AnImageEditorSessionEndsByTheMenuWithoutAWarningFromQt) {
  OpenPictureFromTheFilePopup(WritePicture("session.bmp"), Pick::kEnter);
  CBmpViewWindow* window = CBmpViewWindow::Instance();
  PenEvents mouse(window->viewport(), clock);
  const Point o = gDrawState.m_ptCanvasOrigin;
  const auto at = [&o](int x, int y) { return QPoint(x + o.x, y + o.y); };
  ASSERT_TRUE(ChooseMenuItem(bar(), {"拡大ｳｨﾝﾄﾞｳ", "拡大率", "６倍"}));
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "領域設定"}));
  mouse.Line(at(10, 10), at(50, 40), 6);
  for (const auto& path : std::vector<std::vector<const char*>>{{"画像編集", "切り取り"},
                                                                {"画像編集", "貼り付け"}}) {
    ASSERT_TRUE(MenuItem(bar(), {path[0], path[1]}));
    ChooseMenuItem(bar(), {path[0], path[1]});
  }
  mouse.Stroke({at(100, 60)});
  for (const char* item : {"送る(全て)", "取り込み(全て)"}) {
    ChooseMenuItem(bar(), {"画像編集", "クリップボード", item});
  }
  for (const char* item : {"ベクトル", "領域再表示", "領域枠の消去"}) {
    ASSERT_TRUE(MenuItem(bar(), {"画像編集", item})) << item;
    ChooseMenuItem(bar(), {"画像編集", item});
    QCoreApplication::processEvents();
  }
  // The whole picture in the desktop's print preview, painted twice.
  ui::SetPrintService(nullptr);
  PreviewLook look;
  LookAtPreviewWhenShown(look);
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像編集", "全体のプレビュー"}));
  EXPECT_TRUE(look.shown);
  EXPECT_EQ(look.again, look.first);
  // The editor's window painted after it all.
  EXPECT_FALSE(window->viewport()->grab().isNull());
  QtWarnings warnings;
  QPointer<CMainFrame> main = frame();
  messages.Answer(kAnswerNo);  // the changed picture is not saved
  ASSERT_TRUE(ChooseMenuItem(bar(), {"画像ﾌｧｲﾙ", "終了"}));
  FlushDeletes();
  EXPECT_TRUE(main.isNull());
  EXPECT_EQ(messages.ids, std::vector<int>{62055});
  theApp.Reset();
  FlushDeletes();
  EXPECT_TRUE(warnings.texts.isEmpty()) << warnings.texts.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace tmb::test
