/*
 * Ties a PanelSim to a terminal file descriptor. openPty or openDevice opens the descriptor in raw
 * mode. start runs run() on its own thread, which polls the descriptor, cuts the bytes into
 * frames, asks the panel for each reply and writes it with writePaced on the line's timetable. Log
 * lines from the thread and from the panel pass through logMutex_. stop sets an atomic flag that
 * the thread checks between polls and between writes.
 */
#include "pty_panel.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace velmora::sim {

using Clock = std::chrono::steady_clock;

namespace {

QString systemError() {
  return QString::fromLocal8Bit(std::strerror(errno));
}

// Any rate without a case here, 0 included, gives 19200; pacing still uses the exact baud option.
speed_t speedFor(int baud) {
  switch (baud) {
  case 9600:
    return B9600;
  case 38400:
    return B38400;
  case 57600:
    return B57600;
  case 115200:
    return B115200;
  default:
    return B19200;
  }
}

} // namespace

PtyPanel::PtyPanel(PanelSim& panel) : panel_(panel) {}

// The thread is joined before the descriptors are closed, so it never reads a closed one.
PtyPanel::~PtyPanel() {
  stop();
  if (!link_.isEmpty()) QFile::remove(link_);
  if (slave_ >= 0) ::close(slave_);
  if (fd_ >= 0) ::close(fd_);
}

bool PtyPanel::openPty(QString* error) {
  termios raw{};
  cfmakeraw(&raw);
  cfsetspeed(&raw, speedFor(panel_.options().baud));
  char name[256] = {};
  if (openpty(&fd_, &slave_, name, &raw, nullptr) != 0) {
    if (error) *error = systemError();
    return false;
  }
  // The panel keeps its own end of the slave open, so the line stays up between the tool's
  // connections instead of hanging up.
  path_ = QString::fromLocal8Bit(name);
  return true;
}

bool PtyPanel::openDevice(const QString& device, QString* error) {
  fd_ = ::open(QFile::encodeName(device).constData(), O_RDWR | O_NOCTTY);
  if (fd_ < 0) {
    if (error) *error = device + QStringLiteral(": ") + systemError();
    return false;
  }
  termios t{};
  // If the current settings cannot be read, the device is used as it is and opening still
  // succeeds.
  if (tcgetattr(fd_, &t) == 0) {
    cfmakeraw(&t);
    cfsetspeed(&t, speedFor(panel_.options().baud));
    tcsetattr(fd_, TCSANOW, &t);
  }
  path_ = device;
  return true;
}

bool PtyPanel::makeLink(const QString& linkPath, QString* error) {
  const QFileInfo info(linkPath);
  // Only an existing symbolic link is replaced; any other file at that path makes the link fail.
  if (info.isSymLink()) QFile::remove(linkPath);
  if (!QFile::link(path_, linkPath)) {
    if (error)
      *error =
          QCoreApplication::translate("PanelSimulator", "cannot make the link %1").arg(linkPath);
    return false;
  }
  link_ = linkPath;
  return true;
}

void PtyPanel::setLogSink(std::function<void(const QString&)> sink) {
  std::lock_guard lock(logMutex_);
  log_ = std::move(sink);
  // The panel's lines are forwarded under the same mutex, so replacing the sink cannot race a call
  // from the serving thread.
  panel_.setLogSink([this](const QString& line) {
    std::lock_guard l(logMutex_);
    if (log_) log_(line);
  });
}

void PtyPanel::start() {
  if (thread_.joinable() || fd_ < 0) return;
  stop_ = false;
  thread_ = std::thread([this] { run(); });
}

void PtyPanel::stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void PtyPanel::writePaced(const QByteArray& bytes, Clock::time_point start) {
  const int baud = panel_.options().baud;
  const int burst = panel_.options().burstBytes;
  const auto burstGap = std::chrono::milliseconds(panel_.options().burstGapMs);
  // At 10 bits a byte, 19200 baud gives 1e10 / 19200 ≈ 520833 ns per byte. With baud 0, every byte
  // is due at start.
  const std::chrono::nanoseconds perByte(baud > 0 ? 10'000'000'000LL / baud : 0);
  // When byte i is due on the line.
  auto due = [&](qsizetype i) {
    auto t = start + perByte * i;
    // Each full burst adds one gap. With bursts of 4 and a 5 ms gap, byte 4 is due 5 ms later than
    // the line alone would put it.
    if (burst > 0) t += burstGap * (i / burst);
    return t;
  };
  qsizetype sent = 0;
  while (sent < bytes.size() && !stop_) {
    std::this_thread::sleep_until(due(sent));
    // Everything already due goes out together: a late wake-up does not slow the line down.
    const auto now = Clock::now();
    qsizetype end = sent + 1;
    while (end < bytes.size() && due(end) <= now) ++end;
    const ssize_t n = ::write(fd_, bytes.constData() + sent, size_t(end - sent));
    if (n < 0) {
      if (errno == EINTR || errno == EAGAIN) continue;
      return;
    }
    // A partial write advances only by what was taken, and the rest goes out in the next pass.
    sent += n;
  }
}

void PtyPanel::run() {
  PanelSim::Framer framer;
  const int baud = panel_.options().baud;
  const std::chrono::nanoseconds perByte(baud > 0 ? 10'000'000'000LL / baud : 0);
  Clock::time_point frameStart{};
  Clock::time_point lastByte{};
  int rejected = 0;
  char buf[512];
  while (!stop_) {
    pollfd p{fd_, POLLIN, 0};
    const int ready = ::poll(&p, 1, 20);
    const auto now = Clock::now();
    if (ready <= 0 || !(p.revents & POLLIN)) {
      // A hang-up or error makes poll return at once, and the short sleep keeps the loop from
      // spinning.
      if (ready > 0 && (p.revents & (POLLHUP | POLLERR)))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
      // A request cut short: the panel forgets it after a pause on the line.
      if (framer.partial() && now - lastByte > std::chrono::milliseconds(100)) framer.reset();
      continue;
    }
    const ssize_t n = ::read(fd_, buf, sizeof buf);
    if (n <= 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      continue;
    }
    // frameStart marks the first byte of a new request, which is when the framer was holding
    // nothing.
    if (!framer.partial()) frameStart = now;
    lastByte = now;
    const QByteArrayList frames = framer.feed(QByteArrayView(buf, n));
    if (framer.rejected() != rejected) {
      rejected = framer.rejected();
      std::lock_guard l(logMutex_);
      if (log_) log_(QStringLiteral("rejected bytes that are not a valid frame"));
    }
    for (const QByteArray& request : frames) {
      // The request is whole only once its last byte has crossed the line.
      const Clock::time_point wireEnd =
          frameStart + std::chrono::duration_cast<Clock::duration>(perByte * request.size());
      // The reply is timed from whichever is later: now, or the moment the request's last byte
      // would have crossed the line at the chosen baud.
      const Clock::time_point received = std::max(Clock::now(), wireEnd);
      const Reply reply = panel_.respond(request);
      if (!reply.bytes.isEmpty()) {
        const auto delay = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double, std::milli>(reply.delayMs));
        writePaced(reply.bytes, received + delay);
      }
      // A further frame from the same read is timed from here.
      frameStart = Clock::now();
    }
  }
}

} // namespace velmora::sim
