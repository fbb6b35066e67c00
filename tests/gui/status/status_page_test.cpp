// The status page and the status bar of the program, built through its workspace, fed by live
// status from the simulated panel: what a device that was never learnt shows, the battery with
// its unit, and versions made of bytes that do not print.
#include "app/fixture.h"

#include "gui/status/status_view.h"
#include "gui/transfer/connection_dialog.h"
#include "session/panel_session.h"
#include "sim/demo_link.h"

#include <QLabel>

namespace {

using namespace velmora;
using gui::status::Radio868;
using gui::status::StatusView;

TEST(StatusTexts, LevelsReadWithTheirUnitOrAsDashes) {
  const struct {
    int percent;
    const char* text;
  } cases[] = {{gui::status::kNoReading, "--"}, {0, "0,0 %"}, {80, "80,0 %"}, {100, "100,0 %"}};
  for (const auto& c : cases)
    EXPECT_EQ(gui::status::levelText(c.percent), QString::fromUtf8(c.text)) << c.percent;
}

class StatusPageTest : public fixture::SessionTest {};

TEST_F(StatusPageTest, UnlearntDevicesBatteryUnitAndUnprintableVersions) {
  prepare({{QStringLiteral("Rossi"), 3}});
  startSession(true);
  openInstallation(0);
  gui::editor::MainWindow& w = main();
  const QByteArray code = master().asString(fixture::fv::PswTeleGestione).toLatin1();
  // A panel with its firmware version unwritten (control bytes), battery level 4 (80 %), no
  // 433 MHz device and one 868 MHz detector (entry 4) reporting battery 30 % and signal 50 %.
  w.session().setSimulatorFactory([code](int model) -> std::unique_ptr<link::Link> {
    auto link = std::make_unique<sim::DemoPanelLink>(model, code, 0);
    sim::PanelSim& panel = link->panel();
    QByteArray page0 = panel.page(1, 0);
    page0.replace(50, 4, QByteArray("\x01\x02\x03\x04", 4));
    page0[58] = char(0x40);
    panel.setPage(1, 0, page0);
    QByteArray page5 = panel.page(1, 5);
    page5[344 - 320 + 3] = char(0x52);
    panel.setPage(1, 5, page5);
    return link;
  });
  gui::transfer::ConnectionDialog& d = *w.connectionDialog();
  d.setLinkChoice(QStringLiteral("SIMULATORE"));
  d.connectChosenLink();

  auto* view = w.findChild<StatusView*>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Image_BATTERY->toolTip(), QStringLiteral("--")) << "nothing read yet";
  w.pageControl()->setCurrentIndex(gui::editor::MainWindow::kPageTest);
  w.setLiveStatus(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->battery() == 80; }, 30000));
  w.setLiveStatus(false);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.session().driver().busy(); }, 30000));

  EXPECT_EQ(view->Image_BATTERY->toolTip(), QStringLiteral("80,0 %"));
  EXPECT_EQ(view->LABELBAT[0]->text(), QStringLiteral("--"));
  EXPECT_EQ(view->LABELSIG[0]->text(), QStringLiteral("--"));
  const gui::status::Group868View& devices = view->group868(Radio868::Devices);
  EXPECT_EQ(devices.battery[3], 30);
  EXPECT_EQ(devices.signal[3], 50);
  EXPECT_EQ(devices.battery[0], gui::status::kNoReading) << "not the 10 % of a zero nibble";
  EXPECT_EQ(view->group868(Radio868::Remotes).battery[0], gui::status::kNoReading);
  EXPECT_EQ(w.statusText(2), QStringLiteral("Ver. FW: -- HW: 1.00"));
}

} // namespace
