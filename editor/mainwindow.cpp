// The main window's creation and the state it starts in, before any list is open.
#include "editor/mainwindow.h"

#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menuitem.h"
#include "controls/menus/menustyler.h"
#include "controls/menus/styledmenus.h"
#include "controls/pagecontrol/pagecontrol.h"
#include "grid/prostringgrid.h"
#include "listcore/unscramble.h"
#include "platform/locale/primarylanguage.h"

namespace editor {
namespace {

constexpr const char* kVersionText = "0.7";

// Maps the system's primary language to one of the four interface languages; any other locale,
// French for one, gets English.
int LanguageOfLocale() {
  switch (platform::PrimaryLanguageId()) {
    case platform::kLangGerman: return listcore::LanguageGerman;
    case platform::kLangGreek: return listcore::LanguageGreek;
    case platform::kLangPolish: return listcore::LanguagePolish;
    default: return listcore::LanguageEnglish;
  }
}

}  // namespace

// The order matters: AttachChannelViews reads component pointers that are null until
// CreateComponents has built the window, and FormCreate sets up those components.
TForm1::TForm1(listcore::ListModel& model) : model_(model) {
  CreateComponents();
  AttachChannelViews();
  BindHandlers();
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::AttachChannelViews() {
  // Copies one grid's components into its view, so code given a ChannelView reaches the grid, its
  // caption panel, popup and delete item without naming the components.
  auto attach = [](ChannelView& view, grid::TProStringGrid* grid, controls::TMMJPanel* captionPanel,
                   controls::styledmenus::TProPopupMenu* popup, controls::styledmenus::TMenuItem* deleteItem) {
    view.grid = grid;
    view.captionPanel = captionPanel;
    view.popup = popup;
    view.deleteItem = deleteItem;
    // The grid's popup opens where the user right-clicks.
    grid->SetPopupMenu(popup);
  };
  attach(kanView, kan, pkants, popkan, Usukana1);
  attach(radView, rad, pkanrs, poprad, Usukana2);
  attach(kanttView, kantt, pkantstt, popkantt, usunkantt);
  attach(radttView, radtt, pkanrstt, popradtt, MenuItem1);
}

// The version text and the unscramble key go into the model before ApplyLanguage, whose texts are
// unscrambled with model_.UnscrambleKey.
void TForm1::FormCreate() {
  model_.SaveForTransfer = false;
  ransmisja1->SetVisible(true);
  model_.VersionText = kVersionText;
  model_.UnscrambleKey = std::string(listcore::kUnscrambleKey);

  model_.UILanguage = LanguageOfLocale();
  // Exactly one language item ends up checked: the one equal to the UILanguage just chosen.
  Polski1->SetChecked(model_.UILanguage == listcore::LanguagePolish);
  Angielski1->SetChecked(model_.UILanguage == listcore::LanguageEnglish);
  Grecki1->SetChecked(model_.UILanguage == listcore::LanguageGreek);
  Niemiecki1->SetChecked(model_.UILanguage == listcore::LanguageGerman);

  // The search starts over TV channels, and the next search click starts a new search rather than
  // continuing one.
  sctv->SetChecked(true);
  SearchStarted = false;
  RenumberAfterMove = false;
  Oprogramie1->SetVisible(true);

  // No list yet: the pages, panels and Print wait for the first load.
  pagecontrol1->setEnabled(false);
  HideListViews();
  ApplyLanguage();
  // Import is disabled at start as well.
  Import1->SetEnabled(false);
}

}  // namespace editor
