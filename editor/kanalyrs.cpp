/*
 * Binds the shared channel dialog to the radio grid rad, its click row and row map; an unknown
 * conditional-access code is named in Polish.
 */
#include "editor/kanalyrs.h"

#include "editor/mainwindow.h"

namespace editor {
namespace {

const ChannelDialogKind kRadioChannelDialog{
    "fkanalyrs",      ChannelText::TitleRadio, &TForm1::rad, &TForm1::RadClickRow, &TForm1::RadRowMap,
    "zabr",           "pomr",          "staur",      ChannelText::SkipBoxRadio,
    /*caUnknownByLanguage=*/false,
};

}  // namespace

Tfkanalyrs::Tfkanalyrs(listcore::ListModel& model, TForm1& form) : ChannelDialog(kRadioChannelDialog, model, form) {}

}  // namespace editor
