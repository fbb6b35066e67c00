/*
 * Runs transfers as a queue of command bytes, one page per tick. resendCommand builds the queue
 * and plan. beginTick picks the current element and has the dispatcher begin its page.
 * completeTick finishes the exchange and passes the result to the log-in, live status or section
 * handler. Those handlers move position_ and page_, and refill or spend the retry budget. On
 * failure they write an end state into queue slot 0, so a later tick reaches endState, which
 * resets everything, closes the link and reports the outcome. generation_ lets a page finishing
 * after a replacement close without touching the new transfer.
 */
#include "scheduler.h"

#include "model/fields.h"
#include "model/models.h"

#include <QCoreApplication>

namespace velmora::programming {

namespace {

// Only system types 1..7 count as known models; this applies both to the panel's reported type and
// to the configuration's.
bool knownModel(int systemType) {
  return systemType >= 1 && systemType <= 7;
}

} // namespace

QString overwriteQuestion() {
  return QCoreApplication::translate("TransferMessages",
                                     "Vuoi Sovrascrivere la configurazione esistente ?");
}

QString modelQuestion() {
  return QCoreApplication::translate(
      "TransferMessages", "ATTENZIONE SI STA UTILIZZANDO UNA CENTRALE\r\nDIFFERENTE DA QUELLA "
                          "SELEZIONATA IN PRECEDENZA.\r\nCONTINUARE COMUNQUE?");
}

QString badTestCommandMessage() {
  return QCoreApplication::translate("TransferMessages",
                                     "Numero di comando non valido: inserire un numero da 0 a 62");
}

// Any code not listed gives an empty text; only 253 depends on the link kind.
QString endStateMessage(int endState, bool cloud) {
  switch (endState) {
  case kEndMarker:
    return QCoreApplication::translate("TransferMessages", "Operazione conclusa con successo");
  case kEndKeypadUser:
    return QCoreApplication::translate("TransferMessages", "Attenzione utente in tastiera");
  case kEndInvalidData:
    return QCoreApplication::translate("TransferMessages", "Dati non validi");
  case kEndRemoteDisabled:
    return QCoreApplication::translate("TransferMessages",
                                       "Attenzione telegestione non abilitata\r\n"
                                       "o accesso installatore non abilitato");
  case kEndNoAnswer:
    return cloud ? QCoreApplication::translate(
                       "TransferMessages",
                       "La centrale non risponde!!!\r\nRiprova...\r\n"
                       "se il problema persiste verificare che la centrale sia "
                       "connessa alla rete\r\nVerificare che si sia connessi al cloud")
                 : QCoreApplication::translate(
                       "TransferMessages",
                       "La centrale non risponde!!!\r\n"
                       "1) Controllare il collegamento seriale.\r\n"
                       "2) Aumentare il valore di timeout se necessario.\r\n"
                       "3) Abilitare la telegestione sulla centrale.\r\n"
                       "4) Assicurarsi di essere uscito dal menù della centrale.");
  case kEndInterrupted:
    return QCoreApplication::translate("TransferMessages",
                                       "Comunicazione interrotta\r\nper Timeout!!!");
  case kEndBadPacket:
    return QCoreApplication::translate("TransferMessages", "Pacchetto dati non valido....");
  case kEndCancelled:
    return QCoreApplication::translate("TransferMessages",
                                       "Trasferimento interrotto dall'utente.\r\n"
                                       "Le pagine concluse restano nella configurazione.");
  default:
    return QString();
  }
}

// Every code not listed, not only kEndBadPacket, is reported as BadPacket.
link::TransferOutcome transferOutcome(int endState) {
  switch (endState) {
  case kEndMarker:
    return link::TransferOutcome::Success;
  case kEndCancelled:
    return link::TransferOutcome::Cancelled;
  case kEndKeypadUser:
    return link::TransferOutcome::KeypadUser;
  case kEndInvalidData:
    return link::TransferOutcome::InvalidData;
  case kEndRemoteDisabled:
    return link::TransferOutcome::RemoteDisabled;
  case kEndNoAnswer:
    return link::TransferOutcome::NoAnswer;
  case kEndInterrupted:
    return link::TransferOutcome::Interrupted;
  default:
    return link::TransferOutcome::BadPacket;
  }
}

// Registering as retry counter lets the exchange set retries_ through refillRetries; with a null
// view the exchange's view is left as it was.
TransferScheduler::TransferScheduler(Dispatcher& dispatcher, model::Prompter& prompter,
                                     link::TransferView* view)
    : d_(dispatcher), prompter_(prompter), view_(view) {
  d_.exchange().setRetryCounter(this);
  if (view_) d_.exchange().setTransferView(view_);
}

// Every non-empty queue is closed by kEndMarker at the end. Command 52 is added to codes 1, 2 and
// 6 only while messagesList is false; afterSection sets it once 52 completes, so later runs of
// those codes leave it out. Example: code 3 gives {0, 1, 2, 63}.
std::vector<quint8> TransferScheduler::queueFor(int code) const {
  const bool withMessages = !d_.dm().schedulerFlags().messagesList;
  std::vector<quint8> q;
  auto add = [&q](std::initializer_list<int> commands) {
    for (int c : commands) q.push_back(quint8(c));
  };
  switch (code) {
  case 0:
    add({0, 1, 24, 25, 26, 27, 28});
    break;
  case 1:
    add({0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 40});
    if (withMessages) add({52});
    add({57, 58, 59, 60, 61, 62});
    break;
  case 2:
    add({0, 1, 2, 6, 13, 14, 15, 16, 17, 18});
    if (withMessages) add({52});
    break;
  case 3:
    add({0, 1, 2});
    break;
  case 4:
    add({0, 1, 30, 31});
    break;
  case 5:
    add({0, 1, 29});
    break;
  case 6:
    add({0, 1, 19, 20, 21});
    if (withMessages) add({52});
    break;
  case 7:
    add({0, 1, 22, 23, 52});
    break;
  case 8:
    add({0, 1, 3, 37, 38, 39, 40, 41, 57, 58, 59, 60, 61, 62});
    break;
  case 9:
    add({0, 1, 32});
    break;
  case 10:
    add({0, 1, 33, 34, 35, 36, 48, 49, 54, 55});
    break;
  case 11:
    add({0, 1, 42, 43, 44, 45, 46, 47});
    break;
  case 12:
    add({0, 1, 29});
    break;
  case 14:
    add({0, 1, 48});
    break;
  case 16:
    add({0, 1, 51, 53});
    break;
  case 17:
    add({0, 1, 52});
    break;
  case 18:
    add({0, 1, 56});
    break;
  // Live status has no log-in: the queue is {1, kEndMarker}.
  case kStartLiveStatus:
    add({1});
    break;
  // The stop queue is only the end marker, so the next tick goes straight to endState.
  case kStopLiveStatus:
    break;
  case kReadEventLog:
    add({0, 1, 50});
    break;
  // Every command below kCommandCount except 50, which only kReadEventLog queues.
  case kReceiveAll:
  case kSendAll:
    for (int c = 0; c < kCommandCount; ++c)
      if (c != 50) q.push_back(quint8(c));
    break;
  case kTestReceive:
  case kTestSend:
    // Until setTestCommand has accepted a number, the tests give an empty queue, and resendCommand
    // refuses to start.
    if (testCommand_ < 0) return {};
    add({0, testCommand_});
    break;
  default:
    return {};
  }
  q.push_back(quint8(kEndMarker));
  return q;
}

// Surrounding spaces are ignored; a refused entry keeps the previous test command.
bool TransferScheduler::setTestCommand(const QString& typed) {
  bool ok = false;
  const int c = typed.trimmed().toInt(&ok);
  if (!ok || c < 0 || c >= kCommandCount) {
    prompter_.warning(badTestCommandMessage());
    return false;
  }
  testCommand_ = c;
  return true;
}

// Leading and trailing spaces are ignored. A refused entry keeps the previous test command.
bool TransferScheduler::resendCommand(int code, int direction) {
  if (!d_.exchange().hasLink()) return false;
  std::vector<quint8> q = queueFor(code);
  if (q.empty()) return false;
  queue_ = std::move(q);
  position_ = 0;
  page_ = 0; // a replaced transfer must not leave its page count to the new one
  // direction_ must be set before plannedPages and the plan loop, because skipped() leaves out
  // unsendable commands only when writing.
  direction_ = direction ? kWrite : kRead;
  exchanged_ = 0;
  pagesDone_ = 0;
  // Live status polls without end, so it plans no total and countPage is never called for it.
  pagesTotal_ = code == kStartLiveStatus ? 0 : plannedPages(queue_);
  plan_ = {code,
           direction_ == kWrite ? link::TransferDirection::Send : link::TransferDirection::Receive,
           pagesTotal_,
           {}};
  for (quint8 c : queue_)
    if (c >= 2 && c < kCommandCount && !skipped(c) && wantedPages(c) > 0)
      plan_.sections.push_back(c);
  announced_ = false;
  cancel_ = false;
  // A page still away for the old transfer carries the old generation, and completeTick drops its
  // result.
  ++generation_;
  // timer_ is what lets beginTick run steps.
  timer_ = true;
  return true;
}

// Commands 0 and 1 and unknown commands are never skipped. Others are skipped when they need a
// known model and the configuration's system type is outside 1..7, or, on a send, when the
// dispatcher says they cannot be sent.
bool TransferScheduler::skipped(int command) const {
  const CommandInfo* info = commandInfo(command);
  if (!info || command < 2) return false;
  return (info->needsKnownModel && !knownModel(model::getSystemType(d_.dm()))) ||
         (direction_ == kWrite && !d_.sendable(command));
}

// Example: a 3-page command whose filter accepts pages 0 and 2 counts 2.
int TransferScheduler::wantedPages(int command) const {
  const CommandInfo* info = commandInfo(command);
  if (!info) return 0;
  if (!filter_) return info->pages;
  int n = 0;
  for (int p = 0; p < info->pages; ++p) n += pageWanted(command, p);
  return n;
}

// A log-in counts one page. Live status counts kStatusPages when the filter takes its page 0.
// Elements at or above kCommandCount, such as the end marker, add nothing.
int TransferScheduler::plannedPages(const std::vector<quint8>& queue) const {
  int total = 0;
  for (quint8 c : queue) {
    if (c == 0)
      total += 1;
    else if (c == 1)
      total += pageWanted(1, 0) ? kStatusPages : 0;
    else if (c < kCommandCount && !skipped(c))
      total += wantedPages(c);
  }
  return total;
}

// Only takes effect while a transfer runs; beginTick reads the flag at its next step.
void TransferScheduler::cancel() {
  if (timer_) cancel_ = true;
}

// The view hears of every change. timer_ is cleared before the stop queue is started;
// resendCommand sets it again only if a link exists, so without one the poll just stops without an
// end state.
void TransferScheduler::setLiveStatusChecked(bool checked) {
  const bool was = liveChecked_;
  liveChecked_ = checked;
  if (view_) view_->liveStatusChanged(checked);
  if (was && !checked && timer_) {
    timer_ = false;
    resendCommand(kStopLiveStatus, kRead);
  }
}

void TransferScheduler::countPage() {
  ++pagesDone_;
  if (view_) view_->pageDone(pagesDone_, pagesTotal_);
}

// Called after each good page and at the end, so the budget counts consecutive failures of one
// page.
void TransferScheduler::refill() {
  retries_ = d_.exchange().linkRetryBudget();
}

void TransferScheduler::advance() {
  ++position_;
  page_ = 0;
}

// Reset to slot 0 and overwritten there, so the next tick reads the end state instead of the
// log-in. The queue is never empty here, because only non-empty queues are installed.
void TransferScheduler::goToEnd(int endState) {
  position_ = 0;
  queue_[0] = quint8(endState);
}

// position_ and page_ stay put, so the same page is retried on the next tick. Example: with a
// budget of 3, the third failure in a row ends with kEndNoAnswer.
void TransferScheduler::retryRule() {
  if (--retries_ > 0) return;
  goToEnd(kEndNoAnswer);
  refill();
}

void TransferScheduler::tick() {
  if (beginTick()) completeTick(link::Exchange::transact(pending_.request));
}

// Returns true only when a request is waiting for transact. A lost link stops the timer without an
// end state or a report.
bool TransferScheduler::beginTick() {
  if (!timer_ || exchangePending()) return false;
  if (!d_.exchange().hasLink()) {
    timer_ = false;
    return false;
  }
  // Announced once the link is there to run it: a transfer without one never starts.
  if (!announced_) {
    announced_ = true;
    if (view_) view_->transferStarted(plan_);
  }
  // Pending edits of the master table are posted before the page is built; one that fails is
  // cancelled.
  try {
    d_.dm().master().checkBrowseMode();
  } catch (...) {
    d_.dm().master().cancel(); // an edit that cannot be posted is not sent to the panel
  }

  // A position past the queue reads as the end marker.
  int element = position_ < int(queue_.size()) ? queue_[size_t(position_)] : kEndMarker;
  // Cancel jumps to the end only from a command; an end state already reached is kept.
  if (cancel_) {
    cancel_ = false;
    if (element < kCommandCount) {
      goToEnd(kEndCancelled);
      element = kEndCancelled;
    }
  }
  if (element == 0) {
    ++exchanged_;
    return startPage(Pending::LogIn, 0, 0, 0);
  }
  // Live status is passed over whole when the filter refuses its page 0.
  if (element == 1 && page_ == 0 && !pageWanted(1, 0)) {
    advance();
    return false;
  }
  if (element == 1) {
    ++exchanged_;
    return startPage(Pending::LiveStatus, 1, page_, direction_);
  }
  if (element < kCommandCount) {
    if (skipped(element)) {
      advance();
      return false;
    }
    // Each refused page takes a tick with no exchange; refusing the last page moves on to the next
    // command.
    if (!pageWanted(element, page_)) {
      if (++page_ >= commandInfo(element)->pages) advance();
      return false;
    }
    ++exchanged_;
    return startPage(Pending::Section, element, page_, direction_);
  }
  // endState runs for the end marker and for codes 249..255.
  if (element == kEndMarker || (element >= kEndCancelled && element <= kEndBadPacket))
    endState(element);
  return false;
}

// The kind, command and generation are recorded first, because completeTick needs them even when
// it runs straight away. With no exchange, or a request that is not ready, the step finishes now
// with an empty reply.
bool TransferScheduler::startPage(Pending kind, int command, int page, int direction) {
  pending_ = d_.beginPage(command, page, direction);
  pendingKind_ = kind;
  pendingCommand_ = command;
  pendingGeneration_ = generation_;
  // Nothing to wait for (no exchange, or no link to send it over): finish the step now.
  if (pending_.exchange && pending_.request.ready) return true;
  completeTick({});
  return false;
}

// Does nothing when no page is pending, so a second call is harmless. finishPage always runs, even
// for a replaced transfer, so the dispatcher closes its page; the exchange code is 0 when there
// was no exchange.
void TransferScheduler::completeTick(const link::ExchangeReply& reply) {
  const Pending kind = pendingKind_;
  if (kind == Pending::None) return;
  pendingKind_ = Pending::None;
  const quint8 code = pending_.exchange ? d_.exchange().finish(pending_.request, reply) : 0;
  const quint8 result = d_.finishPage(pending_, code);
  pending_ = PageExchange();
  if (pendingGeneration_ != generation_) return; // the transfer was replaced meanwhile
  switch (kind) {
  case Pending::LogIn:
    afterLogIn(result);
    break;
  case Pending::LiveStatus:
    afterLiveStatus(result);
    break;
  case Pending::Section:
    afterSection(pendingCommand_, result);
    break;
  case Pending::None:
    break;
  }
}

// The result is taken modulo 128, so bit 7 is ignored. A successful log-in counts its page, marks
// the session connected and refills the budget.
void TransferScheduler::afterLogIn(quint8 result) {
  switch (result % 128) {
  case kDone:
    ++position_;
    countPage();
    d_.setConnected(true);
    refill();
    break;
  case kNotSent:
    goToEnd(kEndInterrupted);
    break;
  case kLogInNotSent:
    goToEnd(kEndNoAnswer);
    break;
  case kUserAtKeypad:
    goToEnd(kEndKeypadUser);
    break;
  case kRemoteDisabled:
    goToEnd(kEndRemoteDisabled);
    break;
  case kInvalidData:
    goToEnd(kEndInvalidData);
    break;
  case kNoAnswer:
    retryRule();
    break;
  default: // the limited access included: it has no end state of its own
    goToEnd(kEndNoAnswer);
    break;
  }
}

// A status page is counted only when the transfer planned a total, which the kStartLiveStatus
// request does not. After kStatusPages pages, a checked "CONNETTI TEST" returns to position 0. In
// the {1, kEndMarker} queue, position 0 is command 1 again. The model is checked after every full
// status read.
void TransferScheduler::afterLiveStatus(quint8 result) {
  switch (result % 128) {
  case kDone:
    refill();
    ++page_;
    if (pagesTotal_ > 0) countPage();
    d_.dm().schedulerFlags().busy = true;
    if (page_ == kStatusPages) {
      page_ = 0;
      if (liveChecked_)
        position_ = 0; // poll again for as long as "CONNETTI TEST" stays checked
      else
        ++position_;
      checkModel();
    }
    break;
  case kUserAtKeypad:
    goToEnd(kEndKeypadUser);
    break;
  case kRemoteDisabled:
    goToEnd(kEndRemoteDisabled);
    break;
  case kNoAnswer:
    retryRule();
    break;
  default:
    goToEnd(kEndInterrupted);
    break;
  }
}

// Unlike the other handlers, r is compared whole. Early end example: a 10-page section ending at
// page_ 3 removes 10 - 1 - 3 = 6 pages from pagesTotal_, and page_ becomes 9. n is then 10, which
// writes the "Ok" line and advances. Failures of commands 52..56 end as a bad packet, others as
// interrupted.
void TransferScheduler::afterSection(int command, quint8 r) {
  const CommandInfo& info = *commandInfo(command);
  if (r == kDone) {
    refill();
    // A section that found its end early (the event log) ends after this page.
    if (direction_ == kRead && d_.sectionEnded()) {
      pagesTotal_ -= info.pages - 1 - page_;
      page_ = info.pages - 1;
    }
    const int n = ++page_;
    countPage();
    d_.dm().schedulerFlags().busy = true;
    if (command == 52) d_.dm().schedulerFlags().messagesList = true;
    if (view_) view_->showProgress();
    const QString text = progressText(info) + QString::number(n);
    if (n == info.pages) {
      if (view_) view_->addProgressLine(text + QStringLiteral("  ........Ok"), true);
      advance();
    } else if (view_) {
      view_->addProgressLine(text, true);
    }
    if (view_) view_->setProgressBars(62, command, info.pages, n);
  } else if (r == kNotSent) {
    refill();
    goToEnd(kEndInterrupted);
  } else if (r == kNoAnswer) {
    retryRule();
  } else {
    goToEnd(command >= 52 && command <= 56 ? kEndBadPacket : kEndInterrupted);
  }
}

// Panel id 0 is shown as "Non Applicabile". A known id equal to the configuration's system gives
// Same. A different one gives Different, asking first unless already confirmed. Id 0 asks only
// when the configuration has a known model and nothing was confirmed. Any other id reports Unknown
// without asking. "No" ends the transfer as interrupted.
void TransferScheduler::checkModel() {
  const int id = d_.panelType();
  link::PanelIdentity panel{d_.status().versionText, id,
                            id == 0
                                ? QCoreApplication::translate("TransferMessages", "Non Applicabile")
                                : model::modelName(id),
                            link::ModelMatch::Unknown};
  const int system = model::getSystemType(d_.dm());
  bool ask = false;
  if (knownModel(id)) {
    if (id == system || modelConfirmed_)
      panel.match = id == system ? link::ModelMatch::Same : link::ModelMatch::Different;
    else
      ask = true;
  } else if (id == 0) {
    ask = knownModel(system) && !modelConfirmed_;
  }
  if (ask) panel.match = link::ModelMatch::Different;
  // Reported before the question, so the person sees which panel it is about.
  if (view_) view_->panelIdentified(panel);
  if (!ask) return;
  if (prompter_.question(modelQuestion()))
    modelConfirmed_ = true;
  else
    goToEnd(kEndInterrupted);
}

// Resets every piece of transfer state so the next resendCommand starts clean. It also closes the
// link, clears the busy flag and unchecks live status. modelConfirmed_ is cleared so the next
// transfer asks again. Browse-mode failures are swallowed so the end is always reported. The
// recorded end state is set before the view hears the outcome.
void TransferScheduler::endState(int code) {
  timer_ = false;
  cancel_ = false;
  if (view_) view_->hideProgress();
  position_ = 0;
  page_ = 0;
  direction_ = kRead;
  queue_ = {quint8(kEndMarker)};
  if (d_.exchange().link()) d_.exchange().link()->close();
  d_.dm().schedulerFlags().busy = false;
  d_.setConnected(false);
  const bool wasLive = liveChecked_;
  liveChecked_ = false;
  if (wasLive && view_) view_->liveStatusChanged(false);
  try {
    d_.dm().checkBrowseModeAll();
  } catch (...) {
  }
  modelConfirmed_ = false;
  announced_ = false;
  refill();
  lastEnd_ = code;
  if (view_)
    view_->transferEnded(
        transferOutcome(code),
        endStateMessage(code, d_.exchange().linkKind() == link::Exchange::LinkKind::Cloud));
}

} // namespace velmora::programming
