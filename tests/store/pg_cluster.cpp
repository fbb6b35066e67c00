#include "pg_cluster.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <pwd.h>
#include <unistd.h>

namespace velmora::testing {

namespace {

const char* const kBinDirs[] = {"/usr/lib/postgresql/15/bin", "/usr/lib/postgresql/16/bin",
                                "/usr/lib/postgresql/17/bin", "/usr/lib/postgresql/14/bin"};

} // namespace

ThrowawayPostgres& ThrowawayPostgres::shared() {
  static ThrowawayPostgres cluster;
  return cluster;
}

ThrowawayPostgres::ThrowawayPostgres() {
  for (const char* d : kBinDirs)
    if (QFileInfo(QString::fromLatin1(d) + QStringLiteral("/initdb")).isExecutable()) {
      bin_ = QString::fromLatin1(d);
      break;
    }
  if (bin_.isEmpty()) {
    skip_ = QStringLiteral("PostgreSQL's initdb is not installed (scripts/deps.sh installs it)");
    return;
  }
  uid_t uid = ::geteuid();
  gid_t gid = ::getegid();
  if (uid == 0) {
    const passwd* pw = ::getpwnam("postgres");
    if (!pw) {
      skip_ = QStringLiteral("running as root and there is no postgres user to run initdb as");
      return;
    }
    asPostgres_ = true;
    uid = pw->pw_uid;
    gid = pw->pw_gid;
  }
  dir_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmora-pg-XXXXXX"));
  if (!dir_->isValid() || ::chown(QFile::encodeName(dir_->path()).constData(), uid, gid) != 0) {
    skip_ = QStringLiteral("no temporary folder for the cluster");
    return;
  }
  QString out;
  if (!run({bin_ + "/initdb", "-D", dir_->path() + "/data", "-U", "postgres", "--auth=trust", "-E",
            "UTF8", "--locale=C", "--no-sync"},
           true, &out)) {
    skip_ = QStringLiteral("initdb failed: ") + out.left(400);
    return;
  }
  if (!requirePasswords()) {
    skip_ = QStringLiteral("the cluster's pg_hba.conf could not be written");
    return;
  }
  port_ = 20000 + int(QRandomGenerator::global()->bounded(30000));
  if (!start()) skip_ = QStringLiteral("the throw-away PostgreSQL server did not start");
}

ThrowawayPostgres::~ThrowawayPostgres() {
  if (running_) stop();
  // The folder belongs to the server's user; removing it as root or as that user works.
}

bool ThrowawayPostgres::run(const QStringList& command, bool asServerUser, QString* output) {
  QStringList args = command;
  QString program = args.takeFirst();
  if (asServerUser && asPostgres_) {
    args.prepend(program);
    args = QStringList{"-u", "postgres", "--"} + args;
    program = QStringLiteral("runuser");
  }
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setWorkingDirectory(QDir::tempPath());
  p.start(program, args);
  const bool finished = p.waitForFinished(120000);
  if (output) *output = QString::fromLocal8Bit(p.readAll());
  return finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool ThrowawayPostgres::requirePasswords() {
  // The files keep the owner initdb gave them: they are rewritten, not replaced.
  QFile hba(dir_->path() + QStringLiteral("/data/pg_hba.conf"));
  if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  hba.write("local all postgres trust\n"
            "local all all scram-sha-256\n");
  hba.close();
  QFile conf(dir_->path() + QStringLiteral("/data/postgresql.conf"));
  if (!conf.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
  // Every statement goes to the server's log: the tests look there for passwords in clear.
  conf.write("\npassword_encryption = 'scram-sha-256'\nlog_statement = 'all'\n");
  return true;
}

bool ThrowawayPostgres::start() {
  const QString options =
      QStringLiteral("-k %1 -p %2 -c listen_addresses='' -c fsync=off -c max_connections=40")
          .arg(dir_->path())
          .arg(port_);
  running_ = run({bin_ + "/pg_ctl", "-D", dir_->path() + "/data", "-l", dir_->path() + "/log", "-w",
                  "-t", "60", "-o", options, "start"},
                 true);
  return running_;
}

bool ThrowawayPostgres::stop() {
  const bool ok =
      run({bin_ + "/pg_ctl", "-D", dir_->path() + "/data", "-w", "-m", "immediate", "stop"}, true);
  if (ok) running_ = false;
  return ok;
}

QString ThrowawayPostgres::createDatabase(const QString& prefix) {
  if (!running_) return QString();
  const QString name = QStringLiteral("%1_%2_%3").arg(prefix).arg(::getpid()).arg(++databases_);
  if (!run({bin_ + "/createdb", "-h", dir_->path(), "-p", QString::number(port_), "-U", "postgres",
            name},
           false))
    return QString();
  return name;
}

QString ThrowawayPostgres::serverLog() const {
  QFile log(dir_ ? dir_->path() + QStringLiteral("/log") : QString());
  return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

QString ThrowawayPostgres::address(const QString& database, const QString& user) const {
  return QStringLiteral("postgresql://%1@localhost/%2?host=%3&port=%4")
      .arg(user, database, dir_->path())
      .arg(port_);
}

ThrowawayPostgres::PsqlResult ThrowawayPostgres::psql(const QString& database, const QString& sql,
                                                      const QString& role,
                                                      const QString& password) const {
  PsqlResult r;
  if (!running_) return r;
  QProcess p;
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.setWorkingDirectory(QDir::tempPath());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove(QStringLiteral("PGPASSFILE"));
  if (password.isEmpty())
    env.remove(QStringLiteral("PGPASSWORD"));
  else
    env.insert(QStringLiteral("PGPASSWORD"), password);
  p.setProcessEnvironment(env);
  // The SQL goes on psql's standard input: nothing of it shows in the process list.
  p.start(bin_ + QStringLiteral("/psql"),
          {"-X", "-q", "-A", "-t", "-v", "ON_ERROR_STOP=1", "-h", dir_->path(), "-p",
           QString::number(port_), "-U", role, "-d", database, "-f", "-"});
  if (!p.waitForStarted(30000)) return r;
  p.write(sql.toUtf8());
  p.closeWriteChannel();
  if (!p.waitForFinished(60000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.output = QString::fromLocal8Bit(p.readAll());
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return r;
}

} // namespace velmora::testing
