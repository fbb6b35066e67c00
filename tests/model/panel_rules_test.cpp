// The panel rules on new installations, without any window: the paired zones of the main
// board, the radio device choices, the keypad and key reader flags, the closed cells, and
// writeByPanelRule, through which the command line writes a field as the grids do.
#include "model/fields.h"
#include "model/models.h"
#include "model/panel_rules.h"
#include "model/rules.h"
#include "model/valuelists.h"

#include "model/qt_print.h"

#include <gtest/gtest.h>

#include <set>

using namespace velmora::engine;
using namespace velmora::model;
namespace I = velmora::model::f::Ingressi;

namespace {

struct Installation {
  explicit Installation(int model) {
    installRules(dm, prompter);
    addDataSet(dm, model);
    selectSystem(model);
  }
  DataSet& at(Ds table, int id) {
    DataSet& t = dm[table];
    t.checkBrowseMode();
    EXPECT_TRUE(t.locate(t.field(u"_ID"), static_cast<qint32>(id))) << id;
    return t;
  }
  QString text(Ds table, int id, const char* field) {
    DataSet& t = at(table, id);
    return t.asString(t.field(QString::fromLatin1(field)));
  }
  void write(Ds table, int id, const char* field, const Value& v) {
    DataSet& t = at(table, id);
    t.setValue(t.field(QString::fromLatin1(field)), v);
    t.post();
  }
  QString type(int input) { return text(Ds::Ingressi, input, "_TipoIngresso"); }

  RecordingPrompter prompter;
  DataModule dm;
};

} // namespace

// ---- Paired zones

// Input n of a board of b inputs pairs with n + b and n + 2b; the partners are set or
// cleared by what n gets, radio and unused partners keep their wiring.
TEST(PanelRules, AnInputTypeSetsOrClearsItsPartners) {
  struct Case {
    int model, input;
    const char* before[2];
    const char* chosen;
    const char* after[2];
  };
  const Case cases[] = {
      {1, 2, {"1B-2k2", "1B-4k7"}, "2Z-4k7-8k2", {"2Z-4k7-8k2", "Non Configurato"}},
      {1, 2, {"1B-2k2", "Radio"}, "2Z-4k7-8k2", {"2Z-4k7-8k2", "Radio"}},
      {1, 2, {"2Z-4k7-8k2", "1B-4k7"}, "1B-2k2", {"Non Configurato", "Non Configurato"}},
      {1, 2, {"Radio", "Radio"}, "1B-2k2", {"Radio", "Radio"}},
      {1, 2, {"1B-2k2", "1B-4k7"}, "3Z-4k7-2k2-1k", {"3Z-4k7-2k2-1k", "3Z-4k7-2k2-1k"}},
      {1, 2, {"Radio", "1B-4k7"}, "2Z-T-4k7-8k2-2k2", {"2Z-T-4k7-8k2-2k2", "Non Configurato"}},
      {2, 3, {"1B-2k2", "1B-4k7"}, "3Z-4k7-2k2-1k", {"3Z-4k7-2k2-1k", "3Z-4k7-2k2-1k"}}, // b = 8
      {5, 8, {"1B-2k2", "1B-4k7"}, "2Z-4k7-8k2", {"2Z-4k7-8k2", "Non Configurato"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "model " << c.model << " input " << c.input << " "
                                    << c.chosen << " over " << c.before[0] << ", " << c.before[1]);
    Installation o(c.model);
    const int b = mainBoardSize(c.model);
    o.write(Ds::Ingressi, c.input + b, "_TipoIngresso", QString::fromLatin1(c.before[0]));
    o.write(Ds::Ingressi, c.input + 2 * b, "_TipoIngresso", QString::fromLatin1(c.before[1]));
    o.at(Ds::Ingressi, 1); // the inputs table's current row stays where it is
    ASSERT_TRUE(chooseInputType(o.dm, c.input, QString::fromLatin1(c.chosen)));
    EXPECT_EQ(o.dm[Ds::Ingressi].asInt(I::ID), 1);
    EXPECT_EQ(o.type(c.input), QString::fromLatin1(c.chosen));
    EXPECT_EQ(o.type(c.input + b), QString::fromLatin1(c.after[0]));
    EXPECT_EQ(o.type(c.input + 2 * b), QString::fromLatin1(c.after[1]));
  }
}

// Beyond the main board, and anywhere while an input expansion is on, only the input changes.
TEST(PanelRules, InputsOffTheBoardOrWithAnExpansionPairWithNothing) {
  Installation o(1);
  o.write(Ds::Ingressi, 10, "_TipoIngresso", QStringLiteral("1B-4k7"));
  ASSERT_TRUE(chooseInputType(o.dm, 6, QStringLiteral("2Z-4k7-8k2")));
  EXPECT_EQ(o.type(10), QStringLiteral("1B-4k7"));

  o.write(Ds::ExpIngressi, 1, "_Enable", true);
  EXPECT_TRUE(inputExpansionEnabled(o.dm, 1));
  EXPECT_TRUE(anyInputExpansionEnabled(o.dm));
  o.write(Ds::Ingressi, 6, "_TipoIngresso", QStringLiteral("1B-2k2"));
  o.write(Ds::Ingressi, 10, "_TipoIngresso", QStringLiteral("1B-4k7"));
  ASSERT_TRUE(chooseInputType(o.dm, 2, QStringLiteral("3Z-4k7-2k2-1k")));
  EXPECT_EQ(o.type(2), QStringLiteral("3Z-4k7-2k2-1k"));
  EXPECT_EQ(o.type(6), QStringLiteral("1B-2k2"));
  EXPECT_EQ(o.type(10), QStringLiteral("1B-4k7"));

  EXPECT_FALSE(chooseInputType(o.dm, 999, QStringLiteral("1B-2k2"))); // no such input
}

TEST(PanelRules, PairedZonesAreMarkedByModelAndExpansions) {
  struct Case {
    int system;
    bool exp1, exp2;
    int input;
    const char* type;
    bool marked;
  };
  const Case cases[] = {
      {1, false, false, 2, "2Z-4k7-8k2", true},
      {1, false, false, 12, "3Z-4k7-2k2-1k", true},
      {4, false, true, 7, "2Z-4k7-2k2", true},
      {1, false, false, 13, "2Z-4k7-8k2", false}, // beyond 3b
      {1, false, false, 2, "1B-2k2", false},      // not a paired type
      {1, true, false, 2, "2Z-4k7-8k2", false},   // first expansion on
      {5, false, false, 24, "3Z-4k7-2k2-1k", true},
      {5, false, false, 25, "3Z-4k7-2k2-1k", false},
      {2, false, true, 9, "2Z-4k7-8k2", false},  // second expansion on
      {3, false, false, 2, "2Z-4k7-8k2", false}, // eight-area models: never
      {7, false, false, 2, "2Z-4k7-8k2", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pairedZoneMarked(c.system, c.exp1, c.exp2, c.input, QString::fromLatin1(c.type)),
              c.marked)
        << c.system << " " << c.input << " " << c.type;
}

// ---- Radio devices

TEST(PanelRules, RadioInputsFollowTheDeviceType) {
  static const std::set<std::pair<int, int>> allowed433 = {
      {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {1, 2}, {2, 2},
      {4, 2}, {6, 2}, {7, 2}, {1, 3}, {4, 3}, {7, 3}, {4, 4}, {7, 4}, {4, 5}, {7, 5}};
  static const std::set<std::pair<int, int>> allowed868 = {{1, 1}, {2, 1}, {3, 1}, {5, 1},
                                                           {6, 1}, {7, 1}, {9, 1}, {1, 2},
                                                           {2, 2}, {5, 2}, {7, 2}, {1, 3}};
  for (int type = 0; type <= 10; ++type)
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(radio433InputAllowed(type, k), allowed433.count({type, k}) > 0) << type << k;
      EXPECT_EQ(radio868InputAllowed(type, k), allowed868.count({type, k}) > 0) << type << k;
      // A device's input that is associated has a name of its own.
      if (allowed433.count({type, k})) {
        EXPECT_FALSE(radio433InputName(type, k - 1).isEmpty()) << type << k;
      }
      if (allowed868.count({type, k})) {
        EXPECT_FALSE(radio868InputName(type, k - 1).isEmpty()) << type << k;
      }
    }
  EXPECT_EQ(radio433InputName(9, 0), QString());
  EXPECT_EQ(radio868InputName(8, 0), QString());
}

// The choices of an input association are the radio zones; the choice writes the zone number.
TEST(PanelRules, ARadioInputChoiceWritesItsZoneNumber) {
  Installation o(3);
  o.write(Ds::Ingressi, 7, "_TipoIngresso", QStringLiteral("Radio")); // radio zone 7
  o.write(Ds::DeviceRadio, 1, "_Tipo", 2);
  EXPECT_TRUE(radioZoneNumbers(o.dm).contains(7));
  const QString zone = radioInputText(false, 2, 2, 7);
  EXPECT_TRUE(zone.startsWith(QStringLiteral("ZONA 7 ("))) << zone.toStdString();
  const QStringList offered = radioInputChoices(o.dm, false, 2, 2);
  EXPECT_EQ(offered.first(), QString());
  EXPECT_TRUE(offered.contains(zone));

  DataSet& d = o.at(Ds::DeviceRadio, 1);
  ASSERT_TRUE(chooseRadioInput(o.dm, d, 2, zone));
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_Input2"), zone);
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_In2"), QStringLiteral("7"));
  // A text that names no zone of the device changes nothing; "" unlinks the input.
  EXPECT_FALSE(chooseRadioInput(o.dm, o.at(Ds::DeviceRadio, 1), 2, radioInputText(false, 2, 2, 8)));
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_In2"), QStringLiteral("7"));
  ASSERT_TRUE(chooseRadioInput(o.dm, o.at(Ds::DeviceRadio, 1), 2, QString()));
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_Input2"), QString());
  EXPECT_EQ(o.text(Ds::DeviceRadio, 1, "_In2"), QStringLiteral("0"));
}

// The identifier keeps ten characters whatever it held.
TEST(PanelRules, DeviceModelChoiceOf868Devices) {
  Installation o(7);
  DataSet& d = o.dm[Ds::DeviceRadio800];
  namespace D = f::DeviceRadio800;
  struct Case {
    const char* before;
    const char* device;
    const char* after;
  };
  for (const Case& c :
       {Case{"ABCDEF1234", "NOVA-7", "ABCDEF1207"}, Case{"", "NOVA-10", "0000000010"},
        Case{"12", "NOVA-3", "1200000003"}, Case{"ABCDEF1234", "", "0000000000"}}) {
    d.first();
    d.setString(D::ID_Radio, QString::fromLatin1(c.before));
    d.post();
    ASSERT_TRUE(chooseDeviceModel(d, QString::fromLatin1(c.device)));
    EXPECT_EQ(d.asString(D::ID_Radio), QString::fromLatin1(c.after)) << c.before << c.device;
  }
  EXPECT_FALSE(chooseDeviceModel(d, QStringLiteral("LIRA-1")));
  EXPECT_EQ(radio868TypeOf(QStringLiteral("NOVA-5")), 5);
  EXPECT_EQ(radio868TypeOf(QString()), 0);
  EXPECT_EQ(radio868TypeOf(QStringLiteral("LIRA-1")), -1);
}

// ---- Peripherals

TEST(PanelRules, KeypadAndKeyReaderFlags) {
  Installation o(3);
  auto flag = [&](Ds t, int id, const char* field) {
    return o.text(t, id, field) == QLatin1String("True");
  };
  auto set = [&](Ds t, int id, const char* field, bool on) {
    DataSet& d = o.at(t, id);
    return setPeripheralFlag(d, d.field(QString::fromLatin1(field)), on, t == Ds::Prese);
  };
  // Keypad 1 stays enabled, sounds and all.
  ASSERT_TRUE(flag(Ds::Tastiere, 1, "_Enable"));
  const bool sound2 = flag(Ds::Tastiere, 1, "_Sound2");
  EXPECT_FALSE(set(Ds::Tastiere, 1, "_Enable", false));
  EXPECT_TRUE(flag(Ds::Tastiere, 1, "_Enable"));
  EXPECT_EQ(flag(Ds::Tastiere, 1, "_Sound2"), sound2);
  // A sound turned on in a disabled keypad enables it; disabling clears the first three.
  ASSERT_FALSE(flag(Ds::Tastiere, 2, "_Enable"));
  EXPECT_TRUE(set(Ds::Tastiere, 2, "_Sound2", true));
  EXPECT_TRUE(flag(Ds::Tastiere, 2, "_Enable"));
  EXPECT_TRUE(set(Ds::Tastiere, 2, "_Sound4", true));
  EXPECT_TRUE(set(Ds::Tastiere, 2, "_Enable", false));
  EXPECT_FALSE(flag(Ds::Tastiere, 2, "_Sound2"));
  EXPECT_TRUE(flag(Ds::Tastiere, 2, "_Sound4"));
  // Turning a sound off leaves the row enabled; a click inverts.
  EXPECT_TRUE(set(Ds::Tastiere, 3, "_Sound1", true));
  EXPECT_TRUE(set(Ds::Tastiere, 3, "_Sound1", false));
  EXPECT_TRUE(flag(Ds::Tastiere, 3, "_Enable"));
  DataSet& k3 = o.at(Ds::Tastiere, 3);
  clickPeripheralCell(k3, f::Tastiere::Sound1, false);
  EXPECT_TRUE(flag(Ds::Tastiere, 3, "_Sound1"));
  // Key readers: any of them may be disabled, losing every sound.
  EXPECT_TRUE(set(Ds::Prese, 1, "_Sound1", true));
  EXPECT_TRUE(flag(Ds::Prese, 1, "_Enable"));
  EXPECT_TRUE(set(Ds::Prese, 1, "_Enable", false));
  EXPECT_FALSE(flag(Ds::Prese, 1, "_Sound1"));

  EXPECT_TRUE(isPeripheralFlag(o.dm[Ds::Tastiere], f::Tastiere::Sound4));
  EXPECT_FALSE(isPeripheralFlag(o.dm[Ds::Tastiere], f::Tastiere::Nome));
  EXPECT_FALSE(isPeripheralFlag(o.dm[Ds::Prese], f::Prese::Leds));
}

// ---- Closed cells

TEST(PanelRules, CellsClosedByTheirRow) {
  for (int model : {3, 7}) {
    SCOPED_TRACE(model);
    Installation o(model);
    // An input's areas and linked user follow _EnablePzX.
    o.write(Ds::Ingressi, 1, "_EnablePzX", false);
    o.at(Ds::Ingressi, 1);
    EXPECT_FALSE(
        closedFieldReason(o.dm, Ds::Ingressi, o.dm[Ds::Ingressi].field(u"_Pz3")).isEmpty());
    EXPECT_FALSE(closedFieldReason(o.dm, Ds::Ingressi, I::LinkUser).isEmpty());
    EXPECT_TRUE(closedFieldReason(o.dm, Ds::Ingressi, I::Nome).isEmpty());
    EXPECT_EQ(controlFieldOf(o.dm, Ds::Ingressi, I::LinkUser), I::EnablePzX);
    o.write(Ds::Ingressi, 1, "_EnablePzX", true);
    EXPECT_TRUE(closedFieldReason(o.dm, Ds::Ingressi, I::LinkUser).isEmpty());
    // An output's phones follow _EnableAssociaTelx.
    const int tel7 = o.dm[Ds::Uscite].field(u"_AssociaTel7");
    EXPECT_EQ(controlFieldOf(o.dm, Ds::Uscite, tel7), f::Uscite::EnableAssociaTelx);
    EXPECT_EQ(controlFieldOf(o.dm, Ds::Uscite, f::Uscite::Nome), -1);
    o.write(Ds::Uscite, 2, "_EnableAssociaTelx", false);
    o.at(Ds::Uscite, 2);
    EXPECT_FALSE(closedFieldReason(o.dm, Ds::Uscite, tel7).isEmpty());
    // The Contact-ID events the panel fixes.
    DataSet& events = o.dm[Ds::ContactID_Eventi];
    for (events.first(); !events.eof(); events.next()) {
      const int rec = events.asInt(f::ContactID_Eventi::ID);
      const bool locked =
          rec == 1 || rec == 5 || rec == 22 || rec == 23 || (model == 7 && rec == 24);
      EXPECT_EQ(contactIdEventLocked(rec, model), locked) << rec;
      EXPECT_EQ(closedFieldReason(o.dm, Ds::ContactID_Eventi, events.field(u"_Tel1")).isEmpty(),
                !locked)
          << rec;
    }
  }
  // A radio device's input association is open only when its type has the input.
  Installation o(3);
  o.write(Ds::DeviceRadio, 1, "_Tipo", 2);
  o.at(Ds::DeviceRadio, 1);
  EXPECT_TRUE(closedFieldReason(o.dm, Ds::DeviceRadio, f::DeviceRadio::Input2).isEmpty());
  EXPECT_EQ(closedFieldReason(o.dm, Ds::DeviceRadio, f::DeviceRadio::Input3),
            QStringLiteral("un dispositivo di tipo 2 non ha l'ingresso 3"));
}

// ---- Writing a field as the grids do

TEST(PanelRules, WriteByPanelRuleActsAsTheGridsChoice) {
  Installation o(1);
  // An input type of the main board reaches its partners.
  o.write(Ds::Ingressi, 7, "_TipoIngresso", QStringLiteral("1B-2k2"));
  o.at(Ds::Ingressi, 3);
  RuleWrite w = writeByPanelRule(o.dm, Ds::Ingressi, I::TipoIngresso, "2Z-4k7-8k2");
  EXPECT_TRUE(w.handled);
  EXPECT_EQ(w.refusal, QString());
  EXPECT_EQ(o.type(3), QStringLiteral("2Z-4k7-8k2"));
  EXPECT_EQ(o.type(7), QStringLiteral("2Z-4k7-8k2"));
  // The linked user's number is that of the user named.
  o.at(Ds::Utenti, 1);
  o.at(Ds::Ingressi, 2);
  w = writeByPanelRule(o.dm, Ds::Ingressi, I::LinkUser, "UTENTE N5");
  EXPECT_TRUE(w.handled);
  EXPECT_EQ(o.text(Ds::Ingressi, 2, "_LinkUserID"), QStringLiteral("5"));
  // Other fields are the caller's: nothing is written.
  const QString name = o.text(Ds::Ingressi, 2, "_Nome");
  EXPECT_FALSE(writeByPanelRule(o.dm, Ds::Ingressi, I::Nome, "PORTA").handled);
  EXPECT_EQ(o.text(Ds::Ingressi, 2, "_Nome"), name);

  // Keypad flags: text as the tables read it; keypad 1 refuses to be disabled.
  o.at(Ds::Tastiere, 2);
  w = writeByPanelRule(o.dm, Ds::Tastiere, f::Tastiere::Sound1, "true");
  EXPECT_TRUE(w.handled);
  EXPECT_EQ(o.text(Ds::Tastiere, 2, "_Enable"), QStringLiteral("True"));
  o.at(Ds::Tastiere, 1);
  w = writeByPanelRule(o.dm, Ds::Tastiere, f::Tastiere::Enable, "0");
  EXPECT_TRUE(w.handled);
  EXPECT_FALSE(w.refusal.isEmpty());
  EXPECT_EQ(o.text(Ds::Tastiere, 1, "_Enable"), QStringLiteral("True"));
  o.at(Ds::Tastiere, 2);
  EXPECT_FALSE(writeByPanelRule(o.dm, Ds::Tastiere, f::Tastiere::Enable, "maybe").handled);

  // An 868 MHz device model outside the list is refused with the list.
  Installation m7(7);
  m7.dm[Ds::DeviceRadio800].first();
  w = writeByPanelRule(m7.dm, Ds::DeviceRadio800, f::DeviceRadio800::NomeDevice, "LIRA-1");
  EXPECT_TRUE(w.handled);
  EXPECT_TRUE(w.refusal.contains(QStringLiteral("NOVA-10"))) << w.refusal.toStdString();
  w = writeByPanelRule(m7.dm, Ds::DeviceRadio800, f::DeviceRadio800::NomeDevice, "NOVA-2");
  EXPECT_EQ(w.refusal, QString());
  EXPECT_EQ(m7.dm[Ds::DeviceRadio800].asInt(f::DeviceRadio800::Tipo), 2);
}
