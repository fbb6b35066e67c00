// The working catalogue file and the file operations on it: open at start-up (with a fresh
// working file when the stored one cannot be opened), save, import, export and new catalogue.
// The operations that need a file dialog take the chosen path; the texts they return are shown
// to the person by the caller (an information box, or the terminal).
#pragma once

#include "datamodule.h"

#include <QString>
#include <QStringList>

namespace velmora::model {

// Messages of the catalogue: source texts of the "CatalogueMessages" context.
inline constexpr char kIncompatibleDatabase[] = QT_TRANSLATE_NOOP(
    "CatalogueMessages", "Incompatible database... delete or rename prevision file *.cds");
inline constexpr char kCatalogueMismatch[] =
    QT_TRANSLATE_NOOP("CatalogueMessages", "Il catalogo non corrisponde alle tabelle presenti");

// A catalogue message as the person reads it.
QString catalogueText(const char* message);

class Catalogue {
public:
  // folder: where the settings file and working files live (the program's folder, or the
  // application-data fallback when that is not writable).
  Catalogue(DataModule& dm, QString folder);

  const QString& workingPath() const { return path_; }
  const QString& folder() const { return folder_; }
  QString settingsPath() const;
  // Whether the master table is open (an import that failed closes it).
  bool isOpen() const { return open_; }

  // What openAtStartup does with a working file that exists but cannot be read: the window
  // tells the person (kIncompatibleDatabase) and starts a new working file; the command line
  // names the file and stops, leaving the file and the settings as they are.
  enum class Damaged { StartAfresh, Stop };
  // Reads the working file named in the settings file, or makes a new one; messages collects
  // what the person must be told. False when not even an empty catalogue can be written, or
  // (Damaged::Stop) when the named file cannot be read.
  bool openAtStartup(QStringList* messages, Damaged damaged = Damaged::StartAfresh);
  // Writes the whole catalogue to the working file (pending edits posted first).
  bool save(QString* error = nullptr);
  // Imports a catalogue file: pending changes are first written to the working file, then the
  // chosen file (copied into the folder when it is elsewhere) becomes the working file.
  bool importFile(const QString& chosen, QStringList* messages);
  // Copies the working file as last written to `target` (".cds" appended when missing).
  bool exportTo(const QString& target) const;
  // Saves the current catalogue under `target` and goes on with an empty catalogue in the
  // working file.
  bool newCatalogue(const QString& target, QString* error = nullptr);

  // A new working file name in the folder: "KVelmoraTemp" + 0..99 + ".cds".
  QString newWorkingName() const;

private:
  void storePath();
  bool writeEmpty(const QString& path);

  DataModule& dm_;
  QString folder_;
  QString path_;
  bool open_ = true;
};

// A target name with ".cds" appended when its last four characters differ from it.
QString withCdsExtension(const QString& name);

// The `_ID` a new installation gets: the row count + 1 while no installation has that number,
// otherwise the largest `_ID` + 1. Counting alone would repeat a number after a deletion, and
// every look-up of an installation by its number would then find two.
int newInstallationId(const DataModule& dm);

// Creates a complete installation of model 1 to 7 (addDataSet) numbered with
// newInstallationId, leaving the master cursor on it. Every program that adds installations
// goes through here. Raises DataError for another model number.
void addInstallation(DataModule& dm, int model);

// The positions (1-based record numbers of the master table) of the installations whose
// `_ID` is `id`: none, one, or several in a catalogue written elsewhere.
QList<int> installationPositions(const DataModule& dm, int id);

} // namespace velmora::model
