// The cloud half of the exchange against a scripted cloud link: the envelope sent, the answer
// checks, the short-answer mapping without checksum, the answer area and the retry budget.
#include "link/exchange.h"
#include "link/frame.h"
#include "recorders.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace velmora::link;

namespace {

// Stands in for the cloud link: it records each envelope sent and hands back one scripted answer
// per receive, copying at most capacity bytes.
struct ScriptedCloud : CloudLink {
  QByteArrayList sent;
  QByteArrayList answers; // panel frames, one per request; empty = nothing in time
  bool refuse = false;
  int lastSeconds = 0;
  int sendCommand(QByteArrayView bytes, bool text) override {
    // Only text sends count. A refused or non-text send returns 0, which the exchange turns into
    // code 5.
    if (refuse || !text) return 0;
    sent << bytes.toByteArray();
    return 1;
  }
  int receiveData(quint8* destination, int capacity, int seconds) override {
    lastSeconds = seconds;
    // An empty queue stands for no answer within the interval.
    if (answers.isEmpty()) return 0;
    const QByteArray a = answers.takeFirst();
    const int n = int(std::min<qsizetype>(a.size(), capacity));
    std::memcpy(destination, a.constData(), size_t(n));
    return n;
  }
};

// A frame of command 0, page 0 with a one-byte payload holding the status is eight bytes long. Its
// checksum is at index 6, so flipping the low bit breaks only the checksum.
QByteArray shortAnswer(quint8 status, bool goodChecksum = true) {
  QByteArray f = buildFrame(0, 0, false, QByteArray(1, char(status)));
  if (!goodChecksum) f[6] = char(f[6] ^ 0x01);
  return f;
}

struct CloudExchange : ::testing::Test {
  ScriptedCloud cloud;
  Exchange ex;
  ViewRecorder view;
  RetryRecorder retries;
  void SetUp() override {
    ex.setCloudLink(&cloud);
    ex.setTransferView(&view);
    ex.setRetryCounter(&retries);
  }
  // Sends a one-byte zero payload as a read, not a write, and returns the exchange's result code.
  quint8 read(int command, int page = 0) {
    return ex.sendDataError(command, page, QByteArray(1, '\0'), false, 64);
  }
};

} // namespace

TEST_F(CloudExchange, AnswersAndTheirCodes) {
  // A 64-byte payload gives a 71-byte frame with the start byte at 0, the checksum at 69 and the
  // end byte at 70. Each of these three copies breaks exactly one of them.
  QByteArray badSum = buildFrame(3, 2, false, QByteArray(64, 1));
  badSum[69] = char(badSum[69] ^ 0x01);
  QByteArray badEnd = buildFrame(3, 2, false, QByteArray(64, 1));
  badEnd[70] = 0x04;
  QByteArray badStart = buildFrame(3, 2, false, QByteArray(64, 1));
  badStart[0] = 0x01;
  // code is the result expected from sendDataError, and refills is how often the retry counter is
  // refilled. In the table only answers giving code 4 refill it, and the status-129 reply to
  // command 5 does not.
  struct Case {
    const char* what;
    int command, page;
    QByteArray answer;
    quint8 code;
    int refills;
  };
  const Case cases[] = {
      {"the page asked for", 3, 2, buildFrame(3, 2, false, QByteArray(64, 1)), 4, 1},
      {"an answer with the write flag set", 3, 2, buildFrame(3, 2, true, QByteArray(4, 1)), 4, 1},
      {"another page", 3, 2, buildFrame(3, 1, false, QByteArray(64, 1)), 5, 0},
      {"another command", 3, 2, buildFrame(4, 2, false, QByteArray(64, 1)), 5, 0},
      {"wrong checksum", 3, 2, badSum, 5, 0},
      {"wrong end byte", 3, 2, badEnd, 5, 0},
      {"wrong start byte", 3, 2, badStart, 5, 0},
      {"more payload than the answer area holds", 3, 2, buildFrame(3, 2, false, QByteArray(129, 1)),
       5, 0},
      {"short answer, status 0", 5, 0, shortAnswer(0), 4, 1},
      {"short answer, status 1", 5, 0, shortAnswer(1), 2, 0},
      {"short answer, status 128", 5, 0, shortAnswer(128), 2, 0},
      {"short answer, status 129 to command 1", 1, 0, shortAnswer(129), 7, 0},
      {"short answer, status 129 to command 5", 5, 0, shortAnswer(129), 4, 0},
      {"short answer, status 130", 5, 0, shortAnswer(130), 8, 0},
      {"short answer, status 131", 5, 0, shortAnswer(131), 6, 0},
      {"short answer, status 7", 5, 0, shortAnswer(7), 6, 0},
      {"short answer with a wrong checksum is still mapped", 5, 0, shortAnswer(1, false), 2, 0},
      {"short answer to another page", 5, 3, shortAnswer(130, false), 8, 0},
      // The log-in's short answer matches command 0 page 0: accepted, status in the area.
      {"log-in answered with status 130", 0, 0, shortAnswer(130), 4, 1},
      {"a stray byte", 3, 2, QByteArray(1, 0x02), 5, 0},
  };
  // The refill count is cleared for each case. The budget must be back at kCloudRetryBudget after
  // every case, whatever the answer.
  for (const Case& c : cases) {
    retries.refills = 0;
    cloud.answers << c.answer;
    EXPECT_EQ(read(c.command, c.page), c.code) << c.what;
    EXPECT_EQ(retries.refills, c.refills) << c.what;
    EXPECT_EQ(ex.linkRetryBudget(), kCloudRetryBudget) << c.what;
  }
  // No case writes a retry line to the view, the corrupt answers included.
  EXPECT_TRUE(view.lines.isEmpty()); // a corrupt answer is not a "retry" on this link
  EXPECT_EQ(retries.last, kCloudRetryBudget);
}

// The 64-byte answer fills the area with 0x5A. The short answer then writes only byte 0 (130 is
// 0x82) and sets the length to 1, leaving bytes 1 to 63 from the first answer and byte 64 still
// zero.
TEST_F(CloudExchange, AnswerAreaIsOverwrittenWithoutClearing) {
  cloud.answers << buildFrame(3, 0, false, QByteArray(64, 0x5A)) << shortAnswer(130);
  EXPECT_EQ(read(3), kResultAccepted);
  EXPECT_EQ(read(0), kResultAccepted);
  EXPECT_EQ(ex.answerArea()[0], 0x82);
  EXPECT_EQ(ex.answerLength(), 1);
  for (int i = 1; i < 64; ++i) ASSERT_EQ(ex.answerArea()[i], 0x5A) << i;
  EXPECT_EQ(ex.answerArea()[64], 0);
}

// The envelope sent must wrap the request frame built from the same command, page and payload. The
// interval set is the number of seconds passed to receiveData.
TEST_F(CloudExchange, SendsTheEnvelopeAndWaitsTheInterval) {
  ex.setIntervalSeconds(3);
  cloud.answers << buildFrame(1, 6, false, QByteArray(64, 0));
  EXPECT_EQ(read(1, 6), kResultAccepted);
  ASSERT_EQ(cloud.sent.size(), 1);
  EXPECT_EQ(cloud.sent[0], buildEnvelope(buildFrame(1, 6, false, QByteArray(1, '\0'))));
  EXPECT_EQ(cloud.lastSeconds, 3);

  // Nothing in time: one retry line, selected, and code 10.
  EXPECT_EQ(read(1, 6), kResultNoAnswer);
  EXPECT_EQ(view.lines, QStringList{retryLine()});
  EXPECT_EQ(view.selected, 0);

  // Not sent: code 5 without a line; so too without any cloud link.
  cloud.refuse = true;
  // A refused send and a missing link both give code 5 and add no line beyond the one retry line
  // already there.
  EXPECT_EQ(read(1, 6), kResultNotSent);
  ex.setCloudLink(nullptr);
  EXPECT_EQ(read(1, 6), kResultNotSent);
  EXPECT_EQ(view.lines.size(), 1);

  // Out-of-range intervals are clamped: 0 reads back as kIntervalMinSeconds and 11 as
  // kIntervalMaxSeconds.
  ex.setIntervalSeconds(0);
  EXPECT_EQ(ex.intervalSeconds(), kIntervalMinSeconds);
  ex.setIntervalSeconds(11);
  EXPECT_EQ(ex.intervalSeconds(), kIntervalMaxSeconds);
}
