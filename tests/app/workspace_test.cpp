// The program after the password, as its workspace builds it: the exit routine, reopening, one
// writer per catalogue, and the way in through the start-up window and the password dialog.
#include "fixture.h"

#include "app/program.h"
#include "gui/common/wait_window.h"
#include "gui/startup/password_dialog.h"
#include "gui/startup/startup_window.h"

#include "gui/catalogue/catalogue_model.h"
#include "gui/transfer/connection_dialog.h"
#include "model/language.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>

#include <fcntl.h>
#include <sys/stat.h>

using namespace fixture;

// The first run has no database path in its settings, so start-up makes a new working file.
// Closing must then write that path, the window geometry and the time-out into the settings, and a
// second run must reopen the same file.
TEST_F(SessionTest, ClosingTheMainWindowWritesSettingsAndCatalogueAndReopeningShowsThem) {
  prepare({{QStringLiteral("Rossi"), 1}, {QStringLiteral("Bianchi"), 6}});
  {
    model::SettingsFile ini(settings());
    // A non-default time-out is stored before start, so the check after exit shows the value read
    // at start-up being written back.
    ini.setTimeout(350);
    ini.setDatabasePath(QString()); // rewritten at exit with the working file
  }
  // With the fixture's working file gone and no path in the settings, start-up has to choose a
  // fresh path, which is why it must differ from this one.
  QFile::remove(workingFile());
  startSession();
  const QString working = session->catalogue().workingPath();
  EXPECT_NE(working, workingFile()) << "a new working file, since the settings named none";
  // Choosing model 4 and confirming the picker adds one installation to the empty catalogue, so
  // the reopened master holds exactly 1 record.
  picker().setSelectedModel(4);
  cat().pickerOk();
  main().setGeometry(40, 50, 900, 640);
  // The spy is made before the close, so the single finished emission and its exit code 0 are
  // caught.
  QSignalSpy finished(session.get(), &app::Workspace::finished);
  EXPECT_TRUE(main().close());
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished[0][0].toInt(), 0);
  EXPECT_FALSE(QFile::exists(working + QStringLiteral(".lock"))) << "the lock is released";

  model::SettingsFile ini(settings());
  EXPECT_EQ(ini.databasePath(), working);
  EXPECT_EQ(ini.placement(), (model::WindowPlacement{40, 50, 900, 640}));
  EXPECT_EQ(ini.timeout(), 350) << "the connection dialog's time-out, as read at start-up";

  // Destroying the session lets the next start build its workspace again from the files written at
  // exit.
  session.reset();
  prompter.clear();
  startSession();
  EXPECT_EQ(session->catalogue().workingPath(), working);
  EXPECT_EQ(master().recordCount(), 1) << "the installation added in the first run";
}

// A stored placement of 0 by 0 must not shrink the window: start-up keeps at least 800 by 600.
TEST_F(SessionTest, APlacementWithoutASizeLeavesTheWindowItsOwn) {
  prepare({{QStringLiteral("Rossi"), 1}});
  model::SettingsFile(settings()).setPlacement({30, 40, 0, 0});
  startSession();
  EXPECT_GE(main().width(), 800) << "a window of no size cannot be used";
  EXPECT_GE(main().height(), 600);
}

TEST_F(SessionTest, ReopeningShowsTheSameInstallations) {
  prepare({{QStringLiteral("Rossi"), 1}, {QStringLiteral("Bianchi"), 6}});
  startSession();
  // Typed in the boxes, then "NUOVO" with a model already chosen: the edits go with it.
  QTest::keyClick(cat().nameBox(), Qt::Key_End);
  QTest::keyClicks(cat().nameBox(), QStringLiteral(" Mario"));
  QTest::keyClicks(cat().addressMemo(), QStringLiteral("Via Roma 1"));
  picker().setSelectedModel(4);
  cat().nameBox()->setFocus();
  QTest::mouseClick(cat().newButton(), Qt::LeftButton);
  ASSERT_FALSE(picker().isVisible());
  // The two prepared installations plus the one just added make three.
  ASSERT_EQ(master().recordCount(), 3);
  // The master's current record is the new installation, which comes back as the third row after
  // reopening.
  master().setString(fv::NomeCliente, QStringLiteral("Nuovo Cliente"));
  // The time-out is changed during the run, so closing must write the current value, 420, not the
  // one read at start-up.
  main().connectionDialog()->setTimeoutMs(420);
  main().close();
  EXPECT_EQ(model::SettingsFile(settings()).timeout(), 420);

  session.reset();
  startSession();
  ASSERT_EQ(master().recordCount(), 3);
  QStringList names;
  // Column 0 of the catalogue grid shows the customer name, collected here in row order.
  for (int r = 0; r < 3; ++r) names << cat().gridModel()->index(r, 0).data().toString();
  EXPECT_EQ(names, (QStringList{QStringLiteral("Rossi Mario"), QStringLiteral("Bianchi"),
                                QStringLiteral("Nuovo Cliente")}));
  master().first();
  EXPECT_EQ(master().asString(fv::IndirizzoCliente), QStringLiteral("Via Roma 1"));
}

// While the first session holds the catalogue, a second workspace on the same folder must refuse
// to start and leave the working file's bytes unchanged. It must also warn with the holder's name
// and process id, and both are this test process's, because the first session runs inside it.
TEST_F(SessionTest, ASecondProgramOnTheSameCatalogueSaysWhoHasIt) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  const QByteArray before = bytesOf(workingFile());
  app::Workspace second(app::WorkspaceOptions{folder()}, prompter);
  EXPECT_FALSE(second.start());
  EXPECT_EQ(bytesOf(workingFile()), before);
  ASSERT_EQ(prompter.warnings.size(), 1);
  EXPECT_TRUE(prompter.warnings[0].contains(QStringLiteral("già aperto da ") +
                                            QCoreApplication::applicationName()));
  EXPECT_TRUE(prompter.warnings[0].contains(QString::number(QCoreApplication::applicationPid())))
      << prompter.warnings[0].toStdString();
  EXPECT_EQ(second.mainWindow(), nullptr) << "no windows for the second one";
  // Closing the first program releases the lock, and only then can a third workspace start and
  // read the single prepared installation.
  main().close();
  // Once the first one has gone, the catalogue opens again.
  app::Workspace third(app::WorkspaceOptions{folder()}, prompter);
  EXPECT_TRUE(third.start());
  EXPECT_EQ(third.dm().master().recordCount(), 1);
}

// A lock file left empty hours ago by a program that died is taken over at start-up, and the
// window says which file it took over.
TEST_F(SessionTest, AnAbandonedLockIsTakenOverAndSaid) {
  prepare({{QStringLiteral("Rossi"), 1}});
  const QString lock = workingFile() + QStringLiteral(".lock");
  {
    QFile f(lock);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // Both the access and modification times of the empty lock are moved three hours back, so
  // start-up judges it abandoned and its message reads "3 h".
  struct timespec old[2];
  clock_gettime(CLOCK_REALTIME, &old[0]);
  old[0].tv_sec -= 3 * 3600;
  old[1] = old[0];
  ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(lock).constData(), old, 0), 0);
  startSession();
  ASSERT_NE(session->mainWindow(), nullptr) << prompter.warnings.join('|').toStdString();
  // Taking over an abandoned lock is reported as information, never as a warning.
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('|').toStdString();
  EXPECT_TRUE(prompter.informations.contains(
      QStringLiteral("Ripreso il file di blocco abbandonato %1: vuoto, scritto 3 h fa.")
          .arg(QDir::toNativeSeparators(lock))))
      << prompter.informations.join('|').toStdString();
  EXPECT_EQ(master().recordCount(), 1);
}

// Program runs the start-up window and then the password dialog. A wrong password gives one
// information and leaves the dialog open. Cancel ends with code 0 and no workspace, with the
// catalogue, settings and lock untouched.
TEST_F(SessionTest, CancellingThePasswordEndsWithCodeZeroAndTouchesNothing) {
  prepare({{QStringLiteral("Rossi"), 1}});
  const QByteArray catalogueBytes = bytesOf(workingFile());
  const QByteArray settingsBytes = bytesOf(settings());
  app::Program program({folder(), false}, prompter);
  QSignalSpy finished(&program, &app::Program::finished);
  program.start();
  // The dialog appears only after the start-up window has done its work, so the test waits for it,
  // up to 30 s.
  ASSERT_TRUE(QTest::qWaitFor([&] { return program.passwordDialog() != nullptr; }, 30000));
  EXPECT_TRUE(program.startupWindow()->isHidden());
  gui::startup::PasswordDialog* pw = program.passwordDialog();
  QTest::keyClicks(pw->passwordBox(), QStringLiteral("sbagliata"));
  QTest::mouseClick(pw->okButton(), Qt::LeftButton);
  EXPECT_EQ(prompter.informations, QStringList{QStringLiteral("Password errata")});
  QTest::mouseClick(pw->cancelButton(), Qt::LeftButton);
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished[0][0].toInt(), 0);
  EXPECT_EQ(program.workspace(), nullptr);
  EXPECT_EQ(bytesOf(workingFile()), catalogueBytes);
  EXPECT_EQ(bytesOf(settings()), settingsBytes);
  EXPECT_FALSE(QFile::exists(workingFile() + QStringLiteral(".lock")));
}

// showPasswordDialog skips the start-up window, and Return in the password box accepts it as OK
// would.
TEST_F(SessionTest, TheRightPasswordLeadsToTheCatalogue) {
  prepare({{QStringLiteral("Rossi"), 1}});
  app::Program program({folder(), false}, prompter);
  QSignalSpy started(&program, &app::Program::workspaceStarted);
  program.showPasswordDialog();
  ASSERT_NE(program.passwordDialog(), nullptr);
  QTest::keyClicks(program.passwordDialog()->passwordBox(), QStringLiteral("qorvu"));
  QTest::keyClick(program.passwordDialog()->passwordBox(), Qt::Key_Return);
  // workspaceStarted fires once, and the main window's status field 8 shows the working file's
  // path.
  ASSERT_EQ(started.count(), 1);
  ASSERT_NE(program.workspace(), nullptr);
  EXPECT_TRUE(program.workspace()->catalogueWindow()->isVisible());
  EXPECT_EQ(program.workspace()->mainWindow()->statusText(8), workingFile());
  EXPECT_EQ(gui::waitWindow(), nullptr);
  QTRY_COMPARE(program.passwordDialog(), nullptr); // destroyed after the correct password
}

TEST_F(SessionTest, LeavingFromTheCatalogueRunsTheExitRoutine) {
  startSession(); // empty: the main window is hidden
  const QString working = session->catalogue().workingPath();
  QSignalSpy finished(session.get(), &app::Workspace::finished);
  // The prompter answers yes to the exit question, so closing the catalogue window runs the exit
  // routine even though the main window was never shown.
  prompter.answerYes = true;
  cat().close();
  EXPECT_EQ(prompter.questions, QStringList{QStringLiteral("Vuoi uscire dal programma?")});
  ASSERT_EQ(finished.count(), 1);
  EXPECT_EQ(finished[0][0].toInt(), 0);
  EXPECT_FALSE(cat().isVisible());
  EXPECT_EQ(model::SettingsFile(settings()).databasePath(), working);
  EXPECT_FALSE(QFile::exists(working + QStringLiteral(".lock")));
}

TEST_F(SessionTest, TheLanguageChosenInTheProgramMenuIsKeptForTheNextStart) {
  prepare({{QStringLiteral("Rossi"), 1}});
  // Without a setting, and even for a folder that does not exist, languageSetting gives an empty
  // string.
  EXPECT_EQ(app::languageSetting(folder()), QString()) << "no setting: the system's language";
  EXPECT_EQ(app::languageSetting(QDir(folder()).filePath(QStringLiteral("none"))), QString());
  EXPECT_FALSE(QFile::exists(QDir(folder()).filePath(QStringLiteral("none"))))
      << "reading the setting creates no settings file";
  startSession();
  QAction* italiano = main().findChild<QAction*>(QStringLiteral("ActionLinguaItaliano"));
  QAction* english = main().findChild<QAction*>(QStringLiteral("ActionLinguaEnglish"));
  ASSERT_TRUE(italiano && english);
  auto* menu = main().findChild<QMenu*>(QStringLiteral("MenuLingua"));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->menuAction()->text(), QStringLiteral("&Lingua"));
  EXPECT_TRUE(main()
                  .findChild<QMenu*>(QStringLiteral("MenuProgramma"))
                  ->actions()
                  .contains(menu->menuAction()));
  EXPECT_TRUE(italiano->isChecked()) << "the language spoken now";
  EXPECT_FALSE(english->isChecked());

  // The two language actions are exclusive. Choosing English stores "en" at once, but the running
  // program keeps speaking Italian until the next start.
  english->trigger();
  EXPECT_TRUE(english->isChecked());
  EXPECT_FALSE(italiano->isChecked()) << "one language at a time";
  EXPECT_EQ(
      prompter.informations,
      QStringList{QStringLiteral("La lingua scelta sarà usata dal prossimo avvio del programma.")});
  EXPECT_EQ(model::currentLanguage(), QStringLiteral("it")) << "not before the next start";
  EXPECT_EQ(app::languageSetting(folder()), QStringLiteral("en"));
  // An empty command-line language falls back to the setting, while a given one such as "it"
  // overrides it.
  EXPECT_EQ(model::chooseLanguage(QString(), app::languageSetting(folder()), false),
            QStringLiteral("en"));
  EXPECT_EQ(model::chooseLanguage(QStringLiteral("it"), app::languageSetting(folder()), false),
            QStringLiteral("it"))
      << "--lang wins over the setting";

  // The program reads it before its first text, and --lang wins over it.
  const QString program = QStringLiteral(VELMORA_BIN_DIR "/src/app/velmora");
  // These checks run only when the built program is present. With an Italian LANG, the stored "en"
  // still gives English help, and --lang it brings back "Opzioni:".
  if (QFileInfo::exists(program)) {
    auto help = [&](QStringList arguments) {
      QProcess p;
      QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
      env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
      env.insert(QStringLiteral("LANG"), QStringLiteral("it_IT.UTF-8"));
      p.setProcessEnvironment(env);
      p.start(program, QStringList{QStringLiteral("--folder"), folder(), QStringLiteral("--help")} +
                           arguments);
      EXPECT_TRUE(p.waitForFinished(30000));
      // The help text is read from standard output and decoded in the local 8-bit encoding.
      return QString::fromLocal8Bit(p.readAllStandardOutput());
    };
    EXPECT_TRUE(help({}).contains(QStringLiteral("Options:")));
    EXPECT_TRUE(help({QStringLiteral("--lang"), QStringLiteral("it")})
                    .contains(QStringLiteral("Opzioni:")));
  }

  // The next run ticks the setting's language.
  session.reset();
  // The new run ticks English from the setting, and triggering Italian writes "it" back into it.
  startSession();
  EXPECT_TRUE(main().findChild<QAction*>(QStringLiteral("ActionLinguaEnglish"))->isChecked());
  main().findChild<QAction*>(QStringLiteral("ActionLinguaItaliano"))->trigger();
  EXPECT_EQ(app::languageSetting(folder()), QStringLiteral("it"));
}
