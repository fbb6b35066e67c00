#include "screenshots.h"

#include "demo.h"
#include "editor_screenshots.h"
#include "gui/catalogue/catalogue_window.h"
#include "gui/catalogue/model_picker.h"
#include "gui/common/wait_window.h"
#include "gui/common/widget_prompter.h"
#include "gui/editor/main_window.h"
#include "gui/editor/page_builder.h"
#include "gui/editor/report_dialog.h"
#include "gui/eventlog/event_log_view.h"
#include "gui/startup/password_dialog.h"
#include "gui/startup/startup_window.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "status_screenshots.h"
#include "store_screenshots.h"
#include "team_screenshots.h"
#include "window_visit.h"
#include "workspace.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace velmora::app {

namespace {

// The program's message boxes, each pictured while it waits for its answer, then answered Yes.
class PicturingPrompter final : public gui::WidgetPrompter {
public:
  PicturingPrompter(QString dir, QString name, QStringList* written)
      : dir_(std::move(dir)), name_(std::move(name)), written_(written) {}
  bool question(const QString& text) override { return ask(text, model::Answer::Yes); }
  bool ask(const QString& text, model::Answer byDefault) override {
    QTimer::singleShot(0, [this] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ok = saveNamedPicture(box, dir_, name_, written_);
        box->button(QMessageBox::Yes)->click();
      }
    });
    return gui::WidgetPrompter::ask(text, byDefault);
  }
  bool ok = false;

private:
  QString dir_, name_;
  QStringList* written_;
};

// The recovery question of a run that ended without its exit routine, what the copy brings
// back, and the installation restored with its unsaved changes.
bool saveRecoveryScreenshots(const QString& dir, QStringList* written) {
  QTemporaryDir temp;
  if (!temp.isValid() || !app::prepareDemoFolder(temp.path())) return false;
  const QString file =
      model::SettingsFile(QDir(temp.path()).filePath(model::settingsFileName())).databasePath();
  {
    // The copy a killed program left: the first installation with two users renamed.
    model::DataModule dm;
    if (!model::loadCatalogueFile(dm, file)) return false;
    dm.master().first();
    engine::DataSet& users = dm[model::Ds::Utenti];
    for (int id : {2, 3}) {
      users.locate(model::f::Utenti::ID, engine::Value(qint32(id)));
      users.setString(model::f::Utenti::Nome,
                      id == 2 ? QStringLiteral("MARIO ROSSI") : QStringLiteral("GIULIA ROSSI"));
      users.post();
    }
    model::DataModule one;
    one.masterRows().insert(dm.copyCurrentInstallation());
    if (!model::saveCatalogueFile(one, app::Workspace::recoveryPath(file))) return false;
  }
  PicturingPrompter prompter(dir, QStringLiteral("08-recovery-question"), written);
  app::Workspace ws(app::WorkspaceOptions{temp.path()}, prompter);
  if (!ws.start() || !prompter.ok) return false;
  bool ok = true;
  ws.mainWindow()->resize(gui::editor::screenshotWindowSize({1078, 710}));
  if (auto* list = ws.mainWindow()->findChild<QWidget*>(QStringLiteral("DifferenceWindow")))
    ok &= saveNamedPicture(list, dir, QStringLiteral("08-recovery-differences"), written);
  else
    ok = false;
  // The Modifica menu names the step it undoes.
  gui::editor::MainWindow& main = *ws.mainWindow();
  main.show();
  if (auto* users = main.findChild<QTableView*>(QStringLiteral("DBGridUtenti"))) {
    QAbstractItemModel* m = users->model();
    m->setData(m->index(4, 1), QStringLiteral("ANNA VERDI"));
  }
  if (auto* menu = main.findChild<QMenu*>(QStringLiteral("MenuModifica"))) {
    menu->popup(main.mapToGlobal(QPoint(60, 20)));
    ok &= saveNamedPicture(menu, dir, QStringLiteral("08-menu-modifica"), written);
    menu->hide();
  }
  // The Programma menu and its language choice.
  auto* program = main.findChild<QMenu*>(QStringLiteral("MenuProgramma"));
  auto* language = main.findChild<QMenu*>(QStringLiteral("MenuLingua"));
  if (program && language) {
    program->popup(main.mapToGlobal(QPoint(200, 20)));
    ok &= saveNamedPicture(program, dir, QStringLiteral("08-menu-programma"), written);
    language->popup(program->geometry().topRight());
    ok &= saveNamedPicture(language, dir, QStringLiteral("08-menu-lingua"), written);
    language->hide();
    program->hide();
  }
  ws.lock()->unlock();
  return ok;
}

// The report of the open installation: its choices, its print preview and the first pages of
// the PDF as pictures (made by pdftoppm, from the poppler utilities).
bool saveReportScreenshots(const QString& dir, model::DataModule& dm, QStringList* written) {
  bool ok = true;
  gui::editor::ReportDialog dialog(dm, QString(), QString());
  dialog.show();
  ok &= saveNamedPicture(&dialog, dir, QStringLiteral("16-report-choices"), written);
  {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter* p) { report::printReport(dm, dialog.options(), *p); });
    preview.resize(900, 700);
    preview.show();
    QApplication::processEvents();
    ok &= saveNamedPicture(&preview, dir, QStringLiteral("16-report-preview"), written);
    preview.hide();
  }
  dialog.hide();
  // The report's pages are drawn from its PDF: no windows to visit.
  if (WindowVisit::active()) return ok;

  QTemporaryDir temp;
  const QString pdf = QDir(temp.path()).filePath(QStringLiteral("report.pdf"));
  report::ReportOptions options;
  QString error;
  if (!report::writeReportPdf(dm, options, pdf, &error)) {
    QTextStream(stderr) << error << "\n";
    return false;
  }
  for (int page = 1; page <= 3; ++page) {
    const QString name = QStringLiteral("16-report-page-%1").arg(page);
    QProcess render;
    render.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"),
                  QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                  QString::number(page), QStringLiteral("-singlefile"), pdf,
                  QDir(dir).filePath(name)});
    if (!render.waitForFinished(60000) || render.exitStatus() != QProcess::NormalExit ||
        render.exitCode() != 0) {
      QTextStream(stderr) << QCoreApplication::translate(
                                 "Screenshots",
                                 "pdftoppm (poppler-utils) could not draw page %1 of the report")
                                 .arg(page)
                          << "\n";
      return false;
    }
    written->append(QDir(dir).filePath(name + QStringLiteral(".png")));
  }
  return ok;
}

} // namespace

int renderScreenshots(const QString& dir) {
  QTextStream err(stderr);
  QDir().mkpath(dir);
  QTemporaryDir temp;
  QString error;
  if (!temp.isValid() || !app::prepareDemoFolder(temp.path(), &error)) {
    err << QCoreApplication::translate("Screenshots", "cannot prepare the demo folder: %1")
               .arg(error)
        << "\n";
    return 1;
  }
  model::RecordingPrompter prompter;
  QStringList written;
  bool ok = true;

  gui::startup::StartupWindow startup;
  startup.setSteps(app::Workspace::loadingSteps());
  startup.showStep(2); // the loading half done
  ok &= saveNamedPicture(&startup, dir, QStringLiteral("01-startup"), &written);
  startup.hide();

  gui::startup::PasswordDialog password(QDir(temp.path()).filePath(model::settingsFileName()),
                                        prompter);
  password.setHint(app::demoPasswordHint());
  password.show();
  ok &= saveNamedPicture(&password, dir, QStringLiteral("02-password"), &written);
  password.hide();

  gui::startWaiting(QCoreApplication::translate("Screenshots", "ATTENDERE PREGO..."));
  ok &= saveNamedPicture(gui::waitWindow(), dir, QStringLiteral("03-wait"), &written);
  gui::setWaitMessage(
      QCoreApplication::translate("Screenshots", "ATTENDERE\nCONFIGURAZIONE IN CORSO..."));
  ok &= saveNamedPicture(gui::waitWindow(), dir, QStringLiteral("04-wait-create"), &written);
  gui::endWaiting();

  app::Workspace session(app::WorkspaceOptions{temp.path()}, prompter);
  if (!session.start()) {
    err << QCoreApplication::translate("Screenshots", "the demo session did not start") << "\n";
    return 1;
  }
  gui::catalogue::CatalogueWindow* cat = session.catalogueWindow();
  ok &= saveNamedPicture(cat, dir, QStringLiteral("05-catalogue"), &written);

  cat->newInstallation(); // no model chosen: the picker comes up
  ok &= saveNamedPicture(session.picker(), dir, QStringLiteral("06-picker"), &written);
  cat->pickerCancel();

  gui::editor::MainWindow* main = session.mainWindow();
  main->resize(gui::editor::screenshotWindowSize({1078, 710}));
  session.dm().master().setRecNo(4);
  cat->refresh();
  cat->openInstallation();
  for (int i = 0; i < gui::editor::MainWindow::kPageCount; ++i) {
    if (!main->pageControl()->isTabVisible(i)) continue;
    main->pageControl()->setCurrentIndex(i);
    ok &= saveNamedPicture(main, dir, QStringLiteral("10-main-%1").arg(i, 2, 10, QLatin1Char('0')),
                           &written);
  }
  main->pageControl()->setCurrentIndex(0);
  // The catalogue as the main window's "ANAGRAFICA" shows it, over an open installation.
  emit main->catalogueRequested();
  ok &= saveNamedPicture(cat, dir, QStringLiteral("07-catalogue-again"), &written);

  // The main window's own windows: connection dialog, progress mid-transfer, trace window.
  {
    const QStringList shots = gui::editor::saveMainWindowScreenshots(dir, *main);
    if (shots.isEmpty()) ok = false;
    written << shots;
  }

  // The event log page with a sample log, coloured by day and category, filtered on the alarms.
  ok &= gui::eventlog::saveEventLogScreenshot(dir, session.dm());
  written << QDir(dir).filePath(QStringLiteral("15-event-log.png"))
          << QDir(dir).filePath(QStringLiteral("15-event-log-all.png"));

  // Every page and sub-page of every model.
  for (int model = 1; model <= 7; ++model) {
    const QString pages = QDir(dir).filePath(QStringLiteral("pages"));
    QDir().mkpath(pages);
    if (gui::editor::savePageScreenshots(pages, session.dm(), model) <= 0) ok = false;
  }
  // Page 13 during a live status read against the simulated panel, at 100 % and 200 %.
  ok &= app::saveStatusScreenshots(dir, session.dm(), nullptr, &written);
  // The cell rules at work: paired zones tinted, an 868 MHz parameter panel.
  if (gui::editor::saveCellRuleScreenshots(QDir(dir).filePath(QStringLiteral("cells")),
                                           session.dm()) < 3)
    ok = false;

  ok &= saveRecoveryScreenshots(dir, &written);

  // The program over a SQLite store of 10,000 installations (STORE_SCREENSHOT_COUNT sets another
  // number).
  {
    bool fine = false;
    const int count = qEnvironmentVariableIntValue("STORE_SCREENSHOT_COUNT", &fine);
    // A visit of the windows checks what they show: a few hundred installations do.
    const int shown = WindowVisit::active() ? 300 : fine && count > 0 ? count : 10000;
    ok &= saveStoreScreenshots(dir, shown, &written);
  }

  // The program on a shared catalogue, when a PostgreSQL server is named where the pictures
  // may make their operators: VELMORA_TEAM_STORE=postgresql://owner@host/empty-database.
  const QString teamStore = qEnvironmentVariable("VELMORA_TEAM_STORE");
  if (!teamStore.isEmpty()) ok &= saveTeamScreenshots(dir, teamStore, &written);

  // The installation open above, with the sample event log the demo keeps.
  session.dm().master().setRecNo(4);
  ok &= saveReportScreenshots(dir, session.dm(), &written);

  QTextStream out(stdout);
  for (const QString& p : written) out << p << "\n";
  if (!ok)
    err << QCoreApplication::translate("Screenshots", "some screenshots could not be written")
        << "\n";
  session.lock()->unlock();
  return ok ? 0 : 1;
}

} // namespace velmora::app
