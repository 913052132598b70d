// The printer object over QPrinter.
#include "platform/print/printer.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <cmath>

namespace platform::print {
namespace {

constexpr int kTenthsMmPerInch = 254;

// "dir/list.pdf" as the n-th file of a series: "dir/list-n.pdf".
QString SeriesFileName(const QString& fileName, int n) {
  if (n <= 1) return fileName;
  const QFileInfo info(fileName);
  const QString suffix = info.suffix();
  QString base = fileName;
  if (!suffix.isEmpty()) base.chop(suffix.size() + 1);
  return base + QStringLiteral("-%1").arg(n) + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

}  // namespace

int PixelsToTenthsMm(int pixels, int pixelsPerInch) {
  return static_cast<int>(std::lround(static_cast<double>(pixels) * kTenthsMmPerInch / pixelsPerInch));
}

double TenthsMmToPixels(double tenths, int pixelsPerInch) { return tenths * pixelsPerInch / kTenthsMmPerInch; }

TPrinter::TPrinter() : printer_(QPrinter::HighResolution) {
  printer_.setFullPage(false);
  printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

TPrinter::~TPrinter() {
  if (painter_) painter_->end();
}

void TPrinter::SetOutputFile(const QString& fileName) {
  // Changing the output format resets the page; the page chosen stays.
  const QPageLayout layout = printer_.pageLayout();
  printer_.setOutputFormat(QPrinter::PdfFormat);
  printer_.setPageLayout(layout);
  printer_.setOutputFileName(fileName);
}

TPrinterOrientation TPrinter::Orientation() const {
  return printer_.pageLayout().orientation() == QPageLayout::Landscape ? TPrinterOrientation::poLandscape
                                                                       : TPrinterOrientation::poPortrait;
}

void TPrinter::SetOrientation(TPrinterOrientation value) {
  printer_.setPageOrientation(value == TPrinterOrientation::poLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait);
}

int TPrinter::PixelsPerInchX() const { return printer_.logicalDpiX(); }
int TPrinter::PixelsPerInchY() const { return printer_.logicalDpiY(); }
int TPrinter::PageWidth() const { return printer_.width(); }
int TPrinter::PageHeight() const { return printer_.height(); }

void TPrinter::StartSeries() {
  seriesFile_.clear();
  seriesJobs_ = 0;
}

void TPrinter::BeginDoc(const QString& title) {
  if (painter_) throw EPrinter("Printing in progress");
  // The setup dialog may have chosen another file since the series began.
  const QString chosen = printer_.outputFileName();
  if (chosen != seriesFile_) {
    seriesFile_ = chosen;
    seriesJobs_ = 0;
  }
  ++seriesJobs_;
  if (!chosen.isEmpty()) printer_.setOutputFileName(SeriesFileName(seriesFile_, seriesJobs_));
  printer_.setDocName(title);
  auto painter = std::make_unique<QPainter>();
  if (!painter->begin(&printer_)) {
    const QString file = printer_.outputFileName();
    if (!chosen.isEmpty()) printer_.setOutputFileName(seriesFile_);
    throw EPrinter(chosen.isEmpty() ? "The printer cannot be opened"
                                    : "The file " + file.toStdString() + " cannot be written");
  }
  painter->scale(TenthsMmToPixels(1, PixelsPerInchX()), TenthsMmToPixels(1, PixelsPerInchY()));
  painter_ = std::move(painter);
}

void TPrinter::NewPage() {
  if (painter_) printer_.newPage();
}

bool TPrinter::EndDoc() {
  if (!painter_) return false;
  const bool ended = painter_->end();
  painter_.reset();
  // The setup dialog shows the file the user chose, not the series' last.
  if (!seriesFile_.isEmpty()) printer_.setOutputFileName(seriesFile_);
  return ended && printer_.printerState() != QPrinter::Error;
}

}  // namespace platform::print
