// The simulated panel: a panel memory of pages per command, answering request frames as a
// panel does. It knows only the frame format and the command catalogue, so it stays an
// independent party to the protocol. Used behind a pseudo-terminal (velmora-panel-sim),
// in-process behind the link interface (tests, demo mode) and by the benchmarks.
#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>

#include <functional>
#include <map>
#include <random>
#include <set>
#include <utility>

namespace velmora::sim {

// Statuses of short answers.
inline constexpr quint8 kStatusOk = 0;
inline constexpr quint8 kStatusBadRequest = 131; // unknown command or page out of range

struct SimOptions {
  int model = 4;                   // panel type in byte 60 of the status pages (0..15)
  QByteArray code = "000000";      // log-in code, as its digits
  quint8 refusal = 128;            // status of a refused log-in
  std::map<int, quint8> statusFor; // commands answered with a short answer of this status
  // Pages (command, page) whose writes are acknowledged but not stored: a panel that silently
  // keeps its old contents.
  std::set<std::pair<int, int>> ignoreWrites;
  int turnaroundMs = 0; // delay between a request and its answer
  int baud = 0;         // pace written bytes as the line would (0: no pacing)
  double dropP = 0;     // probability of not answering a request
  double corruptP = 0;  // probability of flipping one bit of an answer
  int delayMs = 0;      // extra delay before every answer
  int burstBytes = 0;   // send answers in bursts of this many bytes ...
  int burstGapMs = 0;   // ... separated by this many milliseconds
  quint32 seed = 1;     // for the fault injection
};

// An answer and when to send it.
struct Reply {
  QByteArray bytes;   // empty: no answer
  double delayMs = 0; // before the first byte (turnaround and injected delay)
};

class PanelSim {
public:
  explicit PanelSim(SimOptions options = {});

  const SimOptions& options() const { return options_; }
  void setModel(int model);

  // The answer to one request frame, faults left out: a page answer, a short answer, or
  // nothing for a frame the panel rejects (wrong start, length, checksum or end byte).
  QByteArray answer(QByteArrayView request);
  // The answer with the injected faults and delays applied.
  Reply respond(QByteArrayView request);

  // Splits a byte stream into request frames; bytes that cannot start a valid frame are
  // dropped one at a time so the stream comes back into step.
  class Framer {
  public:
    QByteArrayList feed(QByteArrayView bytes);
    void reset() { buffer_.clear(); }
    bool partial() const { return !buffer_.isEmpty(); }
    int rejected() const { return rejected_; }

  private:
    QByteArray buffer_;
    int rejected_ = 0;
  };

  // The memory image: the pages of every command in command order, 64 bytes each.
  const QByteArray& memory() const { return memory_; }
  QByteArray page(int command, int page) const;
  bool setPage(int command, int page, QByteArrayView bytes);
  static qsizetype memorySize();
  bool loadMemory(const QString& path, QString* error);
  bool saveMemory(const QString& path, QString* error) const;

  // One line per request ("command 5, page 1, read"), when set.
  void setLogSink(std::function<void(const QString&)> sink) { log_ = std::move(sink); }
  // Called after every page write (the program saves the memory file then).
  void setWriteHook(std::function<void()> hook) { onWrite_ = std::move(hook); }

  int requests() const { return requests_; }
  int rejected() const { return rejected_; }

private:
  qsizetype pageOffset(int command, int page) const;
  void initialiseStatus();

  SimOptions options_;
  QByteArray memory_;
  std::mt19937 rng_;
  std::function<void(const QString&)> log_;
  std::function<void()> onWrite_;
  int requests_ = 0;
  int rejected_ = 0;
};

} // namespace velmora::sim
