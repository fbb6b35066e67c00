/*
 * Pictures the store-choice dialog in two states, then fills a SQLite store in a temporary demo
 * folder with renamed copies of the demo installations and starts a Workspace over it. That
 * Workspace's prompter pictures each message box. After the catalogue and its search are pictured,
 * one installation is opened. A second store connection with another identity saves a change to
 * it, and the local edits then make the window's save fail, so the refused save is pictured.
 */
#include "store_screenshots.h"

#include "demo.h"
#include "gui/catalogue/catalogue_model.h"
#include "gui/catalogue/catalogue_window.h"
#include "gui/catalogue/store_dialog.h"
#include "gui/common/widget_prompter.h"
#include "gui/editor/main_window.h"
#include "gui/transfer/difference_window.h"
#include "model/catalogue_store.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/settings.h"
#include "window_visit.h"
#include "workspace.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace velmora::app {

namespace {

namespace fv = model::f::Velmora;

// Pictures each message box as it waits, then closes it; questions are answered No, so the
// edits of a refused save stay in the window.
class PicturingPrompter final : public gui::WidgetPrompter {
public:
  PicturingPrompter(QString dir, QString prefix, QStringList* written)
      : dir_(std::move(dir)), prefix_(std::move(prefix)), written_(written) {}
  void warning(const QString& text) override {
    picture(QMessageBox::Ok);
    gui::WidgetPrompter::warning(text);
  }
  void information(const QString& text) override {
    picture(QMessageBox::Ok);
    gui::WidgetPrompter::information(text);
  }
  // A plain question goes through ask with No as the default, so it is pictured and answered No
  // like every other question.
  bool question(const QString& text) override { return ask(text, model::Answer::No); }
  bool ask(const QString& text, model::Answer byDefault) override {
    picture(QMessageBox::No);
    return gui::WidgetPrompter::ask(text, byDefault);
  }
  int shown = 0;
  bool ok = true;

private:
  // The zero-delay timer is queued before the base prompter shows its modal box. It therefore
  // fires inside that box's event loop, finds the box as the active modal widget, saves it and
  // clicks `answer`, which closes the box and lets the prompter call return. Names run prefix-1,
  // prefix-2 and so on.
  void picture(QMessageBox::StandardButton answer) {
    const QString name = QStringLiteral("%1-%2").arg(prefix_).arg(++shown);
    QTimer::singleShot(0, [this, name, answer] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ok &= saveNamedPicture(box, dir_, name, written_);
        if (QAbstractButton* b = box->button(answer)) b->click();
      }
    });
  }
  QString dir_, prefix_;
  QStringList* written_;
};

// Customers, streets and towns enough for `count` different installations.
const char* const kSurnames[] = {"Rossi", "Bianchi",  "Ferrari", "Russo", "Romano",   "Colombo",
                                 "Ricci", "Marino",   "Greco",   "Bruno", "Gallo",    "Conti",
                                 "Costa", "Giordano", "Mancini", "Rizzo", "Lombardi", "Moretti"};
const char* const kNames[] = {"Mario", "Anna",  "Luca",   "Giulia", "Marco",  "Sara",
                              "Paolo", "Elena", "Andrea", "Chiara", "Davide", "Laura"};
const char* const kTowns[] = {"Bologna", "Modena", "Parma", "Ferrara", "Ravenna", "Imola"};

// Fills `path` with `count` installations: the demo catalogue's, renamed one by one.
bool fillStore(const QString& demoCatalogue, const QString& path, int count) {
  model::DataModule demo;
  // An empty master is refused here, because with zero templates the `i % templates` below would
  // divide by zero.
  if (!model::loadCatalogueFile(demo, demoCatalogue) || demo.master().isEmpty()) return false;
  QString why;
  auto store = model::makeCatalogueStore(path, &why);
  // Every create runs inside one batch: the first failing create closes it with false, and after
  // the last row it closes with true, whose result is returned.
  if (!store || !store->open(true) || !store->beginBatch()) return false;
  const int templates = int(demo.master().rows()->size());
  for (int i = 0; i < count; ++i) {
    // Record numbers start at 1, so with 3 templates, i = 4 reuses record 2.
    demo.master().setRecNo(i % templates + 1);
    engine::DataSet& m = demo.master();
    // For i = 20 and 18 surnames, the name uses surname 2 and first name (20 / 18) % 12 = 1, the
    // telephone is 05 followed by 1000000 + 740, and the address uses surname (20 / 7) % 18 = 2,
    // house number 21 and town 20 % 6 = 2.
    const int s = int(std::size(kSurnames)), n = int(std::size(kNames));
    m.setString(fv::NomeCliente, QStringLiteral("%1 %2").arg(QLatin1String(kSurnames[i % s]),
                                                             QLatin1String(kNames[(i / s) % n])));
    m.setString(fv::TelTelegestione, QStringLiteral("05%1").arg(1000000 + i * 37 % 8999999));
    m.setString(fv::IndirizzoCliente, QStringLiteral("Via %1 %2, %3")
                                          .arg(QLatin1String(kSurnames[(i / 7) % s]))
                                          .arg(1 + i % 120)
                                          .arg(QLatin1String(kTowns[i % int(std::size(kTowns))])));
    m.post();
    if (!store->create(*m.currentRow(), nullptr, nullptr)) {
      store->endBatch(false);
      return false;
    }
  }
  return store->endBatch(true);
}

} // namespace

bool saveStoreScreenshots(const QString& dir, int count, QStringList* written) {
  QTextStream err(stderr);
  QTemporaryDir temp;
  if (!temp.isValid() || !app::prepareDemoFolder(temp.path())) return false;
  const QString settings = QDir(temp.path()).filePath(model::settingsFileName());
  const QString path = QDir(temp.path()).filePath(QStringLiteral("impianti.sqlite"));
  bool ok = true;

  // The choice of the store.
  {
    // The dialog lives only in this block, so it is gone before the store is filled.
    gui::catalogue::StoreDialog dialog(path);
    dialog.show();
    ok &= saveNamedPicture(&dialog, dir, QStringLiteral("17-store-choice"), written);
    dialog.postgresChoice()->setChecked(true);
    dialog.postgresBox()->setText(
        QStringLiteral("postgresql://installatore@server-ufficio/impianti"));
    ok &= saveNamedPicture(&dialog, dir, QStringLiteral("17-store-choice-postgresql"), written);
  }

  QElapsedTimer clock;
  clock.start();
  if (!fillStore(model::SettingsFile(settings).databasePath(), path, count)) {
    err << "cannot fill the SQLite store " << path << "\n";
    return false;
  }
  err << "SQLite store of " << count << " installations made in " << clock.elapsed() << " ms\n";
  // Pointing the settings at the filled file makes the Workspace started below open this SQLite
  // store.
  model::SettingsFile(settings).setStoreAddress(path);

  PicturingPrompter prompter(dir, QStringLiteral("17-store-conflict"), written);
  app::Workspace ws(app::WorkspaceOptions{temp.path()}, prompter);
  clock.restart();
  if (!ws.start() || !ws.store()) return false;
  err << "catalogue window over " << count << " installations shown in " << clock.elapsed()
      << " ms\n";
  gui::catalogue::CatalogueWindow* cat = ws.catalogueWindow();
  ok &= saveNamedPicture(cat, dir, QStringLiteral("17-store-catalogue"), written);
  cat->searchBox()->setText(QStringLiteral("ricci gi"));
  ok &= saveNamedPicture(cat, dir, QStringLiteral("17-store-catalogue-search"), written);
  cat->searchBox()->setText(QStringLiteral("Ricci Giulia"));

  // Opened, edited, and meanwhile saved from another PC.
  cat->grid()->setCurrentIndex(cat->gridModel()->index(0, 0));
  clock.restart();
  if (!cat->openInstallation()) return false;
  err << "installation opened in " << clock.elapsed() << " ms\n";
  const qint64 key = cat->loadedKey();
  {
    QString why;
    auto other = model::makeCatalogueStore(path, &why);
    other->setIdentity(QStringLiteral("mario@ufficio-tecnico (velmora)"));
    // The version returned by load is passed back to save as the version being replaced, so this
    // save succeeds and makes the window's version out of date.
    qint64 version = 0;
    engine::RowPtr theirs = other && other->open(false) ? other->load(key, &version) : nullptr;
    if (!theirs) return false;
    model::DataModule one;
    one.masterRows().insert(std::move(theirs));
    one.master().first();
    one.master().setString(fv::TelTelegestione, QStringLiteral("051 998877"));
    one.master().post();
    if (!other->save(key, *one.master().currentRow(), version, &version)) return false;
  }
  gui::editor::MainWindow& main = *ws.mainWindow();
  ws.dm().master().setString(fv::IndirizzoCliente, QStringLiteral("Via Emilia 12, Bologna"));
  ws.dm().master().post();
  // The address edit is thus taken as saved locally, while the store already holds the other
  // connection's telephone change.
  main.markSaved(); // only the save below is pictured as changed
  ws.dm().master().setString(fv::NomeCliente, QStringLiteral("Ricci Giulia (nuova sede)"));
  ws.dm().master().post();
  clock.restart();
  // The save is expected to fail, so `ok` stays true only when save returns false.
  ok &= !main.save(); // refused: message, differences, questions answered No
  if (auto* list = main.findChild<gui::transfer::DifferenceWindow*>())
    ok &= saveNamedPicture(list, dir, QStringLiteral("17-store-conflict-differences"), written);
  else
    ok = false;
  // The prompter must have saved at least three boxes, and every one of them without error.
  ok &= prompter.ok && prompter.shown >= 3;
  return ok;
}

} // namespace velmora::app
