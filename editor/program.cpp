#include "editor/program.h"

#include <initializer_list>

#include "editor/formlook.h"

namespace editor {

// The windows are made in the start-up order; the members are declared in
// it too, so the dialogs go before the window they point into. Each dialog
// gets from the window only what it acts on.
Program::Program()
    : form1_(std::make_unique<TForm1>(model_)),
      fulubione_(std::make_unique<TFulubione>(model_, form1_->FavouriteGroups(), form1_->SaveForDialogs())),
      fkanalyts_(std::make_unique<Tfkanalyts>(model_, form1_->TvChannelView(), form1_->GroupNamesGrid(),
                                              form1_->SaveForDialogs())),
      fkanalyrs_(std::make_unique<Tfkanalyrs>(model_, form1_->RadioChannelView(), form1_->GroupNamesGrid(),
                                              form1_->SaveForDialogs())),
      esat_(std::make_unique<Tesat>(model_, form1_->SatelliteGrid())),
      polacz_(std::make_unique<Tpolacz>(model_, form1_.get())),
      polaczdt_(std::make_unique<Tpolaczdt>(model_, form1_.get())),
      // The print dialog is the last window made.
      drukowanie_(std::make_unique<TDrukowanie>(model_, form1_->PrintSources(), form1_.get())) {
  // Each transfer dialog is titled after the menu item that opens it.
  polacz_->MenuItemCaption = [form = form1_.get()] { return form->ReceiveCommandCaption(); };
  polaczdt_->MenuItemCaption = [form = form1_.get()] { return form->SendCommandCaption(); };
  form1_->AttachDialogs({.Fulubione = fulubione_.get(),
                         .fkanalyts = fkanalyts_.get(),
                         .fkanalyrs = fkanalyrs_.get(),
                         .esat = esat_.get(),
                         .polacz = polacz_.get(),
                         .polaczdt = polaczdt_.get(),
                         .Drukowanie = drukowanie_.get()});
  // The forms' stored looks, now that every control of every window exists.
  for (QWidget* window : std::initializer_list<QWidget*>{form1_.get(), fulubione_.get(), fkanalyts_.get(),
                                                         fkanalyrs_.get(), esat_.get(), polacz_.get(), polaczdt_.get(),
                                                         drukowanie_.get()})
    ApplyFormLook(*window);
}

Program::~Program() = default;

}  // namespace editor
