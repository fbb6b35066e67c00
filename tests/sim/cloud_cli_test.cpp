// velmora-cli transfers through velmora-panel-sim acting as the cloud relay on loopback TLS,
// with an authority made for the test.
#include "link/test_authority.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

// Directory of the built programs, ending in a slash so a program name can be appended.
const QString kBin = QStringLiteral(VELMORA_BIN_DIR "/src/cli/");
// The same identifier goes to the simulator and to every cli run, so both ends name one panel.
const QString kUid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

// Exit code, standard output split into lines with empty ones dropped, and standard error whole.
struct CliRun {
  int code;
  QStringList out;
  QString err;
};

// Allows up to 280 s, since a full receive through the relay runs inside this call.
CliRun cli(const QStringList& args) {
  QProcess p;
  p.start(kBin + "velmora-cli", args);
  p.waitForFinished(280000);
  return {p.exitCode(),
          QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
          QString::fromUtf8(p.readAllStandardError())};
}

TEST(CloudCli, ReceiveEverythingThroughTheRelay) {
  if (!QFileInfo::exists(kBin + "velmora-panel-sim") || !QFileInfo::exists(kBin + "velmora-cli"))
    GTEST_SKIP() << "programs not built";
  // Shared authority whose certificates the relay and the cli use; a non-empty error means they
  // could not be made.
  auto& authority = TestAuthority::instance();
  ASSERT_TRUE(authority.error.isEmpty()) << authority.error.toStdString();
  QTemporaryDir dir;
  const QString catalogue = dir.filePath("impianti.cds");
  // Creates a model 3 catalogue, then dumps installation 1 as JSON to read its two passwords.
  ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).code, 0);
  const CliRun dump = cli({"dump", "--installation", "1", "--catalogue", catalogue});
  const QJsonObject master = QJsonDocument::fromJson(dump.out.join('\n').toUtf8()).object();
  const QString installer = master.value("_PswInstallatore").toString();
  const QString remote = master.value("_PswTeleGestione").toString();
  ASSERT_FALSE(remote.isEmpty());

  QProcess sim;
  // The simulator gets the catalogue's passwords as its user, password and code, and port 0 leaves
  // the choice of a free port to the system.
  sim.start(kBin + "velmora-panel-sim",
            QStringList{"--relay", "127.0.0.1:0", "--cert", authority.serverCert, "--key",
                        authority.serverKey, "--uid", kUid, "--user", installer, "--password",
                        remote, "--model", "3", "--code", remote, "--split"});
  // The simulator's first output line is the address it listens on; without it within 30 s the
  // test stops.
  ASSERT_TRUE(sim.waitForReadyRead(30000)) << sim.readAllStandardError().toStdString();
  const QString address = QString::fromLocal8Bit(sim.readLine()).trimmed(); // wss://127.0.0.1:PORT
  const QString hostPort = address.mid(QStringLiteral("wss://").size());

  // Link options shared by the runs below: the catalogue, --yes, the relay, the identifier and the
  // test CA.
  const QStringList link =
      QStringList{"--installation", "1",     "--catalogue", catalogue, "--yes",         "--cloud",
                  hostPort,         "--uid", kUid,          "--ca",    authority.caCert};
  // A successful receive exits with 0 and ends its output with the success message.
  const CliRun rx = cli(QStringList{"receive", "--all"} + link);
  EXPECT_EQ(rx.code, 0) << rx.err.toStdString();
  ASSERT_FALSE(rx.out.isEmpty());
  EXPECT_EQ(rx.out.last(), QStringLiteral("Operazione conclusa con successo"));

  // Without the test authority the relay's certificate is not trusted: nothing is exchanged.
  const CliRun untrusted = cli(QStringList{"receive", "--all", "--installation", "1", "--catalogue",
                                           catalogue, "--yes", "--cloud", hostPort, "--uid", kUid});
  EXPECT_NE(untrusted.code, 0);
  EXPECT_FALSE(untrusted.err.isEmpty());
  // Option mistakes are refused before anything is opened.
  EXPECT_EQ(cli(QStringList{"receive", "--all"} + link + QStringList{"--serial", "/dev/null"}).code,
            2);
  EXPECT_EQ(cli(QStringList{"receive", "--all"} + link + QStringList{"--interval", "11"}).code, 2);

  // Stops the relay, waiting up to 5 s for it to exit.
  sim.terminate();
  sim.waitForFinished(5000);
}

} // namespace
