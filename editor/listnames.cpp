#include "editor/listnames.h"

#include <QChar>
#include <QList>
#include <algorithm>
#include <array>

#include "editor/listnametexts.h"
#include "platform/codepage/codepage.h"

namespace editor {
namespace {

constexpr char16_t kWordJoiner = u'\u2060';
constexpr char16_t kNoBreakSpace = u'\u00A0';

bool IsControl(char32_t character) { return QChar::category(character) == QChar::Other_Control; }

// Spaces show as blank and format characters (a zero-width space) as
// nothing; a line may break after either, away from its code.
bool IsInvisible(char32_t character) {
  const QChar::Category category = QChar::category(character);
  return QChar::isSpace(character) || category == QChar::Other_Format;
}

// Line feed, carriage return, next line, line and paragraph separator: each
// ends a line wherever text is shown.
bool IsLineBreak(char32_t character) {
  constexpr std::array<char32_t, 5> kLineBreaks = {U'\n', U'\r', U'\u0085', U'\u2028', U'\u2029'};
  return std::ranges::find(kLineBreaks, character) != kLineBreaks.end();
}

}  // namespace

ListNameBytes EncodeListName(const QString& name) {
  platform::CentralEuropeanBytes encoded = platform::EncodeCentralEuropean(name.toStdString());
  // The message names the first character the list cannot take, in the
  // order typed.
  for (const char32_t character : name.toUcs4())
    if (IsControl(character) || character == encoded.unencodable) return {.bytes = {}, .refused = character};
  return {.bytes = std::move(encoded.bytes), .refused = encoded.unencodable};
}

QString RefusedCharacterText(char32_t character, int language, std::string_view unscrambleKey) {
  if (character == U'\t') return Text(ListNameText::Tab, language, unscrambleKey);
  if (IsLineBreak(character)) return Text(ListNameText::LineBreak, language, unscrambleKey);
  const QString code = QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
  if (IsControl(character)) return Text(ListNameText::ControlCharacter, language, unscrambleKey).arg(code);
  if (IsInvisible(character)) return Text(ListNameText::InvisibleCharacter, language, unscrambleKey).arg(code);
  // The code follows the character itself, for a Greek capital looks like a
  // Latin one the list could store. The two stay on one line wherever the
  // message wraps: the no-break space between them does not break, and the
  // word joiner keeps it to the character whatever the character is.
  return QString::fromUcs4(&character, 1) + QChar(kWordJoiner) + QChar(kNoBreakSpace) + QLatin1Char('(') + code +
         QLatin1Char(')');
}

}  // namespace editor
