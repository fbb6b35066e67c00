/*
 * Runs a TLS WebSocket server, on a thread of its own, that stands in for the cloud relay in front
 * of a PanelSim. start() loads the key and certificate, creates Server on that thread through the
 * anchor object, and blocks on a promise until listening succeeds or fails. stop() deletes Server
 * on the same thread and then ends the thread. Each socket gets a Conn that gathers the opening
 * request, checks it and upgrades. After that it decodes frames, reads each data message as a
 * Base64 envelope and answers it from the panel. Counters, recorded requests, refusals and the log
 * sink are shared with other threads under m_.
 */
#include "relay.h"

#include "link/frame.h"
#include "link/websocket.h"

#include <QFile>
#include <QHostAddress>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

#include <chrono>
#include <cstring>
#include <future>
#include <map>
#include <memory>
#include <thread>

namespace velmora::sim {

namespace ws = link::ws;

namespace {

// An opening request that grows past this many bytes without its empty line is refused in onRead.
constexpr qsizetype kMaxRequest = 16384;

// A valid envelope: its header, its 16-bit sum and its end byte.
bool validEnvelope(const QByteArray& e) {
  // The size is checked first so the fixed offsets below stay inside the data. The sum is read
  // big-endian, high byte at 260, and compared with checksumWord of the whole envelope.
  if (e.size() != link::kEnvelopeSize) return false;
  const auto* b = reinterpret_cast<const quint8*>(e.constData());
  const quint8 header[5] = {0x02, 0x00, 0xFF, 0x00, 0x63};
  if (std::memcmp(b, header, 5) != 0 || b[262] != link::kEtx) return false;
  return link::checksumWord(b, link::kEnvelopeSize) == quint16(b[260] << 8 | b[261]);
}

} // namespace

// Each character becomes a zero byte followed by its low byte, and two zero bytes close the text.
// Example: user "a" and password "b" give 00 61 00 3A 00 62 00 00, eight bytes, which are twelve
// Base64 characters. Characters above U+00FF lose their high byte.
QByteArray CloudRelay::credentialsText(const QString& user, const QString& password) {
  QByteArray bytes;
  for (QChar c : user + QLatin1Char(':') + password) {
    bytes.append('\0');
    bytes.append(char(c.unicode() & 0xFF));
  }
  bytes.append('\0');
  bytes.append('\0');
  return bytes.toBase64();
}

// Created and deleted on the relay thread, and its sockets and timers belong to it, so conns is
// only touched from that thread.
struct CloudRelay::Server : QTcpServer {
  // The state of one socket. request gathers bytes until the opening request is whole. upgraded
  // switches onRead to frames. reader keeps partial frames between reads.
  struct Conn {
    QSslSocket* socket = nullptr;
    QByteArray request;
    bool upgraded = false;
    ws::FrameReader reader{ws::FrameReader::Side::Server};
  };

  CloudRelay& relay;
  QSslConfiguration tls;
  // Held through unique_ptr so a Conn keeps its address while the map changes; the readyRead slot
  // keeps a raw Conn pointer.
  std::map<QSslSocket*, std::unique_ptr<Conn>> conns;

  Server(CloudRelay& r, QSslConfiguration conf) : relay(r), tls(std::move(conf)) {}
  ~Server() override {
    close();
    // Cut every connection before the bookkeeping goes away.
    for (auto& [s, c] : conns) {
      // Unhooked first: abort can emit disconnected, and that slot would erase from conns while
      // this loop walks it.
      QObject::disconnect(s, nullptr, this, nullptr);
      s->abort();
    }
    conns.clear();
  }

  void incomingConnection(qintptr descriptor) override {
    auto* s = new QSslSocket(this);
    if (!s->setSocketDescriptor(descriptor)) {
      delete s;
      return;
    }
    s->setSslConfiguration(tls);
    auto conn = std::make_unique<Conn>();
    conn->socket = s;
    Conn* c = conn.get();
    conns[s] = std::move(conn);
    // The slot captures c directly. It stays valid until the disconnected slot erases the entry,
    // and deleteLater keeps the socket alive past the current event.
    connect(s, &QIODevice::readyRead, this, [this, c] { onRead(*c); });
    connect(s, &QAbstractSocket::disconnected, this, [this, s] {
      conns.erase(s);
      s->deleteLater();
    });
    connect(s, &QSslSocket::sslErrors, this, [this](const QList<QSslError>& errors) {
      for (const QSslError& e : errors) relay.log(QStringLiteral("TLS: ") + e.errorString());
    });
    relay.log(QStringLiteral("connection from %1").arg(s->peerAddress().toString()));
    s->startServerEncryption();
  }

  void write(Conn& c, const QByteArray& bytes) {
    // With chunkBytes 10, 25 bytes leave as pieces of 10, 10 and 5. Each is flushed, waited on for
    // up to 100 ms and followed by 2 ms of sleep, which blocks the relay thread meanwhile.
    const int chunk = relay.options_.chunkBytes;
    if (chunk <= 0) {
      c.socket->write(bytes);
      c.socket->flush();
      return;
    }
    // Dribble: each piece its own TLS record, a little apart, so the tool reads them apart.
    for (qsizetype i = 0; i < bytes.size(); i += chunk) {
      c.socket->write(bytes.mid(i, chunk));
      c.socket->flush();
      c.socket->waitForBytesWritten(100);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }

  // Records the reason for refusals(), answers 403 and closes. The Conn stays in conns until
  // disconnected arrives.
  void refuse(Conn& c, const QString& reason) {
    {
      std::lock_guard lock(relay.m_);
      relay.refusals_ << reason;
    }
    relay.log(QStringLiteral("refused: ") + reason);
    c.socket->write("HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    c.socket->flush();
    c.socket->disconnectFromHost();
  }

  // Checks the opening request line by line against what the tool must send.
  QString checkRequest(const QByteArray& request, QByteArray* key) {
    const RelayOptions& o = relay.options_;
    // The request ends with the empty line: nothing follows its last line feed.
    QList<QByteArray> lines = request.split('\n');
    // Drops what follows the last line feed. That is empty here, because onRead passes the request
    // up to and including its CR LF CR LF.
    lines.removeLast();
    for (QByteArray& l : lines) {
      if (!l.endsWith('\r')) return QStringLiteral("a line not ended by CR LF");
      l.chop(1);
    }
    // Index 0 is the request line, 1 to 9 are the header lines in fixed order, and 10 is the empty
    // line. The message leaves out the empty line, so 12 lines report "11 lines".
    if (lines.size() != 11 || !lines[10].isEmpty())
      return QStringLiteral("%1 lines instead of 10 and the empty line").arg(lines.size() - 1);

    const QByteArray get = lines[0];
    const QByteArray prefix = "GET /ws/admin?centralID=";
    const QByteArray suffix = " HTTP/1.1";
    if (!get.startsWith(prefix) || !get.endsWith(suffix))
      return QStringLiteral("request line \"%1\"").arg(QString::fromLatin1(get));
    const QByteArray id = get.mid(prefix.size(), get.size() - prefix.size() - suffix.size());
    // With no uid option, any identifier of 32 bytes passes.
    if (o.uid ? id != o.uid->toLatin1() : id.size() != 32)
      return QStringLiteral("panel identifier \"%1\"").arg(QString::fromLatin1(id));

    const QByteArray keyPrefix = "Sec-WebSocket-Key: ";
    if (!lines[6].startsWith(keyPrefix)) return QStringLiteral("line 7 is not the key");
    *key = lines[6].mid(keyPrefix.size());
    // The key must be exactly 24 characters that decode to 16 bytes. Any such key is accepted and
    // echoed through acceptKeyFor.
    if (key->size() != 24 || QByteArray::fromBase64(*key).size() != 16)
      return QStringLiteral("key \"%1\" is not 16 bytes in Base64").arg(QString::fromLatin1(*key));

    const QByteArray authPrefix = "Authorization: Basic ";
    if (!lines[9].startsWith(authPrefix)) return QStringLiteral("line 10 is not the credentials");
    const QByteArray credentials = lines[9].mid(authPrefix.size());
    // Credentials must match exactly only when both user and password are set; if either is
    // missing, any non-empty text passes.
    if (o.user && o.password) {
      if (credentials != credentialsText(*o.user, *o.password))
        return QStringLiteral("credentials text \"%1\"").arg(QString::fromLatin1(credentials));
    } else if (credentials.isEmpty()) {
      return QStringLiteral("no credentials text");
    }

    // Indexed by line index minus one. Entry 5 holds the place of the key line, which the loop
    // skips, and Host must carry the listen address option.
    const QByteArray expected[] = {
        "Pragma: no-cache",
        "Cache-Control: no-cache",
        "Host: " + o.host.toLatin1(),
        "Upgrade: websocket",
        "Connection: Upgrade",
        {},
        "Origin: wss://" + o.originHost.toLatin1(),
        "Sec-WebSocket-Version: 13",
    };
    for (int i = 1; i <= 8; ++i) {
      if (i == 6) continue;
      if (lines[i] != expected[i - 1])
        return QStringLiteral("line %1 \"%2\" instead of \"%3\"")
            .arg(i + 1)
            .arg(QString::fromLatin1(lines[i]), QString::fromLatin1(expected[i - 1]));
    }
    return {};
  }

  void onRead(Conn& c) {
    const QByteArray data = c.socket->readAll();
    if (c.upgraded) {
      onFrames(c, data);
      return;
    }
    c.request.append(data);
    const qsizetype end = c.request.indexOf("\r\n\r\n");
    if (end < 0) {
      if (c.request.size() > kMaxRequest) refuse(c, QStringLiteral("request too long"));
      return;
    }
    // end is where CR LF CR LF starts, so end + 4 includes it. Bytes after it that arrived in the
    // same read are already frame data.
    const QByteArray request = c.request.left(end + 4);
    const QByteArray rest = c.request.mid(end + 4);
    c.request.clear();
    {
      std::lock_guard lock(relay.m_);
      // Recorded before the check, so refused requests appear in requests() too.
      relay.requests_ << request;
    }
    QByteArray key;
    const QString problem = checkRequest(request, &key);
    if (!problem.isEmpty()) return refuse(c, problem);
    // Applied only to requests that passed every check, so a malformed request is still reported
    // for its own fault.
    if (relay.options_.refuse) return refuse(c, QStringLiteral("told to refuse"));
    c.upgraded = true;
    // The 101 reply goes through write, so chunkBytes dribbles it too.
    write(c, "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
             "Sec-WebSocket-Accept: " +
                 ws::acceptKeyFor(key) + "\r\n\r\n");
    relay.log(QStringLiteral("upgraded"));
    // Frames that arrived with the request are handled now, since no further readyRead brings them
    // again.
    if (!rest.isEmpty()) onFrames(c, rest);
  }

  void onFrames(Conn& c, const QByteArray& data) {
    QList<ws::Message> messages;
    // feed returns false on a framing error but still yields the messages decoded before it. Those
    // are handled first, then the close below is sent.
    const bool ok = c.reader.feed(data, &messages);
    for (const ws::Message& m : messages) {
      switch (m.opcode) {
      case ws::kPing:
        write(c, ws::encodeFrame(ws::kPong, m.payload, std::nullopt));
        break;
      case ws::kPong: {
        std::lock_guard lock(relay.m_);
        ++relay.pongs_;
        break;
      }
      case ws::kClose: {
        {
          std::lock_guard lock(relay.m_);
          ++relay.closes_;
        }
        // Echoes at most the first two payload bytes and returns, so later messages in this read
        // and any framing error are ignored.
        write(c, ws::encodeFrame(ws::kClose, m.payload.left(2), std::nullopt));
        c.socket->disconnectFromHost();
        return;
      }
      default:
        // Any other opcode is a data message whose payload is the Base64 text of one envelope.
        onEnvelope(c, QByteArray::fromBase64(m.payload));
      }
    }
    if (!ok) {
      relay.log(QStringLiteral("framing error: ") + c.reader.error());
      write(c, ws::encodeFrame(ws::kClose, ws::closePayload(c.reader.errorCode()), std::nullopt));
      c.socket->disconnectFromHost();
    }
  }

  void onEnvelope(Conn& c, const QByteArray& envelope) {
    // An invalid envelope is only counted; nothing is sent and the connection stays open.
    if (!validEnvelope(envelope)) {
      std::lock_guard lock(relay.m_);
      ++relay.badEnvelopes_;
      return;
    }
    const RelayOptions& o = relay.options_;
    if (o.centralNull) {
      write(c, ws::encodeFrame(ws::kText, QByteArrayView("central is null"), std::nullopt));
      return;
    }
    int answered;
    {
      std::lock_guard lock(relay.m_);
      answered = relay.answered_;
    }
    // answered_ counts over every connection. With dropAfter 2, the third valid envelope on any
    // connection aborts its socket unanswered; with dropAfter 0, the first one does.
    if (o.dropAfter >= 0 && answered >= o.dropAfter) {
      relay.log(QStringLiteral("dropping the connection"));
      c.socket->abort();
      return;
    }
    const Reply reply = relay.panel_.respond(link::frameFromEnvelope(envelope));
    // An empty reply leaves the envelope unanswered and uncounted.
    if (reply.bytes.isEmpty()) return;
    {
      std::lock_guard lock(relay.m_);
      // Counted before any delay, so answered() can run ahead of what the tool has received.
      ++relay.answered_;
    }
    const QByteArray answer = link::buildEnvelope(reply.bytes);
    QByteArray out;
    // The cut falls at byte 100 of the envelope, and each part is the Base64 of its own bytes.
    if (o.split) {
      // Two messages whose decoded sizes add up to the envelope.
      out = ws::encodeFrame(ws::kText, answer.left(100).toBase64(), std::nullopt) +
            ws::encodeFrame(ws::kText, answer.mid(100).toBase64(), std::nullopt);
    } else {
      out = ws::encodeFrame(ws::kText, answer.toBase64(), std::nullopt);
    }
    // The delayed sends capture the socket, not the Conn. The Conn may be erased before the timer
    // fires, so each send looks the socket up again.
    QSslSocket* s = c.socket;
    auto send = [this, s, out] {
      auto it = conns.find(s);
      if (it != conns.end() && s->state() == QAbstractSocket::ConnectedState)
        write(*it->second, out);
    };
    int delay = int(reply.delayMs);
    if (o.ping) {
      const QByteArray ping = ws::encodeFrame(ws::kPing, "relay", std::nullopt);
      // Without a gap the ping and the answer leave in one piece.
      if (o.pingGapMs <= 0 && delay <= 0) {
        write(c, ping + out);
        return;
      }
      // The ping goes at the reply's delay and the answer pingGapMs later: delay 50 and gap 100
      // send the ping at 50 ms and the answer at 150 ms. The timers are tied to this Server and
      // die with it.
      QTimer::singleShot(delay, this, [this, s, ping] {
        auto it = conns.find(s);
        if (it != conns.end()) write(*it->second, ping);
      });
      delay += o.pingGapMs;
    }
    if (delay <= 0)
      send();
    else
      QTimer::singleShot(delay, this, send);
  }
};

CloudRelay::CloudRelay(PanelSim& panel, RelayOptions options)
    : panel_(panel), options_(std::move(options)) {}

CloudRelay::~CloudRelay() {
  stop();
}

void CloudRelay::setLogSink(std::function<void(const QString&)> sink) {
  std::lock_guard lock(m_);
  log_ = std::move(sink);
}

// The sink is copied under the lock and called outside it, so a sink that calls the accessors,
// which also take m_, does not deadlock.
void CloudRelay::log(const QString& line) {
  std::function<void(const QString&)> sink;
  {
    std::lock_guard lock(m_);
    sink = log_;
  }
  if (sink) sink(line);
}

bool CloudRelay::start(QString* error) {
  auto fail = [error](const QString& text) {
    if (error) *error = text;
    return false;
  };
  if (!QSslSocket::supportsSsl()) return fail(QStringLiteral("TLS is not available"));
  QFile keyFile(options_.keyFile);
  if (!keyFile.open(QIODevice::ReadOnly))
    return fail(options_.keyFile + QStringLiteral(": ") + keyFile.errorString());
  // The key is tried as EC, then as RSA. seek(0) rewinds what the first attempt read.
  QSslKey key(&keyFile, QSsl::Ec, QSsl::Pem);
  if (key.isNull()) {
    keyFile.seek(0);
    key = QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem);
  }
  if (key.isNull()) return fail(options_.keyFile + QStringLiteral(": not a PEM private key"));
  const QList<QSslCertificate> chain = QSslCertificate::fromPath(options_.certFile, QSsl::Pem);
  if (chain.isEmpty()) return fail(options_.certFile + QStringLiteral(": no PEM certificate"));
  QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
  conf.setProtocol(QSsl::TlsV1_2OrLater);
  conf.setPeerVerifyMode(QSslSocket::VerifyNone); // the tool shows no certificate
  conf.setLocalCertificateChain(chain);
  conf.setPrivateKey(key);

  // invokeMethod runs its lambda on the thread the anchor was moved to, so Server and its sockets
  // are made and used there.
  thread_ = new QThread;
  thread_->setObjectName(QStringLiteral("cloud relay"));
  anchor_ = new QObject;
  anchor_->moveToThread(thread_);
  thread_->start();
  // The caller waits on the promise for the listen result: empty on success, the server's error
  // text otherwise.
  auto result = std::make_shared<std::promise<QString>>();
  QMetaObject::invokeMethod(anchor_, [this, conf, result] {
    server_ = new Server(*this, conf);
    QHostAddress address;
    // A host option that is not an address falls back to loopback, while checkRequest still
    // expects the option text on the Host line.
    if (!address.setAddress(options_.host)) address = QHostAddress::LocalHost;
    if (!server_->listen(address, options_.port)) {
      result->set_value(server_->errorString());
      delete server_;
      server_ = nullptr;
      return;
    }
    {
      std::lock_guard lock(m_);
      // With port 0 this stores the port the system picked, which port() then reports.
      port_ = server_->serverPort();
    }
    result->set_value(QString());
  });
  const QString problem = result->get_future().get();
  if (!problem.isEmpty()) {
    stop();
    return fail(problem);
  }
  return true;
}

void CloudRelay::stop() {
  // Returns at once when not started or already stopped, so the destructor's call after an
  // explicit stop does nothing.
  if (!thread_) return;
  auto done = std::make_shared<std::promise<void>>();
  // Server is deleted on its own thread, which cuts every connection there, and only then is the
  // thread told to quit.
  QMetaObject::invokeMethod(anchor_, [this, done] {
    delete server_;
    server_ = nullptr;
    done->set_value();
  });
  done->get_future().wait();
  thread_->quit();
  thread_->wait();
  // The anchor is deleted only after the thread has finished.
  delete anchor_;
  delete thread_;
  anchor_ = nullptr;
  thread_ = nullptr;
}

quint16 CloudRelay::port() const {
  std::lock_guard lock(m_);
  return port_;
}

// Each accessor returns a copy taken under m_, because the relay thread updates these fields while
// tests read them.
QByteArrayList CloudRelay::requests() const {
  std::lock_guard lock(m_);
  return requests_;
}

QStringList CloudRelay::refusals() const {
  std::lock_guard lock(m_);
  return refusals_;
}

int CloudRelay::answered() const {
  std::lock_guard lock(m_);
  return answered_;
}

int CloudRelay::badEnvelopes() const {
  std::lock_guard lock(m_);
  return badEnvelopes_;
}

int CloudRelay::pongs() const {
  std::lock_guard lock(m_);
  return pongs_;
}

int CloudRelay::closes() const {
  std::lock_guard lock(m_);
  return closes_;
}

} // namespace velmora::sim
