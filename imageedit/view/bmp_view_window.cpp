/*
 * Hosts the image editor view in a Qt widget. A scroll area passes mouse, key and focus events to
 * the window and its CBmpView, and the window answers the view's calls as its host. Drawing goes
 * to an offscreen window surface through a device context shifted by the scroll position. OnUpdate
 * only marks the surface stale and asks for a paint, and PaintViewport redraws the view into it
 * before showing it. The last window constructed is kept as the single instance and installed as
 * the shown image editor until it is destroyed.
 */
#include "imageedit/view/bmp_view_window.h"

#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "core/canvas/work_canvas.h"
#include "core/document/tmb_doc.h"
#include "core/state/draw_state.h"
#include "core/state/key_up.h"
#include "core/state/mouse_messages.h"
#include "export/picture/picture_read_message.h"
#include "export/picture/picture_read_result.h"
#include "imageedit/editor/shown_editor.h"
#include "imageedit/view/bmpl_view.h"
#include "imageedit/view/clipboard_pictures.h"
#include "imageedit/view/editor_keys.h"
#include "imageedit/view/picture_commands.h"
#include "platform/service/file_chooser.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/clipboard_picture.h"
#include "platform/ui/document.h"
#include "platform/ui/main_frame.h"
#include "platform/ui/paper_scroll.h"
#include "platform/ui/surface_scroll_area.h"
#include "platform/ui/virtual_keys.h"
#include "resources/menus.h"
#include "resources/string_table.h"
#include "resources/command_ids.h"
#include "views/print/view_print_windows.h"
#include "views/print/window_print_job.h"
#include "views/tmb_view.h"

namespace {

constexpr int kCmdOpenPicture = 32774;
constexpr int kCmdKeyUp = 32849;
constexpr int kCmdPopupCancel = 33048;
constexpr int kMsgEditorTitle = 62096;
constexpr int kMsgCancel = 62110;
constexpr int kScrollLine = 16;
constexpr int kParamPaperColour = 157;
// Filter pairs of description and pattern, separated by bars and ended by two.
constexpr char kOpenFilter[] = "(*.bmp;*.png;*.jpg)|*.bmp;*.png;*.jpg|(*.*)|*.*||";
// A 256-colour display takes BMP pictures with their palettes only.
constexpr char kOpenFilterPalette[] = "(*.bmp)|*.bmp|(*.*)|*.*||";

// Set by the constructor; cleared only by the destructor of the window it points to.
CBmpViewWindow* gInstance = nullptr;

// The scrolled area: its viewport shows the window surface, and its events go to the view.
class BmpViewArea final : public tmb::ui::SurfaceScrollArea<CBmpViewWindow> {
 public:
  explicit BmpViewArea(CBmpViewWindow* view) : SurfaceScrollArea(view) {
    setFocusPolicy(Qt::StrongFocus);
    // The right button's release shows the editor's own popup; no other menu answers the
    // press (which would reach the main window's menu of bars).
    setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setContextMenuPolicy(Qt::PreventContextMenu);
    viewport()->setMouseTracking(true);
    viewport()->setObjectName(QStringLiteral("imageEditorViewport"));
  }

 protected:
  bool ViewportMouse(const QMouseEvent& event) override {
    view_->OnMouseEvent(event);
    return true;
  }
  std::optional<bool> OtherViewportEvent(QEvent& event) override {
    if (event.type() == QEvent::Leave) view_->OnPointerLeft();
    return std::nullopt;
  }
  // The picture is drawn again at the new offset instead of being moved.
  void scrollContentsBy(int, int) override {
    if (view_) view_->OnUpdate();
  }
  // Keys do not scroll the picture: they go to the editor, which leaves them alone.
  void keyPressEvent(QKeyEvent* event) override {
    // Every press goes to the editor as a virtual key and is accepted, so the scroll area never
    // sees it.
    if (view_) view_->editor().OnKeyDown(tmb::ui::VirtualKeyOf(event->key()));
    event->accept();
  }
  void focusOutEvent(QFocusEvent* event) override {
    if (view_) view_->editor().OnKillFocus();
    QAbstractScrollArea::focusOutEvent(event);
  }
  void keyReleaseEvent(QKeyEvent* event) override {
    // Auto-repeats are dropped, so each held key gives one key-up.
    if (view_ && !event->isAutoRepeat()) view_->OnKeyUp(tmb::ui::VirtualKeyOf(event->key()));
    QAbstractScrollArea::keyReleaseEvent(event);
  }
};

// Adds the lines of one popup (those one level below first, up to the next line at the
// popup's own level) to menu.
size_t AddMenuLines(QMenu& menu, std::span<const tmb::MenuLine> lines, size_t first, int level,
                    tmb::ui::MainFrame* frame) {
  // Lines are flat, with a nesting level each. Lines deeper than level belong to a nested popup
  // and are skipped here, since the recursive call added them. Returns the index of the first line
  // above level, or the end, so the caller resumes there. For levels 1, 2, 2, 1 under a popup at
  // index 0, the sub-menu takes indices 1 and 2 and the call returns 3.
  size_t i = first;
  while (i < lines.size() && lines[i].level >= level) {
    const tmb::MenuLine& line = lines[i];
    if (line.level > level) {
      ++i;
      continue;
    }
    if (line.id == 0) {
      menu.addSeparator();
      ++i;
    } else if (line.id == tmb::kMenuPopup) {
      QMenu* sub = menu.addMenu(QString::fromUtf8(line.text));
      i = AddMenuLines(*sub, lines, i + 1, level + 1, frame);
    } else {
      const int id = line.id;
      // The id is captured by value; with no main frame the action does nothing.
      menu.addAction(QString::fromUtf8(line.text), [frame, id] {
        if (frame) frame->ExecuteCommand(id);
      });
      ++i;
    }
  }
  return i;
}

}  // namespace

CBmpViewWindow::CBmpViewWindow(tmb::ui::Document* document, int viewClass, QWidget* parent)
    : tmb::ui::View(document, viewClass, parent), m_view(this), m_pArea(new BmpViewArea(this)) {
  setObjectName(QStringLiteral("imageEditorView"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pArea);
  // Focus given to the window goes to the scroll area, which takes the keys.
  setFocusProxy(m_pArea);
  RegisterCommands();
  InstallEditorKeys(this);
  RegisterPrintSource(kKindImageEditor, this);
  // Registration comes before the instance is published, so a caller that finds the instance finds
  // it with its commands, keys and print source in place.
  gInstance = this;
  InstallShownImageEditor(&m_view);
}

CBmpViewWindow::~CBmpViewWindow() {
  // The area is cut from the window first, and then the view from its host, so that neither calls
  // back into a window being destroyed.
  static_cast<BmpViewArea*>(m_pArea)->Detach();
  m_view.SetHost(nullptr);
  UnregisterPrintSource(this);
  // Only the window that is the instance clears it and the shown editor.
  if (gInstance == this) {
    gInstance = nullptr;
    InstallShownImageEditor(nullptr);
  }
}

CBmpViewWindow* CBmpViewWindow::Instance() { return gInstance; }

QWidget* CBmpViewWindow::viewport() const { return m_pArea->viewport(); }

void CBmpViewWindow::RegisterCommands() {
  OnCommand(kCmdOpenPicture, [this] { OpenImageFileDialog(); });
  // The popup's cancel command is answered and does nothing.
  OnCommand(kCmdPopupCancel, [] {});
  OnCommand(tmb::kCmdFilePrint, [this] { OnFilePrint(0); });
  OnCommand(tmb::kCmdFilePrintPreview, [this] { OnFilePrint(1); });
}

void CBmpViewWindow::OnFilePrint(int preview) {
  // The job asks whether an editor page can print, tells the view when printing begins, with
  // preview as a flag, and when it ends, and renders each page by kind.
  CWindowPrintJob job(PrintJobName(kKindImageEditor), [] { return CanPrintPageOfKind(kKindImageEditor); },
                      [this](bool p) { m_view.OnBeginPrinting(p ? 1 : 0); },
                      [](tmb::PageContext& page) { return RenderPrintPageOfKind(page, kKindImageEditor); },
                      [this] { m_view.OnEndPrinting(); });
  tmb::ui::RunPrintJob(job, preview != 0);
}

const tmb::Surface* CBmpViewWindow::PrintPicture() {
  const tmb::Surface& work = m_view.m_bmpWork;
  // Null when the editor has no work picture yet.
  return work.IsNull() ? nullptr : &work;
}

tmb::Rect CBmpViewWindow::PrintSelection() { return m_view.m_region; }

void CBmpViewWindow::OnInitialUpdate() {
  if (tmb::ui::ChildFrame* f = frame()) {
    f->setWindowTitle(QString::fromStdString(tmb::LoadStringText(kMsgEditorTitle)));
    // The editor stays open for the program's life: its frame offers no close.
    f->DisableClose();
  }
  // Scroll ranges are set before the view's own initial update, and queued mouse messages are
  // dropped before the first paint is asked for.
  UpdateScrollRanges();
  m_view.OnInitialUpdate();
  FlushMouseMessages();
  OnUpdate();
}

void CBmpViewWindow::OnUpdate() {
  m_bNeedsDraw = true;
  m_pArea->viewport()->update();
}

void CBmpViewWindow::UpdateScrollRanges() {
  tmb::ui::SetPaperScrollRanges(*m_pArea, CTmbView::ScrolledSize(), kScrollLine);
}

void CBmpViewWindow::OnViewportResized() {
  UpdateScrollRanges();
  OnUpdate();
}

void CBmpViewWindow::FitWindowSurface() {
  // A re-fitted surface holds nothing of the old drawing, so it must be drawn again.
  if (tmb::ui::FitSurfaceToSize(m_windowSurface, m_pArea->viewport()->size())) m_bNeedsDraw = true;
}

void CBmpViewWindow::PaintViewport() {
  FitWindowSurface();
  if (m_windowSurface.IsNull()) return;
  // The view is drawn only when OnUpdate or a re-fit asked for it; otherwise the surface is shown
  // as it stands.
  if (m_bNeedsDraw) {
    m_bNeedsDraw = false;
    tmb::DeviceContext dc;
    PrepareClientDC(dc);
    m_view.OnDraw(dc);
  }
  tmb::ui::ShowSurface(*m_pArea->viewport(), m_windowSurface);
}

void CBmpViewWindow::PrepareClientDC(tmb::DeviceContext& dc) {
  FitWindowSurface();
  dc.SelectSurface(m_windowSurface.IsNull() ? nullptr : &m_windowSurface);
  const tmb::Point scroll = ScrollPosition();
  // The origin is the negative scroll position, so the view draws in picture coordinates. Scrolled
  // to (100, 40), picture point (100, 40) lands on the surface's (0, 0).
  dc.SetViewportOrigin({-scroll.x, -scroll.y});
}

// Shows what the view drew directly through PrepareClientDC, without asking for a redraw.
void CBmpViewWindow::ShowDrawn() { m_pArea->viewport()->update(); }

tmb::Point CBmpViewWindow::ScrollPosition() const {
  return {m_pArea->horizontalScrollBar()->value(), m_pArea->verticalScrollBar()->value()};
}

tmb::Rect CBmpViewWindow::ClientRectLogical() const { return tmb::ui::VisibleRect(*m_pArea); }

bool CBmpViewWindow::ScrollBy(int dx, int dy) {
  const tmb::Point before = ScrollPosition();
  m_pArea->horizontalScrollBar()->setValue(before.x + dx);
  m_pArea->verticalScrollBar()->setValue(before.y + dy);
  // Scroll bars keep their values within range, so a move past either end changes nothing and
  // returns false.
  return !(ScrollPosition() == before);
}

void CBmpViewWindow::ScrollToRightEnd() {
  QScrollBar* h = m_pArea->horizontalScrollBar();
  h->setValue(h->maximum());
}

tmb::Point CBmpViewWindow::CursorPosition() const {
  // The pointer stays where it was while the picture scrolls under it.
  const tmb::Point s = ScrollPosition();
  // m_lastMouse is in device coordinates; adding the scroll gives the picture point.
  return {m_lastMouse.x + s.x, m_lastMouse.y + s.y};
}

void CBmpViewWindow::UpdateCursor() {
  // The first match wins: wait, then edge hit, then inside hit, then mode.
  Qt::CursorShape shape = Qt::ArrowCursor;
  if (m_view.m_bWaitCursor) {
    shape = Qt::WaitCursor;
  } else if (m_view.m_nEdgeHit) {
    shape = Qt::SizeFDiagCursor;
  } else if (m_view.m_nInsideHit) {
    shape = Qt::SizeAllCursor;
  } else if (m_view.m_nMode == CBmpView::kModeRegion || m_view.m_nMode == CBmpView::kModePaint) {
    shape = Qt::CrossCursor;
  } else if (m_view.m_nMode == CBmpView::kModeFloat) {
    shape = Qt::IBeamCursor;
  }
  m_pArea->viewport()->setCursor(shape);
}

void CBmpViewWindow::SendCommand(int id) {
  // Commands reach the main frame only when the top-level window is one.
  if (auto* main = qobject_cast<tmb::ui::MainFrame*>(window())) main->ExecuteCommand(id);
}

void CBmpViewWindow::ShowPopupMenu(tmb::Point logical) {
  auto* main = qobject_cast<tmb::ui::MainFrame*>(window());
  QMenu menu(this);
  menu.setObjectName(QStringLiteral("imageEditorPopup"));
  const std::span<const tmb::MenuLine> lines = tmb::FindMenuResource(tmb::kMenuPicture);
  // The editor's own menu is the menu bar's second popup.
  int popups = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    // Post-increment makes the test true at the second top-level popup, whose lines at level 1 and
    // below are added.
    if (lines[i].level == 0 && lines[i].id == tmb::kMenuPopup && popups++ == 1) {
      AddMenuLines(menu, lines, i + 1, 1, main);
      break;
    }
  }
  menu.addSeparator();
  // The cancel item has no action; choosing it only closes the menu.
  menu.addAction(QString::fromStdString(tmb::LoadStringText(kMsgCancel)));
  const tmb::Point s = ScrollPosition();
  // The logical point is turned back into viewport coordinates by taking off the scroll position,
  // then into screen coordinates.
  menu.exec(m_pArea->viewport()->mapToGlobal(QPoint(logical.x - s.x, logical.y - s.y)));
}

void CBmpViewWindow::ActivateEditor() {
  tmb::ui::ChildFrame* f = frame();
  auto* main = qobject_cast<tmb::ui::MainFrame*>(window());
  if (f && main && main->ActiveChildFrame() != f) main->ActivateChildFrame(f);
}

tmb::Surface* CBmpViewWindow::WindowPicture(int kind) { return WindowPictureOfKind(kind); }

tmb::Rect CBmpViewWindow::WindowRegion(int kind) { return WindowRegionOfKind(kind); }

CCharData* CBmpViewWindow::WindowRecord(int kind, int which) {
  CTmbView* view = CTmbView::ViewOfKind(kind);
  CTmbDoc* doc = view ? view->GetDocument() : nullptr;
  if (!doc) return nullptr;
  // A nonzero which picks the document's work record; 0 picks its char record.
  return which ? &doc->m_work : &doc->m_char;
}

tmb::Colour CBmpViewWindow::WindowBackground(int kind, tmb::Colour fallback) {
  CTmbView* view = CTmbView::ViewOfKind(kind);
  CTmbDoc* doc = view ? view->GetDocument() : nullptr;
  // With no view or document of that kind, the caller's fallback is returned.
  return doc ? tmb::Colour(doc->m_char.m_param[kParamPaperColour]) : fallback;
}

void CBmpViewWindow::OnMouseEvent(const QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  const tmb::Point device{at.x(), at.y()};
  // The device point is kept for CursorPosition before the view acts on it.
  m_lastMouse = device;
  switch (event.type()) {
    case QEvent::MouseButtonPress:
    // A double-click counts as one more press.
    case QEvent::MouseButtonDblClick:
      if (event.button() == Qt::LeftButton) m_view.OnLButtonDown(device);
      if (event.button() == Qt::RightButton) m_view.OnRButtonDown(device);
      break;
    case QEvent::MouseButtonRelease:
      if (event.button() == Qt::LeftButton) m_view.OnLButtonUp(device);
      if (event.button() == Qt::RightButton) m_view.OnRButtonUp(device);
      break;
    // Any other viewport event, such as a move, goes to the view as a move.
    default: {
      // Paint mode paints while the left button alone is down: not with Shift or Ctrl.
      const bool leftOnly = event.buttons() == Qt::LeftButton &&
                            !(event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier));
      m_view.OnMouseMove(device, leftOnly);
      break;
    }
  }
  UpdateCursor();
  // After each event the cursor follows the view's state, and the document's modified flag follows
  // the view's.
  SyncModified();
}

void CBmpViewWindow::OnPointerLeft() {
  // A floating block goes with the pointer: a move outside the client takes it away.
  if (m_view.m_nMode == CBmpView::kModeFloat) m_view.OnMouseMove({-1, -1}, false);
}

void CBmpViewWindow::OnKeyUp(int key) {
  // The key is recorded before the command, so whatever the command runs can read it.
  RecordKeyUp(key, 1, 0);
  SendCommand(kCmdKeyUp);
}

void CBmpViewWindow::SyncModified() {
  if (tmb::ui::Document* doc = document()) doc->SetModified(m_view.m_bModified != 0);
}

void CBmpViewWindow::OpenImageFileDialog() {
  tmb::FileChoice choice;
  // The filter follows whether the display uses a palette.
  choice.filter = gDrawState.m_bPaletteDevice ? kOpenFilterPalette : kOpenFilter;
  choice.defaultExtension = "bmp";
  choice.folder = gDrawState.m_szLastFolder;
  std::string path;
  const bool chosen = tmb::Choosers().OpenFile(choice, path);
  FlushMouseMessages();
  FlushMouseMessages();
  if (!chosen) return;
  // The name is the picture's only once the picture is in: a failed load keeps the old one.
  const std::string previous = gDrawState.m_szPictureFilePath;
  gDrawState.m_szPictureFilePath = path;
  // Any result but 1 puts back the previous name.
  if (m_view.LoadPicture(path) != 1) gDrawState.m_szPictureFilePath = previous;
  SyncModified();
}

void CBmpViewWindow::ReceiveClipboard(int whole) {
  const tmb::ui::ClipboardPicture offered = tmb::ui::TakeClipboardPicture();
  // A picture too large to take is reported with its size and not taken.
  if (!offered.tooLarge.isEmpty()) {
    ShowPictureTooLarge({offered.tooLarge.width(), offered.tooLarge.height()});
    return;
  }
  const QImage& image = offered.image;
  if (image.isNull()) return;
  // Only the part the work image holds is taken, so a picture larger than the paper costs
  // no more than the work image; without the memory for the editor's pictures or that
  // part the user is told why nothing came in.
  tmb::Surface picture;
  // EnsureSetup runs first in the condition, so the work picture has its size before its width and
  // height cut the copy. A 2000 by 1500 image over a 640 by 480 work picture yields 640 by 480.
  if (!m_view.EnsureSetup(nullptr) ||
      !SurfaceFromImage(image.copy(0, 0, std::min(image.width(), m_view.m_bmpWork.width()),
                                   std::min(image.height(), m_view.m_bmpWork.height())),
                        picture)) {
    ShowPictureReadFailure(kPictureNoMemory, {});
    return;
  }
  tmb::Palette palette;
  // The palette comes from the whole image, not the cut copy.
  PaletteOfImage(image, palette);
  m_view.ReceiveClipboard(picture, whole, &palette);
  SyncModified();
}

void CBmpViewWindow::FollowInZoomView() {
  // The zoom view scrolls to the editor pointer only when one exists and the follow setting is on.
  if (CBmplView* zoom = CBmplView::Instance(); zoom && gDrawState.m_bZoomFollows) zoom->ScrollToCursor(gEditorPointer);
}

void CBmpViewWindow::NotifyZoomPoint() {
  if (CBmplView* zoom = CBmplView::Instance()) zoom->Redraw();
}
