// The working catalogue of velmora-cli: the program password from --password, from
// VELMORA_PASSWORD, or typed on a terminal without echo. The program keeps its settings and
// working catalogue in its own folder, so each test runs a copy of it in a folder of its own.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

struct CliResult {
  int code;
  QString out, err;
};

struct WorkingCatalogue : ::testing::Test {
  QTemporaryDir dir;
  QString exe;
  void SetUp() override {
    exe = dir.filePath("velmora-cli");
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-cli"), exe));
  }
  // `password`: VELMORA_PASSWORD, unset when null. `stdinFile`: the standard input.
  CliResult run(const QStringList& args, const QString& password = QString(),
                const QString& stdinFile = QString(), const QByteArray& typed = {},
                int typeTo = -1) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("VELMORA_PASSWORD");
    if (!password.isNull()) env.insert("VELMORA_PASSWORD", password);
    p.setProcessEnvironment(env);
    if (!stdinFile.isEmpty()) p.setStandardInputFile(stdinFile);
    p.start(exe, args);
    if (stdinFile.isEmpty()) p.closeWriteChannel();
    p.waitForStarted();
    QByteArray err;
    if (typeTo >= 0) {
      // Type once the prompt is there; the ceiling only bounds a run that hangs.
      p.setReadChannel(QProcess::StandardError);
      const QDeadlineTimer deadline(30000);
      while (err.isEmpty() && p.state() != QProcess::NotRunning && !deadline.hasExpired()) {
        p.waitForReadyRead(1000);
        err += p.readAllStandardError();
      }
      [[maybe_unused]] const ssize_t n = ::write(typeTo, typed.constData(), size_t(typed.size()));
    }
    p.waitForFinished(30000);
    err += p.readAllStandardError();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(err)};
  }
};

TEST_F(WorkingCatalogue, PasswordSources) {
  // The settings file is made with the default password at the first run.
  struct Case {
    QStringList args;
    QString env;
    int code;
    QString out, err;
  };
  const Case cases[] = {
      {{"new", "--model", "2", "--customer", "Uno", "--password", "qorvu"}, {}, 0, "1\n", ""},
      {{"new", "--model", "1", "--customer", "Due"}, "qorvu", 0, "2\n", ""},
      {{"list", "--password", "qorvu"},
       "wrong",
       0,
       "1\tUno\tMODEL TALVI B\n2\tDue\tMODEL TALVI A\n",
       ""},
      {{"list"}, "wrong", 2, "", "Password errata"},
      {{"list"}, {}, 2, "", "indicare --password TEXT o impostare VELMORA_PASSWORD"},
      {{"list", "--password", "qorvu", "--catalogue", "x.cds"}, {}, 2, "", "--password apre"},
  };
  for (const Case& c : cases) {
    const CliResult r = run(c.args, c.env);
    EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
    EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
  }
}

TEST_F(WorkingCatalogue, TypedPasswordIsNotEchoed) {
  int master = -1, slave = -1;
  char name[256] = {};
  ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0); // a terminal that echoes
  const CliResult r = run({"new", "--model", "3", "--customer", "Tre"}, QString(),
                          QString::fromLocal8Bit(name), "qorvu\n", master);
  ::close(slave);
  EXPECT_EQ(r.code, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "1\n");
  EXPECT_TRUE(r.err.startsWith("Immettere la password: \n")) << r.err.toStdString();
  // What the terminal showed: not the password.
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  char buf[256];
  const ssize_t n = ::read(master, buf, sizeof buf);
  ::close(master);
  EXPECT_FALSE(QByteArray(buf, n > 0 ? int(n) : 0).contains("qorvu"));
}

} // namespace
