// The serial transport over a real pseudo-terminal: opening, bursts and gaps, bytes kept for
// the next receive, the early end at a complete frame, and the five-second silence limit.
#include "link/exchange.h"
#include "link/frame.h"
#include "link/serial_link.h"
#include "pty.h"
#include "recorders.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <thread>

using namespace velmora::link;
using namespace std::chrono_literals;

namespace {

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
  EXPECT_EQ(link.lastErrorText(), "No such file or directory");

  // The exchange reports such a request as not sent.
  Exchange ex;
  ViewRecorder view;
  ex.setLink(&link);
  ex.setTransferView(&view);
  EXPECT_EQ(ex.ErrorSendData(1, 0, QByteArray(1, '\0'), false, 64), kResultNotSent);
  EXPECT_TRUE(view.lines.isEmpty());

  EXPECT_EQ(serialErrorText(kSerialOk), "OK");
  EXPECT_EQ(serialErrorText(kSerialTimeout), "Timeout during operation");
  EXPECT_EQ(serialErrorText(kSerialTransmitFull), "Tranceive Queue is full");
  EXPECT_EQ(serialErrorText(13, "Permission denied"), "Permission denied");
  EXPECT_EQ(SerialLink::normalizePortName("COM12:"), "COM12");
}

TEST_F(SerialFixture, OpeningAnOpenPortIsRefusedAndChangesNothing) {
  EXPECT_FALSE(link.open());
  EXPECT_EQ(link.lastError(), kSerialAlreadyInUse);
  EXPECT_EQ(link.lastErrorText(), "Instance already in use");
  EXPECT_TRUE(link.isOpen());
  link.clearError();
  // The port is held exclusively: a second port object cannot have it.
  SerialLink other(pty.path(), kBaudFast);
  EXPECT_FALSE(other.open());
  EXPECT_FALSE(other.lastErrorText().isEmpty());
  pty.write("xy");
  QByteArray got;
  EXPECT_EQ(receive(got, 72, 200), 2);
}

TEST_F(SerialFixture, BurstsWithShortGapsAreOneReceiveALongGapEndsIt) {
  std::thread panel([&] {
    pty.write(QByteArray(10, 'a'));
    std::this_thread::sleep_for(30ms);
    pty.write(QByteArray(10, 'b'));
    std::this_thread::sleep_for(30ms);
    pty.write(QByteArray(5, 'c'));
    std::this_thread::sleep_for(400ms);
    pty.write(QByteArray(7, 'd'));
  });
  QByteArray got;
  EXPECT_EQ(receive(got, 72, 150), 25);
  EXPECT_EQ(got, QByteArray(10, 'a') + QByteArray(10, 'b') + QByteArray(5, 'c'));
  EXPECT_EQ(receive(got, 72, 300), 7);
  panel.join();
}

TEST_F(SerialFixture, SilenceRecordsTimeoutAfterTheGap) {
  QElapsedTimer t;
  t.start();
  QByteArray got;
  EXPECT_EQ(receive(got, 72, 100), 0);
  EXPECT_GE(t.elapsed(), 90);
  EXPECT_LT(t.elapsed(), 1000);
  EXPECT_EQ(link.lastError(), kSerialTimeout);
}

TEST_F(SerialFixture, BytesBeyondTheLimitStayForTheNextReceive) {
  QByteArray stream;
  for (int i = 0; i < 100; ++i) stream += char(i);
  pty.write(stream);
  std::this_thread::sleep_for(50ms);
  QByteArray got;
  EXPECT_EQ(receive(got, 72, 100), 72);
  EXPECT_EQ(got, stream.left(72));
  EXPECT_EQ(receive(got, 72, 100), 28);
  EXPECT_EQ(got, stream.mid(72));
}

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
  EXPECT_EQ(receive(got, 72, 2000, ReceiveEnd::CompleteFrame), 71);
  EXPECT_LT(t.elapsed(), 1000); // well before the 2 s gap
  EXPECT_EQ(got, frame);
  panel.join();
  EXPECT_EQ(receive(got, 72, 100), 2); // the stray bytes after the frame
}

TEST_F(SerialFixture, ExchangeOverThePty) {
  Exchange ex;
  ViewRecorder view;
  RetryRecorder retries;
  ex.setLink(&link);
  ex.setTransferView(&view);
  ex.setRetryCounter(&retries);
  std::thread panel([&] {
    const QByteArray request = pty.read(2000);
    if (request == buildFrame(5, 1, false, QByteArray(1, '\0')))
      pty.write(buildFrame(5, 1, false, QByteArray(64, '\x42')));
  });
  EXPECT_EQ(ex.ErrorSendData(5, 1, QByteArray(1, '\0'), false, 64), kResultAccepted);
  panel.join();
  EXPECT_EQ(ex.answerArea()[10], 0x42);
  EXPECT_EQ(retries.refills, 1);

  // The port is closed at the end of a transfer; the next request opens it again.
  link.close();
  std::thread again([&] {
    pty.read(2000);
    pty.write(buildFrame(0, 0, false, QByteArray(1, '\x82')));
  });
  EXPECT_EQ(ex.ErrorSendData(9, 0, QByteArray(1, '\0'), false, 64), kResultStatus130);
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
  EXPECT_EQ(ex.ErrorSendData(1, 0, QByteArray(1, '\0'), false, 64), kResultNoAnswer);
  EXPECT_GE(t.elapsed(), kSerialAnswerLimitMs);
  EXPECT_LT(t.elapsed(), kSerialAnswerLimitMs + 1500);
  EXPECT_EQ(view.lines, QStringList{"retry to send..."});
}

} // namespace
