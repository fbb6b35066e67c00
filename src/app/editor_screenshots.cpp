// Pictures of the main window and of the windows of a transfer, for anyone who wants to look
// at them without a display (scripts/screenshots.sh).
#include "editor_screenshots.h"
#include "window_visit.h"

#include "gui/editor/main_window.h"
#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "gui/transfer/progress_dialog.h"
#include "gui/transfer/trace_window.h"
#include "sim/demo_link.h"

#include "link/serial_link.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "programming/config_diff.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScreen>
#include <QTabWidget>
#include <QTableWidget>
#include <QThread>

namespace velmora::gui::editor {

using gui::transfer::ConnectionDialog;
using gui::transfer::DifferenceWindow;
using gui::transfer::kRemoteManagement;
using sim::kSimulatorChoice;

namespace {
void settle(int ms = 50) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(2);
  }
}

// The difference window of a panel that holds the installation as it was before a few typical
// edits (a user's name, an area of a user, an input's function, an output's function, a timer
// day, the IP protocol): the edits are made, compared with the copy taken before, and undone.
DifferenceWindow* showTypicalDifferences(MainWindow& w) {
  model::DataModule& dm = w.dataModule();
  if (!dm.master().currentRow()) return nullptr;
  const engine::RowPtr panel = programming::cloneRows(*dm.master().currentRow());
  auto edit = [&dm](model::Ds table, int id, auto&& change) {
    engine::DataSet& t = dm[table];
    t.checkBrowseMode();
    if (!t.locate(t.def().keyField, qint32(id))) return;
    t.edit();
    change(t);
    t.post();
  };
  namespace U = model::f::Utenti;
  namespace I = model::f::Ingressi;
  edit(model::Ds::Utenti, 2, [](engine::DataSet& t) { t.setString(U::Nome, "MARIO ROSSI"); });
  edit(model::Ds::Utenti, 5, [](engine::DataSet& t) { t.setBool(U::Pz1, !t.asBool(U::Pz1)); });
  edit(model::Ds::Utenti, 5, [](engine::DataSet& t) { t.setBool(U::Pz2, !t.asBool(U::Pz2)); });
  edit(model::Ds::Ingressi, 3, [](engine::DataSet& t) { t.setString(I::FuncIngresso, "Rapina"); });
  edit(model::Ds::Ingressi, 7, [](engine::DataSet& t) { t.setString(I::Nome, "FINESTRA CUCINA"); });
  dm.master().edit();
  dm.master().setInt(model::f::Velmora::Net_GPRS_IP1Proto, 1);
  dm.master().post();
  std::vector<programming::FieldDifference> list =
      programming::diffInstallations(*dm.master().currentRow(), *panel);
  dm.replaceCurrentInstallation(*panel);
  return w.showDifferences(std::move(list));
}

} // namespace

QSize screenshotWindowSize(QSize usual) {
  if (!qEnvironmentVariableIsSet("VELMORA_SCREEN_FIT")) return usual;
  QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry().size() : usual;
}

QStringList saveMainWindowScreenshots(const QString& dir, model::DataModule& dm) {
  MainWindow w(dm);
  w.setDemoMode(true);
  const QStringList written = saveMainWindowScreenshots(dir, w);
  w.hide();
  return written;
}

QStringList saveMainWindowScreenshots(const QString& dir, MainWindow& w) {
  QDir().mkpath(dir);
  QStringList written;
  auto save = [&](QWidget* w, const QString& name) {
    const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
    if (app::saveWindowPicture(*w, path)) written << path;
  };

  model::RecordingPrompter prompter; // questions answered Yes, messages kept
  w.setPrompter(&prompter);
  // As the installer works in it (the catalogue over it disables it meanwhile): its transfer
  // windows are pictured live, not greyed.
  const bool wasEnabled = w.isEnabled();
  w.setEnabled(true);
  w.resize(screenshotWindowSize({1366, 768}));
  w.show();
  settle();
  const struct {
    int page;
    const char* name;
  } pages[] = {{0, "main_page00_utenti"},
               {5, "main_page05_parametri_vari"},
               {13, "main_page13_test"},
               {16, "main_page16_rete"}};
  for (const auto& p : pages) {
    w.pageControl()->setCurrentIndex(p.page);
    if (p.page == 16) w.toggleCloudGroup();
    settle();
    save(&w, QString::fromLatin1(p.name));
    if (p.page == 16) w.toggleCloudGroup();
  }
  w.pageControl()->setCurrentIndex(0);

  ConnectionDialog* c = w.connectionDialog();
  c->setLinkChoice(QString::fromLatin1(kRemoteManagement));
  c->show();
  settle();
  save(c, QStringLiteral("connection_cloud"));
  const QStringList ports = link::SerialLink::availablePorts();
  c->setLinkChoice(ports.isEmpty() ? QStringLiteral("/dev/ttyUSB0") : ports.first());
  c->findChild<QWidget*>(QStringLiteral("RadioFast"))
      ->metaObject()
      ->invokeMethod(c->findChild<QWidget*>(QStringLiteral("RadioFast")), "click");
  settle();
  save(c, QStringLiteral("connection_serial"));
  c->setLinkChoice(QString::fromLatin1(kSimulatorChoice));
  settle();
  save(c, QStringLiteral("connection_simulator"));
  c->connectChosenLink();

  // A receive from the simulated panel: the progress dialog and the trace mid-way.
  w.findAction(QStringLiteral("ActionDebug"))->setChecked(true);
  w.receiveAll();
  QElapsedTimer t;
  t.start();
  while (w.session().scheduler().pagesDone() < 40 && w.session().driver().busy() &&
         t.elapsed() < 20000)
    settle(20);
  save(w.progressDialog(), QStringLiteral("progress_receive"));
  save(w.traceWindow(), QStringLiteral("trace_window"));
  w.progressDialog()
      ->findChild<QWidget*>(QStringLiteral("AnnullaBtn"))
      ->metaObject()
      ->invokeMethod(w.progressDialog()->findChild<QWidget*>(QStringLiteral("AnnullaBtn")),
                     "click");
  t.restart();
  while (w.session().driver().busy() && t.elapsed() < 20000) settle(20);
  w.findAction(QStringLiteral("ActionDebug"))->setChecked(false);

  // The difference window of a comparison that found what an installer typically changes.
  if (DifferenceWindow* differences = showTypicalDifferences(w)) {
    settle();
    save(differences, QStringLiteral("difference_window"));
    differences->grid()->selectRow(2);
    settle();
    save(differences, QStringLiteral("difference_window_selected"));
    differences->close();
  }
  c->hide();
  w.setPrompter(nullptr);
  w.setEnabled(wasEnabled);
  return written;
}

} // namespace velmora::gui::editor
