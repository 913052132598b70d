#include "editor/printdialog.h"

#include <QFontMetricsF>
#include <QShowEvent>
#include <algorithm>
#include <array>
#include <vector>

#include "controls/buttons/checkboxgroup.h"
#include "editor/palette.h"
#include "editor/printdialogtexts.h"
#include "platform/ui/messagebox.h"

namespace editor {
namespace {

using platform::ui::TColor;

// The page model of the channel and transponder sections: 63 rows below the
// header, four entries a row, 252 entries a page.
constexpr int kRowsPerPage = 63;
constexpr int kGroups = 4;
constexpr int kEntriesPerPage = kRowsPerPage * kGroups;

constexpr TColor kWhite = 0xFFFFFF;
constexpr auto kScrambledMark = "$";

constexpr int kPrintRowHeight = 17;
constexpr int kPrintColWidth = 45;
constexpr int kSatelliteRows = 61;  // the header and the 60 satellites
constexpr int kLeastRows = 2;       // the header and one row, blank for a list without rows

// Columns of one group of a section, and the columns of the whole section
// (the last group has no spacer).
constexpr std::array<int, 4> kChannelGroup = {30, 120, 20, 10};
constexpr std::array<int, 6> kTransponderGroup = {30, 40, 25, 40, 25, 10};
constexpr std::array<int, 3> kSatelliteColumns = {30, 120, 50};

template <std::size_t N>
std::vector<int> GroupedWidths(const std::array<int, N>& group) {
  std::vector<int> widths;
  for (int g = 0; g < kGroups; ++g) widths.insert(widths.end(), group.begin(), group.end());
  widths.pop_back();
  return widths;
}

// The title `lead` + `path` as it fits into `room` in `metrics`: a path too
// long loses the middle of its folders to an ellipsis, and its file name,
// which tells the lists apart, stays whole. Only a file name too long for
// the line on its own shortens the title in its middle.
QString FittedTitle(const QString& lead, const QString& path, const QFontMetricsF& metrics, qreal room) {
  const QString title = lead + path;
  if (metrics.horizontalAdvance(title) <= room) return title;
  const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
  const QString name = path.mid(nameStart);
  const QString shortFolders =
      metrics.elidedText(path.left(nameStart), Qt::ElideMiddle, room - metrics.horizontalAdvance(lead + name));
  const QString shortTitle = lead + shortFolders + name;
  if (!shortFolders.isEmpty() && metrics.horizontalAdvance(shortTitle) <= room) return shortTitle;
  return metrics.elidedText(title, Qt::ElideMiddle, room);
}

// Sizes of the form, as laid out.
constexpr int kFormWidth = 250;
constexpr int kFormHeight = 215;
constexpr int kBoxLeft = 24, kBoxTop = 16, kBoxWidth = 200, kBoxHeight = 21, kBoxStep = 30;
constexpr int kButtonTop = 150, kButtonWidth = 90, kButtonHeight = 28;

}  // namespace

TDrukowanie::TDrukowanie(listcore::ListModel& model, TPrintSources sources, QWidget* parent)
    : QDialog(parent), model_(model), sources_(std::move(sources)) {
  setWindowTitle(PrintDialogString(PrintDialogText::FormCaption, listcore::LanguagePolish));
  setFixedSize(kFormWidth, kFormHeight);

  ztv = new controls::TEwCheckBox(this);
  zrad = new controls::TEwCheckBox(this);
  zsat = new controls::TEwCheckBox(this);
  ztra = new controls::TEwCheckBox(this);
  int top = kBoxTop;
  for (controls::TEwCheckBox* box : {ztv, zrad, zsat, ztra}) {
    box->setGeometry(kBoxLeft, top, kBoxWidth, kBoxHeight);
    top += kBoxStep;
  }
  new controls::CheckBoxGroup({ztv, zrad, zsat, ztra}, 1);
  ztv->SetCaption(PrintDialogString(PrintDialogText::TvChannels, listcore::LanguagePolish));
  zrad->SetCaption(PrintDialogString(PrintDialogText::RadioChannels, listcore::LanguagePolish));
  ztv->SetChecked(true);

  uok = new controls::TSwareCtl(this);
  uok->setGeometry(kBoxLeft, kButtonTop, kButtonWidth, kButtonHeight);
  uok->OnClick = [this](QObject*) { uokClick(); };
  uok->SetDefault(true);
  SwareCtl1 = new controls::TSwareCtl(this);
  SwareCtl1->setGeometry(kFormWidth - kBoxLeft - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight);
  SwareCtl1->SetCaption(PrintDialogString(PrintDialogText::Close, listcore::LanguagePolish));
  SwareCtl1->OnClick = [this](QObject*) { SwareCtl1Click(); };

  sdd = new grid::TProStringGrid(this);
  sdd->hide();
  grid::TPrintSettings& print = sdd->PrintSettings();
  print.Title = grid::TPrintPosition::ppTopLeft;
  print.Date = grid::TPrintPosition::ppBottomRight;
  print.Time = grid::TPrintPosition::ppBottomRight;
  print.PageNr = grid::TPrintPosition::ppNone;
  print.Borders = grid::TPrintBorders::pbNoborder;
  print.BorderStyle = platform::ui::TPenStyle::psClear;
  print.HeaderSize = 30;
  print.FooterSize = 10;
  print.LeftSize = 50;
  print.RightSize = 50;
  print.RepeatFixedRows = true;
  print.RepeatFixedCols = true;
  print.Orientation = grid::TPrinterOrientation::poPortrait;
  // The layout's columns are a little wider than A4 between the margins,
  // and paper may be narrower still: they shrink to fit between the
  // margins rather than push the last column onto a page of its own.
  print.FitToPage = grid::TFitToPage::fpShrink;
  print.DateFormat = QStringLiteral("  dd/mm/yyyy");
  print.PageNumSep = QStringLiteral("/");
  print.PrintGraphics = false;
  print.NoAutoSize = true;
  print.NoAutoSizeRow = true;
  print.Font.Name = QStringLiteral("MS Sans Serif");
  print.Font.Size = 8;
  platform::ui::TFont font = sdd->Font();
  font.Name = QStringLiteral("Times New Roman");
  font.Size = 12;
  sdd->SetFont(font);
  sdd->SetGridLineColor(kWhite);
  sdd->SetColor(kWhite);
  // The lists' names are printed as the window shows them: as they are.
  sdd->SetLiteralCellText(true);

  // Each layout page prints on a page of its own even where the paper
  // would hold more rows. The count of rows starts again for the printing
  // pass after the counting pass.
  sdd->OnPrintStart = [this](QObject*, int, int&, int&) { StartRowCount(); };
}

void TDrukowanie::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TDrukowanie::FormShow() {
  const int language = model_.UILanguage;
  setWindowTitle(PrintDialogString(PrintDialogText::FormCaption, language));
  ztv->SetCaption(PrintDialogString(PrintDialogText::TvChannels, language));
  zrad->SetCaption(PrintDialogString(PrintDialogText::RadioChannels, language));
  SwareCtl1->SetCaption(PrintDialogString(PrintDialogText::Close, language));
  if (sources_.SatelliteCaption) zsat->SetCaption(sources_.SatelliteCaption());
  if (sources_.TransponderCaption) ztra->SetCaption(sources_.TransponderCaption());
  uok->SetCaption(PrintDialogString(PrintDialogText::PrintCaption, language));
}

void TDrukowanie::SwareCtl1Click() { reject(); }

bool TDrukowanie::PreparePrintGrid(const QString& key) {
  grid::TProStringGrid* source = nullptr;
  std::vector<int> widths;
  if (key == QLatin1String("stv") || key == QLatin1String("srad")) {
    source = key == QLatin1String("stv") ? sources_.kan : sources_.rad;
    widths = GroupedWidths(kChannelGroup);
  } else if (key == QLatin1String("stra")) {
    source = sources_.tp;
    widths = GroupedWidths(kTransponderGroup);
  } else if (key == QLatin1String("ssat")) {
    source = sources_.sate;
    widths.assign(kSatelliteColumns.begin(), kSatelliteColumns.end());
  }
  if (!source) return false;

  // 1. Sizes and columns.
  const int n = source->RowCount() - 1;
  sdd->SetDefaultRowHeight(kPrintRowHeight);
  sdd->SetDefaultColWidth(kPrintColWidth);
  sdd->SetColCount(static_cast<int>(widths.size()));
  for (int c = 0; c < static_cast<int>(widths.size()); ++c) sdd->SetColWidths(c, widths[c]);
  // 2. The header row, 63 rows for every full page and as many rows as the
  // last page's first group needs. A list without rows keeps one blank row
  // below its header: the header stays a fixed row, and the page shows the
  // title and the header rather than nothing.
  if (key == QLatin1String("ssat"))
    sdd->SetRowCount(kSatelliteRows);
  else
    sdd->SetRowCount(std::max(
        kRowsPerPage * (n / kEntriesPerPage) + std::min(n % kEntriesPerPage + 1, kRowsPerPage + 1), kLeastRows));
  sdd->SetFixedCols(1);
  sdd->SetFixedRows(1);
  sdd->ClearAll();

  // 3. The title, within the page's margins.
  const QString fileName = sources_.OpenFileName ? sources_.OpenFileName() : QString();
  const QString label = PrintDialogString(PrintDialogText::TitleLabel, model_.UILanguage);
  const QString lead = model_.UILanguage == listcore::LanguageGreek
                           ? label + QStringLiteral(" - ")
                           : label + QString::fromStdString(model_.VersionText) + QStringLiteral(" - ");
  grid::TPrintSettings& print = sdd->PrintSettings();
  const int room = platform::print::PixelsToTenthsMm(printer_.PageWidth(), printer_.PixelsPerInchX()) - print.LeftSize -
                   print.RightSize;
  print.TitleText = FittedTitle(lead, fileName, QFontMetricsF(grid::PrintFont(print.HeaderFont)), room);
  return true;
}

void TDrukowanie::CopyGrouped(grid::TProStringGrid& source, int groupWidth) {
  const bool channels = groupWidth == static_cast<int>(kChannelGroup.size());
  const int copied = groupWidth - 1;  // the spacer is not copied
  // Header.
  for (int g = 0; g < kGroups; ++g) {
    for (int c = 0; c < copied; ++c) {
      sdd->SetCells(groupWidth * g + c, 0, source.Cells(c, 0));
      sdd->SetCellColors(groupWidth * g + c, 0, kPaleBlue);
    }
  }
  // Pages of 63 rows, four groups side by side.
  for (int p = 0; kRowsPerPage * p + 1 < sdd->RowCount(); ++p) {
    for (int g = 0; g < kGroups; ++g) {
      for (int r = 1; r <= kRowsPerPage; ++r) {
        const int s = kEntriesPerPage * p + kRowsPerPage * g + r;
        const int t = kRowsPerPage * p + r;
        if (t >= sdd->RowCount()) break;
        const int first = groupWidth * g;
        for (int c = 0; c < copied; ++c) {
          sdd->SetCells(first + c, t, source.Cells(c, s));
          sdd->SetCellColors(first + c, t, c == 0 ? kPaleBlue : source.CellColors(c, s));
        }
        if (channels) {
          // The icon itself is not copied: the cell shows its colour, and "$" for a scrambled channel.
          const int icon = first + 2;
          sdd->SetCellAlignments(icon, t, platform::ui::TAlignment::taCenter);
          if (source.CellColors(2, s) == kScrambledColor) sdd->SetCells(icon, t, QString::fromLatin1(kScrambledMark));
        }
        if (first + copied < sdd->ColCount()) sdd->SetCellColors(first + copied, t, kWhite);
        // Past the end of the list the group's cells are white.
        if (sdd->Cells(first, t).isEmpty())
          for (int c = 0; c < copied; ++c) sdd->SetCellColors(first + c, t, kWhite);
      }
    }
  }
}

void TDrukowanie::CopySatellites() {
  grid::TProStringGrid& sate = *sources_.sate;
  for (int c = 0; c < static_cast<int>(kSatelliteColumns.size()); ++c) {
    sdd->SetCells(c, 0, sate.Cells(c, 0));
    sdd->SetCellColors(c, 0, kPaleBlue);
  }
  for (int row = 1; row < kSatelliteRows; ++row) {
    for (int c = 0; c < static_cast<int>(kSatelliteColumns.size()); ++c) {
      sdd->SetCells(c, row, sate.Cells(c, row));
      sdd->SetCellColors(c, row, sate.CellColors(c, row));
    }
  }
}

void TDrukowanie::StartRowCount() {
  // The first page's header row passes the count too; later pages repeat
  // it without being counted.
  rowsSinceBreak_ = -sdd->FixedRows();
}

void TDrukowanie::PrintSdd(bool pageRows) {
  StartRowCount();
  if (pageRows) {
    sdd->OnPrintNewPage = [this](QObject*, bool& newPage) {
      if (++rowsSinceBreak_ > 0 && rowsSinceBreak_ % kRowsPerPage == 0) newPage = true;
    };
  } else {
    sdd->OnPrintNewPage = nullptr;
  }
  sdd->Print(printer_);
}

void TDrukowanie::uokClick() {
  // 1. The printer dialog. Cancelling it prints nothing.
  if (!PrinterSetupDialog1.Execute(printer_, this)) return;
  printer_.StartSeries();
  try {
    // 2. TV channels, 3. radio channels.
    if (ztv->Checked() && PreparePrintGrid(QStringLiteral("stv"))) {
      CopyGrouped(*sources_.kan, static_cast<int>(kChannelGroup.size()));
      PrintSdd(true);
    }
    if (zrad->Checked() && PreparePrintGrid(QStringLiteral("srad"))) {
      CopyGrouped(*sources_.rad, static_cast<int>(kChannelGroup.size()));
      PrintSdd(true);
    }
    // 4. Satellites.
    if (zsat->Checked() && PreparePrintGrid(QStringLiteral("ssat"))) {
      CopySatellites();
      PrintSdd(false);
    }
    // 5. Transponders.
    if (ztra->Checked() && PreparePrintGrid(QStringLiteral("stra"))) {
      CopyGrouped(*sources_.tp, static_cast<int>(kTransponderGroup.size()));
      PrintSdd(true);
    }
  } catch (const platform::Exception& e) {
    platform::ui::ShowMessage(QString::fromStdString(e.Message()));
    return;
  }
  // 6. Printed: the dialog closes.
  accept();
}

}  // namespace editor
