// Watches what the panel sent back, request by request, so that a failed transfer can say in
// one line what was seen besides its end message: a refused log-in with its answer byte,
// requests that got no answer at all, answers with a wrong checksum, requests the panel refused.
// AnswerWatch stands between the exchange and a serial link, CloudAnswerWatch between the exchange
// and the cloud link.
#pragma once

#include "link/cloud_link.h"
#include "link/link.h"

namespace velmora::cli {

class AnswerWatch final : public link::ForwardingLink {
public:
  struct Seen {
    int requests = 0;
    int silent = 0;       // requests after which not one byte arrived
    int badChecksum = 0;  // answers whose framing was right but whose checksum was not
    int malformed = 0;    // other answers the exchange could not accept
    int logInAnswer = -1; // first payload byte of the last accepted log-in answer
    int refused = 0;      // requests other than the log-in answered with a refusing status
    int refusedCommand = -1, refusedStatus = -1; // the last of them
    bool cloud = false;                          // the answers came through the cloud relay
  };
  Seen seen() const;
  // A request for `command` went out; an answer of `count` bytes (a panel frame) came back.
  void noteRequest(int command);
  void noteAnswer(const quint8* frame, int count);
  void setCloud(bool cloud) { seen_.cloud = cloud; }

  qint64 send(const char* data, qint64 size) override;
  int receive(char* buffer, int maxBytes, int gapMs, link::ReceiveEnd end) override;

private:
  Seen seen_;
  int command_ = -1;
  bool answered_ = true; // the current request got at least one byte
};

// The cloud link's counterpart: notes the envelopes' requests and answers in an AnswerWatch.
class CloudAnswerWatch final : public link::CloudLink {
public:
  CloudAnswerWatch(link::CloudLink* inner, AnswerWatch* notes) : inner_(inner), notes_(notes) {}
  int sendCommand(QByteArrayView bytes, bool text) override;
  int receiveData(quint8* destination, int capacity, int seconds) override;

private:
  link::CloudLink* inner_;
  AnswerWatch* notes_;
};

// The line that says what was seen, or an empty text when nothing stands out.
QString describeSeen(const AnswerWatch::Seen& seen);

} // namespace velmora::cli
