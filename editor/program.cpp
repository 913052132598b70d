#include "editor/program.h"

namespace editor {
namespace {

// What the print dialog reads of the main window: its lists and the texts
// it shows at the moment of printing.
TPrintSources PrintSourcesOf(TForm1& form) {
  return {form.kan,
          form.rad,
          form.sate,
          form.tp,
          [&form] { return form.MMJPanel1->Caption(); },
          [&form] { return form.MMJPanel7->Caption(); },
          [&form] { return form.OpenDialog1.FileName; }};
}

}  // namespace

Program::Program() : form1_(std::make_unique<TForm1>(model_)) {
  // The print dialog is the last window made.
  drukowanie_ = new TDrukowanie(model_, PrintSourcesOf(*form1_), form1_.get());
  form1_->Drukowanie = drukowanie_;
}

Program::~Program() = default;

}  // namespace editor
