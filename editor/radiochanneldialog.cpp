#include "editor/radiochanneldialog.h"

#include "editor/mainwindow.h"

namespace editor {
namespace {

const ChannelDialogKind kRadioChannelDialog{
    .formName = "fkanalyrs",
    .title = ChannelText::TitleRadio,
    .lockBoxName = "zabr",
    .skipBoxName = "pomr",
    .audioComboName = "staur",
    .skipBoxText = ChannelText::SkipBoxRadio,
    .caUnknownByLanguage = false,
};

}  // namespace

Tfkanalyrs::Tfkanalyrs(listcore::ListModel& model, TForm1& form)
    : ChannelDialog(kRadioChannelDialog, model, form.radView, *form.ulu, form.SaveForDialogs()) {}

}  // namespace editor
