// Recorders for the interfaces the exchange talks through.
#pragma once

#include "link/views.h"

#include <QStringList>

struct ViewRecorder : velmora::link::TransferView {
  QStringList lines;
  int selected = -1;
  void addProgressLine(const QString& line, bool select) override {
    lines << line;
    // selected holds the index of the last line added with select set, and stays -1 if there was
    // none.
    if (select) selected = int(lines.size()) - 1;
  }
};

struct RetryRecorder : velmora::link::RetryCounter {
  int refills = 0;
  int last = -1;
  void refillRetries(int budget) override {
    // refills counts calls; last keeps the most recent budget, -1 before any.
    ++refills;
    last = budget;
  }
};

struct TraceRecorder : velmora::link::TraceSink {
  QStringList lines;
  void addTraceLines(const QStringList& l) override { lines << l; }
};
