// The transfer scheduler against the in-process simulated panel: queues and page order, end
// states and their messages, retries, the model question, the messages-list flag, live status
// and the single-command tests.
#include "rig.h"

#include "link/frame.h"
#include "model/fields.h"
#include "model/language.h"
#include "programming/scheduler.h"
#include "programming/transfer_timer.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::programming;

namespace {

// Writes whatever page it is asked for; reads nothing.
struct FillCodec : SectionCodec {
  int cmd;
  explicit FillCodec(int c) : cmd(c) {}
  int command() const override { return cmd; }
  std::vector<model::Ds> tables() const override { return {model::Ds::Velmora}; }
  void decode(SectionContext&, int, std::span<const quint8, kPageBytes>) override {}
  void encode(SectionContext&, int page, std::span<quint8> payload) override {
    std::fill(payload.begin(), payload.end(), quint8(page));
  }
};

struct Transfer : Rig {
  TransferScheduler scheduler{dispatcher, prompter, &view};

  Transfer(int model = 3) : Rig(model) {}
  Transfer(int model, sim::SimOptions o) : Rig(model, std::move(o)) {}
  // Runs a request to its end; returns the end state (-1 when it did not end).
  int run(int code, int direction = kRead, int maxTicks = 20000) {
    // When resendCommand refuses the request, as kTestSend does before a test command is set, the
    // helper returns -1 without ticking.
    if (!scheduler.resendCommand(code, direction)) return -1;
    // Each tick advances the transfer and the loop stops once the scheduler goes inactive;
    // maxTicks bounds a transfer that never ends, so the test fails instead of hanging.
    for (int i = 0; i < maxTicks && scheduler.active(); ++i) scheduler.tick();
    // A scheduler still active after maxTicks counts as not ended, and the helper returns -1 for
    // it.
    return scheduler.active() ? -1 : scheduler.lastEndState();
  }
  // The requests the panel saw as "command/page" (page: the data byte for the event log), with
  // a "w" for writes.
  QStringList requests() const {
    QStringList out;
    for (const QByteArray& f : simLink.sent()) {
      // The command number of each sent frame is read from its second command byte.
      const int c = quint8(f[link::kOffCommand2]);
      // Command 50 carries its page in the data byte; every other command keeps the page in the
      // low seven bits of the first command byte, whose top bit marks a write. For example, a
      // first byte of 0x82 gives page 2, written.
      const int p = c == 50 ? quint8(f[link::kOffData]) : quint8(f[link::kOffCommand1]) & 0x7F;
      // Each request is formatted as "7/3" for a read and "7/3w" for a write.
      out << QStringLiteral("%1/%2%3").arg(c).arg(p).arg(
          quint8(f[link::kOffCommand1]) & 0x80 ? QStringLiteral("w") : QString());
    }
    return out;
  }
};

// Builds the expected request list: every page of each command in the given order, with suffix "w"
// when the pages are writes.
QStringList pagesOf(std::initializer_list<int> commands, const char* suffix = "") {
  QStringList out;
  // Command 0 is always counted as one page; any other command uses the page count in its
  // commandInfo.
  for (int c : commands)
    for (int p = 0; p < (c == 0 ? 1 : commandInfo(c)->pages); ++p)
      out << QStringLiteral("%1/%2%3").arg(c).arg(p).arg(QLatin1String(suffix));
  return out;
}

// Options for the simulated panel: the model, a status byte to answer with per command, the status
// used to refuse a log-in, and the chance of dropping a frame.
sim::SimOptions panel(int model, std::map<int, quint8> statusFor = {}, quint8 refusal = 128,
                      double drop = 0) {
  sim::SimOptions o;
  o.model = model;
  o.statusFor = std::move(statusFor);
  o.refusal = refusal;
  o.dropP = drop;
  // This is the log-in code the simulated panel accepts; a test that wants a refusal sets a
  // different one.
  o.code = "000000";
  return o;
}

} // namespace

TEST(Scheduler, QueuesRunTheirPagesInOrder) {
  QStringList all;
  {
    Transfer t;
    EXPECT_EQ(t.run(kReceiveAll), kEndMarker);
    std::vector<int> commands;
    // Receive-all covers every command except 50, so the event log is left out.
    for (int c = 0; c < kCommandCount; ++c)
      if (c != 50) commands.push_back(c);
    for (int c : commands) all << pagesOf({c});
    EXPECT_EQ(t.requests(), all);
    EXPECT_EQ(t.view.endMessage, QStringLiteral("Operazione conclusa con successo"));
  }
  {
    Transfer t;
    // The event log reads commands 0 and 1 first, then command 50.
    EXPECT_EQ(t.run(kReadEventLog), kEndMarker);
    EXPECT_EQ(t.requests(), pagesOf({0, 1, 50}));
  }
  {
    Transfer t;
    // Code 11 reads commands 0 and 1, then commands 42 to 47 in order.
    EXPECT_EQ(t.run(11), kEndMarker); // page "TIMERS"
    EXPECT_EQ(t.requests(), pagesOf({0, 1, 42, 43, 44, 45, 46, 47}));
  }
  {
    // A send runs the sections it can build from the tables, and the read-only ones without
    // sending anything; the event log never.
    Transfer t;
    // Only these four commands get a codec, so only their pages are written; commands 0 and 1 are
    // still requested first as reads.
    for (int c : {2, 3, 49, 62}) t.codecs.add(std::make_unique<FillCodec>(c));
    EXPECT_EQ(t.run(kSendAll, kWrite), kEndMarker);
    EXPECT_EQ(t.requests(), pagesOf({0, 1}) + pagesOf({2, 3, 49, 62}, "w"));
    EXPECT_TRUE(t.view.lines.contains(
        QStringLiteral("Configurazione: tipo dispositivi radio 800, parte:  2  ........Ok")));
    // FillCodec wrote the page number into every byte, so page 74 of command 62 holds 64 bytes of
    // 74.
    EXPECT_EQ(t.panel.page(62, 74), QByteArray(64, char(74)));
  }
}

TEST(Scheduler, ProgressLinesAndBars) {
  Transfer t;
  // Command 2 has two pages, which gives the two progress lines; only the last one gets
  // "........Ok".
  EXPECT_EQ(t.run(3), kEndMarker); // page "PERIFERICHE": 0, 1, 2
  EXPECT_EQ(t.view.lines, (QStringList{QStringLiteral("Configurazione: periferiche, parte:  1"),
                                       QStringLiteral("Configurazione: periferiche, parte:  2  "
                                                      "........Ok")}));
  EXPECT_EQ(t.view.overallMax, 62);
  EXPECT_EQ(t.view.overallPos, 2);
  EXPECT_EQ(t.view.sectionMax, 2);
  EXPECT_EQ(t.view.sectionPos, 2);
  // Once the transfer ends, the view is hidden and the busy flag is cleared.
  EXPECT_FALSE(t.view.visible);
  EXPECT_FALSE(t.dm.schedulerFlags().busy);
}

TEST(Scheduler, ReportsPlanPagesPanelAndEnd) {
  Transfer t;
  // No codec is registered, so command 2 cannot be built and the send plan lists no sections.
  EXPECT_EQ(t.run(3, kWrite), kEndMarker); // page "PERIFERICHE": 0, 1, 2 (nothing to build)
  ASSERT_EQ(t.view.plans.size(), 1u) << "one start per transfer";
  EXPECT_EQ(t.view.plans[0].code, 3);
  EXPECT_EQ(t.view.plans[0].direction, link::TransferDirection::Send);
  EXPECT_TRUE(t.view.plans[0].sections.empty()) << "a section it cannot build is left out";
  // The plan counts only one page plus the status pages, none for the omitted section.
  EXPECT_EQ(t.view.plans[0].pages, 1 + kStatusPages);

  EXPECT_EQ(t.run(3), kEndMarker);
  ASSERT_EQ(t.view.plans.size(), 2u);
  const link::TransferPlan& plan = t.view.plans[1];
  EXPECT_EQ(plan.direction, link::TransferDirection::Receive);
  EXPECT_EQ(plan.sections, std::vector<int>{2});
  // The receive adds the two pages of command 2 on top of the same base.
  EXPECT_EQ(plan.pages, 1 + kStatusPages + 2);
  // After a successful end, pagesDone has reached the planned total.
  EXPECT_EQ(t.view.pagesDone, plan.pages);
  EXPECT_EQ(t.view.pagesTotal, plan.pages);
  EXPECT_EQ(t.view.panel.model, 3);
  EXPECT_EQ(t.view.panel.modelName, QStringLiteral("MODEL TALVI C"));
  EXPECT_EQ(t.view.panel.firmware, QStringLiteral("Ver. FW: 2.10 HW: 1.00"));
  EXPECT_EQ(t.view.panel.match, link::ModelMatch::Same);
  EXPECT_EQ(t.view.link, link::LinkState::Disconnected) << "down again at the end";
  EXPECT_FALSE(t.view.running);
  EXPECT_EQ(t.view.endState, int(link::TransferOutcome::Success));
}

TEST(Scheduler, EndStatesMapToOutcomesWithTheirNumbers) {
  const struct {
    int endState;
    link::TransferOutcome outcome;
  } rows[] = {{kEndMarker, link::TransferOutcome::Success},
              {kEndCancelled, link::TransferOutcome::Cancelled},
              {kEndKeypadUser, link::TransferOutcome::KeypadUser},
              {kEndInvalidData, link::TransferOutcome::InvalidData},
              {kEndRemoteDisabled, link::TransferOutcome::RemoteDisabled},
              {kEndNoAnswer, link::TransferOutcome::NoAnswer},
              {kEndInterrupted, link::TransferOutcome::Interrupted},
              {kEndBadPacket, link::TransferOutcome::BadPacket}};
  for (const auto& row : rows) {
    EXPECT_EQ(transferOutcome(row.endState), row.outcome) << row.endState;
    // Each outcome enum value equals its end-state number, so casting it to int gives the number
    // shown.
    EXPECT_EQ(int(row.outcome), row.endState) << "the number shown and kept";
  }
}

TEST(Scheduler, CommandsOfKnownModelsOnlyAndNoStallWithoutAModel) {
  for (bool known : {true, false}) {
    Transfer t;
    if (!known) {
      // Clearing TipoCentrale leaves the installation without a model.
      t.dm.master().edit();
      t.dm.master().setString(model::f::Velmora::TipoCentrale, QString());
      t.dm.master().post();
    }
    EXPECT_EQ(t.run(10), kEndMarker) << known; // page "ADEMCO": ... 48, 49, 54, 55
    // Code 10 sends commands 48 and 49 only when a model is known; without one they are skipped
    // and the transfer still ends normally.
    EXPECT_EQ(t.requests().contains(QStringLiteral("48/0")), known);
    EXPECT_EQ(t.requests().contains(QStringLiteral("49/6")), known);
    EXPECT_EQ(t.run(9), kEndMarker) << "command 32 ends without a model too";
  }
}

TEST(Scheduler, EndStatesAndTheirMessages) {
  struct Case {
    const char* what;
    std::map<int, quint8> statusFor;
    quint8 refusal;
    int code;
    int end;
    const char* message;
  };
  // Cases with a refusal fail at log-in; cases with a zero refusal pass log-in, and the statusFor
  // entry then fails the named command. With the refusal at log-in, 129 maps to keypad user, 130
  // to remote disabled, and 128, 131 and 1 to no answer. Status 131 on command 1 or 2 maps to
  // interrupted; on command 53 it maps to bad packet.
  const Case cases[] = {
      {"log-in 129", {}, 129, 3, kEndKeypadUser, "Attenzione utente in tastiera"},
      {"log-in 130",
       {},
       130,
       3,
       kEndRemoteDisabled,
       "Attenzione telegestione non abilitata\r\no accesso installatore non abilitato"},
      {"log-in 128", {}, 128, 3, kEndNoAnswer, "La centrale non risponde!!!\r\n1) Controllare"},
      {"log-in 131", {}, 131, 3, kEndNoAnswer, "La centrale non risponde!!!"},
      {"log-in 1", {}, 1, 3, kEndNoAnswer, "La centrale non risponde!!!"},
      {"status 129", {{1, 129}}, 0, 3, kEndKeypadUser, "Attenzione utente in tastiera"},
      {"status 130", {{1, 130}}, 0, 3, kEndRemoteDisabled, "Attenzione telegestione"},
      {"status 131",
       {{1, 131}},
       0,
       3,
       kEndInterrupted,
       "Comunicazione interrotta\r\nper Timeout!!!"},
      {"page 131", {{2, 131}}, 0, 3, kEndInterrupted, "Comunicazione interrotta\r\nper Timeout!!!"},
      {"page 1", {{2, 1}}, 0, 3, kEndInterrupted, "Comunicazione interrotta"},
      {"command 53 fails", {{53, 131}}, 0, 16, kEndBadPacket, "Pacchetto dati non valido...."},
      {"command 51 fails", {{51, 131}}, 0, 16, kEndInterrupted, "Comunicazione interrotta"},
  };
  for (const Case& c : cases) {
    // A wrong log-in code makes the panel refuse with the chosen status.
    sim::SimOptions o = panel(3, c.statusFor, c.refusal);
    // The log-in code is changed only when a refusal status is set, so the panel refuses the
    // log-in with that status.
    if (c.refusal) o.code = "123456";
    Transfer t(3, o);
    EXPECT_EQ(t.run(c.code), c.end) << c.what;
    EXPECT_TRUE(t.view.endMessage.startsWith(QString::fromUtf8(c.message))) << c.what;
    EXPECT_EQ(t.view.ends, 1) << c.what;
    // Whatever the end state, the port is closed and the dispatcher disconnected.
    EXPECT_FALSE(t.simLink.isOpen()) << c.what << ": the port is closed at the end";
    EXPECT_FALSE(t.dispatcher.connected()) << c.what;
  }
}

TEST(Scheduler, RetriesRunOutAfterTheBudgetOrAtOnceBeforeAnyAnswer) {
  // With drop=1 every frame is dropped, so the panel never answers.
  Transfer t(3, panel(3, {}, 128, /*drop=*/1));
  // The retry counter starts at zero.
  EXPECT_EQ(t.scheduler.retries(), 0);
  EXPECT_EQ(t.run(kReceiveAll), kEndNoAnswer);
  // No answer has been accepted and no retries are left, so the first failure ends the transfer
  // after a single frame.
  EXPECT_EQ(t.simLink.sent().size(), 1) << "nothing accepted yet: the first failure ends it";
  EXPECT_EQ(t.view.lines.count(QStringLiteral("nuovo tentativo di invio...")), 1);
  // The end state refills the counter to four, so the next transfer starts with a full budget.
  EXPECT_EQ(t.scheduler.retries(), 4) << "refilled at the end";
  EXPECT_EQ(t.run(kReceiveAll), kEndNoAnswer);
  // The second run spends all four attempts on the log-in, giving five frames sent in total.
  EXPECT_EQ(t.simLink.sent().size(), 1 + 4) << "a full counter: four attempts of the log-in";
  EXPECT_TRUE(t.view.endMessage.contains(QStringLiteral("Controllare il collegamento seriale")));
}

TEST(Scheduler, RetriedPageIsAskedAgainAndTheTransferCompletes) {
  Transfer t;
  int n = 0;
  // The responder takes the place of the panel's normal replies, so every request passes through
  // this counter.
  t.simLink.setResponder([&](QByteArrayView sent) {
    const QByteArray answer = t.panel.answer(sent);
    // With n counting requests, the third, sixth, ninth and twelfth go unanswered: "1/1", "1/3",
    // "1/5" and the first "2/0".
    if (++n % 3 == 0) return; // every third request goes unanswered
    t.simLink.deliver(2, answer);
  });
  // Retries are refilled first; the counter starts at zero, and the first drop would otherwise end
  // the transfer.
  t.scheduler.refillRetries(4);
  EXPECT_EQ(t.run(3), kEndMarker);
  // Each dropped request appears twice in a row: the page is asked again and not skipped.
  EXPECT_EQ(t.requests(), (QStringList{"0/0", "1/0", "1/1", "1/1", "1/2", "1/3", "1/3", "1/4",
                                       "1/5", "1/5", "1/6", "2/0", "2/0", "2/1"}));
}

TEST(Scheduler, ModelQuestion) {
  struct Case {
    int panelModel;
    bool yes;
    int end;
    int questions;
  };
  // Panel models 5 and 0 differ from the installation's model 3 and trigger the question, whose
  // answer decides between success and interruption. Panel models 3 and 9 cause no question.
  for (const Case& c : {Case{5, true, kEndMarker, 1}, Case{5, false, kEndInterrupted, 1},
                        Case{0, true, kEndMarker, 1}, Case{0, false, kEndInterrupted, 1},
                        Case{3, false, kEndMarker, 0}, Case{9, false, kEndMarker, 0}}) {
    Transfer t(3, panel(c.panelModel));
    t.prompter.answerYes = c.yes;
    EXPECT_EQ(t.run(3), c.end) << c.panelModel << c.yes;
    EXPECT_EQ(t.prompter.questions.size(), c.questions);
    if (c.questions) {
      EXPECT_EQ(t.prompter.questions[0], modelQuestion());
      EXPECT_EQ(t.view.panel.match, link::ModelMatch::Different) << "asked about";
    }
    EXPECT_FALSE(t.scheduler.modelConfirmed()) << "cleared by the end state";
    // Refused: no section was exchanged.
    EXPECT_EQ(t.requests().contains(QStringLiteral("2/0")), c.end == kEndMarker);
  }
}

TEST(Scheduler, MessagesListLeavesThePageQueuesOnceExchanged) {
  Transfer t;
  // Code 2 ends with command 52, requested with data byte 46.
  EXPECT_EQ(t.run(2), kEndMarker); // page "USCITE" ends with 52
  EXPECT_TRUE(t.requests().contains(QStringLiteral("52/46")));
  EXPECT_TRUE(t.dm.schedulerFlags().messagesList);
  // With messagesList set, the queues for codes 1, 2 and 6 no longer contain 52.
  for (int code : {1, 2, 6}) {
    const auto q = t.scheduler.queueFor(code);
    EXPECT_EQ(std::count(q.begin(), q.end(), 52), 0) << code;
  }
  // The queues for codes 7 and 17 and for receive-all keep 52 exactly once.
  for (int code : {7, 17, kReceiveAll}) {
    const auto q = t.scheduler.queueFor(code);
    EXPECT_EQ(std::count(q.begin(), q.end(), 52), 1) << code;
  }
}

TEST(Scheduler, LiveStatusPollsUntilUnchecked) {
  Transfer t;
  struct Sink : StatusSink {
    int count = 0;
    void statusDecoded(const PanelStatus&) override { ++count; }
  } sink;
  t.dispatcher.setStatusSink(&sink);
  // The check is set before the request so that polling continues instead of ending after one
  // status.
  t.scheduler.setLiveStatusChecked(true);
  ASSERT_TRUE(t.scheduler.resendCommand(kStartLiveStatus, kRead));
  // After 35 ticks the sink counts five statuses and 35 frames have been sent, which is seven
  // frames per status.
  for (int i = 0; i < 7 * 5; ++i) t.scheduler.tick();
  EXPECT_TRUE(t.scheduler.active());
  EXPECT_EQ(sink.count, 5);
  EXPECT_TRUE(t.dispatcher.connected());
  EXPECT_EQ(t.view.link, link::LinkState::Connected);
  EXPECT_TRUE(t.view.live);
  EXPECT_EQ(t.view.identified, 5) << "each status read through";
  EXPECT_EQ(t.view.plans.at(0).pages, 0) << "live status has no end";
  // Unchecking clears view.live at once; the next tick ends the transfer normally.
  t.scheduler.setLiveStatusChecked(false);
  EXPECT_FALSE(t.view.live);
  t.scheduler.tick();
  EXPECT_FALSE(t.scheduler.active());
  EXPECT_EQ(t.scheduler.lastEndState(), kEndMarker);
  EXPECT_EQ(t.view.endMessage, QStringLiteral("Operazione conclusa con successo"));
  // The ending tick sends no frame, so the count stays at 35.
  EXPECT_EQ(t.simLink.sent().size(), 7 * 5);
}

TEST(Scheduler, SingleCommandTests) {
  Transfer t;
  t.codecs.add(std::make_unique<FillCodec>(7));
  EXPECT_EQ(t.run(kTestSend, kWrite), -1) << "no test command yet";
  // Non-numeric text, the out-of-range values 63 and -1, and the empty string are all rejected,
  // each with one warning.
  for (const char* bad : {"abc", "63", "-1", ""}) {
    EXPECT_FALSE(t.scheduler.setTestCommand(QString::fromLatin1(bad))) << bad;
  }
  EXPECT_EQ(t.prompter.warnings.size(), 4);
  EXPECT_EQ(t.prompter.warnings[0], badTestCommandMessage());
  // A leading space is accepted.
  ASSERT_TRUE(t.scheduler.setTestCommand(QStringLiteral(" 7")));
  // The queue is command 0, the chosen command, then 63; the trailing 63 adds no request, as the
  // next check shows.
  EXPECT_EQ(t.scheduler.queueFor(kTestSend), (std::vector<quint8>{0, 7, 63}));
  EXPECT_EQ(t.run(kTestSend, kWrite), kEndMarker);
  EXPECT_EQ(t.requests(), pagesOf({0}) + pagesOf({7}, "w"));
  EXPECT_EQ(t.run(kTestReceive), kEndMarker);
  // simLink.sent() keeps the first run's frames, one of command 0 and eight of command 7, so
  // mid(9) skips those nine.
  EXPECT_EQ(t.requests().mid(9), pagesOf({0, 7}));
}

TEST(Scheduler, LogInOutcomes) {
  struct Case {
    quint8 code, byte, result;
    Access access;
  };
  // For code 4 the status byte decides the result and the access; for every other code listed, the
  // byte is 0 and the code alone decides.
  const Case cases[] = {
      {4, 0x00, kDone, Access::Full},
      {4, 0x01, kLimitedAccess, Access::Limited},
      {4, 0x80, kNotSent, Access::Refused},
      {4, 0x81, kUserAtKeypad, Access::Refused},
      {4, 0x82, kRemoteDisabled, Access::Refused},
      {4, 0x83, kInvalidData, Access::Refused},
      {4, 0x42, kNotSent, Access::Refused},
      {5, 0, kLogInNotSent, Access::None},
      {8, 0, kRemoteDisabled, Access::None},
      {10, 0, kNoAnswer, Access::None},
      {2, 0, kFailed, Access::None},
      {6, 0, kFailed, Access::None},
  };
  for (const Case& c : cases) {
    const LogInOutcome o = logInOutcome(c.code, c.byte);
    EXPECT_EQ(o.result, c.result) << int(c.code) << "/" << int(c.byte);
    EXPECT_EQ(o.access, c.access) << int(c.code) << "/" << int(c.byte);
  }
  // The payload is always six bytes: a shorter code is padded with zero bytes and a longer one is
  // cut to its first six characters.
  EXPECT_EQ(logInPayload(QStringLiteral("1234")), QByteArray("1234\0\0", 6));
  EXPECT_EQ(logInPayload(QStringLiteral("9876543")), QByteArray("987654"));
  // Passing true adds the network and cloud advice after "Riprova...".
  EXPECT_EQ(endStateMessage(kEndNoAnswer, true),
            QStringLiteral("La centrale non risponde!!!\r\nRiprova...\r\nse il problema persiste "
                           "verificare che la centrale sia connessa alla rete\r\nVerificare che "
                           "si sia connessi al cloud"));
}

TEST(Scheduler, LimitedAccessLeavesTheTransferActionsAlone) {
  // The panel answers a log-in with status 1, which this exchange maps to "no answer".
  Transfer t(3, panel(3, {}, 1));
  t.dm.master().edit();
  t.dm.master().setString(model::f::Velmora::PswTeleGestione, QStringLiteral("000001"));
  t.dm.master().post();
  // Serial: status 1 is mapped by the exchange (code 2) and ends as "no answer".
  EXPECT_EQ(t.run(3), kEndNoAnswer);
  // The first frame is the log-in, carrying the installation's PswTeleGestione value as its
  // payload.
  EXPECT_EQ(t.simLink.sent()[0], link::buildFrame(0, 0, false, QByteArray("000001")));
}

TEST(Scheduler, TimerRunsOnePagePerPassOfTheEventLoop) {
  Transfer t;
  TransferTimer timer(t.scheduler);
  // Something else waiting in the event loop is served between pages, not after the transfer.
  int pagesWhenServed = -1;
  // This zero-delay callback is queued before the transfer starts; it records how many frames had
  // been sent when it ran.
  QTimer::singleShot(0, [&] { pagesWhenServed = int(t.simLink.sent().size()); });
  ASSERT_TRUE(timer.request(3, kRead));
  QEventLoop loop;
  QTimer poll;
  // The poll quits the loop as soon as the timer stops running.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (!timer.running()) loop.quit();
  });
  poll.start(0);
  QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only bounds a run that hangs
  loop.exec();
  EXPECT_EQ(t.scheduler.lastEndState(), kEndMarker);
  // The frames are one of command 0, seven of command 1 and two of command 2.
  EXPECT_EQ(t.simLink.sent().size(), 1 + 7 + 2);
  EXPECT_GE(pagesWhenServed, 0);
  // The queued callback ran before the third frame, so the event loop served it between pages.
  EXPECT_LT(pagesWhenServed, 3);
}

// What the person reads of a transfer (the progress lines, a prompter message, the end message)
// in each language: proper Italian by default, English once English is in use.
TEST(Scheduler, TransferTextsFollowTheLanguage) {
  struct Case {
    const char* language;
    const char* firstLine;
    const char* lastLine;
    const char* warning;
    const char* endMessage;
  };
  const Case cases[] = {
      {"it", "Configurazione: telefoni associati, parte:  1",
       "Configurazione: telefoni associati, parte:  8  ........Ok",
       "Numero di comando non valido: inserire un numero da 0 a 62",
       "Operazione conclusa con successo"},
      {"en", "Configuration: associated phones, part:  1",
       "Configuration: associated phones, part:  8  ........Ok",
       "Invalid command number: enter a number from 0 to 62", "Operation completed successfully"},
  };
  // The current language is saved and restored at the end so later tests keep it.
  const QString before = model::currentLanguage();
  for (const Case& c : cases) {
    ASSERT_TRUE(model::useLanguage(QString::fromLatin1(c.language)));
    Transfer t;
    t.codecs.add(std::make_unique<FillCodec>(7));
    // Rejecting 63 gives the only warning expected, in the active language.
    EXPECT_FALSE(t.scheduler.setTestCommand(QStringLiteral("63")));
    ASSERT_TRUE(t.scheduler.setTestCommand(QStringLiteral("7")));
    EXPECT_EQ(t.run(kTestSend, kWrite), kEndMarker) << c.language;
    EXPECT_EQ(t.prompter.warnings, QStringList{QString::fromUtf8(c.warning)}) << c.language;
    EXPECT_TRUE(t.view.lines.contains(QString::fromUtf8(c.firstLine))) << c.language;
    // The last progress line is the eighth part of command 7, ending in "........Ok".
    EXPECT_EQ(t.view.lines.value(t.view.lines.size() - 1), QString::fromUtf8(c.lastLine))
        << c.language;
    EXPECT_EQ(t.view.endMessage, QString::fromUtf8(c.endMessage)) << c.language;
  }
  model::useLanguage(before);
}
