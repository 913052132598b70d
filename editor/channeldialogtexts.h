// Texts of the channel dialogs in the four interface languages, looked up
// by name, and the field messages, which are Polish in every language.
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
  // field messages
  BadAudioPid, BadVideoPid, BadPcrPid, BadTeletextPid, BadPmtPid, BadServiceId, NameNotStorable, ChannelNotFound,
  Count
};

// The field messages are shown in Polish whatever the language: the table
// leaves their texts in the other languages empty.
constexpr bool PolishOnly(ChannelText key) { return key >= ChannelText::BadAudioPid && key < ChannelText::Count; }

// The text of `key` in `language` (1..4), unscrambled with `unscrambleKey`.
QString Text(ChannelText key, int language, std::string_view unscrambleKey);

}  // namespace editor
