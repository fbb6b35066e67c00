// The program after the password, put together in one place: the working catalogue (with its
// lock), the panel session (link, transfers, panel images, comparison), the catalogue window,
// the main window with its pages and connection dialog over that session, every file path
// they need (settings, catalogue, panel image, recovery copy), the demo panel, the edit history
// and the exit routine. The program and its window tests build it the same way.
#pragma once

#include "gui/catalogue/history_window.h"
#include "gui/catalogue/operators_window.h"
#include "gui/editor/main_window.h"
#include "model/catalogue.h"
#include "model/catalogue_lock.h"
#include "model/catalogue_store.h"
#include "model/datamodule.h"
#include "model/prompter.h"
#include "session/panel_session.h"

#include <QObject>
#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

namespace velmora::gui::catalogue {
class CatalogueWindow;
class ModelPicker;
} // namespace velmora::gui::catalogue

namespace velmora::app {

using gui::catalogue::CatalogueWindow;
using gui::catalogue::ModelPicker;

inline constexpr int kDefaultConnectionTimeout = 180;
// How often a recovery copy of the open installation is written while it has unsaved changes.
inline constexpr int kRecoveryIntervalMs = 2 * 60 * 1000;

// An operator's log-in to a shared catalogue, as the log-in dialog gives it.
struct OperatorLogIn {
  QString name;
  QString password;
};
// Asks for the log-in to the store at `address`, offering `name`; `refusal` is the server's
// answer to the try before (empty the first time). Nothing: the person gave up.
using LogInAsker = std::function<std::optional<OperatorLogIn>(
    const QString& address, const QString& name, const QString& refusal)>;

// How often the holds of the installations open here are renewed (the shared catalogue's
// default expiry is four times as long).
inline constexpr int kHeartbeatMs = 30 * 1000;

struct WorkspaceOptions {
  QString folder;    // where the settings file and the working files live
  bool demo = false; // "SIMULATORE" in the connection list
  int recoveryMs = kRecoveryIntervalMs;
  // Told as each step of start() begins (an index into Workspace::loadingSteps()), and with
  // the number of steps once the windows are about to be shown.
  std::function<void(int step)> progress = nullptr;
  // The operator's log-in to a PostgreSQL store (the log-in dialog unless given; tests answer).
  LogInAsker logIn = nullptr;
  int heartbeatMs = kHeartbeatMs;
};

class Workspace : public QObject, private gui::editor::CatalogueDocument {
  Q_OBJECT
public:
  Workspace(WorkspaceOptions options, model::Prompter& prompter, QObject* parent = nullptr);
  ~Workspace() override;

  // Opens the working catalogue and creates and shows the windows; offers the recovery copy a
  // run that ended without its exit routine left behind. False when the program cannot go on
  // (catalogue in use by another program, no working file can be written); the person has been
  // told why.
  bool start();
  // The steps of start(), as the start-up window names them.
  static QStringList loadingSteps();

  // Writes the working path, the main window's placement and the connection time-out to the
  // settings file, then saves the catalogue and removes the recovery copy. False when the save
  // failed (the person has been told; the previous file and the recovery copy are whole).
  bool exitRoutine();

  const QString& folder() const { return options_.folder; }
  QString settingsPath() const;
  // The recovery copy of the working catalogue `catalogue`: beside it, with ".recovery" added.
  static QString recoveryPath(const QString& catalogue);
  model::DataModule& dm() { return dm_; }
  model::Catalogue& catalogue() { return *catalogue_; }
  model::CatalogueLock* lock() { return lock_.get(); }
  // The database store the installations are kept in, one at a time (Programma > "Archivio
  // installazioni…"); nullptr with the catalogue file.
  model::CatalogueStore* store() const { return store_.get(); }
  // Keeps `address` (empty: the catalogue file) in the settings file as the store of the next
  // start, its password left out. False when it cannot be written (the person is told).
  bool chooseStore(const QString& address);
  // The one session with the panel: the main window's transfers and comparisons run on it.
  session::PanelSession* panelSession() const { return session_.get(); }
  gui::editor::MainWindow* mainWindow() const { return main_.get(); }
  CatalogueWindow* catalogueWindow() const { return catalogueWindow_.get(); }
  ModelPicker* picker() const { return picker_.get(); }

  // Writes the recovery copy now when there are unsaved changes (the timer and the end of a
  // receive call it); the write itself runs off the window thread. False when there was
  // nothing to write.
  bool writeRecoveryCopy();
  // Waits for the recovery writes under way.
  void waitForRecoveryWrites();

  // ---- The shared catalogue (a PostgreSQL store): nullptr / false without one.
  model::TeamCatalogue* team() const;
  // "Storico" of installation `key` (0: the one open), shown; nullptr without one.
  gui::catalogue::HistoryWindow* showHistory(qint64 key = 0);
  gui::catalogue::HistoryWindow* historyWindow() const { return history_; }
  // "Ripristina questa versione": saves `version` of `key` as its newest version after a
  // question (No by default) and reads it again when it is the one open.
  bool restoreVersion(qint64 key, qint64 version);
  // "Operatori…" (Amministratore), shown; nullptr for the other profiles.
  gui::catalogue::OperatorsWindow* showOperators();
  gui::catalogue::OperatorsWindow* operatorsWindow() const { return operators_; }
  // "Porta fuori sede": writes the open installation to the catalogue file `path` and keeps its
  // hold without expiry; the installation stays read-only here until it is brought back.
  bool takeOffSite(const QString& path);
  // "Riporta in sede": saves the installation of the catalogue file `path` as the newest version
  // of the one taken out; refused with the differences when the office copy changed meanwhile.
  bool bringBack(const QString& path);
  // The file dialogs of "Porta fuori sede" and "Riporta in sede"; tests put their own answers
  // here. Empty: cancelled.
  std::function<QString()> chooseOffSiteFile;
  std::function<QString()> chooseBringBackFile;

signals:
  // The run is over (exit routine done): the program ends with this code.
  void finished(int exitCode);
  // A recovery copy was written (path) or could not be (error text).
  void recoveryWritten(const QString& path, const QString& error);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The main window's document: the working catalogue.
  QString path() const override;
  bool save(QString* error) override;
  bool revert(QString* error) override;

  // Takes the lock of `path`; tells the person and returns false when another program holds it.
  bool lockCatalogue(const QString& path);
  // Opens the store named in the settings; false (the person told) leaves the catalogue file.
  bool openStore(const QString& address);
  std::optional<OperatorLogIn> askLogIn(const QString& address, const QString& name,
                                        const QString& refusal);
  // The file the recovery copy is kept beside: the catalogue file, the SQLite file, or for a
  // server a file in the folder.
  QString documentPath() const;
  bool saveToStore(QString* error);
  // A save refused because someone else saved the installation: says who and when, shows the
  // differences, and saves these edits over theirs or reloads theirs as the person chooses.
  bool resolveConflict(QString* error);
  bool reloadFromStore(QString* error);
  void showStoreDialog(QWidget* parent);
  bool adoptImport(const QString& chosen);
  void catalogueReplaced();
  void offerRecovery();
  void removeRecoveryCopy();
  void step(int index);
  // Programma > Lingua: Italiano / English, the choice kept in the settings file for the next
  // start.
  void addLanguageMenu();
  // Programma: "Storico…", "Operatori…", "Porta fuori sede…", "Riporta in sede…".
  void addTeamMenu();
  void updateTeamActions();
  // Why a version of `key` may not be restored now (empty: it may).
  QString restoreRefusal(qint64 key);
  // Reports the end of a transfer, comparison or event-log read to the audit trail.
  void reportPanelWork(gui::editor::MainWindow::PanelWork work, const QStringList& pages,
                       bool succeeded, const QString& outcome);
  void chooseLanguage(const QString& language);

  WorkspaceOptions options_;
  model::Prompter& prompter_;
  model::DataModule dm_;
  std::unique_ptr<model::Catalogue> catalogue_;
  std::unique_ptr<model::CatalogueLock> lock_;
  std::unique_ptr<model::CatalogueStore> store_;
  std::unique_ptr<session::PanelSession> session_; // outlives the windows that drive it
  std::unique_ptr<gui::editor::MainWindow> main_;
  std::unique_ptr<ModelPicker> picker_;
  std::unique_ptr<CatalogueWindow> catalogueWindow_;
  QTimer recoveryTimer_;
  QThreadPool recoveryWriter_; // one thread: copies are written and removed in order
  quint64 recoveryWrites_ = 0; // the write count the last recovery copy holds
  bool exiting_ = false;
  QTimer heartbeat_; // renews the holds of the shared catalogue
  QPointer<gui::catalogue::HistoryWindow> history_;
  QPointer<gui::catalogue::OperatorsWindow> operators_;
  QAction* historyAction_ = nullptr;
  QAction* operatorsAction_ = nullptr;
  QAction* offSiteAction_ = nullptr;
  QAction* bringBackAction_ = nullptr;
};

// What the person is told when another program holds the catalogue's lock: the file, and the
// program and process that hold it.
QString catalogueInUseText(const QString& path);

} // namespace velmora::app
