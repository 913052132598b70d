/*
 * Turns the main window's texts (menus, tab and panel captions, column headers, channel-count
 * labels, messages, the question before overwriting another program's changes, and the About box)
 * into one constant table. The table holds one row of Polish, English, Greek and German strings
 * per MainText key. ReadableRows builds the rows only at compile time, and the static_assert ties
 * their number to MainText::Count. ScrambleTable, sized by TableBytes of the same rows, makes
 * kTable from them. At run time Text turns the key into a row index and passes the language and
 * the unscramble key to kTable.Text, so the rows must follow the enum's order.
 */
#include "editor/mainwindowtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of MainText. Only the
// scrambled table below is kept in the program: the readable one exists
// while compiling.
consteval auto ReadableRows() {
  // std::to_array sizes the array from the rows listed, so adding or removing a row changes the
  // count the static_assert compares. Each row is found by its position alone. The first 22 rows
  // are the keys MenuFile to MenuImport, so the row after the first blank line, "Find", belongs to
  // SearchButton, whose value is 22. A row placed out of step shifts every later text onto the
  // wrong key, even when the count still matches. The '&' in menu and button texts marks the
  // letter Qt uses as the access key.
  return std::to_array<LanguageRow>({
    {{"&Plik", "&File", "&Αρχείο", "&Datei"}},
    {{"&Otwórz...", "&Open...", "Ά&νοιγμα...", "Ö&ffnen..."}},
    {{"&Zapisz...", "&Save...", "Α&ποθήκευση...", "&Speichern..."}},
    {{"&Koniec", "E&xit", "Έ&ξοδος", "&Beenden"}},
    {{"&Edycja", "&Edit", "&Επεξεργασία", "&Bearbeiten"}},
    {{"&Szukaj", "&Find", "Ανα&ζήτηση", "&Suchen"}},
    {{"&Opcje", "&Options", "Επι&λογές", "&Optionen"}},
    {{"&Numeruj od nowa po przeniesieniu", "&Renumber after a move", "&Επαναρίθμηση μετά από μετακίνηση",
      "Nach dem Verschieben &neu nummerieren"}},
    {{"Zaznaczanie i &usuwanie wielu kanałów", "Select and &delete several channels",
      "Επιλογή και &διαγραφή πολλών καναλιών", "Mehrere Sender markieren und &löschen"}},
    {{"O &programie", "&About", "Σ&χετικά", "Ü&ber das Programm"}},
    {{"&Język", "&Language", "&Γλώσσα", "&Sprache"}},
    {{"&Polski", "&Polish", "&Πολωνικά", "&Polnisch"}},
    {{"&Angielski", "&English", "&Αγγλικά", "&Englisch"}},
    {{"&Grecki", "&Greek", "&Ελληνικά", "&Griechisch"}},
    {{"&Niemiecki", "Ge&rman", "&Γερμανικά", "&Deutsch"}},
    {{"&Transmisja", "&Transfer", "Μετα&φορά", "Über&tragung"}},
    {{"&Odbiornik -> PC", "&Receiver -> PC", "&Δέκτης -> Υπολογιστής", "&Empfänger -> PC"}},
    {{"&PC -> Odbiornik", "&PC -> Receiver", "&Υπολογιστής -> Δέκτης", "&PC -> Empfänger"}},
    {{"&Drukuj...", "&Print...", "Εκ&τύπωση...", "&Drucken..."}},
    {{"&Usuń kanał", "&Delete channel", "&Διαγραφή καναλιού", "Sender &löschen"}},
    {{"&Edytuj kanał", "&Edit channel", "&Επεξεργασία καναλιού", "Sender &bearbeiten"}},
    {{"&Import...", "&Import...", "Ε&ισαγωγή...", "&Importieren..."}},

    {{"Szukaj", "Find", "Αναζήτηση", "Suchen"}},
    // The window caption: "file - version" and this (Greek: "file - " and this).
    {{" | Darevi – edytor listy kanałów", " | Darevi – channel list editor", "Darevi – επεξεργασία λίστας καναλιών",
      " | Darevi – Kanallisten-Editor"}},
    {{"Satelitarne", "Satellite", "Δορυφορικά", "Satellit"}},
    {{"Naziemne", "Terrestrial", "Επίγεια", "Terrestrisch"}},
    {{"Satelity", "Satellites", "Δορυφόροι", "Satelliten"}},
    {{"Transpondery", "Transponders", "Αναμεταδότες", "Transponder"}},
    {{"Grupy ulubionych", "Favourite groups", "Ομάδες αγαπημένων", "Favoritengruppen"}},
    {{"Wersja listy:", "List version:", "Έκδοση λίστας:", "Listenversion:"}},
    {{"Nazwa satelity", "Satellite name", "Όνομα δορυφόρου", "Satellitenname"}},
    {{"Częst.", "Freq.", "Συχν.", "Freq."}},
    {{"Nazwa kanału", "Channel name", "Όνομα καναλιού", "Sendername"}},
    {{"Nazwa", "Name", "Όνομα", "Name"}},
    {{"Nr", "No.", "Α/Α", "Nr."}},
    {{"Pol.", "Pol.", "Πόλ.", "Pol."}},
    {{"St.°", "Pos.°", "Θέση°", "Pos.°"}},
    {{"Nr trans.", "Transp. no.", "Αρ. αναμ.", "Transp.-Nr."}},
    {{"Częstotliwość", "Frequency", "Συχνότητα", "Frequenz"}},
    {{"Kan: ", "Ch: ", "Καν: ", "Kanal: "}},
    {{"Radio", "Radio", "Ράδιο", "Radio"}},
    {{"Lista Torvex 1.07", "Torvex 1.07 list", "Λίστα Torvex 1.07", "Torvex-1.07-Liste"}},
    {{"Lista", "List", "Λίστα", "Liste"}},

    // Followed by the TV or the radio separator and the number of channels.
    {{"Kanały TV:", "TV channels:", "Κανάλια T", "TV-Sender:"}},
    {{"Stacje radiowe:", "Radio stations:", "Ραδιοφωνικοί σταθμοί", "Radiosender:"}},
    {{"Naziemne kanały TV:", "Terrestrial TV channels:", "Επίγεια κανάλια T", "Terrestrische TV-Sender:"}},
    {{"Naziemne stacje radiowe:", "Terrestrial radio stations:", "Επίγειοι ραδιοφωνικοί σταθμοί",
      "Terrestrische Radiosender:"}},
    // The Greek TV labels end in the "V" of "TV".
    {{" ", " ", "V: ", " "}},
    {{" ", " ", ": ", " "}},

    {{"Nie wybrano pliku.", "No file was chosen.", "Δεν επιλέχθηκε αρχείο.", "Es wurde keine Datei gewählt."}},
    {{"Plik ma nieprawidłowy rozmiar: to nie jest lista kanałów tego odbiornika.",
      "The file has the wrong size: it is not a channel list of this receiver.",
      "Το αρχείο έχει λάθος μέγεθος: δεν είναι λίστα καναλιών αυτού του δέκτη.",
      "Die Datei hat die falsche Größe: Sie ist keine Kanalliste dieses Receivers."}},
    {{"Lista jest uszkodzona i nie została wczytana.", "The list is damaged and was not loaded.",
      "Η λίστα είναι κατεστραμμένη και δεν φορτώθηκε.", "Die Liste ist beschädigt und wurde nicht geladen."}},
    {{"Nie można odczytać pliku:", "The file could not be read:", "Δεν ήταν δυνατή η ανάγνωση του αρχείου:",
      "Die Datei konnte nicht gelesen werden:"}},
    // Followed by the path, on a line of its own; said by Open, Import and Save.
    {{"To nie jest zwykły plik, lecz np. potok lub urządzenie; nie można z niego odczytać ani do niego zapisać "
      "listy:",
      "This is not a regular file but, for instance, a pipe or a device; a list cannot be read from it or saved "
      "to it:",
      "Αυτό δεν είναι κανονικό αρχείο αλλά, για παράδειγμα, σωλήνωση ή συσκευή· δεν μπορεί να διαβαστεί από αυτό "
      "ούτε να αποθηκευτεί σε αυτό λίστα:",
      "Dies ist keine reguläre Datei, sondern etwa eine Pipe oder ein Gerät; eine Liste kann daraus weder gelesen "
      "noch darin gespeichert werden:"}},
    {{"Nie wybrano pliku. Lista nie została zapisana.", "No file was chosen. The list was not saved.",
      "Δεν επιλέχθηκε αρχείο. Η λίστα δεν αποθηκεύτηκε.",
      "Es wurde keine Datei gewählt. Die Liste wurde nicht gespeichert."}},
    {{"Lista jest zbyt duża, aby zmieścić się w pliku. Nic nie zostało zapisane; usuń część kanałów i spróbuj "
      "ponownie.",
      "The list is too large to fit the file. Nothing was saved; delete some channels and try again.",
      "Η λίστα είναι πολύ μεγάλη για να χωρέσει στο αρχείο. Δεν αποθηκεύτηκε τίποτα· διαγράψτε μερικά κανάλια "
      "και δοκιμάστε ξανά.",
      "Die Liste ist zu groß für die Datei. Es wurde nichts gespeichert; löschen Sie einige Sender und versuchen "
      "Sie es erneut."}},
    {{"Nie można zapisać pliku; nic nie zostało zmienione:", "The file could not be written; nothing was changed:",
      "Δεν ήταν δυνατή η εγγραφή του αρχείου· τίποτα δεν άλλαξε:",
      "Die Datei konnte nicht geschrieben werden; es wurde nichts geändert:"}},
    {{"Nie wczytano żadnej listy.", "No list is loaded.", "Δεν έχει φορτωθεί λίστα.", "Es ist keine Liste geladen."}},
    // Followed by the path, on a line of its own.
    {{"Plik jest chroniony przed zapisem; lista nie została zapisana:",
      "The file is write-protected; the list was not saved:",
      "Το αρχείο προστατεύεται από εγγραφή· η λίστα δεν αποθηκεύτηκε:",
      "Die Datei ist schreibgeschützt; die Liste wurde nicht gespeichert:"}},
    // Followed by the path and why it could not be read.
    {{"Lista została zapisana, ale nie można było odczytać zapisanego pliku, aby go sprawdzić:",
      "The list was saved, but the saved file could not be read back to check it:",
      "Η λίστα αποθηκεύτηκε, αλλά δεν ήταν δυνατή η επανανάγνωση του αποθηκευμένου αρχείου για έλεγχο:",
      "Die Liste wurde gespeichert, aber die gespeicherte Datei konnte zur Prüfung nicht wieder gelesen werden:"}},
    // Followed by the path, on a line of its own.
    {{"Lista została zapisana, ale plik zawiera teraz inną listę: zmienił go inny program. Okno pokazuje nadal "
      "zapisaną listę:",
      "The list was saved, but the file now holds another list: another program has changed it. The window keeps "
      "the list it saved:",
      "Η λίστα αποθηκεύτηκε, αλλά το αρχείο περιέχει τώρα άλλη λίστα: την άλλαξε ένα άλλο πρόγραμμα. Το παράθυρο "
      "κρατά τη λίστα που αποθήκευσε:",
      "Die Liste wurde gespeichert, aber die Datei enthält jetzt eine andere Liste: Ein anderes Programm hat sie "
      "geändert. Das Fenster behält die gespeicherte Liste:"}},
    // Followed by the folder and the system's reason.
    {{"W tym folderze nie można utworzyć pliku; nic nie zostało zmienione:",
      "No file can be created in this folder; nothing was changed:",
      "Δεν μπορεί να δημιουργηθεί αρχείο σε αυτόν τον φάκελο· τίποτα δεν άλλαξε:",
      "In diesem Ordner kann keine Datei angelegt werden; es wurde nichts geändert:"}},
    // Followed by the path and the system's reason; then where the old list is kept.
    {{"Nie można było zapisać całego pliku ani przywrócić jego poprzedniej zawartości:",
      "The file could not be written whole, nor put back as it was:",
      "Το αρχείο δεν ήταν δυνατό να γραφτεί ολόκληρο ούτε να επανέλθει όπως ήταν:",
      "Die Datei konnte weder vollständig geschrieben noch wiederhergestellt werden:"}},
    // Followed by the kept copies, each on a line of its own.
    {{"Lista sprzed zapisu jest zachowana w całości w pliku:", "The list as it was before the save is kept whole in:",
      "Η λίστα όπως ήταν πριν από την αποθήκευση φυλάσσεται ολόκληρη στο:",
      "Die Liste, wie sie vor dem Speichern war, ist vollständig aufbewahrt in:"}},
    // Said by Open; followed by the path, then where the old list is kept.
    {{"Zapis tego pliku został przerwany:", "A save of this file was cut off:",
      "Μια αποθήκευση αυτού του αρχείου διακόπηκε:", "Ein Speichern dieser Datei wurde abgebrochen:"}},
    // Followed by the path and the system's reason, then the hidden file.
    {{"Nie można zapisać pliku; pozostał bez zmian, ale ukrytego pliku utworzonego obok przy zapisie nie dało się "
      "usunąć:",
      "The file could not be written and is as it was, but a hidden file the save made beside it could not be "
      "removed:",
      "Δεν ήταν δυνατή η εγγραφή του αρχείου· έμεινε όπως ήταν, αλλά ένα κρυφό αρχείο που δημιούργησε η "
      "αποθήκευση δίπλα του δεν μπόρεσε να διαγραφεί:",
      "Die Datei konnte nicht geschrieben werden und ist unverändert, aber eine versteckte Datei, die das Speichern "
      "daneben anlegte, konnte nicht entfernt werden:"}},
    // Followed by the folder of the kept copies and the system's reason.
    {{"Lista nie została zapisana: przed zapisem do pliku trzeba zachować jego kopię, a tej nie dało się zapisać; "
      "nic nie zostało zmienione:",
      "The list was not saved: before writing into the file a copy of it must be kept, and none could be written; "
      "nothing was changed:",
      "Η λίστα δεν αποθηκεύτηκε: πριν από την εγγραφή στο αρχείο πρέπει να φυλαχτεί αντίγραφό του, και αυτό δεν "
      "ήταν δυνατό· τίποτα δεν άλλαξε:",
      "Die Liste wurde nicht gespeichert: Vor dem Schreiben in die Datei muss eine Kopie davon aufbewahrt werden, "
      "und diese konnte nicht geschrieben werden; es wurde nichts geändert:"}},
    // Followed by the path, on a line of its own; said by Open and Save.
    {{"To jest dowiązanie symboliczne, które prowadzi do samego siebie, a nie do pliku:",
      "This is a symbolic link that leads to itself, not to a file:",
      "Αυτός είναι ένας συμβολικός σύνδεσμος που οδηγεί στον εαυτό του, όχι σε αρχείο:",
      "Dies ist ein symbolischer Link, der auf sich selbst verweist, nicht auf eine Datei:"}},
    // Followed by the path, on a line of its own.
    {{"Ten plik zapisuje właśnie inny zapis; lista nie została zapisana, nic nie zostało zmienione. Spróbuj "
      "ponownie za chwilę:",
      "Another save is writing this file right now; the list was not saved and nothing was changed. Try again in "
      "a moment:",
      "Μια άλλη αποθήκευση γράφει αυτή τη στιγμή αυτό το αρχείο· η λίστα δεν αποθηκεύτηκε και τίποτα δεν άλλαξε. "
      "Δοκιμάστε ξανά σε λίγο:",
      "Eine andere Speicherung schreibt gerade diese Datei; die Liste wurde nicht gespeichert, und es wurde nichts "
      "geändert. Versuchen Sie es gleich noch einmal:"}},
    // Followed by the path, on a line of its own: the list was written into
    // another user's file, and the system cleared its set-ID bits.
    {{"Lista została zapisana, ale system usunął z pliku bity set-user-ID i set-group-ID, a tylko jego "
      "właściciel może je przywrócić:",
      "The list was saved, but the system cleared the file's set-user-ID and set-group-ID bits, which only its "
      "owner can set again:",
      "Η λίστα αποθηκεύτηκε, αλλά το σύστημα αφαίρεσε από το αρχείο τα bit set-user-ID και set-group-ID, τα "
      "οποία μόνο ο κάτοχός του μπορεί να ξαναορίσει:",
      "Die Liste wurde gespeichert, aber das System hat die Set-User-ID- und Set-Group-ID-Bits der Datei "
      "gelöscht, die nur ihr Eigentümer wieder setzen kann:"}},
    // Followed by the path, on a line of its own.
    {{"Lista została zapisana, ale system usunął z pliku jego uprawnienia (capabilities), a tylko administrator "
      "może je przywrócić:",
      "The list was saved, but the system removed the file's capabilities, which only an administrator can set "
      "again:",
      "Η λίστα αποθηκεύτηκε, αλλά το σύστημα αφαίρεσε από το αρχείο τις δυνατότητές του (capabilities), τις "
      "οποίες μόνο ένας διαχειριστής μπορεί να ξαναορίσει:",
      "Die Liste wurde gespeichert, aber das System hat die Capabilities der Datei entfernt, die nur ein "
      "Administrator wieder setzen kann:"}},
    // Followed by the path, on a line of its own; the detail line below it.
    {{"Inny program zmienił plik od czasu, gdy został tu otwarty lub zapisany:",
      "Another program has changed the file since it was opened or saved here:",
      "Ένα άλλο πρόγραμμα άλλαξε το αρχείο από τότε που ανοίχτηκε ή αποθηκεύτηκε εδώ:",
      "Ein anderes Programm hat die Datei geändert, seit sie hier geöffnet oder gespeichert wurde:"}},
    {{"Zastąpić go wyświetlaną listą? Zmiany wprowadzone przez tamten program zostaną utracone.",
      "Overwrite it with the list shown? The other program's changes will be lost.",
      "Να αντικατασταθεί με τη λίστα που εμφανίζεται; Οι αλλαγές του άλλου προγράμματος θα χαθούν.",
      "Mit der angezeigten Liste überschreiben? Die Änderungen des anderen Programms gehen verloren."}},
    {{"&Tak", "&Yes", "&Ναι", "&Ja"}},
    {{"&Nie", "&No", "Ό&χι", "&Nein"}},

    {{"Darevi 1.07", "Darevi 1.07", "Darevi 1.07", "Darevi 1.07"}},
    {{"Edytor listy kanałów cyfrowego odbiornika satelitarnego i naziemnego.",
      "Channel list editor for a digital satellite and terrestrial receiver.",
      "Επεξεργασία της λίστας καναλιών ψηφιακού δορυφορικού και επίγειου δέκτη.",
      "Kanallisten-Editor für einen digitalen Satelliten- und terrestrischen Receiver."},
     2},
    {{"Otwiera, zmienia, drukuje i zapisuje listę kanałów odbiornika", "Opens, edits, prints and saves the "
      "receiver's channel list", "Ανοίγει, επεξεργάζεται, εκτυπώνει και αποθηκεύει τη λίστα καναλιών του δέκτη",
      "Öffnet, bearbeitet, druckt und speichert die Kanalliste des Receivers"}},
    {{"i wymienia ją z odbiornikiem przez kabel szeregowy.", "and exchanges it with the receiver over a serial cable.",
      "και την ανταλλάσσει με τον δέκτη μέσω σειριακού καλωδίου.",
      "und tauscht sie über ein serielles Kabel mit dem Receiver aus."}},
    {{"Kanały satelitarne i naziemne, transpondery,", "Satellite and terrestrial channels, transponders,",
      "Δορυφορικά και επίγεια κανάλια, αναμεταδότες,", "Satelliten- und terrestrische Sender, Transponder,"}},
    {{"satelity i grupy ulubionych w jednym oknie.", "satellites and favourite groups in one window.",
      "δορυφόροι και ομάδες αγαπημένων σε ένα παράθυρο.", "Satelliten und Favoritengruppen in einem Fenster."}},
    {{"Język: polski, angielski, grecki lub niemiecki.", "Language: Polish, English, Greek or German.",
      "Γλώσσα: πολωνικά, αγγλικά, ελληνικά ή γερμανικά.", "Sprache: Polnisch, Englisch, Griechisch oder Deutsch."}},
    {{"Zaznaczanie i usuwanie wielu kanałów: włączone", "Select and delete several channels: on",
      "Επιλογή και διαγραφή πολλών καναλιών: ενεργή", "Mehrere Sender markieren und löschen: an"}},
  });
}
// Only the number of rows is compared with MainText::Count. A missing or extra row stops the
// build, but two rows swapped within the list pass unnoticed and show under each other's keys.
// Because ReadableRows is consteval, this call and the two below are all evaluated by the
// compiler.
static_assert(ReadableRows().size() == static_cast<std::size_t>(MainText::Count), "one row per text");

// ReadableRows is called twice here. Inside TableBytes its result must be a constant, since it
// serves as the template argument that sizes the scrambled table. The second call gives
// ScrambleTable the rows themselves. Being constexpr, kTable is built at compile time. Sitting in
// the unnamed namespace, it stays apart from the same-named tables of the unsaved-edits and
// list-view text files.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

// One of three Text overloads in namespace editor, chosen by the enum type of the key. The
// window's own Text methods call them with the model's UILanguage and UnscrambleKey, as
// TForm1::Text(UnsavedEditsText) does. The header gives the language range as 1..4. This function
// checks neither the language nor the key and passes both on unchanged.
QString Text(MainText key, int language, std::string_view unscrambleKey) {
  // The enum value is the row index: MainText::MenuSave is 2 and reads the third row, "&Zapisz..."
  // / "&Save..." and the rest. Count equals the number of rows, so it indexes past the last one
  // and is not a text key.
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
