#include "editor/tvchanneldialog.h"

#include "editor/mainwindow.h"

namespace editor {
namespace {

const ChannelDialogKind kTvChannelDialog{
    .formName = "fkanalyts",
    .title = ChannelText::TitleTv,
    .lockBoxName = "zab",
    .skipBoxName = "pom",
    .audioComboName = "stau",
    .skipBoxText = ChannelText::SkipBoxTv,
    .caUnknownByLanguage = true,
};

}  // namespace

Tfkanalyts::Tfkanalyts(listcore::ListModel& model, TForm1& form)
    : ChannelDialog(kTvChannelDialog, model, form.kanView, *form.ulu, form.SaveForDialogs()) {}

}  // namespace editor
