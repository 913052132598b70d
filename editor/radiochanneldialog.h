// The radio channel dialog: edits the channel of the clicked row of grid
// rad. Its lock and skip boxes and audio combo are named zabr, pomr and
// staur, and it names CA code 74 in Polish whatever the language.
#pragma once

#include "editor/channeldialog.h"

namespace editor {

class Tfkanalyrs : public ChannelDialog {
 public:
  // Created once with the other windows; edits the channel of the clicked
  // row of the radio view `view`, captions its group boxes by the group
  // names in `groups` and enables `save` after an OK (see ChannelDialog).
  Tfkanalyrs(listcore::ListModel& model, ChannelView& view, grid::TProStringGrid& groups, SaveCommand save);
};

}  // namespace editor
