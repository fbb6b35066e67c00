// What the program's own window does with the panel: the clock sent by command 29 follows
// "Ora Corrente" of page 5, the relay address is the one typed on page 16, and live status
// lights the lamps of page 13. The windows are the ones the workspace builds; the panel is the
// velmora-panel-sim program on a pseudo-terminal, its memory kept in a file.
#include "app/fixture.h"

#include "gui/common/led.h"
#include "gui/status/status_view.h"
#include "gui/transfer/connection_dialog.h"
#include "programming/codec_system.h"
#include "sim/panel_sim.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTcpServer>
#include <QTimeEdit>

#include <cstdlib>

namespace velmora::gui::editor::test {

using gui::transfer::ConnectionDialog;
namespace {

using model::Ds;

const QString kSimProgram = QStringLiteral(VELMORA_BIN_DIR "/src/cli/velmora-panel-sim");

class ProgramWindow : public fixture::SessionTest {
protected:
  void SetUp() override {
    prepare({{QStringLiteral("Rossi"), 3}});
    startSession();
    openInstallation(0);
  }
  void TearDown() override {
    if (sim_.state() != QProcess::NotRunning) {
      EXPECT_TRUE(waitIdle(30000));
      sim_.terminate();
      sim_.waitForFinished(5000);
    }
  }
  ConnectionDialog& com() { return *main().connectionDialog(); }
  template <class W> W* find(const char* name) {
    W* w = main().findChild<W*>(QString::fromLatin1(name));
    EXPECT_TRUE(w) << name;
    return w;
  }
  // Makes the page and the sub-pages holding `w` the current ones, as clicking their tabs does.
  static void bringForward(QWidget* w) {
    for (QWidget* p = w; p && p->parentWidget(); p = p->parentWidget())
      if (auto* tabs = qobject_cast<QTabWidget*>(p->parentWidget()->parentWidget()))
        if (tabs->indexOf(p) >= 0) tabs->setCurrentWidget(p);
    QApplication::processEvents();
  }
  // The simulated panel program on a pseudo-terminal, its memory kept in a file (which starts
  // as `panel` holds it), connected through the dialog as the installer does.
  void connectPanel(const sim::PanelSim& panel = sim::PanelSim()) {
    if (!QFile::exists(kSimProgram)) GTEST_SKIP() << "velmora-panel-sim is not built";
    ASSERT_TRUE(panel.saveMemory(memoryFile(), nullptr));
    sim_.start(kSimProgram, {"--pty", "--baud", "115200", "--turnaround", "1", "--model", "3",
                             "--code", "258314", "--memory", memoryFile()});
    ASSERT_TRUE(sim_.waitForReadyRead(10000));
    const QString pty = QString::fromUtf8(sim_.readLine()).trimmed();
    ConnectionDialog& d = com();
    d.show();
    d.setLinkChoice(pty);
    d.findChild<QRadioButton*>(QStringLiteral("RadioFast"))->setChecked(true);
    QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Connect")), Qt::LeftButton);
    ASSERT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  }
  QString memoryFile() const { return QDir(folder()).filePath(QStringLiteral("panel.bin")); }
  // Until the transfer is over (every pass of a checked transfer: a verified one has several)
  // and the pages take edits again.
  bool waitIdle(int ms = 60000) {
    // Idle as the installer sees it: the transfer over and the pages editable again.
    return QTest::qWaitFor(
        [this] {
          return !com().session().driver().busy() && !main().checkedTransferRunning() &&
                 !main().editingLocked();
        },
        ms);
  }
  // The seven clock bytes the last send of command 29 left in the panel.
  QByteArray panelClockBytes() {
    sim::PanelSim panel;
    EXPECT_TRUE(panel.loadMemory(memoryFile(), nullptr));
    return panel.page(programming::kClockCommand, 0).mid(programming::kClockOffset, 7);
  }
  QDateTime panelClock() {
    const QByteArray c = panelClockBytes();
    const auto b = [&](int i) { return int(quint8(c[i])); };
    return QDateTime(QDate(2000 + b(3), b(2), b(1)), QTime(b(4), b(5), b(6)));
  }
  void sendPageFive() {
    main().pageControl()->setCurrentIndex(gui::editor::MainWindow::kPageParams);
    prompter.clear();
    main().sendPage();
    ASSERT_TRUE(waitIdle());
    // Verified by default: the pages sent are read back.
    ASSERT_EQ(prompter.informations.size(), 1) << prompter.warnings.join('\n').toStdString();
    ASSERT_TRUE(prompter.informations[0].startsWith(
        QStringLiteral("Operazione conclusa con successo\r\nDati verificati: ")))
        << prompter.informations[0].toStdString();
  }

  QProcess sim_;
};

TEST_F(ProgramWindow, OraCorrenteChoosesTheClockThatCommand29Sends) {
  auto* now = find<QCheckBox>("CheckOraCorrente");
  auto* label = find<QLabel>("LabelOraPC");
  auto* date = find<QDateEdit>("edit_Data");
  auto* time = find<QTimeEdit>("edit_Ora");
  ASSERT_TRUE(now && label && date && time);
  bringForward(now);
  ASSERT_TRUE(now->isVisible());
  connectPanel();
  if (IsSkipped() || HasFatalFailure()) return;
  engine::DataSet& pv = session->dm()[Ds::ParVari];
  const int dateField = pv.field(u"_Data"), timeField = pv.field(u"_Ora");
  const QVariant storedDate = pv.isNull(dateField) ? QVariant() : QVariant(pv.asDate(dateField));

  // Ticked from the start: the fields show the computer's date and time (they are not edited
  // meanwhile), and a send sets the panel to the computer's clock.
  EXPECT_TRUE(now->isChecked());
  EXPECT_FALSE(date->isEnabled());
  EXPECT_FALSE(time->isEnabled());
  const QString shown = label->text();
  ASSERT_TRUE(QTest::qWaitFor([&] { return label->text() != shown; }, 3000))
      << "the PC clock runs on the page";
  EXPECT_LE(std::abs(QDateTime(date->date(), time->time()).secsTo(QDateTime::currentDateTime())),
            3);
  EXPECT_EQ(pv.isNull(dateField) ? QVariant() : QVariant(pv.asDate(dateField)), storedDate)
      << "showing the PC's time writes nothing into the tables";
  EXPECT_FALSE(main().modified());
  sendPageFive();
  EXPECT_LE(std::abs(panelClock().secsTo(QDateTime::currentDateTime())), 5);

  // Unticked: the date and time typed beside it go to the panel.
  QTest::mouseClick(now, Qt::LeftButton);
  ASSERT_FALSE(now->isChecked());
  ASSERT_TRUE(date->isEnabled() && time->isEnabled());
  const QDateTime set(QDate(2031, 3, 4), QTime(5, 6, 7));
  date->setDate(set.date());
  QTest::keyClick(date, Qt::Key_Return);
  time->setTime(set.time());
  QTest::keyClick(time, Qt::Key_Return);
  EXPECT_EQ(pv.asDate(dateField), set.date());
  EXPECT_EQ(pv.asTime(timeField), set.time());
  sendPageFive();
  const auto expected = programming::panelClockBytes(set);
  EXPECT_EQ(panelClockBytes(),
            QByteArray(reinterpret_cast<const char*>(expected.data()), int(expected.size())));

  // Ticked again: the fields follow the PC once more, the stored ones stay, the PC clock is sent.
  QTest::mouseClick(now, Qt::LeftButton);
  ASSERT_TRUE(now->isChecked());
  EXPECT_LE(std::abs(QDateTime(date->date(), time->time()).secsTo(QDateTime::currentDateTime())),
            3);
  EXPECT_EQ(pv.asDate(dateField), set.date());
  EXPECT_EQ(pv.asTime(timeField), set.time());
  sendPageFive();
  EXPECT_LE(std::abs(panelClock().secsTo(QDateTime::currentDateTime())), 5);
}

TEST_F(ProgramWindow, RelayIsReachedAtTheAddressTypedOnPage16) {
  // A listener in place of the relay: the dialog's connection attempt arrives here (and then
  // fails, as nothing answers the TLS handshake).
  QTcpServer relay;
  ASSERT_TRUE(relay.listen(QHostAddress::LocalHost));
  QSignalSpy reached(&relay, &QTcpServer::newConnection);

  main().pageControl()->setCurrentIndex(gui::editor::MainWindow::kPageNetwork);
  QGroupBox* cloud = main().cloudGroup();
  ASSERT_TRUE(cloud);
  bringForward(cloud);
  main().activateWindow(); // the hidden toggles are the window's shortcuts
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main(), 1000));
  EXPECT_FALSE(cloud->isVisible());
  QTest::keyClick(&main(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(cloud->isVisible()) << "Ctrl+Shift+F9 shows the cloud group";
  auto* url = find<QLineEdit>("EditURL");
  auto* port = find<QLineEdit>("EditPORT");
  ASSERT_TRUE(url && port);
  bringForward(url);
  ASSERT_TRUE(url->isVisible()) << "the relay address is shown with the cloud group";
  url->clear();
  QTest::keyClicks(url, QStringLiteral("127.0.0.1"));
  port->clear();
  QTest::keyClicks(port, QString::number(relay.serverPort()));

  ConnectionDialog& d = com();
  d.setLinkChoice(QStringLiteral("REMOTE MANAGEMENT"));
  d.show();
  d.findChild<QLineEdit*>(QStringLiteral("DBEditNet_IDCode"))->setText(QString(32, u'B'));
  QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("Connect")), Qt::LeftButton);
  EXPECT_TRUE(d.connecting());
  EXPECT_TRUE(reached.wait(10000)) << "nothing connected to the typed address";
  ASSERT_TRUE(QTest::qWaitFor([&] { return !d.connecting(); }, 30000));
  EXPECT_EQ(prompter.informations.value(prompter.informations.size() - 1),
            QStringLiteral("disconnesso !!!!"));
  EXPECT_EQ(d.session().cloudLink(), nullptr);

  d.hide();
  main().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main(), 1000));
  QTest::keyClick(&main(), Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(cloud->isVisible()) << "a second Ctrl+Shift+F9 hides it again";
  EXPECT_FALSE(url->isVisible());
}

TEST_F(ProgramWindow, LiveStatusLightsTheLampsOfPage13) {
  // The panel reports input 5 open and output 2 on.
  sim::PanelSim panel;
  QByteArray status = panel.page(1, 0);
  status[0] = char(1 << 4);
  status[8] = char(1 << 1);
  panel.setPage(1, 0, status);
  connectPanel(panel);
  if (IsSkipped() || HasFatalFailure()) return;
  main().pageControl()->setCurrentIndex(gui::editor::MainWindow::kPageTest);
  auto* view =
      main().page(gui::editor::MainWindow::kPageTest)->findChild<gui::status::StatusView*>();
  ASSERT_TRUE(view);
  gui::Led* open = view->LEDInputs[4];
  gui::Led* closed = view->LEDInputs[3];
  ASSERT_FALSE(open->value());

  QAction* live = main().findAction(QStringLiteral("Action4"));
  ASSERT_TRUE(live && live->isEnabled());
  live->trigger(); // "CONNETTI TEST"
  ASSERT_TRUE(live->isChecked());
  ASSERT_TRUE(QTest::qWaitFor([&] { return open->value(); }, 30000))
      << "no status read lit the lamp";
  EXPECT_TRUE(view->LEDOutputs[1]->value());
  EXPECT_FALSE(closed->value());
  EXPECT_FALSE(view->LEDOutputs[0]->value());
  // What the installer sees: the lamp in its colour, the one beside it not.
  const QImage shot = view->grab().toImage();
  const auto pixel = [&](QWidget* w) {
    const QPoint at = w->mapTo(view, w->rect().center()) * shot.devicePixelRatio();
    return shot.pixelColor(at);
  };
  EXPECT_EQ(pixel(open), QColor(255, 0, 0));
  EXPECT_NE(pixel(closed), QColor(255, 0, 0));

  live->trigger();
  EXPECT_FALSE(live->isChecked());
  ASSERT_TRUE(waitIdle());
}

} // namespace
} // namespace velmora::gui::editor::test
