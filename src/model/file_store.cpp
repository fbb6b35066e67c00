/*
 * Keeps a whole catalogue file in memory as one DataModule and offers it as a CatalogueStore whose
 * entries are numbered keys. open loads the file, creating an empty one first when asked, and
 * gives each master row a key with version 1. read turns one row into a packet. write, add and
 * remove change the master rows first, then rewrite the whole file, and put the rows back if that
 * save fails. Before a change, the file's inode, size and modification time are compared with
 * those taken at the last load or save, and the key's version with the one the caller loaded.
 * Between beginBatch and endBatch no file is written until the end.
 */
#include "file_store.h"

#include "catalogueio.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace velmora::model {

FileCatalogueStore::FileCatalogueStore(QString path) : path_(std::move(path)) {}

FileCatalogueStore::~FileCatalogueStore() = default;

FileCatalogueStore::Stamp FileCatalogueStore::stampOnDisk() const {
  struct stat st {};
  // A failed stat gives the default stamp, whose inode is -1; checkUnchanged reads that as a file
  // that is no longer there.
  if (::stat(QFile::encodeName(path_).constData(), &st) != 0) return {};
  // The time is in nanoseconds, so two saves within one second still differ: 5 s and 200 ns give
  // 5000000200.
  return {qint64(st.st_ino), qint64(st.st_size),
          qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

bool FileCatalogueStore::notOpen() {
  return fail(
      StoreFailure::Kind::Refused,
      QCoreApplication::translate("CatalogueStore", "Il catalogo %1 non è aperto").arg(path_));
}

bool FileCatalogueStore::open(bool create) {
  // The maps are cleared and open_ is set only at the end, so a failed open leaves no keys.
  // nextKey_ is not reset, so a reopened catalogue of three rows gets keys 4, 5 and 6.
  open_ = false;
  rows_.clear();
  versions_.clear();
  if (!QFileInfo::exists(path_)) {
    if (!create)
      return fail(
          StoreFailure::Kind::NotFound,
          QCoreApplication::translate("CatalogueStore", "Il catalogo %1 non esiste").arg(path_));
    // A freshly built DataModule is saved to make the file, which is then loaded below like any
    // other.
    DataModule empty;
    QString why;
    if (!saveCatalogueFile(empty, path_, &why))
      return fail(
          StoreFailure::Kind::Unreachable,
          QCoreApplication::translate("CatalogueStore", "Il catalogo %1 non può essere creato: %2")
              .arg(path_, why));
  }
  QString why;
  // A file that exists but does not load counts as Damaged when it is readable, and as Unreachable
  // otherwise.
  if (!loadCatalogueFile(dm_, path_, &why))
    return fail(QFileInfo(path_).isReadable() ? StoreFailure::Kind::Damaged
                                              : StoreFailure::Kind::Unreachable,
                QCoreApplication::translate("CatalogueStore", "Il catalogo %1 non è leggibile: %2")
                    .arg(path_, why));
  stamp_ = stampOnDisk();
  const RowSet& set = dm_.masterRows();
  for (size_t i = 0; i < set.size(); ++i) {
    // Keys follow the master rows' order: with nextKey_ at 1, the first row gets 1 and the second
    // gets 2.
    rows_[nextKey_] = set.at(i);
    versions_[nextKey_] = 1;
    ++nextKey_;
  }
  open_ = true;
  succeed();
  return true;
}

InstallationSummary FileCatalogueStore::summaryFor(qint64 key) const {
  InstallationSummary s = summaryOf(*rows_.at(key));
  s.key = key;
  s.version = versions_.at(key);
  return s;
}

size_t FileCatalogueStore::positionOf(qint64 key) const {
  const auto it = rows_.find(key);
  if (it == rows_.end()) return RowSet::npos;
  // The map holds row pointers rather than positions, because insert and take can move rows within
  // the set. The position is found again each time through the row's own key. The const_cast is
  // there because masterRows has no const form.
  const RowSet& set = const_cast<DataModule&>(dm_).masterRows();
  return set.find(it->second, set.key(it->second));
}

std::optional<QList<InstallationSummary>> FileCatalogueStore::list(const QString& search) {
  if (!open_) return notOpen(), std::nullopt;
  // Catalogue order: the order of the rows in the tables.
  std::map<const engine::Row*, qint64> keyOf;
  // rows_ is inverted so that the master rows are walked in set order rather than key order; a row
  // without a key is skipped.
  for (const auto& [key, row] : rows_) keyOf[row] = key;
  QList<InstallationSummary> out;
  const RowSet& set = dm_.masterRows();
  for (size_t i = 0; i < set.size(); ++i) {
    const auto it = keyOf.find(set.at(i));
    if (it == keyOf.end()) continue;
    InstallationSummary s = summaryFor(it->second);
    if (summaryMatches(s, search)) out.append(s);
  }
  succeed();
  return out;
}

std::optional<StoredInstallation> FileCatalogueStore::read(qint64 key) {
  if (!open_) return notOpen(), std::nullopt;
  const auto it = rows_.find(key);
  if (it == rows_.end()) {
    fail(StoreFailure::Kind::NotFound,
         QCoreApplication::translate("CatalogueStore", "Nessuna installazione con chiave %1 in %2")
             .arg(key)
             .arg(path_));
    return std::nullopt;
  }
  QString why;
  StoredInstallation out{summaryFor(key), installationToBytes(*it->second, &why)};
  // An empty packet means the row could not be turned into bytes, and why then holds the reason.
  if (out.packet.isEmpty()) {
    fail(StoreFailure::Kind::Damaged, why);
    return std::nullopt;
  }
  succeed();
  return out;
}

bool FileCatalogueStore::checkUnchanged(qint64 key, qint64 loadedVersion) {
  if (!open_) return notOpen();
  const auto it = versions_.find(key);
  if (it == versions_.end())
    return fail(
        StoreFailure::Kind::NotFound,
        QCoreApplication::translate("CatalogueStore", "Nessuna installazione con chiave %1 in %2")
            .arg(key)
            .arg(path_));
  // The checks run in order: unknown key, then file gone, then file rewritten, then version moved
  // on. A rewritten file reports its owner and time with version 0, and a stale version reports
  // this store's identity and the stored version.
  const Stamp now = stampOnDisk();
  if (now.inode < 0)
    return failUnsaved(QCoreApplication::translate("CatalogueStore", "il file non c'è più"));
  if (!(now == stamp_)) {
    // Rewritten by another process: its contents are not those these keys were given for.
    const QFileInfo info(path_);
    return failConflict(summaryOf(*rows_.at(key)).number, info.owner(), info.lastModified().toUTC(),
                        0);
  }
  if (it->second != loadedVersion)
    return failConflict(summaryOf(*rows_.at(key)).number, identity(), QDateTime(), it->second);
  return true;
}

bool FileCatalogueStore::writeFile() {
  // Inside a batch nothing is saved, so endBatch can write once. The stamp is renewed after each
  // save so that this process's own write does not count as a rewrite.
  if (inBatch_) return true;
  QString why;
  if (!saveCatalogueFile(dm_, path_, &why)) return failUnsaved(why);
  stamp_ = stampOnDisk();
  return true;
}

bool FileCatalogueStore::write(qint64 key, const QByteArray& packet, qint64 loadedVersion,
                               qint64* newVersion) {
  if (!checkUnchanged(key, loadedVersion)) return false;
  QString why;
  engine::RowPtr fresh = installationFromBytes(packet, &why);
  if (!fresh) return fail(StoreFailure::Kind::Refused, why);
  RowSet& set = dm_.masterRows();
  const size_t at = positionOf(key);
  // The old row is kept until the file is saved, so that it can be put back if the save fails.
  engine::RowPtr old = set.take(at);
  engine::Row* placed = fresh.get();
  set.insert(std::move(fresh));
  rows_[key] = placed;
  if (!writeFile()) {
    // The file holds the installation as it was: so do the tables.
    set.take(set.find(placed, set.key(placed)));
    rows_[key] = old.get();
    set.insert(std::move(old));
    return false;
  }
  // The version rises only after the file holds the change: a row loaded at version 1 is at 2
  // after one successful write.
  ++versions_[key];
  if (newVersion) *newVersion = versions_[key];
  succeed();
  return true;
}

bool FileCatalogueStore::add(const QByteArray& packet, qint64* key, qint64* version) {
  if (!open_) return notOpen();
  // No version is compared for a new row, only the file stamp. Inside a batch that check is
  // skipped.
  if (!inBatch_ && !(stampOnDisk() == stamp_)) {
    const QFileInfo info(path_);
    return failConflict(0, info.owner(), info.lastModified().toUTC(), 0);
  }
  QString why;
  engine::RowPtr fresh = installationFromBytes(packet, &why);
  if (!fresh) return fail(StoreFailure::Kind::Refused, why);
  RowSet& set = dm_.masterRows();
  engine::Row* placed = fresh.get();
  set.insert(std::move(fresh));
  const qint64 k = nextKey_++;
  rows_[k] = placed;
  versions_[k] = 1;
  // Rows added in a batch are remembered so that endBatch can drop them again.
  if (inBatch_) batchAdded_[k] = placed;
  if (!writeFile()) {
    set.take(set.find(placed, set.key(placed)));
    rows_.erase(k);
    versions_.erase(k);
    return false;
  }
  if (key) *key = k;
  if (version) *version = 1;
  succeed();
  return true;
}

bool FileCatalogueStore::remove(qint64 key, qint64 loadedVersion) {
  if (!checkUnchanged(key, loadedVersion)) return false;
  RowSet& set = dm_.masterRows();
  // The row is only taken out until the save succeeds; its key and version are erased after that.
  engine::RowPtr old = set.take(positionOf(key));
  if (!writeFile()) {
    set.insert(std::move(old));
    return false;
  }
  rows_.erase(key);
  versions_.erase(key);
  succeed();
  return true;
}

bool FileCatalogueStore::beginBatch() {
  if (!open_) return notOpen();
  inBatch_ = true;
  batchAdded_.clear();
  return true;
}

bool FileCatalogueStore::endBatch(bool keep) {
  inBatch_ = false;
  // With keep false nothing is written. That case, or a failed write, removes every row added
  // since beginBatch along with its key and version.
  bool ok = keep && writeFile();
  if (!ok) {
    RowSet& set = dm_.masterRows();
    for (const auto& [k, row] : batchAdded_) {
      set.take(set.find(row, set.key(row)));
      rows_.erase(k);
      versions_.erase(k);
    }
  } else {
    succeed();
  }
  batchAdded_.clear();
  return ok;
}

bool FileCatalogueStore::lock(int waitMs) {
  // A lock already held is kept. Otherwise a new CatalogueLock is made for each attempt.
  if (lock_ && lock_->isLocked()) return true;
  lock_ = std::make_unique<CatalogueLock>(path_);
  if (lock_->lock(waitMs)) return true;
  // InUse means another holder has the lock, and any other failure is Unreachable. lock_ is
  // dropped so that the next call tries again from scratch.
  fail(lock_->inUse() ? StoreFailure::Kind::InUse : StoreFailure::Kind::Unreachable,
       lock_->error());
  lock_.reset();
  return false;
}

void FileCatalogueStore::unlock() {
  lock_.reset();
}

} // namespace velmora::model
