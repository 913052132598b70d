// The program object: owns the one list model and the windows, made once at
// start in a fixed order, each window working on the same model.
#pragma once

#include <memory>

#include "editor/mainwindow.h"
#include "editor/printdialog.h"
#include "listcore/listmodel.h"

namespace editor {

class Program {
 public:
  // Creates the windows; the first is the main window. Needs the application object.
  Program();
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  TForm1& Form1() { return *form1_; }
  TDrukowanie& Drukowanie() { return *drukowanie_; }

 private:
  listcore::ListModel model_;
  std::unique_ptr<TForm1> form1_;
  TDrukowanie* drukowanie_ = nullptr;  // owned by the main window, its parent
};

}  // namespace editor
