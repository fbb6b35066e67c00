// What the command line's end-to-end tests share: running velmora-cli to its end, the
// simulated panel on a pseudo-terminal of its own, and a file's digest.
#pragma once

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace velmora::cli::test {

inline const QString kBin = QStringLiteral(VELMORA_BIN_DIR "/src/cli/");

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

// velmora-panel-sim on a pty of its own, for as long as the object lives.
struct SimProgram {
  QProcess p;
  QString pty;
  explicit SimProgram(const QStringList& extra, const QString& baud = "115200",
                      const QString& model = "3") {
    p.start(kBin + "velmora-panel-sim", QStringList{"--pty", "--baud", baud, "--turnaround", "1",
                                                    "--model", model, "--code", "258314"} +
                                            extra);
    if (p.waitForReadyRead(10000)) pty = QString::fromUtf8(p.readLine()).trimmed();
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
