#include "tests/support/pdfprobe.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {
namespace {

QByteArray RunRaw(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return process.readAllStandardOutput();
}

QString Run(const QString& program, const QStringList& arguments) {
  return QString::fromUtf8(RunRaw(program, arguments));
}

}  // namespace

PdfProbe ReadPdf(const QString& fileName) {
  PdfProbe probe;
  const QString info = Run(QStringLiteral("pdfinfo"), {fileName});
  const auto pages =
      QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(info);
  if (!pages.hasMatch()) return probe;
  probe.pages = pages.captured(1).toInt();
  const auto title =
      QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption).match(info);
  if (title.hasMatch()) probe.title = title.captured(1).trimmed();
  QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
  probe.pageTexts = text.split(QLatin1Char('\f'));
  // pdftotext ends the last page with a form feed too.
  while (probe.pageTexts.size() > probe.pages) probe.pageTexts.removeLast();

  const QString boxes = Run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), fileName, QStringLiteral("-")});
  static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (const QString& pageBoxes : boxes.split(QStringLiteral("</page>"))) {
    const auto size = page.match(pageBoxes);
    if (!size.hasMatch()) continue;
    if (probe.pageWords.isEmpty()) probe.pageWidth = size.captured(1).toDouble();
    QList<PdfWord>& words = probe.pageWords.emplaceBack();
    for (auto it = word.globalMatch(pageBoxes); it.hasNext();) {
      const auto m = it.next();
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
  if (width > 0 && height > 0)
    arguments << QStringLiteral("-W") << QString::number(width) << QStringLiteral("-H") << QString::number(height);
  arguments << fileName;
  return QImage::fromData(RunRaw(QStringLiteral("pdftoppm"), arguments), "PNG");
}

}  // namespace testsupport
