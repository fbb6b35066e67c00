// velmora-cli on a catalogue file, as support staff script it.
#include "model/catalogue.h"
#include "model/catalogue_lock.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/settings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace velmora;

const QString kCli = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli");

struct CliResult {
  int code;
  QString out, err;
};

// Ceiling of a wait for something that comes within moments: it only bounds a hung run.
constexpr int kCeilingMs = 30000;

CliResult cli(const QStringList& args) {
  QProcess p;
  p.start(kCli, args);
  p.closeWriteChannel(); // no terminal, nothing to read: a question must not wait
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

// Reads standard error of `p` into `seen` until it holds `text`, the process ends or the
// ceiling passes.
bool readUntil(QProcess& p, QByteArray& seen, const QByteArray& text) {
  p.setReadChannel(QProcess::StandardError);
  QDeadlineTimer deadline(kCeilingMs);
  while (!seen.contains(text) && p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
    p.waitForReadyRead(int(std::min<qint64>(deadline.remainingTime(), 1000)));
    seen += p.readAllStandardError();
  }
  seen += p.readAllStandardError();
  return seen.contains(text);
}

// Counts the times a file is opened (inotify), from the moment the watch is made.
class OpenWatch {
public:
  explicit OpenWatch(const QString& path) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (fd_ >= 0 && inotify_add_watch(fd_, QFile::encodeName(path).constData(), IN_OPEN) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~OpenWatch() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenWatch(const OpenWatch&) = delete;
  OpenWatch& operator=(const OpenWatch&) = delete;
  bool ok() const { return fd_ >= 0; }
  // Waits until the file has been opened `times` times in all, for at most `ms`.
  bool opened(int times, int ms) {
    const QDeadlineTimer deadline(ms);
    while (opens_ < times) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, int(deadline.remainingTime())) != 1) return false;
      alignas(inotify_event) char buf[4096];
      const ssize_t n = ::read(fd_, buf, sizeof buf);
      for (ssize_t at = 0; at < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
        if (e->mask & IN_OPEN) ++opens_;
        at += ssize_t(sizeof(inotify_event) + e->len);
      }
    }
    return true;
  }

private:
  int fd_;
  int opens_ = 0;
};

// The installations `list` prints: number -> customer.
std::map<int, QString> listed(const QString& file) {
  std::map<int, QString> rows;
  for (const QString& line :
       cli({"list", "--catalogue", file}).out.split('\n', Qt::SkipEmptyParts)) {
    const QStringList cells = line.split('\t');
    rows[cells.value(0).toInt()] = cells.value(1);
  }
  return rows;
}

QString customerOf(const QStringList& selection, const QString& file) {
  const CliResult r = cli(QStringList{"dump"} + selection + QStringList{"--catalogue", file});
  return QJsonDocument::fromJson(r.out.toUtf8()).object().value("_NomeCliente").toString();
}

TEST(CatalogueCli, NewListDumpDelete) {
  QTemporaryDir dir;
  const QString file = dir.filePath("clienti.cds");
  const QStringList cat{"--catalogue", file};

  EXPECT_EQ(cli(QStringList{"new", "--model", "7", "--customer", "Rossi Mario"} + cat).out, "1\n");
  EXPECT_EQ(cli(QStringList{"new", "--model", "1"} + cat).out, "2\n");
  EXPECT_EQ(cli(QStringList{"list"} + cat).out,
            "1\tRossi Mario\tMODEL RUSKA D\n2\t\tMODEL TALVI A\n");

  const CliResult dump = cli(QStringList{"dump", "--installation", "1"} + cat);
  ASSERT_EQ(dump.code, 0) << dump.err.toStdString();
  const QJsonObject o = QJsonDocument::fromJson(dump.out.toUtf8()).object();
  EXPECT_EQ(o.value("_NomeCliente").toString(), QStringLiteral("Rossi Mario"));
  EXPECT_EQ(o.value("_Utenti").toArray().size(), 64);

  // Without a terminal the question is not asked: --yes answers it.
  const CliResult unanswered = cli(QStringList{"delete", "--installation", "1"} + cat);
  EXPECT_EQ(unanswered.code, 2);
  EXPECT_TRUE(unanswered.err.contains("Eliminare la configurazione selezionata?"));
  EXPECT_TRUE(unanswered.err.contains("impianto 1 (Rossi Mario, MODEL RUSKA D)"));
  EXPECT_TRUE(unanswered.err.contains("risponde --yes"));
  EXPECT_EQ(cli(QStringList{"list"} + cat).out,
            "1\tRossi Mario\tMODEL RUSKA D\n2\t\tMODEL TALVI A\n");

  const CliResult deleted = cli(QStringList{"delete", "--installation", "1", "--yes"} + cat);
  EXPECT_EQ(deleted.code, 0);
  EXPECT_EQ(deleted.out, "eliminato impianto 1 (Rossi Mario, MODEL RUSKA D)\n");
  EXPECT_EQ(cli(QStringList{"list"} + cat).out, "2\t\tMODEL TALVI A\n");

  // Mistakes are reported, never acted on.
  EXPECT_EQ(cli(QStringList{"delete", "--installation", "5", "--yes"} + cat).code, 1);
  EXPECT_EQ(cli(QStringList{"new", "--model", "9"} + cat).code, 2);
  EXPECT_EQ(cli(QStringList{"list", "--catalogue", dir.filePath("missing.cds")}).code, 3);
  EXPECT_EQ(cli(QStringList{"list"} + cat).out, "2\t\tMODEL TALVI A\n");
}

// On a terminal, delete asks and does what the answer says.
TEST(CatalogueCli, DeleteAsksOnATerminal) {
  struct Case {
    QByteArray typed;
    int code;
    QString out;
    int left; // installations left
  };
  const Case cases[] = {
      {"n\n", 1, "", 1},
      {"\n", 1, "", 1},
      {"s\n", 0, "eliminato impianto 1 (Rossi, MODEL TALVI C)\n", 0},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString file = dir.filePath("c.cds");
    ASSERT_EQ(cli({"new", "--model", "3", "--customer", "Rossi", "--catalogue", file}).code, 0);
    int master = -1, slave = -1;
    char name[256] = {};
    ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
    QProcess p;
    p.setStandardInputFile(QString::fromLocal8Bit(name));
    p.start(kCli, {"delete", "--installation", "1", "--catalogue", file});
    QByteArray err;
    readUntil(p, err, "[s/n] ");
    EXPECT_TRUE(err.contains("Eliminare la configurazione selezionata?\n"
                             "  impianto 1 (Rossi, MODEL TALVI C)\n[s/n] "))
        << err.toStdString();
    [[maybe_unused]] const ssize_t n = ::write(master, c.typed.constData(), size_t(c.typed.size()));
    EXPECT_TRUE(p.waitForFinished(kCeilingMs));
    ::close(slave);
    ::close(master);
    EXPECT_EQ(p.exitCode(), c.code) << c.typed.toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), c.out);
    EXPECT_EQ(int(listed(file).size()), c.left);
  }
}

// The number a new installation gets, for the numbers already there: the count + 1 unless an
// installation has it, then the largest + 1.
TEST(CatalogueNumbers, NewNumberIsUnused) {
  struct Case {
    std::vector<int> ids;
    int expected;
  };
  const Case cases[] = {
      {{}, 1},     {{1, 2}, 3},    {{2}, 3},    {{3}, 2},
      {{1, 3}, 4}, {{1, 2, 5}, 4}, {{4, 4}, 3}, {{1, 1}, 3},
  };
  for (const Case& c : cases) {
    model::DataModule dm;
    for (int id : c.ids) {
      model::addDataSet(dm, 1);
      dm.master().setInt(model::f::Velmora::ID, id);
      dm.master().post();
    }
    EXPECT_EQ(model::newInstallationId(dm), c.expected) << ::testing::PrintToString(c.ids);
    model::addInstallation(dm, 2);
    EXPECT_EQ(dm.master().asInt(model::f::Velmora::ID), c.expected);
    EXPECT_EQ(model::installationPositions(dm, c.expected).size(), 1);
  }
}

// Each step is a command; after each, every number list prints reaches through
// --installation the customer list printed beside it.
TEST(CatalogueCli, OneNumberEverywhere) {
  QTemporaryDir dir;
  const QString file = dir.filePath("impianti.cds");
  const QStringList cat{"--catalogue", file};
  const QStringList steps[] = {
      {"new", "--model", "3", "--customer", "Bianchi"},
      {"new", "--model", "5", "--customer", "Verdi"},
      {"delete", "--installation", "1", "--yes"},
      {"new", "--model", "1", "--customer", "Neri"},
      {"new", "--model", "2", "--customer", "Gialli"},
  };
  QList<int> printed;
  for (const QStringList& step : steps) {
    const CliResult r = cli(step + cat);
    ASSERT_EQ(r.code, 0) << step.join(' ').toStdString() << ": " << r.err.toStdString();
    if (step.first() == "new") printed << r.out.trimmed().toInt();
    for (const auto& [number, customer] : listed(file))
      EXPECT_EQ(customerOf({"--installation", QString::number(number)}, file), customer)
          << "after " << step.join(' ').toStdString() << ", installation " << number;
  }
  EXPECT_EQ(printed, (QList<int>{1, 2, 3, 4}));
  const std::map<int, QString> expected{{2, "Verdi"}, {3, "Neri"}, {4, "Gialli"}};
  EXPECT_EQ(listed(file), expected);

  const CliResult json = cli(QStringList{"list", "--json"} + cat);
  ASSERT_EQ(json.code, 0);
  const QJsonArray rows = QJsonDocument::fromJson(json.out.toUtf8()).array();
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[1].toObject()["_ID"].toInt(), 3);
  EXPECT_EQ(rows[1].toObject()["record"].toInt(), 2);
  EXPECT_EQ(rows[1].toObject()["_NomeCliente"].toString(), "Neri");
  EXPECT_EQ(rows[1].toObject()["_TipoCentrale"].toString(), "MODEL TALVI A");
}

// A catalogue written elsewhere whose numbers repeat: the repeated number is refused with the
// positions that hold it, and --record reaches each.
TEST(CatalogueCli, RepeatedNumberIsRefusedAndRecordReachesEach) {
  QTemporaryDir dir;
  const QString file = dir.filePath("doppio.cds");
  {
    model::DataModule dm;
    const std::pair<int, const char*> rows[] = {{1, "Primo"}, {1, "Secondo"}, {2, "Terzo"}};
    for (const auto& [id, customer] : rows) {
      model::addDataSet(dm, 3);
      dm.master().setInt(model::f::Velmora::ID, id);
      dm.master().setString(model::f::Velmora::NomeCliente, QString::fromLatin1(customer));
      dm.master().post();
    }
    ASSERT_TRUE(model::saveCatalogueFile(dm, file));
  }
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray before = f.readAll();
  f.close();

  for (const QStringList& cmd : {QStringList{"dump"}, QStringList{"delete", "--yes"}}) {
    const CliResult r = cli(cmd + QStringList{"--installation", "1", "--catalogue", file});
    EXPECT_EQ(r.code, 1) << cmd.first().toStdString();
    EXPECT_TRUE(r.err.contains("posizioni 1, 2")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("--record 1 o --record 2")) << r.err.toStdString();
  }
  EXPECT_EQ(customerOf({"--record", "1"}, file), "Primo");
  EXPECT_EQ(customerOf({"--record", "2"}, file), "Secondo");
  EXPECT_EQ(customerOf({"--installation", "2"}, file), "Terzo");
  EXPECT_TRUE(cli({"list", "--catalogue", file}).err.contains("--record 1 o --record 2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before) << "nothing was deleted";
  f.close();

  // A new installation gets a number none has.
  EXPECT_EQ(cli({"new", "--model", "1", "--catalogue", file}).out, "4\n");
  const CliResult second = cli({"delete", "--record", "2", "--yes", "--catalogue", file});
  EXPECT_EQ(second.out, "eliminato impianto 1 (Secondo, MODEL TALVI C)\n");
  EXPECT_EQ(customerOf({"--installation", "1"}, file), "Primo");
}

// Two `new` started together, twenty times: each either adds its installation or says the
// catalogue is in use; none is ever lost.
TEST(CatalogueCli, ConcurrentNewNeverLosesAnInstallation) {
  QTemporaryDir dir;
  const QString file = dir.filePath("insieme.cds");
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", file}).code, 0);
  int added = 1, refused = 0;
  QElapsedTimer clock; // for the figure printed
  clock.start();
  for (int round = 0; round < 20; ++round) {
    QProcess a, b;
    const QStringList args{"new", "--model", "1", "--catalogue", file};
    a.start(kCli, args);
    b.start(kCli, args);
    for (QProcess* p : {&a, &b}) {
      p->closeWriteChannel();
      ASSERT_TRUE(p->waitForFinished(kCeilingMs)) << "round " << round;
      const QString err = QString::fromUtf8(p->readAllStandardError());
      if (p->exitCode() == 0) {
        ++added;
      } else {
        EXPECT_EQ(p->exitCode(), 3) << err.toStdString();
        EXPECT_TRUE(err.startsWith("catalogo in uso da velmora-cli (pid ")) << err.toStdString();
        ++refused;
      }
    }
  }
  std::printf("[ figures  ] 40 new: %d added, %d refused as in use, %lld ms\n", added - 1, refused,
              clock.elapsed());
  const std::map<int, QString> rows = listed(file);
  EXPECT_EQ(int(rows.size()), added) << refused << " refused";
  EXPECT_EQ(rows.rbegin()->first, added) << "numbers 1.." << added << " without a gap";
  EXPECT_FALSE(QFile::exists(file + ".lock"));
}

// A writer waits for the lock with --wait, and is refused at once without it.
TEST(CatalogueCli, WaitsForTheLockWhenAsked) {
  QTemporaryDir dir;
  const QString file = dir.filePath("attesa.cds");
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", file}).code, 0);
  auto holder = std::make_unique<model::CatalogueLock>(file);
  ASSERT_TRUE(holder->lock());

  const CliResult busy = cli({"new", "--model", "1", "--catalogue", file});
  EXPECT_EQ(busy.code, 3);
  EXPECT_TRUE(busy.err.contains(QStringLiteral("catalogo in uso da ")));
  EXPECT_TRUE(busy.err.contains(QStringLiteral("(pid %1)").arg(QCoreApplication::applicationPid())))
      << busy.err.toStdString();
  // Readers do not need the lock.
  EXPECT_EQ(cli({"list", "--catalogue", file}).code, 0);

  // A writer that finds the lock taken reads the lock file: once to see whether its holder is
  // still there, once more to name it (then a writer without --wait gives up) or, waiting, on
  // its next try. After two reads it is waiting: it must still run, and take the lock once it
  // is given up.
  OpenWatch looked(holder->lockFilePath());
  ASSERT_TRUE(looked.ok());
  QProcess waiting;
  waiting.start(kCli, {"new", "--model", "2", "--wait=60", "--catalogue", file});
  waiting.closeWriteChannel();
  ASSERT_TRUE(waiting.waitForStarted());
  ASSERT_TRUE(looked.opened(2, kCeilingMs)) << "the writer did not look at the lock twice";
  EXPECT_EQ(waiting.state(), QProcess::Running) << "it waits for the lock";
  holder->unlock();
  ASSERT_TRUE(waiting.waitForFinished(kCeilingMs));
  EXPECT_EQ(waiting.exitCode(), 0) << waiting.readAllStandardError().toStdString();
  EXPECT_EQ(waiting.readAllStandardOutput(), "2\n");
}

// Exit statuses and messages of mistakes, the same for every command.
TEST(CatalogueCli, UsageAndFileErrors) {
  QTemporaryDir dir;
  const QString file = dir.filePath("c.cds");
  ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", file}).code, 0);
  const QString garbage = dir.filePath("rotto.cds");
  {
    QFile g(garbage);
    ASSERT_TRUE(g.open(QIODevice::WriteOnly));
    g.write("not a catalogue at all");
  }
  struct Case {
    QStringList args;
    int code;
    QString err; // part of standard error
  };
  const Case cases[] = {
      {{"frobnicate"}, 2, "comando sconosciuto \"frobnicate\""},
      {{"list", "--bogus", "--catalogue", file}, 2, "opzione sconosciuta --bogus"},
      {{"new", "--model", "1", "--model", "2", "--catalogue", file},
       2,
       "--model indicata due volte"},
      {{"list", "--catalogue", file, "--catalogue", file}, 2, "--catalogue indicata due volte"},
      {{"new", "--model", "x", "--catalogue", file}, 2, "--model richiede un numero"},
      {{"new", "--catalogue", file}, 2, "--model accetta un modello di centrale da 1 a 7"},
      {{"dump", "--installation", "1", "--record", "1", "--catalogue", file}, 2, "non entrambi"},
      {{"delete", "--yes", "--catalogue", file}, 2, "indicare --installation K"},
      {{"list", "--catalogue", dir.filePath("none.cds")}, 3, "file di catalogo inesistente"},
      {{"list", "--catalogue", garbage}, 3, "Il catalogo non corrisponde alle tabelle presenti"},
      {{"delete", "--installation", "1", "--yes", "--catalogue", garbage}, 3, "Il catalogo"},
      {{"cds-dump", dir.filePath("none.cds")}, 3, "cds-dump: "},
      {{"dump", "--installation", "7", "--catalogue", file}, 1, "nessun impianto 7"},
      {{"dump", "--record", "2", "--catalogue", file}, 1, "nessun record 2"},
  };
  for (const Case& c : cases) {
    const CliResult r = cli(c.args);
    EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(c.err))
        << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty()) << c.args.join(' ').toStdString();
  }
  // --name=value is the same as --name value.
  EXPECT_EQ(cli({"new", "--model=2", "--customer=Blu", "--catalogue=" + file}).out, "2\n");
  EXPECT_EQ(customerOf({"--installation=2"}, file), "Blu");
}

TEST(CatalogueCli, HelpForEveryCommandWithoutAPrompt) {
  const CliResult all = cli({"--help"});
  ASSERT_EQ(all.code, 0);
  EXPECT_TRUE(all.out.contains("130  interrotto"));
  QStringList names; // "  NAME usage" lines between "comandi:" and the next blank line
  const QString list = all.out.section("comandi:\n", 1).section("\n\n", 0, 0);
  for (const QString& line : list.split('\n'))
    if (line.startsWith("  ") && line.size() > 2 && line[2] != ' ')
      names << line.mid(2).section(' ', 0, 0);
  for (const char* expected :
       {"new", "list", "delete", "import", "export", "dump", "cds-dump", "schema", "frame", "trace",
        "receive", "send", "log", "status", "test-command"})
    EXPECT_TRUE(names.contains(QLatin1String(expected))) << expected;

  for (const QString& name : names) {
    // Without --catalogue these would ask for the program password: help comes first.
    const CliResult r = cli({name, "--installation", "1", "--help"});
    EXPECT_EQ(r.code, 0) << name.toStdString();
    EXPECT_TRUE(r.out.startsWith("uso: velmora-cli " + name + " ")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("esempio:\n  velmora-cli " + name)) << name.toStdString();
    EXPECT_TRUE(r.out.contains("stato d'uscita")) << name.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << name.toStdString() << ": " << r.err.toStdString();
    EXPECT_EQ(cli({"help", name}).out, r.out) << name.toStdString();
  }
  EXPECT_TRUE(cli({"help", "receive"}).out.contains("--baud N"));
  EXPECT_TRUE(
      cli({"help", "receive"}).out.contains("--fast              lo stesso di --baud 115200"));

  const CliResult version = cli({"--version"});
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out,
            QString::asprintf("velmora-cli V%d.%d.%d build %d\n", VELMORA_VERSION_MAJOR,
                              VELMORA_VERSION_MINOR, VELMORA_VERSION_PATCH, VELMORA_VERSION_BUILD));
}

// ---- Lock files left behind, settings and working catalogues that cannot be read

// Sets a file's (or directory's) last-write time `seconds` into the past.
void makeOld(const QString& path, int seconds) {
  struct timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// A process number that belonged to a process that has ended.
qint64 endedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Whether commands can be run as the user "nobody" here (the tests run as root).
bool canRunAsNobody() {
  if (::geteuid() != 0 || QStandardPaths::findExecutable("runuser").isEmpty()) return false;
  QProcess p;
  p.start("runuser", {"-u", "nobody", "--", "true"});
  return p.waitForFinished(kCeilingMs) && p.exitCode() == 0;
}

CliResult runAs(const QString& user, const QString& exe, const QStringList& args,
                const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
  QProcess p;
  p.setProcessEnvironment(env);
  if (user.isEmpty())
    p.start(exe, args);
  else
    p.start("runuser", QStringList{"-u", user, "--", exe} + args);
  p.closeWriteChannel();
  p.waitForFinished(60000);
  return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

const QFileDevice::Permissions kOpenToAll = QFileDevice::Permissions(0x7777);

// A writer finds an abandoned lock file, takes it over and says so on standard error; a
// directory with contents in the lock file's place is refused with its path, not as "in use".
TEST(CatalogueCli, AbandonedLockIsTakenOverAndSaid) {
  QTemporaryDir dir;
  const QString file = dir.filePath("abbandonato.cds");
  const QString lock = file + ".lock";
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", file}).code, 0);
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* said;
  };
  const Case cases[] = {
      {"empty, an hour old",
       [&] {
         writeFile(lock, {});
         makeOld(lock, 3600);
       },
       "ripreso il file di blocco "},
      {"of a process that ended",
       [&] { writeFile(lock, QByteArray::number(endedPid()) + "\nvelmora-cli\n"); },
       "che non è più in esecuzione"},
      {"an empty directory", [&] { ASSERT_TRUE(QDir().mkdir(lock)); },
       "rimossa la cartella vuota "},
  };
  int added = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    const CliResult r = cli({"new", "--model", "1", "--catalogue", file});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QString::number(++added) + "\n");
    EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(lock)) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(lock));
  }

  ASSERT_TRUE(QDir().mkpath(lock + "/dentro"));
  const CliResult r = cli({"new", "--model", "1", "--wait", "1", "--catalogue", file});
  EXPECT_EQ(r.code, 3);
  EXPECT_TRUE(r.err.contains(lock + " è una cartella")) << r.err.toStdString();
  EXPECT_FALSE(r.err.contains("in uso")) << r.err.toStdString();
  EXPECT_TRUE(QFileInfo(lock + "/dentro").isDir());
}

// Another user: a lock of a process that ended, whose file that user cannot write, is taken
// over; a live holder whose lock file that user cannot even read is still refused by name.
TEST(CatalogueCli, LocksOfAnotherUser) {
  if (!canRunAsNobody()) GTEST_SKIP() << "cannot run commands as another user here";
  QTemporaryDir dir;
  ASSERT_TRUE(QFile::setPermissions(dir.path(), kOpenToAll));
  const QString file = dir.filePath("condiviso.cds");
  const QString lock = file + ".lock";
  ASSERT_EQ(cli({"new", "--model", "1", "--catalogue", file}).code, 0);
  ASSERT_TRUE(QFile::setPermissions(file, kOpenToAll));

  writeFile(lock, QByteArray::number(endedPid()) + "\nvelmora-cli\n");
  ASSERT_TRUE(QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadGroup | QFileDevice::ReadOther));
  CliResult r = runAs("nobody", kCli, {"new", "--model", "2", "--catalogue", file});
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_TRUE(r.err.contains("che non è più in esecuzione")) << r.err.toStdString();

  model::CatalogueLock holder(file);
  ASSERT_TRUE(holder.lock());
  ASSERT_TRUE(QFile::setPermissions(lock, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  makeOld(lock, 3600);
  r = runAs("nobody", kCli, {"new", "--model", "2", "--catalogue", file});
  EXPECT_EQ(r.code, 3);
  EXPECT_TRUE(
      r.err.startsWith(QStringLiteral("catalogo in uso da %1 (pid %2)")
                           .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                           .arg(QCoreApplication::applicationPid())))
      << r.err.toStdString();
  EXPECT_TRUE(holder.isLocked());
  EXPECT_TRUE(QFileInfo::exists(lock));
}

// The program's own folder with its settings and working catalogue, as the command line finds
// them without --catalogue.
struct ProgramFolder {
  QTemporaryDir dir, home;
  QString exe, settings;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  ProgramFolder() {
    exe = dir.filePath("velmora-cli");
    QFile::copy(kCli, exe);
    settings = dir.filePath(model::settingsFileName());
    env.insert("XDG_DATA_HOME", home.path());
    env.insert("VELMORA_PASSWORD", "s3cret");
  }
  // Working catalogues and settings made by a run: in the program's folder or in the
  // application-data folder.
  QStringList workingFiles() const {
    QStringList made = QDir(dir.path()).entryList({"KVelmoraTemp*"});
    for (QDirIterator it(home.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
      made << it.next();
    return made;
  }
};

// A working catalogue that cannot be read stops every command with its name: no new empty
// catalogue, the settings still name the damaged one.
TEST(CatalogueCli, DamagedWorkingCatalogueStopsEveryCommand) {
  ProgramFolder program;
  const QString damaged = program.dir.filePath("clienti.cds");
  writeFile(damaged, "not a catalogue at all");
  {
    model::SettingsFile ini(program.settings);
    ini.setLogin("s3cret");
    ini.setDatabasePath(damaged);
  }
  const QStringList commands[] = {
      {"list"},
      {"new", "--model", "1"},
      {"dump", "--installation", "1"},
      {"delete", "--installation", "1", "--yes"},
  };
  for (const QStringList& args : commands) {
    SCOPED_TRACE(args.join(' ').toStdString());
    const CliResult r = runAs({}, program.exe, args, program.env);
    EXPECT_EQ(r.code, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(damaged + ": ")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(model::SettingsFile(program.settings).databasePath(), damaged);
    EXPECT_EQ(program.workingFiles(), QStringList());
  }
}

// Settings in the program's folder that this user cannot read: the file and the reason are
// named and the command stops, instead of going on with the default password and an empty
// catalogue.
TEST(CatalogueCli, UnreadableSettingsAreNamed) {
  if (!canRunAsNobody()) GTEST_SKIP() << "cannot run commands as another user here";
  ProgramFolder program;
  {
    model::SettingsFile ini(program.settings);
    ini.setLogin("s3cret");
  }
  ASSERT_TRUE(QFile::setPermissions(program.dir.path(),
                                    QFileDevice::Permissions(0x7755))); // not writable by others
  ASSERT_TRUE(QFile::setPermissions(program.home.path(), kOpenToAll));
  const QByteArray before = [&] {
    QFile f(program.settings);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();
  for (const char* password : {"s3cret", "qorvu"}) {
    program.env.insert("VELMORA_PASSWORD", password);
    const CliResult r = runAs("nobody", program.exe, {"list"}, program.env);
    EXPECT_EQ(r.code, 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("Impossibile leggere " + program.settings + ": Permesso negato"))
        << r.err.toStdString();
    EXPECT_EQ(program.workingFiles(), QStringList());
  }
  QFile f(program.settings);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), before);
}

} // namespace
