// The TV channel dialog: edits the channel of the clicked row of grid kan.
#pragma once

#include "editor/channeldialog.h"

namespace editor {

class TForm1;

class Tfkanalyts : public ChannelDialog {
 public:
  // Acts on the TV view of `form`, captions its group boxes by `form`'s
  // group names and enables its Save command.
  Tfkanalyts(listcore::ListModel& model, TForm1& form);
};

}  // namespace editor
