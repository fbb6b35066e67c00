// A raw pseudo-terminal pair for serial tests: the code under test opens the slave by path,
// the test plays the panel on the master.
#pragma once

#include <QByteArray>
#include <QString>

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <thread>

class Pty {
public:
  Pty() {
    termios raw{};
    cfmakeraw(&raw);
    char name[256] = {};
    if (openpty(&master_, &slave_, name, &raw, nullptr) == 0) path_ = QString::fromLocal8Bit(name);
  }
  ~Pty() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool ok() const { return !path_.isEmpty(); }
  QString path() const { return path_; }
  int master() const { return master_; }

  void write(const QByteArray& bytes) const {
    qsizetype done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(master_, bytes.constData() + done, size_t(bytes.size() - done));
      if (n <= 0) return;
      done += n;
    }
  }
  // Reads what the far end wrote, waiting up to `ms` for the first bytes.
  QByteArray read(int ms) const {
    QByteArray out;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    char buf[512];
    while (std::chrono::steady_clock::now() < until) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(master_, &set);
      timeval tv{0, 10000};
      if (select(master_ + 1, &set, nullptr, nullptr, &tv) > 0) {
        const ssize_t n = ::read(master_, buf, sizeof buf);
        if (n > 0) out.append(buf, n);
      } else if (!out.isEmpty()) {
        break;
      }
    }
    return out;
  }

private:
  int master_ = -1;
  int slave_ = -1;
  QString path_;
};
