// One writer at a time: a lock file beside the catalogue ("<catalogue>.lock") that every
// program writing the catalogue holds from reading it to saving it. The file holds its
// holder's process number, program name and computer (QLockFile's contents), and its holder
// keeps an exclusive flock on it while it lives.
//
// A lock that is provably abandoned is taken over, and the taker says what it took over:
// - its process is gone (or the computer restarted since, or the number now belongs to
//   another program), and no live process holds the flock on the file;
// - it names no process (empty, garbage, or unreadable by this user) and is older than a short
//   grace time, the moments a holder needs between creating the file and writing into it.
// A ".lock.rmlock" left by a taker that was killed half-way never stands in the way: it is
// judged by the same rules. A live holder of any user is refused as "in use". A directory
// where the lock file goes is removed when empty and refused with its path otherwise.
#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>

namespace velmora::model {

class CatalogueLock {
public:
  // How long a lock file that names no live process is left alone: its holder may be between
  // creating it and writing into it.
  static constexpr int kDefaultGraceMs = 3000;

  explicit CatalogueLock(const QString& cataloguePath);
  ~CatalogueLock();
  CatalogueLock(const CatalogueLock&) = delete;
  CatalogueLock& operator=(const CatalogueLock&) = delete;

  void setGraceMs(int ms) { graceMs_ = ms; }

  // Takes the lock, trying for up to `waitMs` milliseconds (0: once). On failure error() says
  // why: "catalogue in use by <program> (pid N)" when another process holds it, or the file
  // error when the lock file cannot be written or what stands in its place cannot be removed.
  bool lock(int waitMs = 0);
  void unlock();
  bool isLocked() const;
  // After a failed lock(): whether another process holds the lock (false: a file error).
  bool inUse() const { return inUse_; }
  QString error() const { return error_; }
  QString lockFilePath() const { return path_; }

  // After a successful lock(): what was taken over to get it, one line each, in English for
  // the command line and in Italian for the window; empty when the lock was free.
  QStringList takenOver() const { return takenOver_; }
  QStringList takenOverForWindow() const { return takenOverForWindow_; }

private:
  enum class Verdict { Free, Live, Stale, Blocked };
  struct Look;
  Look examine(const QString& path) const;
  Verdict clear(const QString& path, bool useRmlock);
  void noteTakeOver(const Look& look);

  QString path_;
  std::unique_ptr<QLockFile> file_;
  int graceMs_ = kDefaultGraceMs;
  bool inUse_ = false;
  QString error_;
  QStringList takenOver_, takenOverForWindow_;
};

} // namespace velmora::model
