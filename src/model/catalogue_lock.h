// One writer at a time: a lock file beside the catalogue ("<catalogue>.lock") that every
// program writing the catalogue holds from reading it to saving it. A lock left behind by a
// process that died is taken over.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace velmora::model {

class CatalogueLock {
public:
  explicit CatalogueLock(const QString& cataloguePath);
  ~CatalogueLock();
  CatalogueLock(const CatalogueLock&) = delete;
  CatalogueLock& operator=(const CatalogueLock&) = delete;

  // Takes the lock, trying for up to `waitMs` milliseconds (0: once). On failure error() says
  // why: "catalogue in use by <program> (pid N)" when another process holds it, or the file
  // error when the lock file cannot be written.
  bool lock(int waitMs = 0);
  void unlock();
  bool isLocked() const;
  // After a failed lock(): whether another process holds the lock (false: a file error).
  bool inUse() const { return inUse_; }
  QString error() const { return error_; }
  QString lockFilePath() const { return path_; }

private:
  QString path_;
  std::unique_ptr<QLockFile> file_;
  bool inUse_ = false;
  QString error_;
};

} // namespace velmora::model
