// The frame diagnostics of velmora-cli, as support staff run them.
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs the built velmora-cli, waits up to 10 s, stores its exit code through exitCode and returns
// standard output followed by standard error as one string.
QString runCli(const QStringList& args, int* exitCode) {
  QProcess p;
  p.start(QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli"), args);
  p.waitForFinished(10000);
  *exitCode = p.exitCode();
  return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
}

TEST(CliFrame, BuildsFramesAndChecksCapturedOnes) {
  // The test is skipped rather than failed when the program was not built.
  if (!QFileInfo::exists(VELMORA_BIN_DIR "/src/cli/velmora-cli"))
    GTEST_SKIP() << "velmora-cli not built";
  int rc = 0;
  // The frame is printed as spaced hex bytes on one line, and a success gives exit code 0.
  EXPECT_EQ(runCli({"frame", "--command", "1", "--page", "6"}, &rc), "02 00 01 06 01 00 44 03\n");
  EXPECT_EQ(rc, 0);
  // For a cloud frame only its start, its end and the sum line after it are checked.
  const QString env = runCli({"frame", "--cloud", "--command", "1", "--page", "0"}, &rc);
  EXPECT_TRUE(env.startsWith("02 00 FF 00 63 02 00 01 00 01 00 14 03 00 00 00\n"));
  EXPECT_TRUE(env.endsWith("00 00 00 00 01 7F 03\nsum: 017F\n"));

  // Tracing a capture reports its checksum and how it reads as an answer.
  const QString good = runCli({"trace", "02 00 01 00 00 82 14 03"}, &rc);
  EXPECT_TRUE(good.contains("checksum: valid\n"));
  EXPECT_TRUE(good.contains("short answer, status 130\n"));
  // Control characters of the capture never reach the terminal.
  EXPECT_TRUE(
      good.contains("ENDTX:            Array[7]   Hex:  03       Dec:  3         asci: .\n"));

  // The capture may be given without spaces; it differs from the one above only in the byte before
  // the last, so the computed 14 no longer matches and the answer is rejected.
  const QString bad = runCli({"trace", "0200010000821503"}, &rc);
  EXPECT_TRUE(bad.contains("CHKSUM Calcolato: 14\nchecksum: wrong\n"));
  EXPECT_TRUE(bad.contains("as an answer: rejected"));

  // A truncated capture and page 128 are both refused with exit code 2.
  runCli({"trace", "02 0"}, &rc);
  EXPECT_EQ(rc, 2);
  runCli({"frame", "--command", "1", "--page", "128"}, &rc);
  EXPECT_EQ(rc, 2);
}

} // namespace
