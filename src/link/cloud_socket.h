// The cloud link: a WebSocket over TLS to the relay, naming the panel by its cloud identifier
// and carrying the installer's credentials; each envelope travels as the Base64 text of one
// message. The socket lives on a thread of its own, which answers pings and closes, joins the
// relay's messages into envelopes and hands each complete one to the exchange waiting in
// receiveData.
#pragma once

#include "cloud_link.h"
#include "cloud_receiver.h"

#include "model/prompter.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

class QSslSocket;
class QThread;

namespace velmora::link {

// Link states, with the names the connection dialog shows.
inline constexpr int kStateResolving = 0;
inline constexpr int kStateConnecting = 1;
inline constexpr int kStateConnected = 2;
inline constexpr int kStateDisconnecting = 3;
inline constexpr int kStateDisconnected = 4;

// The host named in the Origin line ("wss://" + this).
inline constexpr char kCloudOriginHost[] = "cloud.velmora.example";
inline constexpr quint16 kCloudDefaultPort = 443;

// Messages of the cloud link, shown through the prompter: source texts of the "CloudLink"
// context, shown through cloudText().
inline constexpr char kNoMatchHandshake[] = QT_TRANSLATE_NOOP(
    "CloudLink",
    "no match handshake...La centrale non risponde!!!\r\nRiprova...\r\nse il problema persiste "
    "verificare che la centrale sia connessa alla rete\r\nVerificare che si sia connessi al cloud");
inline constexpr char kSystemOffline[] = QT_TRANSLATE_NOOP("CloudLink", "System offline");
inline constexpr char kConnectionLost[] = QT_TRANSLATE_NOOP(
    "CloudLink",
    "Connection time out to cloud expired...!!\n\rPlease reconnect to the cloud before you "
    "update the data");
inline constexpr char kDisconnectError[] = QT_TRANSLATE_NOOP("CloudLink", "Disconnect");

// A message of the cloud link as the person reads it.
QString cloudText(const char* message);

struct CloudEndpoint {
  QString host;
  quint16 port = kCloudDefaultPort;
  QString panelId;  // the panel's cloud identifier (32 characters)
  QString user;     // the installer code
  QString password; // the remote-management code
  // A PEM file of authorities trusted beside the system's (private relays, tests).
  QString caFile;
  QString originHost = QString::fromLatin1(kCloudOriginHost);
  // How long openConnection waits for the TLS connection and the relay's handshake answer.
  int connectTimeoutMs = 15000;
};

class CloudSocket final : public QObject, public CloudLink {
  Q_OBJECT
public:
  // `prompter` shows the link's messages; it is called on the thread that owns this object
  // only (from the calls below, or from its event loop).
  explicit CloudSocket(CloudEndpoint endpoint, model::Prompter* prompter = nullptr);
  ~CloudSocket() override;
  CloudSocket(const CloudSocket&) = delete;
  CloudSocket& operator=(const CloudSocket&) = delete;

  // Opens the TLS connection with the relay's certificate verified, sends the opening request
  // and waits for the relay's answer. Returns 2 once the upgrade is accepted, 4 otherwise (the
  // reason in lastError(), and as a message). Does nothing but report the state unless the
  // state is 4.
  int openConnection();
  // Closes the link (with a close frame when it is up) and drops what has not been read.
  void closeConnection();

  // Sends one message: the Base64 text of the bytes with `text` set (a 263-byte envelope gives
  // 352 characters), else the bytes as a binary message; one masked frame. Only while the
  // state is 2. Any answer still held from an earlier request is dropped first, so a late
  // answer is never taken for the answer to this one.
  int sendCommand(QByteArrayView bytes, bool text) override;
  // Waits for the answer to the last request. A page answer that turns up late, for a request
  // whose wait has already given up, is dropped on arrival rather than taken for the answer to
  // a later request for another page.
  int receiveData(quint8* destination, int capacity, int seconds) override;

  // The prompter of the link's messages, from now on (call on the thread that owns this
  // object). A link connected elsewhere (on a worker) gets it once it is up.
  void setPrompter(model::Prompter* prompter) { prompter_ = prompter; }

  int state() const;
  static QString stateName(int state);

  const CloudEndpoint& endpoint() const { return endpoint_; }
  QString lastError() const;
  // The opening request as last sent.
  QByteArray handshakeRequest() const;
  // Pongs sent in answer to the relay's pings, and relay messages ignored (not Base64, too
  // large, pieces that do not make an envelope).
  int pongsSent() const;
  int ignoredMessages() const;
  // Late answers dropped (see receiveData).
  int lateAnswersDropped() const;

  // Hands the messages raised on the socket thread to the prompter. Called by every call
  // above and, in a program with an event loop, as soon as a message is raised.
  void deliverMessages();

signals:
  void messageRaised();

private:
  enum class Upgrade { Idle, Pending, Accepted, Failed };

  bool startThread();
  // Runs fn on the socket thread and waits up to timeoutMs for it; false when it did not run.
  bool runOnSocket(const std::function<void()>& fn, int timeoutMs);
  void raise(const QString& message); // any thread

  // Socket thread only.
  void setupSocket();
  void onStateChanged(int socketState);
  void onEncrypted();
  void onReadyRead();
  void onError();
  void process(QByteArrayView bytes);
  void writeFrame(quint8 opcode, QByteArrayView payload);
  void closeLink(quint16 code, bool graceful);
  void failUpgrade(const QString& reason, const QString& message);

  CloudEndpoint endpoint_;
  model::Prompter* prompter_;
  QThread* thread_ = nullptr;
  QObject* anchor_ = nullptr;    // lives on thread_: the context of calls queued there
  QSslSocket* socket_ = nullptr; // lives on thread_

  // Socket-thread state.
  CloudReceiver receiver_;
  QByteArray header_;
  QByteArray key_;
  QStringList sslErrors_;
  bool closingByUs_ = false;
  bool quiet_ = false; // the end of the link is already explained (central is null)

  mutable std::mutex m_;
  std::condition_variable cv_;
  int state_ = kStateDisconnected;
  Upgrade upgrade_ = Upgrade::Idle;
  std::deque<QByteArray> envelopes_;
  QStringList messages_;
  QString lastError_;
  QByteArray request_;
  int pongs_ = 0;
  int ignored_ = 0;
  int lateDropped_ = 0;
  // Command and page (COMMAND2, COMMAND1 without the write flag) of the request in flight, and
  // of the last requests whose waits gave up; -1: none.
  int current_ = -1;
  std::deque<int> abandoned_;
};

} // namespace velmora::link
