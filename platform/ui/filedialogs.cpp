/*
 * Adapts the class library's open and save dialogs to QFileDialog, or to a hook installed for
 * tests. Execute either hands the whole run to the hook or builds a modal QFileDialog from the
 * public fields, translating the filter through QtNameFilter. Both paths clear FileName when no
 * file is chosen. The hook lives in one function-local static that every dialog shares.
 */
#include "platform/ui/filedialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>


namespace platform::ui {
namespace {

TFileDialog::ExecuteHook& Hook() {
  static TFileDialog::ExecuteHook hook;
  return hook;
}

}  // namespace

QString QtNameFilter(const QString& filter) {
  // Pairs are read from even positions: "Text|*.txt;*.log|All|*" gives "Text (*.txt *.log);;All
  // (*)". A trailing description without patterns is dropped.
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters.join(QStringLiteral(";;"));
}

void TFileDialog::SetExecuteHook(ExecuteHook hook) { Hook() = std::move(hook); }

bool TFileDialog::Execute(QWidget* parent) {
  if (Hook()) {
    const bool chosen = Hook()(*this);
    // A hook answering false leaves no stale name behind, as with a cancelled real dialog.
    if (!chosen) FileName.clear();
    return chosen;
  }
  QFileDialog dialog(parent);
  dialog.setAcceptMode(kind_ == Kind::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  dialog.setFileMode(kind_ == Kind::Open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setNameFilter(QtNameFilter(Filter));
  if (!DefaultExt.isEmpty()) dialog.setDefaultSuffix(DefaultExt);
  // The option is the inverse of OverwritePrompt, so the default false suppresses the question.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !OverwritePrompt);
  if (!InitialDir.isEmpty()) dialog.setDirectory(InitialDir);
  if (!FileName.isEmpty()) dialog.selectFile(FileName);  // a file in another folder starts there
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
    FileName.clear();
    return false;
  }
  FileName = dialog.selectedFiles().constFirst();
  return true;
}

}  // namespace platform::ui
