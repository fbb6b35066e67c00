/*
 * Pictures a shared catalogue served at ownerAddress. It opens that store as owner and requires
 * its team catalogue, creates or resets four operators with one password, and copies the demo
 * installations into it. Each Desk is then a separate Workspace in its own temporary folder,
 * logged in as one operator. The order of steps makes the pictures: the first operator must hold
 * an installation before the second opens it read-only, and must save and exit before the second
 * reopens it for its history.
 */
#include "team_screenshots.h"

#include "demo.h"
#include "gui/catalogue/catalogue_model.h"
#include "gui/catalogue/catalogue_window.h"
#include "gui/catalogue/history_window.h"
#include "gui/catalogue/login_dialog.h"
#include "gui/catalogue/operators_window.h"
#include "gui/editor/main_window.h"
#include "gui/transfer/difference_window.h"
#include "model/catalogue_store.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "model/team_catalogue.h"
#include "window_visit.h"
#include "workspace.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

namespace velmora::app {

namespace {

namespace fv = model::f::Velmora;

// The pictures' operators; their passwords live as long as the throw-away database.
const QString kPassword = QStringLiteral("Foto-Ufficio-26");

// One operator's program, in a folder of its own, logged in as `name`.
struct Desk {
  QTemporaryDir dir;
  model::RecordingPrompter prompter;
  std::unique_ptr<Workspace> ws;

  // The settings file gets the address with this operator's name, and the log-in callback supplies
  // the name and the shared password. Start succeeds only when the Workspace starts with a team
  // catalogue.
  bool start(const QString& address, const QString& name) {
    if (!dir.isValid() || !prepareDemoFolder(dir.path())) return false;
    // The address as the program keeps it for this operator.
    model::SettingsFile(QDir(dir.path()).filePath(model::settingsFileName()))
        .setStoreAddress(model::storeAddressWithUser(address, name));
    WorkspaceOptions options{dir.path()};
    // The flag is shared so that every copy of the callback sees the first answer. A second
    // request, after a refusal, returns nullopt instead of retrying forever.
    auto asked = std::make_shared<bool>(false);
    options.logIn = [name, asked](const QString&, const QString&,
                                  const QString&) -> std::optional<OperatorLogIn> {
      if (*asked) return std::nullopt; // refused once: given up
      *asked = true;
      return OperatorLogIn{name, kPassword};
    };
    ws = std::make_unique<Workspace>(options, prompter);
    return ws->start() && ws->team();
  }
  // Selects grid row `row` and opens it; the result is whether the open succeeded.
  bool open(int row) {
    gui::catalogue::CatalogueWindow& cat = *ws->catalogueWindow();
    cat.grid()->setCurrentIndex(cat.gridModel()->index(row, 0));
    return cat.openInstallation();
  }
};

} // namespace

bool saveTeamScreenshots(const QString& dir, const QString& ownerAddress, QStringList* written) {
  QTextStream err(stderr);
  // The office's catalogue: its operators and the demo's installations.
  QTemporaryDir demo;
  if (!demo.isValid() || !prepareDemoFolder(demo.path())) return false;
  QString why;
  std::unique_ptr<model::CatalogueStore> owner = model::makeCatalogueStore(ownerAddress, &why);
  if (!owner || !owner->open(true) || !owner->team()) {
    err << "cannot open the shared catalogue " << ownerAddress << ": "
        << (owner ? owner->error() : why) << "\n";
    return false;
  }
  const std::pair<const char*, model::OperatorProfile> operators[] = {
      {"anna.ferri", model::OperatorProfile::Tecnico},
      {"bruno.conti", model::OperatorProfile::Tecnico},
      {"carla.greco", model::OperatorProfile::Amministratore},
      {"ufficio.vendite", model::OperatorProfile::Consultazione}};
  // Roles belong to the whole server: those of an earlier run are given the pictures' password.
  for (const auto& [name, profile] : operators) {
    const QString who = QString::fromLatin1(name);
    model::TeamCatalogue& team = *owner->team();
    // When adding fails, the existing operator is given the password and profile instead, and the
    // run stops only if that also fails.
    if (!team.addOperator(who, kPassword, profile) &&
        !(team.setOperatorPassword(who, kPassword) && team.setOperatorProfile(who, profile))) {
      err << team.failure().text << "\n";
      return false;
    }
  }
  {
    model::DataModule dm;
    if (!model::loadCatalogueFile(
            dm, model::SettingsFile(QDir(demo.path()).filePath(model::settingsFileName()))
                    .databasePath()))
      return false;
    // Copies every master row of the demo catalogue into the shared store.
    for (dm.master().first(); !dm.master().eof(); dm.master().next())
      if (!owner->create(*dm.master().currentRow(), nullptr, nullptr)) return false;
  }
  const model::StoreAddress parsed = model::parseStoreAddress(ownerAddress);
  bool ok = true;

  // The log-in, and the same dialog after the server refused a password.
  {
    // The address is shown with an empty user, and the operator name is prefilled in the dialog.
    gui::catalogue::LoginDialog dialog(model::storeAddressWithUser(parsed.display, QString()),
                                       QStringLiteral("anna.ferri"));
    dialog.show();
    ok &= saveNamedPicture(&dialog, dir, QStringLiteral("18-team-login"), written);
    // Opening with the third argument, a wrong password, is expected to fail. The store's error,
    // or `why` when no store was made, becomes the dialog's refusal text.
    std::unique_ptr<model::CatalogueStore> wrong = model::makeCatalogueStore(
        model::storeAddressWithUser(ownerAddress, QStringLiteral("anna.ferri")), &why,
        QStringLiteral("sbagliata"));
    dialog.setRefusal(wrong && !wrong->open(false) ? wrong->error() : why);
    ok &= saveNamedPicture(&dialog, dir, QStringLiteral("18-team-login-refused"), written);
  }

  // Anna edits the first installation; Bruno opens it too and finds it in use.
  Desk anna, bruno;
  if (!anna.start(ownerAddress, QStringLiteral("anna.ferri")) || !anna.open(0)) return false;
  anna.ws->dm().master().setString(fv::TelTelegestione, QStringLiteral("051 440 2210"));
  anna.ws->dm().master().post();
  if (!anna.ws->mainWindow()->save()) return false;
  // This edit stays unsaved, so the first operator still holds the installation when the second
  // opens it.
  anna.ws->dm().master().setString(fv::IndirizzoCliente,
                                   QStringLiteral("Via dell'Indipendenza 8, Bologna"));
  anna.ws->dm().master().post();
  if (!bruno.start(ownerAddress, QStringLiteral("bruno.conti")) || !bruno.open(0)) return false;
  // The second operator's window must be read-only, because the installation is in use.
  ok &= bruno.ws->mainWindow()->readOnly();
  ok &= saveNamedPicture(bruno.ws->mainWindow(), dir, QStringLiteral("18-team-in-use"), written);

  // Anna saves and closes; Bruno opens it again and looks at its history.
  if (!anna.ws->mainWindow()->save() || !anna.ws->exitRoutine()) return false;
  // Returns this Workspace to its catalogue, so the installation can be opened again after the
  // holder has exited.
  emit bruno.ws->mainWindow()->catalogueRequested();
  if (!bruno.open(0)) return false;
  gui::catalogue::HistoryWindow* history = bruno.ws->showHistory();
  // At least three versions are needed, since versions 0 and 2 are selected for comparison.
  if (!history || history->versions().size() < 3) return false;
  history->selectVersions({history->versions().at(0).version, history->versions().at(2).version});
  ok &= saveNamedPicture(history, dir, QStringLiteral("18-team-history"), written);
  auto* differences = bruno.ws->mainWindow()->findChild<gui::transfer::DifferenceWindow*>();
  ok &= differences &&
        saveNamedPicture(differences, dir, QStringLiteral("18-team-history-differences"), written);
  bruno.ws->exitRoutine();

  // The administrator's operators window, and its dialog for a new operator.
  Desk carla;
  if (!carla.start(ownerAddress, QStringLiteral("carla.greco"))) return false;
  gui::catalogue::OperatorsWindow* window = carla.ws->showOperators();
  if (!window) return false;
  window->selectOperator(QStringLiteral("bruno.conti"));
  ok &= saveNamedPicture(window, dir, QStringLiteral("18-team-operators"), written);
  {
    gui::catalogue::OperatorDialog add(gui::catalogue::OperatorDialog::Purpose::Add, QString(),
                                       window);
    add.nameBox()->setText(QStringLiteral("davide.marino"));
    add.passwordBox()->setText(kPassword);
    add.repeatedBox()->setText(QStringLiteral("Foto"));
    add.show();
    add.accept(); // refused in the dialog: the two passwords differ
    // Accept must leave the dialog shown, because the repeated password differs from the first.
    ok &= add.isVisible();
    ok &= saveNamedPicture(&add, dir, QStringLiteral("18-team-operator-add"), written);
  }
  carla.ws->exitRoutine();
  return ok;
}

} // namespace velmora::app
