// The grid model over a table cursor, without views: reading by position, following the
// table's changes (including changes made through other cursors), writing through the table.
#include "gui/editor/table_model.h"

#include "model/datamodule.h"
#include "model/models.h"
#include "model/rules.h"
#include "model_check.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::gui::editor;
using model::Ds;

namespace {

struct Inputs : ::testing::Test {
  void SetUp() override {
    model::installRules(dm, prompter);
    model::addDataSet(dm, 3);
    model::selectSystem(3);
    engine::DataSet& t = dm[Ds::Ingressi];
    std::vector<GridColumn> cols(3);
    cols[0].field = t.field(u"_ID");
    cols[0].name = QStringLiteral("_ID");
    cols[0].kind = CellKind::Number;
    cols[1].field = t.field(u"_Nome");
    cols[1].name = QStringLiteral("_Nome");
    cols[2].field = t.field(u"_AssTel");
    cols[2].name = QStringLiteral("_AssTel");
    cols[2].kind = CellKind::Number;
    grid = std::make_unique<DataSetTableModel>(t, std::move(cols));
    check = std::make_unique<velmora::test::ModelCheck>(grid.get());
  }
  QString name(int row) { return grid->index(row, 1).data().toString(); }

  model::RecordingPrompter prompter;
  model::DataModule dm;
  std::unique_ptr<DataSetTableModel> grid;
  std::unique_ptr<velmora::test::ModelCheck> check;
};

} // namespace

TEST_F(Inputs, ReadingRowsLeavesTheTablesCursorAlone) {
  engine::DataSet& t = dm[Ds::Ingressi];
  t.setRecNo(7);
  ASSERT_EQ(grid->rowCount(), t.recordCount());
  for (int r = 0; r < grid->rowCount(); ++r)
    EXPECT_EQ(name(r), QStringLiteral("ZONA %1").arg(r + 1));
  EXPECT_EQ(t.recNo(), 7);
  EXPECT_EQ(grid->currentRow(), 6);
}

TEST_F(Inputs, RowsDeletedThroughAnotherCursorAreNeverRead) {
  // Rules and transfers walk tables with cursors of their own, which tell this model nothing.
  std::unique_ptr<engine::DataSet> other = dm[Ds::Ingressi].cloneCursor();
  const int before = grid->rowCount();
  other->setRecNo(before);
  other->deleteRecord();
  other->setRecNo(3);
  other->deleteRecord();
  // The rows it still lists are gone: painting them must not touch them.
  for (int r = 0; r < before; ++r) grid->index(r, 1).data();
  QCoreApplication::processEvents(); // the queued re-read
  ASSERT_EQ(grid->rowCount(), before - 2);
  EXPECT_EQ(name(2), QStringLiteral("ZONA 4"));
}

TEST_F(Inputs, ChangesThroughTheTableAreReportedByCellAndRow) {
  engine::DataSet& t = dm[Ds::Ingressi];
  QSignalSpy changed(grid.get(), &QAbstractItemModel::dataChanged);
  QSignalSpy inserted(grid.get(), &QAbstractItemModel::rowsInserted);
  QSignalSpy removed(grid.get(), &QAbstractItemModel::rowsRemoved);
  QSignalSpy resets(grid.get(), &QAbstractItemModel::modelReset);
  // A pending edit shows in its cell before it is posted.
  t.setRecNo(2);
  t.setString(t.field(u"_Nome"), QStringLiteral("CUCINA"));
  ASSERT_FALSE(changed.isEmpty());
  const QModelIndex cell = changed.first().at(0).value<QModelIndex>();
  EXPECT_EQ(cell.row(), 1);
  EXPECT_EQ(cell.column(), 1);
  EXPECT_EQ(name(1), QStringLiteral("CUCINA"));
  t.cancel();
  EXPECT_EQ(name(1), QStringLiteral("ZONA 2"));
  // A row deleted and one added are reported as such. The deleted record is gone before the
  // views are told: what they read of it meanwhile is empty, never the freed record.
  QString leaving = QStringLiteral("unread");
  const QMetaObject::Connection told =
      QObject::connect(grid.get(), &QAbstractItemModel::rowsAboutToBeRemoved, grid.get(),
                       [&](const QModelIndex&, int first) { leaving = name(first); });
  t.setRecNo(5);
  t.deleteRecord();
  QObject::disconnect(told);
  EXPECT_EQ(leaving, QString());
  ASSERT_EQ(removed.count(), 1);
  EXPECT_EQ(removed.first().at(1).toInt(), 4);
  // Below the model's input limit, an input can be added.
  const int limit = model::insertLimit(Ds::Ingressi, model::capacities());
  while (t.recordCount() >= limit) {
    t.last();
    t.deleteRecord();
  }
  EXPECT_EQ(removed.count(), 1 + 63 - (limit - 1));
  ASSERT_TRUE(t.append());
  t.setInt(t.field(u"_ID"), 5);
  t.setString(t.field(u"_Nome"), QStringLiteral("NUOVA"));
  t.post();
  ASSERT_EQ(inserted.count(), 1);
  EXPECT_EQ(inserted.first().at(1).toInt(), 4);
  EXPECT_EQ(name(4), QStringLiteral("NUOVA"));
  EXPECT_EQ(resets.count(), 0);
}

TEST_F(Inputs, RefusedWritesLeaveTheRowAsItWas) {
  QSignalSpy refused(grid.get(), &DataSetTableModel::writeRefused);
  const QModelIndex phone = grid->index(3, 2);
  const QVariant before = phone.data();
  // _AssTel holds 1 to 8.
  EXPECT_FALSE(grid->setData(phone, QStringLiteral("12")));
  EXPECT_EQ(refused.count(), 1);
  EXPECT_EQ(phone.data(), before);
  EXPECT_EQ(dm[Ds::Ingressi].state(), engine::DataSetState::Browse);
  EXPECT_TRUE(grid->setData(phone, QStringLiteral("8")));
  EXPECT_EQ(phone.data().toString(), QStringLiteral("8"));
}

TEST_F(Inputs, AFilteredGridMovesTheTableByBookmark) {
  grid->setRowFilter(QStringLiteral("_ID >= 3 and _ID <= 5"), false);
  ASSERT_EQ(grid->rowCount(), 3);
  EXPECT_EQ(name(0), QStringLiteral("ZONA 3"));
  engine::DataSet& t = dm[Ds::Ingressi];
  EXPECT_EQ(t.recordCount(), 64); // the table's own cursor keeps all rows
  grid->setCurrentRow(1);
  EXPECT_EQ(t.asInt(t.field(u"_ID")), 4);
  // A spread writes each listed row and restores the current one.
  EXPECT_TRUE(grid->spread(1, QStringLiteral("SALA"), {2, 0}));
  EXPECT_EQ(name(0), QStringLiteral("SALA"));
  EXPECT_EQ(name(1), QStringLiteral("ZONA 4"));
  EXPECT_EQ(name(2), QStringLiteral("SALA"));
  EXPECT_EQ(t.asInt(t.field(u"_ID")), 4);
  grid->setRowFilter(QString(), false);
  EXPECT_EQ(grid->rowCount(), 64);
}

TEST_F(Inputs, SortingOrdersTheGridButNotTheTable) {
  engine::DataSet& t = dm[Ds::Ingressi];
  grid->sort(1);
  grid->sort(1); // the second click on a title reverses the order
  EXPECT_TRUE(grid->sortDescending());
  EXPECT_EQ(name(0), QStringLiteral("ZONA 9"));
  EXPECT_EQ(name(63), QStringLiteral("ZONA 1"));
  // Transfers and rules walk the table by position: its own order stays the record order.
  t.first();
  EXPECT_EQ(t.asString(t.field(u"_Nome")), QStringLiteral("ZONA 1"));
  // An edit through an ordered row lands on that record, and a renamed row moves to its place.
  ASSERT_TRUE(grid->setData(grid->index(0, 1), QStringLiteral("ALFA")));
  t.setRecNo(9);
  EXPECT_EQ(t.asString(t.field(u"_Nome")), QStringLiteral("ALFA"));
  EXPECT_EQ(name(63), QStringLiteral("ALFA"));
  EXPECT_EQ(grid->currentRow(), 63);
}

// The check itself: a model that changes its rows without announcing them is reported.
TEST(ModelCheck, ReportsRowsThatChangeUnannounced) {
  struct Silent : QAbstractTableModel {
    int rows = 2;
    int rowCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : rows; }
    int columnCount(const QModelIndex& p = {}) const override { return p.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    void addTwoAnnouncingOne() {
      beginInsertRows({}, 2, 2);
      rows = 4;
      endInsertRows();
    }
  } model;
  velmora::test::ModelCheck check(&model);
  EXPECT_NONFATAL_FAILURE(model.addTwoAnnouncingOne(), "item model rule broken");
}
