/*
 * Holds the send dialog's texts, built at compile time from readable rows into one table. The
 * table has a row per PolaczdtText and a column per interface language, and Text reads one cell by
 * the key's number and the language. FormShow, the link's callbacks and the transfer's outcomes
 * each show one of these rows.
 */
#include "editor/senddialogtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of PolaczdtText. Only the
// scrambled table below is kept in the program.
consteval auto ReadableRows() {
  // Rows must stay in enum order, since the row index is the key's number. The texts equal to the
  // receive dialog's are repeated because each table is indexed by its own enum.
  return std::to_array<LanguageRow>({
    // IdleCaption
    {{"Wyślij", "Send", "Αποστολή", "Senden"}},
    // BusyCaption
    {{"Czekaj...", "Please wait...", "Περιμένετε...", "Bitte warten..."}},
    // Opening
    {{"Łączenie z odbiornikiem...",
      "Connecting to the receiver...",
      "Σύνδεση με τον δέκτη...",
      "Verbindung zum Receiver wird aufgebaut..."}},
    // Sending
    {{"Wysyłanie listy: ", "Sending the list: ", "Αποστολή της λίστας: ", "Liste wird gesendet: "}},
    // Checking
    {{"Wysyłanie sum kontrolnych: ",
      "Sending the check values: ",
      "Αποστολή τιμών ελέγχου: ",
      "Prüfwerte werden gesendet: "}},
    // Waiting
    {{"Czekanie na odpowiedź odbiornika...",
      "Waiting for the receiver's answer...",
      "Αναμονή για την απάντηση του δέκτη...",
      "Warten auf die Antwort des Receivers..."}},
    // ReceiverStatus1
    {{"Odbiornik sprawdza listę...",
      "The receiver is checking the list...",
      "Ο δέκτης ελέγχει τη λίστα...",
      "Der Receiver prüft die Liste..."}},
    // ReceiverStatus2
    {{"Odbiornik zapisuje listę...",
      "The receiver is storing the list...",
      "Ο δέκτης αποθηκεύει τη λίστα...",
      "Der Receiver speichert die Liste..."}},
    // Accepted
    {{"Odbiornik przyjął listę.",
      "The receiver accepted the list.",
      "Ο δέκτης δέχτηκε τη λίστα.",
      "Der Receiver hat die Liste übernommen."}},
    // Rejected
    {{"Odbiornik odrzucił listę. Spróbuj wysłać ją ponownie.",
      "The receiver rejected the list. Try sending it again.",
      "Ο δέκτης απέρριψε τη λίστα. Δοκιμάστε να τη στείλετε ξανά.",
      "Der Receiver hat die Liste abgelehnt. Senden Sie sie erneut."}},
    // NoConnection
    {{"Brak połączenia z odbiornikiem. Sprawdź kabel i czy odbiornik jest włączony, potem spróbuj ponownie.",
      "No connection with the receiver. Check the cable and that the receiver is switched on, then try again.",
      "Δεν υπάρχει σύνδεση με τον δέκτη. Ελέγξτε το καλώδιο και ότι ο δέκτης είναι αναμμένος, και δοκιμάστε ξανά.",
      "Keine Verbindung zum Receiver. Prüfen Sie das Kabel und ob der Receiver eingeschaltet ist, und versuchen Sie es erneut."}},
    // Failed
    {{"Błąd transmisji: odbiornik nie potwierdził bloku. Spróbuj ponownie.",
      "Transfer failed: the receiver did not confirm a block. Try again.",
      "Η μεταφορά απέτυχε: ο δέκτης δεν επιβεβαίωσε ένα τμήμα. Δοκιμάστε ξανά.",
      "Übertragung fehlgeschlagen: der Receiver hat einen Block nicht bestätigt. Bitte erneut versuchen."}},
    // VerdictTimedOut
    {{"Odbiornik przestał odpowiadać, zanim przyjął listę. Spróbuj ponownie.",
      "The receiver stopped answering before it accepted the list. Try again.",
      "Ο δέκτης σταμάτησε να απαντά πριν δεχτεί τη λίστα. Δοκιμάστε ξανά.",
      "Der Receiver antwortet nicht mehr, bevor er die Liste übernommen hat. Bitte erneut versuchen."}},
    // NoList
    {{"Nie ma listy do wysłania.",
      "There is no list to send.",
      "Δεν υπάρχει λίστα για αποστολή.",
      "Es gibt keine Liste zum Senden."}},
  });
}
// Breaks the build when a row is missing or extra: there are 14 keys before Count and 14 rows.
static_assert(ReadableRows().size() == static_cast<std::size_t>(PolaczdtText::Count), "one row per text");

// TableBytes gives the table's byte size as a template argument, so the size is fixed when
// compiled. The rows are evaluated once for the size and once for the contents.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(PolaczdtText key, int language, std::string_view unscrambleKey) {
  // Example: VerdictTimedOut is key 12, so this reads the thirteenth row, the one saying the
  // receiver stopped answering before it accepted the list.
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
