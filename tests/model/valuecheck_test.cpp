// The rules a value must meet to be stored (size, mask, range, the window's choices): what a new
// installation holds always meets them, and what the panel cannot hold never does.
#include "model/datamodule.h"
#include "model/models.h"
#include "model/schema_data.h"
#include "model/valuecheck.h"
#include "model/valuelists.h"

#include <gtest/gtest.h>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

// Every value of every row under `row`, with the faults the rules find in it.
void collectFaults(const Row& row, int systemType, const QString& path, QStringList& faults) {
  const TableInfo& info = row.info();
  const DatasetDef& def = *info.def;
  const Ds table = static_cast<Ds>(info.def - kDatasets);
  for (int f = 0; f < def.fieldCount; ++f) {
    if (def.fields[f].type == FieldType::Nested) {
      const RowSet* kids = row.childIfMade(f);
      for (size_t i = 0; kids && i < kids->size(); ++i)
        collectFaults(
            *kids->at(i), systemType,
            QStringLiteral("%1[%2]").arg(QLatin1StringView(kids->info().def->name)).arg(i), faults);
      continue;
    }
    const QString why = valueFault(table, f, row.get(f), systemType);
    if (!why.isEmpty())
      faults << path + QLatin1Char('.') + QLatin1StringView(def.fields[f].name) + ": " + why;
  }
}

TEST(ValueCheck, NewInstallationsOfEveryModelMeetTheRules) {
  for (int model = 1; model <= 7; ++model) {
    SCOPED_TRACE(model);
    DataModule dm;
    addDataSet(dm, model);
    QStringList faults;
    collectFaults(*dm.master().currentRow(), model, QStringLiteral("CDSet_Velmora"), faults);
    EXPECT_TRUE(faults.isEmpty()) << faults.mid(0, 20).join(u'\n').toStdString();
  }
}

// Values the window would not let the installer type, each refused with the rule it breaks;
// and values next to them that it takes.
TEST(ValueCheck, TextsAreCheckedLikeTheWindowsEditors) {
  const struct {
    Ds table;
    const char* field;
    const char* text;
    const char* fault; // nullptr: taken
  } cases[] = {
      {Ds::Ingressi, "_TimeInIngresso", "999", "999 non è tra 0..240"},
      {Ds::Ingressi, "_TimeInIngresso", "240", nullptr},
      {Ds::Ingressi, "_CicliEsclusione", "-3", "-3 non è tra 0..10"},
      {Ds::Ingressi, "_CicliEsclusione", "10", nullptr},
      {Ds::Ingressi, "_TipoIngresso", "Bogus", "\"Bogus\" non è una delle scelte: Non Configurato"},
      {Ds::Ingressi, "_TipoIngresso", "Radio", nullptr},
      {Ds::Ingressi, "_TipoIngresso", "radio", "non è"}, // the list's own spelling
      {Ds::Utenti, "_Codice", "12ab56", "il carattere 'a' non è ammesso in un codice"},
      {Ds::Utenti, "_Codice", "123456", nullptr},
      {Ds::Utenti, "_Codice", "1234", nullptr},
      {Ds::Utenti, "_Codice", "------", nullptr}, // a user without a code
      {Ds::Velmora, "_PswTeleGestione", "12", "un codice ha 4 o 6 cifre"},
      {Ds::Velmora, "_PswTeleGestione", "1234567", "testo più lungo di 6 caratteri"},
      {Ds::Utenti, "_Nome", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "testo più lungo di 16 caratteri"},
      {Ds::Utenti, "_Nome", "ABCDEFGHIJKLMNOP", nullptr},
      {Ds::Velmora, "_ContactID_IDImp1", "0a27", "le lettere devono essere maiuscole"},
      {Ds::Velmora, "_ContactID_IDImp1", "0A27", nullptr},
      {Ds::Velmora, "_ContactID_IDImp1", "0-27", "il carattere '-' non è ammesso qui"},
      {Ds::Velmora, "_Net_LocalIPAddress", "192.168.1.x", "il carattere 'x'"},
      {Ds::Velmora, "_Net_LocalIPAddress", "192.168.1.\u0661", "il carattere"}, // digits 0-9 only
      {Ds::Velmora, "_Net_GPRS_IP1Proto", "2", "2 è fuori da 0..1"},
      {Ds::Velmora, "_Net_GPRS_IP1Proto", "1", nullptr},
      {Ds::Velmora, "_PSTN_PauseRingB", "4,5 Sec.", nullptr},
      {Ds::Velmora, "_PSTN_PauseRingB", "4.5 Sec.", "non è"},
      {Ds::ContactID_Eventi, "_CodiceIDC", "99", "99 non è tra 100..999"},
      {Ds::Velmora, "_Net_GPRS_Session_Timeout", "2147483648", "non è un intero a 32 bit"},
      {Ds::Velmora, "_Nota", "any text at all, of any length whatever", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.text);
    const int field = findField(datasetDef(c.table), QString::fromLatin1(c.field));
    ASSERT_GE(field, 0);
    const QString why = textFault(c.table, field, QString::fromUtf8(c.text), 1);
    if (c.fault)
      EXPECT_TRUE(why.contains(QString::fromUtf8(c.fault))) << why.toStdString();
    else
      EXPECT_TRUE(why.isEmpty()) << why.toStdString();
  }
}

// A code fills the panel's slot of the installation's code length: a shorter or longer one would
// reach the panel cut or padded, so it is refused with the rule, in the window's words as well.
TEST(ValueCheck, CodesHaveTheInstallationsCodeLength) {
  const int code = findField(datasetDef(Ds::Utenti), u"_Codice");
  const int installer = findField(datasetDef(Ds::Velmora), u"_PswInstallatore");
  const struct {
    int field;
    int length;
    const char* text;
    const char* fault; // nullptr: taken
  } cases[] = {
      {code, 6, "123456", nullptr},
      {code, 6, "------", nullptr}, // no code
      {code, 6, "", nullptr},
      {code, 6, "1234", "un codice ha 6 cifre"},
      {code, 6, "12345", "un codice ha 6 cifre"},
      {code, 6, "1234--", "un codice ha 6 cifre"},
      {code, 6, "x56789", "il carattere 'x' non è ammesso in un codice"},
      {code, 4, "1234", nullptr},
      {code, 4, "1234--", nullptr}, // as a four-digit panel gives it back
      {code, 4, "----", nullptr},
      {code, 4, "123456", "un codice ha 4 cifre"},
      {code, 4, "123", "un codice ha 4 cifre"},
      {installer, 6, "1234", "un codice ha 6 cifre"},
      {installer, 4, "6283", nullptr},
      {code, 0, "1234", nullptr}, // length not known: either
      {code, 0, "12345", "un codice ha 4 o 6 cifre"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " " + c.text);
    const Ds table = c.field == code ? Ds::Utenti : Ds::Velmora;
    const QString why =
        textFault(table, c.field, QString::fromUtf8(c.text), ValueContext{1, c.length});
    if (c.fault)
      EXPECT_EQ(why, QString::fromUtf8(c.fault));
    else
      EXPECT_TRUE(why.isEmpty()) << why.toStdString();
  }
  // The window states the rule.
  EXPECT_EQ(
      textFault(Ds::Utenti, code, QStringLiteral("x56789"), ValueContext{1, 6, Wording::Window}),
      QStringLiteral("Il codice deve essere di 6 cifre (solo numeri da 0 a 9)"));
  EXPECT_EQ(textFault(Ds::Utenti, findField(datasetDef(Ds::Utenti), u"_Nome"),
                      QStringLiteral("ABCDEFGHIJKLMNOPQ"), ValueContext{1, 6, Wording::Window}),
            QStringLiteral("Il testo può avere al massimo 16 caratteri (ne ha 17)"));
  // A port has five digits and is no code.
  EXPECT_EQ(textFault(Ds::Velmora, findField(datasetDef(Ds::Velmora), u"_Net_GPRS_RemotePort1"),
                      QStringLiteral("10001"), 1),
            QString());
}

// The output functions on offer follow the system type, as in the window.
TEST(ValueCheck, OutputFunctionsFollowTheSystemType) {
  const int field = findField(datasetDef(Ds::Uscite), u"_FunzioneUscita");
  for (int type = 1; type <= 7; ++type) {
    const QStringList offered = lists::outputFunctions(type).names.items();
    ASSERT_FALSE(offered.isEmpty());
    EXPECT_EQ(textFault(Ds::Uscite, field, offered.last(), type), QString()) << type;
    const QStringList all = lists::outputFunctionsAll().names.items();
    for (const QString& name : all)
      if (!offered.contains(name)) {
        EXPECT_FALSE(textFault(Ds::Uscite, field, name, type).isEmpty())
            << type << " " << name.toStdString();
        break;
      }
  }
}

} // namespace
