// The channel dialog's audio-track list worked from the keyboard alone, on a
// channel with twenty tracks: the page keys, Home, End and typed letters
// choose a track on the closed box and in the open list, while Enter and
// Escape on the open list stay the list's and leave the dialog open.
#include <QApplication>
#include <QKeySequence>
#include <array>
#include <functional>

#include "controls/celleditors/comboboxeditor.h"
#include "tests/editor/dialogfixture.h"

namespace editor::testing {
namespace {

// The channel's own track, then its nineteen extra ones, by language.
constexpr std::array<const char*, 20> kLanguages = {"pol", "eng", "deu", "fra", "ita", "spa", "por",
                                                    "nld", "swe", "nor", "dan", "fin", "ces", "slk",
                                                    "hun", "ron", "bul", "ell", "rus", "ukr"};
constexpr std::uint32_t kOwnPid = 0x150;
constexpr std::uint32_t PidOfExtraTrack(int track) { return 0x200 + static_cast<std::uint32_t>(track); }

class AudioTrackKeysTest : public DialogTest {
 protected:
  void SetUp() override {
    listbuilder::ListSpec list;
    list.transponders = {{}};
    listbuilder::ChannelSpec channel;
    channel.name = "Dwadziescia";
    channel.audioPid = kOwnPid;
    channel.audioLanguage = kLanguages[0];
    list.channels = {channel};
    for (int track = 1; track < static_cast<int>(kLanguages.size()); ++track)
      list.audioTracks.push_back({.channelIndex = 0, .pid = PidOfExtraTrack(track), .language = kLanguages[track]});
    OpenList(list);
    form->kanDblClickCell(ui->kan, 1, 1);
    ASSERT_EQ(shown.size(), 1u);
    Activate(fkanalyts);
    stau = fkanalyts.stau;
    stau->setFocus();
    ASSERT_TRUE(stau->hasFocus());
    ASSERT_EQ(stau->Items().size(), 20);
  }

  controls::TPopupList& List() { return static_cast<controls::TPopupList&>(stau->PopupWindow()); }
  // What Audio PID shows for `track` (0: the channel's own).
  static QString PidText(int track) { return QString::number(track == 0 ? kOwnPid : PidOfExtraTrack(track)); }
  std::uint8_t SelectionByte() const { return static_cast<std::uint8_t>(model.ChannelSlots[0].words[15]); }

  controls::TComboBoxEditor* stau = nullptr;
};

TEST_F(AudioTrackKeysTest, PageKeysHomeEndAndLettersChooseTheTrackOnTheClosedBox) {
  // Letters typed one quickly after another spell a longer beginning.
  const int savedInterval = QApplication::keyboardInputInterval();
  QApplication::setKeyboardInputInterval(60 * 60 * 1000);
  const struct {
    const char* keys;
    std::function<void()> press;
    int track;
  } steps[] = {
      {"End", [&] { QTest::keyClick(stau, Qt::Key_End); }, 19},
      {"PageUp", [&] { QTest::keyClick(stau, Qt::Key_PageUp); }, 11},
      {"Home", [&] { QTest::keyClick(stau, Qt::Key_Home); }, 0},
      {"PageDown", [&] { QTest::keyClick(stau, Qt::Key_PageDown); }, 8},
      {"PageDown twice",
       [&] {
         QTest::keyClick(stau, Qt::Key_PageDown);
         QTest::keyClick(stau, Qt::Key_PageDown);
       },
       19},
      {"e", [&] { QTest::keyClick(stau, Qt::Key_E); }, 1},
      {"e l", [&] { QTest::keyClick(stau, Qt::Key_L); }, 17},
  };
  for (const auto& step : steps) {
    step.press();
    EXPECT_EQ(stau->ItemIndex(), step.track) << step.keys;
    EXPECT_EQ(stau->Text(), kLanguages[step.track]) << step.keys;
    EXPECT_EQ(fkanalyts.apid->Text(), PidText(step.track)) << step.keys;
  }
  QApplication::setKeyboardInputInterval(savedInterval);
  EXPECT_TRUE(fkanalyts.isVisible());

  // Enter on the closed box is the dialog's OK, which stores the track.
  QTest::keyClick(stau, Qt::Key_Return);
  EXPECT_FALSE(fkanalyts.isVisible());
  EXPECT_EQ(SelectionByte() >> 2, 17);
}

TEST_F(AudioTrackKeysTest, InTheOpenListTheKeysMoveTheHighlightAndEscapeAndEnterStayTheLists) {
  controls::TPopupList& list = List();
  QTest::keyClick(stau, Qt::Key_F4);
  ASSERT_TRUE(list.isVisible());
  const struct {
    Qt::Key key;
    int hot;
  } moves[] = {{Qt::Key_PageDown, 8}, {Qt::Key_End, 19}, {Qt::Key_PageUp, 11}, {Qt::Key_Home, 0}, {Qt::Key_S, 5}};
  for (const auto& m : moves) {
    QTest::keyClick(stau, m.key);
    EXPECT_EQ(list.HotIndex(), m.hot) << QKeySequence(m.key).toString().toStdString();
    EXPECT_TRUE(list.isVisible());
    EXPECT_EQ(stau->ItemIndex(), 0) << "the box waits for Enter";
    EXPECT_EQ(fkanalyts.apid->Text(), PidText(0));
  }

  // Escape closes the list and leaves the dialog and the track as they were.
  QTest::keyClick(stau, Qt::Key_Escape);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(fkanalyts.isVisible());
  EXPECT_EQ(stau->ItemIndex(), 0);

  // Enter takes the highlighted track and leaves the dialog open.
  QTest::keyClick(stau, Qt::Key_F4);
  QTest::keyClick(stau, Qt::Key_End);
  QTest::keyClick(stau, Qt::Key_PageUp);
  QTest::keyClick(stau, Qt::Key_Return);
  EXPECT_FALSE(list.isVisible());
  EXPECT_TRUE(fkanalyts.isVisible()) << "Enter was the list's, not OK";
  EXPECT_EQ(stau->ItemIndex(), 11);
  EXPECT_EQ(fkanalyts.apid->Text(), PidText(11));

  // On the closed box Escape is the dialog's again: it leaves without
  // storing the track.
  QTest::keyClick(stau, Qt::Key_Escape);
  EXPECT_FALSE(fkanalyts.isVisible());
  EXPECT_EQ(SelectionByte() >> 2, 0);
}

}  // namespace
}  // namespace editor::testing
