// The main window's texts in the four interface languages, looked up by name.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class MainText {
  // menus
  MenuFile, MenuOpen, MenuSave, MenuExit, MenuEdit, MenuSearch, MenuOptions, MenuRenumber, MenuRangeDelete,
  MenuAbout, MenuLanguage, MenuPolish, MenuEnglish, MenuGreek, MenuGerman, MenuTransmission, MenuReceiverToPc,
  MenuPcToReceiver, MenuPrint, MenuDeleteChannel, MenuEditChannel, MenuImport,
  // window
  SearchButton, TitleText, SatelliteTab, TerrestrialTab, SatellitesPanel, TranspondersPanel, FavouritesPanel,
  VersionPanel, SatelliteNameHeader, FrequencyHeader, ChannelNameHeader, GroupNameHeader,
  NumberHeader, PolarisationHeader, PositionHeader, TerrTransponderHeader, TerrFrequencyHeader,
  // before a terrestrial transponder's channel number
  TerrChannelLabel,
  // the search panel's radio box
  RadioSearchBox,
  // the open and save dialogs' file types
  ListFileType, SaveFileType,
  // caption panels of the channel grids: a label, a separator and the count
  TvChannelsLabel, RadioChannelsLabel, TerrTvChannelsLabel, TerrRadioChannelsLabel, TvCountSeparator,
  RadioCountSeparator,
  // messages
  OpenNoFileChosen, WrongSize, DamagedList, CannotRead, NotRegularFile, SaveNoFileChosen, SaveTooLarge, CannotWrite,
  NothingLoaded, WriteProtected, SavedNotReadBack, SavedButChanged, FolderRefusesNewFile, WriteCutOff, KeptCopyIn,
  SaveCutOffFound, LeftoverNotRemoved, KeptCopyNotWritten, LinkToItself, BeingSaved, SavedSetIdCleared,
  SavedCapabilityCleared,
  // the question before a save overwrites what another program changed, and its answers
  ChangedOnDiskQuestion, ChangedOnDiskDetail, YesAnswer, NoAnswer,
  // About box
  AboutTitle, AboutPurpose, AboutWhat1, AboutWhat2, AboutViews1, AboutViews2, AboutLanguages,
  // the mark at the foot of the window while range deletion is on
  RangeDeletionOn,
  Count
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(MainText key, int language, std::string_view unscrambleKey);

}  // namespace editor
