/*
 * Builds and drives the auto-complete list of the edit. LookupWindow creates the window on first
 * use, as a child of the edit. UpdateLookup refills the window on every call from
 * lookup_.DisplayList, taking the entries that start with the text after the last separator, or
 * with the whole text. It then sorts them, sizes the window, places it under the edit, and shows
 * it only when something matched. Each row keeps its DisplayList index, which TakeLookupItem uses
 * to pick the ValueList entry, fire the selection callbacks and write the value back. AddHistory
 * adds trimmed new text to DisplayList.
 */
#include "controls/enhancededit/autocompletelist.h"

#include <QApplication>
#include <QListWidget>
#include <QSizeGrip>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "controls/enhancededit/enhancededit.h"
#include "platform/ui/eventexception.h"

namespace controls {
namespace {

constexpr int kItemHeight = 12;
constexpr int kMinimumWidth = 50;
constexpr int kGripSize = 10;

}  // namespace

TListHintWindow::TListHintWindow(TProEdit& edit)
    : QFrame(&edit, Qt::ToolTip | Qt::FramelessWindowHint), list_(new QListWidget(this)), grip_(new QSizeGrip(this)) {
  // The window shows without activating, and its list has no focus, so the edit keeps the keyboard
  // while the list is up.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setLineWidth(1);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->addWidget(list_);
  list_->setFrameStyle(QFrame::NoFrame);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setUniformItemSizes(true);
  QFont font(QStringLiteral("Arial"));
  font.setPointSize(8);
  list_->setFont(font);
  // A click takes the clicked entry, which the list has already made current, because
  // TakeLookupItem reads the current item.
  platform::ui::GuardedConnect(list_, &QListWidget::itemClicked, &edit, [&edit] { edit.TakeLookupItem(); });
  grip_->resize(kGripSize, kGripSize);
  hide();
}

void TListHintWindow::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  // The grip is kept in the bottom-right corner and raised above the list, which the layout
  // stretches over the whole window.
  grip_->move(width() - kGripSize, height() - kGripSize);
  grip_->raise();
}

int TListHintWindow::Count() const { return list_->count(); }
int TListHintWindow::CurrentRow() const { return list_->currentRow(); }

void TListHintWindow::SetCurrentRow(int row) {
  if (list_->count() == 0) return;
  // For example, row 7 in a list of five entries highlights row 4, and a negative row highlights
  // row 0. An empty list returns early, because clamp needs a lower bound no greater than its
  // upper bound, which would be -1 there.
  list_->setCurrentRow(std::clamp(row, 0, list_->count() - 1));
}

int TListHintWindow::CurrentIndex() const {
  const QListWidgetItem* item = list_->currentItem();
  // Each row stores its DisplayList index under Qt::UserRole, so the index survives the sorting.
  return item ? item->data(Qt::UserRole).toInt() : -1;
}

QString TListHintWindow::CurrentText() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->text() : QString();
}

void TListHintWindow::HideList() { hide(); }

// ---------------------------------------------------------------- the edit's side

TListHintWindow& TProEdit::LookupWindow() {
  // The window is created on first use, and the edit is its Qt parent.
  if (!lookupWindow_) lookupWindow_ = new TListHintWindow(*this);
  return *lookupWindow_;
}

// This is false while the window has never been created.
bool TProEdit::LookupVisible() const { return lookupWindow_ && lookupWindow_->isVisible(); }

void TProEdit::UpdateLookup() {
  TListHintWindow& window = LookupWindow();
  QString typed = Text();
  int cut = 0;
  // With Multi, only the part after the last separator is matched. For example, "red, gr" with the
  // separator ", " gives a cut of 5 and the typed text "gr".
  if (lookup_.Multi) {
    const qsizetype at = typed.lastIndexOf(lookup_.Separator);
    if (at >= 0) {
      cut = static_cast<int>(at + lookup_.Separator.size());
      typed = typed.mid(cut);
    }
  }
  // Fewer typed characters than NumChars hide the list without refilling it.
  if (typed.size() < lookup_.NumChars) {
    window.HideList();
    return;
  }
  QListWidget& list = window.ListControl();
  QPalette pal = list.palette();
  pal.setColor(QPalette::Base, platform::ui::ToQColor(lookup_.Color));
  list.setPalette(pal);

  list.clear();
  const Qt::CaseSensitivity cs = lookup_.CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  std::vector<int> matches;
  for (int i = 0; i < lookup_.DisplayList.size(); ++i)
    if (lookup_.DisplayList[i].startsWith(typed, cs)) matches.push_back(i);
  // Sorted as a list box sorts: without regard to case.
  std::stable_sort(matches.begin(), matches.end(), [this](int a, int b) {
    return lookup_.DisplayList[a].compare(lookup_.DisplayList[b], Qt::CaseInsensitive) < 0;
  });
  for (const int i : matches) {
    auto* item = new QListWidgetItem(lookup_.DisplayList[i], &list);
    item->setData(Qt::UserRole, i);
    item->setSizeHint(QSize(0, kItemHeight));
  }
  const int matched = list.count();
  // The first entry after sorting is highlighted; when nothing matched, this does nothing.
  window.SetCurrentRow(0);

  // At most DisplayCount rows are shown. For example, 12 matches with a DisplayCount of 8 give a
  // height of 8 * 12 + 4 = 100 pixels, and the width grows by a scroll bar.
  const int rows = std::min(matched, lookup_.DisplayCount);
  const int height = rows * kItemHeight + 4;
  int width = kMinimumWidth;
  const QFontMetrics metrics(list.font());
  // The width is the advance of the widest entry, but never less than kMinimumWidth.
  for (int i = 0; i < matched; ++i) width = std::max(width, metrics.horizontalAdvance(list.item(i)->text()));
  if (matched > lookup_.DisplayCount) width += QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  const QPoint origin = mapToGlobal(QPoint(0, 0));
  // The horizontal position counts prefix_ plus the cut characters, so in Multi mode the list
  // moves along to the current word.
  const int left = origin.x() + 8 + CharX(static_cast<int>(prefix_.size()) + cut);
  const int top = origin.y() + this->height() - 6;
  // The width is set only when the window appears, so a width dragged with the grip stays while
  // the window is open; the height always follows the number of matches.
  if (!window.isVisible()) window.resize(width + 10, height);
  else window.resize(window.width(), height);
  window.move(left, top);
  // When nothing matched, the window is hidden, even if it was showing.
  if (matched > 0) window.show();
  else window.HideList();
}

void TProEdit::TakeLookupItem() {
  TListHintWindow& window = LookupWindow();
  const int index = window.CurrentIndex();
  // When nothing is highlighted, nothing is taken.
  if (index < 0) return;
  // For any index that a shorter ValueList lacks, the shown text is used instead.
  QString value = index < lookup_.ValueList.size() ? lookup_.ValueList[index] : window.CurrentText();
  // Focus goes back to the edit before the window hides and the callbacks run.
  activateWindow();
  setFocus(Qt::OtherFocusReason);
  window.HideList();
  // Both callbacks see the value before the edit's text changes.
  if (OnLookupSelect) OnLookupSelect(this, value);
  if (OnLookupIndexSelect) OnLookupIndexSelect(this, index, value);
  if (lookup_.Multi) {
    const QString text = Text();
    const qsizetype at = text.lastIndexOf(lookup_.Separator);
    // Everything up to and including the last separator is kept. For example, "red, gr" with ", "
    // keeps "red, ", the value replaces "gr", and the cursor goes to the end.
    const QString kept = at >= 0 ? text.left(at + lookup_.Separator.size()) : QString();
    SetText(kept + value);
    setCursorPosition(static_cast<int>(prefix_.size() + Text().size()));
  } else {
    SetText(value);
    SelectValue();
  }
}

void TProEdit::AddHistory() {
  if (!lookup_.Enabled || !lookup_.History) return;
  const QString entry = Text().trimmed();
  // Only a non-empty entry that is not already listed is added, and the comparison respects case.
  // The entry joins the end of DisplayList, and UpdateLookup sorts the entries when it lists them.
  if (!entry.isEmpty() && !lookup_.DisplayList.contains(entry)) lookup_.DisplayList.append(entry);
}

}  // namespace controls
