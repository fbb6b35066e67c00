// The serial transport: one local serial port, opened exclusively, 8N1 at 19200 or 115200 baud
// without flow control, RTS and DTR on. Receives with a gap time-out and keeps bytes it has not
// handed out for the next call. Records error codes and texts instead of throwing.
#pragma once

#include "link.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QStringList>

#include <memory>

class QSerialPort;

namespace velmora::link {

// Error codes of the serial transport; any other code is a system error with its own text.
inline constexpr int kSerialOk = 0;
inline constexpr int kSerialPortOwned = 9991;
inline constexpr int kSerialAlreadyInUse = 9992;
inline constexpr int kSerialWrongParameter = 9993;
inline constexpr int kSerialNotConnected = 9994;
inline constexpr int kSerialNoDeviceAnswer = 9995;
inline constexpr int kSerialBufferExceeded = 9996;
inline constexpr int kSerialTimeout = 9997;
inline constexpr int kSerialReadFailed = 9998;
inline constexpr int kSerialFramingError = 9999;
inline constexpr int kSerialOverrun = 10000;
inline constexpr int kSerialQueueOverflow = 10001;
inline constexpr int kSerialParityError = 10002;
inline constexpr int kSerialTransmitFull = 10003;

inline constexpr qint32 kBaudSlow = 19200;
inline constexpr qint32 kBaudFast = 115200;

// The text of an error code: the fixed text of the codes above, else `systemText`.
QString serialErrorText(int code, const QString& systemText = QString());

class SerialLink final : public Link {
public:
  // `portName`: "COM" + number on Windows; a device name or full device path (a pseudo-terminal
  // included) elsewhere. A trailing ":" is dropped.
  explicit SerialLink(const QString& portName = QString(), qint32 baud = kBaudSlow);
  ~SerialLink() override;

  void setPortName(const QString& portName);
  QString portName() const { return name_; }
  void setBaudRate(qint32 baud) { baud_ = baud; }
  qint32 baudRate() const { return baud_; }

  bool isOpen() const override;
  // Opens the port by its name and applies the line settings. Opening an open port records
  // 9992 and changes nothing.
  bool open() override;
  void close() override;
  qint64 send(const char* data, qint64 size) override;
  int receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) override;
  void flush() override;
  void markExchangeStart() override { start_.start(); }
  bool elapsed(int ms) const override { return !start_.isValid() || start_.elapsed() > ms; }
  int lastError() const override { return error_; }
  QString lastErrorText() const override { return errorText_; }
  void clearError() override;

  // Bytes received but not handed out yet.
  qsizetype pendingBytes() const { return pending_.size(); }

  // The machine's serial devices: "COM" + number on Windows; /dev/ttyS*, /dev/ttyUSB* and
  // /dev/ttyACM* on Linux.
  static QStringList availablePorts();
  // Drops a trailing ":" from a port name as typed.
  static QString normalizePortName(const QString& name);

private:
  void setError(int code, const QString& systemText = QString());
  void pull();
  void checkPortError();

  QString name_;
  qint32 baud_;
  std::unique_ptr<QSerialPort> port_;
  QByteArray pending_;
  QElapsedTimer start_;
  int error_ = kSerialOk;
  QString errorText_ = serialErrorText(kSerialOk);
};

} // namespace velmora::link
