// The start-up window's timing and version label.
#include "gui/common/version.h"
#include "gui/startup/startup_window.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace velmora::gui;
using namespace velmora::gui::startup;

TEST(StartupWindow, FadesInFiftyOneStepsThenHidesAndHandsOver) {
  StartupWindow w;
  EXPECT_EQ(w.size(), QSize(461, 242));
  w.setTimings(20, 1);
  QSignalSpy finished(&w, &StartupWindow::finished);
  w.show();
  EXPECT_EQ(w.opacity(), 254);
  EXPECT_EQ(w.versionLabelText(), QStringLiteral("V%1.%2.%3 build %4")
                                      .arg(VELMORA_VERSION_MAJOR)
                                      .arg(VELMORA_VERSION_MINOR)
                                      .arg(VELMORA_VERSION_PATCH)
                                      .arg(VELMORA_VERSION_BUILD));
  EXPECT_EQ(versionText(), w.versionLabelText());
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_EQ(w.fadeTicks(), 51);
  EXPECT_EQ(w.opacity(), 4) << "the last opacity applied before the hand-over";
  EXPECT_TRUE(w.isHidden());
  EXPECT_EQ(finished.count(), 1);
}
