// Texts of the channel dialogs in the four interface languages, looked up
// by name: captions and messages.
#pragma once

#include <QString>
#include <string_view>

namespace editor {

enum class ChannelText {
  // captions by language
  NameLabel, FavouritesLabel, LockBox, SkipBoxTv, SkipBoxRadio, CaLabel, FrequencyLabel, PolarityLabel, OkButton,
  CancelButton, TitleTv, TitleRadio, AudioTrackLabel,
  // the name of conditional-access code 74
  CaUnknown,
  // messages; NameNotStorable holds "%1" for the refused character
  BadAudioPid, BadVideoPid, BadPcrPid, BadTeletextPid, BadPmtPid, BadServiceId, NameNotStorable, ChannelNotFound,
  Count
};

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(ChannelText key, int language, std::string_view unscrambleKey);

}  // namespace editor
