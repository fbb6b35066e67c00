// The frame trace window ("Form1"): every frame sent and received, byte by byte, while the
// window is visible. The list keeps the most recent lines only, so a long live-status watch
// cannot make it grow without end. A double click clears it.
#pragma once

#include "link/views.h"

#include <QWidget>

class QListWidget;

namespace velmora::gui::transfer {

class TraceWindow final : public QWidget, public link::TraceSink {
  Q_OBJECT
public:
  static constexpr int kMaxLines = 20000;

  explicit TraceWindow(QWidget* parent = nullptr);
  void addTraceLines(const QStringList& lines) override;
  QListWidget* list() const { return list_; }
  int maxLines() const { return maxLines_; }
  void setMaxLines(int n) { maxLines_ = std::max(1, n); }

signals:
  void visibilityChanged(bool visible);

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  QListWidget* list_;
  int maxLines_ = kMaxLines;
};

} // namespace velmora::gui::transfer
