// The indicator: a lamp-shaped or bar-shaped LED with an on and an off picture, optionally
// blinking while on. The pictures are drawn with QPainter, so they stay sharp at any scale.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace velmora::gui {

// Shape and size of an indicator.
enum class LedStyle { LEDSmall, LEDLarge, LEDSqSmall, LEDSqLarge, LEDVertical, LEDHorizontal };

// The natural size of a style (16×16, 22×22, 16×22, 22×16).
QSize ledSize(LedStyle style);

class Led : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor TrueColor READ trueColor WRITE setOnColor)
  Q_PROPERTY(QColor FalseColor READ falseColor WRITE setOffColor)
  Q_PROPERTY(QColor BordColor READ bordColor WRITE setBorderColor)
  Q_PROPERTY(bool Blink READ blink WRITE setBlink)
  Q_PROPERTY(bool Bordered READ bordered WRITE setBordered)
  Q_PROPERTY(bool Value READ value WRITE setValue)
  Q_PROPERTY(int Interval READ interval WRITE setInterval)
  Q_PROPERTY(int Tag READ tag WRITE setTag)

public:
  explicit Led(QWidget* parent = nullptr);

  QColor trueColor() const { return trueColor_; }
  QColor falseColor() const { return falseColor_; }
  QColor bordColor() const { return bordColor_; }
  bool blink() const { return blink_; }
  bool bordered() const { return bordered_; }
  bool value() const { return value_; }
  LedStyle ledStyle() const { return style_; }
  int interval() const { return timer_.interval(); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // On: show the on picture and, when blinking, start the blink timer; off: stop the timer and
  // show the off picture. Nothing happens when the state does not change.
  void setValue(bool on);
  void setLedStyle(LedStyle style);
  void setBordered(bool bordered);
  void setBlink(bool blink);
  void setOnColor(const QColor& c);
  void setOffColor(const QColor& c);
  void setBorderColor(const QColor& c);
  void setInterval(int ms);

  // Whether the on picture is the one shown now, and whether the blink timer runs.
  bool showingOn() const { return showingOn_; }
  bool blinking() const { return timer_.isActive(); }
  const QTimer& blinkTimer() const { return timer_; }

  QSize sizeHint() const override { return ledSize(style_); }
  QSize minimumSizeHint() const override { return ledSize(style_); }

  // Paints the picture (on or off) of these settings into `r`.
  static void paintLed(QPainter& p, const QRectF& r, LedStyle style, bool bordered,
                       const QColor& lamp, const QColor& bord);

signals:
  void mouseEntered(velmora::gui::Led* led);
  void mouseLeft(velmora::gui::Led* led);
  void blinked(velmora::gui::Led* led);

protected:
  void paintEvent(QPaintEvent*) override;
  void enterEvent(QEnterEvent*) override;
  void leaveEvent(QEvent*) override;

private:
  // Stops a running blink around a change of the pictures and resumes it afterwards.
  template <class Change> void rebuild(Change&& change);

  QColor trueColor_{0, 255, 0};
  QColor falseColor_{192, 192, 192};
  QColor bordColor_;
  bool blink_ = true;
  bool bordered_ = true;
  bool value_ = false;
  bool showingOn_ = false;
  LedStyle style_ = LedStyle::LEDSmall;
  int tag_ = 0;
  QTimer timer_;
};

} // namespace velmora::gui
