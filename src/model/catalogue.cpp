/*
 * Keeps the working catalogue file and the DataModule's master table in step. openAtStartup reads
 * the path stored in the settings file or writes a fresh empty file. Save, import, export and new
 * catalogue then work on path_, and a change of file is stored back in the settings. open_ records
 * whether the master table holds a catalogue that may be written: a failed import clears it, and
 * save refuses until an import succeeds. The free functions number installations and find them by
 * `_ID` through a separate cursor.
 */
#include "catalogue.h"

#include "catalogueio.h"
#include "fields.h"
#include "models.h"
#include "schema_data.h"
#include "settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>

#include <algorithm>

namespace velmora::model {

QString catalogueText(const char* message) {
  return QCoreApplication::translate("CatalogueMessages", message);
}

using engine::DataSet;
using engine::RowSet;

// The test is case-sensitive: "plan.cds" is kept, but "plan.CDS" becomes "plan.CDS.cds".
QString withCdsExtension(const QString& name) {
  return name.right(4) == QLatin1String(".cds") ? name : name + QLatin1String(".cds");
}

namespace {

// Copies a file so that the target name only ever holds the whole copy: the bytes go to a
// temporary file beside it, which is renamed over the target once complete.
bool copyWhole(const QString& from, const QString& to) {
  QFile in(from);
  QSaveFile out(to);
  if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly)) return false;
  QByteArray block;
  // Copying goes in 64 KiB blocks. Returning before commit leaves the target as it was, since an
  // uncommitted QSaveFile discards its temporary file.
  while (!(block = in.read(1 << 16)).isEmpty())
    if (out.write(block) != block.size()) return false;
  return in.error() == QFileDevice::NoError && out.commit();
}

// Every installation's `_ID` in master order, read through a cursor of its own so the master
// table's current row and state stay as they are.
std::vector<int> installationIds(const DataModule& dm) {
  std::vector<int> ids;
  const std::unique_ptr<DataSet> cursor = dm[Ds::Velmora].cloneCursor();
  for (cursor->first(); !cursor->eof(); cursor->next())
    ids.push_back(cursor->asInt(f::Velmora::ID));
  return ids;
}

} // namespace

int newInstallationId(const DataModule& dm) {
  const std::vector<int> ids = installationIds(dm);
  // Examples: ids {1, 2, 3} give 4; {2, 5} give 3; {1, 3} give 4, the largest + 1, because 3 is
  // taken. An empty table gives 1, so max_element never sees an empty range.
  const int byCount = static_cast<int>(ids.size()) + 1;
  if (std::find(ids.begin(), ids.end(), byCount) == ids.end()) return byCount;
  return *std::max_element(ids.begin(), ids.end()) + 1;
}

void addInstallation(DataModule& dm, int model) {
  // The number is taken before addDataSet adds a row, which would change the count it rests on.
  const int id = newInstallationId(dm);
  addDataSet(dm, model);
  DataSet& m = dm.master();
  // The ID is written and posted only when addDataSet left a different `_ID` on the new master
  // row.
  if (m.asInt(f::Velmora::ID) != id) {
    m.setInt(f::Velmora::ID, id);
    m.post();
  }
}

QList<int> installationPositions(const DataModule& dm, int id) {
  QList<int> positions;
  const std::vector<int> ids = installationIds(dm);
  for (size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) positions << static_cast<int>(i) + 1;
  return positions;
}

Catalogue::Catalogue(DataModule& dm, QString folder) : dm_(dm), folder_(std::move(folder)) {}

QString Catalogue::settingsPath() const {
  return QDir(folder_).filePath(settingsFileName());
}

QString Catalogue::newWorkingName() const {
  const int n = static_cast<int>(QRandomGenerator::global()->bounded(100));
  return QDir(folder_).filePath(QStringLiteral("KVelmoraTemp%1.cds").arg(n));
}

void Catalogue::storePath() {
  SettingsFile ini(settingsPath());
  ini.setDatabasePath(path_);
}

bool Catalogue::writeEmpty(const QString& path) {
  RowSet empty(tableInfo(Ds::Velmora));
  dm_.replaceMasterRows(empty);
  return saveCatalogueFile(dm_, path);
}

bool Catalogue::openAtStartup(QStringList* messages, Damaged damaged) {
  {
    SettingsFile ini(settingsPath());
    path_ = ini.databasePath();
  }
  bool ready = false;
  // A stored path that is empty or names no file is not an error; it leads to a new working file
  // below.
  if (!path_.isEmpty() && QFileInfo::exists(path_)) {
    QString error;
    if (loadCatalogueFile(dm_, path_, &error)) {
      ready = true;
    } else if (damaged == Damaged::Stop) {
      // Stop returns false with path_ still naming the unreadable file, leaving the settings and
      // open_ as they were.
      if (messages)
        *messages << QStringLiteral("%1: %2").arg(path_, error)
                  << QCoreApplication::translate(
                         "CatalogueMessages",
                         "the working catalogue named in %1 cannot be read; nothing "
                         "was changed (move it away to start a new one)")
                         .arg(settingsPath());
      return false;
    } else {
      // The file stays on disk untouched; the person is asked to move it away.
      if (messages) *messages << catalogueText(kIncompatibleDatabase);
      // With path_ cleared and ready still false, the block below picks a fresh name.
      path_.clear();
    }
  }
  if (!ready) {
    path_ = newWorkingName();
    // writeEmpty empties the master rows before saving, so model and file agree. On failure the
    // settings still hold the old path.
    if (!writeEmpty(path_)) return false;
  }
  storePath();
  open_ = true;
  return true;
}

bool Catalogue::save(QString* error) {
  // A catalogue closed by a failed import has nothing to write: keep the file as it is.
  if (!open_) {
    if (error) *error = catalogueText(kCatalogueMismatch);
    return false;
  }
  return saveCatalogueFile(dm_, path_, error);
}

bool Catalogue::importFile(const QString& chosen, QStringList* messages) {
  // Pending changes go to the working file before it is replaced.
  if (open_) save();
  // When the load fails, the master table is emptied and closed, and path_ is kept.
  if (!loadCatalogueFile(dm_, chosen)) {
    RowSet empty(tableInfo(Ds::Velmora));
    dm_.replaceMasterRows(empty);
    open_ = false;
    if (messages) *messages << catalogueText(kCatalogueMismatch);
    return false;
  }
  open_ = true;
  path_ = QFileInfo(chosen).absoluteFilePath();
  const QString inFolder = QDir(folder_).filePath(QFileInfo(chosen).fileName());
  // A chosen file already inside the folder is used in place. A file from elsewhere is copied in
  // unless that name is already taken there, in which case the chosen file stays the working file.
  // After a copy the catalogue is reloaded from the copy.
  if (QFileInfo(inFolder).absoluteFilePath() != path_) {
    if (QFileInfo::exists(inFolder)) {
      if (messages)
        *messages << QCoreApplication::translate("CatalogueMessages",
                                                 "The file is already in the directory ") +
                         folder_ +
                         QCoreApplication::translate("CatalogueMessages", " Will not be moved ");
    } else if (!copyWhole(chosen, inFolder)) {
      if (messages)
        *messages << QCoreApplication::translate(
                         "CatalogueMessages", "Error could not copy the file to the directory ") +
                         folder_;
    } else if (!loadCatalogueFile(dm_, inFolder)) {
      RowSet empty(tableInfo(Ds::Velmora));
      dm_.replaceMasterRows(empty);
      open_ = false;
      if (messages) *messages << catalogueText(kCatalogueMismatch);
      return false;
    } else {
      path_ = inFolder;
    }
  }
  storePath();
  return true;
}

bool Catalogue::exportTo(const QString& target) const {
  if (!QFileInfo::exists(path_)) return false;
  const QString name = withCdsExtension(target);
  // Exporting onto the working file counts as done. Otherwise the target is removed first, because
  // QFile::copy does not overwrite.
  if (QFileInfo(name).absoluteFilePath() == QFileInfo(path_).absoluteFilePath()) return true;
  QFile::remove(name);
  return QFile::copy(path_, name);
}

bool Catalogue::newCatalogue(const QString& target, QString* error) {
  const QString name = withCdsExtension(target);
  // The catalogue is written to both the working file and the target before anything is cleared;
  // if either write fails, the model stays as it was.
  if (!saveCatalogueFile(dm_, path_, error) || !saveCatalogueFile(dm_, name, error)) return false;
  {
    SettingsFile ini(settingsPath());
    // path_ is taken from the settings when they name a file, and only then is the master table
    // emptied.
    if (!ini.databasePath().isEmpty()) path_ = ini.databasePath();
  }
  RowSet empty(tableInfo(Ds::Velmora));
  dm_.replaceMasterRows(empty);
  return true;
}

} // namespace velmora::model
