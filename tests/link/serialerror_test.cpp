/*
 * Checks the texts of ESerialPort errors: which message each code gives, that the system-code
 * suffix appears only when such a code is passed, and that messages follow the user's language.
 * The language checks run in death-test child processes, because a text's translation is fixed at
 * first use; each child exits with 0 on a match, or prints both strings and exits with 1.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>

#include "link/serialerror.h"

namespace {

using namespace serport;

TEST(ESerialPort, MessageCarriesTheCodeSuffixOnlyWithASystemCode) {
  const ESerialPort withCode(3, 5);
  EXPECT_EQ(std::string(withCode.what()), "ReadFile function failed (win error code: 5)");
  EXPECT_EQ(withCode.Code(), 3);
  EXPECT_EQ(withCode.WinCode(), 5);
  const ESerialPort plain(14);
  EXPECT_EQ(std::string(plain.what()), "Cannot set property while connected");
  EXPECT_EQ(plain.WinCode(), -1);
  // SerialErrorText gives an empty string for codes outside its table, here 0 and 24.
  EXPECT_EQ(SerialErrorText(23), "Registry error");
  EXPECT_EQ(SerialErrorText(0), "");
  EXPECT_EQ(SerialErrorText(24), "");
}

// The texts are translated once, at first use, in the user's language: each
// language runs in a process of its own.
void ExpectLanguage(const char* language, const char* openText, const char* suffix) {
  // LANGUAGE and the locale must be set before the first message is built, since the translation
  // is fixed then.
  setenv("LANGUAGE", language, 1);
  setlocale(LC_ALL, "");
  const std::string expected = std::string(openText) + suffix;
  const std::string message = ESerialPort(1, 2).what();
  if (message != expected) {
    fprintf(stderr, "got \"%s\", expected \"%s\"\n", message.c_str(), expected.c_str());
    std::exit(1);
  }
  std::exit(0);
}

class SerialMessagesTest : public ::testing::Test {
 protected:
  // The threadsafe style runs each death test in a newly started copy of the test binary, so no
  // translation is fixed yet.
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SerialMessagesTest, ShippedCataloguesTranslateTheMessages) {
  EXPECT_EXIT(ExpectLanguage("de", "COM-Port kann nicht geöffnet werden", " (Fehlercode: 2)"),
              ::testing::ExitedWithCode(0), "");
  EXPECT_EXIT(ExpectLanguage("pl", "Nie można otworzyć portu COM", " (kod błędu: 2)"), ::testing::ExitedWithCode(0),
              "");
  EXPECT_EXIT(ExpectLanguage("el", "Αδύνατο το άνοιγμα της θύρας COM", " (κωδικός σφάλματος: 2)"),
              ::testing::ExitedWithCode(0), "");
}

// With no French catalogue both the message and the suffix stay English.
TEST_F(SerialMessagesTest, WithoutACatalogueTheEnglishTextsStand) {
  EXPECT_EXIT(ExpectLanguage("fr", "Unable to open com port", " (win error code: 2)"), ::testing::ExitedWithCode(0),
              "");
}

}  // namespace
