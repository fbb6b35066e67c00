/*
 * Keeps top-level windows inside the available area of their screen. frameMargins measures the
 * window frame around the client area, and clientLimit takes it off the area to give the largest
 * client size. fitOnScreen first lowers the minimum size and the size to that limit. It then
 * centres a window nobody has positioned through centreOn, or pulls a positioned one inside the
 * area through fitInto. keepOnScreen gives a window at most one ScreenKeeper, which repeats
 * fitOnScreen on every Show event of that window.
 */
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QObject>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace velmora::gui {

namespace {

// The frame's extra width and height around the client area (title bar, borders); known once
// the window system has framed the window, zero before and offscreen.
QMargins frameMargins(const QWidget* w) {
  const QRect frame = w->frameGeometry();
  const QRect client = w->geometry();
  return {client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
          frame.bottom() - client.bottom()};
}

// The largest client size that fits the area with the frame around it.
QSize clientLimit(QWidget* w, const QRect& area) {
  const QMargins m = frameMargins(w);
  // At least 1, so a frame larger than the area still leaves a positive size.
  return {std::max(1, area.width() - m.left() - m.right()),
          std::max(1, area.height() - m.top() - m.bottom())};
}

class ScreenKeeper final : public QObject {
public:
  explicit ScreenKeeper(QWidget* window) : QObject(window) {
    // The name lets keepOnScreen find a keeper that is already installed.
    setObjectName(QStringLiteral("ScreenKeeper"));
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched == parent())
      fitOnScreen(static_cast<QWidget*>(watched));
    // Never consumes the event: the window still receives its Show.
    return false;
  }
};

} // namespace

QRect availableArea(const QWidget* window) {
  QScreen* screen = window ? window->screen() : nullptr;
  if (!screen) screen = QGuiApplication::primaryScreen();
  // With no screen at all the result is an empty rectangle, which the callers treat as invalid and
  // skip.
  return screen ? screen->availableGeometry() : QRect();
}

QRect fitInto(const QRect& wanted, const QRect& area) {
  if (!area.isValid()) return wanted;
  QRect r(wanted.topLeft(),
          QSize(std::min(wanted.width(), area.width()), std::min(wanted.height(), area.height())));
  // Because the width was already cut to the area's width, the upper bound is never below the
  // lower one. For example, with an area spanning 0 to 1919 and an 800-wide rectangle at left
  // 1500, the left edge moves to 1120.
  r.moveLeft(std::clamp(r.left(), area.left(), area.right() + 1 - r.width()));
  r.moveTop(std::clamp(r.top(), area.top(), area.bottom() + 1 - r.height()));
  return r;
}

void fitOnScreen(QWidget* window) {
  if (!window || !window->isWindow()) return;
  const QRect area = availableArea(window);
  if (!area.isValid()) return;
  const QSize limit = clientLimit(window, area);
  // A minimum larger than the screen cannot be kept: the layout's minimum gives way too.
  if (window->minimumWidth() > limit.width() || window->minimumHeight() > limit.height()) {
    // Without this the layout would set its larger minimum again.
    if (QLayout* layout = window->layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    window->setMinimumSize(std::min(window->minimumWidth(), limit.width()),
                           std::min(window->minimumHeight(), limit.height()));
  }
  if (window->width() > limit.width() || window->height() > limit.height())
    window->resize(std::min(window->width(), limit.width()),
                   std::min(window->height(), limit.height()));
  // WA_Moved is unset while no one has given the window a position.
  if (!window->testAttribute(Qt::WA_Moved)) {
    const QWidget* parent = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    centreOn(window, parent);
    return;
  }
  const QMargins m = frameMargins(window);
  // The client geometry widened by the margins is the frame rectangle, the one that must fit the
  // area.
  const QRect frame = window->geometry().marginsAdded(m);
  const QRect fitted = fitInto(frame, area);
  // Moves only when fitting changed the position.
  if (fitted.topLeft() != frame.topLeft()) window->move(fitted.topLeft());
}

void centreOn(QWidget* window, const QWidget* over) {
  const QRect area = availableArea(window);
  const QRect target = over && over->isVisible() ? over->frameGeometry() : area;
  const QMargins m = frameMargins(window);
  QRect frame = window->geometry().marginsAdded(m);
  frame.moveCenter(target.center());
  window->move(fitInto(frame, area).topLeft());
}

void keepOnScreen(QWidget* window) {
  if (!window ||
      window->findChild<ScreenKeeper*>(QStringLiteral("ScreenKeeper"), Qt::FindDirectChildrenOnly))
    return;
  window->installEventFilter(new ScreenKeeper(window));
}

} // namespace velmora::gui
