/*
 * Binds the shared channel dialog to the TV grid kan, its click row and row map; an unknown
 * conditional-access code follows the interface language.
 */
#include "editor/kanalyts.h"

#include "editor/mainwindow.h"

namespace editor {
namespace {

const ChannelDialogKind kTvChannelDialog{
    "fkanalyts",      ChannelText::TitleTv, &TForm1::kan, &TForm1::KanClickRow, &TForm1::KanRowMap,
    "zab",            "pom",               "stau",       ChannelText::SkipBoxTv,
    /*caUnknownByLanguage=*/true,
};

}  // namespace

Tfkanalyts::Tfkanalyts(listcore::ListModel& model, TForm1& form) : ChannelDialog(kTvChannelDialog, model, form) {}

}  // namespace editor
