#include "output.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora::cli {

namespace {

QString systemReason(int error) {
  return QString::fromLocal8Bit(std::strerror(error));
}

// The name a write to `path` lands on: symbolic links followed (also one that points at a file
// not made yet), the folder made canonical. Empty when the folder does not exist.
QString landingPath(const QString& path) {
  QFileInfo info(path);
  for (int hops = 0; hops < 40 && info.isSymLink(); ++hops) info = QFileInfo(info.symLinkTarget());
  const QString folder = info.absoluteDir().canonicalPath();
  return folder.isEmpty() ? QString() : QDir(folder).filePath(info.fileName());
}

bool sameFile(const QString& a, const QString& b) {
  struct stat sa {
  }, sb{};
  if (::stat(QFile::encodeName(a).constData(), &sa) == 0 &&
      ::stat(QFile::encodeName(b).constData(), &sb) == 0)
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino; // hard links too
  const QString la = landingPath(a);
  return !la.isEmpty() && la == landingPath(b);
}

} // namespace

QString outputClash(const QString& output, const QString& catalogue) {
  if (output.isEmpty() || catalogue.isEmpty()) return QString();
  const struct {
    const char* suffix;
    const char* what;
  } kept[] = {
      {"", QT_TRANSLATE_NOOP("CliFiles", "the catalogue")},
      {".lock", QT_TRANSLATE_NOOP("CliFiles", "the catalogue's lock")},
      {".pages", QT_TRANSLATE_NOOP("CliFiles", "the catalogue's panel image file")},
      {".recovery", QT_TRANSLATE_NOOP("CliFiles", "the catalogue's recovery copy")},
  };
  for (const auto& k : kept) {
    const QString file = catalogue + QLatin1String(k.suffix);
    if (sameFile(output, file))
      return QCoreApplication::translate("CliFiles", "%1 is %2 (%3): give another output file")
          .arg(output, QCoreApplication::translate("CliFiles", k.what), file);
  }
  return QString();
}

bool writePrivateFile(const QString& path, const QByteArray& bytes, QString* error) {
  const QFileInfo info(path);
  if (info.exists() && !info.isFile() && !info.isDir()) {
    // A device or a pipe: there is no file to replace, the bytes go straight to it.
    QFile device(path);
    errno = 0;
    if (!device.open(QIODevice::WriteOnly | QIODevice::Unbuffered) ||
        device.write(bytes) != bytes.size() || !device.flush()) {
      if (error) *error = errno ? systemReason(errno) : device.errorString();
      return false;
    }
    return true;
  }
  QSaveFile file(path);
  // Unbuffered, so that a short write (a full disk) shows in write()'s count with its reason
  // instead of being lost in the final flush.
  errno = 0;
  bool ok = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  // Private before the first byte: the temporary file takes the target's name at the end and
  // must never have been readable by others on the way.
  if (ok && ::fchmod(file.handle(), S_IRUSR | S_IWUSR) != 0 && errno != EPERM) ok = false;
  if (ok) ok = file.write(bytes) == bytes.size();
  if (ok) ok = file.commit();
  if (!ok) {
    const int systemError = errno;
    if (error)
      *error = systemError ? systemReason(systemError)
                           : (file.errorString().isEmpty()
                                  ? QCoreApplication::translate("CliFiles", "write failed")
                                  : file.errorString());
    file.cancelWriting();
  }
  return ok;
}

QString createPrivateFile(const QString& folder, const QString& stem, const QString& suffix,
                          QString* error) {
  for (int n = 1; n < 1000; ++n) {
    const QString path = QDir(folder).filePath(
        n == 1 ? stem + suffix : QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix));
    // O_EXCL: made here and now, never an existing file nor the target of a link.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0) {
      ::fchmod(fd, S_IRUSR | S_IWUSR); // whatever the umask
      ::close(fd);
      return path;
    }
    if (errno != EEXIST) {
      if (error) *error = QStringLiteral("%1: %2").arg(path, systemReason(errno));
      return QString();
    }
  }
  if (error)
    *error = QCoreApplication::translate("CliFiles", "%1: no free name for %2")
                 .arg(folder, stem + suffix);
  return QString();
}

QString notPlainFile(const QString& path) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) return QString();
  if (S_ISREG(st.st_mode)) return QString();
  if (S_ISDIR(st.st_mode))
    return QCoreApplication::translate("CliFiles", "%1: is a folder, not a file").arg(path);
  if (S_ISFIFO(st.st_mode))
    return QCoreApplication::translate("CliFiles", "%1: is a pipe, not a file").arg(path);
  return QCoreApplication::translate("CliFiles", "%1: is a device or a socket, not a file")
      .arg(path);
}

QString flushStandardOutput(QTextStream& out) {
  out.flush();
  QString reason;
  if (out.status() == QTextStream::WriteFailed) {
    auto* device = qobject_cast<QFileDevice*>(out.device());
    reason = device && device->error() != QFileDevice::NoError
                 ? device->errorString()
                 : QCoreApplication::translate("CliFiles", "write failed");
  }
  errno = 0;
  if ((std::fflush(stdout) != 0 || std::ferror(stdout)) && reason.isEmpty())
    reason = errno ? systemReason(errno) : QCoreApplication::translate("CliFiles", "write failed");
  return reason;
}

} // namespace velmora::cli
