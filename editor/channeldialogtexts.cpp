/*
 * Holds the channel dialogs' texts in four languages as one table built during compilation and
 * stored scrambled. Text finds a text by its ChannelText key and unscrambles it with the key the
 * caller passes. The rows are written readable here and become the stored table only at compile
 * time.
 */
#include "editor/channeldialogtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of ChannelText.
consteval auto ReadableRows() {
  // The row order must follow ChannelText exactly, since a key's enum value is its row: CaLabel is
  // 5, so it reads the sixth row. Within a row, the four columns follow the language order given
  // above.
  return std::to_array<LanguageRow>({
    {{"Nazwa kanału :", "Name :", "Όνομα :", "Name :"}},
    {{"Ulubione :", "Favourite :", "Αγαπημένα :", "Favoriten :"}},
    {{"Zablokowany", "Locked", "Κλειδωμένο", "Gesperrt"}},
    {{"Pominięty", "Skipped", " Παραβλέφθηκε", "Übersprungen"}},
    {{"Pominięty", "Skipped", "Παραβλέφθηκε", "Übersprungen"}},
    {{"Rodzaj kodowania :", "CA system :", "Κωδικοποίηση :", "Verschlüsselung :"}},
    {{"Częstotliwość :", "Frequency :", "Συχνότητα :", "Frequenz :"}},
    {{"Polaryzacja :", "Polarity :", "Πολικότητα :", "Polarisation :"}},
    {{"Akceptuj", "OK", "Εντάξει", "OK"}},
    {{"Wyjdź", "Cancel", "Άκυρο", "Abbrechen"}},
    {{"Kanał satelitarny", "TV channel", "Τηλεοπτικό κανάλι", "TV-Sender"}},
    {{"Kanał radiowy", "Radio channel", "Ραδιοφωνικό κανάλι", "Radiosender"}},
    {{"Strumień audio :", "Audio track :", "Κομμάτι ήχου :", "Tonspur :"}},

    {{"Nieznane", "Unknow", "Άγνωστο", "Unbekannt"}},

    {{"Niepoprawna wartość Audio PID", "Invalid Audio PID value", "Μη έγκυρη τιμή Audio PID",
      "Ungültiger Wert für Audio PID"}},
    {{"Niepoprawna wartość Video PID", "Invalid Video PID value", "Μη έγκυρη τιμή Video PID",
      "Ungültiger Wert für Video PID"}},
    {{"Niepoprawna wartość PCR PID", "Invalid PCR PID value", "Μη έγκυρη τιμή PCR PID", "Ungültiger Wert für PCR PID"}},
    {{"Niepoprawna wartość TXT PID", "Invalid TXT PID value", "Μη έγκυρη τιμή TXT PID", "Ungültiger Wert für TXT PID"}},
    {{"Niepoprawna wartość PMT PID", "Invalid PMT PID value", "Μη έγκυρη τιμή PMT PID", "Ungültiger Wert für PMT PID"}},
    {{"Niepoprawna wartość SID", "Invalid SID value", "Μη έγκυρη τιμή SID", "Ungültiger Wert für SID"}},
    // "%1" stands for the character the list cannot hold.
    {{"Nazwa kanału zawiera znak, którego lista kanałów nie może zapisać: %1",
      "The channel name contains a character the channel list cannot store: %1",
      "Το όνομα του καναλιού περιέχει χαρακτήρα που η λίστα καναλιών δεν μπορεί να αποθηκεύσει: %1",
      "Der Sendername enthält ein Zeichen, das die Senderliste nicht speichern kann: %1"}},
    {{"Ten wiersz nie wskazuje żadnego kanału listy; nic nie zostanie zmienione.",
      "This row names no channel of the list; nothing will be changed.",
      "Αυτή η γραμμή δεν αντιστοιχεί σε κανένα κανάλι της λίστας· δεν θα αλλάξει τίποτα.",
      "Diese Zeile verweist auf keinen Sender der Liste; es wird nichts geändert."}},
  });
}
// Fails the build when a ChannelText value is added or removed without a matching row, so keys and
// rows cannot fall out of step.
static_assert(ReadableRows().size() == static_cast<std::size_t>(ChannelText::Count), "one row per text");

// ReadableRows is consteval, so both calls run during compilation: one supplies the size argument
// that TableBytes derives, the other the content to scramble.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(ChannelText key, int language, std::string_view unscrambleKey) {
  // The key's enum value is used as the row index; language and unscrambleKey are passed on to the
  // table unchanged.
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
