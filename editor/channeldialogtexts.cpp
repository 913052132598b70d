#include "editor/channeldialogtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of ChannelText. The
// messages have their Polish text only: they are shown in Polish whatever
// the language.
consteval auto ReadableRows() {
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

    {{"Niepoprawna wartość Audio PID", "", "", ""}},
    {{"Niepoprawna wartość Video PID", "", "", ""}},
    {{"Niepoprawna wartość PCR PID", "", "", ""}},
    {{"Niepoprawna wartość TXT PID", "", "", ""}},
    {{"Niepoprawna wartość PMT PID", "", "", ""}},
    {{"Niepoprawna wartość SID", "", "", ""}},
    // Followed by the character the list cannot hold.
    {{"Nazwa kanału zawiera znak, którego lista kanałów nie może zapisać:", "", "", ""}},
    {{"Ten wiersz nie wskazuje żadnego kanału listy; nic nie zostanie zmienione.", "", "", ""}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(ChannelText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(ChannelText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
