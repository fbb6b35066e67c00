// The desktop program with a 300-installation catalogue: from the password accepted to the
// catalogue window shown, and opening an installation from the catalogue (view profile applied,
// main window shown). Runs offscreen unless a display is chosen.
//
//   gui_catalogue [COUNT] [RUNS]
#include "app/program.h"
#include "app/workspace.h"
#include "gui/catalogue/catalogue_window.h"
#include "gui/editor/main_window.h"
#include "gui/startup/password_dialog.h"
#include "model/catalogueio.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

// The smallest, middle and largest of a set of timings.
struct Stats {
  double min, median, max;
};

// Takes its vector by value and sorts that copy. The median is element size/2, the upper middle
// when the count is even: with 14 timings it is index 7. It needs at least one value, and runs ≥ 1
// guarantees that for both series.
Stats stats(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return {v.front(), v[v.size() / 2], v.back()};
}

} // namespace

int main(int argc, char** argv) {
  // The platform is fixed when QApplication is constructed, so it has to be chosen first; a
  // QT_QPA_PLATFORM already set is left alone.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  // atoi returns 0 for text that is not a number, and std::max raises that, like zero itself, to
  // 1.
  const int count = argc > 1 ? std::max(1, atoi(argv[1])) : 300;
  const int runs = argc > 2 ? std::max(1, atoi(argv[2])) : 5;

  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("Catalogo.cds"));
  {
    model::DataModule dm;
    for (int i = 0; i < count; ++i) {
      // Models 1 to 7 in turn. The customer name goes onto the master's current record and is
      // posted, giving Cliente 1 … Cliente count.
      model::addDataSet(dm, 1 + i % 7);
      dm.master().setString(model::f::Velmora::NomeCliente,
                            QStringLiteral("Cliente %1").arg(i + 1));
      dm.master().post();
    }
    QString error;
    if (!model::saveCatalogueFile(dm, file, &error)) {
      std::fprintf(stderr, "cannot write the catalogue: %s\n", qPrintable(error));
      return 1;
    }
    // The settings file in the same folder points at the catalogue, so a Program started on
    // dir.path() opens it.
    model::SettingsFile(QDir(dir.path()).filePath(model::settingsFileName())).setDatabasePath(file);
  }

  std::vector<double> startMs, openMs;
  for (int run = 0; run < runs; ++run) {
    model::RecordingPrompter prompter;
    // A new Program in each run, so every start-up is measured from the beginning.
    app::Program program({dir.path(), false}, prompter);
    program.showPasswordDialog();
    QApplication::processEvents();
    gui::startup::PasswordDialog* pw = program.passwordDialog();
    pw->passwordBox()->setText(QStringLiteral("qorvu"));
    QElapsedTimer t;
    // The timer covers tryAccept and the processEvents below, up to the catalogue being painted.
    t.start();
    pw->tryAccept();
    app::Workspace* session = program.workspace();
    // With no workspace the start-up failed, and the prompter's collected warnings are the only
    // explanation available.
    if (!session) {
      std::fprintf(stderr, "the workspace did not start: %s\n",
                   qPrintable(prompter.warnings.join(QLatin1Char(' '))));
      return 1;
    }
    QApplication::processEvents(); // the catalogue painted
    startMs.push_back(t.nsecsElapsed() / 1e6);
    // Checking the installation count stops a partly loaded catalogue from being timed as a
    // success.
    if (session->dm().master().recordCount() != count) {
      std::fprintf(stderr, "expected %d installations\n", count);
      return 1;
    }

    gui::catalogue::CatalogueWindow* cat = session->catalogueWindow();
    // Every model in turn, so each open changes the profile.
    for (int k = 0; k < 14; ++k) {
      // Each open starts from the catalogue, requested through the main window's signal as a user
      // would.
      emit session->mainWindow()->catalogueRequested();
      QApplication::processEvents();
      // 1 + (k × 37) % count spreads the picks across the catalogue; with 300 installations, k = 1
      // picks 38 and k = 9 picks 34.
      session->dm().master().setRecNo(1 + (k * 37) % count);
      // The catalogue window is refreshed after the master moves, so openInstallation acts on the
      // newly chosen record.
      cat->refresh();
      QApplication::processEvents();
      t.restart();
      cat->openInstallation();
      QApplication::processEvents(); // the main window painted
      openMs.push_back(t.nsecsElapsed() / 1e6);
    }
    // The workspace lock is released before the next run starts a new Program on the same folder.
    session->lock()->unlock();
  }
  const Stats s = stats(startMs), o = stats(openMs);
  std::printf("installations %d, runs %d\n", count, runs);
  std::printf("password accepted -> catalogue shown: median %.1f ms (min %.1f, max %.1f; target <= "
              "1000 ms)\n",
              s.median, s.min, s.max);
  std::printf("open an installation:                 median %.1f ms (min %.1f, max %.1f; target <= "
              "150 ms)\n",
              o.median, o.min, o.max);
  // Exits with 2 when either median misses its target and 0 when both are met, keeping 1 for
  // set-up failures.
  return s.median <= 1000 && o.median <= 150 ? 0 : 2;
}
