// File -> "Stampa / Esporta PDF...": the choices of the report, its print preview and the PDF
// written from the open installation.
#include "app/fixture.h"

#include "gui/editor/report_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

using namespace fixture;

namespace {

using gui::editor::ReportDialog;

// Opens a session installation, checks that the File menu holds the print/export action, then
// triggers it and drives the report dialog from a zero-delay timer queued beforehand, which runs
// inside the event loop the action starts. The timer sets the two report choices, writes the PDF,
// closes the preview and dismisses the dialog. Afterwards the PDF's text, extracted by pdftotext,
// must contain the installation name and report wording. shownTopLevel finds a visible top-level
// window by class and object name.
template <class T> T* shownTopLevel(const QString& name) {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* t = qobject_cast<T*>(w); t && t->isVisible() && t->objectName() == name) return t;
  return nullptr;
}

struct ReportDialogTest : SessionTest {};

TEST_F(ReportDialogTest, FileMenuOpensTheChoicesWithPreviewAndPdf) {
  prepare({{QStringLiteral("Rossi Impianti"), 3}});
  startSession();
  openInstallation(0);
  QAction* action = main().findAction(QStringLiteral("ActionStampaPdf"));
  ASSERT_TRUE(action);
  EXPECT_EQ(action->text(), QStringLiteral("S&tampa / Esporta PDF..."));
  auto* file = main().menuBar()->findChild<QMenu*>(QStringLiteral("MenuFile"));
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->actions().contains(action));

  const QString pdf = dir.filePath(QStringLiteral("rossi.pdf"));
  bool previewShown = false, exported = false;
  QString error;
  // Queued before trigger() so it runs once the dialog is up; a missing dialog fails the test
  // instead of hanging it.
  QTimer::singleShot(0, [&] {
    ReportDialog* dialog = shownTopLevel<ReportDialog>(QStringLiteral("ReportDialog"));
    if (!dialog) {
      ADD_FAILURE() << "no report dialog";
      return;
    }
    dialog->findChild<QCheckBox*>(QStringLiteral("CheckIncludiCodici"))->setChecked(true);
    dialog->findChild<QCheckBox*>(QStringLiteral("CheckSoloDiversi"))->setChecked(true);
    EXPECT_TRUE(dialog->options().withCodes);
    EXPECT_TRUE(dialog->options().changedOnly);
    EXPECT_FALSE(dialog->options().logFrom.has_value());
    exported = dialog->exportPdf(pdf, &error);
    // Queued before the click because the preview's own loop keeps click() from returning until
    // the preview is closed.
    QTimer::singleShot(0, [&] {
      if (auto* preview = shownTopLevel<QPrintPreviewDialog>(QStringLiteral("ReportPreview"))) {
        previewShown = true;
        preview->reject();
      }
    });
    dialog->findChild<QPushButton*>(QStringLiteral("ButtonAnteprima"))->click();
    // Rejecting ends the dialog's loop, letting trigger() return.
    dialog->reject();
  });
  action->trigger();
  EXPECT_TRUE(previewShown);
  ASSERT_TRUE(exported) << error.toStdString();
  QProcess text;
  text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
  // Waits up to 60 seconds; on timeout the assertion stops the test before reading the output.
  ASSERT_TRUE(text.waitForFinished(60000));
  const QString words = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_TRUE(words.contains(QStringLiteral("Rossi Impianti")));
  EXPECT_TRUE(words.contains(QStringLiteral("Solo programmazione diversa dal default")));
  EXPECT_TRUE(words.contains(QStringLiteral("ATTENZIONE")));
}

} // namespace
