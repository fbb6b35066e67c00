// The catalogue window over a real session: button states, the model picker, delete, open,
// the grid and the boxes, and the file menu.
#include "app/fixture.h"

#include "gui/catalogue/catalogue_model.h"
#include "gui/common/version.h"
#include "gui/common/wait_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

using namespace fixture;
using velmora::gui::catalogue::CatalogueModel;

namespace {
// The pointer moving over a widget, without buttons.
void moveTo(QWidget* w, QPoint at) {
  // The event carries no button, so only hover tracking reacts, as the pointer passing over the
  // grid would.
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  // sendEvent delivers the move at once, so the hover row and the cursor shape are already updated
  // when the caller reads them back.
  QCoreApplication::sendEvent(w, &move);
}
} // namespace

// With two installations the catalogue opens over a main window that is shown but disabled, and
// the grid and name box show the first record, "Rossi Mario".
TEST_F(SessionTest, StartShowsTheCatalogueOverTheMainWindowWhenThereAreInstallations) {
  prepare({{QStringLiteral("Rossi Mario"), 1}, {QStringLiteral("Bianchi"), 4}});
  startSession();
  EXPECT_TRUE(cat().isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_FALSE(main().isEnabled()) << "the main window is disabled while the catalogue shows";
  // Status panel 8 carries the path of the catalogue file in use.
  EXPECT_EQ(main().statusText(8), workingFile());
  EXPECT_EQ(states(), all());
  EXPECT_EQ(cat().gridModel()->rowCount(), 2);
  EXPECT_EQ(cat().nameBox()->text(), QStringLiteral("Rossi Mario"));
  // The session holds the working file's lock from the start, before any installation is opened.
  EXPECT_TRUE(session->lock()->isLocked());
}

// Without settings the session creates an empty working file, writes its path to the settings and
// keeps the main window hidden until something is opened.
TEST_F(SessionTest, AnEmptyCatalogueLeavesOnlyNewAndNoMainWindow) {
  startSession(); // no settings, no catalogue: a new empty working file
  EXPECT_TRUE(cat().isVisible());
  EXPECT_FALSE(main().isVisible());
  EXPECT_EQ(states(), onlyNew());
  // The new file exists on disk and the same path appears in the settings file and in the status
  // panel.
  EXPECT_TRUE(QFile::exists(session->catalogue().workingPath()));
  EXPECT_EQ(model::SettingsFile(settings()).databasePath(), session->catalogue().workingPath());
  EXPECT_EQ(main().statusText(8), session->catalogue().workingPath());
}

// Each way of confirming without a real model is refused with the same message, and only a real
// model adds a record.
TEST_F(SessionTest, PickerWithoutAModelInsistsThenCreatesExactlyOneInstallation) {
  startSession();
  QTest::mouseClick(cat().newButton(), Qt::LeftButton);
  ASSERT_TRUE(picker().isVisible()) << "no model chosen yet: the picker comes up";
  EXPECT_FALSE(cat().isEnabled());
  // The list has eight entries, the first with empty text; -1 means nothing is selected yet.
  ASSERT_EQ(picker().list()->count(), 8);
  EXPECT_EQ(picker().list()->item(0)->text(), QString());
  EXPECT_EQ(picker().selectedModel(), -1);

  // OK with nothing selected gives the first "Selezionare tipo centrale"; OK on the empty entry 0
  // gives the second, hence the count of 2 below.
  QTest::mouseClick(picker().okButton(), Qt::LeftButton);
  picker().setSelectedModel(0); // the empty entry counts as no model
  QTest::mouseClick(picker().okButton(), Qt::LeftButton);
  EXPECT_EQ(prompter.informations, QStringList(2, QStringLiteral("Selezionare tipo centrale")));
  EXPECT_TRUE(picker().isVisible());
  // Neither refusal has added a record.
  EXPECT_EQ(master().recordCount(), 0);

  picker().close(); // the close box does nothing
  EXPECT_TRUE(picker().isVisible());

  // Model 6 is a real entry, so OK closes the picker and writes exactly one record whose system
  // type reads back as 6.
  picker().setSelectedModel(6);
  QTest::mouseClick(picker().okButton(), Qt::LeftButton);
  EXPECT_FALSE(picker().isVisible());
  ASSERT_EQ(master().recordCount(), 1);
  EXPECT_EQ(model::getSystemType(session->dm()), 6);
  EXPECT_EQ(picker().selectedModel(), -1) << "the selection is cleared for the next time";
  EXPECT_TRUE(cat().isEnabled());
  EXPECT_TRUE(main().isVisible());
  // "NUOVO" comes back when an installation is opened.
  EXPECT_EQ(states(), (std::vector<bool>{false, true, true, true, true}));
  // No wait window stays open once the creation has finished.
  EXPECT_EQ(cat().gridModel()->rowCount(), 1);
  EXPECT_EQ(velmora::gui::waitWindow(), nullptr);
}

TEST_F(SessionTest, PickerCancelGoesBackToWhatTheCatalogueHad) {
  // The first pass starts with no catalogue at all and the second with one installation; Cancel
  // must restore each starting state.
  for (bool withInstallation : {false, true}) {
    SCOPED_TRACE(withInstallation);
    // Dropping the previous session and its settings makes each pass start from nothing.
    session.reset();
    QFile::remove(settings());
    if (withInstallation) prepare({{QStringLiteral("Rossi"), 2}});
    startSession();
    QTest::mouseClick(cat().newButton(), Qt::LeftButton);
    ASSERT_TRUE(picker().isVisible());
    QTest::mouseClick(picker().cancelButton(), Qt::LeftButton);
    EXPECT_FALSE(picker().isVisible());
    EXPECT_TRUE(cat().isEnabled());
    EXPECT_EQ(main().isVisible(), withInstallation);
    EXPECT_EQ(states(), withInstallation ? all() : onlyNew());
    // Cancel adds no record in either pass.
    EXPECT_EQ(master().recordCount(), withInstallation ? 1 : 0);
  }
}

// The first delete is answered No and keeps everything, the second is answered Yes and empties the
// catalogue.
TEST_F(SessionTest, DeletingTheLastInstallationHidesTheMainWindowAndLeavesOnlyNew) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  // The recording prompter answers the question No without showing a box.
  prompter.answerYes = false;
  QTest::mouseClick(cat().deleteButton(), Qt::LeftButton);
  // The question names the installation, and Return answers No.
  EXPECT_EQ(prompter.questions,
            QStringList{QStringLiteral("Eliminare la configurazione di \"Rossi\" (n. 1)?")});
  // The question is asked with No as its default answer.
  EXPECT_EQ(prompter.defaults, QList<model::Answer>{model::Answer::No});
  EXPECT_EQ(master().recordCount(), 1) << "No keeps it";
  EXPECT_EQ(states(), all());
  EXPECT_TRUE(main().isVisible());

  prompter.answerYes = true;
  // Removing the only record leaves an empty grid, a hidden main window and only the new button
  // enabled.
  QTest::mouseClick(cat().deleteButton(), Qt::LeftButton);
  EXPECT_EQ(master().recordCount(), 0);
  EXPECT_FALSE(main().isVisible());
  EXPECT_EQ(states(), onlyNew());
  EXPECT_EQ(cat().gridModel()->rowCount(), 0);
  EXPECT_EQ(velmora::gui::waitWindow(), nullptr);

  // Recorded messages are cleared so the checks below see only what the direct call asks.
  prompter.clear();
  cat().deleteInstallation(); // the button is disabled; the action itself still answers
  EXPECT_EQ(prompter.informations,
            QStringList{QStringLiteral("Non ci sono configurazioni attive")});
  EXPECT_TRUE(prompter.questions.isEmpty());
}

// Record 1 has no customer name; OK refuses to open it without a message and points at the name
// box instead.
TEST_F(SessionTest, AnInstallationWithoutACustomerNameCannotBeOpened) {
  prepare({{QString(), 3}, {QStringLiteral("Ferrari Srl"), 5}});
  startSession();
  // The empty-named installation is the current record.
  ASSERT_EQ(master().recNo(), 1);
  QTest::mouseClick(cat().okButton(), Qt::LeftButton);
  EXPECT_TRUE(cat().isVisible());
  EXPECT_FALSE(main().isEnabled());
  EXPECT_TRUE(prompter.informations.isEmpty() && prompter.warnings.isEmpty()) << "no message";
  // Focus and a non-white background on the name box show the user what to fill in.
  EXPECT_EQ(QApplication::focusWidget(), cat().nameBox());
  EXPECT_NE(cat().nameBox()->palette().color(QPalette::Base), QColor(Qt::white))
      << "the box is highlighted";

  // The closing box opens nothing either: it asks whether to leave the program.
  prompter.answerYes = false;
  // Closing on an unnamed installation asks whether to quit; the No answer keeps the catalogue up.
  cat().close();
  EXPECT_EQ(prompter.questions, QStringList{QStringLiteral("Vuoi uscire dal programma?")});
  EXPECT_TRUE(cat().isVisible());

  // Typing a name and pressing Return posts the edit, so the grid shows the new name before OK is
  // pressed.
  QTest::keyClicks(cat().nameBox(), QStringLiteral("Verdi"));
  QTest::keyClick(cat().nameBox(), Qt::Key_Return);
  EXPECT_EQ(master().state(), engine::DataSetState::Browse) << "Enter posts";
  EXPECT_EQ(cat().gridModel()->index(0, 0).data().toString(), QStringLiteral("Verdi"));
  // With a name, OK opens the installation, hides the catalogue and enables the main window.
  QTest::mouseClick(cat().okButton(), Qt::LeftButton);
  EXPECT_FALSE(cat().isVisible());
  EXPECT_TRUE(main().isVisible());
  EXPECT_TRUE(main().isEnabled());
  // The title is the fixed caption, the version, the customer name in brackets and the model text
  // for model 3, ending in the unsaved-changes placeholder.
  EXPECT_EQ(main().windowTitle(), QStringLiteral("VMR for (R-T-SERIES) ") +
                                      velmora::gui::versionText() +
                                      QStringLiteral("   (Verdi)  MODEL TALVI C[*]"))
      << "the title has the place of the unsaved-changes mark";
  // The opened installation's model, 3, becomes the selected system.
  EXPECT_EQ(model::selectedSystem(), 3);
  EXPECT_TRUE(cat().newButton()->isEnabled());
}

// Closing the catalogue on a named installation opens it with no question, like OK.
TEST_F(SessionTest, ClosingTheCatalogueOnANamedInstallationOpensIt) {
  prepare({{QStringLiteral("Rossi"), 7}});
  startSession();
  cat().close();
  EXPECT_TRUE(prompter.questions.isEmpty());
  EXPECT_FALSE(cat().isVisible());
  EXPECT_TRUE(main().isEnabled());
  EXPECT_EQ(model::selectedSystem(), 7);
  // "ANAGRAFICA" brings it back, titled like the main window, which it disables again.
  emit main().catalogueRequested();
  EXPECT_TRUE(cat().isVisible());
  EXPECT_EQ(cat().windowTitle(), main().windowTitle());
  EXPECT_FALSE(main().isEnabled());
}

// Every column is offered to the editor, but only column 0, the customer name, gets a line editor
// or accepts data.
TEST_F(SessionTest, OnlyTheCustomerNameIsEditableInTheGrid) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  QTableView* grid = cat().grid();
  const char* titles[] = {"Nome Cliente", "Telefono Telegestione", "Password", "Sistema",
                          "Modello"};
  // Each header must match its expected title in order.
  for (int c = 0; c < CatalogueModel::ColumnCount; ++c) {
    SCOPED_TRACE(c);
    EXPECT_EQ(grid->model()->headerData(c, Qt::Horizontal).toString(),
              QString::fromLatin1(titles[c]));
    const QModelIndex index = grid->model()->index(0, c);
    grid->setCurrentIndex(index);
    grid->edit(index); // what a double click or a typed key asks for
    auto* editor = grid->viewport()->findChild<QLineEdit*>();
    // A visible line editor appears for column 0 only.
    EXPECT_EQ(editor && editor->isVisible(), c == 0);
    if (c == 0) {
      ASSERT_NE(editor, nullptr);
      editor->setText(QStringLiteral("Rossi Mario"));
      QTest::keyClick(editor, Qt::Key_Return);
      // The delegate commits in a queued call, and deletes the editor later.
      QApplication::processEvents();
      // Deleting the editor now keeps the next column's findChild from finding this one.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      EXPECT_EQ(cat().nameBox()->text(), QStringLiteral("Rossi Mario")) << "the box follows";
      EXPECT_EQ(master().asString(fv::NomeCliente), QStringLiteral("Rossi Mario"));
    }
    // For column 0 the expression is false whatever setData returns, so "999" is written; for
    // every other column setData must return false.
    EXPECT_FALSE(grid->model()->setData(index, QStringLiteral("999"), Qt::EditRole) && c != 0);
  }
  // Only the write through column 0 changed the record: the name is now "999".
  EXPECT_EQ(master().asString(fv::NomeCliente), QStringLiteral("999"))
      << "written through the name column";
  // The writes aimed at the phone and password columns did not reach the record.
  EXPECT_EQ(master().asString(fv::TelTelegestione), QString());
  EXPECT_EQ(master().asString(fv::PswTeleGestione), QStringLiteral("258314"));
  // Column 3 shows the system number and column 4 the model text.
  EXPECT_EQ(grid->model()->index(0, 3).data().toString(), QStringLiteral("1"));
  EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("MODEL TALVI A"));
}

// The hovered row paints grey with a cursor that tells name cells from the others, and the columns
// fill the grid at each width.
TEST_F(SessionTest, GridPaintsTheRowUnderThePointerAndFitsItsColumns) {
  prepare(
      {{QStringLiteral("Rossi"), 1}, {QStringLiteral("Bianchi"), 2}, {QStringLiteral("Verdi"), 3}});
  startSession();
  QTableView* grid = cat().grid();
  // Row 0 is made current so the grey checked on row 2 comes from the hover alone.
  grid->setCurrentIndex(grid->model()->index(0, 0));
  const QRect cell = grid->visualRect(grid->model()->index(2, 1));
  moveTo(grid->viewport(), cell.center());
  EXPECT_EQ(cat().hoverRow(), 2);
  // Outside the name column the cursor says no action is possible.
  EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::ForbiddenCursor);
  const QImage image = grid->viewport()->grab().toImage();
  // A pixel just inside the hovered cell shows the hover colour.
  EXPECT_EQ(image.pixelColor(cell.left() + 2, cell.top() + 2), QColor(192, 192, 192));
  const QRect name = grid->visualRect(grid->model()->index(2, 0));
  moveTo(grid->viewport(), name.center());
  // Over a name cell the pointing hand shows that it can be clicked.
  EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::PointingHandCursor);
  const QRect plain = grid->visualRect(grid->model()->index(1, 0));
  // Row 1 is not under the pointer and keeps a white background.
  EXPECT_EQ(grid->viewport()->grab().toImage().pixelColor(plain.left() + 2, plain.top() + 2),
            QColor(Qt::white));

  // At every width each column stays at least its minimum; from 500 up the widths must also add up
  // to the viewport width, within 5 plus 2 per column.
  for (int width : {1200, 500, 300}) {
    cat().resize(width, 400);
    // Handling the pending events lets the resize reach the layout and the columns before the
    // widths are read.
    QApplication::processEvents();
    int sum = 0;
    for (int c = 0; c < CatalogueModel::ColumnCount; ++c) {
      EXPECT_GE(grid->columnWidth(c), cat().minimumColumnWidth(c)) << width;
      sum += grid->columnWidth(c);
    }
    // At 300 only the minimums are checked, not the sum.
    if (width >= 500) {
      EXPECT_NEAR(sum, grid->viewport()->width(), 5 + CatalogueModel::ColumnCount * 2) << width;
    }
  }
}

// Importing a file that is not a catalogue closes the table and leaves both files byte for byte as
// they were.
TEST_F(SessionTest, ImportOfABrokenFileLeavesTheCatalogueClosedWithOnlyNew) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  // The file holds plain text, not a catalogue.
  const QString broken = QDir(folder()).filePath(QStringLiteral("rotto.cds"));
  {
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("questo non è un catalogo");
  }
  // The working file's bytes are kept so it can be shown unchanged after the failed import and
  // after the exit routine.
  const QByteArray working = bytesOf(workingFile());
  // Replacing the file chooser with a lambda gives the import its path without a dialog.
  cat().chooseImportFile = [&] { return broken; };
  cat().importCatalogue();
  EXPECT_EQ(prompter.informations,
            QStringList{QStringLiteral("Il catalogo non corrisponde alle tabelle presenti")});
  EXPECT_FALSE(session->catalogue().isOpen());
  // With the table closed only the new button stays enabled and the grid is empty.
  EXPECT_EQ(states(), onlyNew());
  EXPECT_FALSE(main().isVisible());
  EXPECT_EQ(cat().gridModel()->rowCount(), 0);
  cat().newInstallation(); // nothing to add to while the table is closed
  EXPECT_FALSE(picker().isVisible());
  EXPECT_EQ(bytesOf(broken), QByteArray("questo non è un catalogo"));
  EXPECT_EQ(bytesOf(workingFile()), working);
  // The exit routine writes the settings but leaves the catalogue file whole.
  EXPECT_TRUE(session->exitRoutine());
  EXPECT_EQ(bytesOf(workingFile()), working);
}

// Importing from another folder copies the file into the working folder under its own name and
// makes the copy the working file.
TEST_F(SessionTest, ImportFromElsewhereMovesTheWorkingFileAndItsLock) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  QTemporaryDir elsewhere;
  const QString other = QDir(elsewhere.path()).filePath(QStringLiteral("Cliente.cds"));
  // The catalogue to import holds two installations, which the grid must then list.
  writeCatalogue(other, {{QStringLiteral("Uno"), 2}, {QStringLiteral("Due"), 5}});
  cat().chooseImportFile = [&] { return other; };
  cat().importCatalogue();
  const QString copy = QDir(folder()).filePath(QStringLiteral("Cliente.cds"));
  EXPECT_EQ(session->catalogue().workingPath(), copy);
  // The settings file and the status panel both point at the copy.
  EXPECT_EQ(model::SettingsFile(settings()).databasePath(), copy);
  EXPECT_EQ(main().statusText(8), copy);
  EXPECT_EQ(cat().gridModel()->rowCount(), 2);
  EXPECT_EQ(states(), all());
  // The lock moves with the working file: the ".lock" beside the copy exists and the old one is
  // gone.
  EXPECT_EQ(session->lock()->lockFilePath(), copy + QStringLiteral(".lock"));
  EXPECT_TRUE(QFile::exists(copy + QStringLiteral(".lock")));
  EXPECT_FALSE(QFile::exists(workingFile() + QStringLiteral(".lock")));
}

// Export writes the working file's bytes, and a new catalogue first saves the current one
// elsewhere, then empties the working file.
TEST_F(SessionTest, ExportCopiesTheFileAsLastWrittenAndNewCatalogueStartsEmpty) {
  prepare({{QStringLiteral("Rossi"), 1}});
  startSession();
  const QString target = QDir(folder()).filePath(QStringLiteral("copia"));
  cat().chooseExportFile = [&] { return target; };
  cat().exportCatalogue();
  // The target has no extension, so the export adds ".cds".
  EXPECT_EQ(bytesOf(target + QStringLiteral(".cds")), bytesOf(workingFile()));

  const QString saved = QDir(folder()).filePath(QStringLiteral("archivio.cds"));
  cat().chooseExportFile = [&] { return saved; };
  // newCatalogue saves through chooseExportFile before emptying the table.
  cat().newCatalogue();
  EXPECT_EQ(master().recordCount(), 0);
  EXPECT_EQ(states(), onlyNew());
  EXPECT_FALSE(main().isVisible());
  // The working path stays the same file, now with no records.
  EXPECT_EQ(session->catalogue().workingPath(), workingFile());
  model::DataModule check;
  // The saved copy loads on its own and still holds the one installation.
  ASSERT_TRUE(model::loadCatalogueFile(check, saved));
  EXPECT_EQ(check.master().recordCount(), 1);
}
