/*
 * The receive dialog's six texts, one row for each PolaczText before Count and in that enum's
 * order. Each row holds the Polish, English, Greek and German text in that order.
 */
#include "editor/polatexts.h"

namespace editor {

// The table is filled at compile time under constinit, so a dynamic initialiser can read it
// safely. The Failed text tells the user the loaded list stayed unchanged.
constinit const LanguageTable<PolaczText, static_cast<std::size_t>(PolaczText::Count)> kPolaczTexts{{{
    // IdleCaption
    {Line("Odbierz"), Line("Receive"), Line("Λήψη"), Line("Empfangen")},
    // BusyCaption
    {Line("Czekaj..."), Line("Please wait..."), Line("Περιμένετε..."), Line("Bitte warten...")},
    // Opening
    {Line("Łączenie z odbiornikiem..."),
     Line("Connecting to the receiver..."),
     Line("Σύνδεση με τον δέκτη..."),
     Line("Verbindung zum Receiver wird aufgebaut...")},
    // Receiving
    {Line("Odbieranie listy: "), Line("Receiving the list: "), Line("Λήψη της λίστας: "), Line("Liste wird empfangen: ")},
    // NoConnection
    {Line("Brak połączenia z odbiornikiem. Sprawdź kabel i czy odbiornik jest włączony, potem spróbuj ponownie."),
     Line("No connection with the receiver. Check the cable and that the receiver is switched on, then try again."),
     Line("Δεν υπάρχει σύνδεση με τον δέκτη. Ελέγξτε το καλώδιο και ότι ο δέκτης είναι αναμμένος, και δοκιμάστε ξανά."),
     Line("Keine Verbindung zum Receiver. Prüfen Sie das Kabel und ob der Receiver eingeschaltet ist, und versuchen Sie es erneut.")},
    // Failed
    {Line("Błąd transmisji: blok listy nie dotarł w całości. Wczytana lista pozostała bez zmian."),
     Line("Transfer failed: a block of the list did not arrive whole. The loaded list is unchanged."),
     Line("Η μεταφορά απέτυχε: ένα τμήμα της λίστας δεν έφτασε ολόκληρο. Η φορτωμένη λίστα δεν άλλαξε."),
     Line("Übertragung fehlgeschlagen: ein Block der Liste kam nicht vollständig an. Die geladene Liste ist unverändert.")},
}}};

}  // namespace editor
