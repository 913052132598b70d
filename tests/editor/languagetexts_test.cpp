/*
 * Checks the program's language tables the way the program reads them. Each table is wrapped in a
 * LanguageTable whose text function reads one key in one language with the shared unscramble key,
 * so one loop checks every table in the four languages: each text is present, is whole UTF-8, and
 * is not repeated unless the table marks it as shared. Further tests check that the scrambled
 * bytes hide the plain text, that an out-of-range language gives English, and that port texts
 * carry their placeholders. The port cases pair an error code and errno with the text
 * PortProblemText must choose.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <set>
#include <stdexcept>

#include "editor/channeldialogtexts.h"
#include "editor/favouritedialogtexts.h"
#include "editor/keptcopytexts.h"
#include "editor/languagetable.h"
#include "editor/listnametexts.h"
#include "editor/mainwindowtexts.h"
#include "editor/mainwindowunsavedtexts.h"
#include "editor/mainwindowviewtexts.h"
#include "editor/printdialogtexts.h"
#include "editor/receivedialogtexts.h"
#include "editor/senddialogtexts.h"
#include "editor/transferdialogtexts.h"
#include "link/serialerror.h"
#include "listcore/listmodel.h"
#include "listcore/unscramble.h"

namespace editor {
namespace {

// Every table in this file is read with the same key as the program.
constexpr std::string_view kKey = listcore::kUnscrambleKey;

// One interface-language table, read the way the program reads it.
struct LanguageTable {
  // Names the table in the failure trace.
  const char* name;
  // The number of keys, taken from the enum's Count value.
  std::size_t count;
  // Reads one key in one language, and is the only way the tests reach the table's texts.
  std::function<QString(std::size_t key, int language)> text;
  // Keys that share their text with another key on purpose.
  std::set<std::size_t> sharedTexts = {};
};

template <class Key>
LanguageTable TableOf(const char* name) {
  // The key enum's Count gives the table size, and each key is read through Text with the shared
  // key.
  return {name, static_cast<std::size_t>(Key::Count),
          [](std::size_t key, int language) { return Text(static_cast<Key>(key), language, kKey); }};
}

template <class... Keys>
std::set<std::size_t> KeysOf(Keys... keys) {
  // Turns enum values into the key numbers sharedTexts holds.
  return {static_cast<std::size_t>(keys)...};
}

std::vector<LanguageTable> AllTables() {
  LanguageTable channel = TableOf<ChannelText>("channel dialogs");
  channel.sharedTexts = KeysOf(ChannelText::SkipBoxTv, ChannelText::SkipBoxRadio);  // the same box in both dialogs
  LanguageTable main = TableOf<MainText>("main window");
  main.sharedTexts = KeysOf(MainText::TvCountSeparator, MainText::RadioCountSeparator);
  // This table is read through PrintDialogString rather than Text, so it is built by hand and not
  // with TableOf.
  LanguageTable print = {
      "print dialog", static_cast<std::size_t>(PrintDialogText::Count),
      [](std::size_t key, int language) { return PrintDialogString(static_cast<PrintDialogText>(key), language); }};
  print.sharedTexts = KeysOf(PrintDialogText::FormCaption, PrintDialogText::PrintCaption);  // "Print" twice
  return {channel,
          TableOf<FavouriteText>("favourite dialog"),
          TableOf<ListNameText>("refused characters"),
          TableOf<ListViewText>("list views"),
          main,
          TableOf<PolaczdtText>("send dialog"),
          TableOf<PolaczText>("receive dialog"),
          print,
          TableOf<PortText>("port problems"),
          TableOf<UnsavedEditsText>("unsaved edits"),
          TableOf<KeptCopyText>("kept copies")};
}

// Every text of every table is there in every language, is whole UTF-8,
// and no two texts of one language are the same unless the table shares
// them on purpose (a row pasted twice, or a language column shifted, shows
// as a repeat).
TEST(LanguageTexts, EveryTableHasEveryTextInTheFourLanguages) {
  // Each table and each language gets its own `seen` set, so a text may repeat across languages,
  // as "OK" does in English and German, but not within one.
  for (const LanguageTable& table : AllTables()) {
    for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
      std::set<QString> seen;
      for (std::size_t key = 0; key < table.count; ++key) {
        SCOPED_TRACE(::testing::Message() << table.name << ", language " << language << ", text " << key);
        const QString text = table.text(key, language);
        EXPECT_FALSE(text.isEmpty());
        // A text that is not valid UTF-8 decodes with replacement characters, so their presence
        // shows broken bytes.
        EXPECT_FALSE(text.contains(QChar::ReplacementCharacter)) << "not whole UTF-8";
        if (!table.sharedTexts.contains(key)) {
          // insert reports false for a text already met in this language.
          EXPECT_TRUE(seen.insert(text).second) << "repeated: " << text.toStdString();
        }
      }
    }
  }
}

TEST(LanguageTexts, AreNotReadableInTheBinary) {
  // One row of four texts is scrambled at compile time into a byte blob, the form in which the
  // program stores its tables.
  constexpr auto rows = std::to_array<LanguageRow>({{{"Odbiornik", "The receiver accepted", "Δέκτης", "Receiver"}}});
  constexpr auto table = ScrambleTable<TableBytes(rows)>(rows);
  const std::string_view blob(table.blob.data(), table.blob.size());
  // The English text holds "receiver", which must not appear in the stored bytes.
  EXPECT_EQ(blob.find("receiver"), std::string_view::npos);
  // With the key, row 0 still reads back as the plain English text.
  EXPECT_EQ(table.Text(0, listcore::LanguageEnglish, kKey), "The receiver accepted");
}

TEST(LanguageTexts, ALanguageNumberOutOfRangeGivesEnglish) {
  // Values below the range, above it and negative all fall back to English.
  for (int language : {0, 5, -1})
    EXPECT_EQ(Text(PolaczText::IdleCaption, language, kKey),
              Text(PolaczText::IdleCaption, listcore::LanguageEnglish, kKey));
}

TEST(LanguageTexts, EveryPortTextNamesThePort) {
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    for (std::size_t key = 0; key < static_cast<std::size_t>(PortText::Count); ++key) {
      // Only NoPorts carries no %1 for the port name.
      if (static_cast<PortText>(key) == PortText::NoPorts) continue;
      const QString text = Text(static_cast<PortText>(key), language, kKey);
      EXPECT_TRUE(text.contains("%1")) << text.toStdString();
    }
    // OtherError has a %2 as well, for the error's own message, which IsToldByItsCause fills with
    // what().
    EXPECT_TRUE(Text(PortText::OtherError, language, kKey).contains("%2"));
  }
}

struct ProblemCase {
  const char* name;
  // A code of 0 selects a std::runtime_error in place of the serial library's exception.
  int code;   // the serial library's code; 0: an error of another kind
  int error;  // errno
  PortText expected;
  // Lets gtest print a case by its name.
  friend void PrintTo(const ProblemCase& c, std::ostream* out) { *out << c.name; }
};

class PortProblem : public ::testing::TestWithParam<ProblemCase> {};

// The user reads what went wrong and what to do, in the interface language.
TEST_P(PortProblem, IsToldByItsCause) {
  const ProblemCase& c = GetParam();
  const QString port = "/dev/ttyUSB0";
  const serport::ESerialPort serial(c.code, c.error);
  const std::runtime_error other("out of memory");
  // Both kinds reach PortProblemText as a plain std::exception, so it must tell them apart at run
  // time.
  const std::exception& error = c.code == 0 ? static_cast<const std::exception&>(other) : serial;
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    QString expected = Text(c.expected, language, kKey);
    // Only OtherError takes a second argument, the exception's what(); every other text takes the
    // port alone.
    expected = c.expected == PortText::OtherError ? expected.arg(port, QString::fromUtf8(error.what()))
                                                   : expected.arg(port);
    EXPECT_EQ(PortProblemText(error, port, language, kKey), expected) << "language " << language;
  }
}

// The same errno can lead to different texts depending on the operation: ENXIO on open means
// Missing, but on write it means Lost. EACCES and EPERM both give AccessDenied, and an open error
// with no text of its own, such as EINVAL, gives OtherError.
INSTANTIATE_TEST_SUITE_P(
    Cases, PortProblem,
    ::testing::Values(ProblemCase{"NoRight", serport::kErrOpen, EACCES, PortText::AccessDenied},
                      ProblemCase{"NotPermitted", serport::kErrOpen, EPERM, PortText::AccessDenied},
                      ProblemCase{"InUse", serport::kErrOpen, EBUSY, PortText::InUse},
                      ProblemCase{"Missing", serport::kErrOpen, ENOENT, PortText::Missing},
                      ProblemCase{"NoDevice", serport::kErrOpen, ENXIO, PortText::Missing},
                      ProblemCase{"NotATerminal", serport::kErrOpen, ENOTTY, PortText::NotSerial},
                      ProblemCase{"UnpluggedWhileReading", serport::kErrRead, EIO, PortText::Lost},
                      ProblemCase{"GoneWhileWriting", serport::kErrWrite, ENXIO, PortText::Lost},
                      ProblemCase{"OtherOpenError", serport::kErrOpen, EINVAL, PortText::OtherError},
                      ProblemCase{"NotTheSerialLibrary", 0, 0, PortText::OtherError}),
    [](const ::testing::TestParamInfo<ProblemCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace editor
