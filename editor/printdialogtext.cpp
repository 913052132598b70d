/*
 * Looks up the print dialog's texts. Each text is kept as a Scrambled constant, and a table pairs
 * each PrintDialogText with four of these constants. PrintDialogString finds the entry by key,
 * picks the language's column and unscrambles it with listcore::kUnscrambleKey. The caption, the
 * check boxes and the close button repeat one Polish text in every column; only the print button
 * and the printed title change with the language.
 */
#include "editor/printdialogtext.h"

#include <array>
#include <string_view>

#include "listcore/listmodel.h"
#include "listcore/unscramble.h"

namespace editor {
namespace {

using listcore::Scrambled;

// The dialog's layout is Polish whatever the interface language.
constexpr auto kFormCaption = Scrambled("Drukuj");
constexpr auto kTvChannels = Scrambled("Kanały TV");
constexpr auto kRadioChannels = Scrambled("Kanały radiowe");
constexpr auto kClose = Scrambled("Zamknij");

constexpr auto kPrintPl = Scrambled("Drukuj");
constexpr auto kPrintEn = Scrambled("Print");
constexpr auto kPrintEl = Scrambled("Εκτύπωση");
constexpr auto kPrintDe = Scrambled("Drucken");

// The version follows the label; the Greek title carries none.
constexpr auto kTitlePl = Scrambled("Darevi - lista kanałów, wersja ");
constexpr auto kTitleEn = Scrambled("Darevi channel list, version ");
constexpr auto kTitleEl = Scrambled("Darevi - λίστα καναλιών");
constexpr auto kTitleDe = Scrambled("Darevi Kanalliste, Version ");

struct Entry {
  PrintDialogText key;
  std::array<std::string_view, 4> texts;  // Polish, English, Greek, German
};

// The table is searched linearly, so the order of its rows need not follow the enum.
constexpr Entry kTable[] = {
    {PrintDialogText::FormCaption,
     {kFormCaption.View(), kFormCaption.View(), kFormCaption.View(), kFormCaption.View()}},
    {PrintDialogText::TvChannels, {kTvChannels.View(), kTvChannels.View(), kTvChannels.View(), kTvChannels.View()}},
    {PrintDialogText::RadioChannels,
     {kRadioChannels.View(), kRadioChannels.View(), kRadioChannels.View(), kRadioChannels.View()}},
    {PrintDialogText::Close, {kClose.View(), kClose.View(), kClose.View(), kClose.View()}},
    {PrintDialogText::PrintCaption, {kPrintPl.View(), kPrintEn.View(), kPrintEl.View(), kPrintDe.View()}},
    {PrintDialogText::TitleLabel, {kTitlePl.View(), kTitleEn.View(), kTitleEl.View(), kTitleDe.View()}},
};

}  // namespace

QString PrintDialogString(PrintDialogText key, int language) {
  // Languages run from 1 (Polish) to 4 (German), so language - 1 is the column. For example, 3
  // picks texts[2], the Greek text, while 0 or 7 reads as English.
  if (language < listcore::LanguagePolish || language > listcore::LanguageGerman) language = listcore::LanguageEnglish;
  for (const Entry& entry : kTable) {
    if (entry.key == key)
      return QString::fromStdString(listcore::Unscramble(entry.texts[language - 1], listcore::kUnscrambleKey));
  }
  // This line is reached only for a key with no row, such as Count, and the result is then an
  // empty string.
  return {};
}

}  // namespace editor
