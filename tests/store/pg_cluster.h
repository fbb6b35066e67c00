// A throw-away PostgreSQL cluster for tests: initdb into a temporary folder, the server on a
// Unix socket in that folder and a port of its own (no TCP), stopped and removed at the end.
// The superuser `postgres` is trusted on the socket; every other role logs in with a
// SCRAM-SHA-256 password, so an operator's log-in is really checked.
// Run as root, the server runs as the `postgres` user (initdb refuses root). When the machine
// cannot start one (no PostgreSQL binaries, root without a postgres user), skipReason() says
// why and the tests that need it skip.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace velmora::testing {

class ThrowawayPostgres {
public:
  ThrowawayPostgres();
  ~ThrowawayPostgres();
  ThrowawayPostgres(const ThrowawayPostgres&) = delete;
  ThrowawayPostgres& operator=(const ThrowawayPostgres&) = delete;

  // The cluster shared by a test program, started on first use.
  static ThrowawayPostgres& shared();

  bool running() const { return running_; }
  QString skipReason() const { return skip_; }
  QString socketDir() const { return dir_ ? dir_->path() : QString(); }
  int port() const { return port_; }
  // A new empty database; empty name on failure.
  QString createDatabase(const QString& prefix = QStringLiteral("velmora"));
  // postgresql://postgres@localhost/DB?host=SOCKETDIR&port=PORT (or another user)
  QString address(const QString& database, const QString& user = QStringLiteral("postgres")) const;
  // Runs one SQL text with psql as `role` (the password in psql's environment, never in its
  // arguments): psql's exit status (0: done) and everything it printed, tuples unaligned.
  struct PsqlResult {
    int exitCode = -1;
    QString output;
  };
  PsqlResult psql(const QString& database, const QString& sql,
                  const QString& role = QStringLiteral("postgres"),
                  const QString& password = QString()) const;
  // What the server wrote to its log (every statement is logged).
  QString serverLog() const;
  // Stops and starts the server (the data stay): a server that goes away mid-work.
  bool stop();
  bool start();

private:
  bool run(const QStringList& command, bool asServerUser, QString* output = nullptr);
  bool requirePasswords();

  std::unique_ptr<QTemporaryDir> dir_;
  QString bin_;
  bool asPostgres_ = false;
  bool running_ = false;
  int port_ = 0;
  int databases_ = 0;
  QString skip_;
};

} // namespace velmora::testing
