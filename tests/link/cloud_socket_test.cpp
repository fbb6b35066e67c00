// The cloud link against a standard WebSocket server (Qt's own, on loopback TLS with an
// authority made at test time): the upgrade, the masked text frame, a ping answered and the
// closing handshake must all satisfy an independent implementation.
#include "link/cloud_socket.h"
#include "link/frame.h"
#include "test_authority.h"

#include <QFile>
#include <QSslKey>
#include <QThread>
#include <QWebSocket>
#include <QWebSocketServer>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <thread>

using namespace velmora::link;

namespace {

// 32 characters, the identifier length the link expects, sent as centralID in the request path.
constexpr char kPanelId[] = "0123456789ABCDEF0123456789ABCDEF";

// Echoes every text message back after a ping, on a thread of its own.
class EchoServer {
public:
  // The server lives on thread_, so it is deleted there by a blocking call before the thread
  // stops. anchor_ is deleted last, once the thread has ended.
  ~EchoServer() {
    QMetaObject::invokeMethod(
        anchor_, [this] { delete server_; }, Qt::BlockingQueuedConnection);
    thread_.quit();
    thread_.wait();
    delete anchor_;
  }
  quint16 start(const TestAuthority& a) {
    // anchor_ moves to thread_ so that the lambda invoked on it creates the server and its
    // connections on that thread.
    anchor_->moveToThread(&thread_);
    thread_.start();
    std::promise<quint16> port;
    // The lambda captures the promise by reference. This holds only because start blocks on the
    // future until set_value has run.
    QMetaObject::invokeMethod(anchor_, [&] {
      server_ = new QWebSocketServer("echo", QWebSocketServer::SecureMode);
      QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
      QFile key(a.serverKey);
      key.open(QIODevice::ReadOnly);
      conf.setPrivateKey(QSslKey(&key, QSsl::Ec));
      conf.setLocalCertificateChain(QSslCertificate::fromPath(a.serverCert));
      // The server asks for no client certificate. The client is given the test authority's CA
      // file to accept the server's chain.
      conf.setPeerVerifyMode(QSslSocket::VerifyNone);
      server_->setSslConfiguration(conf);
      QObject::connect(server_, &QWebSocketServer::newConnection, server_, [this] {
        QWebSocket* s = server_->nextPendingConnection();
        {
          std::lock_guard lock(m);
          // The requested path and query and the Authorization header are stored under m, because
          // the test thread reads them.
          target = s->requestUrl().toString(QUrl::RemoveScheme | QUrl::RemoveAuthority);
          authorization = s->request().rawHeader("Authorization");
        }
        QObject::connect(s, &QWebSocket::textMessageReceived, s, [this, s](const QString& t) {
          {
            std::lock_guard lock(m);
            received << QByteArray::fromBase64(t.toLatin1());
          }
          // The ping goes out before the echo, so the client meets it while waiting for its answer
          // and must answer it inside receiveData.
          s->ping("are you there");
          s->sendTextMessage(t);
        });
        QObject::connect(s, &QWebSocket::pong, s, [this](quint64, const QByteArray& payload) {
          std::lock_guard lock(m);
          pongs << payload;
        });
        QObject::connect(s, &QWebSocket::disconnected, s, [this, s] {
          std::lock_guard lock(m);
          closeCode = int(s->closeCode());
        });
      });
      // Listening on port 0 lets the system pick a free port. The promise gets 0 if listening
      // fails, which the test rejects.
      port.set_value(server_->listen(QHostAddress::LocalHost, 0) ? server_->serverPort() : 0);
    });
    return port.get_future().get();
  }
  // Waits for `ready` to hold; the ceiling only bounds a run that hangs.
  template <class F> bool waitFor(F ready) {
    // ready runs under m so it sees the fields consistently. The lock is released between tries so
    // the server thread can write.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (;;) {
      {
        std::lock_guard lock(m);
        if (ready()) return true;
      }
      if (std::chrono::steady_clock::now() > until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  std::mutex m;
  QString target;
  QByteArray authorization;
  QByteArrayList received, pongs;
  int closeCode = -1;

private:
  QThread thread_;
  QObject* anchor_ = new QObject;
  QWebSocketServer* server_ = nullptr;
};

} // namespace

TEST(CloudSocket, SpeaksToAStandardWebSocketServer) {
  const TestAuthority& authority = TestAuthority::instance();
  ASSERT_TRUE(authority.error.isEmpty()) << authority.error.toStdString();
  EchoServer server;
  const quint16 port = server.start(authority);
  ASSERT_NE(port, 0);

  velmora::model::RecordingPrompter prompter;
  CloudEndpoint e;
  e.host = "127.0.0.1";
  e.port = port;
  e.panelId = kPanelId;
  e.user = "123456";
  e.password = "654321";
  e.caFile = authority.caCert;
  CloudSocket cloud(e, &prompter);
  EXPECT_EQ(CloudSocket::stateName(cloud.state()), "hsDisconnected");
  // After the TLS connection and upgrade, the server side must have seen the panel path and Basic
  // credentials built from user and password.
  ASSERT_EQ(cloud.openConnection(), kStateConnected) << cloud.lastError().toStdString();
  EXPECT_EQ(CloudSocket::stateName(cloud.state()), "hsConnected");
  {
    std::lock_guard lock(server.m);
    EXPECT_EQ(server.target, QString("/ws/admin?centralID=") + kPanelId);
    EXPECT_EQ(server.authorization, "Basic " + ws::basicCredentials("123456", "654321"));
  }

  const QByteArray envelope = buildEnvelope(buildFrame(3, 1, false, QByteArray(64, 'e')));
  ASSERT_EQ(cloud.sendCommand(envelope, true), 1);
  // receiveData returns once the answer arrives: the 71 bytes of the echoed frame, a 64-byte
  // payload plus seven, unpacked from the envelope.
  quint8 frame[262] = {};
  ASSERT_EQ(cloud.receiveData(frame, sizeof frame, 30), 71); // ends when the answer comes
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(frame), 71),
            buildFrame(3, 1, false, QByteArray(64, 'e')));
  {
    std::lock_guard lock(server.m);
    // The server's own unmasking and Base64 decoding must give back the exact envelope, which
    // shows that the client masked its text frame correctly.
    EXPECT_EQ(server.received, QByteArrayList{envelope}); // unmasked right by the server
  }
  EXPECT_TRUE(server.waitFor([&] { return server.pongs == QByteArrayList{"are you there"}; }));
  // The client answered the server's ping with its payload while receiving, and counted one pong
  // sent.
  EXPECT_EQ(cloud.pongsSent(), 1);

  // After closeConnection the state is already disconnected, and the server must see close code
  // 1000, a normal closure.
  cloud.closeConnection();
  EXPECT_EQ(cloud.state(), kStateDisconnected);
  EXPECT_TRUE(server.waitFor([&] { return server.closeCode == 1000; }));
  // No information prompt may reach the user during the whole exchange.
  EXPECT_TRUE(prompter.informations.isEmpty()) << prompter.informations.join('|').toStdString();
  // Nothing is sent on a link that is down.
  EXPECT_EQ(cloud.sendCommand(envelope, true), 0);
}

TEST(CloudSocket, StateNames) {
  // Nine names for states 0 to 8. Any other value, below or above, maps to "null".
  const char* names[] = {"hsResolving",     "hsConnecting",   "hsConnected",
                         "hsDisconnecting", "hsDisconnected", "hsStatusText",
                         "ftpTransfer",     "ftpReady",       "ftpAborted"};
  for (int s = 0; s < 9; ++s) EXPECT_EQ(CloudSocket::stateName(s), names[s]);
  EXPECT_EQ(CloudSocket::stateName(9), "null");
  EXPECT_EQ(CloudSocket::stateName(-1), "null");
}
