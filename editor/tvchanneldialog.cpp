/*
 * Makes the TV channel dialog out of the shared ChannelDialog through one constant kind: its form
 * and control names, its title and skip-box texts, with caUnknownByLanguage set.
 */
#include "editor/tvchanneldialog.h"

#include <utility>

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

Tfkanalyts::Tfkanalyts(listcore::ListModel& model, ChannelView& view, grid::TProStringGrid& groups, SaveCommand save)
    : ChannelDialog(kTvChannelDialog, model, view, groups, std::move(save)) {}

}  // namespace editor
