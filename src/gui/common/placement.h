// Where the program's windows go on the screen: never larger than the screen's available area
// (the screen less the task bar), never partly off it. A placement saved on a larger screen or
// at another scale, or a window whose natural size is taller than a small laptop screen, is
// brought inside the area the window is shown on.
#pragma once

#include <QRect>

class QWidget;

namespace velmora::gui {

// The available area of the screen `window` is (or will be) shown on: its own screen, its
// parent's, or the primary screen.
QRect availableArea(const QWidget* window);

// `wanted` made to fit `area`: no wider or taller than it, and moved inside it.
QRect fitInto(const QRect& wanted, const QRect& area);

// Sizes and moves the top-level `window` so that its frame lies inside the available area:
// smaller when it is larger, moved in when part of it is off the area. A window not yet placed
// by anyone is centred on its parent window, or on the area when it has none.
void fitOnScreen(QWidget* window);

// Centres `window` on `over` (the screen's available area when null or hidden), inside the area.
void centreOn(QWidget* window, const QWidget* over);

// Fits `window` on its screen every time it is shown (fitOnScreen), wherever it was moved or
// sized before.
void keepOnScreen(QWidget* window);

} // namespace velmora::gui
