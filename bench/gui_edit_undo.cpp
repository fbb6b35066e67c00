// What an edit costs with its undo record, on the largest model, in the windows the program's
// workspace builds: a cell of the users' and of the inputs' grid, a choice spread over every
// input, the undo and the redo of each; then the recovery copy of the installation (the part
// on the window thread, and the whole write). Prints milliseconds (median and worst of the
// rounds) and the memory one undo step keeps.
//
//   gui_edit_undo [ROUNDS]
#include "app/workspace.h"
#include "gui/catalogue/catalogue_window.h"
#include "gui/editor/main_window.h"
#include "gui/editor/table_model.h"
#include "model/catalogueio.h"
#include "model/edit_history.h"
#include "model/models.h"
#include "model/settings.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTableView>
#include <QTemporaryDir>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;

namespace {

// Milliseconds, with fractions, since t was last started.
double ms(const QElapsedTimer& t) {
  return double(t.nsecsElapsed()) / 1e6;
}

// Collects the timings of one operation. median() sorts v in place and takes v[size/2]; worst()
// takes the largest. Both give 0 when nothing was added.
struct Figures {
  std::vector<double> v;
  void add(double x) { v.push_back(x); }
  double median() {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
  double worst() { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
};

void printFigures(const char* what, Figures& f) {
  std::printf("%-44s median %7.2f ms   worst %7.2f ms\n", what, f.median(), f.worst());
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
  // The model number kModelCount - 1, which is then added once as the only installation of the
  // catalogue.
  const int largest = model::kModelCount - 1;

  QTemporaryDir dir;
  const QString file = QDir(dir.path()).filePath(QStringLiteral("bench.cds"));
  {
    model::DataModule dm;
    model::addDataSet(dm, largest);
    dm.master().setString(model::f::Velmora::NomeCliente, QStringLiteral("Banco di prova"));
    dm.master().post();
    QString error;
    if (!model::saveCatalogueFile(dm, file, &error)) {
      std::fprintf(stderr, "cannot write the catalogue: %s\n", qPrintable(error));
      return 1;
    }
    // The settings file points at the catalogue, so the Workspace built on dir.path() finds it.
    model::SettingsFile(QDir(dir.path()).filePath(model::settingsFileName())).setDatabasePath(file);
  }
  model::RecordingPrompter prompter;
  app::Workspace ws({dir.path()}, prompter);
  if (!ws.start()) {
    std::fprintf(stderr, "the workspace did not start\n");
    return 1;
  }
  // openInstallation acts on the catalogue's current record, here its single installation.
  if (!ws.catalogueWindow()->openInstallation()) {
    std::fprintf(stderr, "the installation did not open\n");
    return 1;
  }
  gui::editor::MainWindow& w = *ws.mainWindow();
  QApplication::processEvents();

  // Finds a table view by object name and takes its model as a DataSetTableModel through
  // static_cast; a missing view gives nullptr.
  auto grid = [&](const char* name) {
    auto* v = w.findChild<QTableView*>(QString::fromLatin1(name));
    return v ? static_cast<gui::editor::DataSetTableModel*>(v->model()) : nullptr;
  };
  gui::editor::DataSetTableModel* users = grid("DBGridUtenti");
  gui::editor::DataSetTableModel* inputs = grid("DBGridIngressiEtichette");
  gui::editor::DataSetTableModel* functions = grid("DBGridIngressiFunzioni");
  if (!users || !inputs || !functions) {
    std::fprintf(stderr, "a grid is missing\n");
    return 1;
  }
  std::printf("model %d: %d users, %d inputs\n", largest, users->rowCount(), inputs->rowCount());

  Figures edit, undo, redo, spread, spreadUndo;
  const int nameColumn = users->columnOf(u"_Nome");
  const int inputName = inputs->columnOf(u"_Nome");
  const int function = functions->columnOf(u"_FuncIngresso");
  QList<int> everyInput;
  // Spreads cover every row of the functions grid, 0 to rowCount - 1.
  for (int r = 0; r < functions->rowCount(); ++r) everyInput << r;
  const QStringList choices{QStringLiteral("Allarme istantaneo"), QStringLiteral("Rapina")};
  for (int k = 0; k < rounds; ++k) {
    QElapsedTimer t;
    // Odd rounds edit _Nome in the inputs grid and even rounds _Nome in the users grid, at row k %
    // rowCount.
    gui::editor::DataSetTableModel* m = k % 2 ? inputs : users;
    const int column = k % 2 ? inputName : nameColumn;
    t.start();
    // The text includes k, so each round writes a value different from the one before.
    m->setData(m->index(k % m->rowCount(), column), QStringLiteral("NOME %1").arg(k));
    edit.add(ms(t));
    t.start();
    w.undo();
    undo.add(ms(t));
    t.start();
    // Undo followed by redo leaves the edit applied, so each round adds to the state the previous
    // round left.
    w.redo();
    redo.add(ms(t));
    // The undo count is taken before the spread: one spread over every row must add exactly one
    // step. If it does not, nothing was changed and the model's last error is printed.
    const size_t steps = w.history().undoCount();
    t.start();
    // The choice alternates between the two texts from round to round.
    functions->spread(function, choices[k % 2], everyInput);
    spread.add(ms(t));
    if (w.history().undoCount() != steps + 1) {
      std::fprintf(stderr, "the spread changed nothing: %s\n", qPrintable(functions->lastError()));
      return 1;
    }
    t.start();
    w.undo();
    // Undoing the spread right away keeps the functions grid from building up changes across
    // rounds.
    spreadUndo.add(ms(t));
    // Queued work runs here, between rounds and outside every timer.
    QApplication::processEvents();
  }
  printFigures("cell edit with its undo record", edit);
  printFigures("undo of a cell edit", undo);
  printFigures("redo of a cell edit", redo);
  std::printf("%-44s (%d rows)\n", "choice spread over every input", int(everyInput.size()));
  printFigures("  with its undo record", spread);
  printFigures("  undo", spreadUndo);

  // Memory one step keeps: the copy of the installation.
  const size_t before = mallinfo2().uordblks;
  // uordblks is the number of bytes malloc has in use. The difference across the copy is what
  // copyCurrentInstallation allocated, which is reported as the memory one undo step holds; the
  // 100 printed with it is a fixed figure in the text.
  engine::RowPtr copy = ws.dm().copyCurrentInstallation();
  const size_t after = mallinfo2().uordblks;
  std::printf("%-44s %.2f MB (at most %d steps kept)\n", "one undo step",
              double(after - before) / 1e6, 100);
  copy.reset();

  // The recovery copy: what the window thread does (copying the installation), and the whole
  // write on the writer's thread.
  Figures windowPart, whole;
  const QString recovery = app::Workspace::recoveryPath(file);
  // At least three rounds, otherwise a quarter of the rounds: 20 rounds give 5.
  for (int k = 0; k < std::max(3, rounds / 4); ++k) {
    // Every recovery copy follows a fresh edit, and the old recovery file is deleted before it is
    // written.
    users->setData(users->index(0, nameColumn), QStringLiteral("COPIA %1").arg(k));
    QFile::remove(recovery);
    QElapsedTimer t;
    t.start();
    // t is not restarted between the two readings, so the figure for the whole write includes the
    // window thread's part.
    if (!ws.writeRecoveryCopy()) {
      std::fprintf(stderr, "no recovery copy written\n");
      return 1;
    }
    windowPart.add(ms(t));
    ws.waitForRecoveryWrites();
    whole.add(ms(t));
  }
  printFigures("recovery copy: window thread", windowPart);
  printFigures("recovery copy: written", whole);
  std::printf("%-44s %.2f MB\n", "recovery copy file", double(QFile(recovery).size()) / 1e6);
  // The workspace lock is released before exiting.
  ws.lock()->unlock();
  return 0;
}
