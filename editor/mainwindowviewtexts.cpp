/*
 * Holds the channel views' texts: the empty-list refusal, grid name headers, the search button and
 * messages, and the information memo labels. There is one row of Polish, English, Greek and German
 * per ListViewText key, built at compile time into a constant table. The static_assert keeps the
 * row count equal to ListViewText::Count, and Text uses the key's value as the row index.
 */
#include "editor/mainwindowviewtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of ListViewText. Only the
// scrambled table below is kept in the program.
consteval auto ReadableRows() {
  // Rows go by position. The fourth row is FavouriteGroupLabel, whose German text stops mid-word
  // with no trailing space, as its enum comment describes.
  return std::to_array<LanguageRow>({
    {{"Lista jest pusta: nie ma czego usunąć.", "The list is empty: there is nothing to delete.",
      "Η λίστα είναι κενή: δεν υπάρχει τίποτα για διαγραφή.", "Die Liste ist leer: Es gibt nichts zu löschen."}},
    {{"Kliknij tu: wszystkie kanały", "Click here: all channels", "Κλικ εδώ: όλα τα κανάλια",
      "Hier klicken: alle Sender"}},
    {{"Wszystkie dane", "All data", "Όλα τα δεδομένα", "Alle Daten"}},
    {{"Grupa: ", "Group: ", "Ομάδα: ", "Favori"}},
    {{"Szukaj dalej", "Find next", "Επόμενο", "Weitersuchen"}},
    {{"Nie znaleziono kanału o tej nazwie.", "No channel of that name was found.",
      "Δεν βρέθηκε κανάλι με αυτό το όνομα.", "Kein Sender dieses Namens gefunden."}},
    {{"Koniec wyszukiwania: nie ma więcej kanałów o tej nazwie.", "End of search: no more channels of that name.",
      "Τέλος αναζήτησης: δεν υπάρχουν άλλα κανάλια με αυτό το όνομα.",
      "Suche beendet: keine weiteren Sender dieses Namens."}},
    {{"Nazwa: ", "Name: ", "Όνομα: ", "Name: "}},
    {{"Satelita: ", "Satellite: ", "Δορυφόρος: ", "Satellit: "}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(ListViewText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(ListViewText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
