// The system's error descriptions in a chosen language: read from the C
// library's own catalogues whatever the process's locale, English where no
// catalogue has them; and the catalogue reader beneath, which must take a
// damaged catalogue as no catalogue.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/locale/messagecatalogue.h"
#include "platform/locale/systemerror.h"

namespace {

namespace fs = std::filesystem;
using platform::MessageCatalogue;
using platform::SystemErrorText;

void PutWord(std::string& bytes, std::size_t at, std::uint32_t value, bool bigEndian) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes[at + static_cast<std::size_t>(i)] = static_cast<char>((value >> shift) & 0xFF);
  }
}

// A compiled catalogue of `texts` (original, translation), the header first
// as the compiler writes it; in either byte order.
std::string Catalogue(std::vector<std::pair<std::string, std::string>> texts, const std::string& charset = "UTF-8",
                      bool bigEndian = false) {
  texts.insert(texts.begin(), {"", "Content-Type: text/plain; charset=" + charset + "\n"});
  const auto count = static_cast<std::uint32_t>(texts.size());
  const std::uint32_t originals = 28, translations = originals + 8 * count;
  std::string bytes(translations + 8 * count, '\0');
  PutWord(bytes, 0, 0x950412DE, bigEndian);
  PutWord(bytes, 8, count, bigEndian);
  PutWord(bytes, 12, originals, bigEndian);
  PutWord(bytes, 16, translations, bigEndian);
  const auto put = [&](std::uint32_t table, std::uint32_t i, const std::string& text) {
    PutWord(bytes, table + 8 * i, static_cast<std::uint32_t>(text.size()), bigEndian);
    PutWord(bytes, table + 8 * i + 4, static_cast<std::uint32_t>(bytes.size()), bigEndian);
    bytes += text;
    bytes += '\0';
  };
  for (std::uint32_t i = 0; i < count; ++i) put(originals, i, texts[i].first);
  for (std::uint32_t i = 0; i < count; ++i) put(translations, i, texts[i].second);
  return bytes;
}

TEST(SystemErrorText, ComesInTheChosenLanguageFromTheCLibrarysCatalogues) {
  const struct {
    int error;
    const char* language;
    const char* text;
  } cases[] = {
      {EACCES, "pl", "Brak dostępu"},
      {EACCES, "de", "Keine Berechtigung"},
      {EACCES, "el", "Άρνηση πρόσβασης"},
      {EACCES, "en", "Permission denied"},
      {ENOENT, "pl", "Nie ma takiego pliku ani katalogu"},
      {ENOENT, "de", "Datei oder Verzeichnis nicht gefunden"},
      {ENOSPC, "de", "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"},
      // No catalogue for the language: English.
      {EACCES, "xx", "Permission denied"},
      {EACCES, "", "Permission denied"},
      {EACCES, "../pl", "Permission denied"},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemErrorText(c.error, c.language), c.text) << c.error << " " << c.language;
  EXPECT_EQ(SystemErrorText(98765, "pl"), "Unknown error 98765");
}

class CatalogueFolder : public ::testing::Test {
 protected:
  CatalogueFolder() {
    folder = fs::temp_directory_path() / ("catalogues-" + std::to_string(::getpid()) + "-" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(folder / "pl" / "LC_MESSAGES");
  }
  ~CatalogueFolder() override { fs::remove_all(folder); }

  void Put(const std::string& bytes) {
    std::ofstream(folder / "pl" / "LC_MESSAGES" / "libc.mo", std::ios::binary) << bytes;
  }

  fs::path folder;
};

TEST_F(CatalogueFolder, ADescriptionTheCatalogueLacksOrADamagedCatalogueGivesEnglish) {
  const std::string good = Catalogue({{"No such file or directory", "Nie ma pliku"}, {"Permission denied", "Brak"}});
  Put(good);
  EXPECT_EQ(SystemErrorText(EACCES, "pl", folder), "Brak");
  EXPECT_EQ(SystemErrorText(ENOENT, "pl", folder), "Nie ma pliku");
  EXPECT_EQ(SystemErrorText(ENOSPC, "pl", folder), "No space left on device");

  const std::string damaged[] = {
      good.substr(0, good.size() - 3),                           // the last text cut short
      good.substr(0, 24),                                        // the tables cut off
      Catalogue({{"Permission denied", "Brak"}}, "ISO-8859-2"),  // not UTF-8
      Catalogue({{"Permission denied", "Brak"}}, "UTF-16"),
      "",
  };
  for (const std::string& bytes : damaged) {
    Put(bytes);
    EXPECT_EQ(SystemErrorText(EACCES, "pl", folder), "Permission denied") << bytes.size();
  }
}

TEST(MessageCatalogue, FindsEveryTextInEitherByteOrderAndNothingElse) {
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"Zebra", "Zebra pl"}, {"Apple", "Jabłko"}, {"Mango", "Mango pl"}, {"Untranslated", ""}};
  for (bool bigEndian : {false, true}) {
    const MessageCatalogue catalogue = MessageCatalogue::FromBytes(Catalogue(texts, "utf-8", bigEndian));
    EXPECT_EQ(catalogue.Translate("Apple"), "Jabłko") << bigEndian;
    EXPECT_EQ(catalogue.Translate("Mango"), "Mango pl") << bigEndian;
    EXPECT_EQ(catalogue.Translate("Zebra"), "Zebra pl") << bigEndian;
    EXPECT_EQ(catalogue.Translate("Untranslated"), "") << bigEndian;
    EXPECT_EQ(catalogue.Translate("Appl"), "") << bigEndian;
    EXPECT_EQ(catalogue.Translate(""), "") << bigEndian;  // the header is no translation
  }
}

TEST(MessageCatalogue, TablesOrTextsOutsideTheFileGiveAnEmptyCatalogue) {
  const std::string good = Catalogue({{"Apple", "Jabłko"}});
  ASSERT_FALSE(MessageCatalogue::FromBytes(good).Empty());
  const auto with = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    PutWord(bytes, at, value, false);
    return bytes;
  };
  const std::string damaged[] = {
      with(0, 0x12345678),           // no magic number
      with(4, 0x00020000),           // a major revision this reader does not know
      with(8, 0xFFFFFFFF),           // more texts than the file holds
      with(12, 0xFFFFFFF0),          // the originals' table past the end
      with(16, 4),                   // the translations' table over the header
      with(28 + 8, 0xFFFFFFFF),      // a text's length past the end
      with(28 + 8 + 4, 0xFFFFFFFE),  // a text's offset past the end
  };
  for (const std::string& bytes : damaged) EXPECT_TRUE(MessageCatalogue::FromBytes(bytes).Empty());
  EXPECT_TRUE(MessageCatalogue::FromFile("/no/such/catalogue.mo").Empty());
}

}  // namespace
