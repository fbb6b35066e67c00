// A small tmpfs mounted for one test (a full disk, a read-only folder). Mounting needs the right
// to mount; where it is missing the test is skipped with a message.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SmallMount {
public:
  explicit SmallMount(const QString& size) {
    mounted_ = run({"-t", "tmpfs", "-o", "size=" + size, "tmpfs", dir_.path()});
  }
  ~SmallMount() {
    if (mounted_) run({"-l", dir_.path()}, QStringLiteral("umount"));
  }
  bool mounted() const { return mounted_; }
  QString path() const { return dir_.path(); }
  QString filePath(const QString& name) const { return dir_.filePath(name); }
  bool makeReadOnly() { return run({"-o", "remount,ro", dir_.path()}); }

private:
  static bool run(const QStringList& args, const QString& program = QStringLiteral("mount")) {
    QProcess p;
    p.start(program, args);
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
  }
  QTemporaryDir dir_;
  bool mounted_ = false;
};

#define SKIP_UNLESS_MOUNTED(m)                                                                     \
  if (!(m).mounted()) GTEST_SKIP() << "mounting a tmpfs is not allowed here"
