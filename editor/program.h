// The program object: owns the one list model and the windows, made once at
// start in a fixed order, each window working on the same model.
#pragma once

#include <memory>

#include "editor/favouritedialog.h"
#include "editor/mainwindow.h"
#include "editor/printdialog.h"
#include "editor/radiochanneldialog.h"
#include "editor/receivedialog.h"
#include "editor/satellitedialog.h"
#include "editor/senddialog.h"
#include "editor/tvchanneldialog.h"
#include "listcore/listmodel.h"

namespace editor {

class Program {
 public:
  // Creates the windows; the first is the main window, the dialogs follow
  // as its children. Needs the application object.
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  listcore::ListModel& Model() { return model_; }
  TForm1& Form1() { return *form1_; }
  TFulubione& Fulubione() { return *fulubione_; }
  Tfkanalyts& fkanalyts() { return *fkanalyts_; }
  Tfkanalyrs& fkanalyrs() { return *fkanalyrs_; }
  Tesat& esat() { return *esat_; }
  Tpolacz& polacz() { return *polacz_; }
  Tpolaczdt& polaczdt() { return *polaczdt_; }
  TDrukowanie& Drukowanie() { return *drukowanie_; }

 private:
  listcore::ListModel model_;
  // The dialogs are declared after the main window so that they go first.
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<TFulubione> fulubione_;
  std::unique_ptr<Tfkanalyts> fkanalyts_;
  std::unique_ptr<Tfkanalyrs> fkanalyrs_;
  std::unique_ptr<Tesat> esat_;
  std::unique_ptr<Tpolacz> polacz_;
  std::unique_ptr<Tpolaczdt> polaczdt_;
  std::unique_ptr<TDrukowanie> drukowanie_;
};

}  // namespace editor
