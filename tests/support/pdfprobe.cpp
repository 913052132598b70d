#include "tests/support/pdfprobe.h"

#include <QProcess>
#include <QRegularExpression>

namespace testsupport {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

PdfProbe ReadPdf(const QString& fileName) {
  PdfProbe probe;
  const QString info = Run(QStringLiteral("pdfinfo"), {fileName});
  const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                         .match(info);
  if (!pages.hasMatch()) return probe;
  probe.pages = pages.captured(1).toInt();
  const auto title =
      QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption).match(info);
  if (title.hasMatch()) probe.title = title.captured(1).trimmed();
  QString text = Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), fileName, QStringLiteral("-")});
  probe.pageTexts = text.split(QLatin1Char('\f'));
  // pdftotext ends the last page with a form feed too.
  while (probe.pageTexts.size() > probe.pages) probe.pageTexts.removeLast();
  return probe;
}

}  // namespace testsupport
