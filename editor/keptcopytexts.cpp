/*
 * Builds a table of the kept-copy texts in the four interface languages at compile time, and looks
 * a text up by its KeptCopyText key. ReadableRows holds the rows as written, TableBytes sums their
 * sizes, and ScrambleTable packs them into one blob with an offset per entry; only kTable is kept.
 * Text turns the key into a row index and leaves the table to pick the language and unscramble it
 * with the given key.
 */
#include "editor/keptcopytexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of KeptCopyText. Only the
// scrambled table below is kept in the program.
consteval auto ReadableRows() {
  // Rows must follow KeptCopyText order, since Text uses the enum value as the row index. Each row
  // lists Polish, English, Greek and German in that order. No row sets aboutKeyLanguage, so every
  // text uses the common key. The & in the answers marks the accelerator letter of a button
  // caption.
  return std::to_array<LanguageRow>({
    {{"Otworzyć zachowaną kopię jako listę, usunąć kopię, czy otworzyć plik taki, jaki jest?",
      "Open the kept copy as the list, remove the copy, or go on with the file as it is?",
      "Άνοιγμα του φυλαγμένου αντιγράφου ως λίστα, διαγραφή του αντιγράφου ή συνέχεια με το αρχείο όπως είναι;",
      "Die aufbewahrte Kopie als Liste öffnen, die Kopie entfernen oder mit der Datei fortfahren, wie sie ist?"}},
    {{"&Otwórz kopię", "&Open the Copy", "Ά&νοιγμα αντιγράφου", "Kopie ö&ffnen"}},
    {{"&Usuń kopię", "&Remove the Copy", "&Διαγραφή αντιγράφου", "Kopie &entfernen"}},
    {{"&Dalej z plikiem", "&Go On with the File", "&Συνέχεια με το αρχείο", "Mit der &Datei fortfahren"}},
    {{"Nie można usunąć zachowanej kopii:", "The kept copy could not be removed:",
      "Δεν ήταν δυνατή η διαγραφή του φυλαγμένου αντιγράφου:", "Die aufbewahrte Kopie konnte nicht entfernt werden:"}},
    {{"Lista nie została zapisana: folder zachowanych kopii należy do innego użytkownika lub inni mogą w nim "
      "zapisywać, więc kopia pliku nie byłaby w nim bezpieczna; nic nie zostało zmienione:",
      "The list was not saved: the folder for kept copies is another user's, or others may write in it, so a copy "
      "of the file would not be safe there; nothing was changed:",
      "Η λίστα δεν αποθηκεύτηκε: ο φάκελος των φυλαγμένων αντιγράφων ανήκει σε άλλον χρήστη ή μπορούν να γράψουν "
      "σε αυτόν και άλλοι, οπότε ένα αντίγραφο του αρχείου δεν θα ήταν ασφαλές εκεί· τίποτα δεν άλλαξε:",
      "Die Liste wurde nicht gespeichert: Der Ordner für aufbewahrte Kopien gehört einem anderen Benutzer, oder "
      "andere dürfen darin schreiben, sodass eine Kopie der Datei dort nicht sicher wäre; es wurde nichts "
      "geändert:"}},
    {{"Lista nie została zapisana: przed zapisem do pliku trzeba zachować jego kopię, a nie ma folderu na "
      "zachowane kopie (nie jest znany ani folder stanu XDG_STATE_HOME, ani folder domowy); nic nie zostało "
      "zmienione.",
      "The list was not saved: before writing into the file a copy of it must be kept, and there is no folder for "
      "kept copies (neither the state folder XDG_STATE_HOME nor a home folder is known); nothing was changed.",
      "Η λίστα δεν αποθηκεύτηκε: πριν από την εγγραφή στο αρχείο πρέπει να φυλαχτεί αντίγραφό του, και δεν "
      "υπάρχει φάκελος για φυλαγμένα αντίγραφα (δεν είναι γνωστός ούτε ο φάκελος κατάστασης XDG_STATE_HOME ούτε "
      "προσωπικός φάκελος)· τίποτα δεν άλλαξε.",
      "Die Liste wurde nicht gespeichert: Vor dem Schreiben in die Datei muss eine Kopie davon aufbewahrt werden, "
      "und es gibt keinen Ordner für aufbewahrte Kopien (weder der Statusordner XDG_STATE_HOME noch ein "
      "Benutzerordner ist bekannt); es wurde nichts geändert."}},
    {{"Nie można było zapisać pliku; zawiera znowu poprzednią listę, ale kopii zachowanej podczas zapisu nie "
      "dało się usunąć:",
      "The file could not be written; it holds the old list again, but the copy kept during the save could not "
      "be removed:",
      "Δεν ήταν δυνατή η εγγραφή του αρχείου· περιέχει ξανά την παλιά λίστα, αλλά το αντίγραφο που φυλάχτηκε κατά "
      "την αποθήκευση δεν μπόρεσε να διαγραφεί:",
      "Die Datei konnte nicht geschrieben werden; sie enthält wieder die alte Liste, aber die beim Speichern "
      "aufbewahrte Kopie konnte nicht entfernt werden:"}},
  });
}
// Adding an enum value without a row, or a row without a value, fails the build here.
static_assert(ReadableRows().size() == static_cast<std::size_t>(KeptCopyText::Count), "one row per text");

// ReadableRows is evaluated twice, once to size the blob in chars and once to fill it. Both run at
// compile time because each function is consteval.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

// A language outside 1..4 falls back to English inside ScrambledTable::Text.
QString Text(KeptCopyText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
