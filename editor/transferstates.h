// The states of the transfer dialogs' status line, one table per dialog:
// the text a state shows, whether a percentage follows it and whether the
// attempt bar counts beside it. A dialog shows its status only as a state
// of its table, a status not in it does not compile, and the window is
// sized for every state of the table, which the tests walk as well.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstddef>

#include "editor/receivedialogtexts.h"
#include "editor/senddialogtexts.h"
#include "editor/transferdialogtexts.h"

namespace editor {

template <typename TextKey>
struct TransferState {
  TextKey text;
  bool percent = false;   // a percentage follows the text
  bool attempts = false;  // the attempt bar counts the handshake's attempts
};

// The receive dialog's states, in the order a transfer meets them.
inline constexpr auto kReceiveStates = std::to_array<TransferState<PolaczText>>({
    {PolaczText::Opening, false, true},
    {PolaczText::Receiving, true, false},
    {PolaczText::NoConnection},
    {PolaczText::Failed},
});

// The send dialog's states, in the order a transfer meets them.
inline constexpr auto kSendStates = std::to_array<TransferState<PolaczdtText>>({
    {PolaczdtText::Opening, false, true},
    {PolaczdtText::Sending, true, false},
    {PolaczdtText::Checking, true, false},
    {PolaczdtText::Waiting},
    {PolaczdtText::ReceiverStatus1},
    {PolaczdtText::ReceiverStatus2},
    {PolaczdtText::Accepted},
    {PolaczdtText::Rejected},
    {PolaczdtText::NoConnection},
    {PolaczdtText::Failed},
    {PolaczdtText::VerdictTimedOut},
    {PolaczdtText::NoList},
});

// The problems of a listed port either dialog tells of, each naming the
// port; a problem the serial library words itself is not one of them.
inline constexpr auto kPortProblemStates =
    std::to_array({PortText::AccessDenied, PortText::InUse, PortText::Missing, PortText::NotSerial, PortText::Lost});

// The state of `table` that shows `text`; a text that is no state of the
// table stops the build.
template <typename TextKey, std::size_t Size>
consteval TransferState<TextKey> StateOf(const std::array<TransferState<TextKey>, Size>& table, TextKey text) {
  for (const TransferState<TextKey>& state : table)
    if (state.text == text) return state;
  throw "the status is no state of the dialog's table";
}

// The percentage a window is sized for: the widest one.
inline constexpr int kWidestPercent = 100;

// What the status line shows in a state: its text, and the percentage
// after it when the state takes one.
inline QString StateLine(const QString& text, bool percent, int value) {
  return percent ? text + QString::number(value) + QLatin1Char('%') : text;
}

// Every state's line of `table`, a percentage at its widest; `textOf`
// gives a key's text in the current language.
template <typename TextKey, std::size_t Size, typename TextOf>
QStringList StateLines(const std::array<TransferState<TextKey>, Size>& table, const TextOf& textOf) {
  QStringList lines;
  for (const TransferState<TextKey>& state : table) lines << StateLine(textOf(state.text), state.percent, kWidestPercent);
  return lines;
}

}  // namespace editor
