// The process-wide wait window.
#include "gui/common/version.h"
#include "gui/common/wait_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora::gui;

// Only one wait window exists at a time: starting returns false while one is open, and ending
// returns false when none is open.
TEST(WaitWindow, OnlyOneAtATime) {
  ASSERT_EQ(waitWindow(), nullptr);
  EXPECT_FALSE(endWaiting()) << "closing with none open";
  ASSERT_TRUE(startWaiting(QStringLiteral("ATTENDERE PREGO...")));
  QWidget* w = waitWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  // The window opens 300 wide and stays above other windows.
  EXPECT_EQ(w->width(), 300);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(startWaiting(QStringLiteral("altro"))) << "a second request opens nothing";
  EXPECT_EQ(waitWindow(), w);

  const QString message =
      QStringLiteral("ATTENDERE\nEliminazione della Configurazione in corso...");
  setWaitMessage(message);
  // A new message sets the width to 8 per character of the message, the line break included.
  EXPECT_EQ(w->width(), 8 * message.size());
  EXPECT_EQ(w->findChild<QLabel*>()->text(), message);
  EXPECT_TRUE(w->findChild<QLabel*>()->font().bold());

  EXPECT_TRUE(endWaiting());
  EXPECT_EQ(waitWindow(), nullptr);
  EXPECT_FALSE(endWaiting());
  // With none open, setting a message neither fails nor opens a window.
  setWaitMessage(QStringLiteral("nothing open: no effect"));
  EXPECT_TRUE(startWaiting(QStringLiteral("di nuovo")));
  EXPECT_TRUE(endWaiting());
}
