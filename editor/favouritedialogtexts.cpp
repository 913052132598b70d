#include "editor/favouritedialogtexts.h"

#include "editor/languagetable.h"

namespace editor {
namespace {

// Polish, English, Greek, German; in the order of FavouriteText. The message
// is Polish in every language, as the other dialogs' field messages are.
consteval auto ReadableRows() {
  return std::to_array<LanguageRow>({
    {{"Ulubione - nazwa:", "Favourite - name:", "Αγαπημένα - όνομα:", "Favoriten - Name:"}},
    {{"Ulubione", "Favourites", "Αγαπημένα", "Favoriten"}},
    {{"Akceptuj", "OK", "Εντάξει", "OK"}},
    {{"Wyjdź", "Cancel", "Άκυρο", "Abbrechen"}},
    // Followed by the character the list cannot hold.
    {{"Nazwa grupy zawiera znak, którego lista kanałów nie może zapisać:", "", "", ""}},
  });
}
static_assert(ReadableRows().size() == static_cast<std::size_t>(FavouriteText::Count), "one row per text");

constexpr auto kTable = ScrambleTable<TableBytes(ReadableRows())>(ReadableRows());

}  // namespace

QString Text(FavouriteText key, int language, std::string_view unscrambleKey) {
  return kTable.Text(static_cast<std::size_t>(key), language, unscrambleKey);
}

}  // namespace editor
