#include "editor/program.h"

namespace editor {

Program::Program()
    : form1_(std::make_unique<TForm1>(model_)),
      polacz_(std::make_unique<Tpolacz>(model_, form1_.get())),
      polaczdt_(std::make_unique<Tpolaczdt>(model_, form1_.get())) {
  // Each transfer dialog is titled after the menu item that opens it.
  polacz_->MenuItemCaption = [form = form1_.get()] { return form->OdbiornikPC1->Caption(); };
  polaczdt_->MenuItemCaption = [form = form1_.get()] { return form->PCOdbiornik1->Caption(); };
  form1_->polacz = polacz_.get();
  form1_->polaczdt = polaczdt_.get();
}

Program::~Program() = default;

}  // namespace editor
