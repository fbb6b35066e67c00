#include "demo_status.h"

#include "programming/live_status.h"

#include <cstring>

namespace velmora::sim {

namespace {
constexpr int kStatusCommand = 1;
constexpr int kPageBytes = 64;

void setBit(QByteArray& b, int at, int bit, bool on) {
  if (on)
    b[at] = char(quint8(b[at]) | (1 << bit));
  else
    b[at] = char(quint8(b[at]) & ~(1 << bit));
}
void put(QByteArray& b, int at, const char* text, int width) {
  const int n = std::min<int>(int(std::strlen(text)), width);
  for (int i = 0; i < width; ++i) b[at + i] = i < n ? text[i] : '\0';
}
} // namespace

DemoStatusAnimator::DemoStatusAnimator(PanelSim& panel, QObject* parent)
    : QObject(parent), panel_(panel) {
  connect(&timer_, &QTimer::timeout, this, [this] { step(); });
}

void DemoStatusAnimator::start(int ms) {
  if (step_ == 0) step();
  timer_.start(ms);
}

void DemoStatusAnimator::advanceOnReads(int ms, std::function<void(const QString&)> forward) {
  const QString statusRead = QStringLiteral("command 1, page 0, read");
  panel_.setLogSink([this, ms, statusRead, forward = std::move(forward)](const QString& line) {
    if (line == statusRead && (step_ == 0 || sinceStep_.hasExpired(ms))) step();
    if (forward) forward(line);
  });
}

int DemoStatusAnimator::drainingLevel(int step) {
  // One level lower every second step, from full down to the lowest, then a fresh battery.
  return 9 - (step / 2) % 10;
}

void DemoStatusAnimator::step() {
  QByteArray b;
  for (int p = 0; p < programming::kStatusPages; ++p) b += panel_.page(kStatusCommand, p);
  if (b.size() < programming::kStatusBytes) return;
  const int n = step_++;
  sinceStep_.start();

  // Inputs: someone walks past the detectors one after the other while a door (input 3)
  // opens and closes.
  for (int i = 0; i < 8; ++i) b[i] = 0;
  const int walker = n % 16;
  setBit(b, walker / 8, walker % 8, true);
  setBit(b, 0, 2, n % 4 < 2);
  // Outputs: a siren relay follows the door, a light toggles every third step.
  b[8] = b[9] = b[10] = 0;
  setBit(b, 8, 0, n % 4 < 2);
  setBit(b, 8, 3, (n / 3) % 2 == 1);

  put(b, 11, "DEMO MOBILE", 33);
  put(b, 44, "12.50", 6);
  // Cellular signal 2..4 (50 %..100 %), mains failure for two steps in ten, battery 80 %.
  quint8 power = quint8(2 + n % 3);
  if (n % 10 >= 8) power |= 0x08;
  power |= 4 << 4;
  b[58] = char(power);
  b[59] = char(n % 15 == 14 ? 0x04 : 0x00); // a peripheral tamper now and then

  // 433 MHz: four devices learnt; the first reports its contact following the door.
  for (int d = 0; d < 4; ++d) {
    b[64 + d] = char(d == 0 && n % 4 < 2 ? 0x01 : 0x00);
    b[128 + d] = char(0x90 | (8 - d)); // signal 90 %, battery 90 %..60 %
  }

  // 868 MHz, first half: two sirens, six devices, one keypad; three remote controls.
  for (int s = 0; s < 2; ++s) {
    b[212 + s] = 0;
    b[340 + s] = char(0x99);
  }
  for (int d = 0; d < 6; ++d) {
    quint8 st = 0;
    if (d == 1 && n % 4 < 2) st |= 0x01;    // a door contact
    if (d == 4 && n % 12 >= 10) st |= 0x80; // a tamper now and then
    b[216 + d] = char(st);
    quint8 levels = quint8(0x80 | 0x08);
    if (d == kDrainingDevice) levels = quint8(0x70 | drainingLevel(n));
    b[344 + d] = char(levels);
  }
  b[248] = 0;
  b[376] = char(0x77);
  for (int r = 0; r < 3; ++r) b[320 + r] = char(0x96 - 0x10 * r);

  for (int p = 0; p < programming::kStatusPages; ++p)
    panel_.setPage(kStatusCommand, p, QByteArrayView(b).sliced(p * kPageBytes, kPageBytes));
}

} // namespace velmora::sim
