// The table engine: cursor, states, nesting, index order, ranges, filters, clones, bookmarks,
// field conversions and observers, over the real configuration schema.
#include "engine/localeformat.h"
#include "model/datamodule.h"

#include <gtest/gtest.h>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Fixture that gives each test a fresh DataModule over the configuration schema, with helpers to
// fill tables and to read back their _ID order. Child tables such as Ingressi or Uscite show only
// the rows of the current master row, so tests call addInstallation first and then addRows to fill
// tables under that parent. The ids helper walks the cursor from first to eof, so it leaves the
// table at eof. Moving the cursor also posts any pending edit, so a call to ids can end an edit.
class Engine : public ::testing::Test {
protected:
  // Dates and times are shown with these separators, so the date-time filter test can match text
  // of the form '12/03/2024 10:22:01'.
  void SetUp() override { setSeparators({QLatin1Char('/'), QLatin1Char(':')}); }

  // Appends a master row with this _ID and leaves the master cursor on it.
  void addInstallation(int id) {
    DataSet& m = dm.master();
    m.append();
    m.setInt(f::Velmora::ID, id);
    m.post();
  }
  // Appends rows with these _IDs (and a name "n<ID>") to a table.
  static void addRows(DataSet& t, std::initializer_list<int> ids, int nameField) {
    for (int id : ids) {
      // append can be refused, for example by a beforeInsert hook that returns false. The id is
      // then skipped and nothing is written, without an error.
      if (!t.append()) continue;
      // Field 0 holds the _ID key in every table these tests fill.
      t.setInt(0, id);
      // A nameField of -1 skips the name, for tables such as InLink that are filled by id only.
      if (nameField >= 0) t.setString(nameField, QStringLiteral("n%1").arg(id));
      t.post();
    }
  }
  static std::vector<int> ids(DataSet& t) {
    std::vector<int> out;
    for (t.first(); !t.eof(); t.next()) out.push_back(t.asInt(0));
    return out;
  }

  // gtest builds a new fixture for each test, so every test starts from an empty module.
  DataModule dm;
};

TEST_F(Engine, StatesAndTheImplicitPost) {
  addInstallation(1);
  DataSet& in = dm[Ds::Ingressi];
  EXPECT_EQ(in.state(), DataSetState::Browse);
  addRows(in, {1, 2}, f::Ingressi::Nome);

  in.first();
  in.setString(f::Ingressi::Nome, QStringLiteral("PORTA"));
  EXPECT_EQ(in.state(), DataSetState::Edit); // a write edits
  // The clone reads the stored row, so it still sees the old name while the original cursor holds
  // an unposted edit.
  auto clone = in.cloneCursor();
  EXPECT_EQ(clone->asString(f::Ingressi::Nome), QStringLiteral("n1")); // not stored before a post

  in.next(); // moving posts
  EXPECT_EQ(in.state(), DataSetState::Browse);
  EXPECT_EQ(clone->asString(f::Ingressi::Nome), QStringLiteral("PORTA"));

  in.edit();
  in.setString(f::Ingressi::Nome, QStringLiteral("X"));
  // cancel drops the unposted write and restores the stored value.
  in.cancel();
  EXPECT_EQ(in.asString(f::Ingressi::Nome), QStringLiteral("n2"));

  in.append();
  EXPECT_EQ(in.state(), DataSetState::Insert);
  // Cancelling an insert discards the appended row, so the count stays at 2.
  in.cancel();
  EXPECT_EQ(in.recordCount(), 2);

  in.append();
  in.setInt(0, 3);
  // checkBrowseMode posts the pending insert and returns to Browse.
  in.checkBrowseMode();
  EXPECT_EQ(in.recordCount(), 3);
  EXPECT_EQ(in.state(), DataSetState::Browse);
  in.checkBrowseMode(); // nothing to do in browse
  EXPECT_EQ(in.recordCount(), 3);

  // Edit on an empty table appends.
  DataSet& out = dm[Ds::Uscite];
  // edit with no current row starts an insert instead of failing.
  out.edit();
  EXPECT_EQ(out.state(), DataSetState::Insert);
  out.post();
  EXPECT_EQ(out.recordCount(), 1);
}

TEST_F(Engine, ChildTablesFollowTheirParentRow) {
  DataSet& m = dm.master();
  DataSet& out = dm[Ds::Uscite];
  DataSet& links = dm[Ds::InLink];
  addInstallation(1);
  addRows(out, {1, 2}, f::Uscite::Nome);
  out.first();
  // These links belong to Uscite row 1, because out.first() made it the current parent.
  addRows(links, {10, 11, 12}, -1);
  out.next();
  addRows(links, {20}, -1);
  // The master cursor now sits on installation 2, so out shows only its one row, and links shows
  // none because that Uscite row has no links.
  addInstallation(2);
  addRows(out, {1}, f::Uscite::Nome);

  EXPECT_EQ(out.recordCount(), 1);
  EXPECT_EQ(links.recordCount(), 0);
  m.first();
  EXPECT_EQ(ids(out), (std::vector<int>{1, 2}));
  out.first();
  EXPECT_EQ(ids(links), (std::vector<int>{10, 11, 12}));
  // Record numbers start at 1, so recNo 2 selects the second Uscite row and its single link 20.
  out.setRecNo(2);
  EXPECT_EQ(ids(links), (std::vector<int>{20}));

  // A child edit is posted before the parent moves.
  links.first();
  // This write leaves links in Edit; moving the master posts it before the children are reloaded.
  links.setInt(f::InLink::Enable, 1);
  m.next();
  m.first();
  out.setRecNo(2);
  EXPECT_TRUE(links.asBool(f::InLink::Enable));

  // Deleting the parent row drops its children with it.
  m.first();
  // After the delete the master cursor lands on installation 2, and its child rows stay in place.
  m.deleteRecord();
  EXPECT_EQ(m.recordCount(), 1);
  EXPECT_EQ(m.asInt(0), 2);
  EXPECT_EQ(out.recordCount(), 1);
  EXPECT_EQ(links.recordCount(), 0);
}

TEST_F(Engine, RowsTakeTheirPlaceByIndexKey) {
  addInstallation(1);
  DataSet& users = dm[Ds::Utenti];
  addRows(users, {5, 7, 2, 9, 1}, f::Utenti::Nome);
  EXPECT_EQ(ids(users), (std::vector<int>{1, 2, 5, 7, 9}));
  // Renumbering moves a row and the cursor stays on it.
  users.setRecNo(1);
  // Renumbering _ID 1 to 8 moves the row to position 4 in [2, 5, 7, 8, 9], and the cursor follows
  // it.
  users.setInt(0, 8);
  users.post();
  EXPECT_EQ(users.recNo(), 4);
  EXPECT_EQ(users.asString(f::Utenti::Nome), QStringLiteral("n1"));
  EXPECT_EQ(ids(users), (std::vector<int>{2, 5, 7, 8, 9}));
}

TEST_F(Engine, EventLogIsOrderedByTime) {
  addInstallation(1);
  DataSet& log = dm[Ds::Log];
  const QDateTime base = makeDateTime(QDate(2024, 3, 12), QTime(10, 0));
  for (int i : {3, 1, 2, 0}) {
    log.append();
    log.setInt(f::Log::ID, i);
    // Row i is stamped i minutes after base, so insertion order 3, 1, 2, 0 differs from both the
    // _ID order and the time order.
    log.setDateTime(f::Log::DataOra1, base.addSecs(i * 60));
    log.post();
  }
  EXPECT_EQ(ids(log), (std::vector<int>{0, 1, 2, 3}));
  // The second argument asks for descending order, so the latest stamp, i = 3, comes first.
  log.setOrder({QStringLiteral("_DataOra1")}, true);
  EXPECT_EQ(ids(log), (std::vector<int>{3, 2, 1, 0}));
  // Without the flag the order is ascending again.
  log.setOrder({QStringLiteral("_ID")});
  EXPECT_EQ(ids(log), (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(Engine, RangesRestrictAndCancel) {
  addInstallation(1);
  DataSet& dev = dm[Ds::DeviceRadio];
  for (int id = 1; id <= 6; ++id) {
    dev.append();
    dev.setInt(0, id);
    dev.setInt(f::DeviceRadio::In1, id % 3); // 1 2 0 1 2 0
    dev.post();
  }
  // The range applies to the first field of the current order, which is _ID here, and both bounds
  // are inclusive: ids 2, 3 and 4.
  dev.setRange(qint32(2), qint32(4));
  EXPECT_EQ(ids(dev), (std::vector<int>{2, 3, 4}));
  dev.cancelRange();
  EXPECT_EQ(dev.recordCount(), 6);

  // Range on another ordering's first field, as the rules do: order by _In1, restrict to 1.
  dev.setOrder({QStringLiteral("_In1")});
  dev.setRange(qint32(1), qint32(1));
  // With _In1 = id % 3, only ids 1 and 4 hold the value 1.
  EXPECT_EQ(ids(dev), (std::vector<int>{1, 4}));
  // Rows leaving the range while walked: post moves them out.
  dev.first();
  // Each post sets _In1 to 0, which moves the row out of the range, so first() lands on the next
  // remaining row. The loop ends when the range is empty, and no row is deleted.
  while (!dev.isEmpty()) {
    dev.setInt(f::DeviceRadio::In1, 0);
    dev.post();
    dev.first();
  }
  dev.cancelRange();
  dev.resetOrder();
  EXPECT_EQ(ids(dev), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // No _ID falls in 7..9, so the table reads as empty and the cursor is at eof.
  dev.setRange(qint32(7), qint32(9));
  EXPECT_TRUE(dev.isEmpty());
  EXPECT_TRUE(dev.eof());
}

TEST_F(Engine, FiltersSelectRows) {
  addInstallation(1);
  DataSet& dev = dm[Ds::DeviceRadio800];
  // Odd ids get the name "TELECOMANDO <id>" and even ids get "SIRENA", which gives the like tests
  // their expected sets.
  for (int id = 1; id <= 120; ++id) {
    dev.append();
    dev.setInt(0, id);
    dev.setString(f::DeviceRadio800::Nome,
                  id % 2 ? QStringLiteral("TELECOMANDO %1").arg(id) : QStringLiteral("SIRENA"));
    dev.post();
  }
  auto visible = [&](const QString& expr) {
    // Each check turns filtering on only while it reads, so the next setFilter starts from an
    // unfiltered table.
    dev.setFilter(expr);
    dev.setFiltered(true);
    std::vector<int> v = ids(dev);
    dev.setFiltered(false);
    return v;
  };
  auto range = [](int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
  };
  auto cat = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The sub-page filters of the 868 MHz page, exactly as the editor sets them.
  EXPECT_EQ(visible("_ID >= 1 and _ID <= 20  or _ID >= 61 and _ID <= 80"),
            cat(range(1, 20), range(61, 80)));
  EXPECT_EQ(visible("_ID >= 21 and _ID <= 24 or _ID >= 81 and _ID <= 84"),
            cat(range(21, 24), range(81, 84)));
  EXPECT_EQ(visible("_ID >= 25 and _ID <= 56 or _ID >= 85 and _ID <= 116"),
            cat(range(25, 56), range(85, 116)));
  EXPECT_EQ(visible("_ID >= 57 and _ID <= 60 or _ID >= 117 and _ID <= 120"),
            cat(range(57, 60), range(117, 120)));

  EXPECT_EQ(visible("_ID = 7"), std::vector<int>{7});
  EXPECT_EQ(visible("_Nome like 'TELECOMANDO 1%' and _ID <= 15"),
            (std::vector<int>{1, 11, 13, 15}));
  // Only odd ids carry the number. Among them, 11 and 111 to 119 contain "DO 11"; even ids such as
  // 110 are named SIRENA.
  EXPECT_EQ(visible("_Nome like '%DO 11%'"), (std::vector<int>{11, 111, 113, 115, 117, 119}));
  EXPECT_EQ(visible("_Nome = 'SIRENA' and (_ID <= 4 or _ID >= 120)"),
            (std::vector<int>{2, 4, 120}));
  EXPECT_EQ(visible("_nome = 'sirena'"),
            std::vector<int>{}); // field names ignore case, texts do not
  EXPECT_EQ(visible("_Batt = 0 and _ID <= 2"), (std::vector<int>{1, 2})); // null reads as 0

  // Filtering off shows everything again; a bad expression is refused and the old one stays.
  EXPECT_EQ(dev.recordCount(), 120);
  // This filter is stored while filtering is off, so each refused expression that follows can be
  // checked against it.
  dev.setFilter("_ID <= 3");
  for (const char* bad :
       {"_ID >=", "_Nope = 1", "_ID = 'x'", "(_ID = 1", "_Nome like 'A", "_ID = 1 xor"})
    EXPECT_THROW(dev.setFilter(QString::fromLatin1(bad)), DataError) << bad;
  // Every bad expression threw, so "_ID <= 3" is still the filter and three rows show.
  dev.setFiltered(true);
  EXPECT_EQ(dev.recordCount(), 3);
}

TEST_F(Engine, FilterOnDateTimeUsesTheDisplayedText) {
  addInstallation(1);
  DataSet& log = dm[Ds::Log];
  for (int i = 0; i < 3; ++i) {
    log.append();
    log.setInt(0, i);
    log.setDateTime(f::Log::DataOra1, makeDateTime(QDate(2024, 3, 12), QTime(10, 22, i)));
    log.setString(f::Log::Categoria1,
                  i == 1 ? QStringLiteral("ALLARMI") : QStringLiteral("GUASTI"));
    log.post();
  }
  // The date-time is matched as text in its displayed form, with the separators set in SetUp.
  log.setFilter("_DataOra1 = '12/03/2024 10:22:01'");
  log.setFiltered(true);
  EXPECT_EQ(ids(log), std::vector<int>{1});
  // Changing the filter while filtering is on takes effect at once, without turning it on again.
  log.setFilter("_Categoria1 like '%ALLARMI%'");
  EXPECT_EQ(ids(log), std::vector<int>{1});
}

TEST_F(Engine, ClonedCursorsAndBookmarks) {
  addInstallation(1);
  DataSet& in = dm[Ds::Ingressi];
  addRows(in, {1, 2, 3, 4}, f::Ingressi::Nome);
  in.setRecNo(2);
  // The clone starts on the same record number as the original.
  auto clone = in.cloneCursor();
  EXPECT_EQ(clone->recNo(), 2);
  clone->last();
  // Order and position belong to each cursor, so reversing the clone leaves the original's order
  // and recNo unchanged.
  clone->setOrder({QStringLiteral("_ID")}, true);
  EXPECT_EQ(ids(*clone), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ(in.recNo(), 2); // the original does not move

  const Bookmark mark = in.bookmark();
  in.last();
  EXPECT_TRUE(in.gotoBookmark(mark));
  EXPECT_EQ(in.asInt(0), 2);
  in.deleteRecord();
  // A bookmark to a deleted row is no longer valid, and gotoBookmark fails and leaves the cursor
  // where it is.
  EXPECT_FALSE(in.bookmarkValid(mark));
  EXPECT_FALSE(in.gotoBookmark(mark));
  EXPECT_EQ(in.asInt(0), 3); // the next row took the deleted one's place
}

TEST_F(Engine, FieldWritesConvertCheckAndCut) {
  addInstallation(1);
  DataSet& in = dm[Ds::Ingressi];
  addRows(in, {1}, f::Ingressi::Nome);
  in.first();

  in.setInt(f::Ingressi::AssTel, 8);
  in.post();
  try {
    // The message below gives 1 to 8 as the allowed range for _AssTel, so 9 is refused.
    in.setInt(f::Ingressi::AssTel, 9);
    FAIL() << "out of range accepted";
  } catch (const DataError& e) {
    EXPECT_EQ(
        e.message(),
        QStringLiteral(
            "9 non è un valore valido per il campo '_AssTel'. L'intervallo ammesso va da 1 a 8"));
  }
  // A refused write leaves the field unchanged.
  EXPECT_EQ(in.asInt(f::Ingressi::AssTel), 8);
  // Text is converted before the range check, so "0" is refused like the integer 0.
  EXPECT_THROW(in.setString(f::Ingressi::AssTel, QStringLiteral("0")), DataError);
  EXPECT_THROW(in.setString(f::Ingressi::TimeIn, QStringLiteral("abc")), DataError);
  in.cancel();
  // The cancel after the failed writes keeps the posted 8.
  EXPECT_EQ(in.asInt(f::Ingressi::AssTel), 8);

  // Nome is cut to 30 characters rather than refused.
  in.setString(f::Ingressi::Nome, QString(40, QLatin1Char('A')));
  EXPECT_EQ(in.asString(f::Ingressi::Nome).size(), 30);
  // Numeric text has its spaces trimmed before it is converted.
  in.setString(f::Ingressi::TimeIn, QStringLiteral(" 42 "));
  EXPECT_EQ(in.asInt(f::Ingressi::TimeIn), 42);
  in.post();

  // Never-written fields read as 0, empty text or false.
  DataSet& m = dm.master();
  EXPECT_TRUE(m.isNull(f::Velmora::Versione));
  EXPECT_EQ(m.asInt(f::Velmora::Versione), 0);
  EXPECT_EQ(m.asString(f::Velmora::NomeCliente), QString());
  EXPECT_FALSE(m.asBool(f::Velmora::ConnectSW));
  // 8-bit fields keep Windows-1252 and are cut to their size.
  m.setString(f::Velmora::Net_Token, QStringLiteral("€àbcdefgh"));
  m.setString(f::Velmora::IndirizzoCliente, QStringLiteral("Via Roma 1, Città"));
  m.post();
  EXPECT_EQ(m.asString(f::Velmora::Net_Token), QStringLiteral("€àbcde"));
  EXPECT_EQ(m.asString(f::Velmora::IndirizzoCliente), QStringLiteral("Via Roma 1, Città"));
}

TEST_F(Engine, DefaultsFillNewRows) {
  addInstallation(1);
  DataSet& pv = dm[Ds::ParVari];
  pv.append();
  // A new row is filled with the schema defaults as soon as it is appended, before any post.
  EXPECT_EQ(pv.asInt(f::ParVari::PausaSirena), 45);
  EXPECT_EQ(pv.asInt(f::ParVari::TestInVita), 12);
  // A field without a default starts out null.
  EXPECT_TRUE(pv.isNull(f::ParVari::TampeCentrale));
  pv.post();
  EXPECT_EQ(dm[Ds::Parziali].state(), DataSetState::Browse);
}

// Every kind of field keeps exactly what was written, through a post and a move away and
// back; null stays null even where the field has a default; a text written to many rows
// stays whole when one of them is deleted.
TEST_F(Engine, RowsKeepEveryKindOfValue) {
  namespace L = f::Log;
  addInstallation(1);
  DataSet& log = dm[Ds::Log];
  const QDateTime when = makeDateTime(QDate(2031, 3, 30), QTime(2, 30, 15, 250));
  const struct {
    int field;
    Value value;
  } cases[] = {
      {L::ID, qint32(-2147483647 - 1)},
      {L::Arg, qint32(2147483647)},
      {L::Reading, true},
      {L::Categoria1, QStringLiteral("Allarme — zona €")},
      {L::Data1, QDate(1, 1, 1)},
      {L::Ora1, QTime(23, 59, 59, 999)},
      {L::DataOra1, when},
  };
  log.append();
  for (const auto& c : cases) log.setValue(c.field, c.value);
  log.post();
  // A second row, with ID 5, makes sure that locate has to search and does not just stay on the
  // only row.
  log.append();
  log.setInt(L::ID, 5);
  log.post();
  ASSERT_TRUE(log.locate(L::DataOra1, when));
  for (const auto& c : cases) {
    EXPECT_EQ(log.value(c.field), c.value) << log.def().fields[c.field].name;
    // Each field is set to null after it is checked, so the post below stores a row made entirely
    // of nulls.
    log.setNull(c.field);
  }
  log.post();
  ASSERT_EQ(log.recordCount(), 2);
  // locate with an empty Value finds the row whose _ID is null.
  ASSERT_TRUE(log.locate(L::ID, Value()));
  for (const auto& c : cases) EXPECT_TRUE(log.isNull(c.field)) << log.def().fields[c.field].name;

  DataSet& m = dm.master();
  // Raw bytes, including CR LF and a byte above 0x7F, must come back byte for byte.
  m.setValue(f::Velmora::Nota, QByteArray("riga 1\r\nriga 2 \x80"));
  m.post();
  EXPECT_EQ(m.value(f::Velmora::Nota), Value(QByteArray("riga 1\r\nriga 2 \x80")));

  DataSet& pv = dm[Ds::ParVari];
  pv.append();
  // An explicit null overrides the default that append filled in, and it stays null after the
  // post.
  pv.setNull(f::ParVari::PausaSirena);
  pv.post();
  EXPECT_TRUE(pv.isNull(f::ParVari::PausaSirena));

  DataSet& in = dm[Ds::Ingressi];
  addRows(in, {1, 2, 3}, f::Ingressi::Nome);
  in.first();
  const Value shared = in.value(f::Ingressi::Nome);
  // Each move posts the previous row, so all three rows end up holding the same Value.
  for (in.first(); !in.eof(); in.next()) in.setValue(f::Ingressi::Nome, shared);
  in.first();
  in.deleteRecord();
  for (in.first(); !in.eof(); in.next()) EXPECT_EQ(in.value(f::Ingressi::Nome), shared);
}

TEST_F(Engine, RulesAndHooksRunForEveryCursor) {
  addInstallation(1);
  DataSet& in = dm[Ds::Ingressi];
  std::vector<QString> seen;
  // Rules are kept in the table's behaviour, which clones share, so a write through the clone
  // below runs the same rule.
  in.behaviour().changeRules[f::Ingressi::Nome] = [&](DataSet& t, int field) {
    seen.push_back(t.asString(field));
    // Rules run before the post and may write the same row.
    EXPECT_NE(t.state(), DataSetState::Browse);
    t.setString(f::Ingressi::Msg5, t.asString(field) + QStringLiteral("!"));
  };
  int inserts = 0;
  // The hook counts every call but allows an insert only while fewer than two rows exist. The
  // third append is refused, and its name write and rule call are skipped.
  in.behaviour().beforeInsert = [&](DataSet& t) { return ++inserts, t.recordCount() < 2; };
  in.behaviour().beforeDelete = [](DataSet& t) { return t.asInt(0) != 1; };

  addRows(in, {1, 2, 3}, f::Ingressi::Nome); // the third is refused silently
  EXPECT_EQ(in.recordCount(), 2);
  EXPECT_EQ(inserts, 3);
  auto clone = in.cloneCursor();
  clone->first();
  // The rule runs on every write, even when the new value equals the stored one, which makes the
  // third entry of seen.
  clone->setString(f::Ingressi::Nome, QStringLiteral("n1")); // same value: the rule still runs
  clone->post();
  EXPECT_EQ(seen, (std::vector<QString>{"n1", "n2", "n1"}));
  EXPECT_EQ(clone->asString(f::Ingressi::Msg5), QStringLiteral("n1!"));

  in.first();
  in.deleteRecord(); // refused by the hook
  EXPECT_EQ(in.recordCount(), 2);
  // deleteAll asks beforeDelete for each row, so the row with _ID 1 survives.
  in.deleteAll();
  EXPECT_EQ(in.recordCount(), 1);
}

// Observer that only counts the three kinds of notification.
class Recorder : public DataSetObserver {
public:
  void dataSetChanged(DataSet&) override { ++changed; }
  void recordChanged(DataSet&, int) override { ++records; }
  void scrolled(DataSet&) override { ++scrolls; }
  int changed = 0, records = 0, scrolls = 0;
};

TEST_F(Engine, SuspendedViewsGetOneNotification) {
  addInstallation(1);
  DataSet& in = dm[Ds::Ingressi];
  Recorder rec;
  in.addObserver(&rec);
  // While controls are disabled, observers receive nothing, and enableControls then sends a single
  // dataSetChanged.
  in.disableControls();
  addRows(in, {1, 2, 3}, f::Ingressi::Nome);
  in.first();
  EXPECT_EQ(rec.changed + rec.records + rec.scrolls, 0);
  in.enableControls();
  EXPECT_EQ(rec.changed, 1);
  EXPECT_EQ(rec.records + rec.scrolls, 0);
  in.next();
  // A plain cursor move is reported as a scroll.
  EXPECT_EQ(rec.scrolls, 1);
  // The children of a master row change when the master moves.
  Recorder child;
  dm[Ds::InLink].addObserver(&child);
  addInstallation(2);
  EXPECT_GT(child.changed, 0);
  // Both recorders are locals that the module outlives, so they are removed before the test ends.
  dm[Ds::InLink].removeObserver(&child);
  in.removeObserver(&rec);
}

} // namespace
