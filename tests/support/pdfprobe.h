// Reads back a printed PDF file with the poppler tools: its page count and
// title (pdfinfo), the text of each page (pdftotext), and what the rendered
// page shows (pdftoppm).
#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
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

// What a page really shows, from its rendering: the text extraction reports
// every glyph drawn, also those a clip hides.
class PdfInk {
 public:
  // Page `page` (1-based) of the file; Valid() is false when it cannot be rendered.
  PdfInk(const QString& fileName, int page);
  bool Valid() const { return !gray_.isNull(); }
  // The box, in points, of everything printed that is not white; empty when
  // the page is blank.
  QRectF Box() const;
  // The words of the page's (dark) text not shown whole: those whose ink
  // ends short of their box (their ends were cut off; the allowance covers
  // the room a glyph keeps at its right, up to that of a full stop) and
  // those whose box runs into another word's.
  QStringList WordsNotWhole(const QList<PdfWord>& words) const;

 private:
  QImage gray_;
};

}  // namespace testsupport
