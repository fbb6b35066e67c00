// What checking costs: velmora-cli against velmora-panel-sim on a paced pseudo-terminal
// (115200 and 19200 baud, 1 ms turnaround), each command timed from start to exit. A plain full
// send and receive (--no-verify), the receive as it runs by default (verified) the first time
// (no panel image) and from an unchanged panel (with the image), a verified send, and send
// --changed after one user name was edited (it reads a few pages before writing); each with its
// ratio to the plain transfer in the same direction.
//
//   verified_transfers [BIN-DIR holding velmora-cli and velmora-panel-sim]
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString bin;

// Runs velmora-cli; returns the seconds it took, or -1 when it failed.
double timed(const QStringList& args) {
  QProcess p;
  QElapsedTimer t;
  t.start();
  p.start(bin + "/velmora-cli", args);
  p.closeWriteChannel();
  p.waitForFinished(600000);
  const double s = double(t.nsecsElapsed()) / 1e9;
  if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
    std::fprintf(stderr, "velmora-cli %s: status %d\n%s\n", qPrintable(args.join(' ')),
                 p.exitCode(), p.readAllStandardError().right(600).constData());
    return -1;
  }
  return s;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  bin = argc > 1 ? QString::fromLocal8Bit(argv[1])
                 : QCoreApplication::applicationDirPath() + QStringLiteral("/../src/cli");
  if (!QFileInfo(bin + "/velmora-cli").isExecutable()) {
    std::fprintf(stderr, "verified_transfers: no velmora-cli in %s\n", qPrintable(bin));
    return 1;
  }
  int failures = 0;
  for (const char* baud : {"115200", "19200"}) {
    QTemporaryDir dir;
    const QString catalogue = dir.filePath("impianti.cds");
    if (timed({"new", "--model", "3", "--catalogue", catalogue}) < 0) return 1;

    QProcess panel;
    panel.start(bin + "/velmora-panel-sim",
                {"--pty", "--baud", baud, "--turnaround", "1", "--model", "3", "--code", "258314"});
    if (!panel.waitForReadyRead(10000)) {
      std::fprintf(stderr, "verified_transfers: velmora-panel-sim did not start\n");
      return 1;
    }
    const QString pty = QString::fromUtf8(panel.readLine()).trimmed();
    const QStringList link{"--installation", "1", "--catalogue", catalogue,
                           "--serial",       pty, "--baud",      baud};

    struct Row {
      const char* what;
      double seconds;
      double base;
    };
    std::vector<Row> rows;
    const double send = timed(QStringList{"send", "--all"} + link);
    rows.push_back({"send --all", send, send});
    const double receive = timed(QStringList{"receive", "--all", "--yes", "--no-verify"} + link);
    rows.push_back({"receive --all --no-verify", receive, receive});
    QFile::remove(catalogue + ".pages");
    rows.push_back({"receive --all, first (no image)",
                    timed(QStringList{"receive", "--all", "--yes"} + link), receive});
    rows.push_back({"receive --all, unchanged panel",
                    timed(QStringList{"receive", "--all", "--yes"} + link), receive});
    rows.push_back(
        {"send --all --verify", timed(QStringList{"send", "--all", "--verify"} + link), send});
    if (timed({"set", "--installation", "1", "--table", "CDSet_Utenti", "--record", "5", "--field",
               "_Nome", "--value", "MARIO ROSSI", "--catalogue", catalogue}) < 0)
      return 1;
    rows.push_back({"send --all --changed, one name",
                    timed(QStringList{"send", "--all", "--changed"} + link), send});
    panel.terminate();
    panel.waitForFinished(5000);

    std::printf(
        "%-42s %9s %7s\n",
        qPrintable(
            QStringLiteral("%1 baud, velmora-cli start to exit").arg(QString::fromLatin1(baud))),
        "seconds", "ratio");
    for (const Row& r : rows) {
      failures += r.seconds < 0;
      std::printf("%-42s %9.3f %7.3f\n", r.what, r.seconds, r.base > 0 ? r.seconds / r.base : 0.0);
    }
    std::fflush(stdout);
  }
  return failures ? 1 : 0;
}
