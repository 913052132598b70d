// The transfer of the whole list file between the editor and the receiver
// over a serial port: the download (receiver to editor) and the upload
// (editor to receiver) with their handshake, data phase, check phase and
// verdict wait. The transfer runs on the calling thread and polls the port
// with short waits; after each wait it calls OnProcessMessages so the window
// stays responsive, and it reports progress and status through the other
// callbacks. A dialog that closes while a transfer runs calls Cancel. Bytes
// may come a few milliseconds late (a USB serial adapter holds them back, a
// receiver is busy): a block's first byte is awaited as long as a handshake
// answer, and an acknowledgement from when its block has left the line.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "link/linktiming.h"
#include "link/serialport.h"
#include "link/transfertokens.h"
#include "listcore/listmodel.h"
#include "platform/comm/waitevent.h"

namespace receiverlink {

using serport::TSerialEvent;
using serport::TSerialEvents;

// What each direction waits for on the port. A wait hands back the events
// that occurred in the same set, so a further wait with that set listens for
// those alone until the set is loaded again.
inline constexpr TSerialEvents DownloadWaitEvents =
    serport::AllSerialEvents - TSerialEvents{TSerialEvent::evRxFlag, TSerialEvent::evRx80Full};
inline constexpr TSerialEvents UploadWaitEvents = serport::AllSerialEvents - TSerialEvents{TSerialEvent::evTxEmpty};

enum class TransferDirection { Download, Upload };

// The link's own waiting loops.
enum class LoopEnd;
struct WaitingLoopRules;

enum class TransferOutcome {
  NoConnection,     // no answer within the attempt limit; port closed
  Failed,           // a block or check chunk went wrong, or no check chunk was acknowledged; port closed
  VerdictTimedOut,  // the receiver fell silent while its verdict was awaited; port closed
  Cancelled,        // Cancel was called; port closed, model unchanged
  Received,         // download: the whole file arrived; port left open
  Accepted,         // upload: the receiver took the list; port left open
  Rejected,         // upload: the receiver refused the list; port left open
};

// Status changes of the verdict wait, as the receiver reports them.
enum class TransferStatus { WaitingForVerdict, ReceiverStatus1, ReceiverStatus2, Accepted, Rejected };

struct TransferResult {
  TransferOutcome Outcome = TransferOutcome::NoConnection;
  int Attempts = 0;  // handshake attempts made
  int Block = 0;     // last data block reached, 1..1023 (0: data phase not begun)
  int Chunk = 0;     // last check chunk reached, 1..16 (0: check phase not begun)
};

class ReceiverLink {
 public:
  // Handshake attempts before the link gives up.
  static constexpr int MaxAttempts = 300;

  // The port is the caller's; it must outlive the link. The timing is the
  // protocol's unless a test runs the link faster; it must let a dropped
  // block end within an attempt (LinkTiming::DropEndsWithinAnAttempt).
  explicit ReceiverLink(serport::TCustomSerialPort& port, const LinkTiming& timing = ProtocolTiming);

  const LinkTiming& Timing() const { return timing_; }

  // Puts the link's line settings on the port (115,200 baud, 8E1, no flow
  // control, 256-byte queues, the read and write time-outs of the direction)
  // and empties its event set, so that no event thread starts when it opens.
  static void ConfigurePort(serport::TCustomSerialPort& port, TransferDirection direction);

  // Configures and opens the port and reads the receiver's list file. Only a
  // complete file reaches the model: on Received it replaces ListFileStream
  // and sets StreamHoldsImage and TransferSucceeded. NoConnection and Failed
  // set the transfer flags alone; Cancelled changes nothing. Errors of the
  // port raise ESerialPort and leave the model unchanged and the port as it is.
  TransferResult Download(listcore::ListModel& model);

  // Configures and opens the port and sends ListFileStream, then the check
  // values of checksumStream (see BuildBlockChecksums), and waits for the
  // receiver's verdict. Either verdict sets StreamHoldsImage and
  // TransferSucceeded; a failure sets TransferFailed; Cancelled changes
  // nothing. Errors of the port raise ESerialPort as for Download.
  TransferResult Upload(listcore::ListModel& model, std::span<const std::uint8_t> checksumStream);

  // Makes the running transfer stop within its current read, write or wait;
  // callable from the callbacks or from another thread. The next transfer
  // starts afresh.
  void Cancel() { stop_.Set(); }

  std::function<void(int attempt)> OnAttempt;             // a handshake attempt begins, 1..300
  std::function<void()> OnConnected;                      // the handshake succeeded
  std::function<void(int block, int percent)> OnBlock;    // data block done, 1..1023
  std::function<void(int chunk, int percent)> OnChunk;    // check chunk done, 1..16
  std::function<void(TransferStatus status)> OnStatus;    // the verdict wait's status changed
  std::function<void()> OnProcessMessages;               // after every wait: let the window work

 private:
  bool Cancelled() const { return stop_.IsSet(); }
  // One wait for events, then the window's turn; false when cancelled.
  bool WaitStep(TSerialEvents& events, std::chrono::milliseconds limit);
  bool Pause();
  void ProcessMessages();
  // Waits by the rules until a wait brings nothing; each wait that saw a
  // character calls received, which reads and returns false to stop there.
  // With replyDue, waits before the first reply last until it is due, and
  // the loop ends Unanswered if none came by then.
  LoopEnd WaitingLoop(const WaitingLoopRules& rules, const std::function<bool()>& received,
                      std::optional<std::chrono::steady_clock::time_point> replyDue = std::nullopt);
  // The protocol's reads; each ends early on Cancel.
  int ReadReply(std::string& reply);
  int ReadBlock(TransferBlock& block);
  // The block that may follow an answer the transfer does not take is dropped
  // as it arrives, by the waits the waiting loop makes anyway, so that it
  // holds up no attempt. BeginDrop expects it for as long as a block takes on
  // the line; DropArrived drops what has come of it and tells whether the
  // bytes at hand were the block's.
  void BeginDrop();
  bool DropArrived();
  // Sends request and runs a waiting loop, attempt after attempt, until a
  // reply connects (connects reads it and tells) or the attempts run out;
  // a further answer in the loop that connected goes to dropAnswer.
  // Nothing when connected, else NoConnection or Cancelled.
  std::optional<TransferOutcome> Handshake(const std::string& request, const WaitingLoopRules& rules,
                                           const std::function<bool()>& connects,
                                           const std::function<void()>& dropAnswer, TransferResult& result);
  // Sends count blocks of blocks, each with a waiting loop after it, in
  // which every reply is read and the acknowledgements must then number the
  // blocks sent. reached follows the block, progress is told each one done;
  // afterLast (optional) hears every other reply after the last block.
  // Nothing when all went through, else Failed or Cancelled.
  std::optional<TransferOutcome> SendAcknowledged(std::span<const std::uint8_t> blocks, int count,
                                                  const WaitingLoopRules& rules, int& reached, int& acks,
                                                  const std::function<void(int, int)>& progress,
                                                  const std::function<void(const std::string&)>& afterLast);
  TransferResult Finish(listcore::ListModel& model, TransferResult result, TransferOutcome outcome);

  serport::TCustomSerialPort& port_;
  const LinkTiming timing_;
  platform::WaitEvent stop_;
  std::chrono::steady_clock::time_point waitEnded_{};  // when the last wait step's wait came back
  std::chrono::steady_clock::time_point dropUntil_{};  // the block to drop arrives before this
  std::size_t dropLeft_ = 0;                          // bytes of it not yet dropped
};

}  // namespace receiverlink
