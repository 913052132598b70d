// The print dialog over grids filled as the main window fills its lists,
// printed into PDF files and read back.
#include "editor/printdialog.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "editor/printdialogtexts.h"
#include "platform/print/printsetupdialog.h"
#include "platform/ui/messagebox.h"
#include "tests/support/pdfprobe.h"

namespace editor {
namespace {

using platform::ui::TColor;
using testsupport::PdfProbe;
using testsupport::ReadPdf;

// The colours that the fill routines give cells, and that the tests expect back in the print grid
// and on the rendered page. kWhite is what the print grid's cells beyond a list carry.
constexpr TColor kDataColor = 0xF4FFFF;
constexpr TColor kFreeColor = 0xEAFFEF;
constexpr TColor kScrambledColor = 0xFFEAF8;
constexpr TColor kWhite = 0xFFFFFF;

// The main window's grids as its fill routines leave them: the header row,
// then one row per channel, transponder or satellite.
struct MainWindowGrids {
  // kan and rad are filled per test by FillChannels and tp by FillTransponders, while sate gets
  // its 60 rows here in the constructor.
  grid::TProStringGrid kan, rad, sate, tp;

  MainWindowGrids() {
    Header(kan, {"Nr", "Nazwa kanalu", "FTA"}, {45, 150, 42}, 21);
    Header(rad, {"Nr", "Nazwa kanalu", "FTA"}, {45, 150, 42}, 21);
    // Column 5 is hidden; FillTransponders still writes the transponder number into it.
    Header(tp, {"Nr", "Czest.", "Pol.", "SR", "FEC", ""}, {40, 50, 33, 49, 39, 40}, 30);
    tp.HideColumn(5);
    Header(sate, {"Nr", "Nazwa satelity", "St."}, {35, 123, 44}, 30);
    // The header plus 60 satellites. The third column reads row*10 "." row%10, so row 12 gives
    // "120.2" and row 60 gives "600.0".
    sate.SetRowCount(61);
    for (int row = 1; row <= 60; ++row) {
      sate.SetCells(0, row, QString::number(row));
      sate.SetCells(1, row, QStringLiteral("Sat%1").arg(row));
      sate.SetCells(2, row, QStringLiteral("%1.%2").arg(row * 10).arg(row % 10));
      for (int c : {1, 2}) sate.SetCellColors(c, row, kDataColor);
    }
  }

  // Leaves one fixed header row, one fixed column and one empty data row that the fill routines
  // grow later. Data rows are 21 high and the header is headerHeight. widths needs at least one
  // entry per text.
  static void Header(grid::TProStringGrid& grid, const QStringList& texts, const std::vector<int>& widths,
                     int headerHeight) {
    grid.SetColCount(static_cast<int>(texts.size()));
    grid.SetRowCount(2);
    grid.SetFixedRows(1);
    grid.SetFixedCols(1);
    grid.SetDefaultRowHeight(21);
    grid.SetRowHeights(0, headerHeight);
    for (int c = 0; c < texts.size(); ++c) {
      grid.SetCells(c, 0, texts[c]);
      grid.SetColWidths(c, widths[c]);
    }
  }

  // Channels "<prefix>1" ...; every third one is scrambled.
  static void FillChannels(grid::TProStringGrid& grid, const QString& prefix, int count) {
    const QImage icon(16, 16, QImage::Format_RGB32);
    // The row count is count+1 for the header, but never below 2. With count 0 the single data row
    // is kept and emptied, which is what an empty list looks like.
    grid.SetRowCount(std::max(count, 1) + 1);
    if (count == 0) grid.ClearRect(0, 1, 2, 1);  // an empty list keeps one empty row
    for (int r = 1; r <= count; ++r) {
      // Rows 3, 6, 9 and so on are scrambled; row 1 is free to air.
      const bool scrambled = r % 3 == 0;
      grid.SetCells(0, r, QString::number(r));
      grid.SetCells(1, r, prefix + QString::number(r));
      grid.SetCellColors(1, r, kDataColor);
      // Column 2 holds no text, only the icon added below. Its colour marks the channel as free or
      // scrambled, which the print turns into an empty cell or "$".
      grid.ClearRect(2, r, 2, r);
      grid.SetCellColors(2, r, scrambled ? kScrambledColor : kFreeColor);
      grid.AddBitmap(2, r, icon, true, grid::TCellHAlign::haCenter, grid::TCellVAlign::vaCenter);
    }
  }

  void FillTransponders(int count) {
    // Rows are overwritten but never cleared. The frequency is 10700 + r, so transponder 252 reads
    // 10952 and 300 reads 11000; odd rows are " H" and even rows " V".
    tp.SetRowCount(std::max(count, 1) + 1);
    for (int r = 1; r <= count; ++r) {
      tp.SetCells(5, r, QString::number(r));
      tp.SetCells(0, r, QString::number(r));
      tp.SetCells(1, r, QString::number(10700 + r));
      tp.SetCells(2, r, r % 2 ? " H" : " V");
      tp.SetCells(3, r, "27500");
      tp.SetCells(4, r, "3/4");
      for (int c = 1; c <= 4; ++c) tp.SetCellColors(c, r, kDataColor);
    }
  }
};

class PrintDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    // These feed the page title, which in Polish reads "wersja 0.7".
    model_.VersionText = "0.7";
    model_.UILanguage = listcore::LanguagePolish;
    // Counts each printer setup, sets A4 and sends the first job to list.pdf. One print command
    // shows the setup once, and further jobs land beside it as list-2.pdf, list-3.pdf and so on.
    // setupAnswer_ is the user's choice in the setup.
    platform::print::SetPrinterSetupHook([this](platform::print::TPrinter& printer) {
      ++setupShown_;
      printer.Device().setPageSize(QPageSize(QPageSize::A4));
      printer.SetOutputFile(dir_.filePath("list.pdf"));
      return setupAnswer_;
    });
    platform::ui::SetMessageBoxHook(
        [this](platform::ui::MessageKind, const QString&, const QString& text) { messages_ << text; });
  }

  void TearDown() override {
    platform::print::SetPrinterSetupHook(nullptr);
    platform::ui::SetMessageBoxHook(nullptr);
  }

  // The four grids, then the satellite and transponder box captions and the file name for the
  // title, each read through a callback. The file name callback reads openFileName_ through this,
  // so a test may change it before building a dialog.
  TPrintSources Sources() {
    return {&grids_.kan,
            &grids_.rad,
            &grids_.sate,
            &grids_.tp,
            [] { return QStringLiteral("Satelity: 60"); },
            [] { return QStringLiteral("Transpondery"); },
            [this] { return openFileName_; }};
  }

  // Only the named boxes checked.
  static void Check(TDrukowanie& dialog, bool tv, bool radio, bool satellites, bool transponders) {
    dialog.ztv->SetChecked(tv);
    dialog.zrad->SetChecked(radio);
    dialog.zsat->SetChecked(satellites);
    dialog.ztra->SetChecked(transponders);
  }

  // The n-th job of the last print command (1-based).
  PdfProbe Job(int n) {
    return ReadPdf(dir_.filePath(n == 1 ? QStringLiteral("list.pdf") : QStringLiteral("list-%1.pdf").arg(n)));
  }

  // Sorted by name, so "list.pdf" comes after "list-2.pdf", because '-' sorts before '.'.
  QStringList JobFiles() { return QDir(dir_.path()).entryList({"*.pdf"}, QDir::Files, QDir::Name); }

  QTemporaryDir dir_;
  listcore::ListModel model_;
  MainWindowGrids grids_;
  QString openFileName_ = QStringLiteral("/home/user/lista.bin");
  int setupShown_ = 0;
  bool setupAnswer_ = true;
  QStringList messages_;
};

TEST_F(PrintDialog, TvPagesFollowTheLayoutOf63RowsInFourGroups) {
  const struct {
    int channels;
    int sddRows;
    int pages;
  } cases[] = {{252, 64, 1}, {253, 65, 2}, {504, 127, 2}, {0, 2, 1}};
  for (const auto& c : cases) {
    MainWindowGrids::FillChannels(grids_.kan, "TV", c.channels);
    TDrukowanie dialog(model_, Sources());
    Check(dialog, true, false, false, false);
    dialog.uokClick();
    EXPECT_EQ(dialog.sdd->RowCount(), c.sddRows) << c.channels;
    const PdfProbe pdf = Job(1);
    ASSERT_EQ(pdf.pages, c.pages) << c.channels;
    for (const QString& page : pdf.pageTexts)
      EXPECT_EQ(page.count("Nazwa kanalu"), 4) << c.channels << page.toStdString();  // the header on every page
    if (c.channels >= 252) {
      // Page 1: row 1 holds channels 1, 64, 127, 190 and row 63 channels 63, 126, 189, 252.
      const QStringList rows = pdf.pageTexts[0].split('\n');
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& line) {
        return line.contains(QRegularExpression("TV1\\b.*TV64\\b.*TV127\\b.*TV190\\b"));
      }));
      EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& line) {
        return line.contains(QRegularExpression("TV63\\b.*TV126\\b.*TV189\\b.*TV252\\b"));
      }));
      EXPECT_FALSE(pdf.pageTexts[0].contains(QRegularExpression("TV253\\b")));
    }
  }
  // 253 channels: the second page's first row holds channel 253 in group 0 and nothing else.
  MainWindowGrids::FillChannels(grids_.kan, "TV", 253);
  TDrukowanie dialog(model_, Sources());
  dialog.uokClick();
  // Row 64 is the second page's first row. Channel 253 fills group 0's number, name and icon
  // cells, and the other groups' columns stay empty.
  EXPECT_EQ(dialog.sdd->Cells(0, 64), "253");
  EXPECT_EQ(dialog.sdd->Cells(1, 64), "TV253");
  EXPECT_EQ(dialog.sdd->CellColors(2, 64), kFreeColor);  // channel 253 is free to air
  for (int c = 4; c < 15; ++c) EXPECT_EQ(dialog.sdd->Cells(c, 64), "") << c;
  EXPECT_TRUE(Job(1).pageTexts.value(1).contains(QRegularExpression("TV253\\b")));
}

TEST_F(PrintDialog, PageShowsTitleDateTimeAndScrambledMarks) {
  MainWindowGrids::FillChannels(grids_.kan, "TV", 6);
  // Reading the clock before and after the print lets the check pass when the minute or day turns
  // during the job.
  const QDateTime before = QDateTime::currentDateTime();
  TDrukowanie dialog(model_, Sources());
  dialog.uokClick();
  const QDateTime after = QDateTime::currentDateTime();
  const PdfProbe pdf = Job(1);
  ASSERT_EQ(pdf.pages, 1);
  const QString& page = pdf.pageTexts[0];
  EXPECT_TRUE(page.contains("Darevi - lista kanałów, wersja 0.7 - /home/user/lista.bin")) << page.toStdString();
  EXPECT_TRUE(page.contains(before.toString("dd/MM/yyyy")) || page.contains(after.toString("dd/MM/yyyy")));
  EXPECT_TRUE(page.contains(before.toString("HH:mm")) || page.contains(after.toString("HH:mm")));
  // Channels 3 and 6 are scrambled: their icon column prints "$".
  EXPECT_EQ(page.count("$"), 2) << page.toStdString();
  EXPECT_TRUE(page.contains(QRegularExpression("TV3\\s+\\$")));
  EXPECT_TRUE(page.contains(QRegularExpression("TV6\\s+\\$")));

  // A free-to-air channel prints an empty cell in the free-to-air colour.
  EXPECT_EQ(dialog.sdd->Cells(2, 1), "");
  EXPECT_EQ(dialog.sdd->CellColors(2, 1), kFreeColor);
  EXPECT_EQ(dialog.sdd->Cells(2, 3), "$");
  EXPECT_EQ(dialog.sdd->CellColors(2, 3), kScrambledColor);
  EXPECT_EQ(dialog.sdd->CellAlignments(2, 3), platform::ui::TAlignment::taCenter);
}

// The title names the list's file: a long path loses the middle of its
// folders so that the title stays between the margins and the file name
// prints whole, in every language.
TEST_F(PrintDialog, ALongPathShortensItsFoldersAndKeepsTheFileNameWithinTheMargins) {
  // 5 mm in points: 50/254 inch times 72, about 14.17.
  constexpr double kMarginPoints = 50 * 72 / 254.0;
  const QString name = QStringLiteral("moja-lista-kanalow-2024.bin");
  QString folders = QStringLiteral("/home/user");
  // Twelve long folders make the path far wider than the page.
  for (int i = 0; i < 12; ++i) folders += QStringLiteral("/archiwum-odbiornika-%1").arg(i);
  openFileName_ = folders + QLatin1Char('/') + name;
  MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
  // Each language gets a new dialog, built after the model's language is set.
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    SCOPED_TRACE(language);
    model_.UILanguage = language;
    TDrukowanie dialog(model_, Sources());
    Check(dialog, true, false, false, false);
    dialog.uokClick();
    const QString title = dialog.sdd->PrintSettings().TitleText;
    // The title keeps the start of the path and the whole file name, with an ellipsis standing for
    // the folders taken out between them.
    EXPECT_TRUE(title.contains(QStringLiteral("…")) && title.endsWith(QLatin1Char('/') + name)) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("/home/user/archiwum-odbiornika-"))) << title.toStdString();

    const PdfProbe pdf = Job(1);
    ASSERT_EQ(pdf.pageWords.size(), 1);
    // The path has no spaces, so it reads back as one word starting with "/home/".
    const auto path = std::find_if(pdf.pageWords[0].begin(), pdf.pageWords[0].end(),
                                   [](const testsupport::PdfWord& word) { return word.text.startsWith("/home/"); });
    ASSERT_NE(path, pdf.pageWords[0].end());
    EXPECT_TRUE(path->text.endsWith(QLatin1Char('/') + name)) << path->text.toStdString();
    // Half a point of slack allows for rounding in the PDF's coordinates.
    EXPECT_LE(path->right, pdf.pageWidth - kMarginPoints + 0.5);
    // Checks the ink on the page, not only the text layer: no word is cut, and nothing drawn lies
    // outside the margins.
    const testsupport::PdfInk ink(dir_.filePath("list.pdf"), 1);
    ASSERT_TRUE(ink.Valid());
    EXPECT_TRUE(ink.WordsNotWhole(pdf.pageWords[0]).isEmpty());
    const QRectF printed = ink.Box();
    EXPECT_GE(printed.left(), kMarginPoints - 0.5);
    EXPECT_LE(printed.right(), pdf.pageWidth - kMarginPoints + 0.5);
    // So that each language's job is read from a file of its own.
    QFile::remove(dir_.filePath("list.pdf"));
  }
}

// A list's names are data: they print with every character, whatever
// they start with or contain.
TEST_F(PrintDialog, NamesPrintAsTheyAre) {
  // Names that look like RTF, a leading bar with a backslash, or HTML tags must print as plain
  // characters.
  const QStringList names = {R"({\rtf1 Sport})", R"(|\TV Polonia)", "<B>Kino</B> 1"};
  MainWindowGrids::FillChannels(grids_.kan, "TV", static_cast<int>(names.size()));
  for (int r = 1; r <= names.size(); ++r) grids_.kan.SetCells(1, r, names[r - 1]);
  TDrukowanie dialog(model_, Sources());
  Check(dialog, true, false, false, false);
  dialog.uokClick();
  const PdfProbe pdf = Job(1);
  ASSERT_EQ(pdf.pages, 1);
  for (const QString& name : names) EXPECT_TRUE(pdf.pageTexts[0].contains(name)) << pdf.pageTexts[0].toStdString();
}

// The colour of the page at (x, y) points.
QColor ColourAt(const QImage& page, double x, double y, int dpi) {
  // Points to pixels: at 100 dpi, 72 points is pixel 100.
  return page.pixelColor(static_cast<int>(x * dpi / 72), static_cast<int>(y * dpi / 72));
}

// The first word with exactly this text, or null when none has it.
const testsupport::PdfWord* FindWord(const QList<testsupport::PdfWord>& words, const QString& text) {
  for (const auto& word : words)
    if (word.text == text) return &word;
  return nullptr;
}

TEST_F(PrintDialog, CellsPrintInTheirGridColours) {
  MainWindowGrids::FillChannels(grids_.kan, "TV", 6);
  TDrukowanie dialog(model_, Sources());
  dialog.uokClick();
  const PdfProbe pdf = Job(1);
  ASSERT_EQ(pdf.pageWords.size(), 1);
  constexpr int kDpi = 100;
  const QImage page = testsupport::RenderPdfPage(dir_.filePath("list.pdf"), 1, kDpi);
  ASSERT_FALSE(page.isNull());
  // One point left of "FTA" falls inside the first group's icon column, on the header row or on a
  // channel's row.
  const auto* fta = FindWord(pdf.pageWords[0], "FTA");  // the first group's icon column
  ASSERT_TRUE(fta);
  // The vertical middle of a channel name's word, which is the middle of its row; -1 when the name
  // is not found.
  const auto rowMiddle = [&](const char* name) {
    const auto* word = FindWord(pdf.pageWords[0], name);
    return word ? (word->top + word->bottom) / 2 : -1.0;
  };
  const auto* tv1 = FindWord(pdf.pageWords[0], "TV1");
  ASSERT_TRUE(tv1);
  const struct {
    const char* what;
    double x, y;
    TColor colour;
  } samples[] = {
      {"free-to-air icon cell", fta->left - 1, rowMiddle("TV1"), kFreeColor},
      {"scrambled icon cell", fta->left - 1, rowMiddle("TV3"), kScrambledColor},
      {"name cell", tv1->right + 5, rowMiddle("TV1"), kDataColor},
      {"number cell", tv1->left - 4, rowMiddle("TV1"), 0xFFF4EA},
      {"header cell", fta->left - 1, (fta->top + fta->bottom) / 2, 0xFFF4EA},
      {"group 1 past the list", fta->right + 60, rowMiddle("TV1"), kWhite},
  };
  for (const auto& s : samples) {
    const QColor expected = platform::ui::ToQColor(s.colour);
    const QColor actual = ColourAt(page, s.x, s.y, kDpi);
    // A tolerance of 3 per channel allows for colour rounding in the rendering.
    EXPECT_NEAR(actual.red(), expected.red(), 3) << s.what;
    EXPECT_NEAR(actual.green(), expected.green(), 3) << s.what;
    EXPECT_NEAR(actual.blue(), expected.blue(), 3) << s.what;
  }
}

TEST_F(PrintDialog, TenRadioChannelsLeaveGroupsOneToThreeWhiteAndEmpty) {
  MainWindowGrids::FillChannels(grids_.rad, "Radio", 10);
  TDrukowanie dialog(model_, Sources());
  Check(dialog, false, true, false, false);
  dialog.uokClick();
  // The header plus ten rows: ten radio channels fill only group 0, and every cell of columns 3 to
  // 14 is empty and white.
  ASSERT_EQ(dialog.sdd->RowCount(), 11);
  EXPECT_EQ(dialog.sdd->Cells(1, 10), "Radio10");
  EXPECT_EQ(dialog.sdd->CellColors(0, 10), 0xFFF4EA);
  for (int row = 1; row <= 10; ++row) {
    for (int c = 3; c < 15; ++c) {
      EXPECT_EQ(dialog.sdd->Cells(c, row), "") << c << "," << row;
      EXPECT_EQ(dialog.sdd->CellColors(c, row), kWhite) << c << "," << row;
    }
  }
  const PdfProbe pdf = Job(1);
  ASSERT_EQ(pdf.pages, 1);
  EXPECT_TRUE(pdf.pageTexts[0].contains("Radio10"));
}

TEST_F(PrintDialog, SatellitesPrintAllSixtyRows) {
  TDrukowanie dialog(model_, Sources());
  Check(dialog, false, false, true, false);
  dialog.uokClick();
  // Unlike the channel lists, the satellites keep the grid's own three columns, with one row per
  // satellite.
  EXPECT_EQ(dialog.sdd->RowCount(), 61);
  EXPECT_EQ(dialog.sdd->ColCount(), 3);
  EXPECT_EQ(dialog.sdd->CellColors(1, 60), kDataColor);
  const PdfProbe pdf = Job(1);
  ASSERT_EQ(pdf.pages, 1);
  for (const char* text : {"Nazwa satelity", "Sat1", "Sat60", "600.0"})
    EXPECT_TRUE(pdf.pageTexts[0].contains(text)) << text;
}

TEST_F(PrintDialog, EachCheckedListIsAJobOfItsOwnInOrder) {
  MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
  MainWindowGrids::FillChannels(grids_.rad, "Radio", 2);
  grids_.FillTransponders(300);
  TDrukowanie dialog(model_, Sources());
  // Shown first, so that closing after the print can be checked.
  dialog.show();
  Check(dialog, true, true, true, true);
  dialog.uokClick();
  EXPECT_FALSE(dialog.isVisible());
  // Four checked lists give four job files, which are read back in order as TV, radio, satellites
  // and transponders.
  EXPECT_EQ(JobFiles(), QStringList({"list-2.pdf", "list-3.pdf", "list-4.pdf", "list.pdf"}));
  EXPECT_TRUE(Job(1).pageTexts.value(0).contains("TV3"));
  EXPECT_TRUE(Job(2).pageTexts.value(0).contains("Radio2"));
  EXPECT_TRUE(Job(3).pageTexts.value(0).contains("Sat60"));
  // 300 transponders: 252 on the first page, the rest on the second.
  const PdfProbe transponders = Job(4);
  ASSERT_EQ(transponders.pages, 2);
  // The transponder layout has more columns than the channel layout's 15, yet still holds 252
  // transponders on a page.
  EXPECT_EQ(dialog.sdd->ColCount(), 23);
  // Transponder 252 (10952) ends the first page, and 253 (10953) starts the second one.
  EXPECT_TRUE(transponders.pageTexts[0].contains("10952"));
  EXPECT_FALSE(transponders.pageTexts[0].contains("10953"));
  EXPECT_TRUE(transponders.pageTexts[1].contains("11000"));
  EXPECT_EQ(transponders.pageTexts[1].count("Czest."), 4);
}

// A list without rows (an empty list, a satellite without transponders)
// prints its title and header, and the lists checked with it print too.
TEST_F(PrintDialog, AListWithoutRowsPrintsItsTitleAndHeaderAndTheOthersPrint) {
  const struct {
    const char* name;
    grid::TProStringGrid MainWindowGrids::*empty;
    const char* header;
  } cases[] = {{"TV channels", &MainWindowGrids::kan, "Nazwa kanalu"},
               {"transponders", &MainWindowGrids::tp, "Czest."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's jobs, so numbering starts again at list.pdf.
    for (const QString& file : JobFiles()) QFile::remove(dir_.filePath(file));
    MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
    MainWindowGrids::FillChannels(grids_.rad, "Radio", 2);
    grids_.FillTransponders(5);
    (grids_.*c.empty).SetRowCount(1);  // the header row alone
    TDrukowanie dialog(model_, Sources());
    dialog.show();
    Check(dialog, true, true, true, true);
    dialog.uokClick();
    EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
    EXPECT_FALSE(dialog.isVisible());
    ASSERT_EQ(JobFiles().size(), 4);
    // "10705" is the fifth and last transponder (10700 + 5).
    const QStringList wanted[] = {{"TV3"}, {"Radio2"}, {"Sat60"}, {"10705"}};
    for (int job = 1; job <= 4; ++job) {
      const PdfProbe pdf = Job(job);
      ASSERT_EQ(pdf.pages, 1) << job;
      const QString& page = pdf.pageTexts[0];
      EXPECT_TRUE(page.contains("Darevi - lista kanałów, wersja 0.7 - /home/user/lista.bin")) << job;
      const bool empty =
          (job == 1 && c.empty == &MainWindowGrids::kan) || (job == 4 && c.empty == &MainWindowGrids::tp);
      // An emptied list still prints its header once per group.
      if (empty)
        EXPECT_EQ(page.count(c.header), 4) << page.toStdString();
      else
        EXPECT_TRUE(page.contains(wanted[job - 1][0])) << job << page.toStdString();
    }
  }
}

// Whatever font the printer gives for the layout's font, every list prints
// every character of its names, numbers and headers, on one page width
// between the margins of 5 mm.
TEST_F(PrintDialog, WideTextsPrintWholeBetweenTheMargins) {
  constexpr double kMarginPoints = 50 * 72 / 254.0;
  const QStringList names = {"WWWWWWWWWWWWWWWW", "POLSAT SPORT EXT", "ŚŻŹĆŃÓŁĘĄ ŚŻŹĆŃÓ",
                             "MMMMMMMMMMMMMMMM"};
  // Numbers run from 3749 to 4000. Names cycle by r % 4, so the Ws name falls on every fourth row,
  // 63 times.
  constexpr int kChannels = 252;  // a full page
  grids_.kan.SetRowCount(kChannels + 1);
  for (int r = 1; r <= kChannels; ++r) {
    grids_.kan.SetCells(0, r, QString::number(3748 + r));  // up to 4000
    grids_.kan.SetCells(1, r, names[r % names.size()]);
    grids_.kan.SetCellColors(1, r, kDataColor);
    grids_.kan.SetCellColors(2, r, r % 2 ? kScrambledColor : kFreeColor);
  }
  // Wider names than the channels use, to test the satellite list's widest column.
  for (int row = 1; row <= 60; ++row) grids_.sate.SetCells(1, row, QStringLiteral("WWWWWWWWWWWWWWWWWW"));  // 18 letters
  grids_.FillTransponders(kChannels);
  // Transponder numbers run from 1749 to 2000.
  for (int r = 1; r <= kChannels; ++r) grids_.tp.SetCells(0, r, QString::number(1748 + r));
  TDrukowanie dialog(model_, Sources());
  Check(dialog, true, false, true, true);
  dialog.uokClick();
  const struct {
    const char* list;
    std::vector<std::pair<QString, int>> whole;  // texts and how often each prints
  } jobs[] = {
      {"TV channels", {{"WWWWWWWWWWWWWWWW", kChannels / 4}, {"FTA", 4}, {"4000", 1}}},
      {"satellites", {{"WWWWWWWWWWWWWWWWWW", 60}}},
      {"transponders", {{"2000", 1}}},
  };
  for (int job = 1; job <= static_cast<int>(std::size(jobs)); ++job) {
    SCOPED_TRACE(jobs[job - 1].list);
    const QString file = dir_.filePath(job == 1 ? QStringLiteral("list.pdf") : QStringLiteral("list-%1.pdf").arg(job));
    const PdfProbe pdf = ReadPdf(file);
    // One page per job also shows that no column was pushed onto a page of its own.
    ASSERT_EQ(pdf.pages, 1);  // no column pushed onto a page of its own
    for (const auto& [text, count] : jobs[job - 1].whole)
      EXPECT_EQ(std::count_if(pdf.pageWords[0].begin(), pdf.pageWords[0].end(),
                              [&text](const testsupport::PdfWord& word) { return word.text == text; }),
                count)
          << text.toStdString();
    const testsupport::PdfInk ink(file, 1);
    ASSERT_TRUE(ink.Valid());
    const QStringList notWhole = ink.WordsNotWhole(pdf.pageWords[0]);
    EXPECT_TRUE(notWhole.isEmpty()) << notWhole.join(' ').toStdString();
    const QRectF printed = ink.Box();
    EXPECT_GE(printed.left(), kMarginPoints - 0.5);
    EXPECT_LE(printed.right(), pdf.pageWidth - kMarginPoints + 0.5);
  }
}

TEST_F(PrintDialog, SetupAnswerDecidesWhetherAnythingPrints) {
  MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
  const struct {
    bool answer;
    bool anyChecked;
    bool printed;
    bool closes;
  } cases[] = {
      {false, true, false, false},  // cancelled: nothing printed, the dialog stays
      {true, false, false, true},   // nothing checked: the dialog closes after the printer dialog
      {true, true, true, true},
  };
  for (const auto& c : cases) {
    // Each case starts without list.pdf, so its existence afterwards means this case printed.
    QFile::remove(dir_.filePath("list.pdf"));
    setupAnswer_ = c.answer;
    setupShown_ = 0;
    TDrukowanie dialog(model_, Sources());
    dialog.show();
    Check(dialog, c.anyChecked, false, false, false);
    dialog.uokClick();
    // The printer setup comes once per click, whether the user then cancels it or nothing is
    // checked.
    EXPECT_EQ(setupShown_, 1);
    EXPECT_EQ(QFile::exists(dir_.filePath("list.pdf")), c.printed) << c.answer << c.anyChecked;
    EXPECT_EQ(!dialog.isVisible(), c.closes) << c.answer << c.anyChecked;
  }
}

TEST_F(PrintDialog, FailedJobIsReportedAndTheDialogStays) {
  // The output folder does not exist, so writing the job fails.
  platform::print::SetPrinterSetupHook([this](platform::print::TPrinter& printer) {
    printer.SetOutputFile(dir_.filePath("no/such/folder/list.pdf"));
    return true;
  });
  MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
  TDrukowanie dialog(model_, Sources());
  dialog.show();
  dialog.uokClick();
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_EQ(messages_.size(), 1);
  // The message names the output file that failed.
  EXPECT_TRUE(messages_[0].contains("no/such/folder/list.pdf")) << messages_[0].toStdString();
}

TEST_F(PrintDialog, CaptionsAndTitleFollowTheInterfaceLanguage) {
  const struct {
    int language;
    const char* print;
    const char* title;
  } cases[] = {
      {listcore::LanguagePolish, "Drukuj", "Darevi - lista kanałów, wersja 0.7 - /home/user/lista.bin"},
      {listcore::LanguageEnglish, "Print", "Darevi channel list, version 0.7 - /home/user/lista.bin"},
      {listcore::LanguageGreek, "Εκτύπωση", "Darevi - λίστα καναλιών - /home/user/lista.bin"},
      {listcore::LanguageGerman, "Drucken", "Darevi Kanalliste, Version 0.7 - /home/user/lista.bin"},
  };
  for (const auto& c : cases) {
    model_.UILanguage = c.language;
    TDrukowanie dialog(model_, Sources());
    // Showing the dialog sets its captions from the language and checks the TV box.
    dialog.show();  // FormShow
    EXPECT_EQ(dialog.uok->Caption(), QString::fromUtf8(c.print));
    EXPECT_EQ(dialog.zsat->Caption(), "Satelity: 60");
    EXPECT_EQ(dialog.ztra->Caption(), "Transpondery");
    EXPECT_TRUE(dialog.ztv->Checked());
    // PreparePrintGrid builds sdd and its title for the named list without printing. "ssat" is
    // accepted, and an unknown name such as "sxyz" is refused.
    ASSERT_TRUE(dialog.PreparePrintGrid("ssat"));
    EXPECT_EQ(dialog.sdd->PrintSettings().TitleText, QString::fromUtf8(c.title));
  }
  TDrukowanie dialog(model_, Sources());
  EXPECT_FALSE(dialog.PreparePrintGrid("sxyz"));
}

}  // namespace
}  // namespace editor

namespace editor {
namespace {

// The print dialog is worked from the keyboard: Enter on a list box prints,
// as the print button does; Tab reaches the close button and Space on it
// closes the dialog without printing; Esc closes it too.
TEST_F(PrintDialog, EnterPrintsAndTheKeyboardReachesAndPressesTheButtons) {
  MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
  TDrukowanie dialog(model_, Sources());
  // Reopens the same dialog before each key step, with only TV checked and the focus on its box.
  auto open = [&] {
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    Check(dialog, true, false, false, false);
    dialog.ztv->setFocus();
  };
  open();
  QTest::keyClick(dialog.ztv, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(JobFiles(), QStringList({"list.pdf"}));

  // Removing the first job means the list of job files must still be empty at the end, after Space
  // and Esc closed the dialog.
  QFile::remove(dir_.filePath("list.pdf"));
  open();
  std::vector<QWidget*> reached;
  // Presses Tab up to ten times and keeps the buttons reached; the print button must come before
  // the close button.
  for (int i = 0; i < 10 && reached.size() < 2; ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    if (focus == dialog.uok || focus == dialog.SwareCtl1) reached.push_back(focus);
  }
  EXPECT_EQ(reached, std::vector<QWidget*>({dialog.uok, dialog.SwareCtl1}));
  QTest::keyClick(dialog.SwareCtl1, Qt::Key_Space);
  EXPECT_FALSE(dialog.isVisible());

  open();
  QTest::keyClick(dialog.ztv, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(JobFiles().isEmpty());
}

// The lists to print are chosen from the keyboard: Tab goes from box to
// box and marks the one it reached, Space turns it over, and Enter prints
// what is checked.
TEST_F(PrintDialog, TabAndSpaceChooseTheListsAndEnterPrintsThem) {
  MainWindowGrids::FillChannels(grids_.kan, "TV", 3);
  MainWindowGrids::FillChannels(grids_.rad, "Radio", 2);
  TDrukowanie dialog(model_, Sources());
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  Check(dialog, true, false, false, false);
  dialog.uok->setFocus();
  auto look = [&](QWidget* box) { return dialog.grab(box->geometry()).toImage(); };
  // Taken while the focus is on the print button, so the radio box is not marked.
  const QImage unfocused = look(dialog.zrad);
  for (int i = 0; i < 10 && QApplication::focusWidget() != dialog.ztv; ++i)
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dialog.ztv);
  // TV was checked, so Space unchecks it.
  QTest::keyClick(dialog.ztv, Qt::Key_Space);
  QTest::keyClick(dialog.ztv, Qt::Key_Tab);
  ASSERT_EQ(QApplication::focusWidget(), dialog.zrad);
  EXPECT_NE(look(dialog.zrad), unfocused) << "the box with the focus is marked";
  QTest::keyClick(dialog.zrad, Qt::Key_Space);
  EXPECT_FALSE(dialog.ztv->Checked());
  EXPECT_TRUE(dialog.zrad->Checked());
  QTest::keyClick(dialog.zrad, Qt::Key_Return);
  EXPECT_FALSE(dialog.isVisible());
  ASSERT_EQ(JobFiles(), QStringList({"list.pdf"}));
  EXPECT_TRUE(Job(1).pageTexts.value(0).contains("Radio2"));
}

// The four lists are a group of boxes: the arrow keys move from one to the
// next and back, stay on the last, and choose nothing.
TEST_F(PrintDialog, ArrowKeysMoveBetweenTheListsAndChooseNothing) {
  TDrukowanie dialog(model_, Sources());
  dialog.show();
  dialog.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  // The focus arrives as it would by Tab, on the first of the four boxes.
  dialog.ztv->setFocus(Qt::TabFocusReason);
  const struct {
    Qt::Key key;
    QWidget* focus;
  } steps[] = {
      {Qt::Key_Down, dialog.zrad}, {Qt::Key_Right, dialog.zsat}, {Qt::Key_Down, dialog.ztra},
      {Qt::Key_Up, dialog.zsat},   {Qt::Key_Left, dialog.zrad},  {Qt::Key_Up, dialog.ztv},
      {Qt::Key_Down, dialog.zrad}, {Qt::Key_Down, dialog.zsat},  {Qt::Key_Down, dialog.ztra},
      {Qt::Key_Down, dialog.ztra},
  };
  for (const auto& step : steps) {
    QTest::keyClick(QApplication::focusWidget(), step.key);
    EXPECT_EQ(QApplication::focusWidget(), step.focus) << step.key;
  }
  // The arrows only move the focus. TV is still the one box checked when the dialog is shown.
  EXPECT_TRUE(dialog.ztv->Checked());
  EXPECT_FALSE(dialog.zrad->Checked());
  EXPECT_FALSE(dialog.zsat->Checked());
  EXPECT_FALSE(dialog.ztra->Checked());
}

}  // namespace
}  // namespace editor
