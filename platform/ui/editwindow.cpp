#include "platform/ui/editwindow.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScopedValueRollback>
#include <QTextBlock>

#include "platform/ui/eventexception.h"

namespace platform::ui {
namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Typed characters and pastes stop at the length limit; a cut never splits
// a line break.
QString FitInto(const QString& inserted, qsizetype room) {
  if (inserted.size() <= room) return inserted;
  QString fitting = inserted.left(std::max<qsizetype>(0, room));
  if (fitting.endsWith(QLatin1Char('\r'))) fitting.chop(1);
  return fitting;
}

// The clipboard key a context-menu action of a Qt edit stands for; none for
// the other actions. The text edits name their actions; the line edit's are
// known by their texts, made the same way as Qt makes them.
std::optional<QKeySequence::StandardKey> ClipboardKeyOf(const QAction& action) {
  static const struct {
    const char* name;
    const char* text;
    QKeySequence::StandardKey key;
  } kActions[] = {{"edit-cut", "Cu&t", QKeySequence::Cut},
                  {"edit-copy", "&Copy", QKeySequence::Copy},
                  {"edit-paste", "&Paste", QKeySequence::Paste}};
  const QString text = action.text().section(QLatin1Char('\t'), 0, 0);
  for (const auto& known : kActions)
    if (action.objectName() == QLatin1String(known.name) || text == QLineEdit::tr(known.text)) return known.key;
  return std::nullopt;
}

// The event handling both windows share: key, focus and double-click events
// go to the host first, and the host hands back what the window should do
// itself.
template <class Base>
class TForwardingWindow : public Base, public TEditWindow {
 public:
  TForwardingWindow(const TEditStyle& style, TEditWindowHost& host, QWidget* parent)
      : Base(parent), TEditWindow(style), host_(host) {}

  QWidget* Widget() override { return this; }

  void DefaultKeyPress(QKeyEvent* e) override { Base::keyPressEvent(e); }
  void DefaultKeyRelease(QKeyEvent* e) override { Base::keyReleaseEvent(e); }
  void DefaultFocusIn(QFocusEvent* e) override { Base::focusInEvent(e); }
  void DefaultFocusOut(QFocusEvent* e) override { Base::focusOutEvent(e); }
  void DefaultDoubleClick(QMouseEvent* e) override { Base::mouseDoubleClickEvent(e); }

 protected:
  bool event(QEvent* e) override {
    if (host_.WindowKeepsTab(e)) {
      GuardEventHandler([&] { host_.WindowKeyPress(static_cast<QKeyEvent*>(e)); });
      return true;
    }
    return Base::event(e);
  }
  void keyPressEvent(QKeyEvent* e) override { GuardEventHandler([&] { host_.WindowKeyPress(e); }); }
  void keyReleaseEvent(QKeyEvent* e) override { GuardEventHandler([&] { host_.WindowKeyRelease(e); }); }
  void focusInEvent(QFocusEvent* e) override { GuardEventHandler([&] { host_.WindowFocusIn(e); }); }
  void focusOutEvent(QFocusEvent* e) override { GuardEventHandler([&] { host_.WindowFocusOut(e); }); }
  void mouseDoubleClickEvent(QMouseEvent* e) override { GuardEventHandler([&] { host_.WindowDoubleClick(e); }); }
  // What an input method composed comes as typed characters, so that the
  // host's rules for typing hold for it.
  void inputMethodEvent(QInputMethodEvent* e) override {
    TypeComposedText(
        e, [this](QInputMethodEvent* rest) { Base::inputMethodEvent(rest); },
        [this](QKeyEvent* press) { GuardEventHandler([&] { host_.WindowKeyPress(press); }); });
  }
  // Cut, copy and paste from the context menu go the way of their keys, so
  // that the host's clipboard rules hold for them too.
  void contextMenuEvent(QContextMenuEvent* e) override {
    QMenu* menu = this->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
      const std::optional<QKeySequence::StandardKey> key = ClipboardKeyOf(*action);
      if (!key) continue;
      QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
      GuardedConnect(action, &QAction::triggered, this, [this, key = *key] {
        const QKeyCombination combination = QKeySequence::keyBindings(key).value(0)[0];
        QKeyEvent press(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        host_.WindowKeyPress(&press);
      });
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(e->globalPos());
  }

  TEditWindowHost& host_;
};

class TLineWindow final : public TForwardingWindow<QLineEdit> {
 public:
  TLineWindow(const TEditStyle& style, TEditWindowHost& host, QWidget* parent)
      : TForwardingWindow(style, host, parent) {
    setFrame(false);
    if (style.Password) setEchoMode(QLineEdit::Password);
    if (!style.Mask.isEmpty()) setInputMask(style.Mask);
    GuardedConnect(this, &QLineEdit::textEdited, this, [this] { host_.WindowEdited(); });
  }

  QString Text() const override { return text(); }
  void SetText(const QString& value) override { setText(value); }
  QString DisplayText() const override { return displayText(); }
  int CaretPos() const override { return cursorPosition(); }
  void SetCaretPos(int pos) override { setCursorPosition(pos); }
  int SelStart() const override { return selectionStart(); }
  QString SelText() const override { return selectedText(); }
  void SetSelection(int start, int length) override { setSelection(start, length); }
  void SelectAll() override { selectAll(); }
  void Insert(const QString& value) override { insert(value); }
  int PositionAt(QPoint point) const override { return const_cast<TLineWindow*>(this)->cursorPositionAt(point); }
  bool CaretOnFirstLine() const override { return true; }
  void SetAlignment(Qt::Alignment value) override { setAlignment(value); }
  void SetMaxLength(int length) override { setMaxLength(length); }
};

// The document keeps one block per line; the text breaks them with CR LF, so
// a text position runs one ahead of the document for every block before it.
class TTextWindow final : public TForwardingWindow<QPlainTextEdit> {
 public:
  TTextWindow(const TEditStyle& style, TEditWindowHost& host, QWidget* parent)
      : TForwardingWindow(style, host, parent) {
    setFrameStyle(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setLineWrapMode(style.WordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    edited_ = GuardedConnect(this, &QPlainTextEdit::textChanged, this, [this] {
      const QString now = Text();
      if (now == known_) return;
      known_ = now;
      host_.WindowEdited();
    });
    resized_ = GuardedConnect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                              [this] { UpdateMargins(); });
    UpdateMargins();
  }
  // The document going with the window is no edit.
  ~TTextWindow() override {
    disconnect(edited_);
    disconnect(resized_);
  }

  QString Text() const override {
    QString result;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      if (block != document()->begin()) result += kLineBreak;
      result += block.text();
    }
    return result;
  }
  void SetText(const QString& value) override {
    known_ = FromDocument(ToDocument(value));
    setPlainText(ToDocument(value));
    moveCursor(QTextCursor::End);
  }
  int CaretPos() const override { return ToTextPos(textCursor().position()); }
  void SetCaretPos(int pos) override {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToDocumentPos(pos));
    setTextCursor(cursor);
  }
  int SelStart() const override {
    const QTextCursor cursor = textCursor();
    return cursor.hasSelection() ? ToTextPos(cursor.selectionStart()) : -1;
  }
  QString SelText() const override { return FromDocument(textCursor().selectedText()); }
  void SetSelection(int start, int length) override {
    QTextCursor cursor = textCursor();
    cursor.setPosition(ToDocumentPos(start));
    cursor.setPosition(ToDocumentPos(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
  }
  void SelectAll() override { selectAll(); }
  void Insert(const QString& value) override {
    const QString fitting = FitInto(value, Room());
    if (!fitting.isEmpty()) textCursor().insertText(ToDocument(fitting));
  }
  int PositionAt(QPoint point) const override {
    return ToTextPos(cursorForPosition(viewport()->mapFrom(this, point)).position());
  }
  bool CaretOnFirstLine() const override {
    QTextCursor cursor = textCursor();
    return !cursor.movePosition(QTextCursor::Up);
  }
  void SetAlignment(Qt::Alignment value) override {
    QTextOption option = document()->defaultTextOption();
    option.setAlignment(value & Qt::AlignHorizontal_Mask);
    document()->setDefaultTextOption(option);
    centred_ = value & Qt::AlignVCenter;
    UpdateMargins();
  }
  void SetMaxLength(int length) override { maxLength_ = length; }

  void DefaultKeyPress(QKeyEvent* e) override {
    // Line breaks come only through Insert, never from a key of their own.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) return;
    const QString typed = e->text();
    const bool character = !typed.isEmpty() && typed.front().isPrint();
    if (character && !textCursor().hasSelection() && Room() < typed.size()) return;
    QPlainTextEdit::keyPressEvent(e);
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QPlainTextEdit::resizeEvent(e);
    UpdateMargins();
  }
  // Dropped and selection-pasted text keeps its line breaks; the host
  // decides what of it goes in. Text dragged within the window only moves
  // and goes in as it is, so that the move can take it from its old place.
  void insertFromMimeData(const QMimeData* source) override {
    if (!source->hasText()) return;
    const QString text = FromDocument(ToDocument(source->text()));
    if (movingWithin_) Insert(text);
    else GuardEventHandler([&] { host_.WindowInsert(text); });
  }
  void dropEvent(QDropEvent* e) override {
    const QScopedValueRollback moving(movingWithin_, e->source() == this);
    QPlainTextEdit::dropEvent(e);
  }

 private:
  static QString ToDocument(QString text) {
    text.replace(kLineBreak, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
  }
  static QString FromDocument(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text.replace(QLatin1Char('\n'), kLineBreak);
  }
  int ToTextPos(int documentPos) const { return documentPos + document()->findBlock(documentPos).blockNumber(); }
  int ToDocumentPos(int textPos) const {
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
      const int textStart = block.position() + block.blockNumber();
      // A position inside a CR LF pair stays before the break.
      if (textPos <= textStart + block.length()) return block.position() + std::clamp(textPos - textStart, 0, block.length() - 1);
    }
    return document()->characterCount() - 1;
  }
  // Characters the limit still lets in, the selection counting as free.
  qsizetype Room() const {
    if (maxLength_ <= 0) return std::numeric_limits<qsizetype>::max();
    return maxLength_ - (Text().size() - SelText().size());
  }
  // The text starts 2 pixels inside the edges; a centred cell's text sits in the middle.
  void UpdateMargins() {
    int top = 2;
    if (centred_) {
      qreal content = 0;
      for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        content += blockBoundingRect(block).height();
      top = std::max(top, static_cast<int>((height() - content) / 2));
    }
    setViewportMargins(2, top, 2, 0);
  }

  QMetaObject::Connection edited_;
  QMetaObject::Connection resized_;
  QString known_;  // the text the host last heard of
  bool movingWithin_ = false;
  int maxLength_ = 0;
  bool centred_ = false;
};

}  // namespace

void TypeComposedText(QInputMethodEvent* e, const std::function<void(QInputMethodEvent*)>& base,
                      const std::function<void(QKeyEvent*)>& type) {
  const QString commit = e->commitString();
  if (commit.isEmpty() || e->replacementLength() != 0) {
    base(e);
    return;
  }
  const QString preedit = e->preeditString();
  QInputMethodEvent rest(preedit, preedit.isEmpty() ? QList<QInputMethodEvent::Attribute>() : e->attributes());
  base(&rest);
  for (qsizetype i = 0; i < commit.size(); ++i) {
    const qsizetype length = commit[i].isHighSurrogate() && i + 1 < commit.size() ? 2 : 1;
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, commit.mid(i, length));
    type(&press);
    i += length - 1;
  }
  e->accept();
}

TEditWindow* MakeEditWindow(const TEditStyle& style, TEditWindowHost& host, QWidget* parent) {
  if (style.MultiLine && !style.Password && style.Mask.isEmpty()) return new TTextWindow(style, host, parent);
  return new TLineWindow(style, host, parent);
}

}  // namespace platform::ui
