// What the command line writes, and where: never over the catalogue or the files beside it,
// never a cut result reported as success, files with the panel's codes readable by the user
// alone, the copy of an unsaved receive made where nobody could have prepared its name, names
// that cannot add lines, and inputs that would hang.
#include "cli_rig.h"

#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"

#include "../model/small_mount.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>

namespace {

using namespace velmora;
using namespace velmora::cli::test;

const QString kCli = kBin + "velmora-cli";

int modeOf(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// A umask that would leave new files readable by everyone, for as long as the object lives.
struct OpenUmask {
  mode_t was = ::umask(0);
  ~OpenUmask() { ::umask(was); }
};

struct Ran {
  int code;
  QString out, err;
};

// Runs velmora-cli with its standard output sent to `stdoutFile` when one is given.
Ran run(const QStringList& args, const QString& stdoutFile = QString(),
        const QProcessEnvironment& env = QProcessEnvironment()) {
  QProcess p;
  if (!env.isEmpty()) p.setProcessEnvironment(env);
  if (!stdoutFile.isEmpty()) p.setStandardOutputFile(stdoutFile);
  p.start(kCli, args);
  p.closeWriteChannel();
  if (!p.waitForFinished(kCeilingMs * 4)) {
    p.kill();
    p.waitForFinished(kCeilingMs);
    return {-1, QString(), QStringLiteral("did not end")};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2,
          QString::fromUtf8(p.readAllStandardOutput()),
          QString::fromUtf8(p.readAllStandardError())};
}

struct OutputCli : ::testing::Test {
  QTemporaryDir dir;
  QString catalogue;
  void SetUp() override {
    catalogue = dir.filePath("c.cds");
    ASSERT_EQ(run({"new", "--model", "3", "--customer", "Rossi", "--catalogue", catalogue}).code,
              0);
  }
};

} // namespace

// An output that is the catalogue or one of the files kept beside it, by any name, is refused
// before anything is written; the catalogue stays byte for byte.
TEST_F(OutputCli, OutputThatIsTheCatalogueOrBesideItIsRefused) {
  QFile::link(catalogue, dir.filePath("link.cds"));
  ::link(QFile::encodeName(catalogue).constData(),
         QFile::encodeName(dir.filePath("hard.cds")).constData());
  QFile::link(catalogue + ".pages", dir.filePath("to-pages")); // the image file is not made yet
  const QString outputs[] = {
      catalogue,
      catalogue + ".lock",
      catalogue + ".pages",
      catalogue + ".recovery",
      dir.path() + "/./sub/../c.cds",
      dir.filePath("link.cds"),
      dir.filePath("hard.cds"),
      dir.filePath("to-pages"),
  };
  QDir(dir.path()).mkdir("sub");
  const QByteArray before = digest(catalogue);
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const QStringList link{"--serial", sim.pty, "--baud", "115200"};
  const QStringList common{"--installation", "1", "--catalogue", catalogue};
  for (const QString& out : outputs) {
    const QList<QStringList> commands{
        QStringList{"export-json", "-o", out} + common,
        QStringList{"log", "--csv", out} + common + link,
        QStringList{"receive", "--all", "--yes", "--output", out} + common + link,
    };
    for (const QStringList& command : commands) {
      const Ran r = run(command);
      EXPECT_EQ(r.code, 3) << command.join(' ').toStdString() << "\n" << r.err.toStdString();
      EXPECT_TRUE(r.err.contains("indicare un altro file di uscita")) << r.err.toStdString();
      EXPECT_EQ(digest(catalogue), before) << command.join(' ').toStdString();
    }
  }
  EXPECT_FALSE(QFileInfo::exists(catalogue + ".pages")) << "no transfer ran";
  EXPECT_FALSE(QFileInfo::exists(catalogue + ".recovery"));
  // Another name in the same folder is written as before.
  EXPECT_EQ(run({"export-json", "-o", dir.filePath("rossi.json"), "--installation", "1",
                 "--catalogue", catalogue})
                .code,
            0);
}

// Results that could not all be written (a full standard output, a full disk) end with status
// 3 and the system's reason, never with success and a cut file. (No "-o /dev/full" here: a
// program that replaced its output through a renamed temporary file would, run as root, put a
// plain file in place of the device.)
TEST_F(OutputCli, ResultsThatCannotBeWrittenWholeFail) {
  const QStringList toStdout[] = {
      {"export-json", "--installation", "1", "--catalogue", catalogue},
      {"dump", "--new-model", "1"},
      {"dump", "--installation", "1", "--catalogue", catalogue},
      {"list", "--catalogue", catalogue},
  };
  for (const QStringList& args : toStdout) {
    const Ran r = run(args, "/dev/full");
    EXPECT_EQ(r.code, 3) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
    // Qt's own text of the system error, in Italian as the toolkit's translation gives it.
    EXPECT_TRUE(r.err.contains("Spazio esaurito sul dispositivo")) << r.err.toStdString();
  }

  SmallMount small(QStringLiteral("16k"));
  SKIP_UNLESS_MOUNTED(small);
  const QString json = small.filePath("rossi.json");
  {
    QFile earlier(json);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier\n");
  }
  const Ran full =
      run({"export-json", "--installation", "1", "--catalogue", catalogue, "-o", json});
  EXPECT_EQ(full.code, 3);
  EXPECT_TRUE(full.err.contains("No space left on device")) << full.err.toStdString();
  EXPECT_FALSE(full.err.contains("Unknown error")) << full.err.toStdString();
  QFile earlier(json);
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier\n") << "the earlier file stays whole";
  EXPECT_EQ(QDir(small.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"rossi.json"});
}

// Every file that holds the panel's codes is readable by the user alone, even under a umask of
// 0 and over a file that was readable by everyone.
TEST_F(OutputCli, FilesWithCodesAreReadableByTheUserAlone) {
  const OpenUmask open;
  const QString fresh = dir.filePath("fresh.cds");
  ASSERT_EQ(run({"new", "--model", "1", "--catalogue", fresh}).code, 0);
  EXPECT_EQ(modeOf(fresh), 0600);

  ASSERT_TRUE(QFile::setPermissions(catalogue, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ReadOther |
                                                   QFileDevice::ReadGroup));
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  const Ran rx = run({"receive", "--all", "--yes", "--installation", "1", "--catalogue", catalogue,
                      "--serial", sim.pty, "--baud", "115200"});
  ASSERT_EQ(rx.code, 0) << rx.err.toStdString();
  EXPECT_EQ(modeOf(catalogue), 0600);
  ASSERT_TRUE(QFileInfo::exists(catalogue + ".pages"));
  EXPECT_EQ(modeOf(catalogue + ".pages"), 0600);

  const QString json = dir.filePath("rossi.json");
  ASSERT_EQ(run({"export-json", "--installation", "1", "--catalogue", catalogue, "-o", json}).code,
            0);
  EXPECT_EQ(modeOf(json), 0600);
}

// A receive that cannot be saved (the disk filled up during the transfer) keeps its copy in the
// user's own data folder, made new and private: a link another user planted in the temporary
// folder under the copy's name is never followed.
TEST_F(OutputCli, CopyOfAnUnsavedReceiveIsMadeNewAndPrivate) {
  SmallMount small(QStringLiteral("1m"));
  SKIP_UNLESS_MOUNTED(small);
  const OpenUmask open;
  const QString cat = small.filePath("c.cds");
  ASSERT_TRUE(QFile::copy(catalogue, cat));
  QTemporaryDir tmp, data;
  const QString victim = tmp.filePath("victim");
  {
    QFile v(victim);
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("keep me\n");
  }
  // Every name the copy could take in the next ten minutes points at the victim.
  const QDateTime now = QDateTime::currentDateTime();
  for (int s = 0; s < 600; ++s)
    QFile::link(victim, tmp.filePath(QStringLiteral("velmora-received-%1.cds")
                                         .arg(now.addSecs(s).toString("yyyyMMdd-HHmmss"))));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("TMPDIR", tmp.path());
  env.insert("XDG_DATA_HOME", data.path());

  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(kCli, {"receive", "--all", "--yes", "--verbose", "--installation", "1", "--catalogue",
                 cat, "--serial", sim.pty, "--baud", "115200"});
  p.closeWriteChannel();
  // Once pages come in, the catalogue has been read: the disk fills up under the transfer.
  QByteArray err;
  ASSERT_TRUE(readUntil(p, QProcess::StandardError, err, seenTimes("parte:", 3))) << err.data();
  {
    QFile filler(small.filePath("filler"));
    ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
  }
  ASSERT_TRUE(p.waitForFinished(kCeilingMs * 4));
  err += p.readAllStandardError();
  EXPECT_EQ(p.exitCode(), 3) << err.data();
  EXPECT_TRUE(err.contains("ricevuta ma non salvata")) << err.data();

  QFile v(victim);
  ASSERT_TRUE(v.open(QIODevice::ReadOnly));
  EXPECT_EQ(v.readAll(), "keep me\n") << "the planted link was followed";
  const QStringList copies = QDir(data.filePath("velmora-cli")).entryList(QDir::Files);
  ASSERT_EQ(copies.size(), 1) << err.data();
  const QString copy = data.filePath("velmora-cli/" + copies.first());
  EXPECT_TRUE(err.contains(copy.toUtf8())) << err.data();
  EXPECT_EQ(modeOf(copy), 0600);
  model::DataModule dm;
  EXPECT_TRUE(model::loadCatalogueFile(dm, copy)) << "the copy is a whole catalogue";
}

// A pipe given as a catalogue or an input file is refused at once: reading it would wait for a
// writer that never comes.
TEST_F(OutputCli, PipeAsInputIsRefused) {
  const QString fifo = dir.filePath("pipe");
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QStringList commands[] = {
      {"list", "--catalogue", fifo},
      {"dump", "--installation", "1", "--catalogue", fifo},
      {"new", "--model", "1", "--catalogue", fifo},
      {"import-json", fifo, "--catalogue", catalogue},
      {"list", "--catalogue", dir.path()},
  };
  for (const QStringList& args : commands) {
    const Ran r = run(args);
    EXPECT_EQ(r.code, 3) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("non un file")) << r.err.toStdString();
  }
}

// Names with line ends, tabs and bidirectional controls stay on their own line of `list`,
// escaped.
TEST_F(OutputCli, NamesCannotAddLinesOrTurnThemRound) {
  const struct {
    QString name, shown;
  } cases[] = {
      {"A\nB", "A\\nB"},
      {"fake\r2\tX", "fake\\r2\\tX"},
      {QString::fromUtf16(u"Rossi\u202Eexe.txt"), "Rossi\\u202eexe.txt"},
      {QString::fromUtf16(u"\u2066x\u2069\u200F"), "\\u2066x\\u2069\\u200f"},
  };
  for (const auto& c : cases) {
    QTemporaryDir d;
    const QString cat = d.filePath("n.cds");
    ASSERT_EQ(run({"new", "--model", "1", "--customer", c.name, "--catalogue", cat}).code, 0);
    const Ran listed = run({"list", "--catalogue", cat});
    EXPECT_EQ(listed.out, "1\t" + c.shown + "\tMODEL TALVI A\n") << c.shown.toStdString();
    const Ran deleted = run({"delete", "--yes", "--installation", "1", "--catalogue", cat});
    EXPECT_EQ(deleted.out, "eliminato impianto 1 (" + c.shown + ", MODEL TALVI A)\n");
  }
}

// A write the panel refuses is named on the seen: line, not left as a bare time-out.
TEST_F(OutputCli, RefusedWriteIsNamed) {
  SimProgram sim({"--status-for", "24:1"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const Ran tx = run({"send", "--page", "0", "--installation", "1", "--catalogue", catalogue,
                      "--serial", sim.pty, "--baud", "115200"});
  EXPECT_EQ(tx.code, 1) << tx.err.toStdString();
  EXPECT_TRUE(tx.err.contains(
      QRegularExpression("rilevato: la centrale ha rifiutato il comando 24 \\(risposta 0x01: "
                         "occupata o accesso negato\\)")))
      << tx.err.toStdString();
}

// get and set reach installations that share a number by their position, as the refusal of
// the shared number says.
TEST(OutputCliRecord, GetAndSetReachSharedNumbersByPosition) {
  QTemporaryDir dir;
  const QString file = dir.filePath("doppio.cds");
  {
    model::DataModule dm;
    for (const char* customer : {"Primo", "Secondo"}) {
      model::addDataSet(dm, 3);
      dm.master().setInt(model::f::Velmora::ID, 1);
      dm.master().setString(model::f::Velmora::NomeCliente, QString::fromLatin1(customer));
      dm.master().post();
    }
    ASSERT_TRUE(model::saveCatalogueFile(dm, file));
  }
  const QStringList cat{"--catalogue", file};
  const Ran shared = run(
      QStringList{"get", "--installation", "1", "--table", "CDSet_Utenti", "--record", "2"} + cat);
  EXPECT_EQ(shared.code, 1);
  EXPECT_TRUE(shared.err.contains("--record 1/2 o --record 2/2 al posto di --installation"))
      << shared.err.toStdString();

  const Ran name = run(
      QStringList{"get", "--record", "2", "--table", "CDSet_Velmora", "--field", "_NomeCliente"} +
      cat);
  EXPECT_EQ(name.code, 0) << name.err.toStdString();
  EXPECT_EQ(name.out, "\"Secondo\"\n");

  const Ran set = run(QStringList{"set", "--record", "2/2", "--table", "CDSet_Utenti", "--field",
                                  "_Nome", "--value", "MARIO ROSSI"} +
                      cat);
  ASSERT_EQ(set.code, 0) << set.err.toStdString();
  auto userName = [&](const QString& position) {
    return run(QStringList{"get", "--record", position + "/2", "--table", "CDSet_Utenti", "--field",
                           "_Nome"} +
               cat)
        .out;
  };
  EXPECT_EQ(userName("2"), "\"MARIO ROSSI\"\n");
  EXPECT_NE(userName("1"), "\"MARIO ROSSI\"\n") << "the other installation is untouched";
}

// The help names every exit status and says where --password can be read.
TEST(OutputCliHelp, HelpNamesStatusFourAndThePasswordRisk) {
  const Ran all = run({"--help"});
  EXPECT_TRUE(all.out.contains(QRegularExpression("\\n  4 +solo diff"))) << all.out.toStdString();
  EXPECT_TRUE(all.out.contains("elenco dei processi"));
  const Ran one = run({"help", "export-json"});
  EXPECT_TRUE(one.out.contains(QRegularExpression("\\n  4 +solo diff")));
  EXPECT_TRUE(one.out.contains("preferire la variabile d'ambiente VELMORA_PASSWORD"));
}
