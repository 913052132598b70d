#include "editor/listnametexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of ListNameText. Each ends a
// name refusal of the edit dialogs.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    {{"tabulator", "a tab", "ένας στηλοθέτης", "ein Tabulator"}},
    {{"podział wiersza", "a line break", "μια αλλαγή γραμμής", "ein Zeilenumbruch"}},
    {{"znak sterujący (%1)", "a control character (%1)", "ένας χαρακτήρας ελέγχου (%1)", "ein Steuerzeichen (%1)"}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(ListNameText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(ListNameText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
