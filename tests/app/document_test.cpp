// The catalogue as a document, through the program's own construction: Save and its mark,
// "Ripristina ultimo salvataggio", and the recovery copy after a process killed with -9.
#include "fixture.h"

#include "app/program.h"
#include "gui/editor/table_model.h"
#include "gui/startup/password_dialog.h"
#include "gui/transfer/difference_window.h"
#include "model/edit_history.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTableView>

using namespace fixture;

namespace {

// The name typed over user 5's, and looked for on file and in the data.
const QString kEdited = QStringLiteral("MARIO ROSSI");

// User 5's name in the installation `row` of a catalogue file, read with the catalogue reader.
QString userFiveOnFile(const QString& path, int row = 1) {
  // A separate DataModule, so this reads what is on disk and not the session's data in memory.
  model::DataModule dm;
  QString error;
  EXPECT_TRUE(model::loadCatalogueFile(dm, path, &error)) << error.toStdString();
  dm.master().setRecNo(row);
  engine::DataSet& users = dm[model::Ds::Utenti];
  // "?" when user 5 is missing, so a comparison fails instead of reading a wrong record.
  if (!users.locate(model::f::Utenti::ID, engine::Value(qint32(5)))) return QStringLiteral("?");
  return users.asString(model::f::Utenti::Nome);
}

QString userFive(model::DataModule& dm) {
  engine::DataSet& users = dm[model::Ds::Utenti];
  // Brought to browse mode before the lookup, the same way the grid leaves it after editing.
  users.checkBrowseMode();
  if (!users.locate(model::f::Utenti::ID, engine::Value(qint32(5)))) return QStringLiteral("?");
  return users.asString(model::f::Utenti::Nome);
}

// Types a name into user 5's NOME cell on page UTENTI, as the installer does: the cell's
// editor, the text, Return.
void typeUserFiveName(gui::editor::MainWindow& w, const QString& name) {
  w.pageControl()->setCurrentIndex(0);
  auto* grid = w.findChild<QTableView*>(QStringLiteral("DBGridUtenti"));
  ASSERT_NE(grid, nullptr);
  auto* model = static_cast<gui::editor::DataSetTableModel*>(grid->model());
  // Row index 4, the fifth row, is taken as user 5's; columnOf finds the NOME column by its field
  // name.
  const QModelIndex cell = model->index(4, model->columnOf(u"_Nome"));
  grid->setCurrentIndex(cell);
  grid->edit(cell);
  // The editor opened by edit() is fetched through indexWidget; selectAll makes the typed text
  // replace the old name.
  auto* editor = qobject_cast<QLineEdit*>(grid->indexWidget(cell));
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, name);
  QTest::keyClick(editor, Qt::Key_Return);
  // Lets the commit from Return reach the data set before the caller reads it.
  QApplication::processEvents();
}

} // namespace

TEST_F(SessionTest, PasswordNewInstallationEditAndTheSaveActionWriteTheFile) {
  app::Program program({folder(), false}, prompter);
  ASSERT_TRUE(program.start());
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.passwordDialog() != nullptr; }, 10000));
  // The password typed and confirmed with Return, after which the workspace must exist.
  QTest::keyClicks(program.passwordDialog()->passwordBox(), QStringLiteral("qorvu"));
  QTest::keyClick(program.passwordDialog()->passwordBox(), Qt::Key_Return);
  ASSERT_NE(program.workspace(), nullptr);
  app::Workspace& ws = *program.workspace();
  const QString file = ws.catalogue().workingPath();
  gui::editor::MainWindow& w = *ws.mainWindow();

  // "NUOVO" with the model picker, the customer's name, "OK".
  QTest::mouseClick(ws.catalogueWindow()->newButton(), Qt::LeftButton);
  ASSERT_TRUE(ws.picker()->isVisible());
  ws.picker()->setSelectedModel(3);
  ws.catalogueWindow()->pickerOk();
  QTest::keyClicks(ws.catalogueWindow()->nameBox(), QStringLiteral("Rossi"));
  QTest::mouseClick(ws.catalogueWindow()->okButton(), Qt::LeftButton);
  ASSERT_TRUE(w.isVisible());
  // A new installation counts as unsaved at once, before any edit.
  EXPECT_TRUE(w.isWindowModified()) << "a new installation is an unsaved change";

  typeUserFiveName(w, kEdited);
  EXPECT_EQ(userFive(ws.dm()), kEdited);
  EXPECT_TRUE(w.isWindowModified());
  // The working file still holds the old name until Save.
  EXPECT_NE(userFiveOnFile(file), kEdited) << "nothing is written before Save";

  // Ctrl+S must reach the Save action through the window's shortcut.
  QTest::keyClick(&w, Qt::Key_S, Qt::ControlModifier);
  EXPECT_FALSE(w.isWindowModified()) << "Save clears the mark";
  EXPECT_EQ(userFiveOnFile(file), kEdited);
  EXPECT_TRUE(w.findChild<QLabel*>(QStringLiteral("StatusNotice"))->text().startsWith("Salvato"));
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  // Releases the lock the workspace holds on the catalogue before the program goes away.
  ws.lock()->unlock();
}

TEST_F(SessionTest, ASaveThatFailsSaysWhyAndKeepsTheMark) {
  prepare({{QStringLiteral("Rossi"), 3}});
  startSession();
  openInstallation(0);
  typeUserFiveName(main(), kEdited);
  // The working file's folder cannot take the temporary file any more.
  QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner);
  // Skipped where the permissions do not take effect, since the save would then succeed.
  if (QFileInfo(folder()).isWritable()) GTEST_SKIP() << "running as a user that writes anyway";
  main().findAction(QStringLiteral("ActionSave"))->trigger();
  // Restored before any assertion, because a failing ASSERT returns early and would leave the
  // folder unwritable for the teardown.
  QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_EQ(prompter.warnings.size(), 1);
  EXPECT_TRUE(prompter.warnings[0].startsWith("Impossibile salvare il catalogo"));
  EXPECT_TRUE(main().isWindowModified());
}

TEST_F(SessionTest, RevertingToTheLastSaveForgetsTheEditsAfterIt) {
  prepare({{QStringLiteral("Rossi"), 3}, {QStringLiteral("Bianchi"), 1}});
  startSession();
  // Installation index 1, the second one (Bianchi), so the revert must keep that one open.
  openInstallation(1);
  const QByteArray before = bytesOf(workingFile());
  const QString saved = userFive(session->dm());
  typeUserFiveName(main(), kEdited);
  ASSERT_TRUE(main().isWindowModified());

  // A No to the question leaves the edit in place, and revertToSaved returns false.
  prompter.answerYes = false;
  EXPECT_FALSE(main().revertToSaved());
  EXPECT_EQ(userFive(session->dm()), kEdited) << "answered No: nothing changes";
  prompter.answerYes = true;
  EXPECT_TRUE(main().revertToSaved());
  EXPECT_EQ(prompter.questions.last(),
            "Ripristinare l'ultimo salvataggio?\r\nLe modifiche non salvate andranno perse.");
  EXPECT_EQ(userFive(session->dm()), saved);
  EXPECT_FALSE(main().isWindowModified());
  EXPECT_EQ(master().asString(fv::NomeCliente), QStringLiteral("Bianchi")) << "still open";
  EXPECT_FALSE(main().history().canUndo());
  // Reverting reads the saved file back and leaves its bytes unchanged.
  EXPECT_EQ(bytesOf(workingFile()), before);
}

// ---- A process killed with -9, and the next start

// Run by KilledProgram below in a process of its own (this test program started again): the
// program's workspace on VELMORA_KILL_FOLDER, installation 1 opened, user 5 renamed, Save when
// VELMORA_KILL_SAVE is 1, then "ready" written beside the catalogue and the events handled until
// the process is killed.
TEST_F(SessionTest, DISABLED_ProgramToBeKilled) {
  const QString dirPath = qEnvironmentVariable("VELMORA_KILL_FOLDER");
  ASSERT_FALSE(dirPath.isEmpty());
  // Uses the folder of the parent test and skips the password dialog.
  app::Workspace ws({dirPath, false, 200}, prompter);
  ASSERT_TRUE(ws.start());
  QTableView* grid = ws.catalogueWindow()->grid();
  grid->setCurrentIndex(grid->model()->index(0, 0));
  QTest::mouseClick(ws.catalogueWindow()->okButton(), Qt::LeftButton);
  typeUserFiveName(*ws.mainWindow(), kEdited);
  const QString recovery = app::Workspace::recoveryPath(ws.catalogue().workingPath());
  // With Save, the file holds the edit. Without it, the test waits until the recovery copy exists,
  // so the kill always comes after the copy is written.
  if (qEnvironmentVariable("VELMORA_KILL_SAVE") == u"1")
    ws.mainWindow()->findAction(QStringLiteral("ActionSave"))->trigger();
  else
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(recovery); }, 30000));
  QFile ready(QDir(dirPath).filePath(QStringLiteral("ready")));
  ASSERT_TRUE(ready.open(QIODevice::WriteOnly));
  ready.close();
  // Keeps the process handling events until the parent kills it.
  QTest::qWait(600000);
}

struct KilledProgram : SessionTest {
  // Runs the program above until it is ready, then kills it with SIGKILL.
  void runAndKill(bool save) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VELMORA_KILL_FOLDER"), folder());
    env.insert(QStringLiteral("VELMORA_KILL_SAVE"),
               save ? QStringLiteral("1") : QStringLiteral("0"));
    // offscreen lets the child build its windows without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts this same test binary with only the disabled test above, which gtest runs only with
    // the extra flag.
    p.start(QCoreApplication::applicationFilePath(),
            {QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=SessionTest.DISABLED_ProgramToBeKilled")});
    ASSERT_TRUE(p.waitForStarted(30000));
    const QString ready = QDir(folder()).filePath(QStringLiteral("ready"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QFile::exists(ready) || p.state() == QProcess::NotRunning; }, 120000));
    // If the child ended without writing ready, its output is shown.
    ASSERT_TRUE(QFile::exists(ready)) << p.readAllStandardOutput().toStdString();
    p.kill(); // SIGKILL: no exit routine, no destructors
    ASSERT_TRUE(p.waitForFinished(30000));
    // A process ended by kill reports CrashExit.
    EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
  }
};

TEST_F(KilledProgram, AfterASaveTheEditIsOnFileAndNothingIsOffered) {
  prepare({{QStringLiteral("Rossi"), 3}});
  runAndKill(true);
  EXPECT_EQ(userFiveOnFile(workingFile()), kEdited);
  startSession();
  // After a save, the next start asks no question.
  EXPECT_TRUE(prompter.questions.isEmpty()) << prompter.questions.join('\n').toStdString();
}

TEST_F(KilledProgram, BeforeASaveTheNextStartOffersTheRecoveryCopy) {
  prepare({{QStringLiteral("Rossi"), 3}});
  const QString saved = userFiveOnFile(workingFile());
  runAndKill(false);
  // Killed before saving, so the working file still has the old name.
  EXPECT_EQ(userFiveOnFile(workingFile()), saved) << "the catalogue was not written";
  const QString recovery = app::Workspace::recoveryPath(workingFile());
  ASSERT_TRUE(QFile::exists(recovery));
  // Neither group nor others may read the recovery copy.
  EXPECT_EQ(QFileInfo(recovery).permissions() & (QFile::ReadOther | QFile::ReadGroup), 0)
      << "the copy holds the panel's codes: the user's alone";

  prompter.answerYes = true;
  startSession();
  // Exactly one question, the recovery offer, answered Yes above.
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_TRUE(prompter.questions[0].startsWith(
      QStringLiteral("Ripristina le modifiche non salvate di Rossi del ")))
      << prompter.questions[0].toStdString();
  EXPECT_EQ(userFive(session->dm()), kEdited) << "the edit is back";
  EXPECT_TRUE(main().isVisible()) << "on the installation it belongs to";
  EXPECT_TRUE(main().isWindowModified()) << "and not saved yet";
  // The differences restored are shown, against the catalogue as saved.
  auto* list =
      main().findChild<gui::transfer::DifferenceWindow*>(QStringLiteral("DifferenceWindow"));
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->isVisible());
  EXPECT_TRUE(list->csv().contains(kEdited)) << list->csv().toStdString();

  // An ordinary exit saves and leaves no copy behind.
  main().close();
  EXPECT_EQ(userFiveOnFile(workingFile()), kEdited);
  EXPECT_FALSE(QFile::exists(recovery));
}

TEST_F(KilledProgram, ACopyNotWantedIsDropped) {
  prepare({{QStringLiteral("Rossi"), 3}});
  const QString saved = userFiveOnFile(workingFile());
  runAndKill(false);
  // Answering No keeps the saved data and deletes the copy.
  prompter.answerYes = false;
  startSession();
  ASSERT_EQ(prompter.questions.size(), 1);
  EXPECT_EQ(userFive(session->dm()), saved);
  EXPECT_FALSE(QFile::exists(app::Workspace::recoveryPath(workingFile())));
}
