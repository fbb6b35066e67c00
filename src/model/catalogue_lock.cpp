#include "catalogue_lock.h"

#include <QFileInfo>
#include <QThread>

namespace velmora::model {

CatalogueLock::CatalogueLock(const QString& cataloguePath)
    : path_(QFileInfo(cataloguePath).absoluteFilePath() + QStringLiteral(".lock")),
      file_(std::make_unique<QLockFile>(path_)) {
  // A lock is stale only when its process is gone; a live holder keeps it however long it
  // works (a receive can take minutes).
  file_->setStaleLockTime(0);
}

CatalogueLock::~CatalogueLock() = default;

bool CatalogueLock::lock(int waitMs) {
  inUse_ = false;
  error_.clear();
  if (file_->isLocked()) return true;
  // The holder's lock file can be caught between its creation and its contents, or gone
  // right after a failed try: look again a few times before naming no one.
  for (int attempt = 0;; ++attempt) {
    if (file_->tryLock(attempt == 0 ? waitMs : 0)) return true;
    if (file_->error() != QLockFile::LockFailedError) break;
    qint64 pid = 0;
    QString host, program;
    if (file_->getLockInfo(&pid, &host, &program) && pid > 0) {
      inUse_ = true;
      error_ = QStringLiteral("catalogue in use by %1 (pid %2)")
                   .arg(program.isEmpty() ? QStringLiteral("another program") : program)
                   .arg(pid);
      return false;
    }
    if (attempt == 20) {
      inUse_ = true;
      error_ = QStringLiteral("catalogue in use by another program");
      return false;
    }
    QThread::msleep(5);
  }
  switch (file_->error()) {
  case QLockFile::PermissionError:
    error_ = QStringLiteral("cannot create the lock file %1: permission denied").arg(path_);
    break;
  default:
    error_ = QStringLiteral("cannot create the lock file %1").arg(path_);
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
