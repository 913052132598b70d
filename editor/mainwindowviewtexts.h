// The texts of the channel views' own actions (deletes, filters, search and
// the information memo) in the four interface languages, looked up by name.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class ListViewText {
  // a delete on a grid without channels
  EmptyList,
  // the favourite grid's name header while a group's channels are shown
  FavouritesFiltered,
  // the satellite grid's name header while a satellite's or a transponder's
  // channels are shown
  AllDataHeader,
  // the channel grids' name header in a favourite view, before the group name
  // (German continues it with "ten - ")
  FavouriteGroupLabel,
  // the search button once a match was found, and the two search messages
  SearchNext, SearchNotFound, SearchEnd,
  // the information memo's first line, before the channel name
  MemoNameLabel,
  // the information memo's last line, before the satellite's name
  MemoSatelliteLabel,
  Count
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(ListViewText key, int language, std::string_view unscrambleKey);

}  // namespace editor
