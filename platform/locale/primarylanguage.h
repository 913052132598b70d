// The primary language ID of a locale, numbered as the receiver's own
// editor numbers languages (7 German, 8 Greek, 9 English, 21 Polish, ...).
#pragma once

#include <QLocale>

namespace platform {

inline constexpr int kLangNeutral = 0;
inline constexpr int kLangGerman = 7;
inline constexpr int kLangGreek = 8;
inline constexpr int kLangEnglish = 9;
inline constexpr int kLangPolish = 21;

// The primary language ID of `locale`; kLangNeutral for a language without one.
int PrimaryLanguageId(const QLocale& locale = QLocale());

}  // namespace platform
