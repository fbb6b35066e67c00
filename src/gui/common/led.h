// The indicator: a lamp-shaped or bar-shaped LED with an on and an off picture, optionally
// blinking while on. The pictures are drawn with QPainter, so they stay sharp at any scale.
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace velmora::status {

// Shape and size of an indicator.
enum class TLEDStyle { LEDSmall, LEDLarge, LEDSqSmall, LEDSqLarge, LEDVertical, LEDHorizontal };

// The natural size of a style (16×16, 22×22, 16×22, 22×16).
QSize ledSize(TLEDStyle style);

class ThhALed : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor TrueColor READ trueColor WRITE SetTrueColor)
  Q_PROPERTY(QColor FalseColor READ falseColor WRITE SetFalseColor)
  Q_PROPERTY(QColor BordColor READ bordColor WRITE SetBordColor)
  Q_PROPERTY(bool Blink READ blink WRITE ChangeBlink)
  Q_PROPERTY(bool Bordered READ bordered WRITE ChangeBorder)
  Q_PROPERTY(bool Value READ value WRITE ChangeValue)
  Q_PROPERTY(int Interval READ interval WRITE SetInterval)
  Q_PROPERTY(int Tag READ tag WRITE setTag)

public:
  explicit ThhALed(QWidget* parent = nullptr);

  QColor trueColor() const { return trueColor_; }
  QColor falseColor() const { return falseColor_; }
  QColor bordColor() const { return bordColor_; }
  bool blink() const { return blink_; }
  bool bordered() const { return bordered_; }
  bool value() const { return value_; }
  TLEDStyle ledStyle() const { return style_; }
  int interval() const { return timer_.interval(); }
  int tag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

  // On: show the on picture and, when blinking, start the blink timer; off: stop the timer and
  // show the off picture. Nothing happens when the state does not change.
  void ChangeValue(bool on);
  void ChangeStyle(TLEDStyle style);
  void ChangeBorder(bool bordered);
  void ChangeBlink(bool blink);
  void SetTrueColor(const QColor& c);
  void SetFalseColor(const QColor& c);
  void SetBordColor(const QColor& c);
  void SetInterval(int ms);

  // Whether the on picture is the one shown now, and whether the blink timer runs.
  bool showingOn() const { return showingOn_; }
  bool blinking() const { return timer_.isActive(); }
  const QTimer& blinkTimer() const { return timer_; }

  QSize sizeHint() const override { return ledSize(style_); }
  QSize minimumSizeHint() const override { return ledSize(style_); }

  // Paints the picture (on or off) of these settings into `r`.
  static void paintLed(QPainter& p, const QRectF& r, TLEDStyle style, bool bordered,
                       const QColor& lamp, const QColor& bord);

signals:
  void OnMouseEnter(velmora::status::ThhALed* led);
  void OnMouseLeave(velmora::status::ThhALed* led);
  void OnTimer(velmora::status::ThhALed* led);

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
  TLEDStyle style_ = TLEDStyle::LEDSmall;
  int tag_ = 0;
  QTimer timer_;
};

} // namespace velmora::status
