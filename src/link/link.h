// The byte link to a panel, as the exchange needs it. The serial transport and the in-process
// simulated panel both implement it, so the exchange runs the same against either.
#pragma once

#include <QString>

namespace velmora::link {

// How a receive ends besides its byte limit and the gap time-out.
enum class ReceiveEnd {
  Gap,           // only the byte limit or a silent gap ends it
  CompleteFrame, // also as soon as the bytes gathered start with a complete frame
};

class Link {
public:
  virtual ~Link() = default;

  virtual bool isOpen() const = 0;
  // Opens (again) the link by the name it was given; false with the error recorded.
  virtual bool open() = 0;
  virtual void close() = 0;

  // Sends the bytes; returns how many the link accepted (0 when none).
  virtual qint64 send(const char* data, qint64 size) = 0;

  // Gathers at most maxBytes into buffer: bytes kept from the previous call first, then new
  // ones, until maxBytes have arrived or gapMs pass without a byte (the wait restarts after
  // every arrival); with ReceiveEnd::CompleteFrame also as soon as a complete frame is there.
  // Bytes beyond what is handed out stay for the next call. Returns the count (0: nothing).
  virtual int receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) = 0;

  // Waits until everything sent has left.
  virtual void flush() = 0;

  // Notes now as the start of an exchange; elapsed(ms) is true once more than ms milliseconds
  // have passed since.
  virtual void markExchangeStart() = 0;
  virtual bool elapsed(int ms) const = 0;

  virtual int lastError() const = 0;
  virtual QString lastErrorText() const = 0;
  virtual void clearError() = 0;
};

// A link that passes everything to another one: the base of links that stand between the
// exchange and a transport to watch or sort what passes (they override send and receive).
class ForwardingLink : public Link {
public:
  explicit ForwardingLink(Link* inner = nullptr) : inner_(inner) {}
  void setInner(Link* inner) { inner_ = inner; }
  Link* inner() const { return inner_; }

  bool isOpen() const override { return inner_ && inner_->isOpen(); }
  bool open() override { return inner_ && inner_->open(); }
  void close() override {
    if (inner_) inner_->close();
  }
  qint64 send(const char* data, qint64 size) override {
    return inner_ ? inner_->send(data, size) : 0;
  }
  int receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) override {
    return inner_ ? inner_->receive(buffer, maxBytes, gapMs, end) : 0;
  }
  void flush() override {
    if (inner_) inner_->flush();
  }
  void markExchangeStart() override {
    if (inner_) inner_->markExchangeStart();
  }
  bool elapsed(int ms) const override { return !inner_ || inner_->elapsed(ms); }
  int lastError() const override { return inner_ ? inner_->lastError() : 0; }
  QString lastErrorText() const override { return inner_ ? inner_->lastErrorText() : QString(); }
  void clearError() override {
    if (inner_) inner_->clearError();
  }

protected:
  Link* inner_ = nullptr;
};

} // namespace velmora::link
