#include "catalogue_lock.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace velmora::model {

namespace {

// The most of a lock file that is read: its five short lines fit many times over.
constexpr qint64 kMostRead = 4096;

QString systemError(int code) {
  return QString::fromLocal8Bit(std::strerror(code));
}

// Why a lock file names no holder, as the person reads it (look.why keeps the source text, which
// the take-over compares).
QString whyShown(const QString& why) {
  const QLatin1String unreadable("unreadable (");
  if (why.startsWith(unreadable) && why.endsWith(u')'))
    return QCoreApplication::translate("CatalogueLock", "unreadable (%1)")
        .arg(why.mid(unreadable.size(), why.size() - unreadable.size() - 1));
  return QCoreApplication::translate("CatalogueLock", why.toUtf8().constData());
}

// "12 s", "5 min", "3 h": how long ago a file was last written.
QString ageText(qint64 ms) {
  const qint64 s = ms / 1000;
  if (s < 120) return QStringLiteral("%1 s").arg(s);
  if (s < 120 * 60) return QStringLiteral("%1 min").arg(s / 60);
  return QStringLiteral("%1 h").arg(s / 3600);
}

// The file name of the program a process runs, when this user may see it (Linux); empty
// otherwise.
QString programOf(qint64 pid) {
  const QFileInfo exe(QStringLiteral("/proc/%1/exe").arg(pid));
  QString target = exe.symLinkTarget();
  if (target.endsWith(QLatin1String(" (deleted)"))) target.chop(10);
  return QFileInfo(target).fileName();
}

// A name for a running process: its program file, or the short name every user may read.
QString nameOf(qint64 pid) {
  if (const QString program = programOf(pid); !program.isEmpty()) return program;
  QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
  return comm.open(QIODevice::ReadOnly) ? QString::fromUtf8(comm.readAll().trimmed()) : QString();
}

// The process holding an flock on the file (dev, ino), from the kernel's list of locks; 0 when
// none is listed or the list cannot be read. Used for lock files this user cannot open.
qint64 flockHolder(dev_t dev, ino_t ino) {
  QFile locks(QStringLiteral("/proc/locks"));
  if (!locks.open(QIODevice::ReadOnly | QIODevice::Text)) return 0;
  const QByteArray wanted = QString::asprintf("%02x:%02x:%llu", major(dev), minor(dev),
                                              static_cast<unsigned long long>(ino))
                                .toLatin1();
  // Read whole: the file reports a size of 0, so atEnd() holds from the start.
  for (const QByteArray& line : locks.readAll().split('\n')) {
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; waiters have "->" after the number.
    const QList<QByteArray> t = line.simplified().split(' ');
    if (t.size() >= 6 && t[1] == "FLOCK" && t[5] == wanted) return t[4].toLongLong();
  }
  return 0;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
         a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

} // namespace

// What stands where a lock file goes.
struct CatalogueLock::Look {
  enum class Kind {
    Gone,      // nothing
    Directory, // a directory (`emptyDirectory` says whether anything is in it)
    Other,     // a symbolic link, a device, a pipe...
    Holder,    // a lock file naming its process
    NoHolder,  // a lock file naming no process: empty, garbage or unreadable (`why`)
  };
  enum class Fate { Running, Gone, Restarted, Reused, ElsewhereRunning };

  QString path;
  Kind kind = Kind::Gone;
  bool emptyDirectory = false;
  qint64 pid = 0;
  QString program, host;
  Fate fate = Fate::Running;
  QString why;
  qint64 ageMs = 0;
  struct stat st {};
};

CatalogueLock::CatalogueLock(const QString& cataloguePath)
    : path_(QFileInfo(cataloguePath).absoluteFilePath() + QStringLiteral(".lock")),
      file_(std::make_unique<QLockFile>(path_)) {
  // QLockFile itself never judges a lock by its age: a live holder keeps it however long it
  // works (a receive can take minutes). Abandoned files are judged in examine().
  file_->setStaleLockTime(0);
}

CatalogueLock::~CatalogueLock() = default;

CatalogueLock::Look CatalogueLock::examine(const QString& path) const {
  Look look;
  look.path = path;
  const QByteArray name = QFile::encodeName(path);
  if (::lstat(name.constData(), &look.st) != 0) return look; // Gone
  if (S_ISDIR(look.st.st_mode)) {
    look.kind = Look::Kind::Directory;
    look.emptyDirectory =
        QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    return look;
  }
  if (!S_ISREG(look.st.st_mode)) {
    look.kind = Look::Kind::Other;
    return look;
  }
  const qint64 written = qint64(look.st.st_mtim.tv_sec) * 1000 + look.st.st_mtim.tv_nsec / 1000000;
  look.ageMs = qAbs(QDateTime::currentMSecsSinceEpoch() - written);

  look.kind = Look::Kind::NoHolder;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    look.why = QStringLiteral(QT_TRANSLATE_NOOP("CatalogueLock", "unreadable (%1)"))
                   .arg(file.errorString());
    // A holder of another user keeps the file open under an flock the kernel lists.
    if (const qint64 holder = flockHolder(look.st.st_dev, look.st.st_ino); holder > 0) {
      look.kind = Look::Kind::Holder;
      look.pid = holder;
      look.program = nameOf(holder);
    }
    return look;
  }
  // Lines: process number, program, computer name, machine id, boot id (the last two only
  // from writers of recent years).
  const QList<QByteArray> lines = file.read(kMostRead).split('\n');
  bool ok = false;
  const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
  if (lines.value(0).trimmed().isEmpty()) {
    look.why = QStringLiteral(QT_TRANSLATE_NOOP("CatalogueLock", "empty"));
    return look;
  }
  if (!ok || pid <= 0 || pid > INT_MAX) {
    look.why = QStringLiteral(QT_TRANSLATE_NOOP("CatalogueLock", "no process number in it"));
    return look;
  }
  look.kind = Look::Kind::Holder;
  look.pid = pid;
  look.program = QString::fromUtf8(lines.value(1).trimmed());
  look.host = QString::fromUtf8(lines.value(2).trimmed());
  const QByteArray machine = lines.value(3).trimmed(), boot = lines.value(4).trimmed();
  if (!look.host.isEmpty() && look.host != QSysInfo::machineHostName()) {
    // Another computer's process cannot be seen from here: it is taken to be alive.
    look.fate = Look::Fate::ElsewhereRunning;
  } else if (!machine.isEmpty() && machine == QSysInfo::machineUniqueId() && !boot.isEmpty() &&
             boot != QSysInfo::bootUniqueId()) {
    look.fate = Look::Fate::Restarted;
  } else if (::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
    look.fate = Look::Fate::Gone;
  } else if (const QString running = programOf(pid);
             !running.isEmpty() && !look.program.isEmpty() &&
             running != QFileInfo(look.program).fileName()) {
    look.fate = Look::Fate::Reused;
  }
  return look;
}

// Removes what stands at `path` when it is provably abandoned. Free: nothing is there any more;
// Live: a holder may be alive (or the file changed while it was judged); Blocked: error_ says
// what is in the way and cannot be removed.
CatalogueLock::Verdict CatalogueLock::clear(const QString& path, bool useRmlock) {
  const Look look = examine(path);
  const QByteArray name = QFile::encodeName(path);
  switch (look.kind) {
  case Look::Kind::Gone:
    return Verdict::Free;
  case Look::Kind::Directory:
    if (look.emptyDirectory && QDir().rmdir(path)) {
      noteTakeOver(look);
      return Verdict::Free;
    }
    error_ = look.emptyDirectory
                 ? QCoreApplication::translate(
                       "CatalogueLock", "cannot lock the catalogue: %1 is an empty directory that "
                                        "cannot be removed (%2)")
                       .arg(path, systemError(errno))
                 : QCoreApplication::translate(
                       "CatalogueLock", "cannot lock the catalogue: %1 is a directory, not a lock "
                                        "file; move it away")
                       .arg(path);
    return Verdict::Blocked;
  case Look::Kind::Other:
    error_ = QCoreApplication::translate(
                 "CatalogueLock", "cannot lock the catalogue: %1 is not a lock file; move it away")
                 .arg(path);
    return Verdict::Blocked;
  case Look::Kind::Holder:
    if (look.fate == Look::Fate::Running || look.fate == Look::Fate::ElsewhereRunning)
      return Verdict::Live;
    break;
  case Look::Kind::NoHolder:
    if (look.ageMs <= graceMs_) return Verdict::Live;
    break;
  }

  // Abandoned. The file goes only while no one holds its flock, and only if it is still the
  // file that was judged: another taker may have replaced it in the meantime.
  auto remove = [&]() -> Verdict {
    struct stat now {};
    if (::lstat(name.constData(), &now) != 0) return Verdict::Free;
    if (!sameFile(now, look.st)) return Verdict::Live;
    if (::unlink(name.constData()) != 0) {
      if (errno == ENOENT) return Verdict::Free;
      error_ = QCoreApplication::translate("CatalogueLock",
                                           "cannot take over the abandoned lock file %1: %2")
                   .arg(path, systemError(errno));
      return Verdict::Blocked;
    }
    noteTakeOver(look);
    return Verdict::Free;
  };
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd >= 0) {
    // A live holder keeps the flock however its file reads; held, the file is not abandoned.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      ::close(fd);
      return Verdict::Live;
    }
    const Verdict v = remove();
    ::close(fd); // the flock goes with it
    return v;
  }
  // A file this user cannot open cannot be flocked: takers agree through "<lock>.rmlock" instead,
  // as QLockFile's own take-over does. One left by a taker that was killed is cleared first.
  if (!useRmlock) return remove();
  const QString rmPath = path + QStringLiteral(".rmlock");
  if (const Verdict v = clear(rmPath, false); v == Verdict::Blocked) return v;
  QLockFile rmlock(rmPath);
  rmlock.setStaleLockTime(graceMs_ > 0 ? graceMs_ : 1);
  if (!rmlock.tryLock(0)) return Verdict::Live;
  if (flockHolder(look.st.st_dev, look.st.st_ino) > 0) return Verdict::Live;
  return remove();
}

void CatalogueLock::noteTakeOver(const Look& look) {
  using K = Look::Kind;
  using F = Look::Fate;
  if (look.kind == K::Directory) {
    takenOver_ << QCoreApplication::translate(
                      "CatalogueLock", "removed the empty directory %1 that stood where the lock "
                                       "file goes")
                      .arg(look.path);
    takenOverForWindow_ << QCoreApplication::translate(
                               "CatalogueLock",
                               "Rimossa la cartella vuota %1, che occupava il posto "
                               "del file di blocco.")
                               .arg(QDir::toNativeSeparators(look.path));
    return;
  }
  QString en, it;
  if (look.kind == K::Holder) {
    const QString who =
        QStringLiteral("%1 (pid %2)")
            .arg(look.program.isEmpty()
                     ? QCoreApplication::translate("CatalogueLock", "another program")
                     : look.program)
            .arg(look.pid);
    const QString chi =
        QStringLiteral("%1 (pid %2)")
            .arg(look.program.isEmpty()
                     ? QCoreApplication::translate("CatalogueLock", "un altro programma")
                     : look.program)
            .arg(look.pid);
    switch (look.fate) {
    case F::Restarted:
      en = QCoreApplication::translate("CatalogueLock", "left by %1 before the computer restarted")
               .arg(who);
      it = QCoreApplication::translate("CatalogueLock",
                                       "lasciato da %1 prima del riavvio del computer")
               .arg(chi);
      break;
    case F::Reused:
      en = QCoreApplication::translate(
               "CatalogueLock", "left by %1, whose process number now belongs to another program")
               .arg(who);
      it = QCoreApplication::translate(
               "CatalogueLock",
               "lasciato da %1, il cui numero di processo appartiene ora a un altro "
               "programma")
               .arg(chi);
      break;
    default:
      en = QCoreApplication::translate("CatalogueLock", "left by %1, which is no longer running")
               .arg(who);
      it = QCoreApplication::translate("CatalogueLock",
                                       "lasciato da %1, che non è più in esecuzione")
               .arg(chi);
      break;
    }
  } else {
    const QString age = ageText(look.ageMs);
    en = QCoreApplication::translate("CatalogueLock", "%1, last written %2 ago")
             .arg(whyShown(look.why), age);
    const QString perche =
        look.why == QLatin1String("empty") ? QCoreApplication::translate("CatalogueLock", "vuoto")
        : look.why.startsWith(QLatin1String("unreadable"))
            ? QCoreApplication::translate("CatalogueLock", "illeggibile")
            : QCoreApplication::translate("CatalogueLock", "senza numero di processo");
    it = QCoreApplication::translate("CatalogueLock", "%1, scritto %2 fa").arg(perche, age);
  }
  takenOver_ << QCoreApplication::translate("CatalogueLock", "took over the lock file %1: %2")
                    .arg(look.path, en);
  takenOverForWindow_ << QCoreApplication::translate(
                             "CatalogueLock", "Ripreso il file di blocco abbandonato %1: %2.")
                             .arg(QDir::toNativeSeparators(look.path), it);
}

bool CatalogueLock::lock(int waitMs) {
  inUse_ = false;
  error_.clear();
  takenOver_.clear();
  takenOverForWindow_.clear();
  if (file_->isLocked()) return true;
  const QDeadlineTimer deadline(qMax(waitMs, 0));
  int pause = 20;
  // A file caught between its creation and its contents, or gone right after a failed try, is
  // looked at again a few times before naming no one.
  int quickLooks = 0;
  for (;;) {
    const Verdict v = clear(path_, true);
    if (v == Verdict::Blocked) return false;
    if (v == Verdict::Free) {
      if (file_->tryLock(0)) {
        // Readable by every user, so a taker of another user can tell a live holder from an
        // abandoned file.
        QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                         QFileDevice::ReadGroup | QFileDevice::ReadOther);
        return true;
      }
      if (file_->error() != QLockFile::LockFailedError) break;
      continue; // another process made it first: look at it
    }
    // Live, or changing under our eyes.
    if (deadline.hasExpired()) {
      const Look look = examine(path_);
      if (look.kind == Look::Kind::Holder) {
        inUse_ = true;
        error_ = QCoreApplication::translate("CatalogueLock", "catalogue in use by %1 (pid %2)")
                     .arg(look.program.isEmpty()
                              ? QCoreApplication::translate("CatalogueLock", "another program")
                              : look.program)
                     .arg(look.pid);
        if (look.fate == Look::Fate::ElsewhereRunning)
          error_ += QCoreApplication::translate("CatalogueLock", " on %1").arg(look.host);
        return false;
      }
      if (++quickLooks > 20) {
        inUse_ = true;
        error_ =
            QCoreApplication::translate("CatalogueLock",
                                        "catalogue in use by another program (lock file %1: %2, "
                                        "last written %3 ago)")
                .arg(path_,
                     look.why.isEmpty() ? QCoreApplication::translate("CatalogueLock", "changing")
                                        : whyShown(look.why),
                     ageText(look.ageMs));
        return false;
      }
      QThread::msleep(5);
      continue;
    }
    QThread::msleep(qMin<qint64>(pause, qMax<qint64>(deadline.remainingTime(), 1)));
    pause = qMin(pause * 2, 500);
  }
  switch (file_->error()) {
  case QLockFile::PermissionError:
    error_ = QCoreApplication::translate("CatalogueLock",
                                         "cannot create the lock file %1: permission denied")
                 .arg(path_);
    break;
  default:
    error_ =
        QCoreApplication::translate("CatalogueLock", "cannot create the lock file %1").arg(path_);
    break;
  }
  return false;
}

void CatalogueLock::unlock() {
  file_->unlock();
}

bool CatalogueLock::isLocked() const {
  return file_->isLocked();
}

} // namespace velmora::model
