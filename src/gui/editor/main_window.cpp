#include "main_window.h"

#include "difference_describer.h"
#include "gui/common/grid_style.h"
#include "gui/common/placement.h"
#include "gui/common/widget_prompter.h"
#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "gui/transfer/progress_dialog.h"
#include "gui/transfer/trace_window.h"
#include "page_builder.h"
#include "page_strip.h"
#include "report_dialog.h"
#include "table_model.h"

#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/edit_history.h"
#include "model/fields.h"
#include "model/jsonimport.h"
#include "model/models.h"
#include "model/schema_data.h"
#include "programming/checked_transfer.h"
#include "programming/config_diff.h"
#include "programming/eventlog_csv.h"
#include "programming/scheduler.h"
#include "session/panel_session.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QScrollArea>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace velmora::gui::editor {

namespace fv = model::f::Velmora;
using gui::transfer::ConnectionDialog;
using gui::transfer::DifferenceWindow;
using gui::transfer::kConnectionCaption;
using gui::transfer::ProgressDialog;
using gui::transfer::TraceWindow;
using programming::TransferScheduler;

namespace {

// The tab captions are programming::shownPageName of the pages the comparison names.
static_assert(MainWindow::kPageCount == programming::kMainPageCount);

QString noPanelImage() {
  return MainWindow::tr("Nessuna immagine della centrale per questo impianto.\r\nEseguire prima "
                        "\"Ricevi tutto\", oppure \"Invia tutto\" con \"Verifica "
                        "trasferimenti\".\r\nNulla è stato inviato.");
}
// A verified receive stopped by the installer: its pages go into the configuration only once
// every page has been agreed, so none did.
QString verifiedReceiveCancelled() {
  return MainWindow::tr("Trasferimento interrotto dall'utente.\r\n"
                        "Nessuna pagina è stata scritta nella configurazione.");
}
QString revertQuestion() {
  return MainWindow::tr(
      "Ripristinare l'ultimo salvataggio?\r\nLe modifiche non salvate andranno perse.");
}
QString editLockedNotice() {
  return MainWindow::tr("Comunicazione con la centrale in corso: configurazione non modificabile");
}
// A changed send that found the panel holding something else than the image of the last
// transfer: the image cannot tell what differs.
QString panelNotAsRead() {
  return MainWindow::tr("La centrale non contiene quanto letto l'ultima volta: eseguire prima "
                        "\"Ricevi tutto\".");
}
QString nothingChanged() {
  return MainWindow::tr("Nessuna differenza dall'immagine della centrale: nulla è stato inviato.");
}
const QColor kActiveTab(0, 70, 160);

// Small status-bar images drawn here: the connection animation frames and the model marks.
QPixmap animationPixmap(int frame) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  for (int i = 0; i < 4; ++i) {
    p.setBrush(i == frame % 4 ? QColor(0, 160, 0) : QColor(190, 200, 190));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1 + (i % 2) * 8, 1 + (i / 2) * 8, 6, 6));
  }
  return pm;
}

QPixmap modelMark(ModelPicture picture) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor c = picture == ModelPicture::Same        ? QColor(0, 150, 0)
                   : picture == ModelPicture::Different ? QColor(200, 30, 30)
                                                        : Qt::gray;
  p.setBrush(c);
  p.setPen(Qt::NoPen);
  p.drawEllipse(QRectF(2, 2, 12, 12));
  return pm;
}

QIcon liveIcon(bool running) {
  QPixmap pm(24, 24);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(running ? QColor(0, 150, 0) : QColor(90, 90, 90), 2));
  p.setBrush(running ? QColor(120, 220, 120) : QColor(220, 220, 220));
  p.drawEllipse(QRectF(4, 4, 16, 16));
  return QIcon(pm);
}

} // namespace

// Message boxes by default; the prompter set by setPrompter otherwise.
class MainWindow::ForwardPrompter final : public model::Prompter {
public:
  explicit ForwardPrompter(QWidget* parent) : own_(parent) {}
  void set(model::Prompter* p) { target_ = p; }
  model::Prompter& target() { return target_ ? *target_ : own_; }
  void information(const QString& text) override { target().information(text); }
  void warning(const QString& text) override { target().warning(text); }
  bool question(const QString& text) override { return target().question(text); }
  bool ask(const QString& text, model::Answer byDefault) override {
    return target().ask(text, byDefault);
  }
  std::optional<QString> textInput(const QString& caption, const QString& prompt,
                                   const QString& initial) override {
    return target().textInput(caption, prompt, initial);
  }

private:
  gui::WidgetPrompter own_; // until the program gives the window its own prompter
  model::Prompter* target_ = nullptr;
};

// The window's side of a transfer: it fills the progress dialog, keeps what the transfers
// report for applyWindowState and says how a transfer ended.
class MainWindow::View final : public link::TransferObserver, public programming::StatusSink {
public:
  explicit View(MainWindow& w) : w_(w) {}
  void addProgressLine(const QString& line, bool select) override {
    w_.progress_->addLine(line, select);
  }
  void showProgress() override { w_.progress_->showProgress(); }
  void hideProgress() override { w_.progress_->hideProgress(); }
  void setProgressBars(int a, int b, int c, int d) override { w_.progress_->setBars(a, b, c, d); }
  void transferStarted(const link::TransferPlan& plan) override {
    w_.plainCode_ = plan.code;
    w_.transferRunning_ = true;
    w_.applyWindowState();
  }
  void linkStateChanged(link::LinkState state) override {
    w_.link_ = state;
    w_.applyWindowState();
  }
  void panelIdentified(const link::PanelIdentity& panel) override {
    w_.panel_ = panel;
    w_.applyWindowState();
  }
  void liveStatusChanged(bool on) override {
    w_.liveStatusOn_ = on;
    w_.applyWindowState();
  }
  void transferEnded(link::TransferOutcome outcome, const QString& message) override {
    w_.transferRunning_ = false;
    w_.applyWindowState();
    w_.setEnabled(true);
    w_.progress_->hideProgress();
    // The keyboard goes back to the window (its shortcuts: Ctrl+Z after a receive).
    w_.activateWindow();
    const bool success = outcome == link::TransferOutcome::Success;
    if (w_.plainCode_ == programming::kReadEventLog) {
      w_.plainCode_ = 0;
      emit w_.panelWorkEnded(PanelWork::EventLog, {programming::mainPageName(kPageEvents)}, success,
                             message);
    }
    const programming::CheckedTransfer* checked = w_.session_.checked();
    if (success && checked && w_.checkedQuiet_) return;
    if (outcome == link::TransferOutcome::Cancelled && checked && w_.checkedQuiet_ &&
        checked->direction() == programming::kRead) {
      w_.prompter().warning(verifiedReceiveCancelled());
      return;
    }
    if (success) {
      w_.update();
      w_.prompter().information(message);
    } else {
      w_.prompter().warning(message);
    }
  }
  void statusDecoded(const programming::PanelStatus& status) override {
    if (w_.statusSink_) w_.statusSink_->statusDecoded(status);
  }

private:
  MainWindow& w_;
};

// While the panel is read or written: swallows the mouse and keyboard input meant for the pages'
// bound controls, so that nothing changes the configuration under the transfer. Paging,
// scrolling, the grids (read-only through their models), the trace window and Annulla work on.
class MainWindow::EditLock final : public QObject {
public:
  explicit EditLock(MainWindow& w) : w_(w) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
      break;
    default:
      return false;
    }
    // Tab still moves on to the next control.
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Tab || key == Qt::Key_Backtab) return false;
    }
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != &w_) return false;
    for (QWidget* p = widget; p && p != &w_; p = p->parentWidget())
      if (p->property(kEditsProperty).toBool()) return true; // a wheel would turn it too
    return false;
  }

private:
  MainWindow& w_;
};

MainWindow::MainWindow(model::DataModule& dm, session::PanelSession& session, QWidget* parent)
    : MainWindow(dm, nullptr, &session, parent) {}

MainWindow::MainWindow(model::DataModule& dm, QWidget* parent)
    : MainWindow(
          dm,
          std::make_unique<session::PanelSession>(dm, session::PanelSession::Waits::OnLinkThread),
          nullptr, parent) {}

MainWindow::MainWindow(model::DataModule& dm, std::unique_ptr<session::PanelSession> own,
                       session::PanelSession* given, QWidget* parent)
    : QMainWindow(parent), dm_(dm), ownSession_(std::move(own)),
      session_(ownSession_ ? *ownSession_ : *given) {
  setObjectName(QStringLiteral("Form6"));
  history_ = std::make_unique<model::EditHistory>(dm_);
  history_->changed = [this] { updateEditActions(); };
  editLockFilter_ = std::make_unique<EditLock>(*this);
  setWindowTitle(QString::fromLatin1(kConnectionCaption).trimmed() + QStringLiteral("[*]"));
  prompter_ = std::make_unique<ForwardPrompter>(this);
  view_ = std::make_unique<View>(*this);

  pageControl_ = new QTabWidget(this);
  pageControl_->setObjectName(QStringLiteral("PageControl"));
  pageControl_->setUsesScrollButtons(true);
  for (int i = 0; i < kPageCount; ++i) {
    auto* page = new QWidget(pageControl_);
    page->setObjectName(QStringLiteral("TabSheet%1").arg(i));
    new QVBoxLayout(page);
    pages_[i] = page;
    // Shown in the running language; the view profile names the tab by its caption as written.
    const QString caption = programming::mainPageName(i);
    pageControl_->addTab(page, programming::shownPageName(i));
    elements_.addTab(QStringLiteral("tab:") + caption, pageControl_, page);
  }
  pageControl_->setTabVisible(14, false); // PSTN: hidden until a model profile shows it
  auto* central = new QWidget(this);
  auto* centralLayout = new QVBoxLayout(central);
  centralLayout->setContentsMargins(0, 2, 0, 0);
  centralLayout->setSpacing(0);
  // Why the installation takes no edits (held by another operator, read-only profile): shown
  // plainly above the pages while it is so.
  readOnlyBar_ = new QLabel(central);
  readOnlyBar_->setObjectName(QStringLiteral("BarraSolaLettura"));
  readOnlyBar_->setWordWrap(true);
  readOnlyBar_->setMargin(6);
  readOnlyBar_->setAutoFillBackground(true);
  {
    QPalette bar = readOnlyBar_->palette();
    bar.setColor(QPalette::Window, QColor(255, 236, 160));
    bar.setColor(QPalette::WindowText, Qt::black);
    readOnlyBar_->setPalette(bar);
    QFont bold = readOnlyBar_->font();
    bold.setBold(true);
    readOnlyBar_->setFont(bold);
  }
  readOnlyBar_->hide();
  centralLayout->addWidget(readOnlyBar_);
  pageStrip_ = new PageStrip(pageControl_, central);
  centralLayout->addWidget(pageStrip_);
  centralLayout->addWidget(pageControl_, 1);
  elements_.tabsChanged = [this] { pageStrip_->follow(); };
  setCentralWidget(central);

  for (int i = 0; i < kStatusPanels; ++i) {
    status_[i] = new QLabel(this);
    status_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    status_[i]->setMinimumWidth(i == 1 || i == 5 ? 20 : i == 8 ? 0 : 90);
    statusBar()->addWidget(status_[i], i == 8 ? 1 : 0);
  }
  // The working file (a long server address too) takes the room the other panels leave; it
  // never pushes the operator's name out of the bar. Its tool tip gives it whole.
  status_[8]->setSizePolicy(QSizePolicy::Ignored, status_[8]->sizePolicy().verticalPolicy());
  // What the window has to say about the document: saved, reverted, not editable now.
  notice_ = new QLabel(this);
  notice_->setObjectName(QStringLiteral("StatusNotice"));
  statusBar()->addPermanentWidget(notice_);
  operator_ = new QLabel(this);
  operator_->setObjectName(QStringLiteral("StatusOperatore"));
  operator_->hide();
  statusBar()->addPermanentWidget(operator_);
  status_[1]->setPixmap(animationPixmap(-1));

  progress_ = new ProgressDialog(this);
  trace_ = new TraceWindow(this);
  // The panel session runs the transfers; it speaks to the person through this window.
  session_.attach(*prompter_, view_.get());
  session_.dispatcher().setStatusSink(view_.get());
  session_.setCatalogueFile([this] { return catalogueFile(); });
  connection_ = new ConnectionDialog(dm_, session_, *prompter_, this);
  // The relay address typed in the "URL" and "PORT" fields of page 16.
  connection_->setCloudAddressSource([this] {
    return std::pair<QString, QString>(cloudHost(*this), QString::number(cloudPort(*this)));
  });
  progress_->setSource(
      [this] {
        const TransferScheduler& s = session_.scheduler();
        return std::pair<int, int>(s.pagesDone(), s.pagesTotal());
      },
      [this] { return session_.driver().busy(); });
  connect(progress_, &ProgressDialog::cancelRequested, this,
          [this] { session_.scheduler().cancel(); });
  connect(trace_, &TraceWindow::visibilityChanged, this, [this](bool visible) {
    session_.exchange().setTraceSink(visible ? trace_ : nullptr);
    if (!visible && debugAction_) debugAction_->setChecked(false);
  });

  buildActions();
  // A transfer asked for with no link chosen shows the connection dialog.
  connect(&session_, &session::PanelSession::linkNeeded, this, [this] {
    connection_->show();
    connection_->raise();
  });
  // A damaged answer seen: the line is noisy, and the checksum lets most damage through.
  connect(&session_, &session::PanelSession::damagedAnswersSeen, this,
          [this] { setVerifyTransfers(true); });
  // The driver reports the end from inside its last step: the lock is worked out after it.
  connect(&session_, &session::PanelSession::transferFinished, this,
          [this] { QTimer::singleShot(0, this, &MainWindow::updateEditLock); });
  connect(&session_, &session::PanelSession::checkedEnded, this, &MainWindow::endChecked);
  connect(&session_, &session::PanelSession::comparisonEnded, this, &MainWindow::onComparisonEnded);

  animationTimer_.setInterval(500);
  connect(&animationTimer_, &QTimer::timeout, this, &MainWindow::stepAnimation);
  // The "*" of unsaved changes and the state of the edit actions follow the tables; the lock
  // follows the transfers (each start and end updates it too, this only makes sure).
  modifiedCheck_.setInterval(250);
  connect(&modifiedCheck_, &QTimer::timeout, this, [this] {
    updateEditLock();
    updateEditActions();
  });
  modifiedCheck_.start();
  markSaved();
  connect(pageControl_, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);
  onPageChanged(pageControl_->currentIndex());
  resize(1200, 720);
  // Inside the screen it is shown on, whatever size it asks for or was saved with.
  gui::keepOnScreen(this);
}

MainWindow::~MainWindow() {
  // An edit under way is written now, while the tables' history is still there (hiding the
  // window later would end it too).
  if (QWidget* focus = QApplication::focusWidget(); focus && isAncestorOf(focus))
    focus->clearFocus();
  // The session's scheduler talks to the view: it lets go of the window first, and the
  // windows that reach it stop doing so.
  trace_->disconnect(this);
  progress_->disconnect(this);
  progress_->setSource({}, {});
  animationTimer_.stop();
  modifiedCheck_.stop();
  if (editLocked_) qApp->removeEventFilter(editLockFilter_.get());
  session_.disconnect(this);
  session_.detach();
  delete connection_;
  connection_ = nullptr;
}

link::TransferView& MainWindow::transferView() {
  return *view_;
}

void MainWindow::setWorkingFileText(const QString& path) {
  status_[8]->setText(path);
  status_[8]->setToolTip(path);
}

QString MainWindow::statusText(int panel) const {
  return panel >= 0 && panel < kStatusPanels ? status_[panel]->text() : QString();
}

void MainWindow::setDemoMode(bool on) {
  connection_->setSimulatorEnabled(on);
}

void MainWindow::setPrompter(model::Prompter* prompter) {
  prompter_->set(prompter);
}

model::Prompter& MainWindow::prompter() {
  return *prompter_;
}

QAction* MainWindow::findAction(const QString& objectName) const {
  return findChild<QAction*>(objectName);
}

WindowMode MainWindow::mode() const {
  if (comparing()) return WindowMode::Comparing;
  if (liveStatusOn_) return WindowMode::LiveStatus;
  return transferRunning_ ? WindowMode::Transferring : WindowMode::Idle;
}

void MainWindow::applyWindowState() {
  const bool transferLock = transferLocked();
  TransferDisplay s =
      transferDisplay({mode(), pageControl_->currentIndex(), transferLock, link_, panel_});
  // Read-only: nothing comes into the tables from the panel and nothing goes to it.
  if (readOnly()) s.receiveAll = s.sendAll = s.sendChanged = s.receivePage = s.sendPage = false;
  if (shown_ == s) return;
  const std::pair<QAction*, bool> enabled[] = {
      {catalogueAction_, s.catalogue},     {exitAction_, s.exit},
      {receiveAllAction_, s.receiveAll},   {sendAllAction_, s.sendAll},
      {sendChangedAction_, s.sendChanged}, {receivePageAction_, s.receivePage},
      {sendPageAction_, s.sendPage},       {eventLogAction_, s.eventLog},
      {eventViewAction_, s.eventView},     {liveStatusAction_, s.liveStatus}};
  for (const auto& [action, on] : enabled) action->setEnabled(on);
  if (liveStatusAction_->isChecked() != s.liveStatusChecked) {
    // Shown, not asked for: the toggled handler leaves the scheduler alone.
    syncingCheck_ = true;
    liveStatusAction_->setChecked(s.liveStatusChecked);
    syncingCheck_ = false;
  }
  if (!shown_ || shown_->busyPicture != s.busyPicture) {
    static const QIcon busy = liveIcon(true), idle = liveIcon(false);
    liveStatusAction_->setIcon(s.busyPicture ? busy : idle);
  }
  status_[0]->setText(s.connection);
  if (s.animating && !animationTimer_.isActive()) {
    animationTimer_.start();
  } else if (!s.animating) {
    animationTimer_.stop();
    animationFrame_ = 0;
    status_[1]->setPixmap(animationPixmap(-1));
  }
  status_[2]->setText(s.firmware);
  status_[3]->setText(s.modelName);
  status_[4]->setText(s.identifier);
  if (!shown_ || shown_->modelPicture != s.modelPicture)
    status_[5]->setPixmap(modelMark(s.modelPicture));
  shown_ = s;
}

void MainWindow::openReportDialog() {
  if (!dm_.master().currentRow()) return;
  // The versions the status bar shows after a connection: "Ver. FW: xxxx HW: yyyy".
  const QString versions = status_[2]->text();
  const QString firmware =
      versions.section(QStringLiteral("FW:"), 1).section(QStringLiteral("HW:"), 0, 0);
  const QString hardware = versions.section(QStringLiteral("HW:"), 1);
  ReportDialog dialog(dm_, firmware.trimmed(), hardware.trimmed(), this);
  dialog.exec();
}

void MainWindow::buildActions() {
  auto make = [this](const char* name, const QString& caption, const QString& hint = QString(),
                     const QKeySequence& key = QKeySequence()) {
    auto* a = new QAction(caption, this);
    a->setObjectName(QString::fromLatin1(name));
    if (!hint.isEmpty()) {
      a->setToolTip(hint);
      a->setStatusTip(hint);
    }
    if (!key.isEmpty()) {
      a->setShortcut(key);
      a->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(a); // shortcuts work wherever the focus is in the window
    return a;
  };
  QAction* anagrafica = catalogueAction_ = make("Action1", tr("&ANAGRAFICA"));
  QAction* csv = make("ActionCsv", tr("Salva eventi in &csv file"));
  QAction* importJson = make("ActionImportaJson", tr("&Importa configurazione JSON..."));
  QAction* printReport = make("ActionStampaPdf", tr("S&tampa / Esporta PDF..."),
                              tr("Rapporto dell'impianto: anteprima, stampa, PDF"));
  QAction* exit = exitAction_ = make("Action7", tr("E&xit"), tr("EXIT"));
  QAction* setup = make("ActionSetup", tr("&Setup"));
  QAction* rxAll = receiveAllAction_ = make("Action5", tr("&Ricevi tutto"), tr("Ricevi tutto"),
                                            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
  QAction* txAll = sendAllAction_ = make("Action6", tr("&Invia tutto"), tr("Invia tutto"),
                                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
  QAction* rxPage = receivePageAction_ = make("Action18", tr("Ricevi &Pagina"), tr("Ricevi Pagina"),
                                              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
  QAction* txPage = sendPageAction_ = make("Action8", tr("Invia P&agina"), tr("Invia Pagina"),
                                           QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Q));
  QAction* txChanged = sendChangedAction_ =
      make("ActionInviaModifiche", tr("Invia &modifiche"), tr("Invia modifiche"));
  QAction* verify = verifyAction_ =
      make("ActionVerifica", tr("&Verifica trasferimenti"), tr("Verifica trasferimenti"));
  verify->setCheckable(true);
  // On unless the installer turned it off (the workspace restores the choice from the
  // settings): one read of a page proves little, the answers' checksum misses most damage.
  verify->setChecked(true);
  QAction* live = liveStatusAction_ = make("Action4", tr("CONNETTI TEST"), tr("CONNETTI TEST"));
  live->setCheckable(true);
  QAction* events = eventLogAction_ =
      make("Action13", tr("Aggiorna &Eventi"), tr("Aggiorna Eventi"));
  eventViewAction_ = make("Action19", tr("Vista eventi"), tr("Vista eventi"));
  QAction* saveAct = saveAction_ = make("ActionSave", tr("&Save"), tr("Save"), QKeySequence::Save);
  QAction* undoAct = undoAction_ =
      make("ActionAnnulla", tr("&Annulla"), QString(), QKeySequence::Undo);
  QAction* redoAct = redoAction_ = make("ActionRipeti", tr("&Ripeti"));
  redoAct->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  QAction* revert = revertAction_ = make("ActionRipristina", tr("Ri&pristina ultimo salvataggio"),
                                         tr("Ripristina ultimo salvataggio"));
  QAction* debug = debugAction_ = make("ActionDebug", tr("Debug"));
  debug->setCheckable(true);
  QAction* testRx = testReceiveAction_ =
      make("ActionTestRicevi", tr("Test ricevi"), tr("Test ricevi"));
  QAction* testTx = testSendAction_ = make("ActionTestInvia", tr("Test invia"), tr("Test invia"));
  testRx->setVisible(false);
  testTx->setVisible(false);
  QAction* compare =
      make("ActionConfronta", tr("&Confronta con centrale"), tr("Confronta con centrale"));

  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("MenuFile"));
  file->addAction(anagrafica);
  file->addAction(saveAct);
  file->addAction(importJson);
  file->addAction(csv);
  file->addAction(printReport);
  file->addSeparator();
  file->addAction(exit);
  QMenu* edit = menuBar()->addMenu(tr("&Modifica"));
  edit->setObjectName(QStringLiteral("MenuModifica"));
  edit->addAction(undoAct);
  edit->addAction(redoAct);
  edit->addSeparator();
  edit->addAction(revert);
  QMenu* com = menuBar()->addMenu(tr("&Comunicazione"));
  com->setObjectName(QStringLiteral("MenuComunicazione"));
  com->addAction(setup);
  QMenu* prog = menuBar()->addMenu(tr("&Programma"));
  prog->setObjectName(QStringLiteral("MenuProgramma"));
  prog->addAction(rxAll);
  prog->addAction(txAll);
  prog->addAction(rxPage);
  prog->addAction(txPage);
  prog->addAction(txChanged);
  prog->addAction(compare);
  prog->addSeparator();
  prog->addAction(verify);
  prog->addSeparator();
  prog->addAction(events);
  debugMenu_ = menuBar()->addMenu(tr("&Debug"));
  debugMenu_->setObjectName(QStringLiteral("MenuDebug"));
  debugMenu_->addAction(debug);
  debugMenu_->menuAction()->setVisible(false);

  toolBar_ = addToolBar(tr("Strumenti"));
  toolBar_->setObjectName(QStringLiteral("ToolBar1"));
  toolBar_->setMovable(false);
  toolBar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  toolBar_->addAction(saveAct);
  toolBar_->addSeparator();
  toolBar_->addAction(rxAll);
  toolBar_->addAction(txAll);
  toolBar_->addAction(rxPage);
  toolBar_->addAction(txPage);
  toolBar_->addSeparator();
  toolBar_->addAction(live);
  toolBar_->addAction(events);
  toolBar_->addSeparator();
  toolBar_->addAction(testRx);
  toolBar_->addAction(testTx);

  connect(anagrafica, &QAction::triggered, this, &MainWindow::catalogueRequested);
  connect(csv, &QAction::triggered, this, &MainWindow::exportEventLog);
  connect(printReport, &QAction::triggered, this, &MainWindow::openReportDialog);
  connect(importJson, &QAction::triggered, this, [this] {
    const QString path = QFileDialog::getOpenFileName(this, tr("Importa configurazione JSON"),
                                                      QString(), tr("JSON (*.json)"));
    if (!path.isEmpty()) importConfiguration(path);
  });
  connect(exit, &QAction::triggered, this, &QWidget::close);
  connect(setup, &QAction::triggered, this, [this] {
    connection_->rebuildLinkList();
    connection_->show();
    connection_->raise();
  });
  connect(rxAll, &QAction::triggered, this, &MainWindow::receiveAll);
  connect(compare, &QAction::triggered, this, &MainWindow::compareWithPanel);
  connect(txAll, &QAction::triggered, this, &MainWindow::sendAll);
  connect(rxPage, &QAction::triggered, this, &MainWindow::receivePage);
  connect(txPage, &QAction::triggered, this, &MainWindow::sendPage);
  connect(txChanged, &QAction::triggered, this, &MainWindow::sendChanged);
  connect(live, &QAction::toggled, this, [this](bool on) {
    if (!syncingCheck_) setLiveStatus(on);
  });
  connect(events, &QAction::triggered, this, &MainWindow::readEventLog);
  connect(saveAct, &QAction::triggered, this, &MainWindow::save);
  connect(undoAct, &QAction::triggered, this, &MainWindow::undo);
  connect(redoAct, &QAction::triggered, this, &MainWindow::redo);
  connect(revert, &QAction::triggered, this, &MainWindow::revertToSaved);
  connect(debug, &QAction::toggled, this, &MainWindow::onDebugToggled);
  connect(testRx, &QAction::triggered, this, [this] { testTransfer(false); });
  connect(testTx, &QAction::triggered, this, [this] { testTransfer(true); });

  auto hidden = [this](Qt::Key key, void (MainWindow::*slot)()) {
    auto* s = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | key), this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, slot);
  };
  // Page keys: the tab widget knows Ctrl+Tab only, and would stop on hidden tabs.
  for (const auto& [key, step] : {std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1),
                                  std::pair(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1)}) {
    auto* s = new QShortcut(key, this);
    s->setContext(Qt::WindowShortcut);
    connect(s, &QShortcut::activated, this, [this, step = step] { stepPage(step); });
  }
  pageControl_->installEventFilter(this);
  hidden(Qt::Key_F8, &MainWindow::toggleDebugMenu);
  hidden(Qt::Key_F9, &MainWindow::toggleCloudGroup);
  hidden(Qt::Key_F10, &MainWindow::toggleTestActions);
}

bool MainWindow::transferPageBlocked() const {
  return pageControl_->currentIndex() == kPageEvents;
}

namespace {
// Ends the edit under way in the focused control or cell editor: it is written now (a send
// carries it), not into a configuration the panel is being read into or written from.
void commitFocusedEdit(QWidget* window) {
  QWidget* focus = QApplication::focusWidget();
  if (focus && window->isAncestorOf(focus)) {
    focus->clearFocus();
    focus->setFocus();
  }
}
} // namespace

bool MainWindow::linkReady(std::function<void()> retry) {
  if (session_.linkReady()) return true;
  connection_->askForLink(std::move(retry));
  return false;
}

bool MainWindow::request(int code, int direction, std::function<void()> retry) {
  if (comparing()) return false;
  if (!retry) retry = [this, code, direction] { request(code, direction); };
  if (!linkReady(std::move(retry))) return false;
  commitFocusedEdit(this);
  const bool started = session_.startTransfer(code, direction);
  updateEditLock();
  return started;
}

void MainWindow::receiveAll() {
  if (transferPageBlocked()) return;
  if (!prompter().ask(programming::overwriteQuestion(), model::Answer::No)) return;
  startChecked(programming::kReceiveAll, programming::kRead, false);
}

void MainWindow::sendAll() {
  if (transferPageBlocked()) return;
  startChecked(programming::kSendAll, programming::kWrite, false);
}

void MainWindow::sendChanged() {
  if (transferPageBlocked()) return;
  startChecked(programming::kSendAll, programming::kWrite, true);
}

void MainWindow::receivePage() {
  if (transferPageBlocked() || pageControl_->currentIndex() == kPageTest) return;
  startChecked(pageControl_->currentIndex(), programming::kRead, false);
}

void MainWindow::sendPage() {
  if (transferPageBlocked() || pageControl_->currentIndex() == kPageTest) return;
  startChecked(pageControl_->currentIndex(), programming::kWrite, false);
}

bool MainWindow::verifyTransfers() const {
  return verifyAction_->isChecked();
}

void MainWindow::setVerifyTransfers(bool on) {
  verifyAction_->setChecked(on);
}

// Receives and sends run as checked transfers of the panel session (a plain transfer is one
// pass); the window holds the undo step of a receive and says how it ended.
bool MainWindow::startChecked(int code, int direction, bool changed) {
  // Read-only: neither into the tables nor from them to a panel, whichever way it was asked.
  if (readOnly()) {
    notice_->setText(readOnlyReason_);
    return false;
  }
  if (session_.checkedRunning() || session_.driver().busy()) return false;
  if (!linkReady([this, code, direction, changed] { startChecked(code, direction, changed); }))
    return false;
  programming::CheckedTransfer::Options options;
  options.verify = verifyTransfers();
  options.changed = changed;
  // A receive is one undo step: undoing it gives back the configuration as it was before.
  checkedCode_ = code;
  if (direction == programming::kRead) {
    receiving_ = true;
    history_->begin(code == programming::kReceiveAll
                        ? tr("Ricevi tutto")
                        : tr("Ricevi Pagina %1").arg(programming::shownPageName(code)));
  }
  // Several passes (a verified transfer; a changed send reads before it writes) say their
  // success once, at the end.
  checkedQuiet_ = options.verify || changed || !pageQueue_.isEmpty();
  commitFocusedEdit(this);
  const bool started = session_.startChecked(code, direction, options);
  updateEditLock();
  return started;
}

void MainWindow::endChecked() {
  const programming::CheckedTransfer* t = session_.checked();
  {
    const bool whole =
        checkedCode_ == programming::kReceiveAll || checkedCode_ == programming::kSendAll;
    const QStringList pages{whole ? QStringLiteral("tutto")
                                  : programming::mainPageName(checkedCode_)};
    const bool ok = t->succeeded() && t->problem() == programming::CheckedTransfer::Problem::None;
    emit panelWorkEnded(
        t->direction() == programming::kRead ? PanelWork::Receive : PanelWork::Send, pages, ok,
        ok ? QStringLiteral("riuscito")
           : (t->failure().isEmpty() ? QStringLiteral("non riuscito") : t->failure()));
  }
  if (receiving_) {
    receiving_ = false;
    history_->end();
    if (t->ran()) emit receiveFinished();
  }
  QTimer::singleShot(0, this, &MainWindow::updateEditLock);
  if (!session_.storeError().isEmpty()) prompter().warning(session_.storeError());
  // Pages asked for together: the next one once this one has gone through; the outcome is
  // told at the end (or at the first failure, which stops the rest).
  if (!pageQueue_.isEmpty()) {
    if (t->succeeded() && t->problem() == programming::CheckedTransfer::Problem::None) {
      // The page stays queued until it starts, so the window stays locked in between and no
      // edit slips in between two pages.
      QTimer::singleShot(0, this, [this] {
        if (pageQueue_.isEmpty()) return;
        const int next = pageQueue_.takeFirst();
        if (!startChecked(next, pageQueueDirection_, false)) {
          pageQueue_.clear();
          updateEditLock();
        }
      });
      return;
    }
    pageQueue_.clear();
  }
  using Problem = programming::CheckedTransfer::Problem;
  auto pages = [](const std::set<programming::PageKey>& keys) {
    QStringList out;
    for (const programming::PageKey& k : keys)
      out << QStringLiteral("  ") +
                 tr("%1 pagina %2").arg(programming::sectionName(k.first)).arg(k.second);
    return out.join(QStringLiteral("\r\n"));
  };
  switch (t->problem()) {
  case Problem::None:
    break;
  case Problem::NoImage:
    prompter().warning(noPanelImage());
    break;
  case Problem::NotAgreed:
    prompter().warning(tr("Letture discordanti della centrale: nulla è stato "
                          "ricevuto.") +
                       QStringLiteral("\r\n") + pages(t->problemPages()));
    break;
  case Problem::NotDecoded:
    prompter().warning(tr("Dati non validi:") + QStringLiteral("\r\n") + pages(t->problemPages()));
    break;
  case Problem::Differs:
    prompter().warning(tr("La centrale non contiene quanto inviato:") + QStringLiteral("\r\n") +
                       pages(t->problemPages()));
    break;
  case Problem::Stale:
    prompter().warning(panelNotAsRead() + QStringLiteral("\r\n") + tr("Nulla è stato inviato.") +
                       QStringLiteral("\r\n") + pages(t->problemPages()));
    break;
  }
  if (t->problem() == Problem::None && (!t->ran() || t->nothingToSend())) {
    prompter().information(nothingChanged());
  } else if (t->problem() == Problem::None && checkedQuiet_ && t->succeeded() &&
             !t->pagesVerified()) {
    update();
    prompter().information(programming::endStateMessage(programming::kEndMarker, false));
  } else if (t->problem() == Problem::None && checkedQuiet_ && t->succeeded()) {
    update();
    prompter().information(
        programming::endStateMessage(programming::kEndMarker, false) + QStringLiteral("\r\n") +
        (t->direction() == programming::kRead ? tr("Dati verificati: %1 pagine in %2 letture.")
                                                    .arg(t->pagesVerified())
                                                    .arg(t->reads())
         : t->pagesVerified() == 1
             ? tr("Dati verificati: 1 pagina riletta uguale a quella inviata.")
             : tr("Dati verificati: %1 pagine rilette uguali a quelle inviate.")
                   .arg(t->pagesVerified())));
  }
  checkedQuiet_ = false;
  onPageChanged(pageControl_->currentIndex()); // the pages show what was decoded
}

void MainWindow::setLiveStatus(bool on) {
  TransferScheduler& s = session_.scheduler();
  if (on) {
    s.setLiveStatusChecked(true);
    // Nothing started (no link chosen yet): switched off again, so the action does not stay
    // checked.
    if (!request(programming::kStartLiveStatus, programming::kRead,
                 [this] { setLiveStatus(true); }) ||
        !s.active())
      s.setLiveStatusChecked(false);
  } else {
    s.setLiveStatusChecked(false);
    session_.driver().resume();
  }
}

void MainWindow::readEventLog() {
  request(programming::kReadEventLog, programming::kRead);
}

bool MainWindow::save() {
  // Read-only and not under a transfer: nothing of it may be written, and nothing needs to be.
  if (readOnly() && !transferLocked()) {
    if (!modified()) return true;
    notice_->setText(readOnlyReason_);
    return false;
  }
  if (editLocked_) {
    notice_->setText(editLockedNotice());
    return false;
  }
  commitFocusedEdit(this);
  try {
    dm_.checkBrowseModeAll();
  } catch (...) {
    dm_.master().cancel();
  }
  if (!document_) return false;
  QString error;
  if (!document_->save(&error)) {
    prompter().warning(error);
    return false;
  }
  markSaved();
  notice_->setText(
      tr("Salvato alle %1").arg(QLocale().toString(QTime::currentTime(), QLocale::LongFormat)));
  emit saved();
  return true;
}

void MainWindow::setDocument(CatalogueDocument* document) {
  document_ = document;
  setWorkingFileText(catalogueFile());
}

QString MainWindow::catalogueFile() const {
  return document_ ? document_->path() : QString();
}

bool MainWindow::modified() const {
  return dm_.writeCount() != savedWrites_;
}

void MainWindow::markSaved() {
  savedWrites_ = dm_.writeCount();
  setWindowModified(false);
}

void MainWindow::undo() {
  if (editLocked_) return;
  commitFocusedEdit(this);
  if (history_->undo()) notice_->setText(QString());
  updateEditActions();
}

void MainWindow::redo() {
  if (editLocked_) return;
  commitFocusedEdit(this);
  if (history_->redo()) notice_->setText(QString());
  updateEditActions();
}

bool MainWindow::revertToSaved() {
  if (editLocked_ || !document_) return false;
  if (!prompter().ask(revertQuestion(), model::Answer::No)) return false;
  QString error;
  if (!document_->revert(&error)) {
    prompter().warning(tr("Impossibile leggere il catalogo\r\n%1\r\n%2")
                           .arg(QDir::toNativeSeparators(document_->path()), error));
    return false;
  }
  markSaved();
  history_->reset();
  notice_->setText(tr("Ripristinato l'ultimo salvataggio"));
  return true;
}

void MainWindow::updateEditActions() {
  setWindowModified(modified());
  QAction* undoAct = undoAction_;
  QAction* redoAct = redoAction_;
  if (!undoAct || !redoAct) return;
  const QString undoName = history_->undoName();
  const QString redoName = history_->redoName();
  // "&": the menu's keyboard letters; a step's name may hold "&" of its own.
  auto escaped = [](QString name) { return name.replace(u'&', QStringLiteral("&&")); };
  undoAct->setText(undoName.isEmpty() ? tr("&Annulla") : tr("&Annulla %1").arg(escaped(undoName)));
  redoAct->setText(redoName.isEmpty() ? tr("&Ripeti") : tr("&Ripeti %1").arg(escaped(redoName)));
  // A change not yet recorded as a step can be undone as well.
  undoAct->setEnabled(!editLocked_ && (history_->canUndo() || modified()));
  redoAct->setEnabled(!editLocked_ && history_->canRedo());
  saveAction_->setEnabled(!editLocked_);
  revertAction_->setEnabled(!editLocked_ && document_);
  // An imported configuration is an edit: not offered where none is taken.
  if (QAction* import = findAction(QStringLiteral("ActionImportaJson")))
    import->setEnabled(!editLocked_);
}

void MainWindow::setReadOnly(const QString& reason) {
  readOnlyReason_ = reason;
  readOnlyBar_->setText(reason);
  readOnlyBar_->setVisible(!reason.isEmpty());
  updateEditLock();
  shown_.reset(); // the transfer actions are set again
  applyWindowState();
  updateEditActions();
}

void MainWindow::setOperatorText(const QString& text) {
  operator_->setText(text);
  // Who works here is read in full, whatever the other panels hold.
  operator_->setMinimumWidth(operator_->sizeHint().width());
  operator_->setVisible(!text.isEmpty());
}

QString MainWindow::operatorText() const {
  return operator_->text();
}

void MainWindow::updateEditLock() {
  const bool transferLock = transferLocked();
  const bool locked = transferLock || readOnly();
  if (locked == editLocked_) {
    // Read-only all along: the transfer's notice comes and goes with the transfer.
    if (locked && transferLock != (notice_->text() == editLockedNotice()))
      notice_->setText(transferLock ? editLockedNotice() : QString());
    return;
  }
  editLocked_ = locked;
  if (locked) {
    commitFocusedEdit(this); // an open cell editor is closed by it
    qApp->installEventFilter(editLockFilter_.get());
  } else {
    qApp->removeEventFilter(editLockFilter_.get());
  }
  for (DataSetTableModel* model : findChildren<DataSetTableModel*>()) model->setReadOnly(locked);
  for (DifferenceWindow* window : differenceWindows_)
    if (window) window->setTransfersAllowed(!locked);
  // Another installation is not opened under a transfer either.
  applyWindowState();
  notice_->setText(transferLock ? editLockedNotice() : QString());
  updateEditActions();
}

void MainWindow::testTransfer(bool write) {
  std::optional<QString> typed;
  do {
    typed = prompter().textInput(tr("Test program"), tr("Digita numero di comando"),
                                 QStringLiteral("-"));
    if (!typed) return;
  } while (typed->trimmed().isEmpty());
  if (typed->trimmed() == u"-") return;
  if (!session_.scheduler().setTestCommand(*typed)) return;
  request(write ? programming::kTestSend : programming::kTestReceive,
          write ? programming::kWrite : programming::kRead);
}

void MainWindow::exportEventLog() {
  const QString path = QFileDialog::getSaveFileName(this, tr("Salva eventi in csv file"), QString(),
                                                    tr("CSV (*.csv)"));
  if (path.isEmpty()) return;
  QString error;
  if (!programming::writeEventLogCsv(dm_[model::Ds::Log], path, &error)) prompter().warning(error);
}

bool MainWindow::importConfiguration(const QString& path) {
  if (editLocked_ || !dm_.master().currentRow()) return false;
  const QString failed = tr("Impossibile importare\r\n%1").arg(QDir::toNativeSeparators(path)) +
                         QStringLiteral("\r\n");
  QFile file(path);
  // A configuration file is a few megabytes at most; anything else (a device, a pipe, a huge
  // file) is not read.
  constexpr qint64 kLargest = 64 << 20;
  if (!QFileInfo(path).isFile() || QFileInfo(path).size() > kLargest) {
    prompter().warning(failed + tr("Non è un file di configurazione."));
    return false;
  }
  if (!file.open(QIODevice::ReadOnly)) {
    prompter().warning(failed + file.errorString());
    return false;
  }
  QString error;
  engine::RowPtr read = model::installationFromJson(file.readAll(), &error);
  if (!read) {
    prompter().warning(failed + error);
    return false;
  }
  const engine::Row& open = *dm_.master().currentRow();
  if (read->get(fv::TipoCentrale) != open.get(fv::TipoCentrale)) {
    prompter().warning(failed + tr("La configurazione è di un altro modello di centrale."));
    return false;
  }
  // The installation stays the customer's: its number and identification are kept.
  for (int f : {int(fv::ID), int(fv::NomeCliente), int(fv::IndirizzoCliente),
                int(fv::TelTelegestione), int(fv::Nota)})
    read->set(f, open.get(f));
  commitFocusedEdit(this);
  const model::EditHistory::Action step(history_.get(),
                                        tr("Importa %1").arg(QFileInfo(path).fileName()));
  dm_.replaceCurrentInstallation(*read);
  onPageChanged(pageControl_->currentIndex());
  return true;
}

void MainWindow::stepPage(int step) {
  const int count = pageControl_->count();
  for (int i = 1; i < count; ++i) {
    const int page = ((pageControl_->currentIndex() + step * i) % count + count) % count;
    if (pageControl_->isTabVisible(page) && pageControl_->isTabEnabled(page)) {
      pageControl_->setCurrentIndex(page);
      return;
    }
  }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // Ctrl+Tab and Ctrl+Shift+Tab that reached the page control from its pages.
  if (watched == pageControl_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (key->modifiers() & Qt::ControlModifier)) {
      stepPage(key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier) ? -1 : 1);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::toggleDebugMenu() {
  debugMenu_->menuAction()->setVisible(!debugMenu_->menuAction()->isVisible());
}

void MainWindow::toggleCloudGroup() {
  // Whichever group is registered under the name: the page builder's replaces this window's.
  const QString name = QStringLiteral("group:CLOUD MANAGEMENT");
  elements_.apply(name, elements_.isShown(name) ? ElementState::Hide : ElementState::Show);
}

void MainWindow::toggleTestActions() {
  testActionsShown_ = !testActionsShown_;
  testReceiveAction_->setVisible(testActionsShown_);
  testSendAction_->setVisible(testActionsShown_);
}

void MainWindow::onDebugToggled(bool on) {
  if (on) {
    trace_->show();
    trace_->raise();
  } else {
    trace_->hide();
  }
}

void MainWindow::onPageChanged(int index) {
  // Live status belongs to the test page: leaving the page switches it off.
  if (index != kPageTest && liveStatusOn_) setLiveStatus(false);
  applyWindowState();
  highlightTabs();
}

void MainWindow::stepAnimation() {
  animationFrame_ = (animationFrame_ + 1) % 4;
  status_[1]->setPixmap(animationPixmap(animationFrame_));
}

void MainWindow::highlightTabs() {
  for (QTabWidget* tabs : findChildren<QTabWidget*>()) {
    QTabBar* bar = tabs->tabBar();
    for (int i = 0; i < bar->count(); ++i)
      bar->setTabTextColor(i, i == bar->currentIndex() ? kActiveTab : QColor());
    if (!tabs->property("velmoraHighlight").toBool()) {
      tabs->setProperty("velmoraHighlight", true);
      connect(tabs, &QTabWidget::currentChanged, this, [this] { highlightTabs(); });
    }
  }
}

void MainWindow::prepareGrids() {
  for (QTableView* grid : findChildren<QTableView*>()) {
    // A grid with a fitter of its own was prepared by whoever built it (the page builder keeps
    // its own column widths): one width rule per grid.
    if (gui::ColumnFitter::of(grid)) continue;
    gui::styleGrid(grid);
    QList<int> preferred;
    for (int c = 0; c < grid->horizontalHeader()->count(); ++c)
      preferred << (c == 0 ? 0 : grid->columnWidth(c));
    (new gui::ColumnFitter(grid, preferred))->fit();
  }
}

QGroupBox* MainWindow::cloudGroup() const {
  // By its object name: the title is a caption in the running language.
  for (QGroupBox* g : pages_[kPageNetwork]->findChildren<QGroupBox*>())
    if (g->objectName() == u"GroupCLOUD MANAGEMENT") return g;
  return nullptr;
}

void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  prepareGrids();
  highlightTabs();
}

void MainWindow::applyPlacement(const model::WindowPlacement& p) {
  if (p.width <= 0 || p.height <= 0) return;
  // The settings' first placement (the screen's corner, where the title bar would be off the
  // screen) is no place of the installer's: the window is centred when shown.
  if (p.left == 0 && p.top == 0) {
    resize(p.width, p.height);
    gui::fitOnScreen(this);
    gui::centreOn(this, nullptr);
    return;
  }
  // Saved on a larger screen, at another scale or on a screen no longer there: brought inside
  // the screen the window is shown on.
  setGeometry(p.left, p.top, p.width, p.height);
  gui::fitOnScreen(this);
}

model::WindowPlacement MainWindow::placement() const {
  const QRect g = geometry();
  return {g.left(), g.top(), g.width(), g.height()};
}

void MainWindow::closeEvent(QCloseEvent* event) {
  // Not while a transfer runs: its end puts the actions (exit included) back.
  if (session_.driver().busy()) {
    event->ignore();
    return;
  }
  // The settings and the catalogue are written by the program's exit routine.
  trace_->hide();
  progress_->hide();
  connection_->hide();
  QMainWindow::closeEvent(event);
}

bool MainWindow::comparing() const {
  return session_.comparing();
}

bool MainWindow::checkedTransferRunning() const {
  return session_.checkedRunning() || !pageQueue_.isEmpty();
}

bool MainWindow::transferLocked() const {
  return session_.driver().busy() || checkedTransferRunning() || comparing();
}

// "Confronta con centrale": the session reads the panel into a copy of the installation through
// its link thread, then produces the same pages from the installation by a panel in memory; the
// difference window lists what differs. Nothing is edited meanwhile.
void MainWindow::compareWithPanel() {
  if (comparing() || checkedTransferRunning()) return;
  if (!linkReady([this] { compareWithPanel(); })) return;
  if (session_.startComparison()) updateEditLock();
}

void MainWindow::onComparisonEnded(bool compared) {
  QTimer::singleShot(0, this, &MainWindow::updateEditLock);
  emit panelWorkEnded(PanelWork::Compare, {}, compared,
                      compared ? QStringLiteral("riuscito") : QStringLiteral("non riuscito"));
  if (!compared) return;
  showDifferences(session_.differences());
}

DifferenceWindow* MainWindow::showDifferences(std::vector<programming::FieldDifference> list) {
  const PageDifferenceDescriber describer(*this);
  auto* window = new DifferenceWindow(std::move(list), &describer, this);
  connect(window, &DifferenceWindow::recordRequested, this, &MainWindow::showRecord);
  connect(window, &DifferenceWindow::sendPagesRequested, this,
          [this](const QList<int>& pages) { transferPages(pages, programming::kWrite); });
  connect(window, &DifferenceWindow::receivePagesRequested, this,
          [this](const QList<int>& pages) { transferPages(pages, programming::kRead); });
  differenceWindows_.removeAll(nullptr);
  differenceWindows_ << window;
  window->setTransfersAllowed(!editLocked_);
  window->show();
  window->raise();
  return window;
}

bool MainWindow::transferPages(const QList<int>& pages, int direction) {
  if (transferLocked()) return false;
  QList<int> queue;
  for (int p : pages)
    if (p >= 0 && p < kPageCount && p != kPageTest && p != kPageEvents && !queue.contains(p))
      queue << p;
  std::sort(queue.begin(), queue.end());
  if (queue.isEmpty()) return false;
  pageQueueDirection_ = direction;
  pageQueue_ = queue;
  const int first = pageQueue_.takeFirst();
  if (!startChecked(first, direction, false)) {
    pageQueue_.clear();
    return false;
  }
  return true;
}

void MainWindow::showRecord(int page, model::Ds table, const QString& record, int field) {
  if (page >= 0 && page < kPageCount) pageControl_->setCurrentIndex(page);
  if (!record.isEmpty()) {
    // The tables from the first level down to `table`, each cursor moved to its part of the
    // path.
    std::vector<model::Ds> chain{table};
    for (int p = model::datasetDef(table).parent; p > 0; p = model::datasetDef(model::Ds(p)).parent)
      chain.insert(chain.begin(), model::Ds(p));
    const QStringList ids = record.split(u'/');
    for (size_t i = 0; i < chain.size() && i < size_t(ids.size()); ++i) {
      bool ok = false;
      const int id = ids[qsizetype(i)].toInt(&ok);
      engine::DataSet& t = dm_[chain[i]];
      if (!ok || !t.locate(t.def().keyField, qint32(id))) return;
    }
  }
  FieldPlace place = findField(*this, page, table, record, field);
  QWidget* target = place.grid ? static_cast<QWidget*>(place.grid) : place.control;
  if (!target) return;
  // The sub-pages that hold it come to the front (a grid's row filter follows its sub-page).
  for (QWidget* w = target; w && w != this; w = w->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
  QApplication::processEvents();
  for (QWidget* w = target->parentWidget(); w; w = w->parentWidget())
    if (auto* scroll = qobject_cast<QScrollArea*>(w)) {
      scroll->ensureWidgetVisible(target);
      break;
    }
  if (place.grid) {
    place = findField(*this, page, table, record, field); // rows as the sub-page filters them
    if (!place.grid) return;
    const int row = place.row >= 0 ? place.row : place.model->currentRow();
    if (row >= 0) {
      const QModelIndex cell = place.model->index(row, std::max(place.column, 0));
      place.grid->selectionModel()->setCurrentIndex(cell, QItemSelectionModel::ClearAndSelect |
                                                              QItemSelectionModel::Rows);
      place.grid->scrollTo(cell);
    }
  }
  activateWindow();
  target->setFocus(Qt::OtherFocusReason);
}

} // namespace velmora::gui::editor
