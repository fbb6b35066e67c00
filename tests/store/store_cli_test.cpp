// velmora-cli on database stores: a catalogue file copied through SQLite and PostgreSQL and
// back comes back byte for byte, and two `set` processes saving the same installation of a
// PostgreSQL store at once end with one saved and the other refused as a conflict.
#include "pg_cluster.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

using velmora::testing::ThrowawayPostgres;

namespace {

const QString kCli = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli");

struct CliRun {
  int code = -1;
  QString out, err;
};

CliRun finish(QProcess& p) {
  CliRun r;
  if (!p.waitForFinished(60000)) p.kill();
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

CliRun cli(const QStringList& args, const QString& dir) {
  QProcess p;
  p.setWorkingDirectory(dir);
  p.start(kCli, args);
  return finish(p);
}

QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StoreCli : public ::testing::Test {
protected:
  void SetUp() override {
    ThrowawayPostgres& pg = ThrowawayPostgres::shared();
    if (!pg.running()) GTEST_SKIP() << pg.skipReason().toStdString();
    database_ = pg.createDatabase(QStringLiteral("cli"));
    ASSERT_FALSE(database_.isEmpty());
    address_ = pg.address(database_);
  }
  QSqlDatabase connect(const QString& name) {
    ThrowawayPostgres& pg = ThrowawayPostgres::shared();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
    db.setHostName(pg.socketDir());
    db.setPort(pg.port());
    db.setUserName(QStringLiteral("postgres"));
    db.setDatabaseName(database_);
    EXPECT_TRUE(db.open());
    return db;
  }
  QTemporaryDir dir_;
  QString database_, address_;
};

TEST_F(StoreCli, CopyThroughSqliteAndPostgresGivesTheFileBack) {
  const QString a = dir_.filePath(QStringLiteral("a.cds"));
  for (const char* model : {"1", "4", "7"})
    ASSERT_EQ(cli({"new", "--model", model, "--customer", QStringLiteral("Cliente %1").arg(model),
                   "--catalogue", a},
                  dir_.path())
                  .code,
              0);
  const QString lite = dir_.filePath(QStringLiteral("b.sqlite"));
  const QString back = dir_.filePath(QStringLiteral("c.cds"));
  for (const auto& [from, to] : {std::pair{a, lite}, {lite, address_}, {address_, back}}) {
    const CliRun r = cli({"store", "copy", "--from", from, "--to", to}, dir_.path());
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("3 "))) << r.out.toStdString();
  }
  EXPECT_EQ(bytesOf(back), bytesOf(a));
  // A copy never lands on a catalogue that has installations.
  const CliRun again = cli({"store", "copy", "--from", a, "--to", lite}, dir_.path());
  EXPECT_NE(again.code, 0);
  EXPECT_FALSE(again.err.isEmpty());
}

TEST_F(StoreCli, TwoSetsAtOnceOneWinsOneConflicts) {
  ASSERT_EQ(
      cli({"new", "--model", "3", "--customer", "Base", "--catalogue", address_}, dir_.path()).code,
      0);
  {
    // The test holds the row, so both processes have read it before either can write it.
    QSqlDatabase hold = connect(QStringLiteral("hold"));
    QSqlDatabase watch = connect(QStringLiteral("watch"));
    ASSERT_TRUE(hold.transaction());
    QSqlQuery(hold).exec(QStringLiteral("UPDATE installations SET version = version"));
    QProcess first, second;
    const auto start = [&](QProcess& p, const char* name) {
      p.setWorkingDirectory(dir_.path());
      p.start(kCli, {"set", "--installation", "1", "--table", "CDSet_Velmora", "--record", "1",
                     "--field", "_NomeCliente", "--value", name, "--catalogue", address_});
    };
    start(first, "Primo");
    start(second, "Secondo");
    QDeadlineTimer deadline(30000);
    int waiting = 0;
    while (!deadline.hasExpired()) {
      QSqlQuery q(watch);
      q.exec(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE wait_event_type = "
                            "'Lock' AND datname = current_database()"));
      waiting = q.next() ? q.value(0).toInt() : 0;
      if (waiting == 2) break;
      QThread::msleep(50);
    }
    EXPECT_EQ(waiting, 2);
    ASSERT_TRUE(hold.commit());
    const CliRun a = finish(first), b = finish(second);
    EXPECT_EQ((a.code == 0) + (b.code == 0), 1) << a.err.toStdString() << b.err.toStdString();
    const CliRun& lost = a.code == 0 ? b : a;
    EXPECT_TRUE(lost.err.contains(QStringLiteral("Conflitto"))) << lost.err.toStdString();
    EXPECT_TRUE(lost.err.contains(QStringLiteral("velmora-cli"))) << lost.err.toStdString();
    const CliRun list = cli({"list", "--catalogue", address_}, dir_.path());
    EXPECT_TRUE(
        list.out.contains(a.code == 0 ? QStringLiteral("Primo") : QStringLiteral("Secondo")))
        << list.out.toStdString();
    hold.close();
    watch.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("hold"));
  QSqlDatabase::removeDatabase(QStringLiteral("watch"));
}

} // namespace
