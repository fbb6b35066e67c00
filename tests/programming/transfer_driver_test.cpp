// Transfers run in halves around the wait for the panel (beginTick, the exchange elsewhere,
// completeTick): the same pages, retries, lines and end states as the one-thread tick loop;
// "Annulla" ends after the page under way; a transfer replaced while a page is away drops it.
#include "rig.h"

#include "link/link_thread.h"
#include "model/catalogueio.h"
#include "programming/codec_system.h"
#include "programming/scheduler.h"
#include "programming/transfer_driver.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace {

using namespace velmora;
using programming::TransferScheduler;

// Lends a link owned elsewhere to a ThreadedLink.
struct Lent final : link::Link {
  link::Link& l;
  explicit Lent(link::Link& link) : l(link) {}
  bool isOpen() const override { return l.isOpen(); }
  bool open() override { return l.open(); }
  void close() override { l.close(); }
  qint64 send(const char* d, qint64 n) override { return l.send(d, n); }
  int receive(char* b, int m, int g, link::ReceiveEnd e) override { return l.receive(b, m, g, e); }
  void flush() override { l.flush(); }
  void markExchangeStart() override { l.markExchangeStart(); }
  bool elapsed(int ms) const override { return l.elapsed(ms); }
  int lastError() const override { return l.lastError(); }
  QString lastErrorText() const override { return l.lastErrorText(); }
  void clearError() override { l.clearError(); }
};

sim::SimOptions lossyPanel() {
  sim::SimOptions o;
  o.model = 3;
  o.dropP = 0.08;
  o.seed = 11;
  return o;
}

// The rig's dispatcher with every section codec, so a send writes the whole configuration.
programming::Dispatcher withCodecs(Rig& r) {
  programming::Dispatcher d(r.dm, r.exchange, r.image);
  d.setView(&r.view);
  d.setPrompter(&r.prompter);
  return d;
}

QByteArray tables(model::DataModule& dm) {
  return packet::writeCdsBinary(model::catalogueToPacket(dm));
}

TEST(TransferDriver, LinkThreadRunsTheSameTransferAsTheTickLoop) {
  // Both sends set the panel's clock: from one fixed time, so the memories compare whole.
  struct FixedClock {
    FixedClock() {
      programming::panelClockSource().now = [] {
        return QDateTime(QDate(2026, 12, 13), QTime(9, 0, 0));
      };
    }
    ~FixedClock() { programming::panelClockSource() = {}; }
  } fixedClock;
  for (int code : {programming::kReceiveAll, programming::kSendAll}) {
    const int rw = code == programming::kSendAll ? programming::kWrite : programming::kRead;
    Rig loop(3, lossyPanel());
    programming::Dispatcher da = withCodecs(loop);
    TransferScheduler a(da, loop.prompter, &loop.view);
    a.refillRetries(4);
    ASSERT_TRUE(a.resendCommand(code, rw));
    while (a.active()) a.tick();

    Rig driven(3, lossyPanel());
    link::LinkThread thread;
    link::ThreadedLink threaded(thread, std::make_unique<Lent>(driven.guard));
    driven.exchange.setLink(&threaded);
    programming::Dispatcher db = withCodecs(driven);
    TransferScheduler b(db, driven.prompter, &driven.view);
    b.refillRetries(4);
    programming::TransferDriver driver(b, &thread);
    ASSERT_TRUE(driver.request(code, rw));
    QElapsedTimer t;
    t.start();
    while (driver.busy() && t.elapsed() < 60000) QCoreApplication::processEvents();
    ASSERT_FALSE(driver.busy());

    EXPECT_EQ(loop.view.endState, programming::kEndMarker) << code;
    EXPECT_EQ(driven.view.endState, loop.view.endState) << code;
    EXPECT_EQ(driven.view.lines, loop.view.lines) << code;
    EXPECT_GT(loop.view.lines.count(QStringLiteral("nuovo tentativo di invio...")), 5) << code;
    EXPECT_EQ(b.pagesExchanged(), a.pagesExchanged()) << code;
    EXPECT_EQ(b.pagesDone(), b.pagesTotal()) << code;
    EXPECT_EQ(tables(driven.dm), tables(loop.dm)) << code;
    EXPECT_EQ(driven.panel.memory(), loop.panel.memory()) << code;
  }
}

TEST(TransferDriver, AnnullaEndsAfterThePageUnderWayAndKeepsWhatCompleted) {
  Rig r;
  TransferScheduler s(r.dispatcher, r.prompter, &r.view);
  ASSERT_TRUE(s.resendCommand(programming::kReceiveAll, programming::kRead));
  while (s.pagesDone() < 10) s.tick();
  ASSERT_TRUE(s.beginTick());
  s.cancel();
  s.completeTick(link::Exchange::transact(s.pendingRequest()));
  EXPECT_EQ(s.pagesDone(), 11) << "the page under way is taken";
  EXPECT_TRUE(s.active());
  s.tick();
  EXPECT_FALSE(s.active());
  EXPECT_EQ(r.view.endState, programming::kEndCancelled);
  EXPECT_EQ(r.view.endMessage, programming::endStateMessage(programming::kEndCancelled, false));
  EXPECT_FALSE(r.view.running) << "ended";
  EXPECT_FALSE(r.view.visible);
  EXPECT_FALSE(r.guard.isOpen()) << "the port is closed as after every end";
}

TEST(TransferDriver, TransferReplacedWhileItsPageIsAwayDropsThatStep) {
  Rig r;
  TransferScheduler s(r.dispatcher, r.prompter, &r.view);
  s.setLiveStatusChecked(true);
  ASSERT_TRUE(s.resendCommand(programming::kStartLiveStatus, programming::kRead));
  for (int i = 0; i < 9; ++i) s.tick(); // a whole status read and two pages of the next
  ASSERT_TRUE(s.beginTick());
  const int page = s.pageCounter();
  s.setLiveStatusChecked(false); // "CONNETTI TEST" unchecked meanwhile: request 101
  s.completeTick(link::Exchange::transact(s.pendingRequest()));
  EXPECT_EQ(s.pageCounter(), 0) << "the new transfer did not take the old page " << page;
  EXPECT_TRUE(s.active());
  s.tick();
  EXPECT_FALSE(s.active());
  EXPECT_EQ(r.view.endState, programming::kEndMarker);
  EXPECT_EQ(r.view.endMessage, QStringLiteral("Operazione conclusa con successo"));
}

} // namespace
