// The serial exchange against a link on a virtual clock: result codes, the answer area, the
// retry refill, the adaptive time-out and the corrupt-answer rules.
#include "link/exchange.h"
#include "link/frame.h"
#include "link/virtual_link.h"
#include "recorders.h"

#include <gtest/gtest.h>

using namespace velmora::link;

namespace {

QByteArray shortAnswer(quint8 status) {
  return buildFrame(0, 0, false, QByteArray(1, char(status)));
}

QByteArray pageAnswer(int command, int page, char fill) {
  return buildFrame(command, page, false, QByteArray(64, fill));
}

struct ExchangeFixture : ::testing::Test {
  VirtualLink link;
  Exchange ex;
  ViewRecorder view;
  RetryRecorder retries;
  QByteArrayList answers; // one per request; empty = silence

  void SetUp() override {
    ex.setLink(&link);
    ex.setTransferView(&view);
    ex.setRetryCounter(&retries);
    link.setResponder([this](QByteArrayView) {
      if (!answers.isEmpty()) link.deliver(2, answers.takeFirst());
    });
  }
  quint8 read(int command, int page = 0) {
    return ex.sendDataError(command, page, QByteArray(1, '\0'), false, 64);
  }
};

TEST_F(ExchangeFixture, ShortAnswerStatusesGiveTheirCodes) {
  struct Case {
    quint8 status;
    int command;
    quint8 code;
  };
  const Case cases[] = {
      {0, 5, 4},   {0, 0, 4},   {1, 5, 2},   {128, 5, 2}, {129, 1, 7}, {129, 0, 4},
      {129, 5, 4}, {130, 5, 8}, {130, 1, 8}, {131, 5, 6}, {2, 5, 6},   {255, 5, 6},
  };
  for (const Case& c : cases) {
    answers << shortAnswer(c.status);
    EXPECT_EQ(read(c.command), c.code) << "status " << int(c.status) << " command " << c.command;
    EXPECT_EQ(ex.answerArea()[0], c.status);
    EXPECT_EQ(ex.answerLength(), 1);
  }
  EXPECT_TRUE(view.lines.isEmpty());
}

TEST_F(ExchangeFixture, StatusZeroClearsTheAnswerAreaAndRefillsTwice) {
  answers << pageAnswer(3, 0, '\x5A') << shortAnswer(0);
  EXPECT_EQ(read(3), kResultAccepted);
  EXPECT_EQ(ex.answerArea()[63], 0x5A);
  EXPECT_EQ(retries.refills, 1);
  EXPECT_EQ(retries.last, kSerialRetryBudget);

  EXPECT_EQ(ex.sendDataError(3, 0, QByteArray(64, '-'), true, 1), kResultAccepted);
  for (quint8 b : ex.answerArea()) ASSERT_EQ(b, 0);
  EXPECT_EQ(retries.refills, 3); // accepted, then status 0 refills again
  // The request went out as framed.
  ASSERT_EQ(link.sent().size(), 2);
  EXPECT_EQ(link.sent()[0], buildFrame(3, 0, false, QByteArray(1, '\0')));
  EXPECT_EQ(quint8(link.sent()[1][3]), 0x80);
}

TEST_F(ExchangeFixture, CorruptAnswersAreRetriedWithOneLineEach) {
  QByteArray badSum = shortAnswer(0);
  badSum[6] = char(badSum[6] ^ 0x01);
  QByteArray badEnd = pageAnswer(3, 0, 1);
  badEnd[70] = 0x04;
  QByteArray badStart = shortAnswer(0);
  badStart[0] = 0x12;
  // Declares 64 payload bytes but carries 1: its checksum and end byte are right.
  QByteArray overDeclared = shortAnswer(0);
  overDeclared[2] = 64;
  overDeclared[6] = char(checksumByte(overDeclared));
  const QByteArray tooShort = QByteArray::fromHex("0203");
  const QByteArray lone = QByteArray::fromHex("03");

  for (const QByteArray& bad : {badSum, badEnd, badStart, overDeclared, tooShort, lone}) {
    view.lines.clear();
    answers << bad;
    EXPECT_EQ(read(3), kResultNoAnswer) << bad.toHex().constData();
    EXPECT_EQ(view.lines, QStringList{"nuovo tentativo di invio..."});
    EXPECT_EQ(view.selected, 0);
  }
  EXPECT_EQ(retries.refills, 0);
}

TEST_F(ExchangeFixture, AnswerDeclaringMoreThanTheAreaHoldsIsCorrupt) {
  // A frame of 129 payload bytes cannot come in whole on the serial link (72 bytes at most are
  // read); checked directly, it is rejected however complete it is.
  const QByteArray big = buildFrame(3, 0, false, QByteArray(129, 'x'));
  const AnswerCheck c =
      checkSerialAnswer(reinterpret_cast<const quint8*>(big.constData()), int(big.size()));
  EXPECT_FALSE(c.accepted);
  const QByteArray fits = buildFrame(3, 0, false, QByteArray(128, 'x'));
  EXPECT_TRUE(checkSerialAnswer(reinterpret_cast<const quint8*>(fits.constData()), int(fits.size()))
                  .accepted);
}

TEST_F(ExchangeFixture, AdaptiveTimeoutRisesOnFailureAndFallsOnSuccessWithinBounds) {
  ex.setAdaptiveTimeout(true);
  struct Case {
    int start;
    bool answered;
    int after;
  };
  const Case cases[] = {{180, false, 188}, {596, false, 600}, {600, false, 600},
                        {180, true, 179},  {51, true, 50},    {50, true, 50}};
  for (const Case& c : cases) {
    ex.setTimeoutMs(c.start);
    QByteArray a = shortAnswer(0);
    if (!c.answered) a[6] = char(a[6] ^ 1);
    answers << a;
    read(4);
    EXPECT_EQ(ex.timeoutMs(), c.after) << c.start << (c.answered ? " answered" : " failed");
  }
  ex.setAdaptiveTimeout(false);
  ex.setTimeoutMs(180);
  answers << shortAnswer(0);
  read(4);
  EXPECT_EQ(ex.timeoutMs(), 180);
  ex.setTimeoutMs(5);
  EXPECT_EQ(ex.timeoutMs(), 50);
  ex.setTimeoutMs(5000);
  EXPECT_EQ(ex.timeoutMs(), 600);
}

TEST_F(ExchangeFixture, SilenceEndsAfterFiveSeconds) {
  ex.setTimeoutMs(180);
  const double before = link.now();
  EXPECT_EQ(read(1), kResultNoAnswer);
  const double waited = link.now() - before;
  EXPECT_GT(waited, kSerialAnswerLimitMs);
  EXPECT_LE(waited, kSerialAnswerLimitMs + 180);
  EXPECT_EQ(view.lines, QStringList{"nuovo tentativo di invio..."});
}

TEST_F(ExchangeFixture, LateAnswerWithinFiveSecondsIsTaken) {
  // Nothing for 3 s, longer than any gap time-out: the exchange keeps listening.
  link.setResponder([this](QByteArrayView) { link.deliver(3000, shortAnswer(0)); });
  EXPECT_EQ(read(2), kResultAccepted);
}

TEST_F(ExchangeFixture, ReadEndsAtTheEndOfAFrame) {
  // The answer and, later, stray bytes: the read takes the frame and stops there.
  link.setResponder([this](QByteArrayView) {
    link.deliver(1, pageAnswer(7, 0, 'q'));
    link.deliver(100, QByteArray::fromHex("0203"));
  });
  ex.setTimeoutMs(400);
  const double before = link.now();
  EXPECT_EQ(read(7), kResultAccepted);
  EXPECT_LT(link.now() - before, 50); // did not wait for a gap
  EXPECT_EQ(link.pendingBytes(), 2);
}

TEST_F(ExchangeFixture, AnswerInBurstsIsGatheredAcrossShortGaps) {
  const QByteArray page = pageAnswer(8, 1, 'r');
  link.setResponder([&](QByteArrayView) {
    link.deliver(5, page.left(20));
    link.deliver(100, page.mid(20, 30));
    link.deliver(150, page.mid(50));
  });
  ex.setTimeoutMs(180); // gaps of 95 and 50 ms stay below it
  EXPECT_EQ(read(8, 1), kResultAccepted);
  EXPECT_EQ(ex.answerArea()[0], 'r');

  // A gap longer than the time-out splits the answer: the first part alone is corrupt.
  ex.setTimeoutMs(60);
  EXPECT_EQ(read(8, 1), kResultNoAnswer);
}

TEST_F(ExchangeFixture, NotSentWhenThereIsNoLinkOrItCannotOpen) {
  Exchange bare;
  EXPECT_EQ(bare.sendDataError(1, 0, QByteArray(1, '\0'), false, 64), kResultNotSent);

  link.close();
  link.setOpenFailure(2, "No such file or directory");
  EXPECT_EQ(read(1), kResultNotSent);
  EXPECT_EQ(link.lastErrorText(), "No such file or directory");
  EXPECT_TRUE(view.lines.isEmpty());
}

TEST_F(ExchangeFixture, ClosedLinkIsReopenedForTheNextRequest) {
  link.close();
  answers << shortAnswer(0);
  EXPECT_EQ(read(1), kResultAccepted);
  EXPECT_TRUE(link.isOpen());
}

TEST_F(ExchangeFixture, TraceShowsBothFramesAndTheComputedChecksum) {
  TraceRecorder trace;
  ex.setTraceSink(&trace);
  QByteArray bad = shortAnswer(0);
  bad[6] = 0x11;
  answers << bad;
  read(1);
  ASSERT_FALSE(trace.lines.isEmpty());
  EXPECT_TRUE(trace.lines.first().contains(" TX "));
  EXPECT_TRUE(trace.lines.contains("------------------------------- RX "
                                   "----------------------------------"));
  EXPECT_EQ(trace.lines.last(), "CHKSUM Calcolato: 10");

  trace.lines.clear();
  read(1); // silence: the received trace is the "No byte receive" line, no checksum line
  EXPECT_EQ(trace.lines.last(), "---------- No byte receive ------------");
}

} // namespace
