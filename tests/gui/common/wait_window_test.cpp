// The process-wide wait window.
#include "gui/common/version.h"
#include "gui/common/wait_window.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora::shell;

TEST(WaitWindow, OnlyOneAtATime) {
  ASSERT_EQ(waitWindow(), nullptr);
  EXPECT_FALSE(FineAttesa()) << "closing with none open";
  ASSERT_TRUE(AvvioAttesa(QStringLiteral("ATTENDERE PREGO...")));
  QWidget* w = waitWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->width(), 300);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(AvvioAttesa(QStringLiteral("altro"))) << "a second request opens nothing";
  EXPECT_EQ(waitWindow(), w);

  const QString message =
      QStringLiteral("ATTENDERE\nEliminazione della Configurazione in corso...");
  AttesaSetMsg(message);
  EXPECT_EQ(w->width(), 8 * message.size());
  EXPECT_EQ(w->findChild<QLabel*>()->text(), message);
  EXPECT_TRUE(w->findChild<QLabel*>()->font().bold());

  EXPECT_TRUE(FineAttesa());
  EXPECT_EQ(waitWindow(), nullptr);
  EXPECT_FALSE(FineAttesa());
  AttesaSetMsg(QStringLiteral("nothing open: no effect"));
  EXPECT_TRUE(AvvioAttesa(QStringLiteral("di nuovo")));
  EXPECT_TRUE(FineAttesa());
}
