/*
 * Holds the favourite dialog's texts as a table built at compile time from readable rows, one row
 * per FavouriteText and one column per language. Text looks a string up by key and language
 * through the table, which takes the unscramble key.
 */
#include "editor/favouritedialogtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of FavouriteText.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    {{"Ulubione - nazwa:", "Favourite - name:", "Αγαπημένα - όνομα:", "Favoriten - Name:"}},
    {{"Ulubione", "Favourites", "Αγαπημένα", "Favoriten"}},
    {{"Akceptuj", "OK", "Εντάξει", "OK"}},
    {{"Wyjdź", "Cancel", "Άκυρο", "Abbrechen"}},
    // "%1" stands for the character the list cannot hold.
    {{"Nazwa grupy zawiera znak, którego lista kanałów nie może zapisać: %1",
      "The group name contains a character the channel list cannot store: %1",
      "Το όνομα της ομάδας περιέχει χαρακτήρα που η λίστα καναλιών δεν μπορεί να αποθηκεύσει: %1",
      "Der Gruppenname enthält ein Zeichen, das die Senderliste nicht speichern kann: %1"}},
  });
}
// A text added to FavouriteText without a row, or a row without a key, fails the build here.
static_assert(ReadableRows().size() == static_cast<std::size_t>(FavouriteText::Count), "one row per text");

// ReadableRows is evaluated twice: once for the table's size as a template argument, and once for
// its content.
constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(FavouriteText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
