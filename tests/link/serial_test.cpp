// The serial transport over a real pseudo-terminal: opening, bursts and gaps, bytes kept for
// the next receive, the early end at a complete frame, and the five-second silence limit.
#include "link/exchange.h"
#include "link/frame.h"
#include "link/serial_link.h"
#include "pty.h"
#include "recorders.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <future>
#include <thread>

using namespace velmora::link;
using namespace std::chrono_literals;

namespace {

// A gap time-out no pause of a loaded machine comes near: a receive that ends before it ended
// for another reason.
constexpr int kLongGapMs = 20000;

struct SerialFixture : ::testing::Test {
  Pty pty;
  SerialLink link;
  void SetUp() override {
    ASSERT_TRUE(pty.ok());
    link.setPortName(pty.path());
    link.setBaudRate(kBaudFast);
    ASSERT_TRUE(link.open()) << link.lastErrorText().toStdString();
  }
  int receive(QByteArray& out, int max, int gap, ReceiveEnd end = ReceiveEnd::Gap) {
    out = QByteArray(max, '\0');
    const int n = link.receive(out.data(), max, gap, end);
    out.truncate(n);
    return n;
  }
};

TEST(SerialOpen, PortThatCannotBeOpenedGivesItsErrorText) {
  SerialLink link("/dev/velmora-no-such-port", kBaudSlow);
  EXPECT_FALSE(link.open());
  EXPECT_FALSE(link.isOpen());
  EXPECT_NE(link.lastError(), kSerialOk);
  EXPECT_EQ(link.lastErrorText(), "File o cartella non trovati");

  // The exchange reports such a request as not sent.
  Exchange ex;
  ViewRecorder view;
  ex.setLink(&link);
  ex.setTransferView(&view);
  EXPECT_EQ(ex.sendDataError(1, 0, QByteArray(1, '\0'), false, 64), kResultNotSent);
  EXPECT_TRUE(view.lines.isEmpty());

  EXPECT_EQ(serialErrorText(kSerialOk), "OK");
  EXPECT_EQ(serialErrorText(kSerialTimeout), "Tempo scaduto durante l'operazione");
  EXPECT_EQ(serialErrorText(kSerialTransmitFull), "Coda di trasmissione piena");
  EXPECT_EQ(serialErrorText(13, "Permission denied"), "Permission denied");
  EXPECT_EQ(SerialLink::normalizePortName("COM12:"), "COM12");
}

TEST_F(SerialFixture, OpeningAnOpenPortIsRefusedAndChangesNothing) {
  EXPECT_FALSE(link.open());
  EXPECT_EQ(link.lastError(), kSerialAlreadyInUse);
  EXPECT_EQ(link.lastErrorText(), "Istanza già in uso");
  EXPECT_TRUE(link.isOpen());
  link.clearError();
  // The port is held exclusively: a second port object cannot have it.
  SerialLink other(pty.path(), kBaudFast);
  EXPECT_FALSE(other.open());
  EXPECT_FALSE(other.lastErrorText().isEmpty());
  pty.write("xy");
  QByteArray got;
  EXPECT_EQ(receive(got, 2, kLongGapMs), 2);
  EXPECT_EQ(got, "xy");
}

// Pauses of 30 ms inside a stream are far shorter than a gap time-out of two seconds: the bursts
// are one receive. Then the line stays silent until that receive has ended, so only the gap
// time-out can have ended it; what comes afterwards is the next receive's.
TEST_F(SerialFixture, BurstsWithShortGapsAreOneReceiveALongGapEndsIt) {
  std::promise<void> firstEnded;
  std::thread panel([&, ended = firstEnded.get_future()] {
    pty.write(QByteArray(10, 'a'));
    std::this_thread::sleep_for(30ms);
    pty.write(QByteArray(10, 'b'));
    std::this_thread::sleep_for(30ms);
    pty.write(QByteArray(5, 'c'));
    ended.wait();
    pty.write(QByteArray(7, 'd'));
  });
  QByteArray got;
  EXPECT_EQ(receive(got, 72, 2000), 25);
  firstEnded.set_value();
  EXPECT_EQ(got, QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(5, 'c'));
  EXPECT_EQ(receive(got, 7, kLongGapMs), 7);
  EXPECT_EQ(got, QByteArray(7, 'd'));
  panel.join();
}

// Silence: the receive waits the whole gap time-out, then gives up and records a time-out.
TEST_F(SerialFixture, SilenceRecordsTimeoutAfterTheGap) {
  QElapsedTimer t;
  t.start();
  QByteArray got;
  EXPECT_EQ(receive(got, 72, 100), 0);
  // Never earlier than the gap time-out; a busy machine can only make it later.
  EXPECT_GE(t.elapsed(), 90);
  EXPECT_LT(t.elapsed(), kLongGapMs) << "the silence was not bounded by the gap time-out";
  EXPECT_EQ(link.lastError(), kSerialTimeout);
}

TEST_F(SerialFixture, BytesBeyondTheLimitStayForTheNextReceive) {
  QByteArray stream;
  for (int i = 0; i < 100; ++i) stream += char(i);
  pty.write(stream);
  // Each receive ends as soon as it has its count, whatever the gap time-out.
  QByteArray got;
  EXPECT_EQ(receive(got, 72, kLongGapMs), 72);
  EXPECT_EQ(got, stream.left(72));
  EXPECT_EQ(receive(got, 28, kLongGapMs), 28);
  EXPECT_EQ(got, stream.mid(72));
  EXPECT_EQ(receive(got, 72, 100), 0) << "nothing was kept twice";
}

// A frame arriving in two pieces with stray bytes behind it: the read hands out the frame as soon
// as it is complete. Waiting for the gap time-out instead would take all of it.
TEST_F(SerialFixture, ReadEndsAsSoonAsAFrameIsComplete) {
  const QByteArray frame = buildFrame(3, 0, false, QByteArray(64, 'z'));
  std::thread panel([&] {
    pty.write(frame.left(30));
    std::this_thread::sleep_for(20ms);
    pty.write(frame.mid(30) + QByteArray::fromHex("0200"));
  });
  QElapsedTimer t;
  t.start();
  QByteArray got;
  EXPECT_EQ(receive(got, 72, kLongGapMs, ReceiveEnd::CompleteFrame), 71);
  const qint64 ms = t.elapsed();
  EXPECT_LT(ms, kLongGapMs) << "the read waited for the gap time-out";
  std::printf("[ figures  ] frame handed out %lld ms after the read began\n", ms);
  EXPECT_EQ(got, frame);
  panel.join();
  EXPECT_EQ(receive(got, 2, kLongGapMs), 2);
  EXPECT_EQ(got, QByteArray::fromHex("0200")) << "the stray bytes after the frame";
}

TEST_F(SerialFixture, ExchangeOverThePty) {
  Exchange ex;
  ViewRecorder view;
  RetryRecorder retries;
  ex.setLink(&link);
  ex.setTransferView(&view);
  ex.setRetryCounter(&retries);
  std::thread panel([&] {
    const QByteArray request = pty.read(kLongGapMs);
    if (request == buildFrame(5, 1, false, QByteArray(1, '\0')))
      pty.write(buildFrame(5, 1, false, QByteArray(64, '\x42')));
  });
  EXPECT_EQ(ex.sendDataError(5, 1, QByteArray(1, '\0'), false, 64), kResultAccepted);
  panel.join();
  EXPECT_EQ(ex.answerArea()[10], 0x42);
  EXPECT_EQ(retries.refills, 1);

  // The port is closed at the end of a transfer; the next request opens it again.
  link.close();
  std::thread again([&] {
    pty.read(kLongGapMs);
    pty.write(buildFrame(0, 0, false, QByteArray(1, '\x82')));
  });
  EXPECT_EQ(ex.sendDataError(9, 0, QByteArray(1, '\0'), false, 64), kResultStatus130);
  again.join();
  EXPECT_TRUE(link.isOpen());
  EXPECT_EQ(link.baudRate(), kBaudFast);
}

TEST_F(SerialFixture, NoAnswerEndsAfterFiveSeconds) {
  Exchange ex;
  ViewRecorder view;
  ex.setLink(&link);
  ex.setTransferView(&view);
  ex.setTimeoutMs(180);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(ex.sendDataError(1, 0, QByteArray(1, '\0'), false, 64), kResultNoAnswer);
  const qint64 ms = t.elapsed();
  // It keeps listening through many 180 ms gap time-outs up to the limit, and stops there rather
  // than starting another round of it.
  EXPECT_GE(ms, kSerialAnswerLimitMs);
  EXPECT_LT(ms, 2 * kSerialAnswerLimitMs);
  std::printf("[ figures  ] no answer: gave up after %lld ms\n", ms);
  EXPECT_EQ(view.lines, QStringList{"nuovo tentativo di invio..."});
}

} // namespace
