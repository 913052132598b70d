// The two transfers with the receiver. The dialogs move the bytes; the
// window prepares what is sent and shows what was received.
#include "controls/pagecontrol/pagecontrol.h"
#include "editor/mainwindow.h"
#include "editor/receivedialog.h"
#include "editor/senddialog.h"

namespace editor {

void TForm1::OdbiornikPC1Click() {
  if (!MayLeaveShownList()) return;
  const listcore::ByteStream shownFile = model_.ListFileStream;
  const bool viewsShown = !pagecontrol1->isHidden();
  polacz->ShowModal();
  if (!model_.TransferSucceeded) return;
  // The dialog left the received file in ListFileStream with StreamHoldsImage set.
  HideListViews();
  if (LoadListImage(QString())) {
    ShowListFromStart();
    return;
  }
  // The receiver's file was whole on the line but is no list we can show
  // (the refusal has said why). The shown list stays, with its own file
  // behind it: a later save must not mix the two.
  model_.ListFileStream = shownFile;
  model_.StreamHoldsImage = false;
  if (viewsShown) ShowListViews();
}

void TForm1::PCOdbiornik1Click() {
  model_.SaveForTransfer = true;
  model_.StreamHoldsImage = true;
  // A save that failed has said why; the stream may then still hold an older
  // list, which must not reach the receiver.
  if (SaveCurrentList()) polaczdt->ShowModal();
  model_.StreamHoldsImage = false;
  model_.SaveForTransfer = false;
}

}  // namespace editor
