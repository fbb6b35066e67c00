// Field rules and their cascades, on a new model 3 installation (and model 1 where the input
// expansion rule acts), and the delete rules.
#include "engine/localeformat.h"
#include "model/jsondump.h"
#include "model/models.h"
#include "model/rules.h"

#include "model/qt_print.h"
#include "model/schema_data.h"

#include <gtest/gtest.h>

using namespace velmora::engine;
using namespace velmora::model;
namespace I = velmora::model::f::Ingressi;

namespace {

// Each test gets a fresh installation of the model that model() returns, with the rules installed
// on the module and the warnings they raise collected in prompter.
struct Rules : ::testing::Test {
  void SetUp() override {
    // The first separator is the date separator and the second the time separator.
    // TimesAndDatesAreNormalised resets them for each case; every other test keeps '/' and ':'.
    setSeparators({QLatin1Char('/'), QLatin1Char(':')});
    installRules(dm, prompter);
    // model() is virtual and is called here rather than in a constructor, so Model1Rules' override
    // is the one used.
    addDataSet(dm, model());
  }
  virtual int model() const { return 3; }

  // Moves the table's cursor to record rec, sets the field from text and posts, so the checks
  // below see the change and whatever the rules cascaded from it.
  void write(Ds d, int rec, int field, const QString& v) {
    dm[d].setRecNo(rec);
    dm[d].setString(field, v);
    dm[d].post();
  }
  void writeInt(Ds d, int rec, int field, int v) {
    dm[d].setRecNo(rec);
    dm[d].setInt(field, v);
    dm[d].post();
  }
  // Leaves the table's cursor on rec, so a test may read other fields of the same row straight
  // after, as the input loop of UserNameFollowsIntoLinkedInputsAndTimerBands does.
  QString text(Ds d, int rec, int field) {
    dm[d].setRecNo(rec);
    return dm[d].asString(field);
  }
  // Counts the table's rows across the whole installation, starting from the master's current row.
  // recordCount counts only the rows under the parent's current row, as the last lines of
  // DeleteRulesEmptyNestedTables show.
  size_t total(Ds d) { return rowsOfTable({dm.master().currentRow()}, d).size(); }

  RecordingPrompter prompter;
  DataModule dm;
};

// The same fixture on model 1, where switching on the input expansion rewrites the wiring of the
// main board's inputs.
struct Model1Rules : Rules {
  int model() const override { return 1; }
};

// Contact-ID event n + 28 names input n, so input 5 names event 33, input 4 event 32 and input 1
// event 29. The event name is the input's name followed by message words 1 to 4, with "-" for a
// word that is not set.
TEST_F(Rules, InputNameReachesLinkedRadioChannelsAndItsContactIdEvent) {
  namespace D = f::DeviceRadio;
  namespace D8 = f::DeviceRadio800;
  writeInt(Ds::DeviceRadio, 3, D::In2, 5);
  writeInt(Ds::DeviceRadio, 9, D::In5, 5);
  writeInt(Ds::DeviceRadio, 4, D::In2, 6);
  writeInt(Ds::DeviceRadio800, 3, D8::In2, 5);
  // Leaves the device cursor away from the linked rows 3, 4 and 9, so the cascade has to find the
  // linked channels by their zone number.
  dm[Ds::DeviceRadio].setRecNo(10);

  write(Ds::Ingressi, 5, I::Nome, "PORTA");
  EXPECT_EQ(text(Ds::DeviceRadio, 3, D::Input2), "PORTA");
  EXPECT_EQ(text(Ds::DeviceRadio, 9, D::Input5), "PORTA");
  EXPECT_EQ(text(Ds::DeviceRadio, 4, D::Input2), "");
  EXPECT_EQ(text(Ds::DeviceRadio800, 3, D8::Input2), ""); // 868 MHz devices are not touched
  EXPECT_EQ(text(Ds::ContactID_Eventi, 33, f::ContactID_Eventi::Nome), "PORTA - - - -");
  EXPECT_EQ(text(Ds::ContactID_Eventi, 32, f::ContactID_Eventi::Nome), "ZONA 4 - - - -");

  // Message words take part (word 5 does not), single blanks between.
  dm[Ds::Ingressi].setRecNo(1);
  // Both words change under a single post, and the event name is rebuilt from the posted row.
  dm[Ds::Ingressi].setString(I::Msg2, "CUCINA");
  dm[Ds::Ingressi].setString(I::Msg5, "IGNORATA");
  dm[Ds::Ingressi].post();
  EXPECT_EQ(text(Ds::ContactID_Eventi, 29, f::ContactID_Eventi::Nome), "ZONA 1 - CUCINA - -");
}

// The rename cascades through DeviceRadio and ContactID_Eventi. Afterwards each table's cursor
// must be back on its own row and no table may be left in an edit state.
TEST_F(Rules, InputNameKeepsTheOtherTablesCursors) {
  writeInt(Ds::DeviceRadio, 3, f::DeviceRadio::In1, 2);
  dm[Ds::DeviceRadio].setRecNo(7);
  dm[Ds::ContactID_Eventi].setRecNo(12);
  write(Ds::Ingressi, 2, I::Nome, "BOX");
  EXPECT_EQ(dm[Ds::DeviceRadio].recNo(), 7);
  EXPECT_EQ(dm[Ds::ContactID_Eventi].recNo(), 12);
  EXPECT_EQ(dm[Ds::ContactID_Eventi].state(), DataSetState::Browse);
  EXPECT_EQ(dm[Ds::Ingressi].recNo(), 2);
}

TEST_F(Rules, UnnumberedInputRenamesNothingElse) {
  // An input whose number is 0 must not reach radio zone 0, unlinked channels (0) or
  // Contact-ID system event 28.
  writeInt(Ds::DeviceRadio, 1, f::DeviceRadio::In1, 0);
  // Record 64 gets the number 0. By the n + 28 rule, event 28 is where input 0 would land, and
  // radio zone 0 and an unlinked channel (In1 = 0) would match it too.
  write(Ds::Ingressi, 64, I::ID, "0");
  write(Ds::Ingressi, 1, I::Nome, "SENZA NUMERO");
  write(Ds::Ingressi, 1, I::TipoIngresso, "No-EOL");
  EXPECT_EQ(text(Ds::ContactID_Eventi, 28, f::ContactID_Eventi::Nome), "INSERIMENTO FALLITO");
  EXPECT_EQ(text(Ds::DeviceRadio, 1, f::DeviceRadio::Input1), "");
  // The new installation's single ZoneRadio row must keep its empty name.
  EXPECT_EQ(dm[Ds::ZoneRadio].recordCount(), 1);
  EXPECT_EQ(text(Ds::ZoneRadio, 1, f::ZoneRadio::Nome), "");
}

// Setting the type to Radio adds a ZoneRadio row that carries the input's ID and name. Setting any
// other type afterwards removes that row and unlinks every 433 and 868 MHz channel that points at
// the zone.
TEST_F(Rules, RadioWiringListsTheInputAndAnyOtherUnlinksIt) {
  write(Ds::Ingressi, 7, I::Nome, "GARAGE");
  write(Ds::Ingressi, 7, I::TipoIngresso, "Radio");
  ASSERT_EQ(dm[Ds::ZoneRadio].recordCount(), 2);
  EXPECT_EQ(text(Ds::ZoneRadio, 2, f::ZoneRadio::ID), "7");
  EXPECT_EQ(text(Ds::ZoneRadio, 2, f::ZoneRadio::Nome), "GARAGE");
  write(Ds::Ingressi, 7, I::TipoIngresso, "Radio"); // again: still one row
  EXPECT_EQ(dm[Ds::ZoneRadio].recordCount(), 2);
  write(Ds::Ingressi, 7, I::Nome, "GARAGE 2"); // the name follows
  EXPECT_EQ(text(Ds::ZoneRadio, 2, f::ZoneRadio::Nome), "GARAGE 2");

  write(Ds::DeviceRadio, 2, f::DeviceRadio::Input3, "GARAGE 2");
  writeInt(Ds::DeviceRadio, 2, f::DeviceRadio::In3, 7);
  write(Ds::DeviceRadio800, 90, f::DeviceRadio800::Input1, "GARAGE 2");
  writeInt(Ds::DeviceRadio800, 90, f::DeviceRadio800::In1, 7);
  writeInt(Ds::DeviceRadio800, 91, f::DeviceRadio800::In1, 8);
  // The 868 MHz table is put in an order other than its primary one. The check after the cascade
  // expects it back in primary order.
  dm[Ds::DeviceRadio800].setOrder({"_In1"});

  write(Ds::Ingressi, 7, I::TipoIngresso, "1B-1K");
  EXPECT_EQ(dm[Ds::ZoneRadio].recordCount(), 1);
  EXPECT_TRUE(dm[Ds::DeviceRadio800].isPrimaryOrder());
  EXPECT_EQ(text(Ds::DeviceRadio, 2, f::DeviceRadio::Input3), "");
  EXPECT_EQ(text(Ds::DeviceRadio, 2, f::DeviceRadio::In3), "0");
  EXPECT_EQ(text(Ds::DeviceRadio800, 90, f::DeviceRadio800::Input1), "");
  EXPECT_EQ(text(Ds::DeviceRadio800, 90, f::DeviceRadio800::In1), "0");
  // Device 91 points at zone 8, so it keeps its link.
  EXPECT_EQ(text(Ds::DeviceRadio800, 91, f::DeviceRadio800::In1), "8");
}

// The cases run in order on record 2, so a case that sets the flag follows one that cleared it.
// For example, "On/Off" turns EnablePzX back on after "Allarme istantaneo" cleared it.
TEST_F(Rules, FunctionsEnableDependentColumns) {
  struct Case {
    Ds table;
    int field, flag;
    const char* value;
    bool enabled;
  };
  for (const Case& c : {
           Case{Ds::Ingressi, I::FuncIngresso, I::EnablePzX, "Solo ON", true},
           Case{Ds::Ingressi, I::FuncIngresso, I::EnablePzX, "Allarme istantaneo", false},
           Case{Ds::Ingressi, I::FuncIngresso, I::EnablePzX, "On/Off", true},
           Case{Ds::Ingressi, I::FuncIngresso, I::EnablePzX, "Solo OFF", true},
           Case{Ds::Ingressi, I::FuncIngresso, I::EnablePzX, "Guasto", false},
           Case{Ds::Uscite, f::Uscite::FunzioneUscita, f::Uscite::EnableAssociaTelx, "Pilot", true},
           Case{Ds::Uscite, f::Uscite::FunzioneUscita, f::Uscite::EnableAssociaTelx, "Chime",
                false},
           Case{Ds::Uscite, f::Uscite::FunzioneUscita, f::Uscite::EnableAssociaTelx,
                "Multi Funzione", true},
       }) {
    write(c.table, 2, c.field, c.value);
    EXPECT_EQ(dm[c.table].asBool(c.flag), c.enabled) << c.value;
  }
}

// LinkUserID comes from the users' cursor row, 5 here, not from the text that was written.
TEST_F(Rules, LinkedUserIsTheUsersCurrentRow) {
  dm[Ds::Utenti].setRecNo(5);
  write(Ds::Ingressi, 3, I::LinkUser, "UTENTE N5");
  EXPECT_EQ(dm[Ds::Ingressi].asInt(I::LinkUserID), 5);
}

// Each part is clamped to its maximum: 23 hours and 59 minutes, day 31 and month 12, and 17 hours
// for pulses. A part holding a blank, a sign or a letter becomes 0, as "1 :05: 9" becoming
// "00:05:00" shows. "31/02" is kept as typed, so days are not checked against the month.
TEST_F(Rules, TimesAndDatesAreNormalised) {
  struct Case {
    Ds table;
    int field;
    QChar sep;
    const char *typed, *stored;
  };
  namespace T = f::Time_Timers;
  namespace H = f::Time_Esclusione_Data;
  namespace U = f::Uscite;
  const QChar colon(':'), dot('.'), slash('/'), dash('-');
  for (const Case& c : {
           Case{Ds::Time_Timers, T::Ora, colon, "25:70", "23:59"},
           Case{Ds::Time_Timers, T::Ora, colon, "1 :3 ", "00:00"},
           Case{Ds::Time_Timers, T::Ora, colon, "", "00:00"},
           Case{Ds::Time_Timers, T::Ora, colon, "07:30", "07:30"},
           Case{Ds::Time_Timers, T::Ora, dot, "24.60", "23.59"},
           Case{Ds::Time_Timers, T::Ora, dot, "  .", "00.00"},
           Case{Ds::Time_Timers, T::Ora, colon, "ab:1x", "00:00"},
           Case{Ds::Time_Esclusione_Data, H::Data1, slash, "40/13", "31/12"},
           Case{Ds::Time_Esclusione_Data, H::Data2, slash, "", "00/00"},
           Case{Ds::Time_Esclusione_Data, H::Data1, slash, "31/02", "31/02"},
           Case{Ds::Time_Esclusione_Data, H::Data1, slash, "32/ 1", "31/00"},
           Case{Ds::Time_Esclusione_Data, H::Data1, dash, "15-08", "15-08"},
           Case{Ds::Time_Esclusione_Data, H::Data1, dash, "99-99", "31-12"},
           Case{Ds::Uscite, U::PulseDuration, colon, "18:61:75", "17:59:59"},
           Case{Ds::Uscite, U::PulseDelay, colon, "  :  :", "00:00:00"},
           Case{Ds::Uscite, U::PulseDelay, colon, "17:59:59", "17:59:59"},
           Case{Ds::Uscite, U::PulseDuration, colon, "1 :05: 9", "00:05:00"},
           Case{Ds::Uscite, U::PulseDuration, dot, "99.99.99", "17.59.59"},
           Case{Ds::Uscite, U::PulseDuration, dot, "-1.-5.+3", "00.00.00"},
       }) {
    // Date cases set the date separator to c.sep; time and pulse cases set the time separator to
    // it.
    setSeparators({c.table == Ds::Time_Esclusione_Data ? c.sep : QChar('/'),
                   c.table == Ds::Time_Esclusione_Data ? QChar(':') : c.sep});
    write(c.table, 3, c.field, QString::fromLatin1(c.typed));
    EXPECT_EQ(dm[c.table].asString(c.field), c.stored) << c.typed;
  }
}

// A user's own code never counts as a duplicate. The placeholder "------" and the empty code never
// warn.
TEST_F(Rules, DuplicateUserCodesWarnOnce) {
  namespace U = f::Utenti;
  write(Ds::Utenti, 2, U::Codice, "111111");
  write(Ds::Utenti, 2, U::Codice, "111111"); // the same user again: its own code
  EXPECT_TRUE(prompter.warnings.isEmpty());
  write(Ds::Utenti, 3, U::Codice, "111111");
  write(Ds::Utenti, 4, U::Codice, "111111"); // equal to users 2 and 3: still one warning
  // One warning for user 3 and one for user 4, even though user 4 matches two users.
  EXPECT_EQ(prompter.warnings, QStringList(2, rules::duplicateCodeWarning()));
  prompter.clear();

  write(Ds::Utenti, 5, U::Codice, "------");
  write(Ds::Utenti, 6, U::Codice, "------");
  write(Ds::Utenti, 7, U::Codice, "");
  write(Ds::Utenti, 8, U::Codice, "");
  EXPECT_TRUE(prompter.warnings.isEmpty());

  write(Ds::Utenti, 9, U::Codice, "461937");  // the installer code
  write(Ds::Utenti, 10, U::Codice, "725081"); // the call-reset code
  // Each of the two system codes warns once, and the code is stored anyway.
  EXPECT_EQ(prompter.warnings, QStringList(2, rules::systemCodeWarning()));
  EXPECT_EQ(text(Ds::Utenti, 10, U::Codice), "725081"); // warned, but stored
  prompter.clear();

  // An installation without a reset code does not warn about a cleared user code.
  write(Ds::Velmora, 1, f::Velmora::PswReset, "");
  write(Ds::Utenti, 11, U::Codice, "");
  // Codes that arrive from the panel during a transfer never warn.
  dm.schedulerFlags().busy = true;
  write(Ds::Utenti, 12, U::Codice, "390462");
  EXPECT_TRUE(prompter.warnings.isEmpty());
}

// Each appended UserLink row belongs to the Uscite row that is current at the time, so outputs 2
// and 5 each get links for users 1 and 4, in that order.
TEST_F(Rules, UserNamesFollowIntoOutputLinks) {
  for (int out : {2, 5}) {
    dm[Ds::Uscite].setRecNo(out);
    for (int id : {1, 4}) {
      dm[Ds::UserLink].append();
      dm[Ds::UserLink].setInt(f::UserLink::ID, id);
      dm[Ds::UserLink].setString(f::UserLink::Nome, QStringLiteral("UTENTE N%1").arg(id));
      dm[Ds::UserLink].post();
    }
  }
  dm[Ds::Uscite].setRecNo(9);
  // Only the link rows with ID 4 change, in both outputs, and the output cursor goes back to 9.
  write(Ds::Utenti, 4, f::Utenti::Nome, "MARIO");
  EXPECT_EQ(dm[Ds::Uscite].recNo(), 9);
  for (int out : {2, 5}) {
    dm[Ds::Uscite].setRecNo(out);
    EXPECT_EQ(text(Ds::UserLink, 1, f::UserLink::Nome), "UTENTE N1");
    EXPECT_EQ(text(Ds::UserLink, 2, f::UserLink::Nome), "MARIO");
  }
}

// A user's name is copied beside its number into the inputs linked to it and into every timer
// band's user list. A rename, whichever cursor makes it, reaches exactly those copies, keeps
// the numbers (the link rule, which takes the users' current row, does not run again) and
// leaves the editor's cursors where they were.
TEST_F(Rules, UserNameFollowsIntoLinkedInputsAndTimerBands) {
  // Pairs of input and user: inputs 3, 7 and 40 are linked to user 2, and every other input keeps
  // the default link to user 1.
  const std::pair<int, int> links[] = {{3, 2}, {7, 2}, {40, 2}, {5, 12}, {6, 20}};
  for (auto [input, user] : links) {
    dm[Ds::Utenti].setRecNo(user);
    write(Ds::Ingressi, input, I::LinkUser, QStringLiteral("UTENTE N%1").arg(user));
  }
  dm[Ds::Utenti].setRecNo(9);
  dm[Ds::Ingressi].setRecNo(10);
  dm[Ds::Time_Day].setRecNo(3);
  dm[Ds::Time_Timers].setRecNo(2);
  dm[Ds::Time_Utenti].setRecNo(5);

  // The rename goes through a cloned cursor while the main users cursor stays on 9, so the rule
  // must act on the row the clone posts.
  auto users = dm[Ds::Utenti].cloneCursor();
  ASSERT_TRUE(users->locate(f::Utenti::ID, qint32(2)));
  users->setString(f::Utenti::Nome, "MARIO ROSSI");
  users->post();

  EXPECT_EQ(dm[Ds::Ingressi].recNo(), 10);
  EXPECT_EQ(dm[Ds::Ingressi].state(), DataSetState::Browse);
  EXPECT_EQ(dm[Ds::Utenti].recNo(), 9);
  for (int input = 1; input <= 64; ++input) {
    int user = 1; // the default link
    for (auto [in, u] : links)
      if (in == input) user = u;
    EXPECT_EQ(text(Ds::Ingressi, input, I::LinkUser),
              user == 2 ? QStringLiteral("MARIO ROSSI") : QStringLiteral("UTENTE N%1").arg(user))
        << "input " << input;
    EXPECT_EQ(dm[Ds::Ingressi].asInt(I::LinkUserID), user) << "input " << input;
  }

  int renamed = 0;
  for (const Row* r : rowsOfTable({dm.master().currentRow()}, Ds::Time_Utenti)) {
    const int id = r->intValue(f::Time_Utenti::ID);
    EXPECT_EQ(r->wideText(f::Time_Utenti::Nome),
              id == 2 ? QStringLiteral("MARIO ROSSI") : QStringLiteral("UTENTE N%1").arg(id));
    renamed += id == 2;
  }
  // Each band's user list holds one row for user 2: seven days of eight bands gives 56 rows.
  EXPECT_EQ(renamed, 7 * 8); // every band of every day
  EXPECT_EQ(dm[Ds::Time_Day].recNo(), 3);
  EXPECT_EQ(dm[Ds::Time_Timers].recNo(), 2);
  EXPECT_EQ(dm[Ds::Time_Utenti].recNo(), 5);
}

// An input being edited when its user is renamed keeps both its own pending change and the
// new name when the edit is posted.
TEST_F(Rules, UserNameReachesInputsBeingEdited) {
  // Record 4 is left in edit, with its name changed and not posted.
  dm[Ds::Ingressi].setRecNo(4);
  dm[Ds::Ingressi].setString(I::Nome, "PORTA");
  // The clone starts on user 1, the default link of inputs 4 and 5.
  auto users = dm[Ds::Utenti].cloneCursor();
  users->setString(f::Utenti::Nome, "ANNA"); // user 1
  users->post();
  EXPECT_EQ(dm[Ds::Ingressi].state(), DataSetState::Edit);
  dm[Ds::Ingressi].post();
  EXPECT_EQ(text(Ds::Ingressi, 4, I::Nome), "PORTA");
  EXPECT_EQ(text(Ds::Ingressi, 4, I::LinkUser), "ANNA");
  EXPECT_EQ(text(Ds::Ingressi, 5, I::LinkUser), "ANNA");
}

// Each IMsgN field holds a vocabulary index and MsgN holds a copy of its word. Only words 1 to 4
// follow the vocabulary; word 5 keeps its own text.
TEST_F(Rules, VocabularyWordReachesMessageWordsOneToFour) {
  struct Use {
    Ds table;
    int rec, index, text;
    bool follows;
  };
  namespace O = f::Uscite;
  namespace P = f::Parziali;
  namespace G = f::Group;
  const Use uses[] = {
      {Ds::Ingressi, 3, I::IMsg1, I::Msg1, true},  {Ds::Ingressi, 3, I::IMsg4, I::Msg4, true},
      {Ds::Ingressi, 3, I::IMsg5, I::Msg5, false}, {Ds::Ingressi, 40, I::IMsg2, I::Msg2, true},
      {Ds::Uscite, 17, O::IMsg3, O::Msg3, true},   {Ds::Uscite, 1, O::IMsg5, O::Msg5, false},
      {Ds::Parziali, 8, P::IMsg2, P::Msg2, true},  {Ds::Group, 4, G::IMsg1, G::Msg1, true},
  };
  for (const Use& u : uses) {
    dm[u.table].setRecNo(u.rec);
    dm[u.table].setInt(u.index, 17);
    dm[u.table].setString(u.text, "AREA");
    dm[u.table].post();
  }
  dm[Ds::Ingressi].setRecNo(10);
  // The test sets this flag before the write and expects the cascade to have cleared it
  // afterwards.
  dm.schedulerFlags().messagesList = true;
  // Vocabulary record 18 holds word 17, the index stored in each use above.
  write(Ds::Messaggi, 18, f::Messaggi::Messaggio, "SALOTTO"); // word 17
  for (const Use& u : uses)
    EXPECT_EQ(text(u.table, u.rec, u.text), u.follows ? "SALOTTO" : "AREA")
        << datasetDef(u.table).name << " " << u.rec << " " << u.text;
  // Input 4 never pointed at word 17, so its first word stays "-".
  EXPECT_EQ(text(Ds::Ingressi, 4, I::Msg1), "-");
  EXPECT_FALSE(dm.schedulerFlags().messagesList);
  // The input rule ran for the rewritten inputs.
  EXPECT_EQ(text(Ds::ContactID_Eventi, 31, f::ContactID_Eventi::Nome),
            "ZONA 3 SALOTTO - - SALOTTO");
}

TEST_F(Rules, CursorsStayPutAfterTheVocabularyCascade) {
  dm[Ds::Ingressi].setRecNo(10);
  dm[Ds::Parziali].setRecNo(3);
  // Rewrites vocabulary record 1 while the Ingressi and Parziali cursors sit away from their first
  // rows.
  write(Ds::Messaggi, 1, f::Messaggi::Messaggio, "-");
  EXPECT_EQ(dm[Ds::Ingressi].recNo(), 10);
  EXPECT_EQ(dm[Ds::Parziali].recNo(), 3);
  for (Ds d : {Ds::Ingressi, Ds::Uscite, Ds::Parziali, Ds::Group})
    EXPECT_EQ(dm[d].state(), DataSetState::Browse);
}

// Model 1's main board has four inputs, so the paired range ends at input 12. Switching the
// expansion on resets paired, No-EOL and 1B-1K types on inputs 1 to 12, keeps 3B and Radio, and
// leaves input 13 alone.
TEST_F(Model1Rules, InputExpansionSwitchResetsWiringTheBoardCannotKeep) {
  struct Case {
    int input;
    const char *type, *after;
  };
  const Case cases[] = {
      {1, "2Z-4k7-8k2", "Non Configurato"},  {4, "3Z-4k7-2k2-1k", "Non Configurato"},
      {2, "3B-2k2-1k-4k7", "3B-2k2-1k-4k7"}, {5, "No-EOL", "Non Configurato"},
      {12, "1B-1K", "Non Configurato"},      {6, "Radio", "Radio"},
      {13, "2Z-4k7-8k2", "2Z-4k7-8k2"},
  };
  for (const Case& c : cases) write(Ds::Ingressi, c.input, I::TipoIngresso, c.type);
  dm[Ds::Ingressi].setRecNo(20);
  write(Ds::ExpIngressi, 1, f::ExpIngressi::Enable, "true");
  for (const Case& c : cases)
    EXPECT_EQ(text(Ds::Ingressi, c.input, I::TipoIngresso), c.after) << c.input;
  // The installation's first ZoneRadio row plus input 6's row.
  EXPECT_EQ(dm[Ds::ZoneRadio].recordCount(), 2); // input 6 stays listed as radio
}

TEST_F(Rules, InputExpansionSwitchChangesNothingOnLargerModels) {
  write(Ds::Ingressi, 1, I::TipoIngresso, "2Z-4k7-8k2");
  write(Ds::ExpIngressi, 1, f::ExpIngressi::Enable, "false");
  EXPECT_EQ(text(Ds::Ingressi, 1, I::TipoIngresso), "2Z-4k7-8k2");
}

// Each timer owns 64 user rows, 8 area rows and 17 output rows, and each day owns 8 timers.
// Deleting day 5 therefore removes 64 × 8 user rows, on top of the 64 already removed with the
// timer.
TEST_F(Rules, DeleteRulesEmptyNestedTables) {
  const size_t timers = total(Ds::Time_Timers), users = total(Ds::Time_Utenti),
               areas = total(Ds::Time_Parziali), outputs = total(Ds::Time_Uscite);
  dm[Ds::Time_Day].setRecNo(2);
  dm[Ds::Time_Timers].setRecNo(3);
  dm[Ds::Time_Timers].deleteRecord();
  EXPECT_EQ(total(Ds::Time_Timers), timers - 1);
  EXPECT_EQ(total(Ds::Time_Utenti), users - 64);
  EXPECT_EQ(total(Ds::Time_Parziali), areas - 8);
  EXPECT_EQ(total(Ds::Time_Uscite), outputs - 17);

  dm[Ds::Time_Day].setRecNo(5);
  dm[Ds::Time_Day].deleteRecord();
  EXPECT_EQ(total(Ds::Time_Timers), timers - 1 - 8);
  EXPECT_EQ(total(Ds::Time_Utenti), users - 64 * 9);

  dm[Ds::Uscite].setRecNo(4);
  for (Ds d : {Ds::InLink, Ds::UserLink})
    for (int id = 1; id <= 3; ++id) {
      dm[d].append();
      dm[d].setInt(0, id);
      dm[d].post();
    }
  // Deleting output 4 takes its three InLink and three UserLink rows with it. A total of zero
  // means the installation held no other link rows.
  dm[Ds::Uscite].deleteRecord();
  EXPECT_EQ(total(Ds::InLink) + total(Ds::UserLink), 0u);

  struct Case {
    Ds parent, child;
    size_t perRow;
  };
  for (const Case& c : {Case{Ds::Prese, Ds::Leds, 8}, Case{Ds::Parziali, Ds::Zone, 8},
                        Case{Ds::Group, Ds::Partial, 8}}) {
    const size_t before = total(c.child);
    dm[c.parent].setRecNo(2);
    dm[c.parent].deleteRecord();
    EXPECT_EQ(total(c.child), before - c.perRow) << datasetDef(c.parent).name;
  }

  // A cloned cursor deletes its own row with that row's nested rows, not the main cursor's.
  dm[Ds::Time_Day].setRecNo(1);
  // The clone deletes day 3 while the main cursor stays on day 1. Day 1 still has its 8 timers,
  // and day 3's 8 timers leave the total.
  auto clone = dm[Ds::Time_Day].cloneCursor();
  clone->setRecNo(3);
  const QString keptDay = dm[Ds::Time_Day].asString(f::Time_Day::Nome);
  clone->deleteRecord();
  EXPECT_EQ(dm[Ds::Time_Day].asString(f::Time_Day::Nome), keptDay);
  EXPECT_EQ(dm[Ds::Time_Timers].recordCount(), 8);
  EXPECT_EQ(total(Ds::Time_Timers), timers - 1 - 8 - 8);
}

} // namespace
