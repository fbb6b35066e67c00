// What the command line's end-to-end tests share: running velmora-cli to its end, the
// simulated panel on a pseudo-terminal of its own, and a file's digest.
#pragma once

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>

namespace velmora::cli::test {

inline const QString kBin = QStringLiteral(VELMORA_BIN_DIR "/src/cli/");

// How long a test waits for something that comes within moments on an idle machine: it only
// bounds a run that hangs, so a busy machine never reaches it.
inline constexpr int kCeilingMs = 30000;

struct CliRun {
  int code;
  QStringList out;
  QString err;
  QStringList errLines() const { return err.split('\n', Qt::SkipEmptyParts); }
};

// Runs velmora-cli with nothing on its standard input; its output split into lines.
inline CliRun cli(const QStringList& args, int timeoutMs = 280000) {
  QProcess p;
  p.start(kBin + "velmora-cli", args);
  p.closeWriteChannel();
  p.waitForFinished(timeoutMs);
  return {p.exitCode(),
          QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
          QString::fromUtf8(p.readAllStandardError())};
}

// Reads `channel` of `p` into `seen` until `done(seen)` holds; gives up when the process has
// ended without it or after `ceilingMs`. Returns whether `done` held.
template <class Done>
bool readUntil(QProcess& p, QProcess::ProcessChannel channel, QByteArray& seen, Done done,
               int ceilingMs = kCeilingMs) {
  const QProcess::ProcessChannel was = p.readChannel();
  p.setReadChannel(channel);
  const QDeadlineTimer deadline(ceilingMs);
  for (;;) {
    seen += p.readAll();
    if (done(seen)) break;
    if (p.state() == QProcess::NotRunning || deadline.hasExpired()) break;
    p.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
  }
  seen += p.readAll();
  p.setReadChannel(was);
  return done(seen);
}

// A `done` for readUntil: `text` has been seen `times` times.
inline auto seenTimes(const QByteArray& text, qsizetype times = 1) {
  return [text, times](const QByteArray& seen) { return seen.count(text) >= times; };
}

// velmora-panel-sim on a pty of its own, for as long as the object lives.
struct SimProgram {
  QProcess p;
  QString pty;
  explicit SimProgram(const QStringList& extra, const QString& baud = "115200",
                      const QString& model = "3") {
    p.start(kBin + "velmora-panel-sim", QStringList{"--pty", "--baud", baud, "--turnaround", "1",
                                                    "--model", model, "--code", "258314"} +
                                            extra);
    QByteArray first;
    if (readUntil(p, QProcess::StandardOutput, first, seenTimes("\n")))
      pty = QString::fromUtf8(first.left(first.indexOf('\n'))).trimmed();
  }
  ~SimProgram() {
    p.terminate();
    p.waitForFinished(5000);
  }
};

inline QByteArray digest(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace velmora::cli::test
