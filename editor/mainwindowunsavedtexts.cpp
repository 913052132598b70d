/*
 * Holds the unsaved-edits question, its detail line and its Save, Don't Save and Cancel answers,
 * each in Polish, English, Greek and German, built into a constant table at compile time. Text
 * uses an UnsavedEditsText key's value as the row index, so the rows follow the enum's order.
 */
#include "editor/mainwindowunsavedtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of UnsavedEditsText. Only the
// scrambled table below is kept in the program.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    {{"Zapisać zmiany w liście kanałów?", "Save the changes to the channel list?",
      "Αποθήκευση των αλλαγών στη λίστα καναλιών;", "Änderungen an der Kanalliste speichern?"}},
    {{"Zmiany, których nie zapiszesz, zostaną utracone.", "Changes you do not save will be lost.",
      "Όσες αλλαγές δεν αποθηκεύσετε θα χαθούν.", "Nicht gespeicherte Änderungen gehen verloren."}},
    {{"&Zapisz", "&Save", "&Αποθήκευση", "&Speichern"}},
    {{"&Nie zapisuj", "&Don't Save", "&Χωρίς αποθήκευση", "&Nicht speichern"}},
    {{"Anuluj", "Cancel", "Άκυρο", "Abbrechen"}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(UnsavedEditsText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

// Reached through TForm1::Text with the model's UILanguage and UnscrambleKey when
// MayLeaveShownList asks its question.
QString Text(UnsavedEditsText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
