// The TV channel dialog: edits the channel of the clicked row of grid kan.
#pragma once

#include "editor/channeldialog.h"

namespace editor {

class Tfkanalyts : public ChannelDialog {
 public:
  // Created once with the other windows; edits the channel of the clicked
  // row of the TV view `view`, captions its group boxes by the group names
  // in `groups` and enables `save` after an OK (see ChannelDialog).
  Tfkanalyts(listcore::ListModel& model, ChannelView& view, grid::TProStringGrid& groups, SaveCommand save);
};

}  // namespace editor
