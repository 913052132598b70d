// The printer object: one QPrinter (a system printer, or a PDF file), its
// page metrics, and print jobs whose painter draws in tenths of a
// millimetre, the unit the grid lays its pages out in.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "platform/exception/exception.h"

namespace platform::print {

enum class TPrinterOrientation { poPortrait, poLandscape };

// Raised when a print job cannot start (no printer, an unwritable file).
class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

// Lengths between printer pixels and tenths of a millimetre at `pixelsPerInch`.
int PixelsToTenthsMm(int pixels, int pixelsPerInch);
double TenthsMmToPixels(double tenths, int pixelsPerInch);

class TPrinter {
 public:
  // A high-resolution printer without margins of its own: the grid's print
  // settings place everything on the page. The device is made when first
  // used: finding the system's printers takes a while, and a program may
  // never print.
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The device the printer setup dialog configures.
  QPrinter& Device() { return Printer(); }

  // Prints into a PDF file instead of a system printer.
  void SetOutputFile(const QString& fileName);
  TPrinterOrientation Orientation() const;
  void SetOrientation(TPrinterOrientation value);

  // Resolution (LOGPIXELSX, LOGPIXELSY) and the printable area in printer pixels.
  int PixelsPerInchX() const;
  int PixelsPerInchY() const;
  int PageWidth() const;
  int PageHeight() const;

  // A new series of jobs to the one output file: its first job writes the
  // file chosen, each further job "name-2.pdf", "name-3.pdf" ... beside
  // it, so one job does not overwrite the job before it.
  void StartSeries();

  // Starts a job titled `title`; raises EPrinter when the device cannot
  // be opened. The painter then draws in tenths of a millimetre from the
  // top-left corner of the printable area, y growing downwards.
  void BeginDoc(const QString& title);
  void NewPage();
  // Ends the job; false when the device reported a failure.
  bool EndDoc();
  bool Printing() const { return painter_ != nullptr; }
  // Only while printing.
  QPainter& Painter() { return *painter_; }

 private:
  QPrinter& Printer() const;

  mutable std::unique_ptr<QPrinter> printer_;
  std::unique_ptr<QPainter> painter_;
  QString seriesFile_;  // the file the user chose for the current series
  int seriesJobs_ = 0;
};

}  // namespace platform::print
