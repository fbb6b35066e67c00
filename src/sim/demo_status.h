// A live status that changes by itself, for demonstrations: inputs open and close, outputs
// switch, the mains fails now and then, a radio device's battery runs down. It writes the
// status pages of a simulated panel, so every status read sees the next picture.
#pragma once

#include "panel_sim.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace velmora::sim {

class DemoStatusAnimator : public QObject {
public:
  explicit DemoStatusAnimator(PanelSim& panel, QObject* parent = nullptr);

  // Advances the picture every `ms` milliseconds until stopped. The timer runs on this
  // object's thread: use it only when the panel is read on that thread too.
  void start(int ms = 1500);
  void stop() { timer_.stop(); }
  bool running() const { return timer_.isActive(); }

  // Advances the picture when a status read begins (page 0 of the status command) and at least
  // `ms` milliseconds have passed since the last step. It runs inside the panel's answer, on
  // whichever thread exchanges with it, so a read never sees a half-written picture. Takes the
  // panel's request log; its lines go on to `forward` when set.
  void advanceOnReads(int ms = 1500, std::function<void(const QString&)> forward = {});

  // Writes the next picture into the panel's status pages.
  void step();
  int steps() const { return step_; }

  // The 868 MHz device (0-based) whose battery runs down, and its battery level (low nibble of
  // its levels byte, 9 = full) after `step` steps.
  static constexpr int kDrainingDevice = 2;
  static int drainingLevel(int step);

private:
  PanelSim& panel_;
  QTimer timer_;
  QElapsedTimer sinceStep_;
  int step_ = 0;
};

} // namespace velmora::sim
