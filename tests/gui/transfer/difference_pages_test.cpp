// The difference window of the program, built through its workspace, against the simulated
// panel: what differs reads as the pages show it (page, grid, column captions, Sì/No, value-list
// texts, record numbers), a double click opens the cell, and the page buttons send or receive
// exactly the pages of the selected rows.
#include "app/fixture.h"

#include "gui/editor/table_model.h"
#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "model/datamodule.h"
#include "session/panel_session.h"
#include "sim/demo_link.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>

namespace {

using namespace velmora;
using gui::transfer::DifferenceWindow;
using model::Ds;
namespace U = model::f::Utenti;
namespace I = model::f::Ingressi;
namespace V = model::f::Velmora;

// Counts a button's enablings that come before the transfer's closing message.
struct EnablingsSeen : QObject {
  EnablingsSeen(QWidget* button, const model::RecordingPrompter& prompter)
      : button_(button), prompter_(prompter) {
    button->installEventFilter(this);
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == button_ && e->type() == QEvent::EnabledChange && button_->isEnabled() &&
        prompter_.informations.isEmpty() && prompter_.warnings.isEmpty())
      ++beforeTheEnd;
    return false;
  }
  QWidget* button_;
  const model::RecordingPrompter& prompter_;
  int beforeTheEnd = 0;
};

class DifferencePagesTest : public fixture::SessionTest {
protected:
  gui::editor::MainWindow& w() { return main(); }
  bool idle() {
    return QTest::qWaitFor(
        [&] {
          return !w().session().driver().busy() && !w().checkedTransferRunning() &&
                 !w().editingLocked() && !w().comparing();
        },
        120000);
  }
  // The installation sent to a simulated panel without line time, so the panel holds it.
  void openWithPanel() {
    prepare({{QStringLiteral("Rossi"), 3}});
    startSession(true);
    openInstallation(0);
    const QByteArray code = master().asString(V::PswTeleGestione).toLatin1();
    w().session().setSimulatorFactory([code](int model) -> std::unique_ptr<link::Link> {
      return std::make_unique<sim::DemoPanelLink>(model, code, 0);
    });
    w().setVerifyTransfers(false);
    gui::transfer::ConnectionDialog& d = *w().connectionDialog();
    d.setLinkChoice(QStringLiteral("SIMULATORE"));
    d.connectChosenLink();
    w().sendAll();
    ASSERT_TRUE(idle());
    prompter.clear();
  }
  bool getBool(Ds table, int id, int field) {
    engine::DataSet& t = session->dm()[table];
    t.checkBrowseMode();
    EXPECT_TRUE(t.locate(t.def().keyField, qint32(id)));
    return t.asBool(field);
  }
  void set(Ds table, int id, int field, const QVariant& v) {
    engine::DataSet& t = session->dm()[table];
    t.checkBrowseMode();
    ASSERT_TRUE(t.locate(t.def().keyField, qint32(id)));
    t.edit();
    if (v.typeId() == QMetaType::Bool)
      t.setBool(field, v.toBool());
    else if (v.typeId() == QMetaType::Int)
      t.setInt(field, v.toInt());
    else
      t.setString(field, v.toString());
    t.post();
  }
  QString get(Ds table, int id, int field) {
    engine::DataSet& t = session->dm()[table];
    t.checkBrowseMode();
    EXPECT_TRUE(t.locate(t.def().keyField, qint32(id)));
    return t.asString(field);
  }
  DifferenceWindow* compare() {
    for (DifferenceWindow* old : w().findChildren<DifferenceWindow*>()) delete old;
    w().compareWithPanel();
    EXPECT_TRUE(idle());
    DifferenceWindow* dw = nullptr;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return (dw = w().findChild<DifferenceWindow*>()) != nullptr; }, 30000));
    return dw;
  }
  static QStringList rowTexts(DifferenceWindow* dw, int row) {
    QStringList out;
    for (int c = 0; c < dw->grid()->columnCount(); ++c) out << dw->grid()->item(row, c)->text();
    return out;
  }
  static int rowWith(DifferenceWindow* dw, const QString& page, const QString& field,
                     const QString& record) {
    for (int r = 0; r < dw->grid()->rowCount(); ++r) {
      const QStringList t = rowTexts(dw, r);
      if (t[0] == page && t[3] == field && t[2] == record) return r;
    }
    return -1;
  }
  static QStringList pagesListed(DifferenceWindow* dw) {
    QStringList pages;
    for (int r = 0; r < dw->grid()->rowCount(); ++r)
      if (!pages.contains(dw->grid()->item(r, 0)->text())) pages << dw->grid()->item(r, 0)->text();
    return pages;
  }
  // Selects the rows (ctrl-click each, as the installer does).
  static void selectRows(DifferenceWindow* dw, const QList<int>& rows) {
    dw->grid()->clearSelection();
    for (int r : rows) {
      dw->grid()->scrollTo(dw->grid()->model()->index(r, 0));
      QTest::mouseClick(dw->grid()->viewport(), Qt::LeftButton, Qt::ControlModifier,
                        dw->grid()->visualRect(dw->grid()->model()->index(r, 0)).center());
    }
  }

  // Changes made after the send, one of each kind: a text, a check box column, a value-list
  // choice on a page of several grids, and a choice stored by position.
  void changeFourPages() {
    set(Ds::Utenti, 2, U::Nome, QStringLiteral("PORTIERE"));
    set(Ds::Utenti, 5, U::Pz1, !getBool(Ds::Utenti, 5, U::Pz1));
    set(Ds::Ingressi, 3, I::FuncIngresso, QStringLiteral("Rapina"));
    session->dm().master().edit();
    session->dm().master().setInt(V::Net_GPRS_IP1Proto, 1);
    session->dm().master().post();
  }
};

TEST_F(DifferencePagesTest, DifferencesReadAsThePagesShowThem) {
  openWithPanel();
  const QString panelName = get(Ds::Utenti, 2, U::Nome);
  const bool panelArea = getBool(Ds::Utenti, 5, U::Pz1);
  const QString panelFunction = get(Ds::Ingressi, 3, I::FuncIngresso);
  changeFourPages();
  DifferenceWindow* dw = compare();
  ASSERT_NE(dw, nullptr);
  ASSERT_EQ(dw->grid()->rowCount(), 4) << dw->csv().toStdString();

  const QString yes = QStringLiteral("Sì"), no = QStringLiteral("No");
  const struct {
    QStringList row;
  } expected[] = {
      {{"UTENTI", "", "2", "NOME", "PORTIERE", panelName}},
      {{"UTENTI", "", "5", "AREA 1", panelArea ? no : yes, panelArea ? yes : no}},
      {{"ZONE", "Funzioni/Tipo", "3", "FUNZIONE", "Rapina", panelFunction}},
      {{"PARAMETRI DI RETE", "", "", "PROTOCOLLO IP 1", "UDP", "TCP"}},
  };
  for (const auto& e : expected) {
    const int r = rowWith(dw, e.row[0], e.row[3], e.row[2]);
    ASSERT_GE(r, 0) << e.row.join(u'|').toStdString() << "\n" << dw->csv().toStdString();
    EXPECT_EQ(rowTexts(dw, r), e.row);
  }
  for (const char* raw : {"CDSet_", "_Pz1", "true", "false", "_Nome"})
    EXPECT_FALSE(dw->csv().contains(QLatin1String(raw))) << raw;
  EXPECT_TRUE(dw->csv().startsWith(QStringLiteral("Pagina;Tabella;N°;Campo;")));

  // A double click opens the page, the sub-page and the cell.
  w().pageControl()->setCurrentIndex(5);
  const int functionRow = rowWith(dw, QStringLiteral("ZONE"), QStringLiteral("FUNZIONE"), "3");
  const QPoint at = dw->grid()->visualRect(dw->grid()->model()->index(functionRow, 3)).center();
  QTest::mouseClick(dw->grid()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(dw->grid()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(w().pageControl()->currentIndex(), 1);
  auto* grid = w().findChild<QTableView*>(QStringLiteral("DBGridIngressiFunzioni"));
  ASSERT_NE(grid, nullptr);
  EXPECT_TRUE(grid->isVisible()) << "its sub-page came to the front";
  auto* model = static_cast<gui::editor::DataSetTableModel*>(grid->model());
  const QModelIndex cell = grid->currentIndex();
  ASSERT_TRUE(cell.isValid());
  EXPECT_EQ(model->column(cell.column()).name, QStringLiteral("_FuncIngresso"));
  EXPECT_EQ(model->data(model->index(cell.row(), model->columnOf(u"_ID"))).toString(), "3");
  EXPECT_TRUE(grid->selectionModel()->isSelected(cell));
  EXPECT_TRUE(grid->viewport()->rect().intersects(grid->visualRect(cell))) << "scrolled to it";

  // The same by keyboard (Return on the row) for a check box column of a grid alone on its
  // page.
  dw->activateWindow();
  dw->grid()->setFocus();
  dw->grid()->setCurrentCell(rowWith(dw, QStringLiteral("UTENTI"), QStringLiteral("AREA 1"), "5"),
                             0);
  QTest::keyClick(dw->grid(), Qt::Key_Return);
  EXPECT_EQ(w().pageControl()->currentIndex(), 0);
  auto* users = w().findChild<QTableView*>(QStringLiteral("DBGridUtenti"));
  auto* usersModel = static_cast<gui::editor::DataSetTableModel*>(users->model());
  EXPECT_EQ(usersModel->column(users->currentIndex().column()).name, QStringLiteral("_Pz1"));
  EXPECT_EQ(usersModel->data(usersModel->index(users->currentIndex().row(), 0)).toString(), "5");
}

TEST_F(DifferencePagesTest, SelectedPagesAreReceivedOrSentAndNoOthers) {
  openWithPanel();
  const QString panelName = get(Ds::Utenti, 2, U::Nome);
  const QString panelFunction = get(Ds::Ingressi, 3, I::FuncIngresso);
  changeFourPages();
  DifferenceWindow* dw = compare();
  ASSERT_NE(dw, nullptr);
  ASSERT_EQ(pagesListed(dw), (QStringList{"UTENTI", "ZONE", "PARAMETRI DI RETE"}));
  EXPECT_FALSE(dw->receivePagesButton()->isEnabled()) << "nothing selected";
  EXPECT_FALSE(dw->sendPagesButton()->isEnabled());

  // Receive UTENTI and ZONE: their values come back from the panel, PARAMETRI DI RETE keeps
  // what was typed.
  selectRows(dw, {rowWith(dw, QStringLiteral("UTENTI"), QStringLiteral("NOME"), "2"),
                  rowWith(dw, QStringLiteral("ZONE"), QStringLiteral("FUNZIONE"), "3")});
  EXPECT_EQ(dw->selectedPages(), (QList<int>{0, 1}));
  ASSERT_TRUE(dw->receivePagesButton()->isEnabled());
  prompter.clear();
  // The buttons (and the tables) stay locked from the first page to the last: seen on every
  // change of the button, not only by polling, since the gap between pages is short.
  EnablingsSeen receiveEnablings(dw->receivePagesButton(), prompter);
  QTest::mouseClick(dw->receivePagesButton(), Qt::LeftButton);
  EXPECT_FALSE(dw->receivePagesButton()->isEnabled()) << "not while the transfer runs";
  EXPECT_FALSE(dw->sendPagesButton()->isEnabled());
  ASSERT_TRUE(idle());
  ASSERT_TRUE(QTest::qWaitFor([&] { return dw->receivePagesButton()->isEnabled(); }, 5000));
  EXPECT_EQ(receiveEnablings.beforeTheEnd, 0) << "enabled between two pages";
  EXPECT_EQ(get(Ds::Utenti, 2, U::Nome), panelName);
  EXPECT_EQ(get(Ds::Ingressi, 3, I::FuncIngresso), panelFunction);
  EXPECT_EQ(session->dm().master().asInt(V::Net_GPRS_IP1Proto), 1);
  EXPECT_EQ(w().history().undoName(), QStringLiteral("Ricevi Pagina ZONE"));
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join(u'\n').toStdString();
  EXPECT_EQ(prompter.informations.size(), 1)
      << "one message for the pages together: " << prompter.informations.join(u'|').toStdString();

  // Send UTENTI after another change: the next comparison finds only the network page.
  set(Ds::Utenti, 2, U::Nome, QStringLiteral("CUSTODE"));
  dw = compare();
  ASSERT_NE(dw, nullptr);
  ASSERT_EQ(pagesListed(dw), (QStringList{"UTENTI", "PARAMETRI DI RETE"}));
  selectRows(dw, {rowWith(dw, QStringLiteral("UTENTI"), QStringLiteral("NOME"), "2")});
  EXPECT_EQ(dw->selectedPages(), (QList<int>{0}));
  QTest::mouseClick(dw->sendPagesButton(), Qt::LeftButton);
  ASSERT_TRUE(idle());
  dw = compare();
  ASSERT_NE(dw, nullptr);
  EXPECT_EQ(pagesListed(dw), (QStringList{"PARAMETRI DI RETE"}));
  EXPECT_EQ(get(Ds::Utenti, 2, U::Nome), QStringLiteral("CUSTODE"));
}

} // namespace
