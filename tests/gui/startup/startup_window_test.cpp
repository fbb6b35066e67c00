// The start-up window: its version label, and the picture of the loading, step by step.
#include "gui/common/version.h"
#include "gui/startup/startup_window.h"

#include <QApplication>
#include <QImage>

#include <gtest/gtest.h>

using namespace velmora::gui;
using namespace velmora::gui::startup;

namespace {

// The colour of the picture `dx` pixels right of the centre of station `i` of `n`.
QColor station(StartupWindow& w, int i, int n, int dx) {
  QWidget* picture = w.findChild<QWidget*>(QStringLiteral("StatusPicture"));
  EXPECT_TRUE(picture);
  if (!picture) return {};
  const QImage shot = picture->grab().toImage();
  const qreal slot = qreal(picture->width()) / n;
  const QPointF at(slot * (i + 0.5) + dx, 10);
  return shot.pixelColor((at * shot.devicePixelRatio()).toPoint());
}

bool greenish(const QColor& c) {
  return c.green() > 100 && c.red() < 60 && c.blue() < 120;
}
bool bluish(const QColor& c) {
  return c.blue() > 120 && c.red() < 60 && c.green() < 90;
}

} // namespace

TEST(StartupWindow, ShowsTheLoadingStepByStep) {
  StartupWindow w;
  EXPECT_EQ(w.size(), QSize(461, 242));
  const QStringList steps = {QStringLiteral("CATALOGO"), QStringLiteral("FINESTRE"),
                             QStringLiteral("PAGINE")};
  w.setSteps(steps);
  EXPECT_TRUE(w.isHidden()) << "nothing is shown before the loading starts";
  w.showStep(0);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(w.versionLabelText(), QStringLiteral("V%1.%2.%3 build %4")
                                      .arg(VELMORA_VERSION_MAJOR)
                                      .arg(VELMORA_VERSION_MINOR)
                                      .arg(VELMORA_VERSION_PATCH)
                                      .arg(VELMORA_VERSION_BUILD));
  EXPECT_EQ(versionText(), w.versionLabelText());
  EXPECT_EQ(w.statusText(), QStringLiteral("ATTENDERE PREGO...  CATALOGO"));
  // The step under way in blue, those to come as empty rings.
  EXPECT_TRUE(bluish(station(w, 0, 3, 5))) << station(w, 0, 3, 5).name().toStdString();
  EXPECT_EQ(station(w, 1, 3, 0), QColor(Qt::white));
  EXPECT_EQ(station(w, 2, 3, 0), QColor(Qt::white));

  w.showStep(2);
  EXPECT_EQ(w.currentStep(), 2);
  EXPECT_EQ(w.statusText(), QStringLiteral("ATTENDERE PREGO...  PAGINE"));
  // Those done in green, with their tick.
  for (int i : {0, 1})
    EXPECT_TRUE(greenish(station(w, i, 3, 5)))
        << i << " " << station(w, i, 3, 5).name().toStdString();
  EXPECT_TRUE(bluish(station(w, 2, 3, 5)));
}
