/*
 * The send dialog's fourteen texts in the four interface languages. They cover the start button's
 * two captions, the status lines of the connecting, sending and checking phases, the wait for the
 * receiver and its two reports, its verdict, and the failures that end a transfer. Each row holds
 * the Polish, English, Greek and German text in that order, and the name above it says which
 * PolaczdtText it holds. Every failure text ends by asking the user to try again.
 */
#include "editor/poladttexts.h"

namespace editor {

// The table is built at compile time under constinit, so it is ready before any dynamic
// initialiser runs and any static code may read it. Its size comes from PolaczdtText::Count.
// Sending and Checking end in a colon and a space in all four languages, like Receiving in the
// receive table, whose header places that text before the percentage. BusyCaption, Opening and
// NoConnection repeat the receive table's words.
constinit const LanguageTable<PolaczdtText, static_cast<std::size_t>(PolaczdtText::Count)> kPolaczdtTexts{{{
    // IdleCaption
    {Line("Wyślij"), Line("Send"), Line("Αποστολή"), Line("Senden")},
    // BusyCaption
    {Line("Czekaj..."), Line("Please wait..."), Line("Περιμένετε..."), Line("Bitte warten...")},
    // Opening
    {Line("Łączenie z odbiornikiem..."),
     Line("Connecting to the receiver..."),
     Line("Σύνδεση με τον δέκτη..."),
     Line("Verbindung zum Receiver wird aufgebaut...")},
    // Sending
    {Line("Wysyłanie listy: "), Line("Sending the list: "), Line("Αποστολή της λίστας: "), Line("Liste wird gesendet: ")},
    // Checking
    {Line("Wysyłanie sum kontrolnych: "),
     Line("Sending the check values: "),
     Line("Αποστολή τιμών ελέγχου: "),
     Line("Prüfwerte werden gesendet: ")},
    // Waiting
    {Line("Czekanie na odpowiedź odbiornika..."),
     Line("Waiting for the receiver's answer..."),
     Line("Αναμονή για την απάντηση του δέκτη..."),
     Line("Warten auf die Antwort des Receivers...")},
    // ReceiverStatus1
    {Line("Odbiornik sprawdza listę..."),
     Line("The receiver is checking the list..."),
     Line("Ο δέκτης ελέγχει τη λίστα..."),
     Line("Der Receiver prüft die Liste...")},
    // ReceiverStatus2
    {Line("Odbiornik zapisuje listę..."),
     Line("The receiver is storing the list..."),
     Line("Ο δέκτης αποθηκεύει τη λίστα..."),
     Line("Der Receiver speichert die Liste...")},
    // Accepted
    {Line("Odbiornik przyjął listę."),
     Line("The receiver accepted the list."),
     Line("Ο δέκτης δέχτηκε τη λίστα."),
     Line("Der Receiver hat die Liste übernommen.")},
    // Rejected
    {Line("Odbiornik odrzucił listę. Spróbuj wysłać ją ponownie."),
     Line("The receiver rejected the list. Try sending it again."),
     Line("Ο δέκτης απέρριψε τη λίστα. Δοκιμάστε να τη στείλετε ξανά."),
     Line("Der Receiver hat die Liste abgelehnt. Senden Sie sie erneut.")},
    // NoConnection
    {Line("Brak połączenia z odbiornikiem. Sprawdź kabel i czy odbiornik jest włączony, potem spróbuj ponownie."),
     Line("No connection with the receiver. Check the cable and that the receiver is switched on, then try again."),
     Line("Δεν υπάρχει σύνδεση με τον δέκτη. Ελέγξτε το καλώδιο και ότι ο δέκτης είναι αναμμένος, και δοκιμάστε ξανά."),
     Line("Keine Verbindung zum Receiver. Prüfen Sie das Kabel und ob der Receiver eingeschaltet ist, und versuchen Sie es erneut.")},
    // Failed
    {Line("Błąd transmisji: odbiornik nie potwierdził bloku. Spróbuj ponownie."),
     Line("Transfer failed: the receiver did not confirm a block. Try again."),
     Line("Η μεταφορά απέτυχε: ο δέκτης δεν επιβεβαίωσε ένα τμήμα. Δοκιμάστε ξανά."),
     Line("Übertragung fehlgeschlagen: der Receiver hat einen Block nicht bestätigt. Bitte erneut versuchen.")},
    // VerdictTimedOut
    {Line("Odbiornik przestał odpowiadać, zanim przyjął listę. Spróbuj ponownie."),
     Line("The receiver stopped answering before it accepted the list. Try again."),
     Line("Ο δέκτης σταμάτησε να απαντά πριν δεχτεί τη λίστα. Δοκιμάστε ξανά."),
     Line("Der Receiver antwortet nicht mehr, bevor er die Liste übernommen hat. Bitte erneut versuchen.")},
    // NoList
    {Line("Nie ma listy do wysłania."),
     Line("There is no list to send."),
     Line("Δεν υπάρχει λίστα για αποστολή."),
     Line("Es gibt keine Liste zum Senden.")},
}}};

}  // namespace editor
