// The dispatcher against the in-process simulated panel: read and write patterns, gathering in
// the panel image, table handling around a codec, and answers that come too late.
#include "rig.h"

#include "link/frame.h"
#include "model/fields.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::programming;
namespace f = velmora::model::f;

namespace {

// A codec that records its calls and writes the first answer byte into the first input's name.
struct ProbeCodec : SectionCodec {
  // Command number that `command()` reports; the codec is registered and found under it.
  int cmd;
  // Page numbers in call order, which the tests compare with the pages they expect to have been
  // decoded or encoded.
  std::vector<int> decoded, encoded;
  // When set, decode throws only after both edits, so a test can see which of the two edits the
  // dispatcher keeps.
  bool failDecode = false;
  explicit ProbeCodec(int c) : cmd(c) {}
  int command() const override { return cmd; }
  std::vector<model::Ds> tables() const override { return {model::Ds::Ingressi}; }
  // The first input's name comes from the answer's first byte: an answer starting 0x42 gives
  // "P66".
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> answer) override {
    decoded.push_back(page);
    engine::DataSet& in = ctx.dm[model::Ds::Ingressi];
    in.first();
    in.setString(f::Ingressi::Nome, QStringLiteral("P%1").arg(answer[0]));
    in.next(); // moves away from the row it started on and leaves a pending edit
    in.setString(f::Ingressi::Nome, QStringLiteral("second"));
    if (failDecode) throw SectionError("cannot decode");
  }
  // The system type goes in the first byte and 0x2D in the last, so a test can check both ends of
  // the page that was sent and, from the marker's position, its size.
  void encode(SectionContext& ctx, int page, std::span<quint8> payload) override {
    encoded.push_back(page);
    payload[0] = quint8(ctx.systemType);
    payload[payload.size() - 1] = 0x2D;
  }
};

// `rig.codecs` takes ownership; the returned pointer stays usable as long as the rig lives.
ProbeCodec* addProbe(Rig& rig, int command) {
  auto codec = std::make_unique<ProbeCodec>(command);
  ProbeCodec* p = codec.get();
  rig.codecs.add(std::move(codec));
  return p;
}

// Bit 0x80 of the first command byte marks a write; the low seven bits carry the page.
bool sentWrite(const QByteArray& f) {
  return quint8(f[link::kOffCommand1]) & 0x80;
}

// Reads through a cloned cursor, so the dataset's own current record is not moved by the check.
QString inputName(Rig& rig, int recNo) {
  engine::DataSet& in = rig.dm[model::Ds::Ingressi];
  const auto c = in.cloneCursor();
  c->setRecNo(recNo);
  return c->asString(f::Ingressi::Nome);
}

} // namespace

// Pages 0 to 2 are filled with 0x40, 0x41 and 0x42. Only the last page decodes, with the gathered
// bytes, so the name ends up as "P66".
TEST(Dispatcher, GatheredSectionDecodesOnlyAfterItsLastPage) {
  Rig rig;
  ProbeCodec* probe = addProbe(rig, 6); // three pages, gathered
  for (int p = 0; p < 3; ++p) rig.panel.setPage(6, p, QByteArray(64, char(0x40 + p)));
  const QString before = inputName(rig, 1);

  EXPECT_EQ(rig.dispatcher.logIn(6, 0, 0), kDone);
  EXPECT_EQ(rig.dispatcher.logIn(6, 1, 0), kDone);
  EXPECT_TRUE(probe->decoded.empty());
  EXPECT_EQ(inputName(rig, 1), before);
  // Page 2 goes unanswered once: nothing is decoded, the tables stay as they were.
  bool dropped = false;
  // Drops the first answer to a page-2 request and delivers every other answer after 2 ms.
  rig.simLink.setResponder([&](QByteArrayView sent) {
    const QByteArray answer = rig.panel.answer(sent);
    if ((quint8(sent[link::kOffCommand1]) & 0x7F) == 2 && !dropped) {
      dropped = true;
      return;
    }
    rig.simLink.deliver(2, answer);
  });
  EXPECT_EQ(rig.dispatcher.logIn(6, 2, 0), kNoAnswer);
  EXPECT_TRUE(probe->decoded.empty());
  EXPECT_EQ(inputName(rig, 1), before);
  // The retry of page 2 completes the gathering, and only then is the section decoded, once.
  EXPECT_EQ(rig.dispatcher.logIn(6, 2, 0), kDone);
  EXPECT_EQ(probe->decoded, std::vector<int>{2});
  for (int p = 0; p < 3; ++p) EXPECT_EQ(rig.image.page(p)[5], 0x40 + p);
  EXPECT_EQ(inputName(rig, 1), QStringLiteral("P66"));
}

// Each page is decoded from its own answer as it arrives. The 0x99 preset in the image shows that
// nothing is gathered.
TEST(Dispatcher, PerPageSectionDecodesEveryPageFromTheAnswer) {
  Rig rig;
  ProbeCodec* probe = addProbe(rig, 10); // two pages, not gathered
  rig.image.page(1)[0] = 0x99;
  EXPECT_EQ(rig.dispatcher.logIn(10, 0, 0), kDone);
  EXPECT_EQ(rig.dispatcher.logIn(10, 1, 0), kDone);
  EXPECT_EQ(probe->decoded, (std::vector<int>{0, 1}));
  EXPECT_EQ(rig.image.page(1)[0], 0x99) << "a per-page section leaves the image alone";
}

// Runs once with a decode that succeeds and once with one that throws. The record number and the
// suspended display must be as before either way.
TEST(Dispatcher, TablesAreRestoredAroundACodecAndAFailureGivesResult6) {
  for (bool fail : {false, true}) {
    Rig rig;
    ProbeCodec* probe = addProbe(rig, 3);
    probe->failDecode = fail;
    engine::DataSet& in = rig.dm[model::Ds::Ingressi];
    const QString second = inputName(rig, 2);
    in.setRecNo(4);
    in.disableControls(); // a display already suspended by someone else stays suspended
    EXPECT_EQ(rig.dispatcher.logIn(3, 0, 0), fail ? kFailed : kDone);
    EXPECT_EQ(in.state(), engine::DataSetState::Browse);
    EXPECT_EQ(in.recNo(), 4);
    EXPECT_TRUE(in.controlsDisabled());
    // A single enable clears the suspension, so the dispatcher's own suspend and resume were
    // balanced.
    in.enableControls();
    EXPECT_FALSE(in.controlsDisabled());
    EXPECT_EQ(inputName(rig, 1), QStringLiteral("P0"));
    // The pending edit of the failed decode is cancelled, the posted one stays.
    EXPECT_EQ(inputName(rig, 2), fail ? second : QStringLiteral("second"));
  }
}

// Command 5 has no codec here, yet both pages are still requested and stored in the image.
TEST(Dispatcher, ReadWithoutCodecStillExchangesAndGathers) {
  Rig rig;
  rig.panel.setPage(5, 1, QByteArray(64, char(0x11)));
  EXPECT_EQ(rig.dispatcher.logIn(5, 0, 0), kDone);
  EXPECT_EQ(rig.dispatcher.logIn(5, 1, 0), kDone);
  EXPECT_EQ(rig.image.page(1)[0], 0x11);
  ASSERT_EQ(rig.simLink.sent().size(), 2);
  EXPECT_EQ(rig.simLink.sent()[1], link::buildFrame(5, 1, false, QByteArray(1, '\0')));
}

// No frame goes out for any of these requests. Only command 7, which has no codec to build its
// page, reports a failure. A read-only section still counts as sendable.
TEST(Dispatcher, RequestsThatSendNothing) {
  Rig rig;
  EXPECT_EQ(rig.dispatcher.logIn(0, 0, 1), kDone) << "the log-in asked to write";
  EXPECT_EQ(rig.dispatcher.logIn(63, 0, 0), kDone);
  EXPECT_EQ(rig.dispatcher.logIn(200, 0, 1), kDone);
  EXPECT_EQ(rig.dispatcher.logIn(38, 0, 1), kDone) << "read-only section";
  EXPECT_EQ(rig.dispatcher.logIn(58, 1, 1), kDone) << "read-only section";
  EXPECT_EQ(rig.dispatcher.logIn(7, 0, 1), kFailed) << "no codec: the page cannot be built";
  EXPECT_TRUE(rig.simLink.sent().isEmpty());
  EXPECT_FALSE(rig.dispatcher.sendable(7));
  EXPECT_FALSE(rig.dispatcher.sendable(50));
  EXPECT_TRUE(rig.dispatcher.sendable(38));
  addProbe(rig, 7);
  EXPECT_TRUE(rig.dispatcher.sendable(7));
}

// A model of 0 clears the installation's panel type. Command 11 then sends a 32-byte page instead
// of 64, and its first byte is 0.
TEST(Dispatcher, WriteSendsTheEncodedPageOfTheModelsSize) {
  struct Case {
    int model; // 0: the installation's model cleared
    int command;
    int size;
  };
  for (const Case& c : {Case{3, 11, 64}, Case{0, 11, 32}, Case{3, 16, 17}, Case{5, 28, 36}}) {
    Rig rig(c.model ? c.model : 3);
    if (c.model == 0) {
      rig.dm.master().edit();
      rig.dm.master().setString(f::Velmora::TipoCentrale, QString());
      rig.dm.master().post();
    }
    ProbeCodec* probe = addProbe(rig, c.command);
    EXPECT_EQ(rig.dispatcher.logIn(c.command, 0, 1), kDone);
    EXPECT_EQ(probe->encoded, std::vector<int>{0});
    ASSERT_EQ(rig.simLink.sent().size(), 1);
    const QByteArray frame = rig.simLink.sent()[0];
    EXPECT_TRUE(sentWrite(frame));
    EXPECT_EQ(quint8(frame[link::kOffLength]), c.size) << "command " << c.command;
    EXPECT_EQ(quint8(frame[link::kOffData]), c.model);
    EXPECT_EQ(quint8(frame[link::kOffData + c.size - 1]), 0x2D);
    // The panel stores exactly the data bytes of the frame, up to the page size.
    EXPECT_EQ(rig.panel.page(c.command, 0).left(c.size), frame.mid(link::kOffData, c.size));
  }
}

// Page 7 of command 50 goes out as page 0 with 7 in the data byte, and the answer lands in the
// exchange's answer area.
TEST(Dispatcher, EventLogPageTravelsInTheDataByte) {
  Rig rig;
  rig.panel.setPage(50, 7, QByteArray(64, char(0x77)));
  EXPECT_EQ(rig.dispatcher.logIn(50, 7, 0), kDone);
  ASSERT_EQ(rig.simLink.sent().size(), 1);
  EXPECT_EQ(rig.simLink.sent()[0], link::buildFrame(50, 0, false, QByteArray(1, char(7))));
  EXPECT_EQ(rig.exchange.answerArea()[0], 0x77);
}

// A short answer of 0 means done. The statuses 1, 130 and 131 all become a failure, and no link at
// all gives kNotSent.
TEST(Dispatcher, ExchangeCodesBecomeSectionResults) {
  struct Case {
    quint8 status; // short answer the panel gives for the command
    quint8 result;
  };
  for (const Case& c : {Case{0, kDone}, Case{1, kFailed}, Case{130, kFailed}, Case{131, kFailed}}) {
    sim::SimOptions o = Rig::panelOf(3);
    o.statusFor[3] = c.status;
    Rig rig(3, o);
    EXPECT_EQ(rig.dispatcher.logIn(3, 0, 0), c.result) << int(c.status);
  }
  Rig noLink;
  noLink.exchange.setLink(nullptr);
  EXPECT_EQ(noLink.dispatcher.logIn(3, 0, 0), kNotSent);
}

// An answer that arrives after its exchange gave up must not be taken for a later page.
TEST(Dispatcher, LateAnswerIsNeverStoredUnderAnotherPage) {
  // Both delays fall past the 5000 ms limit, at two different points in the later exchange.
  for (double lateMs : {5100.0, 5400.0}) {
    Rig rig;
    rig.panel.setPage(5, 0, QByteArray(64, char(0xA0)));
    rig.panel.setPage(5, 1, QByteArray(64, char(0xA1)));
    int request = 0;
    rig.simLink.setResponder([&](QByteArrayView sent) {
      const QByteArray answer = rig.panel.answer(sent);
      // The first answer comes after the exchange has given up (5000 ms).
      rig.simLink.deliver(request++ == 0 ? lateMs : 2, answer);
    });
    EXPECT_EQ(rig.dispatcher.logIn(5, 0, 0), kNoAnswer);
    // Page 1 must hold its own 0xA1 bytes, never page 0's 0xA0.
    EXPECT_EQ(rig.dispatcher.logIn(5, 1, 0), kDone) << lateMs;
    EXPECT_EQ(rig.image.page(1)[0], 0xA1) << lateMs;
    // The stray answer is accounted for exactly once, either as a dropped answer or as discarded
    // bytes, depending on when it arrives.
    EXPECT_EQ(rig.guard.droppedAnswers() + (rig.guard.discardedBytes() > 0 ? 1 : 0), 1);
  }
}
