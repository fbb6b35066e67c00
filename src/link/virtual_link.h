// A link that runs on a virtual clock: bytes coming from the far end are scheduled at virtual
// times, and waiting for them advances the clock instead of sleeping. The in-process simulated
// panel and the tests use it, so silences of seconds cost nothing.
#pragma once

#include "link.h"

#include <QByteArray>
#include <QByteArrayList>

#include <deque>
#include <functional>

namespace velmora::link {

class VirtualLink : public Link {
public:
  // Called with every request sent; it schedules the far end's answer with deliver().
  using Responder = std::function<void(QByteArrayView sent)>;

  VirtualLink() = default;
  void setResponder(Responder responder) { responder_ = std::move(responder); }

  // Schedules incoming bytes arriving together `afterMs` after now.
  void deliver(double afterMs, QByteArrayView bytes);
  // Schedules incoming bytes one by one, the first `afterMs` after now, then one every
  // `msPerByte` (as a line paces them).
  void deliverPaced(double afterMs, QByteArrayView bytes, double msPerByte);

  double now() const { return now_; }
  void advance(double ms) { now_ += ms; }
  // Every request sent, in order.
  const QByteArrayList& sent() const { return sent_; }
  // Bytes scheduled but not handed out yet.
  qsizetype pendingBytes() const { return qsizetype(incoming_.size()); }
  // Makes open() fail (a port that cannot be opened) with the given code and text.
  void setOpenFailure(int code, const QString& text) {
    openFailure_ = code;
    openFailureText_ = text;
  }

  bool isOpen() const override { return open_; }
  bool open() override;
  void close() override;
  qint64 send(const char* data, qint64 size) override;
  int receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) override;
  void flush() override {}
  void markExchangeStart() override { start_ = now_; }
  bool elapsed(int ms) const override { return now_ - start_ > ms; }
  int lastError() const override { return error_; }
  QString lastErrorText() const override { return errorText_; }
  void clearError() override;

private:
  struct Byte {
    double at;
    char value;
  };
  Responder responder_;
  std::deque<Byte> incoming_;
  QByteArrayList sent_;
  double now_ = 0;
  double start_ = 0;
  bool open_ = true;
  int openFailure_ = 0;
  QString openFailureText_;
  int error_ = 0;
  QString errorText_ = QStringLiteral("OK");
};

} // namespace velmora::link
