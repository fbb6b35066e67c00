// The small interfaces through which the exchange reaches the person and the transfer
// scheduler. The GUI, the CLI and the tests implement them; the core never shows a window.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora::link {

// The transfer progress view. The exchange only adds lines to its progress list (the
// scheduler uses the rest of the view).
class TransferView {
public:
  virtual ~TransferView() = default;
  // Adds a line to the progress list; `select` makes it the selected (visible) line.
  virtual void addProgressLine(const QString& line, bool select) = 0;
};

// The scheduler's retry counter, refilled by the exchange from the link retry budget whenever
// it accepts an answer.
class RetryCounter {
public:
  virtual ~RetryCounter() = default;
  virtual void refillRetries(int budget) = 0;
};

// The trace window. Frames are traced only while one is set (the window is visible).
class TraceSink {
public:
  virtual ~TraceSink() = default;
  virtual void addTraceLines(const QStringList& lines) = 0;
};

} // namespace velmora::link
