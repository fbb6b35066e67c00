// The catalogue lock: what a taker may take over (abandoned files, whatever their contents) and
// what it must refuse (a live holder; a directory that is not empty).
#include "model/catalogue_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace velmora::model;

namespace {

constexpr int kCeilingMs = 30000;

void write(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Sets a file's (or directory's) last-write time `seconds` into the past.
void makeOld(const QString& path, int seconds) {
  struct timespec times[2];
  clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= seconds;
  times[1] = times[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
}

// A process number that belonged to a process that has ended.
qint64 endedPid() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// The lines QLockFile writes: process, program, computer, machine id, boot id.
QByteArray lockContents(qint64 pid, const QByteArray& program, const QByteArray& boot) {
  return QByteArray::number(pid) + '\n' + program + '\n' + QSysInfo::machineHostName().toUtf8() +
         '\n' + QSysInfo::machineUniqueId() + '\n' + boot + '\n';
}

qint64 holderPid(const QString& lockPath) {
  QFile f(lockPath);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return f.readLine().trimmed().toLongLong();
}

struct LockTest : ::testing::Test {
  QTemporaryDir dir;
  QString catalogue;
  QString lockPath;
  void SetUp() override {
    catalogue = dir.filePath("clienti.cds");
    lockPath = catalogue + ".lock";
  }
};

// Whatever an abandoned lock holds, it is taken over and named; the new lock is this process's.
TEST_F(LockTest, AbandonedLocksAreTakenOverAndNamed) {
  const qint64 me = QCoreApplication::applicationPid();
  struct Case {
    const char* name;
    std::function<void(const QString&)> make;
    const char* said; // part of what takenOver() says
  };
  const Case cases[] = {
      {"empty, hours old",
       [](const QString& p) {
         write(p, {});
         makeOld(p, 3 * 3600);
       },
       "vuoto, scritto 3 h fa"},
      {"garbage, hours old",
       [](const QString& p) {
         write(p, QByteArray("\xff\xfe\0zz\n\n", 7));
         makeOld(p, 3 * 3600);
       },
       "senza numero di processo"},
      {"a process number beyond any process",
       [](const QString& p) {
         write(p, "99999999999999999999\nvelmora-cli\n");
         makeOld(p, 60);
       },
       "senza numero di processo"},
      {"a process that ended, just now",
       [](const QString& p) { write(p, lockContents(endedPid(), "velmora-cli", "")); },
       "velmora-cli (pid"},
      {"this process, before the computer restarted",
       [me](const QString& p) { write(p, lockContents(me, "velmora-cli", "another-boot-id")); },
       "prima del riavvio del computer"},
      {"an empty directory", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); },
       "rimossa la cartella vuota"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(lockPath);
    QDir().rmdir(lockPath);
    c.make(lockPath);
    CatalogueLock lock(catalogue);
    ASSERT_TRUE(lock.lock()) << lock.error().toStdString();
    ASSERT_EQ(lock.takenOver().size(), 1);
    EXPECT_TRUE(lock.takenOver()[0].contains(lockPath)) << lock.takenOver()[0].toStdString();
    EXPECT_TRUE(lock.takenOver()[0].contains(c.said)) << lock.takenOver()[0].toStdString();
    EXPECT_EQ(lock.takenOverForWindow().size(), 1);
    EXPECT_EQ(holderPid(lockPath), me);
    lock.unlock();
    EXPECT_FALSE(QFile::exists(lockPath));
  }
}

// Live holders are refused with their name, however long they have held the lock; files that
// name no one are left alone while they are young (their holder may be writing them).
TEST_F(LockTest, LiveHoldersAndYoungFilesAreRefused) {
  CatalogueLock holder(catalogue);
  ASSERT_TRUE(holder.lock());
  EXPECT_TRUE(holder.takenOver().isEmpty());
  makeOld(lockPath, 3 * 3600);
  CatalogueLock other(catalogue);
  EXPECT_FALSE(other.lock());
  EXPECT_TRUE(other.inUse());
  EXPECT_EQ(other.error(), QStringLiteral("catalogo in uso da %1 (pid %2)")
                               .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName())
                               .arg(QCoreApplication::applicationPid()));
  holder.unlock();

  // A running process named in a day-old file, with no flock of its own (an older writer).
  QProcess running;
  running.start(QStringLiteral("cat"), {});
  ASSERT_TRUE(running.waitForStarted(kCeilingMs));
  write(lockPath, lockContents(running.processId(), "cat", QSysInfo::bootUniqueId()));
  makeOld(lockPath, 24 * 3600);
  EXPECT_FALSE(other.lock());
  EXPECT_EQ(other.error(),
            QStringLiteral("catalogo in uso da cat (pid %1)").arg(running.processId()));
  running.closeWriteChannel();
  ASSERT_TRUE(running.waitForFinished(kCeilingMs));

  // Empty and garbage files written a moment ago.
  for (const QByteArray& bytes : {QByteArray(), QByteArray("garbage")}) {
    write(lockPath, bytes);
    EXPECT_FALSE(other.lock());
    EXPECT_TRUE(other.inUse());
    EXPECT_TRUE(other.error().startsWith("catalogo in uso da parte di un altro programma"))
        << other.error().toStdString();
    EXPECT_TRUE(QFile::exists(lockPath));
  }
}

// A young file that names no one is taken over once the grace time has passed: a writer that
// waits gets the lock without anyone removing the file.
TEST_F(LockTest, WaitingWriterTakesOverOnceTheGraceTimeHasPassed) {
  write(lockPath, {});
  CatalogueLock lock(catalogue);
  lock.setGraceMs(300);
  ASSERT_TRUE(lock.lock(kCeilingMs)) << lock.error().toStdString();
  ASSERT_EQ(lock.takenOver().size(), 1);
  EXPECT_TRUE(lock.takenOver()[0].contains("vuoto")) << lock.takenOver()[0].toStdString();
}

// A taker killed half-way leaves "<lock>.rmlock" behind: it never keeps the next taker out.
TEST_F(LockTest, RemovalLockOfAKilledTakerDoesNotBlock) {
  const QString rmlock = lockPath + ".rmlock";
  for (const QByteArray& left : {QByteArray(), lockContents(endedPid(), "velmora-cli", "")}) {
    write(lockPath, lockContents(endedPid(), "velmora-cli", ""));
    write(rmlock, left); // a moment old: within QLockFile's own 30 s
    CatalogueLock lock(catalogue);
    ASSERT_TRUE(lock.lock()) << lock.error().toStdString();
    EXPECT_TRUE(lock.takenOver().join('\n').contains("non è più in esecuzione"));
    lock.unlock();
    QFile::remove(rmlock);
  }
}

// A directory where the lock file goes is not a lock: it is refused with its path, never as
// "in use", and left as it is.
TEST_F(LockTest, DirectoryWithContentsIsRefusedByPath) {
  ASSERT_TRUE(QDir().mkpath(lockPath + "/inside"));
  makeOld(lockPath, 3 * 3600);
  CatalogueLock lock(catalogue);
  EXPECT_FALSE(lock.lock(200));
  EXPECT_FALSE(lock.inUse());
  EXPECT_TRUE(lock.error().contains(lockPath)) << lock.error().toStdString();
  EXPECT_TRUE(lock.error().contains("è una cartella")) << lock.error().toStdString();
  EXPECT_FALSE(lock.error().contains("in uso"));
  EXPECT_TRUE(QFileInfo(lockPath + "/inside").isDir());
}

// Lock files are readable by every user, whatever the holder's umask, so that a taker of
// another user can tell who holds them.
TEST_F(LockTest, LockFileIsReadableByOthers) {
  const mode_t saved = ::umask(077);
  CatalogueLock lock(catalogue);
  const bool locked = lock.lock();
  ::umask(saved);
  ASSERT_TRUE(locked);
  EXPECT_TRUE(QFileInfo(lockPath).permissions() & QFileDevice::ReadOther);
}

} // namespace
