// A cloud relay in front of the simulated panel: serves WebSocket over TLS, checks the tool's
// opening request line by line (path, panel identifier, header lines, credentials text), and
// answers every envelope with the panel's answer in an envelope. It can be told to misbehave the
// ways a real relay or network does: split envelopes, ping, refuse the upgrade, report the panel
// offline, drop the connection, or dribble its bytes.
#pragma once

#include "panel_sim.h"

#include <QByteArrayList>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <optional>

class QThread;
class QObject;

namespace velmora::sim {

struct RelayOptions {
  QString host = QStringLiteral("127.0.0.1"); // address to listen on, and the expected Host line
  quint16 port = 0;                           // 0: any free port (see CloudRelay::port())
  QString certFile;                           // PEM certificate chain of the relay
  QString keyFile;                            // PEM private key
  QString originHost = QStringLiteral("cloud.velmora.example"); // expected after "wss://"
  // When set, the panel identifier and codes the request must carry; otherwise any identifier
  // of 32 characters and any credentials text are taken.
  std::optional<QString> uid;
  std::optional<QString> user;
  std::optional<QString> password;

  bool split = false;       // send every answer envelope as two messages
  bool ping = false;        // send a ping before every answer ...
  int pingGapMs = 100;      // ... and the answer this long after it
  bool refuse = false;      // refuse every opening request
  bool centralNull = false; // answer "central is null" instead of the panel
  int dropAfter = -1;       // answer this many envelopes, then drop the connection
  int chunkBytes = 0;       // write in pieces of this many bytes, 2 ms apart (0: at once)
};

class CloudRelay {
public:
  CloudRelay(PanelSim& panel, RelayOptions options);
  ~CloudRelay();
  CloudRelay(const CloudRelay&) = delete;
  CloudRelay& operator=(const CloudRelay&) = delete;

  // Loads the certificate and key and listens, on a thread of its own. False with a reason.
  bool start(QString* error);
  void stop();
  quint16 port() const;

  // One line per event (connection, refusal with its reason, envelope answered), from the
  // relay's thread.
  void setLogSink(std::function<void(const QString&)> sink);

  // What the relay saw, for tests.
  QByteArrayList requests() const; // opening requests as received
  QStringList refusals() const;    // why requests were refused
  int answered() const;            // envelopes answered
  int badEnvelopes() const;        // messages that were not a valid envelope
  int pongs() const;               // pongs received
  int closes() const;              // close frames received

  // The credentials text for an all-ASCII user and password: Base64 of 00 c1 00 c2 ... 00 cn
  // 00 00, the characters of user + ":" + password.
  static QByteArray credentialsText(const QString& user, const QString& password);

private:
  struct Server;
  friend struct Server;
  void log(const QString& line);

  PanelSim& panel_;
  RelayOptions options_;
  QThread* thread_ = nullptr;
  QObject* anchor_ = nullptr;
  Server* server_ = nullptr; // lives on thread_

  mutable std::mutex m_;
  quint16 port_ = 0;
  QByteArrayList requests_;
  QStringList refusals_;
  int answered_ = 0;
  int badEnvelopes_ = 0;
  int pongs_ = 0;
  int closes_ = 0;
  std::function<void(const QString&)> log_;
};

} // namespace velmora::sim
