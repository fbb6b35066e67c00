// The installation catalogue window (Form_Anagrafica): lists the installations, edits their
// identification, creates, deletes, imports and exports them, and opens one in the main window.
// While it is shown the main window is disabled. Its buttons and edit boxes follow one function
// of what the window is doing and whether there are installations (catalogueButtons).
#pragma once

#include "model/catalogue.h"
#include "model/catalogue_store.h"
#include "model/datamodule.h"
#include "model/prompter.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTableView;

namespace velmora::gui {
class ColumnFitter;
}

namespace velmora::gui::editor {
class MainWindow;
} // namespace velmora::gui::editor

namespace velmora::gui::catalogue {

class CatalogueModel;
class ModelPicker;

// Messages of the window, shown through their translations (context "CatalogueWindow").
inline constexpr char kNoInstallations[] =
    QT_TRANSLATE_NOOP("CatalogueWindow", "Non ci sono configurazioni attive");
// The question before "CANCELLA" deletes installation number `number`: it names the customer,
// so the installer sees which installation goes (No is its default answer).
QString deleteQuestion(const QString& customer, int number);
inline constexpr char kConfirmExit[] =
    QT_TRANSLATE_NOOP("CatalogueWindow", "Vuoi uscire da programma?");
inline constexpr char kWaitCreate[] =
    QT_TRANSLATE_NOOP("CatalogueWindow", "ATTENDERE\nCONFIGURAZIONE IN CORSO...");
inline constexpr char kWaitDelete[] = QT_TRANSLATE_NOOP(
    "CatalogueWindow", "ATTENDERE\nEliminazione della Configurazione in corso...");
// One of the messages above in the running language.
QString shownMessage(const char* message);

// The main window's title for the current installation.
QString mainWindowTitle(const QString& customer, const QString& model);

// What the catalogue window is doing, which its buttons follow.
enum class CatalogueStage {
  Browsing, // the installations listed: everything usable that has something to act on
  Picking,  // "NUOVO": the model picker is up or the installation is being made
  Deleting, // "CANCELLA": asked about and carried out
  Created,  // a new installation was made: "NUOVO" again once one is opened
};

// Whether "NUOVO", "CANCELLA", "OK" and the edit boxes are usable.
struct CatalogueButtons {
  bool newInstallation = false;
  bool deleteInstallation = false;
  bool open = false;
  bool editBoxes = false;
  bool operator==(const CatalogueButtons&) const = default;
};
CatalogueButtons catalogueButtons(CatalogueStage stage, bool hasInstallations);

class CatalogueWindow : public QMainWindow {
  Q_OBJECT
public:
  CatalogueWindow(model::DataModule& dm, model::Catalogue& catalogue, gui::editor::MainWindow& main,
                  ModelPicker& picker, model::Prompter& prompter, QWidget* parent = nullptr);
  ~CatalogueWindow() override;

  // File dialogs; tests put their own answers here. An empty text means cancelled.
  std::function<QString()> chooseImportFile;
  std::function<QString()> chooseExportFile;
  // Asked before an import makes `path` the working file; false stops the import (the program
  // uses it to take the catalogue lock of the new working file).
  std::function<bool(const QString& path)> beforeImport;

  // Lists and opens the installations of a database store (nullptr: the catalogue file, the
  // whole catalogue in the tables). With a store the grid shows the store's summary rows,
  // filtered by the search box, and the tables hold only the installation opened last.
  void setStore(model::CatalogueStore* store);
  model::CatalogueStore* store() const { return store_; }
  // The store's key and version of the installation in the tables (0: none).
  qint64 loadedKey() const { return loadedKey_; }
  qint64 loadedVersion() const { return loadedVersion_; }
  void setLoadedVersion(qint64 version) { loadedVersion_ = version; }
  // Reads installation `key` from the store into the tables; the person is told when it fails.
  bool loadInstallation(qint64 key);
  // Reads the summary rows again (with the search text) and shows them.
  void relist();
  // Asked before another installation of a store replaces the one in the tables, so its
  // changes are saved first; false keeps the one in the tables.
  std::function<bool()> beforeReplacing;

  // A shared catalogue (CatalogueStore::team()): the installation loaded is checked out while
  // it is in the tables. Held by another operator (or a Consultazione log-in) it is loaded
  // read-only, and readOnlyReason() says why ("In uso da ..."); accessChanged() tells.
  bool loadedReadOnly() const { return !readOnlyReason_.isEmpty(); }
  const QString& readOnlyReason() const { return readOnlyReason_; }
  // Checks the installation loaded in again (closing it, the program's end); an installation
  // taken out of the office keeps its hold.
  void releaseHold();
  // Checks out the installation loaded again and works out whether it is read-only (after its
  // hold was released or taken out of the office, or brought back).
  void retakeHold();
  // "Sblocca" (Amministratore): releases the check-out of the installation of the current row
  // after a question.
  void unlockCurrent();
  // The store's key of the grid's current row (0: none).
  qint64 currentKey() const;
  QPushButton* unlockButton() const { return unlock_; }
  QPushButton* historyButton() const { return history_; }

  // The buttons and menu items.
  void newInstallation();    // "NUOVO"
  void deleteInstallation(); // "CANCELLA"
  bool openInstallation();   // "OK": false when the installation could not be opened
  void importCatalogue();    // "Importa DB"
  void exportCatalogue();    // "Esporta DB"
  void newCatalogue();       // "nuova config."
  void pickerOk();
  void pickerCancel();

  // Shows the catalogue over the main window (start-up, "ANAGRAFICA").
  void showCatalogue();
  // Re-reads the table into the grid and the boxes.
  void refresh();
  // Re-fits the grid's columns to its width.
  void fitColumns();

  QTableView* grid() const { return grid_; }
  QLineEdit* searchBox() const { return search_; }
  CatalogueModel* gridModel() const { return model_; }
  QLineEdit* nameBox() const { return name_; }
  QLineEdit* passwordBox() const { return password_; }
  QLineEdit* phoneBox() const { return phone_; }
  QPlainTextEdit* addressMemo() const { return address_; }
  QPlainTextEdit* noteMemo() const { return note_; }
  QWidget* editGroup() const { return editGroup_; }
  QWidget* memoGroup() const { return memoGroup_; }
  QPushButton* newButton() const { return new_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* okButton() const { return ok_; }
  QAction* importAction() const { return import_; }
  QAction* exportAction() const { return export_; }
  QAction* newCatalogueAction() const { return newCatalogue_; }
  // The row under the mouse pointer, or -1.
  int hoverRow() const { return hoverRow_; }
  // The minimum width of a grid column.
  int minimumColumnWidth(int column) const;

signals:
  // "Vuoi uscire da programma?" answered Yes: the program ends through the main window.
  void exitRequested();
  // An installation was opened in the main window (model number 0..7).
  void installationOpened(int model);
  // The working file changed (import).
  void workingPathChanged(const QString& path);
  // The installations in memory were replaced by another catalogue's (an import, successful
  // or not, or a new empty catalogue): nothing of them is unsaved.
  void catalogueReplaced();
  // The installation loaded became read-only or editable (readOnlyReason()).
  void accessChanged();
  // "Storico" for the installation of the current row (its store key).
  void historyRequested(qint64 key);
  // "Archivio installazioni…": where the installations are kept.
  void storeRequested();

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  bool hasInstallations() const;
  // Store: the summary row of the grid's current row, or nullptr.
  const model::InstallationSummary* currentSummary() const;
  // Whether the boxes edit the tables: always with the file; with a store when the current
  // row is the installation loaded.
  bool boxesEditTables() const;
  void clearTables();
  // Lists again with the row of installation `key` as the current one (the first row when it is
  // not listed).
  void relistAt(qint64 key);
  void setStage(CatalogueStage stage);
  // Sets the buttons and edit boxes from catalogueButtons() of the stage and the catalogue.
  void updateButtons();
  void updateMainWindowVisibility();
  void loadBoxes();
  void writeBox(int field, const QString& text, bool post);
  void selectCurrentRow();
  void clearNameHighlight();
  void setHoverRow(int row);
  void updateStatusPath();
  // The shared catalogue of the store, or nullptr.
  model::TeamCatalogue* team() const;
  // Checks out the installation just loaded (loadedKey_) and sets readOnlyReason_.
  void takeHold();
  void setReadOnlyReason(const QString& reason);

  model::DataModule& dm_;
  model::Catalogue& catalogue_;
  gui::editor::MainWindow& main_;
  ModelPicker& picker_;
  model::Prompter& prompter_;

  CatalogueModel* model_ = nullptr;
  QTableView* grid_ = nullptr;
  QLineEdit* name_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* phone_ = nullptr;
  QPlainTextEdit* address_ = nullptr;
  QPlainTextEdit* note_ = nullptr;
  QWidget* editGroup_ = nullptr;
  QWidget* memoGroup_ = nullptr;
  QSplitter* gridSplitter_ = nullptr;
  QSplitter* memoSplitter_ = nullptr;
  QPushButton* new_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* ok_ = nullptr;
  QAction* import_ = nullptr;
  QAction* export_ = nullptr;
  QAction* newCatalogue_ = nullptr;
  CatalogueStage stage_ = CatalogueStage::Browsing;
  int hoverRow_ = -1;
  bool loading_ = false;
  bool nameHighlighted_ = false;
  gui::ColumnFitter* columns_;
  model::CatalogueStore* store_ = nullptr;
  QList<model::InstallationSummary> summaries_;
  qint64 loadedKey_ = 0;
  qint64 loadedVersion_ = 0;
  QWidget* searchRow_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* count_ = nullptr;
  QPushButton* unlock_ = nullptr;
  QPushButton* history_ = nullptr;
  QString readOnlyReason_;
  bool holding_ = false; // this operator checked out the installation loaded here
};

} // namespace velmora::gui::catalogue
