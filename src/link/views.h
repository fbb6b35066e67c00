// The small interfaces through which the exchange and the transfer scheduler reach the person.
// The core reports what happened (a transfer started, a page was done, the link came up, the
// panel said what it is, the transfer ended and how); the GUI, the CLI and the tests observe
// it and decide for themselves what to show. The core never shows a window.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace velmora::link {

enum class TransferDirection { Receive, Send };

// How a transfer ended. The values are the end states the scheduler's queue carries and that
// are shown and kept as numbers.
enum class TransferOutcome : int {
  Success = 63,
  Cancelled = 249,      // the installer stopped it ("Annulla")
  KeypadUser = 250,     // a user is at the panel's keypad
  InvalidData = 251,    // the panel found the data invalid
  RemoteDisabled = 252, // remote management or installer access not enabled
  NoAnswer = 253,       // no (valid) answer within the retry budget
  Interrupted = 254,    // a page refused or not sent, or the model question answered No
  BadPacket = 255,      // a text or name section could not be exchanged
};

enum class LinkState { Disconnected, Connected };

// What a transfer is going to do.
struct TransferPlan {
  int code = 0; // the request code: a main-window page 0..18, or one of the scheduler's own
  TransferDirection direction = TransferDirection::Receive;
  int pages = 0;             // pages to exchange in all; 0 for live status, which has no end
  std::vector<int> sections; // the section commands it runs, in order
};

// Whether the panel's model is the configuration's.
enum class ModelMatch {
  Unknown,   // nothing to compare (an unknown model, or none on either side)
  Same,      // the configuration's model
  Different, // another model: asked about, or accepted by the installer
};

// What the panel says it is, from its status.
struct PanelIdentity {
  QString firmware; // firmware and hardware versions, as the panel words them
  int model = 0;    // the panel's model number (0: none)
  QString modelName;
  ModelMatch match = ModelMatch::Unknown;
};

// The observer of transfers. The progress calls feed the progress dialog (list, overall bar,
// section bar); the exchange only adds progress lines, the scheduler and the dispatcher report
// the rest. Everything but addProgressLine has an empty default, so an observer implements only
// what it uses.
class TransferObserver {
public:
  virtual ~TransferObserver() = default;
  // Adds a line to the progress list; `select` makes it the selected (visible) line.
  virtual void addProgressLine(const QString& line, bool select) = 0;

  // The progress dialog becomes visible (its list is cleared when it was hidden) or hidden.
  virtual void showProgress() {}
  virtual void hideProgress() {}
  // The overall bar (position: the command) and the section bar (position: pages done).
  virtual void setProgressBars(int /*overallMax*/, int /*overallPos*/, int /*sectionMax*/,
                               int /*sectionPos*/) {}

  // The first page of a transfer is about to be exchanged.
  virtual void transferStarted(const TransferPlan& /*plan*/) {}
  // Another page of the transfer is done; `total` can shrink when a section ends early.
  virtual void pageDone(int /*done*/, int /*total*/) {}
  // The panel accepted the log-in or sent its status (Connected), refused the log-in or the
  // transfer ended (Disconnected).
  virtual void linkStateChanged(LinkState /*state*/) {}
  // The panel's status was read through: its versions and model, checked against the
  // configuration's.
  virtual void panelIdentified(const PanelIdentity& /*panel*/) {}
  // Live status was switched on or off (it polls while on).
  virtual void liveStatusChanged(bool /*on*/) {}
  // The transfer ended, with its message: the success text, or what went wrong.
  virtual void transferEnded(TransferOutcome /*outcome*/, const QString& /*message*/) {}
};

// The name the link and programming code pass the observer around by.
using TransferView = TransferObserver;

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
