/*
 * Builds the radio channel dialog by handing ChannelDialog a fixed description of the form; all of
 * its behaviour comes from ChannelDialog.
 */
#include "editor/radiochanneldialog.h"

#include <utility>

namespace editor {
namespace {

// Form, box and combo names are what ChannelDialog looks its widgets up by.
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

Tfkanalyrs::Tfkanalyrs(listcore::ListModel& model, ChannelView& view, grid::TProStringGrid& groups, SaveCommand save)
    : ChannelDialog(kRadioChannelDialog, model, view, groups, std::move(save)) {}

}  // namespace editor
