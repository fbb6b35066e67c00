// What velmora-cli says beside the end message when a transfer through the cloud relay fails
// (velmora-panel-sim as the relay on loopback TLS, with an authority made for the test).
#include "link/test_authority.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const QString kBin = QStringLiteral(VELMORA_BIN_DIR "/src/cli/");
// The same identifier goes to the relay and to velmora-cli as --uid, so the client asks the relay
// for the panel the relay serves.
const QString kUid = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");

struct CliRun {
  int code;
  QString out, err;
};

// Standard input is closed at once, so a command that would prompt sees end of input rather than
// waiting, and standard output stays one string because the first test parses it whole as JSON.
CliRun cli(const QStringList& args) {
  QProcess p;
  p.start(kBin + "velmora-cli", args);
  p.closeWriteChannel();
  p.waitForFinished(120000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

TEST(CloudDiagnostics, RefusedLogInAndSilentPanel) {
  auto& authority = TestAuthority::instance();
  // The test authority's certificates are used below, so a failure to make them stops the test
  // here with its message.
  ASSERT_TRUE(authority.error.isEmpty()) << authority.error.toStdString();
  QTemporaryDir dir;
  const QString catalogue = dir.filePath("impianti.cds");
  ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).code, 0);
  // The fresh installation's own passwords are read from its dump: the installer's goes to the
  // relay as --user and the remote one as --password.
  const QJsonObject master =
      QJsonDocument::fromJson(
          cli({"dump", "--installation", "1", "--catalogue", catalogue}).out.toUtf8())
          .object();
  const QString installer = master.value("_PswInstallatore").toString();
  const QString remote = master.value("_PswTeleGestione").toString();

  struct Case {
    QStringList relay; // options of the relay and its panel
    QString end;       // the end message, whose text alone says little here
    QString seen;      // the last line of standard error
  };
  // The first relay expects a code other than the remote password and so refuses the log-in. The
  // second expects the right code but is given --drop 1, and the expected last line reports one
  // request with no answer.
  const Case cases[] = {
      {{"--code", "999999"},
       "Comunicazione interrotta\nper Timeout!!!",
       "rilevato: la centrale ha rifiutato il codice di teleassistenza (risposta 0x80)"},
      {{"--code", remote, "--drop", "1"},
       "La centrale non risponde!!!\nRiprova...",
       "rilevato: nessuna risposta è giunta dal relay entro l'intervallo (1 richiesta)"},
  };
  for (const Case& c : cases) {
    QProcess sim;
    sim.start(kBin + "velmora-panel-sim",
              QStringList{"--relay", "127.0.0.1:0", "--cert", authority.serverCert, "--key",
                          authority.serverKey, "--uid", kUid, "--user", installer, "--password",
                          remote, "--model", "3"} +
                  c.relay);
    ASSERT_TRUE(sim.waitForReadyRead(30000)) << sim.readAllStandardError().toStdString();
    const QString hostPort =
        QString::fromLocal8Bit(sim.readLine()).trimmed().mid(QStringLiteral("wss://").size());
    const CliRun r =
        cli({"receive", "--page", "3", "--installation", "1", "--catalogue", catalogue, "--cloud",
             hostPort, "--uid", kUid, "--ca", authority.caCert, "--interval", "1"});
    EXPECT_EQ(r.code, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.end)) << r.err.toStdString();
    // The diagnostic must be the very last line of standard error, after the end message.
    EXPECT_TRUE(r.err.trimmed().endsWith(c.seen)) << r.err.toStdString();
    // Each case's relay is stopped before the next starts, so no case sees another's relay.
    sim.terminate();
    sim.waitForFinished(5000);
  }
}

} // namespace
