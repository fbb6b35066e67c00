// End to end over real pseudo-terminals: the serial transport and the exchange against the
// simulated panel, in-process on a pty and as the velmora-panel-sim program.
#include "link/exchange.h"
#include "link/serial_link.h"
#include "sim/panel_sim.h"
#include "sim/pty_panel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <sys/ioctl.h>
#include <unistd.h>

using namespace velmora;
using namespace velmora::sim;

namespace {

// A page answer on the line: 64 bytes of payload and the frame around them.
constexpr int kPageAnswerBytes = 71;

// Waits, up to a ceiling no busy machine reaches, for `ready` to hold.
template <class F> bool eventually(F ready) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!ready()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

// Bytes the panel wrote that wait unread at the tool's end of the pseudo-terminal `path`, asked
// through a descriptor this process holds on that end (the panel keeps one open); -1 if none.
int unreadBytes(const QString& path) {
  const QByteArray target = QFile::encodeName(path);
  for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::System)) {
    char link[256];
    const QByteArray proc = QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd);
    const ssize_t n = ::readlink(proc.constData(), link, sizeof link);
    if (n <= 0 || QByteArray(link, int(n)) != target) continue;
    int waiting = 0;
    if (::ioctl(fd.toInt(), FIONREAD, &waiting) == 0) return waiting;
  }
  return -1;
}

struct View : link::TransferView {
  QStringList lines;
  void addProgressLine(const QString& line, bool) override { lines << line; }
};

// A panel on a pty and a tool-side serial link with its exchange.
struct Bench {
  PanelSim panel;
  PtyPanel server{panel};
  link::SerialLink port;
  link::Exchange ex;
  View view;
  explicit Bench(SimOptions o) : panel(std::move(o)) {
    QString error;
    EXPECT_TRUE(server.openPty(&error)) << error.toStdString();
    server.start();
    port.setPortName(server.path());
    port.setBaudRate(link::kBaudFast);
    EXPECT_TRUE(port.open()) << port.lastErrorText().toStdString();
    ex.setLink(&port);
    ex.setTransferView(&view);
  }
  quint8 read(int command, int page = 0) {
    return ex.sendDataError(command, page, QByteArray(1, '\0'), false, 64);
  }
  quint8 logIn(const QByteArray& code) { return ex.sendDataError(0, 0, code, false, 64); }
};

TEST(PtyEndToEnd, EveryResultCodeOverTheLine) {
  SimOptions o;
  o.code = "246810";
  o.baud = 115200;
  o.turnaroundMs = 1;
  o.statusFor = {{1, 129}, {9, 1}};
  {
    Bench b(o);
    EXPECT_EQ(b.logIn("246810"), link::kResultAccepted);
    EXPECT_EQ(b.logIn("000000"), link::kResultBusyOrDenied); // refused with 128
    EXPECT_EQ(b.read(1), link::kResultStatus129);
    EXPECT_EQ(b.read(9), link::kResultBusyOrDenied);
    b.panel.setPage(40, 7, QByteArray(64, 'P'));
    EXPECT_EQ(b.read(40, 7), link::kResultAccepted);
    EXPECT_EQ(b.ex.answerArea()[63], 'P');
    EXPECT_EQ(b.ex.sendDataError(20, 0, QByteArray(8, '\x05'), true, 1), link::kResultAccepted);
    EXPECT_EQ(b.panel.page(20, 0).left(8), QByteArray(8, '\x05'));
    EXPECT_TRUE(b.view.lines.isEmpty());
  }
  for (const auto& [refusal, code] :
       {std::pair{130, link::kResultStatus130}, std::pair{131, link::kResultRefused}}) {
    o.refusal = quint8(refusal);
    Bench b(o);
    EXPECT_EQ(b.logIn("1"), code) << refusal;
  }
  o.refusal = 128;
  o.dropP = 1.0;
  Bench silent(o);
  silent.ex.setTimeoutMs(50);
  QElapsedTimer t;
  t.start();
  EXPECT_EQ(silent.read(3), link::kResultNoAnswer);
  EXPECT_GE(t.elapsed(), link::kSerialAnswerLimitMs);
  EXPECT_EQ(silent.view.lines, QStringList{"nuovo tentativo di invio..."});
}

// An answer sent in bursts of 16 bytes 300 ms apart: a gap time-out of 600 ms gathers it whole,
// one of 50 ms ends the read at the first burst. Both are far enough from the pauses that a busy
// machine does not turn one into the other.
TEST(PtyEndToEnd, BurstsWithGapsAgainstTheTimeOut) {
  SimOptions o;
  o.baud = 115200;
  o.burstBytes = 16;
  o.burstGapMs = 300;
  Bench b(o);
  b.ex.setTimeoutMs(link::kTimeoutMaxMs);
  EXPECT_EQ(b.read(3), link::kResultAccepted);
  EXPECT_TRUE(b.view.lines.isEmpty());
  b.ex.setTimeoutMs(link::kTimeoutMinMs); // the first burst alone is no frame
  EXPECT_EQ(b.read(3), link::kResultNoAnswer);
  EXPECT_EQ(b.view.lines, QStringList{"nuovo tentativo di invio..."});
  // The rest of the split answer arrives later; once it waits on the line, opening the port
  // again purges it and the next answer is read clean.
  const int rest = kPageAnswerBytes - o.burstBytes;
  if (!eventually([&] { return unreadBytes(b.server.path()) >= rest; }))
    ADD_FAILURE() << "the rest of the answer never arrived: " << unreadBytes(b.server.path());
  b.port.close();
  b.ex.setTimeoutMs(link::kTimeoutMaxMs);
  EXPECT_EQ(b.read(3), link::kResultAccepted);
  EXPECT_EQ(b.view.lines.size(), 1);
}

TEST(PtyEndToEnd, PanelProgram) {
  const QString program = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-panel-sim");
  if (!QFileInfo::exists(program)) GTEST_SKIP() << "velmora-panel-sim not built";
  QTemporaryDir dir;
  const QString linkPath = dir.filePath("panel");
  const QString memory = dir.filePath("memory.bin");
  QProcess sim;
  sim.start(program, {"--pty", "--link", linkPath, "--baud", "115200", "--turnaround", "1",
                      "--model", "3", "--code", "111111", "--memory", memory, "--log"});
  ASSERT_TRUE(sim.waitForReadyRead(30000));
  const QString ptyPath = QString::fromLocal8Bit(sim.readLine()).trimmed();
  EXPECT_TRUE(ptyPath.startsWith("/dev/"));
  EXPECT_EQ(QFileInfo(linkPath).symLinkTarget(), ptyPath);

  link::SerialLink port(linkPath, link::kBaudFast); // opened through the symbolic link
  ASSERT_TRUE(port.open()) << port.lastErrorText().toStdString();
  link::Exchange ex;
  ex.setLink(&port);
  EXPECT_EQ(ex.sendDataError(0, 0, QByteArray("111111"), false, 64), link::kResultAccepted);
  EXPECT_EQ(ex.sendDataError(1, 0, QByteArray(1, '\0'), false, 64), link::kResultAccepted);
  EXPECT_EQ(ex.answerArea()[60], 3);
  EXPECT_EQ(ex.sendDataError(31, 0, QByteArray(13, '7'), true, 1), link::kResultAccepted);
  port.close();

  sim.terminate();
  ASSERT_TRUE(sim.waitForFinished(30000));
  EXPECT_EQ(sim.exitCode(), 0);
  const QString log = QString::fromLocal8Bit(sim.readAllStandardOutput());
  EXPECT_TRUE(log.contains("command 0, page 0, read")) << log.toStdString();
  EXPECT_TRUE(log.contains("command 1, page 0, read"));
  EXPECT_TRUE(log.contains("command 31, page 0, write"));
  EXPECT_FALSE(QFileInfo::exists(linkPath)); // the link goes with the panel

  PanelSim reloaded;
  QString error;
  ASSERT_TRUE(reloaded.loadMemory(memory, &error)) << error.toStdString();
  EXPECT_EQ(reloaded.page(31, 0).left(13), QByteArray(13, '7'));
}

} // namespace
