// A folder with a settings file and a catalogue, and a session over it: the program as it is
// after the password, with real windows offscreen.
#pragma once

#include "app/workspace.h"
#include "gui/catalogue/catalogue_model.h"
#include "gui/catalogue/catalogue_window.h"
#include "gui/catalogue/model_picker.h"
#include "gui/editor/main_window.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/settings.h"
#include "model_check.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

namespace fixture {

using namespace velmora;
namespace fv = model::f::Velmora;

struct Installation {
  QString name; // customer name, may be empty
  int model;    // 1..7
};

// Writes a catalogue file of these installations.
inline void writeCatalogue(const QString& path, const std::vector<Installation>& list) {
  model::DataModule dm;
  for (const Installation& i : list) {
    model::addDataSet(dm, i.model);
    dm.master().setString(fv::NomeCliente, i.name);
    dm.master().post();
  }
  QString error;
  ASSERT_TRUE(model::saveCatalogueFile(dm, path, &error)) << error.toStdString();
}

inline QByteArray bytesOf(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SessionTest : public ::testing::Test {
protected:
  QTemporaryDir dir;
  model::RecordingPrompter prompter;
  std::unique_ptr<app::Workspace> session;
  std::unique_ptr<velmora::test::ModelCheck>
      gridCheck; // the catalogue grid's model, while it lives

  QString folder() const { return dir.path(); }
  QString settings() const { return QDir(folder()).filePath(model::settingsFileName()); }
  QString workingFile() const { return QDir(folder()).filePath(QStringLiteral("Lavoro.cds")); }

  // A settings file naming a working catalogue of these installations.
  void prepare(const std::vector<Installation>& list) {
    writeCatalogue(workingFile(), list);
    model::SettingsFile ini(settings());
    ini.setDatabasePath(workingFile());
  }
  void startSession(bool demo = false) {
    gridCheck.reset();
    session = std::make_unique<app::Workspace>(app::WorkspaceOptions{folder(), demo}, prompter);
    ASSERT_TRUE(session->start()) << prompter.warnings.join('\n').toStdString();
    gridCheck =
        std::make_unique<velmora::test::ModelCheck>(session->catalogueWindow()->gridModel());
    // Offscreen windows get the keyboard focus only once activated.
    // (A restored recovery copy opens its installation at once: no catalogue then.)
    if (!session->catalogueWindow()->isVisible()) return;
    session->catalogueWindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(session->catalogueWindow(), 10000));
  }
  // Opens installation `row` (0-based) as the installer does: the row in the catalogue grid,
  // then "OK".
  void openInstallation(int row) {
    QTableView* grid = cat().grid();
    grid->setCurrentIndex(grid->model()->index(row, 0));
    QTest::mouseClick(cat().okButton(), Qt::LeftButton);
    ASSERT_TRUE(main().isVisible());
    // The window the installer now works in has the keyboard (its shortcuts).
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main(), 10000));
  }
  gui::catalogue::CatalogueWindow& cat() { return *session->catalogueWindow(); }
  gui::editor::MainWindow& main() { return *session->mainWindow(); }
  gui::catalogue::ModelPicker& picker() { return *session->picker(); }
  engine::DataSet& master() { return session->dm().master(); }

  // "NUOVO", "CANCELLA", "OK", edit groups.
  std::vector<bool> states() {
    // Whether each would be usable with the window itself enabled.
    QWidget* w = &cat();
    return {cat().newButton()->isEnabledTo(w), cat().deleteButton()->isEnabledTo(w),
            cat().okButton()->isEnabledTo(w), cat().editGroup()->isEnabledTo(w),
            cat().memoGroup()->isEnabledTo(w)};
  }
  static std::vector<bool> onlyNew() { return {true, false, false, false, false}; }
  static std::vector<bool> all() { return {true, true, true, true, true}; }
};

} // namespace fixture
