// The indicator: defaults, pictures in their colours at every style, the blink timer around
// setValue and the rebuilding setters, mouse enter and leave.
#include "gui/common/led.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace velmora::gui;

namespace {

// A pixel of a grabbed picture at a point in widget coordinates, at any scale.
QColor pixelAt(const QImage& img, QPointF at) {
  const qreal dpr = img.devicePixelRatio();
  return img.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
}

QColor centre(Led& led) {
  return pixelAt(led.grab().toImage(), QRectF(led.rect()).center());
}

} // namespace

TEST(Led, DefaultsAndStyleSizes) {
  Led led;
  EXPECT_EQ(led.trueColor(), QColor(0, 255, 0));
  EXPECT_EQ(led.falseColor(), QColor(192, 192, 192));
  EXPECT_EQ(led.bordColor(), QApplication::palette().color(QPalette::Button));
  EXPECT_TRUE(led.blink());
  EXPECT_TRUE(led.bordered());
  EXPECT_FALSE(led.value());
  EXPECT_EQ(led.ledStyle(), LedStyle::LEDSmall);
  EXPECT_EQ(led.interval(), 1000);
  EXPECT_FALSE(led.blinking());

  const struct {
    LedStyle style;
    QSize size;
  } sizes[] = {{LedStyle::LEDSmall, {16, 16}},    {LedStyle::LEDLarge, {22, 22}},
               {LedStyle::LEDSqSmall, {16, 16}},  {LedStyle::LEDSqLarge, {22, 22}},
               {LedStyle::LEDVertical, {16, 22}}, {LedStyle::LEDHorizontal, {22, 16}}};
  for (const auto& c : sizes) {
    led.setLedStyle(c.style);
    EXPECT_EQ(led.sizeHint(), c.size) << int(c.style);
  }
}

TEST(Led, PicturesShowTheLampColourAndTheSurround) {
  const QColor on(255, 0, 0), off(10, 20, 200), bord(40, 140, 40);
  for (LedStyle style : {LedStyle::LEDSmall, LedStyle::LEDLarge, LedStyle::LEDSqSmall,
                         LedStyle::LEDSqLarge, LedStyle::LEDVertical, LedStyle::LEDHorizontal}) {
    for (bool bordered : {true, false}) {
      Led led;
      led.setLedStyle(style);
      led.setBordered(bordered);
      led.setBlink(false);
      led.setOnColor(on);
      led.setOffColor(off);
      led.setBorderColor(bord);
      led.resize(led.sizeHint());
      EXPECT_EQ(centre(led), off) << int(style) << bordered;
      led.setValue(true);
      EXPECT_EQ(centre(led), on) << int(style) << bordered;
      // The surround: silver inside the frame when bordered, the outline colour otherwise.
      const QImage img = led.grab().toImage();
      EXPECT_EQ(pixelAt(img, QPointF(1.5, led.height() / 2.0)),
                bordered ? QColor(192, 192, 192) : bord)
          << int(style) << bordered;
      // Stretched over a larger control, the lamp still fills the middle.
      led.resize(led.sizeHint() * 3);
      EXPECT_EQ(centre(led), on);
    }
  }
}

TEST(Led, OnTwiceKeepsTheTimerAndOffStopsBlinking) {
  Led led;
  led.resize(led.sizeHint());
  QSignalSpy ticks(&led, &Led::blinked);
  led.setValue(true);
  ASSERT_TRUE(led.blinking());
  EXPECT_TRUE(led.showingOn());
  QTest::qSleep(300); // the timer runs on; no events are handled meanwhile
  const int before = led.blinkTimer().remainingTime();
  led.setValue(true);
  EXPECT_TRUE(led.blinking());
  EXPECT_LE(led.blinkTimer().remainingTime(), before) << "the second switch-on restarted it";
  EXPECT_LT(led.blinkTimer().remainingTime(), 800);

  // Blinking swaps the pictures; switching off stops it on the off picture.
  led.setInterval(20);
  EXPECT_TRUE(led.blinking()) << "a new period keeps a running timer running";
  ASSERT_TRUE(ticks.wait(30000));
  led.setValue(false);
  EXPECT_FALSE(led.blinking());
  EXPECT_FALSE(led.showingOn());
  const qsizetype seen = ticks.size();
  QTest::qWait(100);
  EXPECT_EQ(ticks.size(), seen);
  EXPECT_EQ(centre(led), led.falseColor());
}

TEST(Led, SettersKeepABlinkGoingAndBlinkAppliesAtOnce) {
  Led led;
  led.setValue(true);
  ASSERT_TRUE(led.blinking());
  led.setOnColor(Qt::red);
  led.setOffColor(Qt::blue);
  led.setBorderColor(Qt::black);
  led.setBordered(false);
  led.setLedStyle(LedStyle::LEDLarge);
  EXPECT_TRUE(led.blinking()) << "rebuilding the pictures resumes the blink";

  led.setBlink(false);
  EXPECT_FALSE(led.blinking());
  EXPECT_TRUE(led.showingOn()) << "a lit indicator stays lit without blinking";
  led.setBlink(true);
  EXPECT_TRUE(led.blinking());

  // An unlit indicator does not start blinking when blink is switched on.
  Led dark;
  dark.setBlink(false);
  dark.setBlink(true);
  EXPECT_FALSE(dark.blinking());
  // Without blink, on shows the on picture and runs no timer.
  dark.setBlink(false);
  dark.setValue(true);
  EXPECT_FALSE(dark.blinking());
  EXPECT_TRUE(dark.showingOn());
}

TEST(Led, MouseEnterAndLeaveReachTheHandlers) {
  Led led;
  led.setTag(7);
  led.resize(led.sizeHint());
  led.show();
  QSignalSpy enter(&led, &Led::mouseEntered);
  QSignalSpy leave(&led, &Led::mouseLeft);
  QEnterEvent in(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
  QApplication::sendEvent(&led, &in);
  QEvent out(QEvent::Leave);
  QApplication::sendEvent(&led, &out);
  ASSERT_EQ(enter.size(), 1);
  ASSERT_EQ(leave.size(), 1);
  EXPECT_EQ(enter[0][0].value<Led*>()->tag(), 7);
  EXPECT_EQ(leave[0][0].value<Led*>(), &led);
}
