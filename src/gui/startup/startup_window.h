// The start-up window: shown first, it waits 1500 ms, fades out in 51 steps, then hides and
// reports that the password dialog is due. It stays hidden for the rest of the run.
#pragma once

#include <QWidget>

class QLabel;
class QTimer;

namespace velmora::gui::startup {

class StartupWindow : public QWidget {
  Q_OBJECT
public:
  static constexpr int kStartMs = 1500;
  static constexpr int kFadeMs = 1;
  static constexpr int kFirstOpacity = 254;
  static constexpr int kFadeStep = 5;

  explicit StartupWindow(QWidget* parent = nullptr);

  // Shorter waits (tests, screenshots); the number of fade steps stays the same.
  void setTimings(int startMs, int fadeMs);
  // Opacity as 0..255, as last applied.
  int opacity() const { return opacity_; }
  int fadeTicks() const { return ticks_; }
  QString versionLabelText() const;

signals:
  // The fade is over and the window hidden: time for the password dialog.
  void finished();

protected:
  void showEvent(QShowEvent* event) override;

private:
  void startFade();
  void fadeTick();

  QTimer* startTimer_ = nullptr;
  QTimer* fadeTimer_ = nullptr;
  QLabel* version_ = nullptr;
  int opacity_ = 255;
  int ticks_ = 0;
  bool done_ = false;
};

} // namespace velmora::gui::startup
