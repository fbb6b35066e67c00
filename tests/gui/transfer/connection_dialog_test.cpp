// The connection dialog driven offscreen: which groups each link choice shows, the settings
// labels, the empty choice, and the cloud identifier check.
#include "gui/editor/window_rig.h"

#include "link/cloud_connect.h"
#include "model/fields.h"
#include "sim/demo_link.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::gui::transfer::test {

using gui::editor::test::WindowRig;
namespace {

// Looks up a descendant of w by object name, returning null when no widget of type T carries that
// name.
template <class T> T* child(QWidget* w, const char* name) {
  return w->findChild<T*>(QString::fromLatin1(name));
}

// The combo starts with an empty entry, then the added ports, with the cloud and simulator entries
// last. The cloud entry shows Italian text, while its item data holds the choice stored in the
// settings.
TEST(ConnectionDialog, EachChoiceShowsItsGroups) {
  WindowRig r;
  ConnectionDialog& d = r.com();
  d.addPortName(QStringLiteral("/dev/ttyVELMORA0"));
  d.show();
  auto* combo = child<QComboBox>(&d, "ComboBox1");
  EXPECT_EQ(combo->itemText(0), QString());
  EXPECT_GE(combo->findText(QStringLiteral("/dev/ttyVELMORA0")), 1);
  // The cloud choice reads in Italian; the choice kept in the settings stays as it is.
  EXPECT_EQ(combo->itemText(combo->count() - 2), QStringLiteral("TELEGESTIONE"));
  EXPECT_EQ(combo->itemData(combo->count() - 2).toString(), QStringLiteral("REMOTE MANAGEMENT"));
  EXPECT_EQ(combo->itemText(combo->count() - 1), QStringLiteral("SIMULATORE"));
  // A serial port choice shows GroupBox3, the cloud choice shows GroupBox2 and GroupBox4, and the
  // empty choice shows none of them. The empty row is repeated after the port to check that the
  // groups hide again, and Connect stays enabled throughout.
  const struct {
    const char* choice;
    bool serial, cloud;
  } rows[] = {{"", false, false},
              {"REMOTE MANAGEMENT", false, true},
              {"/dev/ttyVELMORA0", true, false},
              {"", false, false}};
  for (const auto& row : rows) {
    d.setLinkChoice(QString::fromLatin1(row.choice));
    EXPECT_EQ(d.linkChoice(), QString::fromLatin1(row.choice));
    EXPECT_EQ(child<QGroupBox>(&d, "GroupBox3")->isVisible(), row.serial) << row.choice;
    EXPECT_EQ(child<QGroupBox>(&d, "GroupBox2")->isVisible(), row.cloud) << row.choice;
    EXPECT_EQ(child<QGroupBox>(&d, "GroupBox4")->isVisible(), row.cloud) << row.choice;
    EXPECT_TRUE(child<QPushButton>(&d, "Connect")->isEnabled());
  }
  EXPECT_EQ(d.windowTitle(), QStringLiteral("VMR for (R-T-SERIES) "));
}

// The wait bar runs from 50 to 600 ms in steps of 10. One step from the starting 180 gives 190,
// which Label2 shows and the exchange takes as its timeout. The interval bar does the same for
// Label6 and the interval in seconds.
TEST(ConnectionDialog, ScrollBarsRewriteTheirLabelsAndSettings) {
  WindowRig r;
  ConnectionDialog& d = r.com();
  auto* bar1 = child<QScrollBar>(&d, "ScrollBar1");
  auto* bar2 = child<QScrollBar>(&d, "ScrollBar2");
  EXPECT_EQ(child<QLabel>(&d, "Label2")->text(), QStringLiteral("TEMPO DI ATTESA:  180 ms"));
  EXPECT_EQ(child<QLabel>(&d, "Label6")->text(), QStringLiteral("INTERVALLO:  5 sec."));
  EXPECT_EQ(bar1->minimum(), 50);
  EXPECT_EQ(bar1->maximum(), 600);
  EXPECT_EQ(bar1->singleStep(), 10);
  bar1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(child<QLabel>(&d, "Label2")->text(), QStringLiteral("TEMPO DI ATTESA:  190 ms"));
  EXPECT_EQ(d.session().exchange().timeoutMs(), 190);
  bar2->setValue(10);
  EXPECT_EQ(child<QLabel>(&d, "Label6")->text(), QStringLiteral("INTERVALLO:  10 sec."));
  EXPECT_EQ(d.session().exchange().intervalSeconds(), 10);
}

// With no link chosen, Connect only hides the dialog: no link is set and no warning is given. A
// later receive, confirmed through answerYes, shows the dialog again without leaving the driver
// busy.
TEST(ConnectionDialog, EmptyChoiceOnlyHidesAndALaterTransferShowsItAgain) {
  WindowRig r;
  ConnectionDialog& d = r.com();
  d.setLinkChoice(QString());
  d.show();
  QTest::mouseClick(child<QPushButton>(&d, "Connect"), Qt::LeftButton);
  EXPECT_FALSE(d.isVisible());
  EXPECT_FALSE(d.session().exchange().hasLink());
  EXPECT_TRUE(r.prompter.warnings.isEmpty());
  r.prompter.answerYes = true;
  r.w->receiveAll();
  EXPECT_TRUE(d.isVisible()) << "a transfer without a chosen link shows the dialog";
  EXPECT_FALSE(r.com().session().driver().busy());
}

// The identifier is typed in upper case and capped at 32 characters. With 31 of them, Connect
// gives one information message, makes no cloud link and keeps the dialog open, while the text has
// already gone into the master record's Net_IDCode.
TEST(ConnectionDialog, UidOf31CharactersNeverConnects) {
  WindowRig r;
  ConnectionDialog& d = r.com();
  d.setLinkChoice(QStringLiteral("REMOTE MANAGEMENT"));
  d.show();
  auto* uid = child<QLineEdit>(&d, "DBEditNet_IDCode");
  uid->setFocus();
  uid->clear();
  QTest::keyClicks(uid, QString(31, u'a'));
  EXPECT_EQ(uid->text(), QString(31, u'A')) << "the identifier is typed in upper case";
  QTest::keyClicks(uid, QStringLiteral("bc"));
  EXPECT_EQ(uid->text().size(), 32) << "at most 32 characters";
  uid->setText(QString(31, u'A'));
  QTest::mouseClick(child<QPushButton>(&d, "Connect"), Qt::LeftButton);
  EXPECT_EQ(r.prompter.informations, QStringList{"Inserire i dati relativi alla centrale"});
  EXPECT_EQ(d.session().cloudLink(), nullptr);
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(r.dm.master().asString(model::f::Velmora::Net_IDCode), QString(31, u'A'))
      << "the edit is bound to the installation";
}

// A port name that cannot be opened gives exactly one warning and leaves the session with neither
// a serial link nor a link on the exchange.
TEST(ConnectionDialog, PortThatCannotBeOpenedShowsItsErrorAndIsDropped) {
  WindowRig r;
  ConnectionDialog& d = r.com();
  d.setLinkChoice(QStringLiteral("/dev/ttyVELMORA_NONE"));
  d.connectChosenLink();
  ASSERT_EQ(r.prompter.warnings.size(), 1);
  EXPECT_EQ(d.session().serialLink(), nullptr);
  EXPECT_FALSE(d.session().exchange().hasLink());
}

} // namespace
} // namespace velmora::gui::transfer::test
