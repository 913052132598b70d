// The printer object over QPrinter.
#include "platform/print/printer.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <cmath>

namespace platform::print {
namespace {

// 25.4 millimetres to the inch make 254 tenths of a millimetre.
constexpr int kTenthsMmPerInch = 254;

// "dir/list.pdf" as the n-th file of a series: "dir/list-n.pdf".
QString SeriesFileName(const QString& fileName, int n) {
  // The first job of a series, and any n below 1, keeps the name unchanged.
  if (n <= 1) return fileName;
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  QString base = fileName;
  // Only the last suffix is cut, so "a.tar.gz" with n 3 becomes "a.tar-3.gz"; a name without a dot
  // just gets the number appended, "list" becoming "list-2".
  if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
  return base + QStringLiteral("-%1").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

}  // namespace

int PixelsToTenthsMm(int pixels, int pixelsPerInch) {
  // Rounded to the nearest tenth: 600 pixels at 600 pixels per inch give 254.
  return static_cast<int>(std::lround(static_cast<double>(pixels) * kTenthsMmPerInch / pixelsPerInch));
}

// Left unrounded: at 600 pixels per inch one tenth of a millimetre is about 2.36 pixels, the scale
// BeginDoc gives the painter.
double TenthsMmToPixels(double tenths, int pixelsPerInch) { return tenths * pixelsPerInch / kTenthsMmPerInch; }

TPrinter::TPrinter() = default;

QPrinter& TPrinter::Printer() const {
  // Built on first use even from const members, which is why printer_ is mutable.
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer_->setFullPage(false);
    printer_->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
  }
  return *printer_;
}

TPrinter::~TPrinter() {
  if (painter_) painter_->end();
}

void TPrinter::SetOutputFile(const QString& fileName) {
  // Changing the output format resets the page; the page chosen stays.
  const QPageLayout layout = Printer().pageLayout();
  Printer().setOutputFormat(QPrinter::PdfFormat);
  Printer().setPageLayout(layout);
  Printer().setOutputFileName(fileName);
}

TPrinterOrientation TPrinter::Orientation() const {
  return Printer().pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                       : TPrinterOrientation::poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation value) {
  Printer().setPageOrientation(value == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

int TPrinter::PixelsPerInchX() const { return Printer().logicalDpiX(); }
int TPrinter::PixelsPerInchY() const { return Printer().logicalDpiY(); }
int TPrinter::PageWidth() const { return Printer().width(); }
int TPrinter::PageHeight() const { return Printer().height(); }

void TPrinter::StartSeries() {
  seriesFile_.clear();
  seriesJobs_ = 0;
}

void TPrinter::BeginDoc(const QString& title) {
  // One job at a time: a second BeginDoc before EndDoc raises.
  if (painter_) throw EPrinter("Printing in progress");
  // The setup dialog may have chosen another file since the series began.
  const QString chosen = Printer().outputFileName();
  // An unchanged file continues the count; a new file, or a switch between printer and file,
  // restarts it at the first job.
  if (chosen != seriesFile_) {
    seriesFile_ = chosen;
    seriesJobs_ = 0;
  }
  ++seriesJobs_;
  // A system printer has no output file and gets no series name; with "out.pdf" chosen, the third
  // job writes "out-3.pdf".
  if (!chosen.isEmpty()) Printer().setOutputFileName(SeriesFileName(seriesFile_, seriesJobs_));
  Printer().setDocName(title);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&Printer())) {
    const QString file = Printer().outputFileName();
    // The chosen name is restored so the dialog and the next job start from it; the count was
    // already raised, so the next job takes the following number.
    if (!chosen.isEmpty()) Printer().setOutputFileName(seriesFile_);
    throw EPrinter(chosen.isEmpty() ? "The printer cannot be opened"
                                    : "The file " + file.toStdString() + " cannot be written");
  }
  // One painter unit becomes one tenth of a millimetre on each axis separately, as the two
  // resolutions can differ.
  painter->scale(TenthsMmToPixels(1, PixelsPerInchX()), TenthsMmToPixels(1, PixelsPerInchY()));
  painter_ = std::move(painter);
}

void TPrinter::NewPage() {
  // Outside a job this does nothing.
  if (painter_) Printer().newPage();
}

bool TPrinter::EndDoc() {
  if (!painter_) return false;
  // The painter is dropped even when end fails, so a new job can start.
  const bool ended = painter_->end();
  painter_.reset();
  // The setup dialog shows the file the user chose, not the series' last.
  if (!seriesFile_.isEmpty()) Printer().setOutputFileName(seriesFile_);
  // The job counts as done only when the painter ended and the device is not in its error state.
  return ended && Printer().printerState() != QPrinter::Error;
}

}  // namespace platform::print
