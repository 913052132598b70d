// The print dialog's texts in the four interface languages, kept scrambled
// in the binary and looked up by name.
#pragma once

#include <QString>

namespace editor {

enum class PrintDialogText {
  FormCaption,    // the dialog's title
  TvChannels,     // check box of the TV list
  RadioChannels,  // check box of the radio list
  Close,          // the close button
  PrintCaption,   // the print button, in the interface language
  TitleLabel,     // opens the printed title, in the interface language
  Count
};

// The text for interface language 1 (Polish) to 4 (German); any other
// number reads as English.
QString PrintDialogString(PrintDialogText key, int language);

}  // namespace editor
