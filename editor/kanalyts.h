// The TV channel dialog: edits the channel of the clicked row of grid kan.
#pragma once

#include "editor/kanalydialog.h"

namespace editor {

class Tfkanalyts : public ChannelDialog {
 public:
  Tfkanalyts(listcore::ListModel& model, TForm1& form);
};

}  // namespace editor
