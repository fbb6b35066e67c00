// The main configuration window: the page control with the nineteen pages of the open
// installation, menus, tool bar and status bar, the actions that start transfers on the panel
// session it is given (session/panel_session.h), and the windows of a transfer (connection
// dialog, progress dialog, trace window) and of a comparison (difference window). It observes
// the transfers (link::TransferObserver) and shows their state through one function of its
// mode, page and the panel's reports (transfer_display.h).
#pragma once

#include "element_registry.h"
#include "transfer_display.h"

#include "link/views.h"
#include "model/fields.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "programming/live_status.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace velmora::session {
class PanelSession;
}

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QTabWidget;
class QTableView;
class QToolBar;

namespace velmora::model {
class DataModule;
class EditHistory;
} // namespace velmora::model

namespace velmora::programming {
struct FieldDifference;
}

namespace velmora::gui::transfer {
class ConnectionDialog;
class DifferenceWindow;
class ProgressDialog;
class TraceWindow;
} // namespace velmora::gui::transfer

namespace velmora::gui::editor {

class PageStrip;
using gui::transfer::ConnectionDialog;
using gui::transfer::ProgressDialog;
using gui::transfer::TraceWindow;

// The file the main window's Save and "Ripristina ultimo salvataggio" work on: the working
// catalogue, which the program's workspace keeps.
class CatalogueDocument {
public:
  virtual ~CatalogueDocument() = default;
  virtual QString path() const = 0;
  // Writes every installation to the file; false with the text to show in `error`.
  virtual bool save(QString* error) = 0;
  // Reads the file again in place of the installations in memory, the open one staying open;
  // false with the reason in `error` (the tables are then as they were).
  virtual bool revert(QString* error) = 0;
};

// The property that marks the pages' bound controls (and the link panels' buttons): while the
// panel is read or written they take no mouse or keyboard input.
inline constexpr char kEditsProperty[] = "velmoraEdits";

class MainWindow : public QMainWindow {
  Q_OBJECT
public:
  static constexpr int kPageCount = 19;
  static constexpr int kStatusPanels = 9;
  static constexpr int kPageTest = kTestPage;
  static constexpr int kPageEvents = kEventsPage;
  static constexpr int kPageParams = 5;
  static constexpr int kPageNetwork = 16;

  // The transfers run on `session` (of `dm`), which outlives the window: the program's
  // workspace builds it. A window made without one (window tests, screenshots of a window on
  // its own, timings) has a session of its own.
  MainWindow(model::DataModule& dm, session::PanelSession& session, QWidget* parent = nullptr);
  explicit MainWindow(model::DataModule& dm, QWidget* parent = nullptr);
  ~MainWindow() override;

  model::DataModule& dataModule() const { return dm_; }
  session::PanelSession& session() const { return session_; }
  ElementRegistry& elements() { return elements_; }
  QTabWidget* pageControl() const { return pageControl_; }
  // The pages' captions, in rows that wrap to the window's width: what the installer clicks to
  // change page.
  PageStrip* pageStrip() const { return pageStrip_; }
  // The container of page `index` (0..18), which the page builder fills.
  QWidget* page(int index) const { return pages_[index]; }
  // The working file's path, in the last status bar panel.
  void setWorkingFileText(const QString& path);
  // Status bar panel 0..8: 0 the link, 2 the panel's versions, 3 its model, 4 its identifier,
  // 8 the working file.
  QString statusText(int panel) const;

  // Demo mode: the connection list offers the simulated panel ("SIMULATORE").
  void setDemoMode(bool on);
  // Messages and questions go here (message boxes unless set; tests record them).
  void setPrompter(model::Prompter* prompter);
  model::Prompter& prompter();
  // The working catalogue that "Save" writes and beside which the panel image is kept.
  void setDocument(CatalogueDocument* document);
  QString catalogueFile() const;

  // Unsaved changes: any write to the tables since the catalogue was read or last saved. The
  // title shows them with "*".
  bool modified() const;
  // The tables as they are now are the file's (after a read, a save or a revert).
  void markSaved();
  // The undo and redo history of the open installation.
  model::EditHistory& history() { return *history_; }
  void undo();
  void redo();
  // "Ripristina ultimo salvataggio": after a question, the catalogue as last saved.
  bool revertToSaved();
  // While the panel is read or written (a transfer, a checked transfer, a comparison) the
  // grids and forms take no edits and undo, redo, save and revert wait.
  bool editingLocked() const { return editLocked_; }
  // Read-only: the installation is shown but takes no edits, and nothing is received into it or
  // sent from it to a panel (comparing and reading the event log go on). `reason` is shown in a
  // bar at the top of the window (the shared catalogue's "In uso da ..."); empty: editable.
  void setReadOnly(const QString& reason);
  bool readOnly() const { return !readOnlyReason_.isEmpty(); }
  const QString& readOnlyReason() const { return readOnlyReason_; }
  QLabel* readOnlyBar() const { return readOnlyBar_; }
  // Who works in the window (the shared catalogue's operator and profile), in the status bar.
  void setOperatorText(const QString& text);
  QString operatorText() const;
  // Where decoded live status goes besides this window (the status view).
  void setStatusSink(programming::StatusSink* sink) { statusSink_ = sink; }
  void applyPlacement(const model::WindowPlacement& p);
  model::WindowPlacement placement() const;

  // An action by its object name ("Action5", "ActionSave"...), as the view profiles name them.
  QAction* findAction(const QString& objectName) const;
  // "CONNETTI TEST" is on: live status polls the panel.
  bool liveStatusOn() const { return liveStatusOn_; }
  // What the window is doing with the panel, which its transfer actions follow.
  WindowMode mode() const;
  ConnectionDialog* connectionDialog() const { return connection_; }
  ProgressDialog* progressDialog() const { return progress_; }
  TraceWindow* traceWindow() const { return trace_; }
  QMenu* debugMenu() const { return debugMenu_; }
  // The "CLOUD MANAGEMENT" group box of page 16 (nullptr until the page builder has built it).
  QGroupBox* cloudGroup() const;
  link::TransferView& transferView();
  // Frames of the connection animation shown so far (for checks), and its current frame.
  int animationFrame() const { return animationFrame_; }
  bool animationRunning() const { return animationTimer_.isActive(); }

  // The actions, callable directly.
  void receiveAll();
  void sendAll();
  // "Invia modifiche": only the pages that differ from the panel's image kept from the last
  // full receive or verified send.
  void sendChanged();
  // "Verifica trasferimenti": receives read every page until two reads agree, sends read back
  // what they wrote. Checked by itself once a transfer has seen a damaged answer.
  bool verifyTransfers() const;
  void setVerifyTransfers(bool on);
  // A checked transfer (several passes of the scheduler) is under way, or pages asked for
  // together are still to run.
  bool checkedTransferRunning() const;
  // Anything that talks to the panel is under way: the tables are not edited meanwhile.
  bool transferLocked() const;
  void receivePage();
  void sendPage();
  void setLiveStatus(bool on);
  void readEventLog();
  // Save: writes the catalogue and says so in the status bar; a failure is shown with the
  // system's reason. False when nothing was written.
  bool save();
  void testTransfer(bool write);
  void exportEventLog();
  // The installation report: its choices, print preview and PDF export.
  void openReportDialog();
  // "Importa configurazione JSON": the configuration of a file written by `velmora-cli
  // export-json` (of the same panel model) in place of the open installation's, which keeps
  // its number and its customer's data. One undo step; a file that is not such a configuration
  // is refused with the reason and changes nothing.
  bool importConfiguration(const QString& path);
  // "Confronta con centrale": reads the panel into a copy of the installation and shows the
  // difference window (difference_window.h).
  void compareWithPanel();
  // A comparison is under way: the window's own transfers wait for it.
  bool comparing() const;
  // Opens page `page` with the record of `table` whose _ID path is `record` ("3/2") current
  // and, for a field shown in a grid, that cell selected and scrolled into view (the sub-page
  // that holds the grid comes to the front); a field of a single control gets the focus.
  void showRecord(int page, model::Ds table, const QString& record, int field = -1);
  // A difference window over `list` in the words of the pages: a double click opens the cell,
  // its page buttons send or receive the pages of the selected rows.
  gui::transfer::DifferenceWindow* showDifferences(std::vector<programming::FieldDifference> list);
  // Sends or receives the main-window pages `pages` one after the other, each as "Invia
  // Pagina" / "Ricevi Pagina" would; the next starts when one has succeeded, and the outcome is
  // told once at the end. The test and event pages are not transferred this way. False when
  // nothing started.
  bool transferPages(const QList<int>& pages, int direction);
  // The next (`step` 1) or previous (-1) page with a tab shown and enabled, round the end:
  // Ctrl+PgDn and Ctrl+PgUp anywhere in the window, Ctrl+Tab and Ctrl+Shift+Tab where no
  // sub-page control takes them.
  void stepPage(int step);
  // The hidden toggles (Ctrl+Shift+F8, F9, F10).
  void toggleDebugMenu();
  void toggleCloudGroup();
  void toggleTestActions();

  // Gives every grid of the pages its look (background, bold titles, row lines) and its column
  // rule; grids added after the window was first shown get them from this call.
  void prepareGrids();

  // The work with the panel the window reports when it ends.
  enum class PanelWork { Receive, Send, Compare, EventLog };

signals:
  // "ANAGRAFICA": the installer goes back to the installation catalogue.
  void catalogueRequested();
  // The catalogue was written by Save.
  void saved();
  // A receive (all or one page) ended and its pages are in the tables.
  void receiveFinished();
  // A receive, a send, a comparison or an event-log read ended: `pages` names what was
  // exchanged (page captions, or "tutto"), `outcome` is how it ended, as the person was told.
  void panelWorkEnded(velmora::gui::editor::MainWindow::PanelWork work, const QStringList& pages,
                      bool succeeded, const QString& outcome);

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  class View;
  class ForwardPrompter;
  void buildActions();
  void onPageChanged(int index);
  void onDebugToggled(bool on);
  void stepAnimation();
  // Sets the transfer actions, the link and panel fields of the status bar and the model
  // picture from transferDisplay() of the window's mode, page and the panel's reports.
  void applyWindowState();
  void highlightTabs();
  // `retry` runs the request again once a link is opened (by default the same request).
  bool request(int code, int direction, std::function<void()> retry = {});
  // True when a link to the panel is open; otherwise the connection dialog asks for one and
  // `retry` runs once it is opened there.
  bool linkReady(std::function<void()> retry);
  bool startChecked(int code, int direction, bool changed);
  void endChecked();
  void onComparisonEnded(bool compared);
  bool transferPageBlocked() const;
  // Works out from the transfers and comparisons under way whether editing is locked, and
  // applies it to every grid and form.
  void updateEditLock();
  void updateEditActions();
  class EditLock;

  MainWindow(model::DataModule& dm, std::unique_ptr<session::PanelSession> own,
             session::PanelSession* given, QWidget* parent);

  model::DataModule& dm_;
  std::unique_ptr<session::PanelSession> ownSession_;
  session::PanelSession& session_;
  ElementRegistry elements_;
  QTabWidget* pageControl_ = nullptr;
  PageStrip* pageStrip_ = nullptr;
  std::array<QWidget*, kPageCount> pages_{};
  std::array<QLabel*, kStatusPanels> status_{};
  std::unique_ptr<ForwardPrompter> prompter_;
  std::unique_ptr<View> view_;
  ConnectionDialog* connection_ = nullptr;
  ProgressDialog* progress_ = nullptr;
  TraceWindow* trace_ = nullptr;
  QMenu* debugMenu_ = nullptr;
  QToolBar* toolBar_ = nullptr;
  QAction* catalogueAction_ = nullptr;
  QAction* exitAction_ = nullptr;
  QAction* receiveAllAction_ = nullptr;
  QAction* sendAllAction_ = nullptr;
  QAction* receivePageAction_ = nullptr;
  QAction* sendPageAction_ = nullptr;
  QAction* sendChangedAction_ = nullptr;
  QAction* verifyAction_ = nullptr;
  QAction* liveStatusAction_ = nullptr;
  QAction* eventLogAction_ = nullptr;
  QAction* eventViewAction_ = nullptr;
  QAction* saveAction_ = nullptr;
  QAction* undoAction_ = nullptr;
  QAction* redoAction_ = nullptr;
  QAction* revertAction_ = nullptr;
  QAction* debugAction_ = nullptr;
  QAction* testReceiveAction_ = nullptr;
  QAction* testSendAction_ = nullptr;
  // What the transfer observer reported.
  bool transferRunning_ = false;
  bool liveStatusOn_ = false;
  link::LinkState link_ = link::LinkState::Disconnected;
  std::optional<link::PanelIdentity> panel_;
  std::optional<TransferDisplay> shown_; // what applyWindowState last set
  QTimer animationTimer_;                // connection animation, 500 ms
  int animationFrame_ = 0;
  bool syncingCheck_ = false;
  bool testActionsShown_ = false;
  CatalogueDocument* document_ = nullptr;
  std::unique_ptr<model::EditHistory> history_;
  std::unique_ptr<EditLock> editLockFilter_;
  quint64 savedWrites_ = 0;
  bool editLocked_ = false;
  bool receiving_ = false; // the transfer under way reads into the tables
  int checkedCode_ = 0;    // the request of the checked transfer under way
  int plainCode_ = 0;      // the request of the plain transfer under way
  QString readOnlyReason_;
  QLabel* readOnlyBar_ = nullptr;
  QLabel* operator_ = nullptr;
  QTimer modifiedCheck_;
  QLabel* notice_ = nullptr;
  programming::StatusSink* statusSink_ = nullptr;
  bool checkedQuiet_ = false; // the success message waits for the last pass
  QList<int> pageQueue_;      // transferPages: the pages still to run, and their direction
  int pageQueueDirection_ = 0;
  QList<QPointer<gui::transfer::DifferenceWindow>> differenceWindows_;
};

} // namespace velmora::gui::editor
