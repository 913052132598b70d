// Building the main window's components and laying them out: the menus,
// the two pages of grids with their caption panels and splitters, the
// version panel, the search panel and the information memo; and binding the
// components' events to the handlers of every concern.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "controls/buttons/checkboxgroup.h"
#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/gradientsplitter.h"
#include "controls/menus/menuitem.h"
#include "controls/menus/styledmenus.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/channelgridrules.h"
#include "editor/columnpane.h"
#include "editor/cuttexthints.h"
#include "editor/gridwidthfit.h"
#include "editor/mainwindow.h"
#include "editor/pagecolumns.h"
#include "editor/palette.h"
#include "grid/prostringgrid.h"
#include "listcore/unscramble.h"
#include "platform/ui/alignlayout.h"

namespace editor {
namespace {

using controls::styledmenus::TMenuItem;
using platform::ui::TAlign;
using platform::ui::TAlignLayout;
using MouseMoveHandler = void (TForm1::*)(QObject*, Qt::KeyboardModifiers, int, int);
using KeyDownHandler = void (TForm1::*)(QObject*, int&, platform::ui::TShiftState);
using platform::ui::TShiftState;

// The keys the channel grids answer, as menus name them.
constexpr controls::styledmenus::TShortCut kDeleteKey = 0x2E;
constexpr controls::styledmenus::TShortCut kEnterKey = 0x0D;

constexpr int kDataRowHeight = 21;
constexpr int kChannelHeaderHeight = 21;
constexpr int kTableHeaderHeight = 30;  // transponder and satellite grids
constexpr int kCaptionPanelHeight = 24;
constexpr int kVersionPanelHeight = 28;
constexpr int kRangeDeletionMarkGap = 20;  // after the version text
constexpr int kSplitterWidth = 7;
constexpr int kFavouriteRows = 17;  // header and 16 groups
constexpr int kMemoHeight = 150;
// The window as designed, and the least it may be made.
constexpr int kDesignWidth = 1000, kDesignHeight = 680;
constexpr int kLeastWidth = 900, kLeastHeight = 480;
// Data rows a grid shows at least when its column is short.
constexpr int kLeastRows = 3;
// The name column of the satellite and group grids, and the frequency
// column of the terrestrial transponders.
constexpr int kListNameCol = 1;
constexpr int kTerrFrequencyCol = 1;

TMenuItem* AddItem(TMenuItem& parent, const QString& caption) {
  return parent.Add(std::make_unique<TMenuItem>(caption));
}

// A grid of the window with the settings all nine share.
grid::TProStringGrid* NewGrid(QWidget* parent, std::initializer_list<int> widths, std::initializer_list<const char*> headers,
                              int headerHeight, bool rowMoving) {
  using platform::ui::TGridOption;
  auto* g = new grid::TProStringGrid(parent);
  g->SetColCount(static_cast<int>(widths.size()));
  g->SetRowCount(2);
  g->SetFixedCols(1);
  g->SetFixedRows(1);
  platform::ui::TGridOptions options{TGridOption::goFixedVertLine, TGridOption::goFixedHorzLine,
                                     TGridOption::goVertLine, TGridOption::goHorzLine, TGridOption::goRowSelect};
  if (rowMoving) options.Include(TGridOption::goRowMoving);
  g->SetOptions(options);
  g->SetDefaultDrawing(false);
  g->SetLook(grid::TGridLook::glQuarn);
  platform::ui::TFont font;
  font.Name = QStringLiteral("Times New Roman");
  font.Size = 12;
  font.Color = platform::ui::clWindowText;
  g->SetFont(font);
  g->SetGridLineColor(platform::ui::clTeal);
  g->SetSelectionColor(kGridSelectionColor);
  g->SetSelectionTextColor(kGridSelectionTextColor);
  // Names from a list are shown as they are, never read as markup, rich
  // text, Unicode cell text or a formula.
  g->SetEnableHTML(false);
  g->SetLiteralCellText(true);
  g->SetDefaultRowHeight(kDataRowHeight);
  g->SetRowHeights(0, headerHeight);
  int col = 0;
  for (int width : widths) g->SetColWidths(col++, width);
  col = 0;
  for (const char* header : headers) g->SetCells(col++, 0, QString::fromUtf8(header));
  return g;
}

// The width that shows the first `columns` columns of `g` beside its vertical scroll bar.
int ColumnsWidth(grid::TProStringGrid* g, int columns) {
  int width = 2 * g->frameWidth() + g->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
  for (int col = 0; col < columns; ++col) width += g->ColWidths(col);
  return width;
}

// The width that shows every visible column of `g`.
int FittingWidth(grid::TProStringGrid* g) { return ColumnsWidth(g, g->ColCount()); }

// The texts of `keys` in each of the four languages.
template <typename Key>
QStringList InEveryLanguage(std::initializer_list<Key> keys) {
  QStringList texts;
  for (Key key : keys)
    for (int language :
         {listcore::LanguagePolish, listcore::LanguageEnglish, listcore::LanguageGreek, listcore::LanguageGerman})
      texts << Text(key, language, listcore::kUnscrambleKey);
  return texts;
}

// The width a header cell of `g` needs to show each of `headers` whole.
int HeaderCellWidth(grid::TProStringGrid* g, const QStringList& headers) {
  int widest = 0;
  for (const QString& header : headers) widest = std::max(widest, editor::HeaderCellWidth(*g, header));
  return widest;
}

// The least width of a list grid whose name column (column 1) gives way,
// down to `nameWidth`: every other column keeps its design width.
int LeastWidth(grid::TProStringGrid* g, int nameWidth) { return FittingWidth(g) - g->ColWidths(kNameCol) + nameWidth; }

// The height of a header and `rows` data rows.
int RowsHeight(grid::TProStringGrid* g, int rows) {
  return g->RowHeights(0) + rows * g->DefaultRowHeight() + 2 * g->frameWidth();
}

controls::TMMJPanel* NewCaptionPanel(QWidget* parent) {
  auto* panel = new controls::TMMJPanel(parent);
  panel->resize(panel->width(), kCaptionPanelHeight);
  return panel;
}

// A column of a page: a caption panel above a grid.
QWidget* NewColumn(QWidget* page, controls::TMMJPanel*& caption, QWidget* body) {
  auto* column = new QWidget(page);
  auto* layout = new TAlignLayout(column);
  caption = NewCaptionPanel(column);
  layout->AddControl(caption, TAlign::alTop);
  layout->AddControl(body, TAlign::alClient);
  return column;
}

controls::TViewSplit* NewSplitter(QWidget* parent, bool acrossRows) {
  auto* split = new controls::TViewSplit(parent);
  split->SetMinSize(1);
  split->resize(kSplitterWidth, kSplitterWidth);
  if (acrossRows) split->setCursor(Qt::SizeVerCursor);
  return split;
}

// Hands every mouse move over `watched` to a handler of the window, with the
// position in `watched`'s own coordinates.
class MouseMoveForwarder : public QObject {
 public:
  MouseMoveForwarder(QWidget* watched, QObject* sender, TForm1* form, MouseMoveHandler handler)
      : QObject(watched), sender_(sender), form_(form), handler_(handler) {
    watched->setMouseTracking(true);
    watched->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseMove) {
      const auto* move = static_cast<QMouseEvent*>(event);
      const QPoint at = move->position().toPoint();
      (form_->*handler_)(sender_, move->modifiers(), at.x(), at.y());
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QObject* sender_;
  TForm1* form_;
  MouseMoveHandler handler_;
};

}  // namespace

void TForm1::CreateComponents() {
  CreateMenus();
  CreatePanels();
  CreatePages();
  SetTabOrder();
  resize(kDesignWidth, kDesignHeight);
}

void TForm1::CreateMenus() {
  ProMenuStyler1 = std::make_unique<controls::styledmenus::TProMenuStyler>();
  menug = new controls::styledmenus::TProMainMenu(this);
  menug->SetMenuStyler(ProMenuStyler1.get());
  setMenuBar(menug);
  TMenuItem& bar = menug->Items();

  plik1 = AddItem(bar, QStringLiteral("&Plik"));
  Otwrz2 = AddItem(*plik1, QStringLiteral("&Otwórz..."));
  Zapisz1 = AddItem(*plik1, QStringLiteral("&Zapisz..."));
  Zapisz1->SetEnabled(false);
  Import1 = AddItem(*plik1, QStringLiteral("&Import..."));
  AddItem(*plik1, QStringLiteral("-"));
  Drukuj1 = AddItem(*plik1, QStringLiteral("&Drukuj..."));
  ransmisja1 = AddItem(*plik1, QStringLiteral("&Transmisja"));
  ransmisja1->SetVisible(false);
  OdbiornikPC1 = AddItem(*ransmisja1, QStringLiteral("Odbiornik -> PC"));
  PCOdbiornik1 = AddItem(*ransmisja1, QStringLiteral("PC -> Odbiornik"));
  PCOdbiornik1->SetEnabled(false);
  AddItem(*plik1, QStringLiteral("-"));
  Koniec1 = AddItem(*plik1, QStringLiteral("&Koniec"));

  Edycja1 = AddItem(bar, QStringLiteral("&Edycja"));
  Szukaj1 = AddItem(*Edycja1, QStringLiteral("&Szukaj"));
  AddItem(*Edycja1, QStringLiteral("-"));
  pozw = AddItem(*Edycja1, QStringLiteral("Zaznaczanie i usuwanie wielu kanałów"));
  sor = AddItem(*Edycja1, QStringLiteral("Numeruj od nowa po przeniesieniu"));
  // Items the program checks and unchecks: a screen reader announces their state.
  for (TMenuItem* item : {Szukaj1, pozw, sor}) item->SetCheckable(true);

  Opcje1 = AddItem(bar, QStringLiteral("&Opcje"));
  Jzyk1 = AddItem(*Opcje1, QStringLiteral("&Język"));
  Polski1 = AddItem(*Jzyk1, QStringLiteral("Polski"));
  Angielski1 = AddItem(*Jzyk1, QStringLiteral("Angielski"));
  Grecki1 = AddItem(*Jzyk1, QStringLiteral("Grecki"));
  Niemiecki1 = AddItem(*Jzyk1, QStringLiteral("Niemiecki"));
  for (TMenuItem* item : {Polski1, Angielski1, Grecki1, Niemiecki1}) item->SetRadioItem(true);
  AddItem(*Opcje1, QStringLiteral("-"));
  Oprogramie1 = AddItem(*Opcje1, QStringLiteral("O &programie"));
  Oprogramie1->SetVisible(false);

  auto newPopup = [this](controls::styledmenus::TProPopupMenu*& popup) {
    popup = new controls::styledmenus::TProPopupMenu(this);
    popup->SetMenuStyler(ProMenuStyler1.get());
  };
  newPopup(popkan);
  Usukana1 = AddItem(popkan->Items(), QStringLiteral("Usuń kanał"));
  Edytujkana1 = AddItem(popkan->Items(), QStringLiteral("Edytuj kanał"));
  newPopup(poprad);
  Usukana2 = AddItem(poprad->Items(), QStringLiteral("Usuń kanał"));
  Edytujkana2 = AddItem(poprad->Items(), QStringLiteral("Edytuj kanał"));
  newPopup(popkantt);
  usunkantt = AddItem(popkantt->Items(), QStringLiteral("Usuń kanał"));
  newPopup(popradtt);
  MenuItem1 = AddItem(popradtt->Items(), QStringLiteral("Usuń kanał"));
  // The grids answer Delete and Enter by choosing these items themselves:
  // the popups name the keys and leave them to the grids.
  for (TMenuItem* item : {Usukana1, Usukana2, usunkantt, MenuItem1}) item->ShowShortCut(kDeleteKey);
  for (TMenuItem* item : {Edytujkana1, Edytujkana2}) item->ShowShortCut(kEnterKey);
}

void TForm1::CreatePanels() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* layout = new TAlignLayout(central);

  // The search panel slides in over the top of the pages; the pages make
  // room for it while it is on screen. Made first, so that Tab starts in it,
  // the first control in reading order.
  psz = new controls::TMMJPanel(central);
  psz->setGeometry(0, -kSearchPanelHeight, central->width(), kSearchPanelHeight);
  Edit2 = new QLineEdit(psz);
  Edit2->setMaxLength(15);
  Edit2->setGeometry(8, 6, 180, 23);
  sctv = new controls::TEwCheckBox(psz);
  sctv->SetCaption(QStringLiteral("TV"));
  sctv->setGeometry(200, 8, 60, 20);
  scrad = new controls::TEwCheckBox(psz);
  scrad->SetCaption(QStringLiteral("Radio"));
  scrad->setGeometry(265, 8, 75, 20);
  new controls::CheckBoxGroup({sctv, scrad}, 2);
  SwareCtl1 = new controls::TSwareCtl(psz);
  SwareCtl1->SetCaption(QStringLiteral("Szukaj"));
  SwareCtl1->setGeometry(350, 5, 110, 25);
  // Enter in the search box searches.
  SwareCtl1->SetDefault(true);
  // Off screen, where the panel starts, nothing in it takes the focus.
  psz->setEnabled(false);
  psz->installEventFilter(this);

  wersja = new controls::TMMJPanel(central);
  wersja->SetAlignment(platform::ui::TAlignment::taLeftJustify);
  wersja->resize(wersja->width(), kVersionPanelHeight);
  Edit1 = new QLineEdit(wersja);
  Edit1->setReadOnly(true);
  Edit1->setGeometry(140, 3, 100, kVersionPanelHeight - 6);
  // The strip at the foot of the window tells that a Delete takes every
  // selected channel, as long as it does.
  RangeDeletionMark = new QLabel(wersja);
  RangeDeletionMark->move(Edit1->geometry().right() + kRangeDeletionMarkGap, 3);
  RangeDeletionMark->setMinimumHeight(kVersionPanelHeight - 6);
  RangeDeletionMark->hide();
  layout->AddControl(wersja, TAlign::alBottom);

  pagecontrol1 = new controls::TProPageControl(central);
  // Tab stops on the page tabs: the tab on top is framed while they have the focus.
  pagecontrol1->SetShowFocus(true);
  layout->AddControl(pagecontrol1, TAlign::alClient);
  central->installEventFilter(this);
}

void TForm1::CreatePages() {
  TabSheet1 = new controls::TProTabSheet(pagecontrol1);
  TabSheet1->SetPageControl(pagecontrol1);
  TabSheet2 = new controls::TProTabSheet(pagecontrol1);
  TabSheet2->SetPageControl(pagecontrol1);

  kan = NewGrid(TabSheet1, {45, 150, 42}, {"Nr", "Nazwa kanalu", "FTA"}, kChannelHeaderHeight, true);
  rad = NewGrid(TabSheet1, {45, 150, 42}, {"Nr", "Nazwa kanalu", "FTA"}, kChannelHeaderHeight, true);
  tp = NewGrid(TabSheet1, {40, 50, 33, 49, 39, 40}, {"Nr", "Czest.", "Pol.", "SR", "FEC"}, kTableHeaderHeight, false);
  sate = NewGrid(TabSheet1, {35, 123, 44}, {"Nr", "Nazwa satelity", "St.°"}, kTableHeaderHeight, false);
  ulu = NewGrid(TabSheet1, {40, 170}, {"Nr", "Nazwa"}, kChannelHeaderHeight, false);
  kantt = NewGrid(TabSheet2, {45, 149, 42}, {"Nr", "Nazwa kanalu", "FTA"}, kChannelHeaderHeight, true);
  radtt = NewGrid(TabSheet2, {45, 150, 42}, {"Nr", "Nazwa kanalu", "FTA"}, kChannelHeaderHeight, true);
  tpt = NewGrid(TabSheet2, {70, 130, 70}, {"Nr trans.", "Częstotliwość"}, kTableHeaderHeight, false);
  ulu1 = NewGrid(TabSheet2, {40, 170}, {"Nr", "Nazwa"}, kChannelHeaderHeight, false);
  for (grid::TProStringGrid* g : {kan, rad, kantt, radtt}) g->SetColor(kPaleBlue);
  // A name that a narrow column cuts shows whole in its hint.
  for (grid::TProStringGrid* g : {kan, rad, kantt, radtt, sate, ulu, ulu1}) HintCutTexts(*g);
  // The slot numbers behind the rows live in hidden columns.
  tp->HideColumn(kTransponderSlotCol);
  tpt->HideColumn(kTerrTransponderSlotCol);
  for (grid::TProStringGrid* g : {ulu, ulu1}) g->SetRowCount(kFavouriteRows);

  inf = new QPlainTextEdit(TabSheet1);
  inf->setReadOnly(true);
  // Tab stops in the memo: its caret shows where the focus is, and the
  // keyboard selects the data to copy as the mouse does.
  inf->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

  // The pages' width at the window's design width, and the window's least
  // size: every column of either page at least at its least width.
  const int pageInset = pagecontrol1->width() - pagecontrol1->DisplayRect().Width();
  const int designPageWidth = kDesignWidth - pageInset;

  // The columns every grid shows whole at the window's least size: in a
  // narrow window the names give way, down to what shows their headers in
  // any language, and in whichever view the grid shows.
  const int channelNameLeast = HeaderCellWidth(kan, InEveryLanguage({MainText::ChannelNameHeader}));
  const int satelliteNameLeast = HeaderCellWidth(
      sate, InEveryLanguage({MainText::SatelliteNameHeader}) + InEveryLanguage({ListViewText::AllDataHeader}));
  const int groupNameLeast = HeaderCellWidth(
      ulu, InEveryLanguage({MainText::GroupNameHeader}) + InEveryLanguage({ListViewText::FavouritesFiltered}));
  const int terrGroupNameLeast = HeaderCellWidth(ulu1, InEveryLanguage({MainText::GroupNameHeader}));

  // Satellite page: TV | radio | transponders over the memo | satellites over the groups.
  int split = 0;
  auto* satellitePage = new PageColumnsLayout(TabSheet1, designPageWidth);
  satellitePage->AddColumn(NewColumn(TabSheet1, pkants, kan), FittingWidth(kan), LeastWidth(kan, channelNameLeast));
  satellitePage->AddSplitter(ViewSplits[split++] = NewSplitter(TabSheet1, false));
  satellitePage->AddColumn(NewColumn(TabSheet1, pkanrs, rad), FittingWidth(rad), LeastWidth(rad, channelNameLeast));
  satellitePage->AddSplitter(ViewSplits[split++] = NewSplitter(TabSheet1, false));
  {
    auto* transponders = new QWidget(TabSheet1);
    auto* layout = new TAlignLayout(transponders);
    MMJPanel7 = NewCaptionPanel(transponders);
    layout->AddControl(MMJPanel7, TAlign::alTop);
    inf->setParent(transponders);
    inf->resize(inf->width(), kMemoHeight);
    layout->AddControl(inf, TAlign::alBottom);
    layout->AddControl(ViewSplits[split++] = NewSplitter(transponders, true), TAlign::alBottom);
    tp->setParent(transponders);
    layout->AddControl(tp, TAlign::alClient);
    // A table of numbers: nothing in it gives way.
    satellitePage->AddColumn(transponders, FittingWidth(tp), FittingWidth(tp));
  }
  satellitePage->AddSplitter(ViewSplits[split++] = NewSplitter(TabSheet1, false));
  {
    // The groups with their caption are the pane under the satellites,
    // which the splitter between them resizes.
    auto* satellites = new QWidget(TabSheet1);
    auto* layout = new ColumnPaneLayout(satellites);
    MMJPanel1 = NewCaptionPanel(satellites);
    layout->AddControl(MMJPanel1, TAlign::alTop);
    auto* groups = new QWidget(satellites);
    auto* groupsLayout = new TAlignLayout(groups);
    MMJPanel3 = NewCaptionPanel(groups);
    groupsLayout->AddControl(MMJPanel3, TAlign::alTop);
    ulu->setParent(groups);
    groupsLayout->AddControl(ulu, TAlign::alClient);
    layout->AddPane(groups, kCaptionPanelHeight + RowsHeight(ulu, kFavouriteRows - 1),
                    kCaptionPanelHeight + RowsHeight(ulu, kLeastRows));
    layout->AddControl(ViewSplits[split++] = NewSplitter(satellites, true), TAlign::alBottom);
    sate->setParent(satellites);
    layout->AddGrid(sate, RowsHeight(sate, kLeastRows));
    satellitePage->AddLastColumn(satellites,
                                 std::max(LeastWidth(sate, satelliteNameLeast), LeastWidth(ulu, groupNameLeast)));
  }

  // Terrestrial page: TV | radio | transponders | groups.
  auto* terrestrialPage = new PageColumnsLayout(TabSheet2, designPageWidth);
  terrestrialPage->AddColumn(NewColumn(TabSheet2, pkantstt, kantt), FittingWidth(kantt),
                             LeastWidth(kantt, channelNameLeast));
  terrestrialPage->AddSplitter(ViewSplits[split++] = NewSplitter(TabSheet2, false));
  terrestrialPage->AddColumn(NewColumn(TabSheet2, pkanrstt, radtt), FittingWidth(radtt),
                             LeastWidth(radtt, channelNameLeast));
  terrestrialPage->AddSplitter(ViewSplits[split++] = NewSplitter(TabSheet2, false));
  terrestrialPage->AddColumn(tpt, FittingWidth(tpt), FittingWidth(tpt));
  terrestrialPage->AddSplitter(ViewSplits[split++] = NewSplitter(TabSheet2, false));
  terrestrialPage->AddLastColumn(ulu1, LeastWidth(ulu1, terrGroupNameLeast));

  // In a window larger than designed the names take each grid's extra
  // width; the transponders, which have none, share it among their data.
  // In a narrower one the names give way.
  auto fit = [](grid::TProStringGrid* g, std::vector<int> stretching, const PageColumnsLayout* page,
                QWidget* pageColumn) {
    return new GridWidthFit(g, std::move(stretching), pageColumn, page->DesignWidth(pageColumn));
  };
  for (grid::TProStringGrid* g : {kan, rad})
    fit(g, {kNameCol}, satellitePage, g->parentWidget())->LetGiveWay(kNameCol, channelNameLeast);
  fit(tp, {kFrequencyCol, kPolarisationCol, kSymbolRateCol, kFecCol}, satellitePage, tp->parentWidget());
  fit(sate, {kListNameCol}, satellitePage, sate->parentWidget())->LetGiveWay(kListNameCol, satelliteNameLeast);
  fit(ulu, {kListNameCol}, satellitePage, sate->parentWidget())->LetGiveWay(kListNameCol, groupNameLeast);
  for (grid::TProStringGrid* g : {kantt, radtt})
    fit(g, {kNameCol}, terrestrialPage, g->parentWidget())->LetGiveWay(kNameCol, channelNameLeast);
  fit(tpt, {kTerrFrequencyCol}, terrestrialPage, tpt);
  fit(ulu1, {kListNameCol}, terrestrialPage, ulu1)->LetGiveWay(kListNameCol, terrGroupNameLeast);

  setMinimumSize(
      std::max({kLeastWidth, satellitePage->LeastWidth() + pageInset, terrestrialPage->LeastWidth() + pageInset}),
      kLeastHeight);
}

void TForm1::SetTabOrder() {
  QWidget* const order[] = {
      Edit2,        sctv,  scrad, SwareCtl1,             // the search panel
      pagecontrol1,                                      // the page tabs
      kan,          rad,   tp,    inf,       sate, ulu,  // the satellite page
      kantt,        radtt, tpt,   ulu1,                  // the terrestrial page
      Edit1,                                             // the version text
  };
  for (std::size_t i = 1; i < std::size(order); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void TForm1::BindHandlers() {
  // The menus: files, transfers, commands and the language.
  Otwrz2->OnClick = [this](TMenuItem&) { Otworz1Click(); };
  Zapisz1->OnClick = [this](TMenuItem&) { Zapisz1Click(); };
  OdbiornikPC1->OnClick = [this](TMenuItem&) { OdbiornikPC1Click(); };
  PCOdbiornik1->OnClick = [this](TMenuItem&) { PCOdbiornik1Click(); };
  Import1->OnClick = [this](TMenuItem&) { Import1Click(); };
  Koniec1->OnClick = [this](TMenuItem&) { Koniec1Click(); };
  Polski1->OnClick = [this](TMenuItem&) { Polski1Click(); };
  Angielski1->OnClick = [this](TMenuItem&) { Angielski1Click(); };
  Grecki1->OnClick = [this](TMenuItem&) { Grecki1Click(); };
  Niemiecki1->OnClick = [this](TMenuItem&) { Niemiecki1Click(); };
  Oprogramie1->OnClick = [this](TMenuItem&) { Oprogramie1Click(); };
  Drukuj1->OnClick = [this](TMenuItem&) { Drukuj1Click(); };

  // The edit dialogs (mainwindowdialogs.cpp).
  kan->OnDblClickCell = [this](QObject* sender, int row, int col) { kanDblClickCell(sender, row, col); };
  rad->OnDblClickCell = [this](QObject* sender, int row, int col) { radDblClickCell(sender, row, col); };
  ulu->OnDblClickCell = [this](QObject* sender, int row, int col) { uluDblClickCell(sender, row, col); };
  ulu1->OnDblClickCell = [this](QObject* sender, int row, int col) { ulu1DblClickCell(sender, row, col); };
  sate->OnDblClickCell = [this](QObject* sender, int row, int col) { sateDblClickCell(sender, row, col); };
  Edytujkana1->OnClick = [this](TMenuItem&) { Edytujkana1Click(); };
  Edytujkana2->OnClick = [this](TMenuItem&) { Edytujkana2Click(); };

  // The keys on the grids that do what the mouse does there (mainwindowgridkeys.cpp).
  kan->OnKeyPress = [this](QObject* sender, QChar& key) { kanKeyPress(sender, key); };
  rad->OnKeyPress = [this](QObject* sender, QChar& key) { radKeyPress(sender, key); };
  ulu->OnKeyPress = [this](QObject* sender, QChar& key) { uluKeyPress(sender, key); };
  ulu1->OnKeyPress = [this](QObject* sender, QChar& key) { ulu1KeyPress(sender, key); };
  const std::pair<grid::TProStringGrid*, KeyDownHandler> gridKeys[] = {
      {kan, &TForm1::kanKeyDown},     {rad, &TForm1::radKeyDown},   {kantt, &TForm1::kanttKeyDown},
      {radtt, &TForm1::radttKeyDown}, {sate, &TForm1::sateKeyDown}, {tp, &TForm1::tpKeyDown},
      {ulu, &TForm1::uluKeyDown},     {ulu1, &TForm1::ulu1KeyDown}};
  for (const auto& [g, handler] : gridKeys)
    g->OnKeyDown = [this, handler](QObject* sender, int& key, TShiftState shift) {
      (this->*handler)(sender, key, shift);
    };

  // Row moves, deletes, filters, search and memo, options and focus.
  kan->OnRowMoved = [this](QObject* s, int from, int to) { kanRowMoved(s, from, to); };
  rad->OnRowMoved = [this](QObject* s, int from, int to) { radRowMoved(s, from, to); };
  kantt->OnRowMoved = [this](QObject* s, int from, int to) { kanttRowMoved(s, from, to); };
  radtt->OnRowMoved = [this](QObject* s, int from, int to) { radttRowMoved(s, from, to); };

  Usukana1->OnClick = [this](TMenuItem&) { Usukana1Click(); };
  Usukana2->OnClick = [this](TMenuItem&) { Usukana2Click(); };
  usunkantt->OnClick = [this](TMenuItem&) { usunkanttClick(); };
  MenuItem1->OnClick = [this](TMenuItem&) { MenuItem1Click(); };

  ulu->OnClickCell = [this](QObject* s, int row, int col) { uluClickCell(s, row, col); };
  sate->OnClickCell = [this](QObject* s, int row, int col) { sateClickCell(s, row, col); };
  tp->OnClickCell = [this](QObject* s, int row, int col) { tpClickCell(s, row, col); };

  Szukaj1->OnClick = [this](TMenuItem&) { Szukaj1Click(); };
  sctv->OnClick = [this](QObject*) { sctvClick(); };
  scrad->OnClick = [this](QObject*) { scradClick(); };
  SwareCtl1->OnClick = [this](QObject*) { GlowButton1Click(); };
  QObject::connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
  // Escape on any control of the panel (eventFilter): only a key the
  // control itself receives, never one a dialog or an open menu has.
  for (QWidget* control : std::initializer_list<QWidget*>{Edit2, sctv, scrad, SwareCtl1})
    control->installEventFilter(this);
  kan->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { kanSelectCell(s, col, row, can); };
  rad->OnSelectCell = [this](QObject* s, int col, int row, bool& can) { radSelectCell(s, col, row, can); };

  kan->OnRightClickCell = [this](QObject* s, int row, int col) { kanRightClickCell(s, row, col); };
  rad->OnRightClickCell = [this](QObject* s, int row, int col) { radRightClickCell(s, row, col); };
  kantt->OnRightClickCell = [this](QObject* s, int row, int col) { kanttRightClickCell(s, row, col); };
  radtt->OnRightClickCell = [this](QObject* s, int row, int col) { radttRightClickCell(s, row, col); };

  pozw->OnClick = [this](TMenuItem&) { pozwClick(); };
  sor->OnClick = [this](TMenuItem&) { sorClick(); };

  const std::pair<grid::TProStringGrid*, MouseMoveHandler> gridMoves[] = {
      {kan, &TForm1::kanMouseMove},     {rad, &TForm1::radMouseMove},   {kantt, &TForm1::kanttMouseMove},
      {radtt, &TForm1::radttMouseMove}, {sate, &TForm1::sateMouseMove}, {tp, &TForm1::tpMouseMove},
      {tpt, &TForm1::tptMouseMove},     {ulu, &TForm1::uluMouseMove},   {ulu1, &TForm1::ulu1MouseMove}};
  for (const auto& [g, handler] : gridMoves) new MouseMoveForwarder(g->viewport(), g, this, handler);
  new MouseMoveForwarder(Edit2, Edit2, this, &TForm1::Edit2MouseMove);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::KeyPress && watched != psz && psz->isAncestorOf(qobject_cast<QWidget*>(watched))) {
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
      SearchPanelEscape();
      return true;
    }
  }
  if (watched == psz && (type == QEvent::Move || type == QEvent::Show || type == QEvent::Hide))
    KeepClearOfSearchPanel();
  if (watched == psz && (type == QEvent::Move || type == QEvent::Show)) KeepSearchPanelInReachOnScreen();
  if (watched == centralWidget() && type == QEvent::Resize) psz->resize(centralWidget()->width(), psz->height());
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::KeepClearOfSearchPanel() {
  const int covered = psz->isVisibleTo(centralWidget()) ? std::max(0, psz->y() + psz->height()) : 0;
  centralWidget()->setContentsMargins(0, covered, 0, 0);
  if (covered > 0) psz->raise();
}

void TForm1::KeepSearchPanelInReachOnScreen() {
  const bool onScreen = psz->y() + psz->height() > 0;
  if (!onScreen && psz->isAncestorOf(focusWidget()))
    (pagecontrol1->ActivePage() == TabSheet2 ? kantt : kan)->setFocus(Qt::OtherFocusReason);
  // A disabled panel takes no focus and answers no accelerator; it is not
  // seen, so its controls' disabled look never shows.
  psz->setEnabled(onScreen);
}

}  // namespace editor
