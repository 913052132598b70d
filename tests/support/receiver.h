// Test fixture: the receiver's side of the link on a pseudo-terminal pair,
// running on a thread of its own. It serves a list file when the editor
// downloads, stores what it gets when the editor uploads and checks the
// check values against it, answers with a scripted verdict, and misbehaves
// on request. Every wait it makes is bounded, so a test ends whatever the
// code under test does. Optionally every byte takes its time on a 115,200
// baud line at 11 bits a byte, both ways, and what the receiver sends passes
// a USB serial adapter on the editor's side, which holds received bytes back
// as the common chips do.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "link/transfertokens.h"
#include "listcore/listfile.h"
#include "tests/support/ptypair.h"

namespace testsupport {

// The line the receiver is paced at.
inline constexpr int kLineBaud = 115200;
inline constexpr int kLineBitsPerByte = 11;  // start, 8 data, parity, stop
// How long count bytes take on the line.
std::chrono::nanoseconds WireTime(std::size_t count);
// A USB serial adapter passes received bytes on once this many are waiting,
// or once its latency timer has run out since the first of them.
inline constexpr std::size_t kAdapterPacketBytes = 62;

// An upload's blocks as the receiver counts them: frame 0 is block 0, frames
// 1..1023 the data blocks, frames 1024..1039 the check chunks 1..16.
constexpr int BlockFrame(int block) { return block; }
constexpr int ChunkFrame(int chunk) { return receiverlink::kLastBlock + chunk; }
inline constexpr int kUploadFrameCount = receiverlink::kBlockCount + receiverlink::kChecksumChunkCount;

enum class AckFault {
  Missing,    // the frame is not acknowledged
  Duplicate,  // the frame is acknowledged twice in a row
  Late,       // the frame is acknowledged only once the next one has come, before that one's own
};

struct VerdictStep {
  std::chrono::milliseconds delay{0};  // silence before the token
  std::string token{};
};

struct ReceiverScript {
  listcore::ByteStream file{};        // served on a download
  int answerOnAttempt = 1;            // the first start request answered; 0: none is
  int wrongReplies = 0;               // answers, from then on, that begin with a wrong token
  bool bareWrongReplies = false;      // download: no block follows a wrong token
  // Download: the block behind a wrong token follows it this much later, once
  // the token has been dealt with.
  std::chrono::milliseconds wrongBlockDelay{0};
  // The first right answer comes only once the next start request has
  // crossed it, and that request is answered as well: two answers in a row.
  bool crossedAnswer = false;
  int shortBlock = -1;                // download: this block goes out shortBlockLength bytes long
  std::size_t shortBlockLength = 100;
  int unansweredBlock = -1;           // download: the first request for this block gets no answer
  int repeatedBlock = -1;             // download: this block goes out twice in answer to its request
  std::map<int, AckFault> ackFaults{};  // upload: by frame
  std::vector<VerdictStep> verdict{};   // upload: after the last check chunk's acknowledgement
  bool paced = false;
  // The adapter's latency timer; 0: no adapter.
  std::chrono::milliseconds adapterLatency{0};
  // Download: the answer to the request for this block; upload: the
  // acknowledgement of this frame. It goes out lateBy after it was due.
  int lateAnswer = -1;
  std::chrono::milliseconds lateBy{0};
  // A lockstep waits for every answer however long it is held back, so only
  // a run without one sees the adapter's hold or a late answer.
};

class ReceiverSimulator {
 public:
  // Starts listening at once; the code under test opens PortPath().
  explicit ReceiverSimulator(ReceiverScript script);
  ~ReceiverSimulator();  // Stop
  ReceiverSimulator(const ReceiverSimulator&) = delete;
  ReceiverSimulator& operator=(const ReceiverSimulator&) = delete;

  const std::string& PortPath() const { return pty_.TerminalPath(); }
  const ReceiverScript& Script() const { return script_; }
  // Ends the thread once the answer it may be sending is out (a verdict
  // step still to come is dropped).
  void Stop();

  // Waits up to limit until the receiver has taken count bytes off the line
  // and dealt with them, answers included; false when it has not.
  bool AwaitHandled(std::size_t count, std::chrono::milliseconds limit) const;
  // The bytes it has sent so far in answer to what it took. A block sent
  // late behind a wrong token is left out: the editor has dropped it by the
  // time it writes again.
  std::size_t Sent() const { return sent_; }
  // The code under test has just written count bytes: they entered the line
  // now. A paced receiver times their arrival from here rather than from
  // when its thread got to see them.
  void NoteWrite(std::size_t count);
  // How much later than its own schedule (the line's pace, the adapter, a
  // scripted delay) the receiver put a byte on the line, at the most: how
  // far a busy machine held it up.
  std::chrono::nanoseconds Lateness() const { return std::chrono::nanoseconds(lateness_.load()); }

  int StartRequests() const;                // start tokens seen, answered or not
  listcore::ByteStream ReceivedFile() const;    // upload: the blocks as stored, in order
  listcore::ByteStream ReceivedChecks() const;  // upload: the check chunks as stored
  // The check chunks hold the block check of each received block.
  bool ChecksMatch() const;
  // Everything the receiver did not expect, in order.
  std::vector<std::string> Complaints() const;

 private:
  enum class State { Idle, Serving, Storing, Done };

  void Run();
  // When the frame that begins at offset of the written bytes entered the line.
  std::chrono::steady_clock::time_point FrameStart(std::size_t offset) const;
  std::size_t Expecting() const;
  void Handle(const std::string& frame);
  void HandleStartRequest(const std::string& token);
  void HandleBlockRequest(const std::string& token);
  void HandleFrame(const std::string& frame);
  void RunVerdict();
  void SendLateBlock();
  std::string Block(int block) const;
  // Puts bytes on the line, late by late; only an answer counts in Sent.
  void Send(const std::string& bytes, bool answer = true, std::chrono::milliseconds late = {});
  // When each of count bytes sent from start reaches the editor's port.
  std::vector<std::chrono::steady_clock::time_point> ArrivalsAtThePort(std::chrono::steady_clock::time_point start,
                                                                       std::size_t count) const;
  std::chrono::milliseconds LatenessOf(int answer) const;
  void Complain(std::string what);

  const ReceiverScript script_;
  PtyPair pty_;
  std::atomic<bool> stop_{false};
  std::atomic<std::size_t> sent_{0};
  std::atomic<std::int64_t> lateness_{0};  // nanoseconds

  // Progress shared with the writer's thread.
  mutable std::mutex progressMutex_;
  mutable std::condition_variable progressed_;
  std::size_t handled_ = 0;
  std::size_t notedFrom_ = 0;  // the last noted write: its bytes and when they went out
  std::size_t notedTo_ = 0;
  std::chrono::steady_clock::time_point notedAt_{};

  // The thread's own state.
  State state_ = State::Idle;
  std::string inbox_;
  std::chrono::steady_clock::time_point firstSeen_{};
  std::chrono::steady_clock::time_point receiveLineFree_{};
  std::chrono::steady_clock::time_point sendLineFree_{};
  std::chrono::steady_clock::time_point replyFrom_{};  // when the receiver could answer, on the line's clock
  int wrongSent_ = 0;
  std::string lateBlock_;  // to follow a wrong token at lateBlockDue_
  std::chrono::steady_clock::time_point lateBlockDue_{};
  bool answerHeld_ = false;
  int nextBlock_ = 0;
  bool skipped_ = false;
  int frame_ = 0;
  bool heldAck_ = false;
  bool verdictGiven_ = false;

  // What the tests read.
  mutable std::mutex mutex_;
  int requests_ = 0;
  listcore::ByteStream file_;
  listcore::ByteStream checks_;
  std::vector<std::string> complaints_;

  std::thread thread_;
};

}  // namespace testsupport
