#include "editor/listnames.h"

#include <QChar>
#include <QList>

#include "platform/codepage/codepage.h"

namespace editor {
namespace {

bool IsControl(char32_t character) { return QChar::category(character) == QChar::Other_Control; }

}  // namespace

ListNameBytes EncodeListName(const QString& name) {
  platform::CentralEuropeanBytes encoded = platform::EncodeCentralEuropean(name.toStdString());
  // The message names the first character the list cannot take, in the
  // order typed.
  for (const char32_t character : name.toUcs4())
    if (IsControl(character) || character == encoded.unencodable) return {.bytes = {}, .refused = character};
  return {.bytes = std::move(encoded.bytes), .refused = encoded.unencodable};
}

QString RefusedCharacterText(char32_t character) {
  if (!IsControl(character)) return QString::fromUcs4(&character, 1);
  return QStringLiteral("U+%1").arg(static_cast<uint>(character), 4, 16, QLatin1Char('0')).toUpper();
}

}  // namespace editor
