// New installations: row counts per model, the defaults that matter, numbering, insert limits
// and deleting an installation.
#include "engine/localeformat.h"
#include "model/jsondump.h"
#include "model/models.h"
#include "model/rules.h"

#include "model/qt_print.h"
#include "model/schema_data.h"

#include <gtest/gtest.h>

#include <array>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Known separators are set before each test so that formatted times and dates are predictable. The
// rules report through the recording prompter, which the tests inspect afterwards.
struct Installation : ::testing::Test {
  void SetUp() override {
    setSeparators({QLatin1Char('/'), QLatin1Char(':')});
    installRules(dm, prompter);
  }
  void create(int model) { addDataSet(dm, model); }
  // Every row of a table in the current installation (under every parent row).
  std::vector<const Row*> rowsOf(Ds d) { return rowsOfTable({dm.master().currentRow()}, d); }
  QString text(Ds d, int rec, int field) {
    dm[d].setRecNo(rec);
    return dm[d].asString(field);
  }

  // Declared before dm, so it is built first and destroyed last.
  RecordingPrompter prompter;
  DataModule dm;
};

// perModel[m - 1] holds the row count for model m.
struct Count {
  Ds table;
  std::array<int, 7> perModel;
};

// Rows of each table in a whole new installation, for models 1 to 7.
const Count kCounts[] = {
    {Ds::Velmora, {1, 1, 1, 1, 1, 1, 1}},
    {Ds::Ingressi, {64, 64, 64, 64, 64, 64, 64}},
    {Ds::Uscite, {8, 8, 17, 8, 8, 17, 14}},
    {Ds::InLink, {0, 0, 0, 0, 0, 0, 0}},
    {Ds::UserLink, {0, 0, 0, 0, 0, 0, 0}},
    {Ds::Utenti, {32, 32, 64, 32, 32, 64, 64}},
    {Ds::Programmi, {4, 4, 8, 4, 4, 8, 8}},
    {Ds::Group, {4, 4, 4, 4, 4, 4, 4}},
    {Ds::Partial, {16, 16, 32, 16, 16, 32, 32}},
    {Ds::Log, {0, 0, 0, 0, 0, 0, 0}},
    {Ds::Timer, {1, 1, 1, 1, 1, 1, 1}},
    {Ds::ContactID, {8, 8, 8, 8, 8, 8, 8}},
    {Ds::ContactID_Eventi, {92, 92, 92, 92, 92, 92, 92}},
    {Ds::TimerProg, {1, 1, 1, 1, 1, 1, 1}},
    {Ds::Phone, {8, 8, 8, 8, 8, 8, 8}},
    {Ds::ExpIngressi, {1, 2, 7, 1, 2, 7, 7}},
    {Ds::ExpUscite, {1, 2, 4, 1, 1, 4, 4}},
    {Ds::ExpRadio, {2, 2, 2, 2, 2, 2, 1}},
    {Ds::ExpGSM, {1, 1, 1, 1, 1, 1, 0}},
    {Ds::ExpIP, {1, 1, 1, 1, 1, 1, 0}},
    {Ds::Tastiere, {4, 4, 8, 4, 4, 8, 8}},
    {Ds::Prese, {4, 4, 8, 4, 4, 8, 8}},
    {Ds::Leds, {16, 16, 64, 16, 16, 64, 64}},
    {Ds::ParVari, {1, 1, 1, 1, 1, 1, 1}},
    {Ds::Parziali, {4, 4, 8, 4, 4, 8, 8}},
    {Ds::Zone, {16, 32, 64, 16, 32, 64, 64}},
    {Ds::DeviceRadio, {64, 64, 64, 64, 64, 64, 64}},
    {Ds::DeviceRadio800, {120, 120, 120, 120, 120, 120, 120}},
    {Ds::Scenary, {480, 480, 960, 480, 480, 960, 960}},
    {Ds::ZoneRadio, {1, 1, 1, 1, 1, 1, 1}},
    {Ds::Eventi_Sistema, {23, 23, 23, 23, 23, 23, 23}},
    {Ds::Time_Day, {7, 7, 7, 7, 7, 7, 7}},
    {Ds::Time_Timers, {28, 28, 56, 28, 28, 56, 56}},
    {Ds::Time_Uscite, {224, 224, 952, 224, 224, 952, 784}},
    {Ds::Time_Parziali, {112, 112, 448, 112, 112, 448, 448}},
    {Ds::Time_Utenti, {896, 896, 3584, 896, 896, 3584, 3584}},
    {Ds::Time_Esclusione_Data, {8, 8, 8, 8, 8, 8, 8}},
    {Ds::FPT, {15, 15, 15, 15, 15, 15, 15}},
    {Ds::Messaggi, {187, 187, 187, 187, 187, 187, 187}},
    {Ds::Adattamento, {4, 8, 8, 4, 8, 8, 8}},
};

TEST_F(Installation, EveryModelHasItsRowCountsNumberedInOrder) {
  // Adding a dataset without adding its row here stops the build.
  static_assert(std::size(kCounts) == kDatasetCount);
  for (int m = 1; m <= 7; ++m) {
    SCOPED_TRACE(m);
    DataModule fresh;
    installRules(fresh, prompter);
    addDataSet(fresh, m);
    // Creating an installation also changes the global selection read by selectedSystem.
    EXPECT_EQ(getSystemType(fresh), m);
    EXPECT_EQ(selectedSystem(), m);
    for (const Count& c : kCounts) {
      const auto rows = rowsOfTable({fresh.master().currentRow()}, c.table);
      EXPECT_EQ(int(rows.size()), c.perModel[m - 1]) << datasetDef(c.table).name;
    }
    // Under each parent the rows are numbered 1, 2, ... (the vocabulary and the radio zone
    // list from 0), in index order.
    for (int d = 1; d < kDatasetCount; ++d) {
      // Every dataset except index 0 is checked under each row of its parent table.
      const DatasetDef& def = kDatasets[d];
      const auto parents = rowsOfTable({fresh.master().currentRow()}, Ds(def.parent));
      const int first = (d == int(Ds::Messaggi) || d == int(Ds::ZoneRadio)) ? 0 : 1;
      for (const Row* p : parents) {
        const RowSet& children = p->child(def.parentField);
        // compareValues returns 0 on equality. For example, the 187th vocabulary row, at i = 186,
        // must have key 186, while the 16th zone row must have key 16.
        for (size_t i = 0; i < children.size(); ++i)
          ASSERT_EQ(compareValues(children.key(children.at(i)), qint32(first + int(i))), 0)
              << def.name;
      }
    }
    // Creating all seven models gives no warnings and leaves no edit pending.
    EXPECT_TRUE(prompter.warnings.isEmpty());
    EXPECT_EQ(fresh.master().state(), DataSetState::Browse);
  }
}

TEST_F(Installation, Model7HasTheCellularVariantsRadioLayout) {
  create(7);
  DataSet& dev = dm[Ds::DeviceRadio800];
  // Model 7 puts devices 1 to 60 on the local receiver and 61 to 120 on expander 1.
  for (auto [rec, expNum] : std::vector<std::pair<int, QString>>{
           {1, "LOCALE"}, {60, "LOCALE"}, {61, "Esp. N° 1"}, {120, "Esp. N° 1"}}) {
    dev.setRecNo(rec);
    EXPECT_EQ(dev.asString(f::DeviceRadio800::ExpNum), expNum) << rec;
  }
  // IDCentrale equals the model number. The exit time and version are left null.
  DataSet& master = dm.master();
  EXPECT_EQ(master.asString(f::Velmora::TipoCentrale), "MODEL RUSKA D");
  EXPECT_EQ(master.asInt(f::Velmora::IDCentrale), 7);
  EXPECT_EQ(master.asString(f::Velmora::PSTN_PauseRingB), "4,5 Sec.");
  EXPECT_TRUE(master.isNull(f::Velmora::TempoUscita));
  EXPECT_TRUE(master.isNull(f::Velmora::Versione));
}

TEST_F(Installation, OtherModelsSplitRadioDevicesOverTwoReceivers) {
  create(3);
  struct Case {
    Ds table;
    int field, rec;
    const char* expNum;
  };
  // The other models split devices across two expanders: the 868 MHz devices at 60/61 and the
  // others at 32/33.
  for (const Case& c : {Case{Ds::DeviceRadio800, f::DeviceRadio800::ExpNum, 60, "Esp. N° 1"},
                        Case{Ds::DeviceRadio800, f::DeviceRadio800::ExpNum, 61, "Esp. N° 2"},
                        Case{Ds::DeviceRadio, f::DeviceRadio::ExpNum, 32, "Esp. N° 1"},
                        Case{Ds::DeviceRadio, f::DeviceRadio::ExpNum, 33, "Esp. N° 2"}})
    EXPECT_EQ(text(c.table, c.rec, c.field), QString::fromUtf8(c.expNum));
  EXPECT_EQ(text(Ds::DeviceRadio, 1, f::DeviceRadio::Nome), "----");
  // Scenario rows and option defaults of an 868 MHz device.
  DataSet& dev = dm[Ds::DeviceRadio800];
  // Scenarios are child rows of the current device. Model 3 has 960 over 120 devices, which is 8
  // each.
  dev.setRecNo(5);
  EXPECT_EQ(dm[Ds::Scenary].recordCount(), 8);
  EXPECT_EQ(dev.asString(f::DeviceRadio800::ID_Radio), "0000000000");
  EXPECT_TRUE(dev.isNull(f::DeviceRadio800::In3));
  EXPECT_TRUE(dev.asBool(f::DeviceRadio800::RemCrt_T3P2));
  EXPECT_FALSE(dev.asBool(f::DeviceRadio800::RemCrt_T3P3));
  EXPECT_EQ(dev.asInt(f::DeviceRadio800::RemCrt_ONOFF_PRG3), 1);
  EXPECT_EQ(dev.asInt(f::DeviceRadio800::RemCrt_ONOFF_PRG4), 0);
  EXPECT_FALSE(dev.asBool(f::DeviceRadio800::RemCrt_T3_Led2));
  EXPECT_TRUE(dev.asBool(f::DeviceRadio800::RemCrt_T3_Led4));
  EXPECT_TRUE(dev.isNull(f::DeviceRadio800::Nome));
}

// Name, type and options are set and posted first, so the reset acts on values it would have to
// keep or clear.
TEST_F(Installation, DefaultOptionsLeaveNamesAndTypeAlone) {
  create(1);
  DataSet& dev = dm[Ds::DeviceRadio800];
  dev.setRecNo(2);
  dev.setString(f::DeviceRadio800::Nome, "SIRENA");
  dev.setInt(f::DeviceRadio800::Tipo, 4);
  dev.setInt(f::DeviceRadio800::In2, 9);
  dev.setString(f::DeviceRadio800::Input2, "ZONA 9");
  dev.setInt(f::DeviceRadio800::RemCrt_Switch, 1);
  dev.post();
  // The reset keeps the name and type and recomputes ExpNum. It clears In2 to null and Input2 to
  // empty, and turns the switch mode 1 into 5.
  defaultOpzioniRadio800(dev);
  dev.post();
  EXPECT_EQ(dev.asString(f::DeviceRadio800::Nome), "SIRENA");
  EXPECT_EQ(dev.asInt(f::DeviceRadio800::Tipo), 4);
  EXPECT_EQ(dev.asString(f::DeviceRadio800::ExpNum), "Esp. N° 1");
  EXPECT_TRUE(dev.isNull(f::DeviceRadio800::In2));
  EXPECT_EQ(dev.asString(f::DeviceRadio800::Input2), "");
  EXPECT_EQ(dev.asInt(f::DeviceRadio800::RemCrt_Switch), 5);
}

// Models of the same family give the same word at the same record. Model 7's list is shifted, with
// ACCECAMENTO at record 32 instead of 2.
TEST_F(Installation, VocabularyFollowsTheFamily) {
  struct Case {
    int model, rec;
    const char* word;
  };
  for (const Case& c : {Case{1, 2, "ACCECAMENTO"}, Case{3, 187, "ZERO"},
                        Case{4, 2, "PERSONALIZZABILE"}, Case{7, 31, "PERSONALIZZABILE"},
                        Case{7, 32, "ACCECAMENTO"}, Case{5, 187, "ZERO"}, Case{6, 1, "-"}}) {
    DataModule fresh;
    installRules(fresh, prompter);
    addDataSet(fresh, c.model);
    DataSet& words = fresh[Ds::Messaggi];
    words.setRecNo(c.rec);
    EXPECT_EQ(words.asString(f::Messaggi::Messaggio), c.word) << c.model << " " << c.rec;
    // The vocabulary is numbered from 0, so each ID is one less than its record.
    EXPECT_EQ(words.asInt(f::Messaggi::ID), c.rec - 1);
  }
}

TEST_F(Installation, ContactIdEventsUsersAndInputs) {
  create(2);
  namespace E = f::ContactID_Eventi;
  // The 92 events are 28 fixed ones followed by one per zone: records 29 to 92 cover zones 1 to
  // 64, all with code 130.
  for (auto [rec, name, code] :
       std::vector<std::tuple<int, QString, QString>>{{1, "SIRENA", "320"},
                                                      {28, "INSERIMENTO FALLITO", "453"},
                                                      {29, "ZONA 1 - - - -", "130"},
                                                      {92, "ZONA 64 - - - -", "130"}}) {
    EXPECT_EQ(text(Ds::ContactID_Eventi, rec, E::Nome), name);
    EXPECT_EQ(text(Ds::ContactID_Eventi, rec, E::CodiceIDC), code);
  }
  EXPECT_TRUE(dm[Ds::ContactID_Eventi].isNull(E::Tel1));
  EXPECT_EQ(text(Ds::ContactID, 8, f::ContactID::Nome), "BACKUP TEL4");

  namespace U = f::Utenti;
  DataSet& users = dm[Ds::Utenti];
  // Only the first user is configured. It is the Master with a code, and areas and groups 1 to 4
  // are on, 5 to 8 off.
  users.first();
  EXPECT_EQ(users.asString(U::Codice), "390462");
  EXPECT_EQ(users.asString(U::TipolUtenti), "Master");
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(users.asBool(U::Pz1 + k), k < 4);
    EXPECT_EQ(users.asBool(U::Grp1 + k), k < 4);
  }
  users.setRecNo(2);
  EXPECT_EQ(users.asString(U::Codice), "------");
  EXPECT_EQ(users.asString(U::TipolUtenti), "Non Configurato");
  EXPECT_FALSE(users.asBool(U::Pz1));

  // After creation the inputs sit on their first record, linked to user 1.
  DataSet& inputs = dm[Ds::Ingressi];
  EXPECT_EQ(inputs.recNo(), 1);
  EXPECT_EQ(inputs.asString(f::Ingressi::LinkUser), "UTENTE N1");
  EXPECT_EQ(inputs.asInt(f::Ingressi::LinkUserID), 1);
  EXPECT_FALSE(inputs.asBool(f::Ingressi::EnablePzX));

  // Areas and groups: word 0 of the vocabulary reached message words 2 to 4 as well.
  for (Ds d : {Ds::Parziali, Ds::Group}) {
    // The two tables number their message fields differently, so the index is chosen per table.
    const int msg4 = d == Ds::Parziali ? int(f::Parziali::Msg4) : int(f::Group::Msg4);
    const int imsg4 = d == Ds::Parziali ? int(f::Parziali::IMsg4) : int(f::Group::IMsg4);
    EXPECT_EQ(text(d, 1, msg4), "-");
    EXPECT_TRUE(dm[d].isNull(imsg4));
  }
  EXPECT_EQ(text(Ds::Zone, 8, f::Zone::Nome), "ZONA 8");
  // Partial rows are children of the current group, so group 3 is selected before area 4 is read.
  dm[Ds::Group].setRecNo(3);
  EXPECT_EQ(text(Ds::Partial, 4, f::Partial::Nome), "AREA 4");
  EXPECT_EQ(text(Ds::Time_Day, 2, f::Time_Day::Nome), "Lunedì");
}

// The first separator goes into dates and the second into times, as in 00.00.00 and 00-00.
TEST_F(Installation, TimesAndDatesUseTheLocaleSeparators) {
  setSeparators({QLatin1Char('-'), QLatin1Char('.')});
  create(1);
  EXPECT_EQ(text(Ds::Uscite, 1, f::Uscite::PulseDuration), "00.00.00");
  EXPECT_EQ(text(Ds::Uscite, 8, f::Uscite::PulseDelay), "00.00.00");
  EXPECT_EQ(text(Ds::Time_Timers, 4, f::Time_Timers::Ora), "00.00");
  EXPECT_EQ(text(Ds::Time_Esclusione_Data, 1, f::Time_Esclusione_Data::Data2), "00-00");
}

// Model 5 is created second, so it gets ID 2 and is the current row.
TEST_F(Installation, MasterNumbersAreTheRowCountPlusOne) {
  create(1);
  create(5);
  EXPECT_EQ(dm.master().asInt(f::Velmora::ID), 2);
  EXPECT_EQ(dm.master().recNo(), 2);
  dm.master().first();
  deleteMasterRecord(dm);
  ASSERT_EQ(dm.master().recordCount(), 1);
  EXPECT_EQ(dm.master().asInt(f::Velmora::ID), 2); // not renumbered
  create(3);
  // The new ID is the row count plus one, which is 2 again. It repeats the ID of the row that is
  // left, unlike insertInstallation's largest + 1.
  EXPECT_EQ(dm.master().asInt(f::Velmora::ID), 2);
  EXPECT_EQ(dm.master().recNo(), 2); // the new row is the last
  EXPECT_EQ(getSystemType(dm), 3);
}

// The 868 MHz sub-pages leave a filter on the device table; "NUOVO" must still build every
// device and its keypad scenarios, and the sub-page keeps its filter.
TEST_F(Installation, AFilteredViewDoesNotStopANewInstallation) {
  // The filter shows devices 57 to 60 and 117 to 120, 8 rows in all, and the table is left on the
  // last of them.
  create(3);
  DataSet& devices = dm[Ds::DeviceRadio800];
  devices.setFilter(QStringLiteral("_ID >= 57 and _ID <= 60 or _ID >= 117 and _ID <= 120"));
  devices.setFiltered(true);
  devices.last();
  // After creation the filter is still on and shows the same 8 of the new installation's devices.
  ASSERT_NO_THROW(create(7));
  EXPECT_TRUE(devices.filtered());
  EXPECT_EQ(devices.recordCount(), 8);
  devices.setFiltered(false);
  EXPECT_EQ(devices.recordCount(), 120);
  // All 120 devices are walked, and 120 × 8 scenarios gives 960.
  int scenarios = 0;
  for (devices.first(); !devices.eof(); devices.next()) scenarios += dm[Ds::Scenary].recordCount();
  EXPECT_EQ(scenarios, 960);
}

TEST_F(Installation, DeletingAnInstallationLeavesNoRowOfIt) {
  create(3);
  create(1);
  // Links and log rows that creation does not make.
  dm[Ds::Uscite].setRecNo(2);
  // One row is added to each of these tables, which creation leaves empty, so deletion must also
  // clear rows it did not make.
  for (Ds d : {Ds::InLink, Ds::UserLink, Ds::Log}) {
    dm[d].append();
    dm[d].setInt(0, 1);
    dm[d].post();
  }
  // The first installation (model 3) is kept. Deleting the current one (model 1) must leave its
  // 3584 Time_Utenti rows alone.
  const Row* kept = dm.masterRows().at(0);
  const size_t keptRows = rowsOfTable({kept}, Ds::Time_Utenti).size();
  deleteMasterRecord(dm);
  EXPECT_EQ(dm.masterRows().size(), 1u);
  EXPECT_EQ(dm.master().currentRow(), kept);
  EXPECT_EQ(rowsOfTable({kept}, Ds::Time_Utenti).size(), keptRows);
  // The last installation is deleted. A further delete with none left must do nothing and throw
  // nothing.
  deleteMasterRecord(dm);
  EXPECT_EQ(dm.masterRows().size(), 0u);
  deleteMasterRecord(dm); // nothing left: nothing happens
  // Every detail table then shows no rows.
  for (int d = 1; d < kDatasetCount; ++d) EXPECT_EQ(dm[Ds(d)].recordCount(), 0);
}

TEST_F(Installation, InsertLimitsRefuseSilently) {
  create(1);
  DataSet& users = dm[Ds::Utenti];
  ASSERT_EQ(users.recordCount(), 32);
  // At model 1's limit of 32 users, append leaves the table in Browse and shows no prompt.
  users.append();
  EXPECT_EQ(users.state(), DataSetState::Browse);
  EXPECT_EQ(users.recordCount(), 32);
  users.last();
  users.deleteRecord();
  // After one user is deleted, append works once and refills ID 32. The next append is refused
  // again.
  users.append();
  EXPECT_EQ(users.state(), DataSetState::Insert);
  users.setInt(f::Utenti::ID, 32);
  users.post();
  users.append();
  EXPECT_EQ(users.state(), DataSetState::Browse);
  EXPECT_EQ(users.recordCount(), 32);

  // Limits below what creation makes: outputs 3 x 1 + 1 = 4 of 8; Contact-ID events 28 of 92.
  for (Ds d : {Ds::Uscite, Ds::ContactID_Eventi, Ds::Ingressi, Ds::DeviceRadio800}) {
    // Each of these tables already holds more rows than its limit, for example 64 inputs against
    // model 1's 4, so append is refused.
    dm[d].append();
    EXPECT_EQ(dm[d].state(), DataSetState::Browse) << datasetDef(d).name;
  }
  // Tables without a limit take rows.
  for (Ds d : {Ds::Adattamento, Ds::FPT, Ds::ZoneRadio}) {
    // Each is cancelled after the check, so no row is added.
    dm[d].append();
    EXPECT_EQ(dm[d].state(), DataSetState::Insert) << datasetDef(d).name;
    dm[d].cancel();
  }
  EXPECT_TRUE(prompter.informations.isEmpty());
  EXPECT_TRUE(prompter.warnings.isEmpty());
}

// -1 means no limit. The 0 for model 7's GSM expander matches the empty table that creation makes.
TEST(Models, InsertLimitsFollowTheCapacityTable) {
  struct Case {
    int model;
    Ds table;
    int limit;
  };
  for (const Case& c :
       {Case{1, Ds::Ingressi, 4}, Case{3, Ds::Uscite, 14}, Case{4, Ds::Uscite, 8},
        Case{5, Ds::Time_Uscite, 8}, Case{7, Ds::Time_Utenti, 64}, Case{2, Ds::Time_Timers, 4},
        Case{7, Ds::ExpGSM, 0}, Case{6, Ds::DeviceRadio800, 64}, Case{1, Ds::Messaggi, 187},
        Case{1, Ds::ContactID_Eventi, 28}, Case{3, Ds::Adattamento, -1}, Case{3, Ds::Velmora, -1},
        Case{3, Ds::Zone, -1}})
    EXPECT_EQ(insertLimit(c.table, *modelCapacities(c.model)), c.limit)
        << c.model << " " << datasetDef(c.table).name;
}

// Only the exact model text counts: a different case, a trailing space or an unknown letter gives
// 0. Model 8 has no name.
TEST(Models, SystemTypeIsTheExactModelLiteral) {
  for (auto [text, type] : std::vector<std::pair<QString, int>>{{"", 0},
                                                                {"MODEL TALVI A", 1},
                                                                {"MODEL RUSKA D", 7},
                                                                {"model ruska d", 0},
                                                                {"MODEL RUSKA D ", 0},
                                                                {"MODEL RUSKA E", 0}})
    EXPECT_EQ(systemTypeOf(text), type) << text.toStdString();
  EXPECT_EQ(modelFamily(3), Family::Talvi);
  EXPECT_EQ(modelFamily(4), Family::Ruska);
  EXPECT_EQ(modelFamily(0), Family::None);
  EXPECT_EQ(modelName(8), "");

  // Out-of-range models are ignored, so 6 stays selected and capacities() reads its 17 outputs,
  // the same as model 6's output count in the table above.
  selectSystem(6);
  selectSystem(0);
  selectSystem(8);
  EXPECT_EQ(selectedSystem(), 6);
  EXPECT_EQ(capacities().outputs, 17);

  DataModule dm;
  // Out-of-range models throw DataError, and no master row is left behind.
  EXPECT_THROW(addDataSet(dm, 0), DataError);
  EXPECT_THROW(addDataSet(dm, 8), DataError);
  EXPECT_EQ(dm.masterRows().size(), 0u);
}

} // namespace
