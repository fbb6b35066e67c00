// The message boxes and the input box of the core's prompter, answered by clicking their
// buttons as a person would.
#include "gui/common/widget_prompter.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using velmora::gui::WidgetPrompter;

namespace {

// Runs `answer` on the modal box as soon as it is up (the caller's exec() runs the loop).
void answerNextBox(std::function<void(QWidget*)> answer) {
  // The shared pointer lets the lambda schedule itself again; it holds a copy of that pointer, so
  // the two keep each other alive until cleared.
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [answer, poll] {
    // The box only exists once the caller's exec() has started, so its absence means trying again.
    if (QWidget* box = QApplication::activeModalWidget()) {
      answer(box);
      *poll = nullptr; // breaks the cycle once answered
      return;
    }
    // Polls every 5 ms until a modal box is up.
    QTimer::singleShot(5, *poll);
  };
  // The first poll runs on the first turn of the event loop, which is the one run by the caller's
  // exec().
  QTimer::singleShot(0, *poll);
}

} // namespace

// question gives true for Yes and false for No, each box titled with the name passed to the
// prompter, and information shows its text.
TEST(WidgetPrompter, QuestionsAnswerYesOrNoAndMessagesShowTheirText) {
  WidgetPrompter prompter(nullptr, QStringLiteral("Velmora"));
  QString shown;
  auto click = [&shown](QMessageBox::StandardButton which) {
    return [&shown, which](QWidget* box) {
      // Only a message box can answer these calls, and the text it showed is kept to compare.
      auto* mb = qobject_cast<QMessageBox*>(box);
      ASSERT_NE(mb, nullptr);
      shown = mb->text();
      EXPECT_EQ(mb->windowTitle(), QStringLiteral("Velmora"));
      QTest::mouseClick(mb->button(which), Qt::LeftButton);
    };
  };
  answerNextBox(click(QMessageBox::Yes));
  EXPECT_TRUE(prompter.question(QStringLiteral("Vuoi uscire da programma?")));
  EXPECT_EQ(shown, QStringLiteral("Vuoi uscire da programma?"));
  answerNextBox(click(QMessageBox::No));
  EXPECT_FALSE(prompter.question(QStringLiteral("Eliminare la configurazione selezionata?")));
  answerNextBox(click(QMessageBox::Ok));
  // CR LF in the text is shown as a single line break.
  prompter.information(QStringLiteral("ATTENZIONE\r\nriga due"));
  EXPECT_EQ(shown, QStringLiteral("ATTENZIONE\nriga due")) << "CR LF shown as one line break";
}

// Return presses the box's default button: No for the questions whose Yes destroys data.
TEST(WidgetPrompter, ReturnGivesTheQuestionsDefaultAnswer) {
  // A prompter built with no arguments still gives each box a default button for Return.
  WidgetPrompter prompter;
  const auto pressReturn = [](QWidget* box) { QTest::keyClick(box, Qt::Key_Return); };
  answerNextBox(pressReturn);
  // A plain question takes Yes on Return, and so does ask with Yes as its default.
  EXPECT_TRUE(prompter.question(QStringLiteral("Vuoi uscire da programma?")));
  answerNextBox(pressReturn);
  EXPECT_TRUE(prompter.ask(QStringLiteral("Salvare?"), velmora::model::Answer::Yes));
  answerNextBox(pressReturn);
  // With No as the default, Return answers No, so a question that destroys data needs an explicit
  // Yes.
  EXPECT_FALSE(prompter.ask(QStringLiteral("Eliminare la configurazione di \"Rossi\" (n. 1)?"),
                            velmora::model::Answer::No));
  // Escape closes a question with No.
  answerNextBox([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_FALSE(prompter.question(QStringLiteral("Vuoi uscire da programma?")));
}

// The input box gets the caption and initial text; OK gives what was typed and Cancel gives
// nothing.
TEST(WidgetPrompter, TextInputGivesTheTextOrNothingOnCancel) {
  WidgetPrompter prompter;
  auto answer = [](bool ok, QString typed) {
    return [ok, typed](QWidget* box) {
      auto* in = qobject_cast<QInputDialog*>(box);
      ASSERT_NE(in, nullptr);
      EXPECT_EQ(in->windowTitle(), QStringLiteral("VMR for (R-T-SERIES)"));
      EXPECT_EQ(in->textValue(), QStringLiteral("********"));
      auto* edit = in->findChild<QLineEdit*>();
      // Selecting all first makes the typed text replace the initial "********".
      edit->selectAll();
      QTest::keyClicks(edit, typed);
      auto* buttons = in->findChild<QDialogButtonBox*>();
      QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                        Qt::LeftButton);
    };
  };
  answerNextBox(answer(true, QStringLiteral("segreta")));
  EXPECT_EQ(prompter.textInput(QStringLiteral("VMR for (R-T-SERIES)"),
                               QStringLiteral("Digitare la nuova password"),
                               QStringLiteral("********")),
            QStringLiteral("segreta"));
  // Cancel returns no value even though text was typed.
  answerNextBox(answer(false, QStringLiteral("ignorata")));
  EXPECT_EQ(prompter.textInput(QStringLiteral("VMR for (R-T-SERIES)"),
                               QStringLiteral("Digitare la nuova password"),
                               QStringLiteral("********")),
            std::nullopt);
}
