// Reads back a printed PDF file with the poppler tools: its page count and
// title (pdfinfo) and the text of each page (pdftotext).
#pragma once

#include <QString>
#include <QStringList>

namespace testsupport {

struct PdfProbe {
  int pages = 0;
  QString title;
  QStringList pageTexts;  // one text per page, in the page's layout
};

// Fails (pages 0, nothing read) when the file is missing or not a PDF.
PdfProbe ReadPdf(const QString& fileName);

}  // namespace testsupport
