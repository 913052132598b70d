// The printer object: page metrics in tenths of a millimetre, numbered files
// for a series of jobs, and a job that cannot start.
#include "platform/print/printer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include "tests/support/pdfprobe.h"

namespace platform::print {
namespace {

// Prints one job with the title on every page, so each PDF read back can be matched to its job; a
// failed ASSERT here returns only from this helper, not from the calling test.
void PrintPages(TPrinter& printer, const QString& title, int pages) {
  printer.BeginDoc(title);
  for (int page = 1; page <= pages; ++page) {
    if (page > 1) printer.NewPage();
    printer.Painter().drawText(100, 100, QStringLiteral("page %1 of %2").arg(page).arg(title));
  }
  ASSERT_TRUE(printer.EndDoc());
}

TEST(Printer, A4PageMeasuresInTenthsOfAMillimetre) {
  TPrinter printer;
  printer.Device().setPageSize(QPageSize(QPageSize::A4));
  printer.SetOutputFile("unused.pdf");  // keeps the page chosen
  for (const auto orientation : {TPrinterOrientation::poPortrait, TPrinterOrientation::poLandscape}) {
    printer.SetOrientation(orientation);
    EXPECT_EQ(printer.Orientation(), orientation);
    const bool portrait = orientation == TPrinterOrientation::poPortrait;
    // Page pixels converted back at the device's own resolution must give A4's 210 x 297 mm,
    // swapped in landscape, within 2 tenths of a millimetre.
    EXPECT_NEAR(PixelsToTenthsMm(printer.PageWidth(), printer.PixelsPerInchX()), portrait ? 2100 : 2970, 2);
    EXPECT_NEAR(PixelsToTenthsMm(printer.PageHeight(), printer.PixelsPerInchY()), portrait ? 2970 : 2100, 2);
  }
  // 96 pixels at 96 per inch is one inch, 25.4 mm, so 254 tenths; the reverse, 254 tenths at 600
  // dpi, is exactly 600 pixels.
  EXPECT_EQ(PixelsToTenthsMm(96, 96), 254);
  EXPECT_DOUBLE_EQ(TenthsMmToPixels(254, 600), 600);
}

TEST(Printer, SeriesOfJobsKeepsEveryJobInAFileOfItsOwn) {
  QTemporaryDir dir;
  TPrinter printer;
  const QString chosen = dir.filePath("list.pdf");
  printer.SetOutputFile(chosen);
  // Within a series, the first job writes the chosen file and each later job writes a numbered
  // sibling: list.pdf, list-2.pdf, list-3.pdf, as the table below expects.
  printer.StartSeries();
  PrintPages(printer, "tv", 2);
  PrintPages(printer, "radio", 1);
  PrintPages(printer, "satellites", 1);
  EXPECT_EQ(printer.Device().outputFileName(), chosen);  // the setup dialog shows the user's choice

  const struct {
    const char* file;
    const char* title;
    int pages;
  } expected[] = {{"list.pdf", "tv", 2}, {"list-2.pdf", "radio", 1}, {"list-3.pdf", "satellites", 1}};
  for (const auto& e : expected) {
    const auto pdf = testsupport::ReadPdf(dir.filePath(e.file));
    EXPECT_EQ(pdf.pages, e.pages) << e.file;
    EXPECT_EQ(pdf.title, e.title) << e.file;
    ASSERT_FALSE(pdf.pageTexts.isEmpty()) << e.file;
    EXPECT_TRUE(pdf.pageTexts[0].contains(QStringLiteral("page 1 of %1").arg(e.title))) << e.file;
  }

  // A new series writes the chosen file again.
  printer.StartSeries();
  PrintPages(printer, "again", 1);
  EXPECT_EQ(testsupport::ReadPdf(chosen).title, "again");
  // Starting the series again resets the numbering, so the single job overwrote list.pdf and no
  // fourth file appeared.
  EXPECT_FALSE(QFile::exists(dir.filePath("list-4.pdf")));
}

TEST(Printer, JobThatCannotStartRaisesAndLeavesNoJobOpen) {
  QTemporaryDir dir;
  TPrinter printer;
  printer.SetOutputFile(dir.filePath("missing/folder/list.pdf"));
  // The folder does not exist, so the job cannot start: BeginDoc throws EPrinter, and afterwards
  // the printer is not printing, EndDoc reports failure, and the chosen file name is kept.
  EXPECT_THROW(printer.BeginDoc("job"), EPrinter);
  EXPECT_FALSE(printer.Printing());
  EXPECT_FALSE(printer.EndDoc());
  EXPECT_EQ(printer.Device().outputFileName(), dir.filePath("missing/folder/list.pdf"));
}

}  // namespace
}  // namespace platform::print
