/*
 * Holds the receive dialog's texts as a table built at compile time from readable rows, one row
 * per PolaczText and one column per interface language. Text picks the row by the key's number and
 * the column by the language.
 */
#include "editor/receivedialogtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of PolaczText. Only the
// scrambled table below is kept in the program.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    // IdleCaption
    {{"Odbierz", "Receive", "Λήψη", "Empfangen"}},
    // BusyCaption
    {{"Czekaj...", "Please wait...", "Περιμένετε...", "Bitte warten..."}},
    // Opening
    {{"Łączenie z odbiornikiem...",
      "Connecting to the receiver...",
      "Σύνδεση με τον δέκτη...",
      "Verbindung zum Receiver wird aufgebaut..."}},
    // Receiving
    {{"Odbieranie listy: ", "Receiving the list: ", "Λήψη της λίστας: ", "Liste wird empfangen: "}},
    // NoConnection
    {{"Brak połączenia z odbiornikiem. Sprawdź kabel i czy odbiornik jest włączony, potem spróbuj ponownie.",
      "No connection with the receiver. Check the cable and that the receiver is switched on, then try again.",
      "Δεν υπάρχει σύνδεση με τον δέκτη. Ελέγξτε το καλώδιο και ότι ο δέκτης είναι αναμμένος, και δοκιμάστε ξανά.",
      "Keine Verbindung zum Receiver. Prüfen Sie das Kabel und ob der Receiver eingeschaltet ist, und versuchen Sie es erneut."}},
    // Failed
    {{"Błąd transmisji: blok listy nie dotarł w całości. Wczytana lista pozostała bez zmian.",
      "Transfer failed: a block of the list did not arrive whole. The loaded list is unchanged.",
      "Η μεταφορά απέτυχε: ένα τμήμα της λίστας δεν έφτασε ολόκληρο. Η φορτωμένη λίστα δεν άλλαξε.",
      "Übertragung fehlgeschlagen: ein Block der Liste kam nicht vollständig an. Die geladene Liste ist unverändert."}},
    // StatusLabel
    {{"Status: ", "Status: ", "Κατάσταση: ", "Status: "}},
  });
}
// Fails the build when a row is added or dropped without the enum, because Text indexes rows by
// the key's number.
static_assert(ReadableRows().size() == static_cast<std::size_t>(PolaczText::Count), "one row per text");

// The rows are evaluated twice at compile time: once to give the table's byte size as a template
// argument, once to fill it.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(PolaczText key, int language, std::string_view unscrambleKey) {
  // The key's number is its row: Receiving is 3, so it reads the fourth row.
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
