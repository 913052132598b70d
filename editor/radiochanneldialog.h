// The radio channel dialog: edits the channel of the clicked row of grid
// rad. Its lock and skip boxes and audio combo are named zabr, pomr and
// staur, and it names CA code 74 in Polish whatever the language.
#pragma once

#include "editor/channeldialog.h"

namespace editor {

class TForm1;

class Tfkanalyrs : public ChannelDialog {
 public:
  // Acts on the radio view of `form`, captions its group boxes by `form`'s
  // group names and enables its Save command.
  Tfkanalyrs(listcore::ListModel& model, TForm1& form);
};

}  // namespace editor
