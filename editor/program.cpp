#include "editor/program.h"

namespace editor {

// Members go in reverse order: the dialogs before the window they point into.
Program::Program()
    : form1_(std::make_unique<TForm1>(model_)),
      fulubione_(std::make_unique<TFulubione>(model_, *form1_)),
      fkanalyts_(std::make_unique<Tfkanalyts>(model_, *form1_)),
      fkanalyrs_(std::make_unique<Tfkanalyrs>(model_, *form1_)),
      esat_(std::make_unique<Tesat>(model_, *form1_)) {
  form1_->Fulubione = fulubione_.get();
  form1_->fkanalyts = fkanalyts_.get();
  form1_->fkanalyrs = fkanalyrs_.get();
  form1_->esat = esat_.get();
}

Program::~Program() = default;

}  // namespace editor
