/*
 * Maps a QLocale's language to a numeric primary language ID by a linear search of a fixed table
 * of 22 pairs, giving kLangNeutral for any language the table lacks.
 */
#include "platform/locale/primarylanguage.h"

#include <array>
#include <utility>

namespace platform {
namespace {

// The common primary language IDs; a language missing here has none.
constexpr std::array<std::pair<QLocale::Language, int>, 22> kPrimaryLanguages = {{
    {QLocale::Arabic, 0x01},    {QLocale::Bulgarian, 0x02}, {QLocale::Catalan, 0x03},  {QLocale::Chinese, 0x04},
    {QLocale::Czech, 0x05},     {QLocale::Danish, 0x06},    {QLocale::German, kLangGerman},
    {QLocale::Greek, kLangGreek}, {QLocale::English, kLangEnglish}, {QLocale::Spanish, 0x0A},
    {QLocale::Finnish, 0x0B},   {QLocale::French, 0x0C},    {QLocale::Hebrew, 0x0D},   {QLocale::Hungarian, 0x0E},
    {QLocale::Italian, 0x10},   {QLocale::Japanese, 0x11},  {QLocale::Dutch, 0x13},    {QLocale::Polish, kLangPolish},
    {QLocale::Russian, 0x19},   {QLocale::Slovak, 0x1B},    {QLocale::Swedish, 0x1D},  {QLocale::Turkish, 0x1F},
}};

}  // namespace

// Only the language is compared, so territory and script play no part: German of Austria gives
// kLangGerman, 7, and Portuguese, absent from the table, gives kLangNeutral.
int PrimaryLanguageId(const QLocale& locale) {
  for (const auto& [language, id] : kPrimaryLanguages)
    if (language == locale.language()) return id;
  return kLangNeutral;
}

}  // namespace platform
