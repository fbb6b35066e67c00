// "Confronta con centrale" against the demo's simulated panel: the read runs off the window
// thread into a copy, the difference window lists what differs, filters, copies CSV, and a
// double click opens the page on the record.
#include "gui/editor/window_rig.h"

#include "gui/marking_translator.h"
#include "gui/transfer/difference_window.h"
#include "model/jsondump.h"
#include "model/schema_data.h"
#include "programming/scheduler.h"
#include "sim/demo_link.h"

#include <QClipboard>
#include <QJsonValue>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace velmora::gui::transfer::test {

using model::Ds;
namespace U = model::f::Utenti;
using gui::editor::test::spinUntil;
using gui::editor::test::WindowRig;
using sim::DemoPanelLink;

TEST(CompareWindow, ListsWhatThePanelHoldsOtherwiseWithoutTouchingTheInstallation) {
  WindowRig r(3, true);
  r.useSimulator();
  r.w->sendAll();
  ASSERT_TRUE(r.waitIdle());
  ASSERT_EQ(r.scheduler().lastEndState(), programming::kEndMarker);

  // The installation changes after the send: the user code of record 2.
  engine::DataSet& users = r.dm[Ds::Utenti];
  ASSERT_TRUE(users.locate(U::ID, qint32(2)));
  const QString panelCode = users.asString(U::Codice);
  users.setString(U::Codice, QStringLiteral("918273"));
  users.post();
  users.first();
  auto installationJson = [&] {
    return model::rowJson(model::tableInfo(Ds::Velmora), *r.dm.master().currentRow());
  };
  const QByteArray before = installationJson();

  int ticks = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&] { ++ticks; });
  beat.start(10);
  r.w->findAction(QStringLiteral("ActionConfronta"))->trigger();
  // The window's own transfers wait for the comparison.
  r.w->sendAll();
  EXPECT_FALSE(r.scheduler().active());
  DifferenceWindow* dw = nullptr;
  ASSERT_TRUE(spinUntil([&] { return (dw = r.w->findChild<DifferenceWindow*>()) != nullptr; }));
  beat.stop();
  EXPECT_GT(ticks, 0) << "the window kept its turn while the panel was read";
  EXPECT_EQ(installationJson(), before) << "the read went into a copy";
  EXPECT_EQ(r.prompter.informations.last(), QStringLiteral("Operazione conclusa con successo"));

  QTableWidget* grid = dw->grid();
  ASSERT_EQ(grid->rowCount(), 1);
  QStringList row;
  for (int c = 0; c < grid->columnCount(); ++c) row << grid->item(0, c)->text();
  EXPECT_EQ(row, (QStringList{"UTENTI", "", "2", "CODICE", "918273", panelCode}));

  // The filter hides what does not match; "Copia" takes the rows shown.
  QTest::keyClicks(dw->filterBox(), QStringLiteral("zzz"));
  EXPECT_EQ(dw->visibleRows(), 0);
  dw->filterBox()->clear();
  QTest::keyClicks(dw->filterBox(), QStringLiteral("codice"));
  EXPECT_EQ(dw->visibleRows(), 1);
  QTest::mouseClick(dw->findChild<QPushButton*>(QStringLiteral("BtnCopia")), Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(),
            QStringLiteral("Pagina;Tabella;N°;Campo;Valore PC;Valore centrale\r\n"
                           "UTENTI;;2;CODICE;918273;%1\r\n")
                .arg(panelCode));

  // A double click opens the page with the record current.
  r.w->pageControl()->setCurrentIndex(5);
  dw->openRow(0);
  EXPECT_EQ(r.w->pageControl()->currentIndex(), 0);
  EXPECT_EQ(users.asInt(U::ID), 2);

  // The window's own transfers work as before.
  r.w->receivePage();
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.scheduler().lastEndState(), programming::kEndMarker);
  EXPECT_EQ(users.asString(U::Codice), panelCode) << "page 0 received into the installation";
}

} // namespace velmora::gui::transfer::test

namespace velmora::gui::transfer::test {

TEST(CompareWindow, ARefusedReadShowsNoListAndLeavesTheWindowsTransfersWorking) {
  WindowRig r(3, true);
  // A panel whose remote-management code is another: the log-in of the read is refused.
  r.com().session().setSimulatorFactory([](int model) -> std::unique_ptr<link::Link> {
    return std::make_unique<DemoPanelLink>(model, QByteArray("999999"), 0);
  });
  r.useSimulator();
  const QByteArray before =
      model::rowJson(model::tableInfo(Ds::Velmora), *r.dm.master().currentRow());
  r.w->compareWithPanel();
  ASSERT_TRUE(spinUntil([&] { return !r.w->comparing(); }));
  EXPECT_EQ(r.w->findChild<DifferenceWindow*>(), nullptr);
  EXPECT_EQ(model::rowJson(model::tableInfo(Ds::Velmora), *r.dm.master().currentRow()), before);

  const QString refusal = r.prompter.warnings.value(r.prompter.warnings.size() - 1);
  EXPECT_FALSE(refusal.isEmpty());

  // The exchange is the window's own scheduler's again (a sanitizer build sees any use of the
  // comparison's): a transfer of its own runs to the same end.
  r.prompter.clear();
  r.w->pageControl()->setCurrentIndex(3);
  r.w->receivePage();
  ASSERT_TRUE(r.waitIdle());
  EXPECT_EQ(r.prompter.warnings, QStringList{refusal});
}

} // namespace velmora::gui::transfer::test

namespace velmora::gui::transfer::test {

// The value words and the value-list items of the list read in the running language; numbers
// and empty values as they are.
TEST(DifferenceTexts, ValueWordsAndListItemsReadInTheRunningLanguage) {
  const velmora::test::MarkingTranslator marking({"ValueList", "DifferenceWindow"});
  const struct {
    QJsonValue value;
    const char* text;
  } cases[] = {{QJsonValue(QStringLiteral("Interna")), "[Interna]"},
               {QJsonValue(true), "[Sì]"},
               {QJsonValue(false), "[No]"},
               {QJsonValue(12), "12"},
               {QJsonValue(), ""}};
  for (const auto& c : cases)
    EXPECT_EQ(differenceValueText(c.value), QString::fromUtf8(c.text)) << c.text;
}

} // namespace velmora::gui::transfer::test
