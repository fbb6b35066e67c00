// velmora-cli diff: against another installation, another catalogue, and the panel over a real
// pseudo-terminal with the velmora-panel-sim program.
#include "cli_rig.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using namespace velmora::cli::test;

// Installation 1 as created, installation 2 its copy with three fields of three sections
// changed: a user code, the siren time, the first DNS server.
struct DiffCli : ::testing::Test {
  QTemporaryDir dir;
  QString catalogue;
  void SetUp() override {
    catalogue = dir.filePath("impianti.cds");
    ASSERT_EQ(cli({"new", "--model", "3", "--catalogue", catalogue}).code, 0);
    ASSERT_EQ(cli({"copy", "--installation", "1", "--catalogue", catalogue}).code, 0);
    for (const QStringList& change : {QStringList{"CDSet_Utenti", "2", "_Codice", "918273"},
                                      QStringList{"CDSet_ParVari", "1", "_TempoSirena", "7"},
                                      QStringList{"CDSet_Velmora", "2", "_Net_DNS1", "10.0.0.53"}})
      ASSERT_EQ(cli({"set", "--installation", "2", "--table", change[0], "--record", change[1],
                     "--field", change[2], "--value", change[3], "--catalogue", catalogue})
                    .code,
                0);
  }
  QStringList installation(int k) const {
    return {"--installation", QString::number(k), "--catalogue", catalogue};
  }
  QStringList panel(const SimProgram& sim) const {
    return {"--with-panel", "--serial", sim.pty, "--baud", "115200"};
  }
};

// The three lines of the changes, as the text output aligns them.
const QStringList kThreeLines = {
    "UTENTI             CDSet_Utenti   2  _Codice       ------       918273",
    "PARAMETRI VARI     CDSet_ParVari  1  _TempoSirena  45           7",
    "PARAMETRI DI RETE  CDSet_Velmora  -  _Net_DNS1     192.168.1.1  10.0.0.53"};

} // namespace

TEST_F(DiffCli, TwoInstallationsDifferingInThreeFieldsGiveThreeLines) {
  const CliRun text = cli(QStringList{"diff", "--with-installation", "2"} + installation(1));
  EXPECT_EQ(text.code, 1) << text.err.toStdString();
  EXPECT_EQ(text.out, kThreeLines);

  const CliRun json =
      cli(QStringList{"diff", "--with-installation", "2", "--json"} + installation(1));
  EXPECT_EQ(json.code, 1);
  const QJsonArray a = QJsonDocument::fromJson(json.out.join('\n').toUtf8()).array();
  ASSERT_EQ(a.size(), 3);
  EXPECT_EQ(a[0].toObject(), (QJsonObject{{"page", "UTENTI"},
                                          {"table", "CDSet_Utenti"},
                                          {"record", "2"},
                                          {"field", "_Codice"},
                                          {"left", "------"},
                                          {"right", "918273"}}));
  EXPECT_EQ(a[1].toObject().value("right"), QJsonValue(7));
  EXPECT_EQ(a[2].toObject().value("record"), QJsonValue());

  // The same installation from another catalogue file.
  const QString other = dir.filePath("altro.cds");
  const QString json2 = dir.filePath("2.json");
  ASSERT_EQ(cli(QStringList{"export-json", "-o", json2} + installation(2)).code, 0);
  ASSERT_EQ(cli({"import-json", json2, "--catalogue", other}).code, 0);
  const CliRun across = cli(
      QStringList{"diff", "--with-installation", "1", "--with-catalogue", other} + installation(1));
  EXPECT_EQ(across.code, 1) << across.err.toStdString();
  EXPECT_EQ(across.out, kThreeLines);

  // Equal: status 0 and nothing printed; the customer name only with --all-fields.
  ASSERT_EQ(cli({"set", "--installation", "1", "--table", "CDSet_Velmora", "--record", "1",
                 "--field", "_NomeCliente", "--value", "Rossi", "--catalogue", catalogue})
                .code,
            0);
  const CliRun same =
      cli(QStringList{"diff", "--with-installation", "1", "--with-catalogue", catalogue} +
          installation(1));
  EXPECT_EQ(same.code, 0);
  EXPECT_TRUE(same.out.isEmpty());
  const CliRun all =
      cli(QStringList{"diff", "--with-installation", "2", "--all-fields"} + installation(1));
  EXPECT_EQ(all.out.size(), 4);
  EXPECT_TRUE(all.out.filter("_NomeCliente").size() == 1);

  // Usage and lookup failures have their own statuses.
  EXPECT_EQ(cli(QStringList{"diff"} + installation(1)).code, 2);
  EXPECT_EQ(
      cli(QStringList{"diff", "--with-installation", "2", "--page", "3"} + installation(1)).code,
      2);
  EXPECT_EQ(cli(QStringList{"diff", "--with-installation", "9"} + installation(1)).code, 4);
  EXPECT_EQ(cli(QStringList{"diff", "--with-installation", "2", "--with-catalogue",
                            dir.filePath("none.cds")} +
                installation(1))
                .code,
            3);
}

TEST_F(DiffCli, AgainstThePanelNeverWritesTheCatalogue) {
  SimProgram sim({});
  ASSERT_FALSE(sim.pty.isEmpty());
  // The panel holds installation 2: installation 1 differs from it in the three fields.
  ASSERT_EQ(
      cli(QStringList{"send", "--all", "--serial", sim.pty, "--baud", "115200"} + installation(2))
          .code,
      0);
  const QByteArray before = digest(catalogue);
  const CliRun d1 = cli(QStringList{"diff"} + installation(1) + panel(sim));
  EXPECT_EQ(d1.code, 1) << d1.err.toStdString();
  EXPECT_EQ(d1.out, kThreeLines);
  // One page reads only its sections: the users page carries the user code.
  const CliRun users = cli(QStringList{"diff", "--page", "0"} + installation(1) + panel(sim));
  EXPECT_EQ(users.code, 1);
  EXPECT_EQ(users.out, QStringList{"UTENTI  CDSet_Utenti  2  _Codice  ------  918273"});
  // After a send of installation 1 the panel holds exactly what it holds.
  ASSERT_EQ(
      cli(QStringList{"send", "--all", "--serial", sim.pty, "--baud", "115200"} + installation(1))
          .code,
      0);
  const CliRun d2 = cli(QStringList{"diff"} + installation(1) + panel(sim));
  EXPECT_EQ(d2.code, 0) << d2.out.join('\n').toStdString() << d2.err.toStdString();
  EXPECT_TRUE(d2.out.isEmpty());
  EXPECT_EQ(digest(catalogue), before) << "the catalogue is never written by a diff";
  EXPECT_FALSE(QFile::exists(catalogue + ".lock"));

  // What a receive saved is what the panel holds.
  ASSERT_EQ(cli(QStringList{"receive", "--all", "--yes", "--serial", sim.pty, "--baud", "115200"} +
                installation(2))
                .code,
            0);
  const CliRun d3 = cli(QStringList{"diff", "--verbose"} + installation(2) + panel(sim));
  EXPECT_EQ(d3.code, 0) << d3.out.join('\n').toStdString();
  // The comparison and the transfers share the panel session's image store: the image the
  // receive kept agrees with the first read of (nearly) every page, which is then not read
  // again. Without an image (installation 1 was only sent plainly) every page is read twice.
  const CliRun d4 = cli(QStringList{"diff", "--verbose"} + installation(1) + panel(sim));
  EXPECT_TRUE(d4.err.contains("verifica: nuova lettura")) << d4.err.toStdString();
  EXPECT_LT(d3.errLines().size() * 10, d4.errLines().size() * 6)
      << "one progress line per page read: " << d3.errLines().size() << " against "
      << d4.errLines().size();
}

TEST_F(DiffCli, ReadFailingHalfWayLeavesTheCatalogueByteIdentical) {
  // The panel breaks off at the outputs' zone links (status 131): the read stops half-way, after
  // the peripherals, the inputs and most output sections have been read into the copy.
  SimProgram sim({"--status-for", "19:131"});
  ASSERT_FALSE(sim.pty.isEmpty());
  const QByteArray before = digest(catalogue);
  const QStringList files = QDir(dir.path()).entryList(QDir::Files);
  const CliRun d = cli(QStringList{"diff", "--verbose"} + installation(2) + panel(sim));
  EXPECT_EQ(d.code, 4) << d.err.toStdString();
  EXPECT_TRUE(d.out.isEmpty());
  EXPECT_TRUE(d.err.contains("Configurazione: uscite collegate, parte:"))
      << "the read went half-way";
  EXPECT_TRUE(d.err.contains("nulla è stato confrontato")) << d.err.toStdString();
  EXPECT_EQ(digest(catalogue), before);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), files) << "no file left beside it";
}

// The checksum lets most damaged answers through, so a panel read once over a noisy line shows
// differences it does not have: diff --with-panel reads every page until two reads agree. The
// panel holds installation 2: installation 2 shows nothing, installation 1 its three fields.
TEST_F(DiffCli, AgainstThePanelOverANoisyLineShowsOnlyRealDifferences) {
  const QString memory = dir.filePath("panel.mem");
  {
    SimProgram sim({"--memory", memory});
    ASSERT_EQ(
        cli(QStringList{"send", "--all", "--serial", sim.pty, "--baud", "115200"} + installation(2))
            .code,
        0);
  }
  const struct {
    int installation;
    int status;
    QStringList out;
  } cases[] = {{2, 0, {}}, {1, 1, kThreeLines}};
  for (const char* seed : {"1", "2"}) {
    SimProgram sim({"--memory", memory, "--corrupt", "0.05", "--seed", seed});
    ASSERT_FALSE(sim.pty.isEmpty());
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string("seed ") + seed + ", installation " +
                   std::to_string(c.installation));
      const CliRun d = cli(QStringList{"diff"} + installation(c.installation) + panel(sim));
      EXPECT_EQ(d.code, c.status) << d.err.toStdString();
      EXPECT_EQ(d.out, c.out) << d.out.join('\n').toStdString();
    }
  }
}
