#include "editor/program.h"

#include <initializer_list>

#include "controls/menus/menuitem.h"
#include "editor/formlook.h"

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

// The windows are made in the start-up order; the members are declared in
// it too, so the dialogs go before the window they point into.
Program::Program()
    : form1_(std::make_unique<TForm1>(model_)),
      fulubione_(std::make_unique<TFulubione>(model_, *form1_)),
      fkanalyts_(std::make_unique<Tfkanalyts>(model_, *form1_)),
      fkanalyrs_(std::make_unique<Tfkanalyrs>(model_, *form1_)),
      esat_(std::make_unique<Tesat>(model_, *form1_)),
      polacz_(std::make_unique<Tpolacz>(model_, form1_.get())),
      polaczdt_(std::make_unique<Tpolaczdt>(model_, form1_.get())),
      // The print dialog is the last window made.
      drukowanie_(std::make_unique<TDrukowanie>(model_, PrintSourcesOf(*form1_), form1_.get())) {
  form1_->Fulubione = fulubione_.get();
  form1_->fkanalyts = fkanalyts_.get();
  form1_->fkanalyrs = fkanalyrs_.get();
  form1_->esat = esat_.get();
  // Each transfer dialog is titled after the menu item that opens it.
  polacz_->MenuItemCaption = [form = form1_.get()] { return form->OdbiornikPC1->Caption(); };
  polaczdt_->MenuItemCaption = [form = form1_.get()] { return form->PCOdbiornik1->Caption(); };
  form1_->polacz = polacz_.get();
  form1_->polaczdt = polaczdt_.get();
  form1_->Drukowanie = drukowanie_.get();
  // The forms' stored looks, now that every control of every window exists.
  for (QWidget* window : std::initializer_list<QWidget*>{form1_.get(), fulubione_.get(), fkanalyts_.get(),
                                                         fkanalyrs_.get(), esat_.get(), polacz_.get(), polaczdt_.get(),
                                                         drukowanie_.get()})
    ApplyFormLook(*window);
}

Program::~Program() = default;

}  // namespace editor
