/*
 * Drives one QSerialPort in a blocking style behind the Link interface. open applies 8N1 settings
 * and maps Qt's open errors to the module's codes, and send writes and then waits until the bytes
 * have left. receive drains the port into pending_ and copies from there, so bytes beyond a
 * request stay for the next call. checkPortError turns Qt port errors into recorded codes and
 * closes the port when the device has gone, which later calls then see as not open. Errors are
 * only recorded, never thrown.
 */
#include "serial_link.h"

#include "frame.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDir>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velmora::link {

// The module's own codes get fixed, translated texts; any other code, such as an errno value,
// keeps the text the system gave.
QString serialErrorText(int code, const QString& systemText) {
  switch (code) {
  case kSerialOk:
    return QStringLiteral("OK");
  case kSerialPortOwned:
    return QCoreApplication::translate("SerialLink", "Port owned by other process");
  case kSerialAlreadyInUse:
    return QCoreApplication::translate("SerialLink", "Instance already in use");
  case kSerialWrongParameter:
    return QCoreApplication::translate("SerialLink", "Wrong parameter at call");
  case kSerialNotConnected:
    return QCoreApplication::translate("SerialLink", "Instance not yet connected");
  case kSerialNoDeviceAnswer:
    return QCoreApplication::translate("SerialLink", "No device answer detected");
  case kSerialBufferExceeded:
    return QCoreApplication::translate("SerialLink", "Maximal buffer length exceeded");
  case kSerialTimeout:
    return QCoreApplication::translate("SerialLink", "Timeout during operation");
  case kSerialReadFailed:
    return QCoreApplication::translate("SerialLink", "Reading of data failed");
  case kSerialFramingError:
    return QCoreApplication::translate("SerialLink", "Receive framing error");
  case kSerialOverrun:
    return QCoreApplication::translate("SerialLink", "Receive Overrun Error");
  case kSerialQueueOverflow:
    return QCoreApplication::translate("SerialLink", "Receive Queue overflow");
  case kSerialParityError:
    return QCoreApplication::translate("SerialLink", "Receive Parity Error");
  case kSerialTransmitFull:
    return QCoreApplication::translate("SerialLink", "Tranceive Queue is full");
  default:
    return systemText;
  }
}

QString SerialLink::normalizePortName(const QString& name) {
  QString n = name.trimmed();
  // Example: " COM3: " becomes "COM3" after trimming and chopping.
  if (n.endsWith(u':')) n.chop(1);
  return n;
}

SerialLink::SerialLink(const QString& portName, qint32 baud)
    : name_(normalizePortName(portName)), baud_(baud) {}

SerialLink::~SerialLink() {
  close();
}

void SerialLink::setPortName(const QString& portName) {
  name_ = normalizePortName(portName);
}

bool SerialLink::isOpen() const {
  return port_ && port_->isOpen();
}

void SerialLink::setError(int code, const QString& systemText) {
  error_ = code;
  errorText_ = serialErrorText(code, systemText);
}

void SerialLink::clearError() {
  setError(kSerialOk);
  if (port_) port_->clearError();
}

bool SerialLink::open() {
  if (isOpen()) {
    setError(kSerialAlreadyInUse);
    return false;
  }
  if (name_.isEmpty()) {
    setError(kSerialWrongParameter);
    return false;
  }
  // The QSerialPort object is created on the first open and reused on every later one.
  if (!port_) port_ = std::make_unique<QSerialPort>();
  port_->setPortName(name_);
  port_->setBaudRate(baud_);
  port_->setDataBits(QSerialPort::Data8);
  port_->setParity(QSerialPort::NoParity);
  port_->setStopBits(QSerialPort::OneStop);
  port_->setFlowControl(QSerialPort::NoFlowControl);
  // Cleared so that the errno test below reflects this open attempt and not an earlier call.
  errno = 0;
  if (!port_->open(QIODevice::ReadWrite)) {
    const QString text = port_->errorString();
    switch (port_->error()) {
    case QSerialPort::DeviceNotFoundError:
      setError(ENOENT, text);
      break;
    case QSerialPort::PermissionError:
      // Held by another program (lock file or exclusive flag) or not accessible to us.
      setError(errno == EBUSY || text.contains(QLatin1String("lock"), Qt::CaseInsensitive)
                   ? kSerialPortOwned
                   : EACCES,
               text);
      break;
    default:
      // Falls back to EIO when the open failed without setting errno, so a failed open never
      // records 0.
      setError(errno ? errno : EIO, text);
      break;
    }
    // Clears the port's own error so that a later checkPortError does not report the failed open
    // again.
    port_->clearError();
    return false;
  }
  // Modem lines: a pseudo-terminal has none and refuses them, which is harmless.
  port_->setDataTerminalReady(true);
  port_->setRequestToSend(true);
  port_->clearError();
  // Drops whatever was buffered before the open, together with pending_, so the first receive sees
  // only bytes from this session.
  port_->clear(QSerialPort::AllDirections);
  pending_.clear();
  setError(kSerialOk);
  return true;
}

void SerialLink::close() {
  if (port_ && port_->isOpen()) port_->close();
  pending_.clear();
}

qint64 SerialLink::send(const char* data, qint64 size) {
  if (!isOpen()) {
    setError(kSerialNotConnected);
    return 0;
  }
  const qint64 n = port_->write(data, size);
  // Nothing was accepted, so the port's own error decides what gets recorded.
  if (n <= 0) {
    checkPortError();
    return 0;
  }
  // Blocking use: hand the bytes to the system now.
  while (port_->bytesToWrite() > 0)
    if (!port_->waitForBytesWritten(1000)) {
      // After a one-second stall the loop stops; n still reports what write accepted.
      checkPortError();
      break;
    }
  return n;
}

void SerialLink::flush() {
  if (!isOpen()) return;
  while (port_->bytesToWrite() > 0)
    if (!port_->waitForBytesWritten(1000)) {
      checkPortError();
      return;
    }
}

void SerialLink::checkPortError() {
  if (!port_) return;
  const auto e = port_->error();
  if (e == QSerialPort::NoError) return;
  // A timeout is the normal result of a wait that saw no bytes, so it is cleared and nothing is
  // recorded.
  if (e == QSerialPort::TimeoutError) {
    port_->clearError();
    return;
  }
  const QString text = port_->errorString();
  port_->clearError();
  if (e == QSerialPort::ReadError || e == QSerialPort::ResourceError) {
    // The device went away (adapter unplugged, far end of a pseudo-terminal closed).
    setError(kSerialReadFailed, text);
    // Closing makes isOpen false, so receive stops waiting and send records 9994 until the link is
    // opened again.
    port_->close();
    return;
  }
  if (e == QSerialPort::WriteError) {
    setError(kSerialTransmitFull, text);
    return;
  }
  // Any other Qt error is recorded as EIO with Qt's text.
  setError(EIO, text);
}

void SerialLink::pull() {
  // pending_ holds every byte that has been read but not yet handed out, across calls.
  if (isOpen() && port_->bytesAvailable() > 0) pending_ += port_->readAll();
}

int SerialLink::receive(char* buffer, int maxBytes, int gapMs, ReceiveEnd end) {
  if (maxBytes <= 0 || !buffer) {
    setError(kSerialWrongParameter);
    return 0;
  }
  int got = 0;
  for (;;) {
    pull();
    if (!pending_.isEmpty()) {
      // Copies only what still fits. Example: with maxBytes 10, got 6 and 8 bytes pending, 4 are
      // copied and 4 stay in pending_.
      const int n = int(std::min<qsizetype>(pending_.size(), maxBytes - got));
      std::memcpy(buffer + got, pending_.constData(), size_t(n));
      pending_.remove(0, n);
      got += n;
      if (end == ReceiveEnd::CompleteFrame) {
        // The check runs from the start of buffer, so a frame counts only when it begins at the
        // first byte received.
        const int len = completeFrameLength(reinterpret_cast<const quint8*>(buffer), got);
        if (len > 0) {
          // The frame is complete: what came after it belongs to the next receive.
          pending_.prepend(buffer + len, got - len);
          return len;
        }
      }
      if (got >= maxBytes) return got;
    }
    // A port closed by checkPortError ends the loop with whatever was gathered.
    if (!isOpen()) break;
    // Each arrival restarts the gap wait. After a silent gap, one last pull catches bytes that
    // arrived together with the timeout, and the loop ends only when none did.
    if (!port_->waitForReadyRead(gapMs)) {
      checkPortError();
      pull();
      if (pending_.isEmpty()) break;
    }
  }
  // An empty result on an open port records a time-out. On a closed port it records 9994, unless a
  // failure such as 9998 is already recorded, in which case that one is kept.
  if (got == 0) {
    if (isOpen())
      setError(kSerialTimeout);
    else if (error_ == kSerialOk)
      setError(kSerialNotConnected);
  }
  return got;
}

QStringList SerialLink::availablePorts() {
  QStringList names;
#ifdef Q_OS_WIN
  // Windows names come from QSerialPortInfo. Elsewhere the /dev entries are matched by pattern and
  // returned as full paths; QDir::System is needed because device nodes are not regular files.
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) names << info.portName();
#else
  const QDir dev(QStringLiteral("/dev"));
  for (const QString& n : dev.entryList(
           {QStringLiteral("ttyS*"), QStringLiteral("ttyUSB*"), QStringLiteral("ttyACM*")},
           QDir::System))
    names << dev.filePath(n);
#endif
  QCollator collator;
  // Numeric collation sorts "ttyS2" before "ttyS10" and "COM2" before "COM10".
  collator.setNumericMode(true);
  std::sort(names.begin(), names.end(),
            [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return names;
}

} // namespace velmora::link
