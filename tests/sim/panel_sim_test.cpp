// The simulated panel in-process behind the link interface: the exchange against it, its
// memory, log-in, status and event-log pages, fault injection and the memory file.
#include "link/exchange.h"
#include "link/frame.h"
#include "programming/commands.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <bit>

using namespace velmora;
using namespace velmora::sim;
using link::Exchange;

namespace {

struct Retries : link::RetryCounter {
  int refills = 0;
  void refillRetries(int) override { ++refills; }
};

struct SimFixture : ::testing::Test {
  SimOptions options;
  std::unique_ptr<PanelSim> panel;
  std::unique_ptr<SimLink> simLink;
  Exchange ex;
  Retries retries;

  void start() {
    panel = std::make_unique<PanelSim>(options);
    simLink = std::make_unique<SimLink>(*panel);
    ex.setLink(simLink.get());
    ex.setRetryCounter(&retries);
  }
  void SetUp() override {
    options.code = "123456";
    options.model = 6;
    start();
  }
  quint8 read(int command, int page) {
    return ex.sendDataError(command, page, QByteArray(1, '\0'), false, 64);
  }
  QByteArray area(int n = 64) const {
    return QByteArray(reinterpret_cast<const char*>(ex.answerArea().data()), n);
  }
};

TEST(Catalogue, TableMatchesTheProtocol) {
  const auto all = programming::commandCatalogue();
  int pages = 0;
  for (const auto& c : all) {
    pages += c.pages;
    EXPECT_GT(c.pages, 0);
    EXPECT_LE(c.pageSize, programming::kPageBytes);
    if (c.kind == programming::CommandKind::Section) {
      EXPECT_TRUE(QByteArray(c.logText).endsWith(":  ")) << c.command;
    }
  }
  EXPECT_EQ(pages, 632);
  EXPECT_EQ(programming::commandInfo(63), nullptr);
  EXPECT_EQ(programming::commandInfo(-1), nullptr);
  EXPECT_STREQ(programming::commandInfo(14)->logText,
               "Configuration: Pulse Duaration Outputs part::  ");
  EXPECT_EQ(programming::commandInfo(62)->pages, 75);
  EXPECT_EQ(programming::commandInfo(50)->write, programming::WriteRule::SkippedOnWrite);
  EXPECT_EQ(programming::commandInfo(58)->write, programming::WriteRule::NothingSent);
  EXPECT_EQ(programming::commandInfo(11)->pageSizeNoModel, 32);
  EXPECT_TRUE(programming::commandInfo(49)->needsKnownModel);
  EXPECT_EQ(PanelSim::memorySize(), qsizetype(pages) * 64);
}

TEST_F(SimFixture, WrittenPagesAreReadBack) {
  const auto* info = programming::commandInfo(45); // pages of 17 bytes
  const QByteArray written(info->pageSize, '\x17');
  EXPECT_EQ(ex.sendDataError(45, 55, written, true, 1), link::kResultAccepted);
  EXPECT_EQ(ex.answerArea()[0], 0); // acknowledged with a short answer, status 0
  EXPECT_EQ(read(45, 55), link::kResultAccepted);
  EXPECT_EQ(ex.answerLength(), 64);
  EXPECT_EQ(area(17), written);
  EXPECT_EQ(ex.answerArea()[17], 0);
  EXPECT_EQ(panel->page(45, 55).left(17), written);
  EXPECT_EQ(panel->page(45, 54), QByteArray(64, '\0')); // its neighbour untouched
  // The answer echoes the command and page asked for.
  EXPECT_EQ(read(45, 54), link::kResultAccepted);
}

// A panel that acknowledges writes to one page and keeps that page as it was; its neighbours
// take their writes.
TEST_F(SimFixture, IgnoredWritesAreAcknowledgedAndNotStored) {
  options.ignoreWrites = {{24, 1}};
  start();
  const QByteArray name(64, 'M');
  for (int page : {0, 1, 2}) {
    EXPECT_EQ(ex.sendDataError(24, page, name, true, 1), link::kResultAccepted) << page;
    EXPECT_EQ(ex.answerArea()[0], 0) << page;
  }
  EXPECT_EQ(panel->page(24, 0), name);
  EXPECT_EQ(panel->page(24, 1), QByteArray(64, '\0'));
  EXPECT_EQ(panel->page(24, 2), name);
}

TEST_F(SimFixture, LogInComparesTheCode) {
  EXPECT_EQ(ex.sendDataError(0, 0, QByteArray("123456"), false, 64), link::kResultAccepted);
  EXPECT_EQ(ex.answerArea()[0], 0);
  EXPECT_EQ(ex.sendDataError(0, 0, QByteArray("123457"), false, 64), link::kResultBusyOrDenied);

  options.code = "1234"; // a shorter code travels padded with zero bytes
  options.refusal = 130;
  start();
  EXPECT_EQ(ex.sendDataError(0, 0, QByteArray("1234\0\0", 6), false, 64), link::kResultAccepted);
  EXPECT_EQ(ex.sendDataError(0, 0, QByteArray("123400"), false, 64), link::kResultStatus130);
}

TEST_F(SimFixture, StatusPagesCarryTheModelAndEventLogPagesTheirNumber) {
  EXPECT_EQ(read(1, 0), link::kResultAccepted);
  EXPECT_EQ(ex.answerArea()[60], 6);
  EXPECT_EQ(area().mid(50, 8), "2.101.00");
  EXPECT_EQ(read(1, 6), link::kResultAccepted);
  EXPECT_EQ(read(1, 7), link::kResultRefused); // no eighth status page

  QByteArray page9(64, '\0');
  page9[0] = 66;
  panel->setPage(50, 9, page9);
  // Command 50 names its page in the data byte; the page field stays 0.
  EXPECT_EQ(ex.sendDataError(50, 0, QByteArray(1, '\x09'), false, 64), link::kResultAccepted);
  EXPECT_EQ(ex.answerArea()[0], 66);
  EXPECT_EQ(ex.sendDataError(50, 0, QByteArray(1, char(143)), false, 64), link::kResultRefused);
}

TEST_F(SimFixture, OutOfRangeAndForcedStatuses) {
  EXPECT_EQ(read(3, 1), link::kResultRefused); // command 3 has one page
  EXPECT_EQ(read(63, 0), link::kResultRefused);
  EXPECT_EQ(ex.sendDataError(3, 0, QByteArray(65, 'x'), true, 1), link::kResultRefused);

  options.statusFor = {{1, 129}, {2, 1}, {4, 131}};
  start();
  EXPECT_EQ(read(1, 0), link::kResultStatus129);
  EXPECT_EQ(read(2, 0), link::kResultBusyOrDenied);
  EXPECT_EQ(read(4, 0), link::kResultRefused);
  EXPECT_EQ(read(5, 0), link::kResultAccepted);
}

TEST_F(SimFixture, RequestsWithAWrongBitGetNoAnswer) {
  QByteArray bad = link::buildFrame(3, 0, false, QByteArray(1, '\0'));
  bad[5] = 0x01; // payload changed, checksum not
  QStringList log;
  panel->setLogSink([&](const QString& l) { log << l; });
  simLink->send(bad.constData(), bad.size());
  EXPECT_EQ(simLink->pendingBytes(), 0);
  // The panel falls back into step with the next good request.
  EXPECT_EQ(read(3, 0), link::kResultAccepted);
  EXPECT_TRUE(log.contains("command 3, page 0, read"));
}

TEST(PanelSimUnit, RejectsMalformedRequestsDirectly) {
  PanelSim p;
  const QByteArray good = link::buildFrame(3, 0, false, QByteArray(1, '\0'));
  QByteArray wrongAddress = good;
  wrongAddress[1] = 0x01;
  wrongAddress[6] = char(link::checksumByte(wrongAddress));
  for (const QByteArray& bad : {good.left(7), wrongAddress, QByteArray(), good + "x"})
    EXPECT_TRUE(p.answer(bad).isEmpty()) << bad.toHex().constData();
  EXPECT_EQ(p.answer(good).size(), 71);
}

TEST_F(SimFixture, DroppedAndCorruptedAnswersAreRetriable) {
  options.dropP = 1.0;
  start();
  EXPECT_EQ(read(3, 0), link::kResultNoAnswer);
  EXPECT_EQ(retries.refills, 0);

  // Corruption flips exactly one bit of the answer. (The panel's 7-bit checksum misses many
  // such flips, a page of zeros forgets all but its last bytes, so the exchange cannot be
  // relied on to catch each one.)
  SimOptions noisy;
  noisy.corruptP = 1.0;
  PanelSim clean, corrupting(noisy);
  const QByteArray request = link::buildFrame(3, 0, false, QByteArray(1, '\0'));
  for (int i = 0; i < 20; ++i) {
    const QByteArray good = clean.answer(request);
    const QByteArray bad = corrupting.respond(request).bytes;
    ASSERT_EQ(good.size(), bad.size());
    int bits = 0;
    for (qsizetype j = 0; j < good.size(); ++j) bits += std::popcount(quint8(good[j] ^ bad[j]));
    EXPECT_EQ(bits, 1);
  }
}

TEST_F(SimFixture, PacedAnswersTakeTheirWireTime) {
  options.baud = 19200;
  options.turnaroundMs = 1;
  start();
  const double before = simLink->now();
  EXPECT_EQ(read(3, 0), link::kResultAccepted);
  const double wire = 79 * 10000.0 / 19200 + 1; // request and answer on the line, turnaround
  EXPECT_NEAR(simLink->now() - before, wire, 1.0);
}

TEST_F(SimFixture, BurstsSplitTheAnswer) {
  options.burstBytes = 20;
  options.burstGapMs = 100;
  start();
  ex.setTimeoutMs(150);
  EXPECT_EQ(read(3, 0), link::kResultAccepted);
  ex.setTimeoutMs(50);
  EXPECT_EQ(read(3, 0), link::kResultNoAnswer);
}

TEST_F(SimFixture, MemoryFileRoundTrip) {
  QTemporaryDir dir;
  const QString path = dir.filePath("panel.bin");
  panel->setPage(24, 3, QByteArray(64, 'U'));
  QString error;
  ASSERT_TRUE(panel->saveMemory(path, &error)) << error.toStdString();
  PanelSim other;
  ASSERT_TRUE(other.loadMemory(path, &error)) << error.toStdString();
  EXPECT_EQ(other.page(24, 3), QByteArray(64, 'U'));
  EXPECT_EQ(quint8(other.page(1, 0)[60]), 4); // its own model, not the file's

  QFile cut(path);
  ASSERT_TRUE(cut.resize(100));
  EXPECT_FALSE(other.loadMemory(path, &error));
  EXPECT_TRUE(error.contains("100 byte"));
  EXPECT_FALSE(other.loadMemory(dir.filePath("missing.bin"), &error));
}

} // namespace
