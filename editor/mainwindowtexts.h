// The main window's texts in the four interface languages, looked up by name.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class MainText {
  // menus
  MenuFile, MenuOpen, MenuSave, MenuExit, MenuEdit, MenuSearch, MenuOptions, MenuRenumber, MenuRangeDelete,
  MenuAbout, MenuLanguage, MenuPolish, MenuEnglish, MenuGreek, MenuGerman, MenuTransmission, MenuReceiverToPc,
  MenuPcToReceiver, MenuPrint, MenuDeleteChannel, MenuEditChannel,
  // window
  SearchButton, TitleText, SatelliteTab, TerrestrialTab, SatellitesPanel, TranspondersPanel, FavouritesPanel,
  VersionPanel, SatelliteNameHeader, FrequencyHeader, ChannelNameHeader, GroupNameHeader,
  // caption panels of the channel grids
  TvChannelsLabel, RadioChannelsLabel, TerrTvChannelsLabel, TerrRadioChannelsLabel,
  // messages
  OpenNoFileChosen, WrongSize, DamagedList, CannotRead, SaveNoFileChosen, SaveTooLarge, CannotWrite, NothingLoaded,
  // About box
  AboutTitle, AboutPurpose, AboutWhat1, AboutWhat2, AboutViews1, AboutViews2, AboutLanguages,
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(MainText key, int language, std::string_view unscrambleKey);

}  // namespace editor
