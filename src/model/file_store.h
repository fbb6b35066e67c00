// The catalogue file as a store: the whole data packet is read at open and written whole at
// every save, through the same reader, writer and lock file as the rest of the program, so the
// file stays byte for byte what it always was. Keys are given at open in catalogue order.
// Another process that rewrites the file in between makes every later write of this one a
// conflict (the file is compared by inode, size and modification time before each write).
#pragma once

#include "catalogue_lock.h"
#include "catalogue_store.h"
#include "datamodule.h"

#include <map>

namespace velmora::model {

class FileCatalogueStore : public CatalogueStore {
public:
  explicit FileCatalogueStore(QString path);
  ~FileCatalogueStore() override;

  Kind kind() const override { return Kind::File; }
  QString address() const override { return path_; }
  bool open(bool create) override;
  std::optional<QList<InstallationSummary>> list(const QString& search = QString()) override;
  std::optional<StoredInstallation> read(qint64 key) override;
  bool write(qint64 key, const QByteArray& packet, qint64 loadedVersion,
             qint64* newVersion) override;
  bool add(const QByteArray& packet, qint64* key, qint64* version) override;
  bool remove(qint64 key, qint64 loadedVersion) override;
  bool beginBatch() override;
  bool endBatch(bool keep) override;
  bool lock(int waitMs = 0) override;
  void unlock() override;

  // The whole catalogue as read (every installation in the tables).
  DataModule& tables() { return dm_; }

private:
  struct Stamp {
    qint64 inode = -1, size = -1, mtimeNs = -1;
    bool operator==(const Stamp&) const = default;
  };
  Stamp stampOnDisk() const;
  bool checkUnchanged(qint64 key, qint64 loadedVersion);
  bool writeFile();
  size_t positionOf(qint64 key) const;
  InstallationSummary summaryFor(qint64 key) const;
  bool notOpen();

  QString path_;
  DataModule dm_;
  bool open_ = false;
  Stamp stamp_;
  std::map<qint64, engine::Row*> rows_;
  std::map<qint64, qint64> versions_;
  qint64 nextKey_ = 1;
  bool inBatch_ = false;
  std::map<qint64, engine::Row*> batchAdded_;
  std::unique_ptr<CatalogueLock> lock_;
};

} // namespace velmora::model
