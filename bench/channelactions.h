// What the user does to the channel views of a full list (4,000 channels,
// 1,000 audio tracks), shared by the benchmarks that time these steps: the
// window on the list, and each step with what leads up to it.
#pragma once

#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "bench/fulllist.h"
#include "controls/menus/menuitem.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"
#include "platform/ui/messagebox.h"

namespace benchsupport {

// The full list with 1,000 audio tracks spread over the table.
inline std::string WriteChannelActionList(const QTemporaryDir& dir) {
  listbuilder::ListSpec list = FullList();
  for (std::uint32_t i = 0; i < 1000; ++i) list.audioTracks.push_back({.channelIndex = i * 4});
  return WriteListFile(dir, list);
}

// The window's components, which the steps drive.
inline editor::MainWindowComponents& Ui(editor::TForm1& form) { return form.ComponentsForTests(); }

// The grid's own row move, as a drag ends it.
struct GridRowMove : grid::TProStringGrid {
  using platform::ui::TCustomGrid::MoveRow;
};

// The main window on the list, its messages answered by nobody.
struct ChannelActionWindow {
  ChannelActionWindow() {
    platform::ui::SetMessageBoxHook([](platform::ui::MessageKind, const QString&, const QString&) {});
  }
  ~ChannelActionWindow() { platform::ui::SetMessageBoxHook({}); }
  QTemporaryDir dir;
  std::string path = WriteChannelActionList(dir);
  listcore::ListModel model;
  editor::TForm1 form{model};

  void Reload() {
    if (Ui(form).pozw->Checked()) form.pozwClick();
    if (!form.LoadListImage(QString::fromStdString(path))) std::abort();
  }
};

// One user action: what leads up to it (not measured) and the action.
struct ChannelAction {
  std::function<void(editor::TForm1&)> prepare;
  std::function<void(editor::TForm1&)> run;
};

inline void MoveKanRow(editor::TForm1& f, int from, int to) {
  auto move = &GridRowMove::MoveRow;
  (Ui(f).kan->*move)(from, to);
}

// The actions by name.
inline const std::map<std::string, ChannelAction>& ChannelActions() {
  using Form = editor::TForm1&;
  static const std::map<std::string, ChannelAction> actions = {
      {"RowMoveLastToFirst", {{}, [](Form f) { MoveKanRow(f, Ui(f).kanView.nextRow - 1, 1); }}},
      {"DeleteFirstChannel", {[](Form f) { Ui(f).kan->SetRow(1); }, [](Form f) { f.Usukana1Click(); }}},
      {"FavouriteFilter", {{}, [](Form f) { f.uluClickCell(Ui(f).ulu, 1, 1); }}},
      {"FavouriteReset",
       {[](Form f) { f.uluClickCell(Ui(f).ulu, 1, 1); }, [](Form f) { f.uluClickCell(Ui(f).ulu, 0, 1); }}},
      {"SatelliteFilter", {{}, [](Form f) { f.sateClickCell(Ui(f).sate, 1, 1); }}},
      {"SatelliteReset",
       {[](Form f) { f.sateClickCell(Ui(f).sate, 1, 1); }, [](Form f) { f.sateClickCell(Ui(f).sate, 0, 1); }}},
      {"TransponderFilter", {{}, [](Form f) { f.tpClickCell(Ui(f).tp, 1, 1); }}},
      // A name near the end of kan: the first step walks the whole grid, the
      // next one the rest of it to the end of the search.
      {"SearchFirst",
       {[](Form f) {
          Ui(f).Edit2->setText(QStringLiteral("Kanal 3998"));
          Ui(f).SearchStarted = false;
        },
        [](Form f) { f.GlowButton1Click(); }}},
      {"SearchNext",
       {[](Form f) {
          Ui(f).Edit2->setText(QStringLiteral("Kanal 3998"));
          Ui(f).SearchStarted = false;
          f.GlowButton1Click();
        },
        [](Form f) { f.GlowButton1Click(); }}},
      {"DeleteRange1000",
       {[](Form f) {
          f.pozwClick();
          Ui(f).kan->SelectRows(1, 1000);
        },
        [](Form f) { f.Usukana1Click(); }}},
  };
  return actions;
}

}  // namespace benchsupport
