// The cloud link end to end on loopback: the tool's exchange over TLS WebSocket to the relay in
// front of the simulated panel, with an authority and certificates made at test time. The relay
// checks the opening request line by line; its misbehaviours are switched on per test.
#include "link/cloud_connect.h"
#include "link/frame.h"
#include "link/recorders.h"
#include "link/test_authority.h"
#include "sim/panel_sim.h"
#include "sim/relay.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace velmora;
using namespace velmora::link;
using sim::CloudRelay;
using sim::RelayOptions;

namespace {

constexpr char kUid[] = "A1B2C3D4E5F60718293A4B5C6D7E8F90";
const QByteArray kPage1(64, '\x31');
const QByteArray kPage2(64, '\x32');

// Waits for `ready` to hold; the ceiling only bounds a run that hangs.
template <class F> bool eventually(F ready) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ready() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return ready();
}

struct RelayFixture : ::testing::Test {
  const TestAuthority& authority = TestAuthority::instance();
  sim::SimOptions simOptions;
  std::unique_ptr<sim::PanelSim> panel;
  std::unique_ptr<CloudRelay> relay;
  model::RecordingPrompter prompter;
  Exchange ex;
  ViewRecorder view;
  std::unique_ptr<CloudSocket> cloud;
  QString error;

  void SetUp() override {
    ASSERT_TRUE(authority.error.isEmpty()) << authority.error.toStdString();
    ex.setTransferView(&view);
  }
  void TearDown() override {
    cloud.reset();
    if (relay) relay->stop();
  }

  // Starts the relay (expecting kUid and the codes 123456 / 654321 unless told otherwise).
  void startRelay(RelayOptions o = {}) {
    if (o.certFile.isEmpty()) {
      o.certFile = authority.serverCert;
      o.keyFile = authority.serverKey;
    }
    if (!o.uid) o.uid = kUid;
    if (!o.user) {
      o.user = "123456";
      o.password = "654321";
    }
    simOptions.code = "123456";
    panel = std::make_unique<sim::PanelSim>(simOptions);
    panel->setPage(7, 1, kPage1);
    panel->setPage(7, 2, kPage2);
    relay = std::make_unique<CloudRelay>(*panel, o);
    QString e;
    ASSERT_TRUE(relay->start(&e)) << e.toStdString();
  }
  CloudSettings settings() const {
    CloudSettings s;
    s.host = "127.0.0.1";
    s.port = relay->port();
    s.uid = kUid;
    s.installerCode = "123456";
    s.remoteCode = "654321";
    s.caFile = authority.caCert;
    // The longest answer time-out: an exchange that gets its answer ends when it comes, and a
    // busy machine does not turn a slow answer into none.
    s.intervalSeconds = kIntervalMaxSeconds;
    return s;
  }
  bool open(const CloudSettings& s) {
    cloud = openCloudLink(s, ex, &prompter, &error);
    return cloud != nullptr;
  }
  bool open() { return open(settings()); }
  quint8 read(int command, int page) {
    return ex.sendDataError(command, page, QByteArray(1, '\0'), false, 64);
  }
  QByteArray area() const {
    return QByteArray(reinterpret_cast<const char*>(ex.answerArea().data()), 64);
  }
};

} // namespace

TEST_F(RelayFixture, HandshakeExchangesAndClose) {
  startRelay();
  ASSERT_TRUE(open()) << error.toStdString();
  EXPECT_TRUE(relay->refusals().isEmpty()) << relay->refusals().join('|').toStdString();
  EXPECT_EQ(CloudSocket::stateName(cloud->state()), "hsConnected");

  // The request as the relay received it, byte for byte (the key is random: taken from it).
  ASSERT_EQ(relay->requests().size(), 1);
  const QByteArray request = relay->requests()[0];
  const qsizetype at = request.indexOf("Sec-WebSocket-Key: ") + 19;
  const QByteArray key = request.mid(at, request.indexOf('\r', at) - at);
  EXPECT_EQ(QByteArray::fromBase64(key).size(), 16);
  EXPECT_EQ(request, "GET /ws/admin?centralID=" + QByteArray(kUid) +
                         " HTTP/1.1\r\n"
                         "Pragma: no-cache\r\n"
                         "Cache-Control: no-cache\r\n"
                         "Host: 127.0.0.1\r\n"
                         "Upgrade: websocket\r\n"
                         "Connection: Upgrade\r\n"
                         "Sec-WebSocket-Key: " +
                         key +
                         "\r\n"
                         "Origin: wss://cloud.velmora.example\r\n"
                         "Sec-WebSocket-Version: 13\r\n"
                         "Authorization: Basic ADEAMgAzADQANQA2ADoANgA1ADQAMwAyADEAAA==\r\n"
                         "\r\n");

  // Reads, a write, and the log-in (its short answer matches command 0: code 4, status kept).
  EXPECT_EQ(read(7, 1), kResultAccepted);
  EXPECT_EQ(area(), kPage1);
  EXPECT_EQ(read(7, 2), kResultAccepted);
  EXPECT_EQ(area(), kPage2);
  const QByteArray written(64, '\x77');
  EXPECT_EQ(ex.sendDataError(7, 5, written, true, 1), kResultAccepted);
  EXPECT_EQ(panel->page(7, 5), written);
  EXPECT_EQ(ex.sendDataError(0, 0, QByteArray("999999"), false, 64), kResultAccepted);
  EXPECT_EQ(ex.answerArea()[0], 128); // refused log-in: status 128 in the answer area
  EXPECT_EQ(relay->answered(), 4);
  EXPECT_EQ(relay->badEnvelopes(), 0);

  cloud->closeConnection();
  EXPECT_EQ(cloud->state(), kStateDisconnected);
  EXPECT_TRUE(eventually([&] { return relay->closes() == 1; }));
  EXPECT_EQ(read(7, 1), kResultNotSent);
  EXPECT_TRUE(prompter.informations.isEmpty()) << prompter.informations.join('|').toStdString();
}

TEST_F(RelayFixture, AnswersArriveWholeHoweverTheRelaySendsThem) {
  struct Case {
    const char* what;
    bool split;
    bool ping;
    int pingGapMs;
    int chunkBytes;
  };
  const Case cases[] = {
      {"envelopes split in two messages", true, false, 0, 0},
      {"a ping while the exchange waits", false, true, 300, 0},
      {"a ping and the answer in one piece", false, true, 0, 0},
      {"frames dribbled 7 bytes at a time", false, false, 0, 7},
      {"all of it, in 5-byte pieces", true, true, 50, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RelayOptions o;
    o.split = c.split;
    o.ping = c.ping;
    o.pingGapMs = c.pingGapMs;
    o.chunkBytes = c.chunkBytes;
    startRelay(o);
    ASSERT_TRUE(open()) << error.toStdString();
    EXPECT_EQ(read(7, 1), kResultAccepted);
    EXPECT_EQ(area(), kPage1);
    EXPECT_EQ(read(7, 2), kResultAccepted);
    EXPECT_EQ(area(), kPage2);
    EXPECT_EQ(relay->answered(), 2); // each request answered, and each answer taken, once
    if (c.ping) {
      EXPECT_EQ(cloud->pongsSent(), 2);
      EXPECT_TRUE(eventually([&] { return relay->pongs() == 2; }));
    }
    EXPECT_EQ(cloud->ignoredMessages(), 0);
    EXPECT_TRUE(view.lines.isEmpty());
    cloud.reset();
    relay->stop();
  }
}

TEST_F(RelayFixture, ConnectionsThatDoNotComeUp) {
  struct Case {
    const char* what;
    RelayOptions relay;
    std::function<void(CloudSettings&)> change;
    QString firstMessage; // the reason shown before "disconnected !!!!"
    QString refusal;      // start of the relay's reason, when it got the request
  };
  RelayOptions refuse;
  refuse.refuse = true;
  RelayOptions rogue;
  rogue.certFile = authority.rogueCert;
  rogue.keyFile = authority.rogueKey;
  const QString noMatch = cloudText(kNoMatchHandshake);
  const QString badCertificate = "Il certificato del relay è stato rifiutato: ";
  const Case cases[] = {
      {"the relay refuses", refuse, [](CloudSettings&) {}, noMatch, "told to refuse"},
      {"other credentials",
       {},
       [](CloudSettings& s) { s.remoteCode = "111111"; },
       noMatch,
       "credentials text"},
      {"another panel",
       {},
       [](CloudSettings& s) { s.uid = QString(32, 'F'); },
       noMatch,
       "panel identifier"},
      {"a certificate of an unknown authority", rogue, [](CloudSettings&) {}, badCertificate, {}},
      {"the system's authorities only",
       {},
       [](CloudSettings& s) { s.caFile.clear(); },
       badCertificate,
       {}},
      {"an authority file that is not one",
       {},
       [](CloudSettings& s) { s.caFile = TestAuthority::instance().serverKey; },
       "Impossibile leggere il file dell'autorità di certificazione",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompter.clear();
    startRelay(c.relay);
    CloudSettings s = settings();
    c.change(s);
    EXPECT_FALSE(open(s));
    ASSERT_EQ(prompter.informations.size(), 2) << prompter.informations.join('|').toStdString();
    EXPECT_TRUE(prompter.informations[0].startsWith(c.firstMessage))
        << prompter.informations[0].toStdString();
    EXPECT_EQ(prompter.informations[1], cloudText(kDisconnected));
    EXPECT_FALSE(error.isEmpty());
    if (c.refusal.isEmpty()) {
      EXPECT_TRUE(relay->requests().isEmpty()); // nothing crossed an unverified connection
    } else {
      ASSERT_EQ(relay->refusals().size(), 1);
      EXPECT_TRUE(relay->refusals()[0].startsWith(c.refusal)) << relay->refusals()[0].toStdString();
    }
    relay->stop();
  }

  // An identifier that is not 32 characters long is not even tried.
  prompter.clear();
  startRelay();
  CloudSettings s = settings();
  s.uid.chop(1);
  EXPECT_FALSE(open(s));
  EXPECT_EQ(prompter.informations, QStringList{cloudText(kMissingPanelData)});
  EXPECT_TRUE(relay->requests().isEmpty());
}

TEST_F(RelayFixture, PanelOfflineAndDroppedConnection) {
  RelayOptions offline;
  offline.centralNull = true;
  startRelay(offline);
  ASSERT_TRUE(open()) << error.toStdString();
  EXPECT_EQ(read(7, 1), kResultNoAnswer);
  EXPECT_EQ(prompter.informations, QStringList{cloudText(kSystemOffline)});
  EXPECT_TRUE(eventually([&] { return cloud->state() == kStateDisconnected; }));
  EXPECT_EQ(read(7, 1), kResultNotSent);
  cloud.reset();
  relay->stop();

  prompter.clear();
  view.lines.clear();
  RelayOptions drop;
  drop.dropAfter = 1;
  startRelay(drop);
  ASSERT_TRUE(open()) << error.toStdString();
  EXPECT_EQ(read(7, 1), kResultAccepted);
  EXPECT_EQ(read(7, 2), kResultNoAnswer);
  EXPECT_TRUE(eventually([&] { return cloud->state() == kStateDisconnected; }));
  cloud->deliverMessages();
  EXPECT_EQ(prompter.informations, QStringList{cloudText(kConnectionLost)});
  EXPECT_EQ(view.lines, QStringList{retryLine()});
}

TEST_F(RelayFixture, LateAnswerIsNotTakenForTheNextOne) {
  // Every answer 3 s after its request: the first wait gives up after 1 s, its answer comes 2 s
  // into the next wait and the next answer a second later, well within that wait.
  simOptions.turnaroundMs = 3000;
  startRelay();
  ASSERT_TRUE(open()) << error.toStdString();
  ex.setIntervalSeconds(1);
  EXPECT_EQ(read(7, 1), kResultNoAnswer);
  ex.setIntervalSeconds(kIntervalMaxSeconds);
  EXPECT_EQ(read(7, 2), kResultAccepted);
  EXPECT_EQ(area(), kPage2);
  EXPECT_EQ(cloud->lateAnswersDropped(), 1);
}

TEST_F(RelayFixture, PanelProgramAsRelay) {
  const QString program = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-panel-sim");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "velmora-panel-sim not built";
  QProcess sim;
  sim.start(program, {"--relay", "127.0.0.1:0", "--cert", authority.serverCert, "--key",
                      authority.serverKey, "--uid", kUid, "--user", "123456", "--password",
                      "654321", "--split", "--ping", "--ping-gap", "0", "--log"});
  ASSERT_TRUE(sim.waitForReadyRead(30000)) << sim.readAllStandardError().toStdString();
  const QString address = QString::fromLocal8Bit(sim.readLine()).trimmed();
  ASSERT_TRUE(address.startsWith("wss://127.0.0.1:")) << address.toStdString();

  CloudSettings s;
  s.host = "127.0.0.1";
  s.port = quint16(address.section(u':', 2).toUInt());
  s.uid = kUid;
  s.installerCode = "123456";
  s.remoteCode = "654321";
  s.caFile = authority.caCert;
  ASSERT_TRUE(open(s)) << error.toStdString();
  EXPECT_EQ(read(1, 0), kResultAccepted);
  EXPECT_EQ(cloud->pongsSent(), 1);
  s.remoteCode = "000000"; // the relay checks the credentials
  std::unique_ptr<CloudSocket> refused = openCloudLink(s, ex, &prompter, &error);
  EXPECT_EQ(refused, nullptr);
  cloud.reset();

  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(30000));
  EXPECT_EQ(sim.exitCode(), 0);
  const QString log = QString::fromLocal8Bit(sim.readAllStandardOutput());
  EXPECT_TRUE(log.contains("command 1, page 0, read")) << log.toStdString();
  EXPECT_TRUE(log.contains("refused: credentials text")) << log.toStdString();
}
