#include "editor/printdialogtexts.h"

#include "editor/languagetable.h"
#include "listcore/listmodel.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of PrintDialogText. Only the
// scrambled table below is kept in the program: the readable one exists
// while compiling.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    {{"Drukuj", "Print", "Εκτύπωση", "Drucken"}},
    {{"Kanały TV", "TV channels", "Κανάλια TV", "TV-Sender"}},
    {{"Kanały radiowe", "Radio channels", "Ραδιοφωνικά κανάλια", "Radiosender"}},
    {{"Zamknij", "Close", "Κλείσιμο", "Schließen"}},

    {{"Drukuj", "Print", "Εκτύπωση", "Drucken"}},
    // The version follows the label; the Greek title carries none.
    {{"Darevi - lista kanałów, wersja ", "Darevi channel list, version ", "Darevi - λίστα καναλιών",
      "Darevi Kanalliste, Version "}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(PrintDialogText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString PrintDialogString(PrintDialogText key, int language) {
  if (language < listcore::LanguagePolish || language > listcore::LanguageGerman) language = listcore::LanguageEnglish;
  return kTable.Text(static_cast<std::size_t>(key), language, listcore::kUnscrambleKey);
}

}  // namespace editor
