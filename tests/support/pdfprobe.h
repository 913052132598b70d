// Reads back a printed PDF file with the poppler tools: its page count and
// title (pdfinfo) and the text of each page (pdftotext).
#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace testsupport {

// A word on a page, its box in points from the page's top-left corner.
struct PdfWord {
  QString text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct PdfProbe {
  int pages = 0;
  QString title;
  QStringList pageTexts;  // one text per page, in the page's layout
  double pageWidth = 0;   // of the first page, in points
  QList<QList<PdfWord>> pageWords;
};

// Fails (pages 0, nothing read) when the file is missing or not a PDF.
PdfProbe ReadPdf(const QString& fileName);

// Page `page` (1-based) rendered at `dpi` (pdftoppm), or only its top-left
// `width` x `height` pixels when they are given; a null image on failure.
QImage RenderPdfPage(const QString& fileName, int page, int dpi, int width = 0, int height = 0);

}  // namespace testsupport
