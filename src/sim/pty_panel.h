// Serves a simulated panel on a terminal device: a pseudo-terminal it creates, or an existing
// serial device. Answers are written at the pace of the line (10 bits a byte at the chosen
// baud rate) after the turnaround, from a thread of their own.
#pragma once

#include "panel_sim.h"

#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora::sim {

class PtyPanel {
public:
  explicit PtyPanel(PanelSim& panel);
  ~PtyPanel();
  PtyPanel(const PtyPanel&) = delete;
  PtyPanel& operator=(const PtyPanel&) = delete;

  // Creates a raw pseudo-terminal; path() is the device a tool opens.
  bool openPty(QString* error);
  // Opens an existing terminal device (a serial adapter), raw, at the panel's baud rate.
  bool openDevice(const QString& device, QString* error);
  // Also makes a symbolic link to the device (removed again when the panel stops).
  bool makeLink(const QString& linkPath, QString* error);
  QString path() const { return path_; }

  // Serves requests on a thread of its own until stop().
  void start();
  void stop();

  // Log lines of the panel are handed here from the serving thread, one at a time.
  void setLogSink(std::function<void(const QString&)> sink);

private:
  void run();
  void writePaced(const QByteArray& bytes, std::chrono::steady_clock::time_point start);

  PanelSim& panel_;
  int fd_ = -1;
  int slave_ = -1;
  QString path_;
  QString link_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex logMutex_;
  std::function<void(const QString&)> log_;
};

} // namespace velmora::sim
