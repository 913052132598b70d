// What the transfer dialogs show before a transfer: every text whole at the
// desktop's font, in every interface language, and the port list.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLayout>
#include <QTest>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editor/receivedialog.h"
#include "editor/receivedialogtexts.h"
#include "editor/senddialog.h"
#include "editor/senddialogtexts.h"
#include "editor/transferdialogtexts.h"
#include "editor/transferstates.h"
#include "tests/editor/transferdialogtest.h"

namespace editor {
namespace {

using namespace editortest;

// A desktop font for the length of a test.
class DesktopFont {
 public:
  explicit DesktopFont(const QFont& font) : saved_(QApplication::font()) { QApplication::setFont(font); }
  ~DesktopFont() { QApplication::setFont(saved_); }

 private:
  QFont saved_;
};

struct FontCase {
  const char* name;
  const char* family;
  int points;
  friend void PrintTo(const FontCase& c, std::ostream* out) { *out << c.name; }
};

class TransferDialogTexts : public TransferDialogTest, public ::testing::WithParamInterface<FontCase> {
 protected:
  // Every label of dialog shows all of its text: as tall as its lines need
  // at its width, as wide as a text that does not wrap, and inside the window.
  static void ExpectEveryLabelWhole(QDialog& dialog) {
    QApplication::sendPostedEvents();  // the layout answers a new text
    QApplication::processEvents();     // and the window system the new size
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
      if (!label->isVisible() || label->text().isEmpty()) continue;
      SCOPED_TRACE(label->text().toStdString());
      const QSize shown = label->contentsRect().size();
      if (label->wordWrap()) {
        EXPECT_GE(label->height(), label->heightForWidth(label->width()));
      } else {
        EXPECT_GE(shown.width(), label->fontMetrics().horizontalAdvance(label->text()));
        EXPECT_GE(shown.height(), label->fontMetrics().height());
      }
      const QRect inWindow(label->mapTo(&dialog, QPoint(0, 0)), label->size());
      EXPECT_TRUE(dialog.rect().contains(inWindow)) << "label at " << inWindow.y() << "+" << inWindow.height()
                                                    << " in a window " << dialog.height() << " high";
    }
  }
};

// The longest texts the status line shows before a transfer: that no port is
// present, and that the chosen one may not be opened.
TEST_P(TransferDialogTexts, ShowEveryLabelWholeInEveryLanguage) {
  const DesktopFont font(QFont(GetParam().family, GetParam().points));
  const PortTree none("/dev", {});
  const QString longPort = QStringLiteral("/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0");
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    SCOPED_TRACE(language);
    model.UILanguage = language;
    const QString accessDenied = editor::Text(PortText::AccessDenied, language, model.UnscrambleKey).arg(longPort);
    std::unique_ptr<TransferDialog> dialogs[] = {std::make_unique<Tpolacz>(model), std::make_unique<Tpolaczdt>(model)};
    for (const auto& dialog : dialogs) {
      Show(*dialog, none);
      ASSERT_EQ(dialog->status->text(), editor::Text(PortText::NoPorts, language, model.UnscrambleKey));
      ExpectEveryLabelWhole(*dialog);
      dialog->status->setText(accessDenied);
      ExpectEveryLabelWhole(*dialog);
      dialog->close();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fonts, TransferDialogTexts,
                         ::testing::Values(FontCase{"Small", "Liberation Sans", 9},
                                           FontCase{"WideFace", "DejaVu Sans", 12},
                                           FontCase{"Large", "Liberation Sans", 14}),
                         [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

// One state of a transfer dialog as the user sees it: the status line, the
// start button's caption and whether the attempt bar counts.
struct DialogState {
  QString status;
  QString button;
  bool attempts = false;
};

// Every state a dialog shows in `language`, over `port`: the idle one
// before a start, each state of the dialog's table under either caption of
// the start button (a percentage at its widest), and each problem of the
// port. The same tables are all the dialogs show and size their window for.
template <typename TextKey, std::size_t Size>
std::vector<DialogState> StatesOf(const std::array<TransferState<TextKey>, Size>& table, int language,
                                  const std::string& key, const QString& port) {
  const auto text = [&](auto k) { return editor::Text(k, language, key); };
  const QString idle = text(TextKey::IdleCaption);
  const QString busy = text(TextKey::BusyCaption);
  std::vector<DialogState> states = {{QString(), idle}};
  for (const TransferState<TextKey>& state : table)
    for (const QString& caption : {idle, busy})
      states.push_back({StateLine(text(state.text), state.percent, kWidestPercent), caption, state.attempts});
  for (const PortText problem : kPortProblemStates) states.push_back({text(problem).arg(port), idle});
  return states;
}

// Whether widget lies wholly inside dialog's window.
bool InsideTheWindow(const QWidget& widget, const QDialog& dialog) {
  return dialog.rect().contains(QRect(widget.mapTo(&dialog, QPoint(0, 0)), widget.size()));
}

// Every state fits the window as it opened: a window that has to grow while
// a transfer runs depends on the window manager taking the new size at
// once, and until it does the start button and the last lines are cut.
// Every text shows whole at its label's width and every control lies inside
// the window.
TEST_P(TransferDialogTexts, ShowEveryStateWholeAtTheSizeTheyOpenAt) {
  const DesktopFont font(QFont(GetParam().family, GetParam().points));
  const QString port = QStringLiteral("/dev/ttyUSB0");
  const PortTree tree("/dev", {"ttyUSB0"});
  for (int language = listcore::LanguagePolish; language <= listcore::LanguageGerman; ++language) {
    SCOPED_TRACE(language);
    model.UILanguage = language;
    Tpolacz receive(model);
    Tpolaczdt send(model);
    const std::pair<TransferDialog*, std::vector<DialogState>> dialogs[] = {
        {&receive, StatesOf(kReceiveStates, language, model.UnscrambleKey, port)},
        {&send, StatesOf(kSendStates, language, model.UnscrambleKey, port)}};
    for (const auto& [dialog, states] : dialogs) {
      Show(*dialog, tree);
      QApplication::sendPostedEvents();
      QApplication::processEvents();
      const QSize opened = dialog->size();
      for (const DialogState& state : states) {
        SCOPED_TRACE(state.status.toStdString());
        dialog->status->setText(state.status);
        dialog->uok->SetCaption(state.button);
        dialog->lBar->setVisible(state.attempts);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        EXPECT_EQ(dialog->width(), opened.width());
        EXPECT_EQ(dialog->height(), opened.height());
        for (const QLabel* label : dialog->findChildren<QLabel*>()) {
          if (!label->isVisible() || label->text().isEmpty()) continue;
          const QRect room = label->contentsRect();
          const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
          const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text());
          EXPECT_LE(needed.height(), room.height()) << label->text().toStdString();
          EXPECT_LE(needed.width(), room.width()) << label->text().toStdString();
          EXPECT_TRUE(InsideTheWindow(*label, *dialog)) << label->text().toStdString();
        }
        for (const QWidget* control : {static_cast<QWidget*>(dialog->uok), static_cast<QWidget*>(dialog->ComboBox1),
                                       static_cast<QWidget*>(dialog->ProgressBar1), static_cast<QWidget*>(dialog->lBar)}) {
          if (control->isVisible()) {
            EXPECT_TRUE(InsideTheWindow(*control, *dialog)) << control->metaObject()->className();
          }
        }
      }
      dialog->close();
    }
  }
}

// The port list names each port as the system does, wide enough to show the
// name whole, and chooses a USB adapter over the ports built into the
// machine, which sort first; the path stays what is opened.
TEST_F(TransferDialogTest, PortListPrefersAUsbAdapterAndNamesEachPort) {
  const struct {
    const char* name;
    std::vector<std::string> ports;
    std::map<std::string, std::string> products;
    const char* chosen;
  } cases[] = {
      {"an adapter beside built-in ports",
       {"ttyS0", "ttyS1", "ttyUSB0"},
       {{"ttyUSB0", "USB-Serial Controller"}},
       "/dev/ttyUSB0"},
      {"a modem-class adapter with a long name",
       {"ttyACM0", "ttyS0"},
       {{"ttyACM0", "Dual RS232-HS Receiver Programming Cable Deluxe"}},
       "/dev/ttyACM0"},
      {"the first of two adapters", {"ttyUSB1", "ttyS4", "ttyUSB0"}, {}, "/dev/ttyUSB0"},
      {"built-in ports only", {"ttyS1", "ttyS0"}, {}, "/dev/ttyS0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PortTree tree("/dev", c.ports, c.products);
    Tpolacz receive(model);
    Tpolaczdt send(model);
    const std::pair<TransferDialog*, const serport::TCustomSerialPort*> dialogs[] = {
        {&receive, &receive.SerialPort1}, {&send, &send.SerialPort12}};
    for (const auto& [dialog, port] : dialogs) {
      Show(*dialog, tree);
      ASSERT_EQ(dialog->ComboBox1->count(), static_cast<int>(c.ports.size()));
      EXPECT_EQ(dialog->ComboBox1->Text(), c.chosen);
      EXPECT_EQ(port->Port(), c.chosen);
      for (const auto& [name, product] : c.products) {
        const QString shown =
            QStringLiteral("/dev/%1 (%2)").arg(QString::fromStdString(name), QString::fromStdString(product));
        EXPECT_GE(dialog->ComboBox1->findText(shown), 0) << shown.toStdString();
      }
      QApplication::sendPostedEvents();
      QApplication::processEvents();
      EXPECT_GE(dialog->ComboBox1->width(), dialog->ComboBox1->sizeHint().width()) << "the chosen name is cut";
      dialog->close();
    }
  }
}

}  // namespace
}  // namespace editor
