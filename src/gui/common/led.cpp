/*
 * Implements the indicator widget. A QTimer flips showingOn_ on each timeout while the value is on
 * and blinking is enabled, then repaints and emits blinked. Setters that change the picture go
 * through rebuild, which pauses a running timer around the change. paintEvent draws through the
 * static paintLed, which scales one template by the ratio of the widget's rectangle to its style's
 * natural size from ledSize. Mouse entry and exit are passed on as signals carrying the widget.
 */
#include "led.h"

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>

namespace velmora::gui {

QSize ledSize(LedStyle style) {
  switch (style) {
  case LedStyle::LEDSmall:
  case LedStyle::LEDSqSmall:
    return {16, 16};
  case LedStyle::LEDLarge:
  case LedStyle::LEDSqLarge:
    return {22, 22};
  case LedStyle::LEDVertical:
    return {16, 22};
  case LedStyle::LEDHorizontal:
    return {22, 16};
  }
  // Reached only by a value outside the enumerators, since every case above returns.
  return {16, 16};
}

Led::Led(QWidget* parent)
    : QWidget(parent), bordColor_(QApplication::palette().color(QPalette::Button)) {
  // One blink phase per second by default; the timer is started only by setValue and setBlink.
  timer_.setInterval(1000);
  connect(&timer_, &QTimer::timeout, this, [this] {
    // Each timeout flips the shown picture, so a full on-and-off cycle takes two intervals (2000
    // ms at the default).
    showingOn_ = !showingOn_;
    update();
    emit blinked(this);
  });
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void Led::setValue(bool on) {
  if (on == value_) return;
  value_ = on;
  // A new value always restarts from its own picture, so an LED turned on begins its blink with
  // the on picture.
  showingOn_ = on;
  if (on) {
    // With blinking disabled the timer stays stopped and the on picture stays shown.
    if (blink_) timer_.start();
  } else {
    timer_.stop();
  }
  update();
}

template <class Change> void Led::rebuild(Change&& change) {
  // Read before stopping, so a timer that was not running is not started by a change of colour or
  // style.
  const bool wasBlinking = timer_.isActive();
  timer_.stop();
  change();
  // The restart begins a full interval, so the next flip comes one interval after the change;
  // showingOn_ is left as it was.
  if (wasBlinking) timer_.start();
  update();
}

void Led::setLedStyle(LedStyle style) {
  rebuild([&] { style_ = style; });
  // The size hints follow the style, so the layout must ask again.
  updateGeometry();
}
void Led::setBordered(bool bordered) {
  rebuild([&] { bordered_ = bordered; });
}
void Led::setOnColor(const QColor& c) {
  rebuild([&] { trueColor_ = c; });
}
void Led::setOffColor(const QColor& c) {
  rebuild([&] { falseColor_ = c; });
}
void Led::setBorderColor(const QColor& c) {
  rebuild([&] { bordColor_ = c; });
}

void Led::setInterval(int ms) {
  // QTimer::setInterval restarts a running timer with the new period.
  timer_.setInterval(ms);
}

void Led::setBlink(bool blink) {
  if (blink == blink_) return;
  blink_ = blink;
  // While off only the flag is kept; a later setValue(true) starts the timer.
  if (!value_) return;
  if (blink) {
    timer_.start();
  } else {
    timer_.stop();
    // The timer may have stopped on the off phase, so the on picture is shown again.
    showingOn_ = true;
    update();
  }
}

void Led::paintLed(QPainter& p, const QRectF& r, LedStyle style, bool bordered, const QColor& lamp,
                   const QColor& bord) {
  // The template: a silver surround with the lamp in its middle. Bordered pictures keep the
  // silver surround inside a sunken frame; the others take the outline colour all round, so
  // the lamp stands on the background.
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const qreal sx = r.width() / ledSize(style).width();
  const qreal sy = r.height() / ledSize(style).height();
  // For example, a 32×32 widget with LEDSmall (natural 16×16) gives sx = sy = 2 and unit = 2.
  const qreal unit = std::min(sx, sy);
  if (bordered) {
    p.fillRect(r, QColor(192, 192, 192));
    const qreal w = std::max<qreal>(1, unit);
    // Inset by half the pen width so each line lies wholly inside r.
    const QRectF f = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    QPen dark(QColor(128, 128, 128), w);
    QPen light(QColor(255, 255, 255), w);
    p.setPen(dark);
    // Dark top and left edges with light bottom and right edges give the sunken look.
    p.drawLine(f.topLeft(), f.topRight());
    p.drawLine(f.topLeft(), f.bottomLeft());
    p.setPen(light);
    p.drawLine(f.bottomLeft(), f.bottomRight());
    p.drawLine(f.topRight(), f.bottomRight());
  } else {
    p.fillRect(r, bord);
  }

  // Three units on each side: a 16×16 LED gets a 10×10 lamp, a 32×32 one a 20×20 lamp.
  const qreal margin = 3 * unit;
  QRectF lampRect = r.adjusted(margin, margin, -margin, -margin);
  QPainterPath path;
  switch (style) {
  case LedStyle::LEDSmall:
  case LedStyle::LEDLarge: {
    const qreal d = std::min(lampRect.width(), lampRect.height());
    QRectF c(0, 0, d, d);
    c.moveCenter(lampRect.center());
    path.addEllipse(c);
    // The lamp rectangle becomes the circle itself, so the reflection below is placed on the
    // circle.
    lampRect = c;
    break;
  }
  case LedStyle::LEDSqSmall:
  case LedStyle::LEDSqLarge:
    path.addRoundedRect(lampRect, 1.5 * unit, 1.5 * unit);
    break;
  case LedStyle::LEDVertical:
  case LedStyle::LEDHorizontal:
    path.addRoundedRect(lampRect, 1 * unit, 1 * unit);
    break;
  }
  // The lamp's outline is a darker shade of its own colour, at least one pixel wide.
  p.setPen(QPen(lamp.darker(170), std::max<qreal>(1, unit)));
  p.setBrush(lamp);
  p.drawPath(path);
  // A small reflection in the upper-left part; the centre keeps the lamp colour.
  QRectF glint(0, 0, lampRect.width() * 0.22, lampRect.height() * 0.22);
  glint.moveCenter(lampRect.topLeft() + QPointF(lampRect.width() * 0.27, lampRect.height() * 0.27));
  QColor shine(255, 255, 255, 150);
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawEllipse(glint);
  p.restore();
}

void Led::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Drawn from showingOn_, not value_, so a blinking LED alternates between the on and off
  // colours.
  paintLed(p, QRectF(rect()), style_, bordered_, showingOn_ ? trueColor_ : falseColor_, bordColor_);
}

void Led::enterEvent(QEnterEvent* e) {
  QWidget::enterEvent(e);
  emit mouseEntered(this);
}

void Led::leaveEvent(QEvent* e) {
  QWidget::leaveEvent(e);
  emit mouseLeft(this);
}

} // namespace velmora::gui
