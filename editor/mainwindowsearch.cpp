// The channel search panel (find a channel by name in kan or rad, first
// match then next match; Escape puts it away) and the information memo (the
// technical data of the channel selected in kan or rad).
#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <utility>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/panels/gradientpanel.h"
#include "editor/channelgridrules.h"
#include "editor/mainwindow.h"
#include "listcore/extratracks.h"
#include "platform/ui/messagebox.h"

namespace editor {

void TForm1::Szukaj1Click() {
  if (Szukaj1->Checked()) {
    psz->move(psz->x(), -kSearchPanelHeight);
    Szukaj1->SetChecked(false);
    return;
  }
  SwareCtl1->SetCaption(Text(MainText::SearchButton));
  Edit2->clear();
  psz->move(psz->x(), 0);
  Szukaj1->SetChecked(true);
  Edit2->setFocus();
}

void TForm1::SearchPanelEscape() {
  grid::TProStringGrid* searched = scrad->Checked() && !sctv->Checked() ? rad : kan;
  // The focus goes before the panel does: the panel leaving the screen
  // would hand it to the TV grid of the page on top.
  if (pagecontrol1->ActivePage() != TabSheet1) pagecontrol1->SetActivePage(TabSheet1);
  searched->setFocus(Qt::OtherFocusReason);
  if (Szukaj1->Checked()) Szukaj1Click();
}

void TForm1::sctvClick() {
  SwareCtl1->SetCaption(Text(MainText::SearchButton));
  Edit2->setFocus();
  Edit2->selectAll();
  if (scrad->Checked()) scrad->SetChecked(false);
  sctv->SetChecked(true);
  SearchStarted = false;
}

void TForm1::scradClick() {
  SwareCtl1->SetCaption(Text(MainText::SearchButton));
  Edit2->setFocus();
  Edit2->selectAll();
  if (sctv->Checked()) sctv->SetChecked(false);
  scrad->SetChecked(true);
  SearchStarted = false;
}

void TForm1::Edit2Change() { SearchStarted = false; }

void TForm1::GlowButton1Click() {
  // A continued search that found nothing more starts over at the next
  // click, as the button's caption then says.
  bool startOver = false;
  auto inform = [](const QString& text) {
    platform::ui::ShowMessageBox(platform::ui::MessageKind::Information, QApplication::applicationName(), text);
  };
  // The search looks in the satellite page's grids: a match found from the
  // terrestrial page brings that page to the front, so the user sees it.
  auto show = [&](grid::TProStringGrid* g, grid::TGridCoord found) {
    if (pagecontrol1->ActivePage() != TabSheet1) pagecontrol1->SetActivePage(TabSheet1);
    g->SetCol(found.X);
    g->SetRow(found.Y);
    SwareCtl1->SetCaption(Text(ListViewText::SearchNext));
  };
  auto search = [&](grid::TProStringGrid* g) {
    if (!SearchStarted) {
      const grid::TGridCoord found = g->FindFirst(Edit2->text(), {});
      if (found.X < 0) {
        inform(Text(ListViewText::SearchNotFound));
        SwareCtl1->SetCaption(Text(MainText::SearchButton));
        return;
      }
      show(g, found);
      return;
    }
    const grid::TGridCoord found = g->FindNext();
    if (found.X < 0 || found.Y < 0) {
      inform(Text(ListViewText::SearchEnd));
      SwareCtl1->SetCaption(Text(MainText::SearchButton));
      startOver = true;
      return;
    }
    show(g, found);
  };
  if (sctv->Checked()) search(kan);
  if (scrad->Checked()) search(rad);
  SearchStarted = !startOver;
}

void TForm1::kanSelectCell(QObject*, int ACol, int ARow, bool&) { ChannelCellSelected(kanView, ACol, ARow); }
void TForm1::radSelectCell(QObject*, int ACol, int ARow, bool&) { ChannelCellSelected(radView, ACol, ARow); }

void TForm1::ChannelCellSelected(const ChannelView& view, int ACol, int ARow) {
  // Tab on its way from the TV grid to the group grid passes the radio
  // grid, which selects its current cell as the keyboard comes in: the
  // user has chosen nothing there. A click on that cell chooses it, and so
  // does the keyboard coming into the first grid of a list just shown.
  const bool sameCell = ARow == view.grid->Row() && ACol == view.grid->Col();
  if (!sameCell || QGuiApplication::mouseButtons() != Qt::NoButton || !placeView_) placeView_ = &view;
  ShowChannelInfo(view, ARow);
}

void TForm1::ShowFollowedChannelInfo(const ChannelView* followed) {
  placeView_ = followed;
  if (followed) {
    ShowChannelInfo(*followed, followed->grid->Row());
    return;
  }
  memoView_ = nullptr;
  shownChannelInfo_.reset();
  WriteChannelInfo();
}

void TForm1::ShowChannelInfo(const ChannelView& view, int ARow) {
  grid::TProStringGrid* g = view.grid;
  memoView_ = &view;
  shownChannelInfo_.reset();
  // The header row, or a grid without channels: no channel to show.
  if (ARow == 0 || view.ChannelRows() == 0 || g->Cells(kNumberCol, 1).isEmpty()) {
    WriteChannelInfo();
    return;
  }
  // The row's channel; a filtered row names its row in the full grid.
  const std::uint32_t slot = view.SlotOfRow(model_, ARow);
  if (slot == 0) {  // a row without a channel behind it
    WriteChannelInfo();
    return;
  }
  const listcore::TChannelSlot& channel = model_.ChannelSlots[slot - 1];

  // Its data.
  ChannelInfo info;
  info.name = g->Cells(kNameCol, ARow);
  auto number = [](std::uint32_t value) { return QString::number(value); };
  info.data << QStringLiteral("Video PID: ") + number(channel.VideoPid());
  // The selected track's PID: the channel's own, or its extra track's when
  // it has that track.
  const std::uint32_t selection = channel.AudioTrackSelection();
  if (selection == 0) {
    info.data << QStringLiteral("Audio PID: ") + number(channel.AudioPid());
  } else if (const std::optional<std::size_t> entry = listcore::ExtraTrackOf(model_, slot, selection)) {
    info.data << QStringLiteral("Audio PID: ") + number(model_.AudioTracks[*entry].AudioPid());
  }
  info.data << QStringLiteral("PCR PID: ") + number(channel.PcrPid());
  info.data << QStringLiteral("TXT PID: ") + number(channel.TeletextPid());
  info.data << QStringLiteral("PMT PID: ") + number(channel.PmtPid());
  info.data << QStringLiteral("SID: ") + number(channel.ServiceId());
  // A channel whose transponder slot is empty is on no satellite: row 0 of
  // the satellite grid is its header, not a satellite to name.
  const int code = ChannelSatelliteMap[slot - 1].satelliteCode;
  if (code != listcore::TTransponderRec::EmptySatelliteCode)
    info.satellite = sate->Cells(1, listcore::TTransponderRec::SatelliteNumberOf(code));
  shownChannelInfo_ = std::move(info);
  WriteChannelInfo();
}

void TForm1::WriteChannelInfo() {
  if (!shownChannelInfo_) {
    inf->clear();
    return;
  }
  // The memo takes all its lines at once: one edit of its document.
  QStringList lines;
  lines << Text(ListViewText::MemoNameLabel) + shownChannelInfo_->name;
  lines << shownChannelInfo_->data;
  lines << Text(ListViewText::MemoSatelliteLabel) + shownChannelInfo_->satellite;
  inf->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace editor
