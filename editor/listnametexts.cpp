#include "editor/listnametexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of ListNameText. Each ends a
// name refusal of the edit dialogs. A no-break space keeps a code on the
// line of the words it belongs to.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    {{"tabulator", "a tab", "ένας στηλοθέτης", "ein Tabulator"}},
    {{"podział wiersza", "a line break", "μια αλλαγή γραμμής", "ein Zeilenumbruch"}},
    {{"znak sterujący\u00A0(%1)", "a control character\u00A0(%1)", "ένας χαρακτήρας ελέγχου\u00A0(%1)",
      "ein Steuerzeichen\u00A0(%1)"}},
    {{"niewidoczny znak\u00A0(%1)", "an invisible character\u00A0(%1)", "ένας αόρατος χαρακτήρας\u00A0(%1)",
      "ein unsichtbares Zeichen\u00A0(%1)"}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(ListNameText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(ListNameText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
