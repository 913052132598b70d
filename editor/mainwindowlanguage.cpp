// The main window's interface language: the language items of the Options
// menu, and every caption and header the language sets, in whatever view
// the window shows.
#include <QLabel>

#include "controls/buttons/gradientbutton.h"
#include "controls/buttons/picturecheckbox.h"
#include "controls/menus/menuitem.h"
#include "controls/pagecontrol/tabsheet.h"
#include "controls/panels/gradientpanel.h"
#include "editor/mainwindow.h"
#include "grid/prostringgrid.h"

namespace editor {

// Rewrites every caption and header from Text() in the language held in model_.UILanguage. Filter
// headers, filtered row counts and the memo are redrawn as well, so a switch made inside a
// filtered view leaves that view in place.
void TForm1::ApplyLanguage() {
  qtTranslation_.Apply(model_.UILanguage);
  plik1->SetCaption(Text(MainText::MenuFile));
  Otwrz2->SetCaption(Text(MainText::MenuOpen));
  Zapisz1->SetCaption(Text(MainText::MenuSave));
  Koniec1->SetCaption(Text(MainText::MenuExit));
  Edycja1->SetCaption(Text(MainText::MenuEdit));
  Szukaj1->SetCaption(Text(MainText::MenuSearch));
  Opcje1->SetCaption(Text(MainText::MenuOptions));
  sor->SetCaption(Text(MainText::MenuRenumber));
  pozw->SetCaption(Text(MainText::MenuRangeDelete));
  Oprogramie1->SetCaption(Text(MainText::MenuAbout));
  Jzyk1->SetCaption(Text(MainText::MenuLanguage));
  Polski1->SetCaption(Text(MainText::MenuPolish));
  Angielski1->SetCaption(Text(MainText::MenuEnglish));
  Grecki1->SetCaption(Text(MainText::MenuGreek));
  Niemiecki1->SetCaption(Text(MainText::MenuGerman));
  ransmisja1->SetCaption(Text(MainText::MenuTransmission));
  OdbiornikPC1->SetCaption(Text(MainText::MenuReceiverToPc));
  PCOdbiornik1->SetCaption(Text(MainText::MenuPcToReceiver));
  Drukuj1->SetCaption(Text(MainText::MenuPrint));
  Import1->SetCaption(Text(MainText::MenuImport));
  // Each channel view's delete item gets the same caption, whether the popup currently shows it or
  // not.
  for (ChannelView* view : ChannelViews()) view->deleteItem->SetCaption(Text(MainText::MenuDeleteChannel));
  Edytujkana1->SetCaption(Text(MainText::MenuEditChannel));
  Edytujkana2->SetCaption(Text(MainText::MenuEditChannel));
  SwareCtl1->SetCaption(Text(MainText::SearchButton));
  scrad->SetCaption(Text(MainText::RadioSearchBox));

  // The title carries translated text too, so it is rebuilt here.
  SetWindowCaption();

  TabSheet1->SetCaption(Text(MainText::SatelliteTab));
  TabSheet2->SetCaption(Text(MainText::TerrestrialTab));
  MMJPanel1->SetCaption(Text(MainText::SatellitesPanel));
  MMJPanel7->SetCaption(Text(MainText::TranspondersPanel));
  MMJPanel3->SetCaption(Text(MainText::FavouritesPanel));
  // The leading space keeps the text off the edge of the left-justified panel.
  wersja->SetCaption(QStringLiteral(" ") + Text(MainText::VersionPanel));
  RangeDeletionMark->setText(Text(MainText::RangeDeletionOn));
  // The label is resized to its new text, whose length differs between languages.
  RangeDeletionMark->adjustSize();

  // A filtered view keeps the header whose click brings the full view back,
  // now in the new language, so a language switch cannot strand the user in it.
  sate->SetCells(1, 0, AllDataHeaderShown() ? Text(ListViewText::AllDataHeader) : Text(MainText::SatelliteNameHeader));
  tp->SetCells(1, 0, Text(MainText::FrequencyHeader));
  // In a favourite view this names the filtered group, with the label in the new language.
  SetChannelNameHeaders();
  for (grid::TProStringGrid* g : {kantt, radtt}) g->SetCells(1, 0, Text(MainText::ChannelNameHeader));
  // uluClickCell compares this header with GroupNameHeader to decide whether a header click leads
  // back to the full view, so a shown group must keep its filtered header.
  ulu->SetCells(1, 0, FavouriteViewShown() ? Text(ListViewText::FavouritesFiltered) : Text(MainText::GroupNameHeader));
  ulu1->SetCells(1, 0, Text(MainText::GroupNameHeader));
  // Column 0 of each of these eight grids carries the number header.
  for (grid::TProStringGrid* g : {kan, rad, kantt, radtt, tp, sate, ulu, ulu1})
    g->SetCells(0, 0, Text(MainText::NumberHeader));
  tp->SetCells(2, 0, Text(MainText::PolarisationHeader));
  sate->SetCells(2, 0, Text(MainText::PositionHeader));
  tpt->SetCells(0, 0, Text(MainText::TerrTransponderHeader));
  tpt->SetCells(1, 0, Text(MainText::TerrFrequencyHeader));
  LabelTerrChannels();
  // The panels tell what the grids show: a filter's rows while one is shown.
  SetChannelCaptions();
  // The filter's row counts, kept by FilteredChannelCaptions, are written over the captions
  // SetChannelCaptions has just set.
  if (model_.ViewFiltered) FilteredChannelCaptions(filteredTvRows_, filteredRadioRows_);
  // The memo's labels too, over the channel it shows.
  WriteChannelInfo();
}

// The title is the file name and " - ", followed by the version text and the title text; in Greek
// the version text is left out.
void TForm1::SetWindowCaption() {
  const QString lead = OpenDialog1.FileName + QStringLiteral(" - ");
  setWindowTitle(model_.UILanguage == listcore::LanguageGreek
                     ? lead + Text(MainText::TitleText)
                     : lead + QString::fromStdString(model_.VersionText) + Text(MainText::TitleText));
}

void TForm1::ChooseLanguage(controls::styledmenus::TMenuItem* item, int language) {
  // Choosing the language already checked does nothing, so the captions are not rewritten for
  // nothing.
  if (item->Checked()) return;
  // Exactly one of the four language items stays checked.
  for (controls::styledmenus::TMenuItem* other : {Polski1, Angielski1, Grecki1, Niemiecki1})
    other->SetChecked(other == item);
  // ApplyLanguage reads the language from model_, so it is stored first.
  model_.UILanguage = language;
  ApplyLanguage();
}

void TForm1::Polski1Click() { ChooseLanguage(Polski1, listcore::LanguagePolish); }
void TForm1::Angielski1Click() { ChooseLanguage(Angielski1, listcore::LanguageEnglish); }
void TForm1::Grecki1Click() { ChooseLanguage(Grecki1, listcore::LanguageGreek); }
void TForm1::Niemiecki1Click() { ChooseLanguage(Niemiecki1, listcore::LanguageGerman); }

}  // namespace editor
