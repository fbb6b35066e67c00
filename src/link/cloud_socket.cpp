/*
 * Implements CloudLink over TLS and a WebSocket upgrade. The QSslSocket lives on a private thread,
 * while the caller's thread blocks in openConnection, sendCommand and receiveData. The caller's
 * thread hands work over through runOnSocket, which queues a lambda to an anchor object on that
 * thread and waits on a promise. The socket thread's handlers update state_, upgrade_, envelopes_
 * and the counters under m_ and wake waiters through cv_. Messages for the user are queued by
 * raise and shown by deliverMessages on the owner's thread only. Answers to requests that were
 * given up are recognised by their command and page, then dropped.
 */
#include "cloud_socket.h"

#include "frame.h"

#include <QCoreApplication>
#include <QFile>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>

namespace velmora::link {

QString cloudText(const char* message) {
  return QCoreApplication::translate("CloudLink", message);
}

namespace {

// How many given-up requests are remembered; the relay answers in order, so a late answer
// comes soon or never.
constexpr size_t kAbandonedKept = 8;

// The command and page a frame is about, as one number; -1 for a short answer (it names no
// command) or something that is not a frame.
int subjectOf(QByteArrayView frame) {
  // With command2 0x12 and command1 0x85, the top bit of command1 is masked off, giving (0x12 <<
  // 8) | 0x05 = 0x1205.
  if (frame.size() < kFrameOverhead || quint8(frame[0]) != kStx || frame[kOffCommand2] == 0)
    return -1;
  return quint8(frame[kOffCommand2]) << 8 | (quint8(frame[kOffCommand1]) & 0x7F);
}

// Writes queued on the socket thread are done in well under this; it only bounds a wedged
// thread.
constexpr int kCallTimeoutMs = 5000;
constexpr int kCloseWaitMs = 1000;

int stateFromSocket(int socketState) {
  switch (QAbstractSocket::SocketState(socketState)) {
  case QAbstractSocket::HostLookupState:
    return kStateResolving;
  case QAbstractSocket::ConnectingState:
  case QAbstractSocket::ConnectedState: // the upgrade is still to come
    return kStateConnecting;
  case QAbstractSocket::ClosingState:
    return kStateDisconnecting;
  default:
    return kStateDisconnected;
  }
}

} // namespace

CloudSocket::CloudSocket(CloudEndpoint endpoint, model::Prompter* prompter)
    : endpoint_(std::move(endpoint)), prompter_(prompter) {
  // Raised on the socket thread, delivered on the owner's thread by its event loop.
  connect(this, &CloudSocket::messageRaised, this, &CloudSocket::deliverMessages,
          Qt::QueuedConnection);
}

CloudSocket::~CloudSocket() {
  // The link is closed while the socket thread still runs, because closeConnection needs that
  // thread.
  if (state() == kStateConnected) closeConnection();
  if (thread_) {
    // The socket is deleted on the thread that created it. The thread is then stopped before the
    // anchor and the thread object are freed.
    runOnSocket(
        [this] {
          delete socket_;
          socket_ = nullptr;
        },
        kCallTimeoutMs);
    thread_->quit();
    thread_->wait();
    delete anchor_; // its thread has ended: nothing can reach it any more
    delete thread_;
  }
}

QString CloudSocket::stateName(int state) {
  static const char* const names[] = {"hsResolving",     "hsConnecting",   "hsConnected",
                                      "hsDisconnecting", "hsDisconnected", "hsStatusText",
                                      "ftpTransfer",     "ftpReady",       "ftpAborted"};
  // Only 0 to 8 index the nine names; anything else gives "null".
  if (state < 0 || state > 8) return QStringLiteral("null");
  return QString::fromLatin1(names[state]);
}

int CloudSocket::state() const {
  std::lock_guard lock(m_);
  return state_;
}

QString CloudSocket::lastError() const {
  std::lock_guard lock(m_);
  return lastError_;
}

QByteArray CloudSocket::handshakeRequest() const {
  std::lock_guard lock(m_);
  return request_;
}

int CloudSocket::pongsSent() const {
  std::lock_guard lock(m_);
  return pongs_;
}

int CloudSocket::lateAnswersDropped() const {
  std::lock_guard lock(m_);
  return lateDropped_;
}

int CloudSocket::ignoredMessages() const {
  std::lock_guard lock(m_);
  return ignored_;
}

// Callable from either thread: the message is queued under the lock, and the queued signal makes
// the owner's event loop run deliverMessages.
void CloudSocket::raise(const QString& message) {
  {
    std::lock_guard lock(m_);
    messages_ << message;
  }
  emit messageRaised();
}

void CloudSocket::deliverMessages() {
  // When called on the socket thread, it returns and leaves the messages queued for the owner's
  // next call.
  if (QThread::currentThread() != thread()) return;
  QStringList pending;
  {
    std::lock_guard lock(m_);
    // Swapping empties the queue under the lock, so the prompter is called without m_ held and may
    // block.
    pending.swap(messages_);
  }
  if (prompter_)
    for (const QString& m : pending) prompter_->information(m);
}

bool CloudSocket::startThread() {
  // The thread is created once and reused for every later connection.
  if (thread_) return true;
  thread_ = new QThread;
  thread_->setObjectName(QStringLiteral("cloud link"));
  // Calls into the socket thread are queued to this object, which lives there.
  anchor_ = new QObject;
  anchor_->moveToThread(thread_);
  thread_->start();
  // The socket is made on its own thread, so all its notifications arrive there.
  return runOnSocket([this] { setupSocket(); }, kCallTimeoutMs) && socket_;
}

bool CloudSocket::runOnSocket(const std::function<void()>& fn, int timeoutMs) {
  if (!anchor_) return false;
  // On the socket thread itself the function runs directly, since waiting for a queued call there
  // would wait on the same thread forever.
  if (QThread::currentThread() == thread_) {
    fn();
    return true;
  }
  // The promise is shared with the lambda because the lambda can still run after a timeout. In
  // that case false is returned, but fn may run later.
  auto done = std::make_shared<std::promise<void>>();
  QMetaObject::invokeMethod(
      anchor_,
      [fn, done] {
        fn();
        done->set_value();
      },
      Qt::QueuedConnection);
  return done->get_future().wait_for(std::chrono::milliseconds(timeoutMs)) ==
         std::future_status::ready;
}

void CloudSocket::setupSocket() {
  socket_ = new QSslSocket;
  connect(socket_, &QAbstractSocket::stateChanged, socket_,
          [this](QAbstractSocket::SocketState s) { onStateChanged(int(s)); });
  connect(socket_, &QSslSocket::encrypted, socket_, [this] { onEncrypted(); });
  connect(socket_, &QIODevice::readyRead, socket_, [this] { onReadyRead(); });
  connect(socket_, &QAbstractSocket::errorOccurred, socket_, [this] { onError(); });
  connect(socket_, &QSslSocket::sslErrors, socket_, [this](const QList<QSslError>& errors) {
    for (const QSslError& e : errors) sslErrors_ << e.errorString();
  });
}

int CloudSocket::openConnection() {
  deliverMessages();
  // A link that is not disconnected, for example one already connected, returns its state without
  // reconnecting.
  if (state() != kStateDisconnected) return state();

  QList<QSslCertificate> authorities = QSslConfiguration::systemCaCertificates();
  if (!endpoint_.caFile.isEmpty()) {
    const QList<QSslCertificate> extra = QSslCertificate::fromPath(endpoint_.caFile, QSsl::Pem);
    // An empty result, from an unreadable file or one without PEM certificates, fails before any
    // thread is started.
    if (extra.isEmpty()) {
      const QString text =
          QCoreApplication::translate("CloudLink", "Cannot read the certificate authority file %1")
              .arg(endpoint_.caFile);
      {
        std::lock_guard lock(m_);
        lastError_ = text;
      }
      if (prompter_) prompter_->information(text);
      return kStateDisconnected;
    }
    authorities += extra;
  }
  if (!QSslSocket::supportsSsl() || !startThread()) {
    const QString text =
        QCoreApplication::translate("CloudLink", "TLS is not available on this machine");
    {
      std::lock_guard lock(m_);
      lastError_ = text;
    }
    if (prompter_) prompter_->information(text);
    return kStateDisconnected;
  }

  ws::HandshakeRequest hr;
  hr.host = endpoint_.host;
  hr.panelId = endpoint_.panelId;
  hr.originHost = endpoint_.originHost;
  hr.key = ws::makeHandshakeKey();
  hr.credentials = ws::basicCredentials(endpoint_.user, endpoint_.password);
  {
    // Reset under the lock before the socket thread starts connecting, so its handlers see Pending
    // and an empty answer queue.
    std::lock_guard lock(m_);
    request_ = ws::buildHandshakeRequest(hr);
    upgrade_ = Upgrade::Pending;
    state_ = kStateResolving;
    lastError_.clear();
    envelopes_.clear();
    abandoned_.clear();
    current_ = -1;
  }

  // The result is not checked here; a wedged thread shows up as the upgrade wait below running
  // out.
  runOnSocket(
      [this, authorities, key = hr.key] {
        receiver_ = CloudReceiver();
        header_.clear();
        key_ = key;
        sslErrors_.clear();
        closingByUs_ = false;
        quiet_ = false;
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.setProtocol(QSsl::TlsV1_2OrLater);
        conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
        conf.setCaCertificates(authorities);
        socket_->setSslConfiguration(conf);
        socket_->setPeerVerifyName(endpoint_.host);
        socket_->connectToHostEncrypted(endpoint_.host, endpoint_.port);
        socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
      },
      kCallTimeoutMs);

  bool timedOut = false;
  {
    std::unique_lock lock(m_);
    // Waits until the upgrade is decided: onReadyRead accepts it, and a disconnect (in
    // onStateChanged) or failUpgrade fails it.
    timedOut = !cv_.wait_for(lock, std::chrono::milliseconds(endpoint_.connectTimeoutMs),
                             [this] { return upgrade_ != Upgrade::Pending; });
  }
  if (timedOut) {
    runOnSocket(
        [this] {
          // quiet_ keeps the abort's error and state handlers from raising messages; the reason is
          // shown once, read back from lastError.
          quiet_ = true;
          failUpgrade(QCoreApplication::translate("CloudLink", "no answer from %1:%2 in time")
                          .arg(endpoint_.host)
                          .arg(endpoint_.port),
                      QString());
        },
        kCallTimeoutMs);
    const QString text = lastError();
    if (prompter_) prompter_->information(text);
  }
  deliverMessages();
  // Any state other than connected is reported as disconnected.
  return state() == kStateConnected ? kStateConnected : kStateDisconnected;
}

void CloudSocket::closeConnection() {
  deliverMessages();
  if (!thread_) return;
  const bool ran = runOnSocket(
      [this] {
        if (socket_->state() == QAbstractSocket::UnconnectedState) return;
        // closingByUs_ stops onStateChanged from reporting a lost connection and stops onError
        // from replacing lastError_.
        closingByUs_ = true;
        {
          std::lock_guard lock(m_);
          envelopes_.clear();
        }
        closeLink(ws::kCloseNormal, true);
      },
      kCallTimeoutMs);
  // Shown when the close did not finish on the socket thread within kCallTimeoutMs.
  if (!ran) raise(cloudText(kDisconnectError));
  deliverMessages();
}

int CloudSocket::sendCommand(QByteArrayView bytes, bool text) {
  deliverMessages();
  if (state() != kStateConnected || !thread_) return 0;
  const QByteArray payload = text ? bytes.toByteArray().toBase64() : bytes.toByteArray();
  // Only a buffer of envelope size is given a subject for late-answer tracking; anything else gets
  // -1.
  const int subject = bytes.size() == kEnvelopeSize ? subjectOf(frameFromEnvelope(bytes)) : -1;
  const quint8 opcode = text ? ws::kText : ws::kBinary;
  auto written = std::make_shared<bool>(false);
  const bool ran = runOnSocket(
      [this, payload, opcode, written, subject] {
        // The link may have gone down since the state was read.
        if (socket_->state() != QAbstractSocket::ConnectedState) return;
        {
          std::lock_guard lock(m_);
          if (state_ != kStateConnected) return;
          // Queued answers and any waiting piece are dropped, so nothing from an earlier answer is
          // taken as the reply to this request.
          envelopes_.clear();
          current_ = subject;
        }
        receiver_.resetEnvelope();
        const QByteArray frame = ws::encodeFrame(opcode, payload, ws::randomMaskKey());
        *written = socket_->write(frame) == frame.size();
        socket_->flush();
      },
      kCallTimeoutMs);
  deliverMessages();
  // 1 only when the lambda finished in time and the socket took every byte of the frame.
  return ran && *written ? 1 : 0;
}

int CloudSocket::receiveData(quint8* destination, int capacity, int seconds) {
  deliverMessages();
  QByteArray envelope;
  {
    std::unique_lock lock(m_);
    // A link that has gone down brings no answer: stop waiting at once.
    cv_.wait_for(lock, std::chrono::seconds(seconds),
                 [this] { return !envelopes_.empty() || state_ != kStateConnected; });
    if (!envelopes_.empty()) {
      envelope = envelopes_.front();
      envelopes_.pop_front();
    } else if (current_ >= 0) {
      // Given up: an answer to this request that still comes is late.
      abandoned_.push_back(current_);
      if (abandoned_.size() > kAbandonedKept) abandoned_.pop_front();
    }
    // Reset in every case. A later envelope for an abandoned subject then no longer matches
    // current_ and is dropped in process.
    current_ = -1;
  }
  deliverMessages();
  const QByteArray frame = frameFromEnvelope(envelope);
  // The copy is capped at capacity; the rest of a longer frame is lost.
  const int n = int(std::min<qsizetype>(frame.size(), capacity));
  if (n > 0) std::memcpy(destination, frame.constData(), size_t(n));
  return n;
}

// --- socket thread ---

void CloudSocket::onStateChanged(int socketState) {
  const int s = stateFromSocket(socketState);
  bool lost = false;
  {
    std::lock_guard lock(m_);
    // A link that was up and ends without anyone asking: the message is queued before the
    // state changes, so whoever wakes on the change finds it there.
    lost = s == kStateDisconnected && upgrade_ == Upgrade::Accepted && !closingByUs_ && !quiet_;
    if (lost) messages_ << cloudText(kConnectionLost);
    // Once an accepted link goes down, upgrade_ becomes Idle, so onReadyRead ignores any bytes
    // that still come.
    if (s == kStateDisconnected && upgrade_ == Upgrade::Accepted) upgrade_ = Upgrade::Idle;
    // Connected (2) is reached through the upgrade only; until then the link is connecting.
    if (!(state_ == kStateConnected && s == kStateConnecting)) state_ = s;
    // A disconnect before the upgrade was decided fails it and wakes openConnection, keeping a
    // reason onError may already have set.
    if (s == kStateDisconnected && upgrade_ == Upgrade::Pending) {
      upgrade_ = Upgrade::Failed;
      if (lastError_.isEmpty())
        lastError_ = QCoreApplication::translate("CloudLink", "connection closed by the relay");
    }
  }
  cv_.notify_all();
  if (lost) emit messageRaised();
}

void CloudSocket::onEncrypted() {
  QByteArray request;
  {
    std::lock_guard lock(m_);
    request = request_;
  }
  // The upgrade request goes out as soon as TLS is up; the answer is read in onReadyRead.
  socket_->write(request);
  socket_->flush();
}

void CloudSocket::onError() {
  QString text = socket_->errorString();
  // Certificate verification errors take the place of the socket's own error text.
  if (!sslErrors_.isEmpty())
    text = QCoreApplication::translate("CloudLink", "The relay's certificate was refused: ") +
           sslErrors_.join(QStringLiteral("; "));
  bool show = false;
  {
    std::lock_guard lock(m_);
    // During the upgrade the error becomes the reason and is shown unless quiet_. Afterwards only
    // the first error is kept, and none when we are closing.
    if (upgrade_ == Upgrade::Pending) {
      // A connection that never came up: its own error text is the message.
      lastError_ = text;
      show = !quiet_;
    } else if (lastError_.isEmpty() && !closingByUs_) {
      lastError_ = text;
    }
  }
  if (show) raise(text);
  // The abort leads to a disconnected state, which fails a pending upgrade in onStateChanged.
  if (socket_->state() != QAbstractSocket::UnconnectedState) socket_->abort();
}

void CloudSocket::onReadyRead() {
  const QByteArray data = socket_->readAll();
  Upgrade upgrade;
  {
    std::lock_guard lock(m_);
    upgrade = upgrade_;
  }
  if (upgrade == Upgrade::Accepted) {
    process(data);
    return;
  }
  // Bytes that come while the upgrade has failed or the link is Idle are dropped.
  if (upgrade != Upgrade::Pending) return;
  header_.append(data);
  const ws::HandshakeAnswer answer = ws::checkHandshakeAnswer(header_, key_);
  // An incomplete answer stays in header_ until more bytes arrive.
  if (answer.status == ws::HandshakeAnswer::Status::Incomplete) return;
  if (answer.status == ws::HandshakeAnswer::Status::Refused) {
    failUpgrade(QCoreApplication::translate("CloudLink", "handshake refused: ") + answer.reason,
                cloudText(kNoMatchHandshake));
    return;
  }
  // Bytes past the header length are the first WebSocket frames.
  const QByteArray rest = header_.mid(answer.headerLength);
  header_.clear();
  {
    std::lock_guard lock(m_);
    upgrade_ = Upgrade::Accepted;
    state_ = kStateConnected;
  }
  cv_.notify_all();
  // Frames that came in the same read as the answer.
  if (!rest.isEmpty()) process(rest);
}

void CloudSocket::failUpgrade(const QString& reason, const QString& message) {
  // The message is queued before anyone waiting is woken, so it is shown before what the
  // waiting caller says next.
  if (!message.isEmpty()) raise(message);
  {
    std::lock_guard lock(m_);
    upgrade_ = Upgrade::Failed;
    lastError_ = reason;
  }
  // Set before the abort, so neither onError nor onStateChanged reports the failure a second time.
  quiet_ = true;
  socket_->abort();
  {
    std::lock_guard lock(m_);
    state_ = kStateDisconnected;
  }
  cv_.notify_all();
}

void CloudSocket::process(QByteArrayView bytes) {
  const CloudReceiver::Events ev = receiver_.feed(bytes);
  for (const QByteArray& ping : ev.pings) {
    // Each ping is answered with a pong carrying the same payload.
    writeFrame(ws::kPong, ping);
    std::lock_guard lock(m_);
    ++pongs_;
  }
  {
    std::lock_guard lock(m_);
    // The assembler's running count is copied so callers can read it under m_.
    ignored_ = receiver_.assembler().ignored();
    for (const QByteArray& e : ev.envelopes) {
      const int subject = subjectOf(frameFromEnvelope(e));
      const auto late = std::find(abandoned_.begin(), abandoned_.end(), subject);
      // Dropped only if the subject names a command, is not the current request and is remembered
      // as abandoned; a match is removed, so it drops once. If 0x1205 was given up and 0x1301
      // sent, an answer for 0x1205 increments lateDropped_.
      if (subject >= 0 && subject != current_ && late != abandoned_.end()) {
        abandoned_.erase(late);
        ++lateDropped_;
        continue;
      }
      envelopes_.push_back(e);
    }
  }
  if (!ev.envelopes.empty()) cv_.notify_all();

  // The offline notice discards queued answers, shows the message once and closes the link.
  if (ev.centralNull) {
    {
      std::lock_guard lock(m_);
      envelopes_.clear();
      lastError_ = cloudText(kSystemOffline);
    }
    quiet_ = true;
    raise(cloudText(kSystemOffline));
    closeLink(ws::kCloseNormal, true);
  } else if (ev.closeReceived) {
    {
      std::lock_guard lock(m_);
      lastError_ = QCoreApplication::translate("CloudLink", "the relay closed the connection");
    }
    // Answer the close with the relay's own status code, then end the connection.
    const quint16 code = ev.closeBody.size() >= 2
                             ? quint16(quint8(ev.closeBody[0]) << 8 | quint8(ev.closeBody[1]))
                             : ws::kCloseNormal;
    closeLink(code, true);
  } else if (ev.protocolError) {
    {
      std::lock_guard lock(m_);
      lastError_ =
          QCoreApplication::translate("CloudLink", "WebSocket protocol error: ") + ev.error;
    }
    // A protocol error is answered with the reader's error code and an immediate abort, without
    // waiting for the relay.
    closeLink(ev.errorCode, false);
  }
}

void CloudSocket::writeFrame(quint8 opcode, QByteArrayView payload) {
  socket_->write(ws::encodeFrame(opcode, payload, ws::randomMaskKey()));
  socket_->flush();
}

void CloudSocket::closeLink(quint16 code, bool graceful) {
  // The close frame is sent only while the socket is still connected.
  if (socket_->state() == QAbstractSocket::ConnectedState) {
    writeFrame(ws::kClose, ws::closePayload(code));
    socket_->flush();
  }
  if (graceful && socket_->state() == QAbstractSocket::ConnectedState) {
    socket_->disconnectFromHost();
    // Blocks the socket thread up to kCloseWaitMs for the relay to end the connection, then
    // aborts.
    if (socket_->state() != QAbstractSocket::UnconnectedState &&
        !socket_->waitForDisconnected(kCloseWaitMs))
      socket_->abort();
  } else {
    socket_->abort();
  }
  {
    std::lock_guard lock(m_);
    // state_ is set here too, and waiters are woken, whatever notifications the socket gives
    // during the close.
    state_ = kStateDisconnected;
  }
  cv_.notify_all();
}

} // namespace velmora::link
