// The transfer scheduler: every transfer (receive or send everything, one main-window page, the
// event log, live status, single-command tests) is a queue of commands run one page per tick().
// The GUI ticks it from a zero-interval timer, the command line from a loop, tests directly;
// events are processed between pages. It counts pages, writes progress, retries pages without
// a valid answer within the retry budget, checks the panel's model and ends every transfer in
// one of eight end states with its message. What happens is reported to the transfer observer
// (link/views.h): the start with its plan, each page done, the panel's identity, live status
// on and off, and the end as a link::TransferOutcome.
#pragma once

#include "dispatcher.h"

#include "link/views.h"
#include "model/prompter.h"

#include <QString>

#include <functional>
#include <vector>

namespace velmora::programming {

// The question asked before a receive of everything overwrites the open configuration.
QString overwriteQuestion();

// Request codes besides the main-window page indexes 0..18.
inline constexpr int kStartLiveStatus = 100;
inline constexpr int kStopLiveStatus = 101;
inline constexpr int kReadEventLog = 102;
inline constexpr int kReceiveAll = 103;
inline constexpr int kSendAll = 104;
inline constexpr int kTestReceive = 105;
inline constexpr int kTestSend = 106;

// Queue elements that are not commands.
inline constexpr int kEndMarker = 63; // also the success end state
inline constexpr int kEndKeypadUser = 250;
inline constexpr int kEndInvalidData = 251;
inline constexpr int kEndRemoteDisabled = 252;
inline constexpr int kEndNoAnswer = 253;
inline constexpr int kEndInterrupted = 254;
inline constexpr int kEndBadPacket = 255;
// The installer stopped the transfer ("Annulla" in the progress dialog): a failure end like the
// others, after the page that was under way.
inline constexpr int kEndCancelled = 249;

inline constexpr int kRead = 0;
inline constexpr int kWrite = 1;

// The message of an end state; `cloud` picks the cloud link's text for 253.
QString endStateMessage(int endState, bool cloud);
// The outcome observers see for an end state (kEndMarker or kEndCancelled..kEndBadPacket).
link::TransferOutcome transferOutcome(int endState);

// The question asked when the panel is not the configuration's model, and the warning for a
// test command outside 0..62; both in the language in use.
QString modelQuestion();
QString badTestCommandMessage();

class TransferScheduler final : public link::RetryCounter {
public:
  // The scheduler also becomes the exchange's retry counter and sends its progress lines to
  // `view` (which may be nullptr).
  TransferScheduler(Dispatcher& dispatcher, model::Prompter& prompter,
                    link::TransferView* view = nullptr);

  // The queue of a request code, closed by the end marker; empty for a code that requests no
  // transfer (and for the tests while no valid test command is set).
  std::vector<quint8> queueFor(int code) const;

  // Starts the transfer of a request code in a direction (kRead, kWrite); a running one is
  // replaced. False when nothing was started: no link, or a code without a queue.
  bool resendCommand(int code, int direction);
  // One step: one page of one command, or the end state waiting in the queue.
  void tick();
  // tick in two halves around the wait for the panel, for a caller that lets that wait happen
  // on another thread: beginTick does everything up to the request (true when one is to be
  // exchanged: pendingRequest()), completeTick takes what link::Exchange::transact brought back
  // and does the rest. tick() is beginTick, transact and completeTick in a row. A transfer
  // replaced while its page was away (resendCommand) only takes the exchange's result; the
  // step it belonged to is dropped.
  bool beginTick();
  const link::ExchangeRequest& pendingRequest() const { return pending_.request; }
  bool exchangePending() const { return pendingKind_ != Pending::None; }
  void completeTick(const link::ExchangeReply& reply);

  // Which pages of which commands the transfers run: a page the filter refuses is passed over
  // as if the command had one page fewer, a command with no page left is passed over whole.
  // The log-in is always run; the live status (command 1) runs when the filter takes its page
  // 0. An empty filter runs everything. Set it before resendCommand; it stays until changed.
  using PageFilter = std::function<bool(int command, int page)>;
  void setPageFilter(PageFilter filter) { filter_ = std::move(filter); }

  // Ends the running transfer after the page under way, as a failure end (kEndCancelled).
  void cancel();
  // Whether a transfer is running (the timer is on).
  bool active() const { return timer_; }

  // The command number typed for the single-command tests. Anything but a number from 0 to 62
  // is refused with a warning (and false).
  bool setTestCommand(const QString& typed);
  // "CONNETTI TEST": while checked, live status polls for ever. Unchecking it ends the poll.
  void setLiveStatusChecked(bool checked);
  bool liveStatusChecked() const { return liveChecked_; }

  void refillRetries(int budget) override { retries_ = budget; }
  int retries() const { return retries_; }
  bool modelConfirmed() const { return modelConfirmed_; }
  // The end state of the last transfer that ended (-1 before any).
  int lastEndState() const { return lastEnd_; }
  int position() const { return position_; }
  int pageCounter() const { return page_; }
  // Pages exchanged since the transfer started (for figures; commands 0 and 1 included).
  int pagesExchanged() const { return exchanged_; }
  // Pages of the running transfer done so far and in all (sections the transfer skips left
  // out), for the progress dialog; 0 and 0 for live status, which has no end.
  int pagesDone() const { return pagesDone_; }
  int pagesTotal() const { return pagesTotal_; }

private:
  enum class Pending { None, LogIn, LiveStatus, Section };
  bool startPage(Pending kind, int command, int page, int direction);
  void afterLogIn(quint8 result);
  void afterLiveStatus(quint8 result);
  void afterSection(int command, quint8 result);
  bool skipped(int command) const;
  bool pageWanted(int command, int page) const { return !filter_ || filter_(command, page); }
  int wantedPages(int command) const;
  int plannedPages(const std::vector<quint8>& queue) const;
  void advance();
  void retryRule();
  void goToEnd(int endState);
  void endState(int code);
  void checkModel();
  void countPage();
  void refill();

  Dispatcher& d_;
  model::Prompter& prompter_;
  link::TransferView* view_;
  std::vector<quint8> queue_{quint8(kEndMarker)};
  int position_ = 0;
  int page_ = 0;
  int direction_ = kRead;
  int retries_ = 0;
  int testCommand_ = -1;
  bool timer_ = false;
  bool liveChecked_ = false;
  bool modelConfirmed_ = false;
  int lastEnd_ = -1;
  int exchanged_ = 0;
  int pagesDone_ = 0;
  int pagesTotal_ = 0;
  link::TransferPlan plan_;
  bool announced_ = false; // the observer was told of the transfer's start
  bool cancel_ = false;
  unsigned generation_ = 0; // counts the transfers started
  Pending pendingKind_ = Pending::None;
  int pendingCommand_ = 0;
  unsigned pendingGeneration_ = 0;
  PageExchange pending_;
  PageFilter filter_;
};

} // namespace velmora::programming
