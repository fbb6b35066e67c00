// Copies of an installation put back in place, and the undo history built on them: the rows
// every cursor stands on are replaced underneath it (run under AddressSanitizer too).
#include "model/edit_history.h"
#include "model/jsondump.h"
#include "model/models.h"
#include "model/schema_data.h"

#include <gtest/gtest.h>

namespace velmora::model {

using engine::DataSet;
using engine::RowPtr;
using engine::Value;
namespace {

namespace fu = f::Utenti;
namespace ft = f::Time_Utenti;

struct History : ::testing::Test {
  DataModule dm;
  void SetUp() override {
    addDataSet(dm, kModelCount - 1);
    dm.master().setString(f::Velmora::NomeCliente, QStringLiteral("Rossi"));
    dm.master().post();
  }
  QByteArray json() {
    dm.checkBrowseModeAll();
    return rowJson(tableInfo(Ds::Velmora), *dm.master().currentRow());
  }
  void setUser(int id, const QString& name) {
    DataSet& users = dm[Ds::Utenti];
    ASSERT_TRUE(users.locate(fu::ID, Value(qint32(id))));
    users.setString(fu::Nome, name);
    users.post();
  }
  QString user(int id) {
    DataSet& users = dm[Ds::Utenti];
    users.checkBrowseMode();
    EXPECT_TRUE(users.locate(fu::ID, Value(qint32(id))));
    return users.asString(fu::Nome);
  }
  // Three levels down: a day, its second band, the band's first user.
  DataSet& timerUser() {
    dm[Ds::Time_Day].setRecNo(2);
    dm[Ds::Time_Timers].setRecNo(2);
    DataSet& t = dm[Ds::Time_Utenti];
    t.first();
    return t;
  }
};

TEST_F(History, ACopyPutBackRestoresEveryTableWithTheCursorsStandingOnReplacedRows) {
  const QByteArray before = json();
  RowPtr copy = dm.copyCurrentInstallation();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(rowJson(tableInfo(Ds::Velmora), *copy), before) << "the copy is whole";

  setUser(5, QStringLiteral("MARIO ROSSI"));
  DataSet& deep = timerUser();
  ASSERT_FALSE(deep.isEmpty());
  const bool was = deep.asBool(ft::Enable);
  deep.setBool(ft::Enable, !was);
  deep.post();
  dm[Ds::Ingressi].setRecNo(3); // the cursors stay on rows that the copy replaces
  const quint64 writes = dm.writeCount();
  ASSERT_NE(json(), before);

  ASSERT_TRUE(dm.replaceCurrentInstallation(*copy));
  EXPECT_EQ(dm.writeCount(), writes + 1);
  EXPECT_EQ(json(), before);
  // Every cursor reads the rows now in place, down to the third level.
  EXPECT_EQ(user(5), QStringLiteral("UTENTE N5"));
  EXPECT_EQ(timerUser().asBool(ft::Enable), was);
  EXPECT_EQ(dm[Ds::Ingressi].recNo(), 3) << "the grids keep their place";
  EXPECT_EQ(dm.master().asString(f::Velmora::NomeCliente), QStringLiteral("Rossi"));
  copy.reset();
  EXPECT_EQ(json(), before) << "nothing shared with the copy once it is gone";
}

TEST_F(History, ActionsBecomeStepsUndoneAndRedoneInOrder) {
  EditHistory h(dm, 3);
  h.reset();
  int told = 0;
  h.changed = [&] { ++told; };
  const QByteArray s0 = json();

  h.begin(QStringLiteral("modifica di UTENTI 5 NOME"));
  setUser(5, QStringLiteral("A"));
  h.begin(QStringLiteral("inner")); // a rule's own action inside the user's: one step
  setUser(6, QStringLiteral("B"));
  h.end();
  h.end();
  const QByteArray s1 = json();
  EXPECT_EQ(h.undoCount(), 1u);
  EXPECT_EQ(h.undoName(), QStringLiteral("modifica di UTENTI 5 NOME"));

  { const EditHistory::Action nothing(&h, QStringLiteral("nulla")); }
  EXPECT_EQ(h.undoCount(), 1u) << "an action that changed nothing is no step";

  setUser(7, QStringLiteral("C")); // outside any action
  {
    const EditHistory::Action named(&h, QStringLiteral("modifica di UTENTI 8 NOME"));
    setUser(8, QStringLiteral("D"));
  }
  EXPECT_EQ(h.undoCount(), 3u) << "the change made outside is a step of its own";
  EXPECT_TRUE(h.undo());
  EXPECT_EQ(user(8), QStringLiteral("UTENTE N8"));
  EXPECT_EQ(user(7), QStringLiteral("C"));
  EXPECT_EQ(h.redoName(), QStringLiteral("modifica di UTENTI 8 NOME"));
  EXPECT_TRUE(h.undo());
  EXPECT_EQ(user(7), QStringLiteral("UTENTE N7"));
  EXPECT_EQ(json(), s1);
  EXPECT_TRUE(h.undo());
  EXPECT_EQ(json(), s0);
  EXPECT_FALSE(h.undo());
  EXPECT_TRUE(h.redo());
  EXPECT_EQ(json(), s1);
  EXPECT_GT(told, 0);

  // A new action after an undo drops what could be redone.
  {
    const EditHistory::Action other(&h, QStringLiteral("altro"));
    setUser(9, QStringLiteral("E"));
  }
  EXPECT_FALSE(h.canRedo());
  // At most `limit` steps: the oldest go.
  for (int k = 0; k < 5; ++k) {
    const EditHistory::Action step(&h, QStringLiteral("passo %1").arg(k));
    setUser(10, QStringLiteral("N%1").arg(k));
  }
  EXPECT_EQ(h.undoCount(), 3u);
}

TEST_F(History, AnotherInstallationStartsAgain) {
  addDataSet(dm, 1);
  dm.master().first();
  EditHistory h(dm);
  h.reset();
  {
    const EditHistory::Action step(&h, QStringLiteral("uno"));
    setUser(5, QStringLiteral("PRIMA"));
  }
  ASSERT_TRUE(h.canUndo());
  dm.master().last();
  const QByteArray second = json();
  EXPECT_FALSE(h.undo()) << "the steps were the first installation's";
  EXPECT_FALSE(h.canUndo());
  EXPECT_EQ(json(), second);
  dm.master().first();
  EXPECT_EQ(user(5), QStringLiteral("PRIMA")) << "and the first keeps its edit";
}

} // namespace
} // namespace velmora::model
