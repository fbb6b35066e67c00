// How CLI commands reach a catalogue: a file given with --catalogue, or the working catalogue
// named in the settings file after the program password, exactly as the desktop program does.
// A command that writes the catalogue holds its lock from reading it to saving it.
#pragma once

#include "command.h"

#include "model/catalogue.h"
#include "model/catalogue_lock.h"
#include "model/catalogue_store.h"
#include "model/datamodule.h"
#include "model/team_catalogue.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <memory>

namespace velmora::cli {

class CatalogueAccess {
public:
  CatalogueAccess() = default;
  CatalogueAccess(const CatalogueAccess&) = delete;
  CatalogueAccess& operator=(const CatalogueAccess&) = delete;
  // Releases the check-outs this command took.
  ~CatalogueAccess();

  enum class Mode {
    Read,   // the catalogue must exist; no lock
    Write,  // the catalogue must exist; locked until this object goes; on a shared catalogue
            // the installations loaded are checked out until this object goes
    Create, // locked; a --catalogue file that does not exist yet starts as an empty catalogue
    List,   // as Read; from a database only each installation's summary fields are loaded
  };

  static QString usage(bool withInstallation, bool writes);

  // Takes --catalogue, --password and, for a writing command, --wait SECONDS; with
  // `withInstallation` also --installation K (the installation number) or --record N (its
  // position in the file). False with a message in error() for a usage mistake.
  bool parse(Args& args, bool writes, bool withInstallation = false);
  QString error() const { return error_; }

  // get and set name a table's record with --record ID[/ID...], taken out of the arguments
  // before parse(). Without --installation in `args`, that path starts with the installation's
  // position in the file instead (--record N for the installation itself, N/ID for its
  // records), which reaches installations that share a number: the position goes back into the
  // arguments as --record N for parse(), and `tableRecord` keeps the rest.
  static QStringList positionFromRecordPath(QStringList args, QString* tableRecord);
  // The record path of get and set, for the hint of gotoSelected when a number is shared.
  void setTableRecordHint(const QString& tableRecord) {
    tableRecordHint_ = tableRecord;
    recordPathHint_ = true;
  }
  bool hasInstallation() const { return installation_ >= 0 || record_ >= 0; }
  // A writing command that only adds installations (a copy of the one chosen): the one it reads
  // is not checked out, so a copy is made also while another operator edits the original.
  void leaveChosenUnchanged() { checksOut_ = false; }

  // Opens the catalogue (taking the lock first for Write and Create). Returns kExitOk, or the
  // exit status after printing why not.
  int open(Io& io, Mode mode);
  model::DataModule& dm() { return dm_; }
  // The working catalogue (only without --catalogue).
  model::Catalogue* working() { return working_.get(); }
  // The file the catalogue is read from and saved to.
  QString path() const;
  // Writes the catalogue; false after printing why not.
  bool save(Io& io);

  // Moves the master cursor to the installation chosen by --installation or --record. Returns
  // kExitOk, or kExitFailed after printing why not (no such installation, or a number that
  // several installations share).
  int gotoSelected(Io& io);
  // The master cursor's installation as the person knows it: number, customer and model.
  QString describeCurrent();

  // The shared catalogue's side of a PostgreSQL store (nullptr for a file or SQLite).
  model::TeamCatalogue* team() { return store_ ? store_->team() : nullptr; }
  // The store's key of the master cursor's installation (0: not from a store).
  qint64 currentKey();
  // Writes a transfer of the current installation into a shared catalogue's audit trail
  // ("ricezione", "invio", "confronto", "lettura_eventi"); nothing for other catalogues. A
  // refusal is a warning: the transfer itself happened.
  void report(Io& io, const QString& action, const QJsonObject& details);
  // Renews the check-outs this command holds when the last renewal is 30 s old: a long transfer
  // keeps them alive (they expire after the catalogue's expiry time without it). Cheap to call
  // at every step of a loop.
  void keepCheckOutsAlive();

private:
  int lock(const QString& path, Io& io);
  // --catalogue naming a database (a .sqlite file or a postgresql:// address): the installation
  // chosen with --installation or --record is loaded alone, or every installation without; a
  // save writes each installation that changed with compare-and-set, adds the new ones and
  // deletes those that went, instead of rewriting a file.
  int openStore(Io& io, Mode mode);
  bool saveToStore(Io& io);
  // Write on a shared catalogue: checks the installation out (kExitOk), or the status after
  // printing why not ("In uso da ..." for another operator's hold).
  int checkOut(const model::InstallationSummary& installation, Io& io);
  struct Loaded {
    qint64 key;
    qint64 version;
    const engine::Row* row;
    QByteArray packet;
  };
  bool readPassword(Io& io, QString* password);

  model::DataModule dm_;
  QString file_;
  QString password_;
  bool hasPassword_ = false;
  long long waitSeconds_ = 0;
  long long installation_ = -1;
  long long record_ = -1;
  QString tableRecordHint_;
  bool recordPathHint_ = false;
  QString error_;
  std::unique_ptr<model::Catalogue> working_;
  std::unique_ptr<model::CatalogueLock> lock_;
  std::unique_ptr<model::CatalogueStore> store_;
  std::vector<Loaded> loaded_;
  bool checksOut_ = true;
  QList<qint64> checkedOut_; // released at the end
  Io* io_ = nullptr;         // where the release says why it failed
  QElapsedTimer sinceHeartbeat_;
};

} // namespace velmora::cli
