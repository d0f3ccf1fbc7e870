/*
 * Wraps QPlainTextEdit so that edits and caret moves reach the view. ShowList sets showing_ around
 * setPlainText, so text the view supplies is not read back as an edit. Key releases count only for
 * keys recorded in pressed_. A focus loss empties pressed_.
 */
#include "views/registration/key_edit.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextBlock>

#include "core/state/draw_state.h"
#include "views/tmb_view.h"

CKeyEdit::CKeyEdit(CTmbView* view, QWidget* parent) : QPlainTextEdit(parent), view_(view) {
  setObjectName(QStringLiteral("registrationList"));
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // textChanged also fires during setPlainText, which is why showing_ is checked here.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (!showing_) view_->OnPanelTextEdited(toPlainText().toStdString());
  });
}

void CKeyEdit::ShowList(const QString& text) {
  showing_ = true;
  setPlainText(text);
  showing_ = false;
}

void CKeyEdit::SelectAt(int pos) {
  QTextCursor cursor = textCursor();
  // A pos past the end is clamped. At the end there is no next character, so nothing is selected.
  cursor.setPosition(std::min(pos, int(toPlainText().size())));
  cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
  ensureCursorVisible();
}

void CKeyEdit::PasteOver(const QString& text) {
  selectAll();
  // The removal and the insert each change the text. The view therefore reads the list more than
  // once, and the last read holds the pasted text.
  textCursor().removeSelectedText();
  moveCursor(QTextCursor::Start);
  insertPlainText(text);
}

void CKeyEdit::NoteCaret() {
  const QRect caret = cursorRect();
  gDrawState.m_toolPanel.m_ptCaret = {caret.left(), caret.top() + 1};
}

void CKeyEdit::TakeCaret() {
  NoteCaret();
  view_->OnPanelCaret(textCursor().selectionStart());
}

void CKeyEdit::keyPressEvent(QKeyEvent* event) {
  pressed_.insert(event->key());
  QPlainTextEdit::keyPressEvent(event);
}

void CKeyEdit::keyReleaseEvent(QKeyEvent* event) {
  // A key held down repeats its press and release; the last release ends it.
  if (pressed_.contains(event->key())) {
    // Auto-repeat releases leave the key recorded, so the final real release still counts.
    if (!event->isAutoRepeat()) pressed_.remove(event->key());
    TakeCaret();
  }
  QPlainTextEdit::keyReleaseEvent(event);
}

void CKeyEdit::focusOutEvent(QFocusEvent* event) {
  // Released elsewhere, the keys are no longer the box's.
  pressed_.clear();
  QPlainTextEdit::focusOutEvent(event);
}

void CKeyEdit::mouseReleaseEvent(QMouseEvent* event) {
  // The base handler runs first, so the cursor already sits at the click when it is read.
  QPlainTextEdit::mouseReleaseEvent(event);
  if (event->button() != Qt::RightButton) {
    TakeCaret();
    return;
  }
  // The right button leaves the current character as it is.
  NoteCaret();
  view_->RefreshPanelText();
}
