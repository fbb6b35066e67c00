// The start-up window's timing and the process-wide wait window.
#include "shell/startup_window.h"
#include "shell/version.h"
#include "shell/wait_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora::shell;

TEST(StartupWindow, FadesInFiftyOneStepsThenHidesAndHandsOver) {
  StartupWindow w;
  EXPECT_EQ(w.size(), QSize(461, 242));
  // Shortens the window's timings so that finished is emitted well inside the five-second wait
  // below.
  w.setTimings(20, 1);
  QSignalSpy finished(&w, &StartupWindow::finished);
  w.show();
  // Showing the window applies the first opacity at once, before any fade tick.
  EXPECT_EQ(w.opacity(), 254);
  EXPECT_EQ(w.versionLabelText(), QStringLiteral("V%1.%2.%3 build %4")
                                      .arg(VELMORA_VERSION_MAJOR)
                                      .arg(VELMORA_VERSION_MINOR)
                                      .arg(VELMORA_VERSION_PATCH)
                                      .arg(VELMORA_VERSION_BUILD));
  EXPECT_EQ(versionText(), w.versionLabelText());
  // QSignalSpy::wait runs the event loop until finished arrives or 5000 ms pass; false means it
  // never came.
  ASSERT_TRUE(finished.wait(5000));
  // 51 steps from 254 down to 4 fit a step of 5 (254 - 50 * 5 = 4).
  EXPECT_EQ(w.fadeTicks(), 51);
  EXPECT_EQ(w.opacity(), 4) << "the last opacity applied before the hand-over";
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(finished.count(), 1);
}

TEST(WaitWindow, OnlyOneAtATime) {
  // The wait window is process-wide state, so this test needs none left open by an earlier one.
  ASSERT_EQ(waitWindow(), nullptr);
  EXPECT_FALSE(FineAttesa()) << "closing with none open";
  ASSERT_TRUE(AvvioAttesa(QStringLiteral("ATTENDERE PREGO...")));
  QWidget* w = waitWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->width(), 300);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  // While one is open, AvvioAttesa returns false and waitWindow keeps returning the same widget.
  EXPECT_FALSE(AvvioAttesa(QStringLiteral("altro"))) << "a second request opens nothing";
  EXPECT_EQ(waitWindow(), w);

  const QString message =
      QStringLiteral("ATTENDERE\nEliminazione della Configurazione in corso...");
  AttesaSetMsg(message);
  // Setting a message resizes the window to 8 pixels for each character of the message, the
  // newline included.
  EXPECT_EQ(w->width(), 8 * message.size());
  EXPECT_EQ(w->findChild<QLabel*>()->text(), message);
  EXPECT_TRUE(w->findChild<QLabel*>()->font().bold());

  EXPECT_TRUE(FineAttesa());
  EXPECT_EQ(waitWindow(), nullptr);
  EXPECT_FALSE(FineAttesa());
  // With no window open the call is ignored, and a new window can be opened and closed again
  // afterwards.
  AttesaSetMsg(QStringLiteral("nothing open: no effect"));
  EXPECT_TRUE(AvvioAttesa(QStringLiteral("di nuovo")));
  EXPECT_TRUE(FineAttesa());
}
