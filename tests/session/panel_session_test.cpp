// The panel session end to end against the in-process simulated panel, with its waits on its
// link thread as in the window: a verified send, a checked receive that leans on the image the
// send kept, and the comparison of the panel with the installation.
#include "session/panel_session.h"

#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/panel_compare.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace velmora::session {
namespace {

namespace fv = model::f::Velmora;
namespace fp = model::f::ParVari;
using programming::CheckedTransfer;

bool spinUntil(const std::function<bool()>& done, int ms = 60000) {
  QElapsedTimer t;
  t.start();
  while (!done()) {
    if (t.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// What a checked transfer came to, taken while checkedEnded() is emitted.
struct Outcome {
  bool ended = false;
  bool succeeded = false;
  CheckedTransfer::Problem problem = CheckedTransfer::Problem::None;
  int pagesVerified = 0;
  int reads = 0;
};

struct Session : ::testing::Test {
  QTemporaryDir dir;
  model::RecordingPrompter prompter;
  model::DataModule dm;
  sim::PanelSim panel;
  PanelSession session{dm, PanelSession::Waits::OnLinkThread};
  Outcome outcome;
  int comparisons = 0;
  bool compared = false;

  Session() {
    model::installRules(dm, prompter);
    model::addDataSet(dm, 4); // the simulated panel's own model
    model::selectSystem(4);
    setField(model::Ds::Velmora, fv::PswTeleGestione, QStringLiteral("000000"));
    // Set before the person's side is attached, as the command line does.
    session.setCatalogueFile([this] { return dir.filePath(QStringLiteral("impianti.cds")); });
    session.attach(prompter, nullptr);
    session.setSimulatorFactory([this](int) { return std::make_unique<sim::SimLink>(panel); });
    session.openSimulator(4, QString());
    QObject::connect(&session, &PanelSession::checkedEnded, [this] {
      const CheckedTransfer& t = *session.checked();
      outcome = {true, t.succeeded(), t.problem(), t.pagesVerified(), t.reads()};
    });
    QObject::connect(&session, &PanelSession::comparisonEnded, [this](bool ok) {
      ++comparisons;
      compared = ok;
    });
  }
  void setField(model::Ds table, int field, const QString& value) {
    engine::DataSet& t = dm[table];
    t.edit();
    t.setString(field, value);
    t.post();
  }
  QString siren() { return dm[model::Ds::ParVari].asString(fp::TempoSirena); }
  // Runs a checked transfer to its end.
  Outcome checked(int code, int direction, bool verify) {
    outcome = {};
    CheckedTransfer::Options options;
    options.verify = verify;
    EXPECT_TRUE(session.startChecked(code, direction, options));
    EXPECT_TRUE(spinUntil([this] { return outcome.ended && !session.busy(); }));
    EXPECT_FALSE(session.checkedRunning());
    return outcome;
  }
  std::vector<programming::FieldDifference> compare() {
    const int before = comparisons;
    EXPECT_TRUE(session.startComparison());
    EXPECT_TRUE(session.comparing());
    EXPECT_TRUE(spinUntil([&] { return comparisons > before; }));
    EXPECT_TRUE(compared) << prompter.warnings.join('\n').toStdString();
    EXPECT_FALSE(session.comparing());
    return session.differences();
  }
};

TEST_F(Session, WithoutALinkChosenATransferAsksForOneAndStartsNothing) {
  int asked = 0;
  QObject::connect(&session, &PanelSession::linkNeeded, [&] { ++asked; });
  EXPECT_FALSE(session.startTransfer(programming::kReceiveAll, programming::kRead));
  EXPECT_FALSE(session.startComparison());
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(session.busy());
  EXPECT_EQ(panel.requests(), 0);
}

TEST_F(Session, VerifiedSendThenReceiveAgainstTheImageItKept) {
  session.chooseLink(PanelSession::LinkKind::Simulator);
  setField(model::Ds::ParVari, fp::TempoSirena, QStringLiteral("7"));
  const Outcome sent = checked(programming::kSendAll, programming::kWrite, true);
  EXPECT_TRUE(sent.succeeded);
  EXPECT_GT(sent.pagesVerified, 0) << "every page written was read back";
  EXPECT_TRUE(session.storeError().isEmpty()) << session.storeError().toStdString();
  ASSERT_TRUE(session.knownImage().has_value()) << "a verified send keeps the panel's image";

  // The installation changes on the PC only; a receive brings the panel's value back. A page
  // read once that equals the image the send kept is agreed.
  setField(model::Ds::ParVari, fp::TempoSirena, QStringLiteral("30"));
  const Outcome received = checked(programming::kReceiveAll, programming::kRead, true);
  EXPECT_TRUE(received.succeeded);
  EXPECT_EQ(received.problem, CheckedTransfer::Problem::None);
  EXPECT_GT(received.pagesVerified, 0);
  // Only the pages a send does not write (and the panel's clock) are read twice.
  EXPECT_GE(received.reads, received.pagesVerified);
  EXPECT_LT(received.reads, received.pagesVerified + received.pagesVerified / 10)
      << "the kept image agreed with the first read of nearly every page";
  EXPECT_EQ(siren(), QStringLiteral("7"));
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
}

TEST_F(Session, ComparisonShowsOnlyWhatThePanelHoldsOtherwiseAndChangesNothing) {
  session.chooseLink(PanelSession::LinkKind::Simulator);
  ASSERT_TRUE(checked(programming::kSendAll, programming::kWrite, false).succeeded);
  // The panel holds exactly what the send wrote: nothing differs.
  EXPECT_TRUE(compare().empty());

  setField(model::Ds::ParVari, fp::TempoSirena, QStringLiteral("9"));
  const quint64 writes = dm.writeCount();
  const QByteArray memory = panel.memory();
  const auto list = compare();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].table, model::Ds::ParVari);
  EXPECT_EQ(list[0].field, int(fp::TempoSirena));
  EXPECT_EQ(list[0].left.toVariant().toString(), QStringLiteral("9"));
  EXPECT_EQ(list[0].right.toVariant().toString(), QStringLiteral("45"));
  EXPECT_EQ(dm.writeCount(), writes) << "the installation is never written by a comparison";
  EXPECT_EQ(panel.memory(), memory) << "nor the panel";
  EXPECT_EQ(siren(), QStringLiteral("9"));
  EXPECT_FALSE(dm.schedulerFlags().busy);
}

} // namespace
} // namespace velmora::session
