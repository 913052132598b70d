/*
 * Reads a PDF back through the poppler command-line tools, each run as a child process: pdfinfo
 * gives the page count and title, pdftotext gives the layout text and the word boxes, and pdftoppm
 * gives renderings. ReadPdf and RenderPdfPage run a tool once per call. A PdfInk renders one page
 * in grey when it is built, then answers Box and WordsNotWhole from that picture, converting
 * between its pixels and PDF points at kInkDpi. WordsNotWhole takes the word boxes that ReadPdf
 * found for the same page.
 */
#include "tests/support/pdfprobe.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "tests/support/outsideprogram.h"

namespace testsupport {
namespace {

// Pixels and points are converted at this resolution: one pixel is 72/300 = 0.24 points.
constexpr int kInkDpi = 300;
constexpr double kPointsPerInch = 72;
constexpr int kDarkGray = 128;   // darker than any cell colour: text
constexpr int kWhiteGray = 250;  // anything below is printed
// Right of a glyph's ink its advance may go on by a tenth of an em or so; a
// word that ends more than this short of its box lost its end.
constexpr double kCutAllowancePoints = 1.5;

// Boxes of neighbouring words or lines may touch.
constexpr double kOverlapAllowancePoints = 0.5;

// ToPixel truncates toward zero, so an edge at 10 points lands on pixel 41 (41.67 cut down).
double ToPoints(int pixel) { return pixel * kPointsPerInch / kInkDpi; }
int ToPixel(double points) { return static_cast<int>(points * kInkDpi / kPointsPerInch); }

// A program that fails, crashes, exits nonzero or runs past 60 seconds yields empty output, so
// callers get an empty string or a null image rather than partial data. One that cannot start at
// all ends the test run inside StartOutsideProgram.
QByteArray RunRaw(OutsideProgram program, const QStringList& arguments) {
  QProcess process;
  StartOutsideProgram(process, program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput();
}

QString Run(OutsideProgram program, const QStringList& arguments) {
  return QString::fromUtf8(RunRaw(program, arguments));
}

}  // namespace

PdfProbe ReadPdf(const QString& fileName) {
  PdfProbe probe;
  const QString info = Run(kPdfinfo, {fileName});
  const auto pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
  // Without a page count the file counts as unreadable, and the probe keeps its defaults.
  if (!pages.hasMatch()) return probe;
  probe.pages = pages.captured(1).toInt();
  const auto title =
      QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption).match(info);
  if (title.hasMatch()) probe.title = title.captured(1).trimmed();
  // The trailing "-" sends the text to standard output; -layout keeps the words in their columns.
  QString text = Run(kPdftotext, {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
  probe.pageTexts = text.split(QLatin1Char('\f'));
  // pdftotext ends the last page with a form feed too.
  while (probe.pageTexts.size() > probe.pages) probe.pageTexts.removeLast();

  // The -bbox output has one page element per page, with a word element per word carrying its box
  // in points. Splitting at each closing page tag gives one piece per page, and a piece with no
  // page width, such as the tail after the last tag, is skipped.
  const QString boxes = Run(kPdftotext, {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
  static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (const QString& pageBoxes : boxes.split(QStringLiteral("</page>"))) {
    const auto size = page.match(pageBoxes);
    if (!size.hasMatch()) continue;
    // Only the first page read sets pageWidth.
    if (probe.pageWords.isEmpty()) probe.pageWidth = size.captured(1).toDouble();
    QList<PdfWord>& words = probe.pageWords.emplaceBack();
    for (auto it = word.globalMatch(pageBoxes); it.hasNext();) {
      const auto m = it.next();
      // Captures 1 to 4 are xMin, yMin, xMax and yMax, stored as left, top, right and bottom;
      // capture 5 is the text between the tags.
      words.append({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                    m.captured(4).toDouble()});
    }
  }
  return probe;
}

QImage RenderPdfPage(const QString& fileName, int page, int dpi, int width, int height) {
  const QString number = QString::number(page);
  QStringList arguments = {QStringLiteral("-png"),
                           QStringLiteral("-r"),
                           QString::number(dpi),
                           QStringLiteral("-f"),
                           number,
                           QStringLiteral("-l"),
                           number};
  // pdftoppm crops to width by height from the top-left corner only when both are positive;
  // otherwise it renders the whole page.
  if (width > 0 && height > 0)
    arguments << QStringLiteral("-W") << QString::number(width) << QStringLiteral("-H") << QString::number(height);
  arguments << fileName;
  // With no output file named, the PNG comes on standard output; empty output gives a null image.
  return QImage::fromData(RunRaw(kPdftoppm, arguments), "PNG");
}

PdfInk::PdfInk(const QString& fileName, int page) {
  // Grey levels are all it needs, and a plain grey map is much quicker to
  // write and read than a compressed picture.
  const QString number = QString::number(page);
  const QByteArray map = RunRaw(kPdftoppm, {QStringLiteral("-gray"), QStringLiteral("-r"),
                                                            QString::number(kInkDpi), QStringLiteral("-f"), number,
                                                            QStringLiteral("-l"), number, fileName});
  // One byte per pixel lets Box and WordsNotWhole index each scan line by x. A failed run leaves
  // gray_ null.
  gray_ = QImage::fromData(map, "PGM").convertToFormat(QImage::Format_Grayscale8);
}

QRectF PdfInk::Box() const {
  // The box starts inverted so the first printed pixel sets all four edges; right stays -1 when no
  // pixel is printed.
  int left = gray_.width(), right = -1, top = gray_.height(), bottom = -1;
  for (int y = 0; y < gray_.height(); ++y) {
    const uchar* line = gray_.constScanLine(y);
    for (int x = 0; x < gray_.width(); ++x) {
      if (line[x] >= kWhiteGray) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};
  // The +1 takes in the far pixel's own width: a rightmost printed column 299 gives a right edge
  // at 300 pixels, which is 72 points.
  return QRectF(QPointF(ToPoints(left), ToPoints(top)), QPointF(ToPoints(right + 1), ToPoints(bottom + 1)));
}

QStringList PdfInk::WordsNotWhole(const QList<PdfWord>& words) const {
  // Words running into each other: compared only with the words whose
  // lines they share, taken in order from the top.
  QList<const PdfWord*> byTop;
  for (const PdfWord& word : words) byTop << &word;
  // Sorting by top lets the inner loop stop at the first word that starts below this word's
  // bottom, less the allowance, because every later word starts lower still.
  std::sort(byTop.begin(), byTop.end(), [](const PdfWord* a, const PdfWord* b) { return a->top < b->top; });
  QSet<const PdfWord*> overlapping;
  for (qsizetype i = 0; i < byTop.size(); ++i) {
    const PdfWord& word = *byTop[i];
    for (qsizetype j = i + 1; j < byTop.size() && byTop[j]->top < word.bottom - kOverlapAllowancePoints; ++j) {
      const PdfWord& other = *byTop[j];
      // Two words overlap when their horizontal ranges share more than the allowance, and both are
      // then reported.
      if (std::min(word.right, other.right) - std::max(word.left, other.left) > kOverlapAllowancePoints)
        overlapping << &word << &other;
    }
  }

  QStringList notWhole;
  for (const PdfWord& word : words) {
    if (overlapping.contains(&word)) {
      notWhole << word.text;
      continue;
    }
    // Cut off: the ink ends short of the box.
    const int top = std::max(ToPixel(word.top), 0), bottom = std::min(ToPixel(word.bottom), gray_.height());
    const int left = std::max(ToPixel(word.left), 0), right = std::min(ToPixel(word.right) + 1, gray_.width());
    int inkEnd = -1;
    for (int y = top; y < bottom; ++y) {
      const uchar* line = gray_.constScanLine(y);
      // Each row is scanned from the right and stops at the furthest dark column found so far. So
      // inkEnd ends as the rightmost column darker than kDarkGray across the word's rows. Column
      // left itself is never looked at.
      for (int x = right - 1; x > std::max(left, inkEnd); --x)
        if (line[x] < kDarkGray) inkEnd = x;
    }
    // A word with no dark pixel is not reported. Example: a right edge at 100 points with ink
    // ending in column 410 gives 100 − 411 × 0.24 = 1.36 points, within the 1.5 allowance, so the
    // word counts as whole.
    if (inkEnd >= 0 && word.right - ToPoints(inkEnd + 1) > kCutAllowancePoints) notWhole << word.text;
  }
  return notWhole;
}

}  // namespace testsupport
