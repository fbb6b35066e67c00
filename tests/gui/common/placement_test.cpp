// Bringing a window's rectangle inside a screen's available area.
#include "gui/common/placement.h"

#include <gtest/gtest.h>

TEST(Placement, ARectangleIsShrunkToTheAreaAndMovedInsideIt) {
  const QRect area(0, 30, 960, 510); // 200 % on full HD, less a task bar at the top
  const struct {
    const char* what;
    QRect wanted, fitted;
  } rows[] = {
      {"inside already", {100, 100, 400, 300}, {100, 100, 400, 300}},
      {"larger than the area", {0, 0, 2156, 1420}, {0, 30, 960, 510}},
      {"above and left of it", {-300, -200, 500, 300}, {0, 30, 500, 300}},
      {"past its right and bottom edges", {800, 400, 400, 300}, {560, 240, 400, 300}},
      {"on a screen to its right", {2400, 100, 700, 400}, {260, 100, 700, 400}},
      {"wider only", {50, 60, 1200, 200}, {0, 60, 960, 200}},
  };
  for (const auto& row : rows)
    EXPECT_EQ(velmora::gui::fitInto(row.wanted, area), row.fitted) << row.what;
}
