/*
 * Builds new installations for each panel model and holds the model's capacities. addDataSet
 * appends a master row, then fills the nested tables through the DataModule's cursors. Nested rows
 * are appended under the parent table's current row, so the order of the create functions matters:
 * inputs come before areas, areas before groups, and users, areas and outputs before the time
 * tables, which copy their names. A process-wide selected model, set by selectSystem, feeds
 * capacities() and the insert guards from installInsertLimits. deleteMasterRecord takes an
 * installation apart child tables first.
 */
#include "models.h"

#include "engine/localeformat.h"
#include "valuelists.h"

#include <QCoreApplication>

#include <array>
#include <utility>
#include <vector>

namespace velmora::model {

using engine::DataError;
using engine::DataSet;
using engine::DataSetState;
using engine::Row;
using engine::RowSet;
using engine::separators;
using engine::TableBehaviour;
using engine::Value;

namespace {

// The index is the model number, and the empty name at 0 stands for no model.
const std::array<const char*, kModelCount> kModelNames{"",
                                                       "MODEL TALVI A",
                                                       "MODEL TALVI B",
                                                       "MODEL TALVI C",
                                                       "MODEL RUSKA A",
                                                       "MODEL RUSKA B",
                                                       "MODEL RUSKA C",
                                                       "MODEL RUSKA D"};

// Columns of the capacity table, models 1 to 7.
const std::array<Capacities, 7> kCapacities = [] {
  // Each row() call sets one Capacities field for all seven models through a pointer to member.
  // Column m belongs to model m+1, so users gives model 3 a value of 64.
  std::array<Capacities, 7> c{};
  auto row = [&c](int Capacities::*field, std::array<int, 7> v) {
    for (size_t m = 0; m < 7; ++m) c[m].*field = v[m];
  };
  row(&Capacities::users, {32, 32, 64, 32, 32, 64, 64});
  row(&Capacities::zonesPerArea, {4, 8, 8, 4, 8, 8, 8});
  row(&Capacities::onBoardOutputs, {1, 2, 2, 5, 5, 5, 2});
  row(&Capacities::inputs, {64, 64, 64, 64, 64, 64, 64});
  row(&Capacities::adaptationRows, {4, 8, 8, 4, 8, 8, 8});
  row(&Capacities::outputs, {8, 8, 17, 8, 8, 17, 14});
  row(&Capacities::phones, {8, 8, 8, 8, 8, 8, 8});
  row(&Capacities::inputExpansions, {1, 2, 7, 1, 2, 7, 7});
  row(&Capacities::outputExpansions, {1, 2, 4, 1, 1, 4, 4});
  row(&Capacities::radioExpansions, {2, 2, 2, 2, 2, 2, 1});
  row(&Capacities::cellularModules, {1, 1, 1, 1, 1, 1, 0});
  row(&Capacities::lanModules, {1, 1, 1, 1, 1, 1, 0});
  row(&Capacities::keypads, {4, 4, 8, 4, 4, 8, 8});
  row(&Capacities::keyReaders, {4, 4, 8, 4, 4, 8, 8});
  row(&Capacities::ledsPerKeyReader, {4, 4, 8, 4, 4, 8, 8});
  row(&Capacities::areas, {4, 4, 8, 4, 4, 8, 8});
  row(&Capacities::programs, {4, 4, 8, 4, 4, 8, 8});
  row(&Capacities::groups, {4, 4, 4, 4, 4, 4, 4});
  row(&Capacities::devices433, {64, 64, 64, 64, 64, 64, 64});
  row(&Capacities::devices868, {120, 120, 120, 120, 120, 120, 120});
  row(&Capacities::contactIdPhones, {8, 8, 8, 8, 8, 8, 8});
  row(&Capacities::contactIdSystemEvents, {28, 28, 28, 28, 28, 28, 28});
  row(&Capacities::systemEvents, {23, 23, 23, 23, 23, 23, 23});
  row(&Capacities::weekDays, {7, 7, 7, 7, 7, 7, 7});
  row(&Capacities::timersPerDay, {4, 4, 8, 4, 4, 8, 8});
  row(&Capacities::holidayPeriods, {8, 8, 8, 8, 8, 8, 8});
  row(&Capacities::fptRows, {15, 15, 15, 15, 15, 15, 15});
  row(&Capacities::vocabularyWords, {187, 187, 187, 187, 187, 187, 187});
  return c;
}();

// inForce stays zeroed and model stays 0 until the first successful selectSystem.
struct CapacityState {
  Capacities inForce{};
  int model = 0;
};

CapacityState& capacityState() {
  static CapacityState s;
  return s;
}

QString num(int i) {
  return QString::number(i);
}

// Posts only when the table is in an edit or insert state.
void postIfEditing(DataSet& t) {
  if (t.state() != DataSetState::Browse) t.post();
}

// Clears every table's insert guard for the lifetime of the object: the rows of a new
// installation are never refused.
class InsertGuardsOff {
public:
  // The swap moves each table's hook into saved_ and leaves an empty hook in its place. The
  // destructor moves the hooks back, even when addDataSet throws.
  explicit InsertGuardsOff(DataModule& dm) : dm_(dm) {
    for (int d = 0; d < kDatasetCount; ++d)
      std::swap(saved_[d], dm_[static_cast<Ds>(d)].behaviour().beforeInsert);
  }
  ~InsertGuardsOff() {
    for (int d = 0; d < kDatasetCount; ++d)
      dm_[static_cast<Ds>(d)].behaviour().beforeInsert = std::move(saved_[d]);
  }
  InsertGuardsOff(const InsertGuardsOff&) = delete;
  InsertGuardsOff& operator=(const InsertGuardsOff&) = delete;

private:
  DataModule& dm_;
  std::array<TableBehaviour::Hook, kDatasetCount> saved_;
};

// Lifts every table's filter for the lifetime of the object: a view that filters a table (the
// 868 MHz sub-pages filter their devices) must not hide the rows a new installation is built
// under, or the nested rows would find no parent.
class FiltersOff {
public:
  // Only tables that were filtered are unfiltered here, and only those are filtered again by the
  // destructor.
  explicit FiltersOff(DataModule& dm) : dm_(dm) {
    for (int d = 0; d < kDatasetCount; ++d) {
      DataSet& t = dm_[static_cast<Ds>(d)];
      saved_[d] = t.filtered();
      if (saved_[d]) t.setFiltered(false);
    }
  }
  ~FiltersOff() {
    for (int d = 0; d < kDatasetCount; ++d)
      if (saved_[d]) dm_[static_cast<Ds>(d)].setFiltered(true);
  }
  FiltersOff(const FiltersOff&) = delete;
  FiltersOff& operator=(const FiltersOff&) = delete;

private:
  DataModule& dm_;
  std::array<bool, kDatasetCount> saved_{};
};

struct IdName {
  int id;
  QString name;
};

// The `_ID` and `_Nome` of every row of a table, in record order.
std::vector<IdName> idsAndNames(DataSet& t, int idField, int nameField) {
  std::vector<IdName> out;
  RowSet* rows = t.rows();
  if (!rows) return out;
  out.reserve(rows->size());
  for (size_t i = 0; i < rows->size(); ++i) {
    const Row* r = rows->at(i);
    const Value id = r->get(idField);
    const Value nameValue = r->get(nameField);
    const QString* name = std::get_if<QString>(&nameValue);
    out.push_back(
        {std::holds_alternative<qint32>(id) ? std::get<qint32>(id) : 0, name ? *name : QString()});
  }
  return out;
}

// The new master's _ID is the row count plus one, so with 2 installations it is 3.
void createMaster(DataModule& dm, int m) {
  namespace F = f::Velmora;
  DataSet& t = dm.master();
  t.checkBrowseMode();
  const int before = static_cast<int>(dm.masterRows().size());
  t.append();
  t.setInt(F::ID, before + 1);
  t.setString(F::NomeCliente, QString());
  t.setString(F::PswTeleGestione, QStringLiteral("258314"));
  t.setString(F::PswInstallatore, QStringLiteral("461937"));
  t.setString(F::PswReset, QStringLiteral("725081"));
  t.setString(F::TipoCentrale, modelName(m));
  t.setInt(F::IDCentrale, m);
  t.setBool(F::PSTN_Notify, true);
  t.setBool(F::PSTN_DialtoneControl, true);
  t.setBool(F::PSTN_LineControl, true);
  t.setBool(F::PSTN_CtrlRingB, true);
  // The .at(n) indexes pick the default entries of the shared value lists.
  t.setString(F::PSTN_VoicePriority, lists::vectorPriorities().at(0));
  t.setString(F::PSTN_ContactIdPriority, lists::vectorPriorities().at(0));
  t.setString(F::PSTN_PauseRingB, lists::ringBackPauses().at(45));
  t.setInt(F::PSTN_SkypSegretery, 0);
  t.setString(F::PSTN_CallDelay, lists::callDelays().at(0));
  t.setBool(F::NET_Notify_Ins, false);
  t.setBool(F::Net_Notify_Utenti, false);
  t.setBool(F::Net_Notify_Allarmi, true);
  t.setBool(F::Net_DHCP, true);
  t.setString(F::Net_LocalIPAddress, QStringLiteral("192.168.1.10"));
  t.setString(F::Net_LocalSubAddress, QStringLiteral("255.255.255.0"));
  t.setString(F::Net_LocalGwAddress, QStringLiteral("192.168.1.1"));
  t.setString(F::Net_DNS1, QStringLiteral("192.168.1.1"));
  t.setString(F::Net_DNS2, QLatin1String(kDefaultDns2));
  t.setBool(F::Net_Cloud_Enable, false);
  t.setString(F::Net_CloudName,
              QLatin1String(kCloudRelayHost) + QLatin1Char(':') + num(kCloudRelayPort));
  t.setString(F::Net_URL1, QStringLiteral("ws/central?centralID="));
  t.setString(F::Net_URL2, QStringLiteral("none"));
  t.setString(F::Net_UserName, QLatin1String(kDefaultNetUserName));
  t.setString(F::Net_PSW, QStringLiteral("qorvu"));
  t.setBool(F::Net_GPRS_Enable, false);
  t.setString(F::Net_GPRS_APN, QStringLiteral("apn"));
  t.setString(F::Net_GPRS_UserName, QStringLiteral("user name"));
  t.setString(F::Net_GPRS_PSW, QLatin1String(kDefaultGprsPassword));
  t.setInt(F::Timer_TempoPreavviso, 0);
  t.setInt(F::PSTN_AmpDTMF, 50);
  // In field numbering, IDImp8 comes before IDImp1, so this loop covers all eight.
  for (int f = F::ContactID_IDImp8; f <= F::ContactID_IDImp1; ++f)
    t.setString(f, QStringLiteral("0627"));
  t.setInt(F::Net_Priority1, 1);
  t.setInt(F::Net_Priority2, 0);
  t.setInt(F::Net_Priority3, 0);
  t.setInt(F::Net_Priority4, 0);
  t.setInt(F::Net_GPRS_Session_Timeout, 60);
  t.setInt(F::Net_GPRS_Monitor_Timeout, 0);
  t.setInt(F::Net_ADEMCO_Codifica, 0);
  t.setInt(F::Net_GPRS_IP1Proto, 0);
  t.setInt(F::Net_GPRS_IP2Proto, 0);
  postIfEditing(t);
}

void createInputs(DataModule& dm, const Capacities& c) {
  namespace F = f::Ingressi;
  DataSet& t = dm[Ds::Ingressi];
  const QString dash = lists::defaultVocabulary().at(0);
  for (int i = 1; i <= c.inputs; ++i) {
    t.insert();
    t.setInt(F::ID, i);
    t.setString(F::Nome, QStringLiteral("ZONA ") + num(i));
    for (int k = 0; k < 4; ++k) t.setString(F::Msg1 + k, dash);
    for (int k = 0; k < 4; ++k) t.setInt(F::IMsg1 + k, 0);
    t.setString(F::TipoNc, lists::contactKinds().names.at(0));
    t.setString(F::FuncIngresso, lists::inputFunctions().names.at(0));
    t.setString(F::TipoIngresso, lists::inputTypes().names.at(0));
    for (int k = 0; k < 8; ++k) t.setString(F::TipoChiamataTel1 + k, lists::callTypes().at(0));
    t.setInt(F::TimeInIngresso, 30);
    t.setString(F::AttSirIngresso, lists::sirenChoices().names.at(2));
    t.setInt(F::ImpulsiIngresso, 1);
    t.setInt(F::CicliEsclusione, 3);
    t.setInt(F::InadZona, 0);
    t.setBool(F::Test, false);
    t.setBool(F::BuzzTast, false);
    t.setBool(F::AutoEx, false);
    t.setBool(F::EnablePzX, false);
    for (int k = 0; k < 8; ++k) t.setBool(F::Pz1 + k, false);
    // Links each input to user 1, whose name createUsers writes as "UTENTE N1".
    t.setString(F::LinkUser, QStringLiteral("UTENTE N1"));
    t.setInt(F::LinkUserID, 1);
    t.setString(F::FPT_AllZona, QStringLiteral("00"));
    t.setString(F::FPT_RipAllZona, QStringLiteral("00"));
    t.setString(F::FPT_CodEscZona, QStringLiteral("00"));
    postIfEditing(t);
  }
}

void createAdaptation(DataModule& dm, const Capacities& c) {
  namespace F = f::Adattamento;
  DataSet& t = dm[Ds::Adattamento];
  for (int i = 1; i <= c.adaptationRows; ++i) {
    t.append();
    t.setInt(F::ID, i);
    t.setString(F::Nome, QStringLiteral("ZONA ") + num(i));
    t.setInt(F::Adattamento, 0);
    postIfEditing(t);
  }
}

// Built with the locale's time separator, so ':' gives "00:00:00".
QString zeroTime() {
  const QChar sep = separators().time;
  return QStringLiteral("00") + sep + QStringLiteral("00") + sep + QStringLiteral("00");
}

void createOutputs(DataModule& dm, const Capacities& c) {
  namespace F = f::Uscite;
  DataSet& t = dm[Ds::Uscite];
  const QString dash = lists::defaultVocabulary().at(0);
  const QString zero = zeroTime();
  for (int i = 1; i <= c.outputs; ++i) {
    t.append();
    t.setInt(F::ID, i);
    t.setString(F::Nome, QStringLiteral("USCITA ") + num(i));
    for (int f : {F::Msg1, F::Msg2, F::Msg3, F::Msg4}) t.setString(f, dash);
    for (int k = 0; k < 4; ++k) t.setInt(F::IMsg1 + k, 0);
    t.setString(F::FunzioneUscita, lists::outputFunctionsAll().names.at(0));
    t.setString(F::CondFunzionamento, lists::outputConditionsAll().names.at(0));
    t.setBool(F::AutoReset, false);
    t.setString(F::Polarita, lists::polarity().names.at(0));
    t.setString(F::PulseDuration, zero);
    t.setString(F::PulseDelay, zero);
    for (int f = F::AssociaTel1; f <= F::AssociaTel7; ++f) // _AssociaTel1 .. 6, 8, 7
      t.setBool(f, false);
    postIfEditing(t);
  }
}

void createUsers(DataModule& dm, const Capacities& c) {
  namespace F = f::Utenti;
  DataSet& t = dm[Ds::Utenti];
  // Paired with enableControls after the loop, which covers all the user rows.
  t.disableControls();
  for (int i = 1; i <= c.users; ++i) {
    t.append();
    t.setInt(F::ID, i);
    t.setString(F::Nome, QStringLiteral("UTENTE N") + num(i));
    t.setString(F::FPT_Ins, QStringLiteral("00"));
    t.setString(F::FPT_Dis, QStringLiteral("00"));
    if (i == 1) {
      t.setString(F::Codice, QStringLiteral("390462"));
      // The first user gets areas 1 to 4 and all four groups. Every other user keeps the
      // placeholder code.
      for (int k = 0; k < 8; ++k) t.setBool(F::Pz1 + k, k < 4);
      t.setString(F::TipolUtenti, lists::userTypes().at(3));
      for (int k = 0; k < 4; ++k) t.setBool(F::Grp1 + k, true);
    } else {
      t.setString(F::Codice, QStringLiteral("------"));
      t.setString(F::TipolUtenti, lists::userTypes().at(0));
    }
    postIfEditing(t);
  }
  t.enableControls();
}

// Rows of `count` numbered from 1 with `_Nome` = prefix + number, plus optional extra writes.
template <typename Extra>
void createNamed(DataSet& t, int count, int nameField, const QString& prefix, Extra extra) {
  for (int i = 1; i <= count; ++i) {
    t.append();
    t.setInt(0, i);
    t.setString(nameField, prefix + num(i));
    extra(t, i);
    postIfEditing(t);
  }
}

void createSimpleTables(DataModule& dm, const Capacities& c) {
  auto none = [](DataSet&, int) {};
  createNamed(dm[Ds::Phone], c.phones, f::Phone::Nome, QStringLiteral("TELEFONI "),
              [](DataSet& t, int) {
                // _Ev1 .. _Ev8 (stored as Ev1, Ev2, Ev3, Ev5, Ev4, Ev6, Ev7, Ev8)
                for (int f = f::Phone::Ev1; f <= f::Phone::Ev8; ++f)
                  t.setString(f, QStringLiteral("-"));
              });
  createNamed(dm[Ds::ExpIngressi], c.inputExpansions, f::ExpIngressi::Nome,
              QStringLiteral("Espansione "), none);
  createNamed(dm[Ds::ExpUscite], c.outputExpansions, f::ExpUscite::Nome,
              QStringLiteral("Espansione "), none);
  createNamed(dm[Ds::ExpRadio], c.radioExpansions, f::ExpRadio::Nome,
              QStringLiteral("Espansione Radio "), none);
  createNamed(dm[Ds::ExpGSM], c.cellularModules, f::ExpGSM::Nome, QStringLiteral("GSM Modulo "),
              [](DataSet& t, int) {
                t.setBool(f::ExpGSM::Enable, false);
                t.setString(f::ExpGSM::GSM_NetworkType, QStringLiteral("OFF"));
              });
  createNamed(dm[Ds::ExpIP], c.lanModules, f::ExpIP::Nome, QStringLiteral("Modulo LAN "),
              [](DataSet& t, int) { t.setBool(f::ExpIP::Enable, false); });
  createNamed(dm[Ds::Tastiere], c.keypads, f::Tastiere::Nome, QStringLiteral("Tastiera "),
              [](DataSet& t, int i) {
                namespace F = f::Tastiere;
                t.setString(F::M1, QStringLiteral("Non Configurato"));
                t.setString(F::M2, QStringLiteral("Non Configurato"));
                t.setBool(F::Enable, i == 1);
                if (i == 1)
                  for (int f = F::Sound1; f <= F::Sound4; ++f) t.setBool(f, true);
              });
}

void createKeyReaders(DataModule& dm, const Capacities& c) {
  DataSet& t = dm[Ds::Prese];
  DataSet& leds = dm[Ds::Leds];
  createNamed(t, c.keyReaders, f::Prese::Nome, QStringLiteral("Inseritore "), [](DataSet&, int) {});
  // Walking the key readers one at a time makes each reader the parent of its own ledsPerKeyReader
  // LED rows.
  for (t.first(); !t.eof(); t.next()) {
    createNamed(leds, c.ledsPerKeyReader, f::Leds::Nome, QStringLiteral("AREA "),
                [](DataSet& l, int) {
                  for (int f = f::Leds::Led1; f <= f::Leds::Led5; ++f) l.setBool(f, false);
                });
    postIfEditing(t);
  }
}

void createAreas(DataModule& dm, const Capacities& c) {
  namespace F = f::Parziali;
  DataSet& t = dm[Ds::Parziali];
  DataSet& zones = dm[Ds::Zone];
  DataSet& inputs = dm[Ds::Ingressi];
  for (int i = 1; i <= c.areas; ++i) {
    t.append();
    t.setInt(F::ID, i);
    t.setString(F::Nome, QStringLiteral("AREA ") + num(i));
    t.setString(F::Msg1, QStringLiteral("-"));
    t.setInt(F::IMsg1, 0);
    t.setInt(F::TempoUscita, 30);
    postIfEditing(t);
    // Each area gets zonesPerArea zone rows named after inputs 1 to zonesPerArea, since setRecNo
    // counts from 1. The input cursor is then put back on the first row.
    for (int j = 1; j <= c.zonesPerArea; ++j) {
      inputs.setRecNo(j);
      const QString name = inputs.asString(f::Ingressi::Nome);
      zones.append();
      zones.setInt(f::Zone::ID, j);
      zones.setString(f::Zone::Nome, name);
      postIfEditing(zones);
    }
    inputs.setRecNo(1);
  }
}

void createGroups(DataModule& dm, const Capacities& c) {
  namespace F = f::Group;
  DataSet& t = dm[Ds::Group];
  DataSet& partial = dm[Ds::Partial];
  DataSet& areas = dm[Ds::Parziali];
  // Programs are created before the groups. Each group then gets one Partial row per program,
  // named from the Parziali row with the same record number.
  createNamed(dm[Ds::Programmi], c.programs, f::Programmi::Nome, QStringLiteral("Prg. "),
              [](DataSet&, int) {});
  for (int i = 1; i <= c.groups; ++i) {
    t.append();
    t.setInt(F::ID, i);
    t.setString(F::Nome, QStringLiteral("Gruppo ") + num(i));
    t.setString(F::Msg1, QStringLiteral("-"));
    t.setInt(F::IMsg1, 0);
    postIfEditing(t);
    for (int j = 1; j <= c.programs; ++j) {
      areas.setRecNo(j);
      const QString name = areas.asString(f::Parziali::Nome);
      partial.append();
      partial.setInt(f::Partial::ID, j);
      partial.setString(f::Partial::Nome, name);
      postIfEditing(partial);
    }
    areas.setRecNo(1);
  }
}

void createParameters(DataModule& dm) {
  namespace F = f::ParVari;
  DataSet& t = dm[Ds::ParVari];
  t.append();
  t.setInt(F::ID, 1);
  t.setInt(F::NumTentativiChiamate, 3);
  t.setInt(F::TempoTentativiChiamate, 15);
  t.setInt(F::RipetizioneMessaggio, 2);
  t.setInt(F::AttesaRisposta, 50);
  t.setBool(F::TampeCentrale, true);
  t.setBool(F::TamperPeriferiche, true);
  t.setBool(F::TamperLinea, true);
  t.setString(F::TipoTamperLinea, lists::expansionInputKinds().at(0));
  t.setBool(F::VivaVoce, true);
  t.setBool(F::EN50131, false);
  t.setBool(F::InserimentoRapido, false);
  t.setBool(F::IDC_RipristinoZone, false);
  for (int f : {F::BLKPSTN, F::BLKNO220, F::BLKbatteria, F::BLKGSM, F::BLKTamper, F::BLKTamperLinea,
                F::BLKTamperPeriferica, F::BLKGuastoInterconnessione, F::BLKNORadioActiv})
    t.setBool(f, false);
  t.setBool(F::SirenaInTastiera, true);
  t.setBool(F::VisualizzaStatoImp, true);
  t.setBool(F::VisualizzaZone, true);
  t.setBool(F::Manutenzione, false);
  t.setInt(F::CicliAutoesc, 5);
  t.setInt(F::PausaSirena, 15);
  t.setInt(F::CicliSirena, 0);
  t.setInt(F::TempoSirena, 45);
  t.setInt(F::TestInVita, 0);
  t.setInt(F::SquilliRisposta, 3);
  t.setInt(F::DelayEventi, 5);
  t.setBool(F::SquilloPassante, false);
  t.setBool(F::AccettaChiamate, true);
  t.setInt(F::TimeNo220, 0);
  t.setInt(F::TipoApprendimento, 1);
  t.setBool(F::SaturazioneRadio, false);
  t.setBool(F::DisturboRadio, false);
  t.setInt(F::IDC_Attesa_Risposta, 15);
  t.setInt(F::IDC_NumTentativi, 3);
  t.setInt(F::IDC_AmpImpulso, 40);
  t.setBool(F::IDC_RitardoRipristino, false);
  t.setInt(F::Lunghezza_codici, 0);
  t.setInt(F::RicaricaBatteria, 0);
  t.setString(F::Sqk_Time, QStringLiteral("0"));
  for (int f = F::Sqk_Local_Pz1; f <= F::Sqk_Remote_Pz8; ++f) t.setBool(f, false);
  t.setBool(F::Ora_legale, false);
  for (int f :
       {F::LifeTestMinStart, F::LifeTestHourStart, F::LifeTesMin, F::LifeTestDay, F::LifeTestHour})
    t.setInt(f, 0);
  for (int f : {F::InsVisivo, F::InsSonoro, F::MemVisiva, F::MemSonora}) t.setBool(f, false);
  postIfEditing(t);

  // These two tables get a single row each, with ID 1.
  for (Ds d : {Ds::Timer, Ds::TimerProg}) {
    DataSet& one = dm[d];
    one.append();
    one.setInt(0, 1);
    postIfEditing(one);
  }
}

void createDevices868(DataModule& dm, const Capacities& c, int model) {
  namespace F = f::DeviceRadio800;
  DataSet& t = dm[Ds::DeviceRadio800];
  DataSet& scen = dm[Ds::Scenary];
  // half splits the devices between two expansions. With 120 devices, half is 61: devices 1 to 60
  // get n = 1 and 61 to 120 get n = 2.
  const int half = c.devices868 / 2 + 1;
  for (int i = 1; i <= c.devices868; ++i) {
    t.append();
    t.setInt(F::ID, i);
    for (int j = 1; j <= c.areas; ++j) {
      scen.append(); // posts the device first: its scenario rows belong to a stored row
      scen.setInt(f::Scenary::ID, j);
      scen.setString(f::Scenary::Nome, QStringLiteral("AREA ") + num(j));
      for (int f = f::Scenary::Scenary1; f <= f::Scenary::Scenary4; ++f) scen.setBool(f, false);
      postIfEditing(scen);
    }
    const int n = i / half + 1;
    // Model 7 labels the first half "LOCALE" and the second half expansion 1.
    if (model == 7)
      t.setString(F::ExpNum, n == 1 ? QStringLiteral("LOCALE") : QStringLiteral("Esp. N° 1"));
    else
      t.setString(F::ExpNum, QStringLiteral("Esp. N° ") + num(n));
    defaultOpzioniRadio800(t);
    postIfEditing(t);
  }
  t.first();
}

void createDevices433(DataModule& dm, const Capacities& c) {
  namespace F = f::DeviceRadio;
  DataSet& t = dm[Ds::DeviceRadio];
  // With 64 devices, half is 33: devices 1 to 32 go to expansion 1 and 33 to 64 to expansion 2.
  const int half = c.devices433 / 2 + 1;
  for (int i = 1; i <= c.devices433; ++i) {
    t.append();
    t.setInt(F::ID, i);
    t.setInt(F::Tipo, 0);
    t.setString(F::Nome, lists::radio433DeviceTypes().at(0));
    t.setString(F::ExpNum, QStringLiteral("Esp. N° ") + num(i / half + 1));
    postIfEditing(t);
  }
  t.first();

  DataSet& zr = dm[Ds::ZoneRadio];
  zr.append();
  // This row with ID 0 is why RowLimits allows inputs + 1 ZoneRadio rows.
  zr.setInt(f::ZoneRadio::ID, 0);
  zr.setString(f::ZoneRadio::Nome, QString());
  postIfEditing(zr);
}

void createContactId(DataModule& dm, const Capacities& c) {
  DataSet& phones = dm[Ds::ContactID];
  for (int i = 1; i <= c.contactIdPhones; ++i) {
    phones.append();
    phones.setInt(f::ContactID::ID, i);
    // Odd numbers are main phones and even numbers their backups: 1 is TELEFONO1, 2 is BACKUP
    // TEL1, 3 is TELEFONO2.
    phones.setString(f::ContactID::Nome, i % 2 ? QStringLiteral("TELEFONO") + num((i + 1) / 2)
                                               : QStringLiteral("BACKUP TEL") + num(i / 2));
    postIfEditing(phones);
  }

  namespace F = f::ContactID_Eventi;
  DataSet& t = dm[Ds::ContactID_Eventi];
  DataSet& inputs = dm[Ds::Ingressi];
  const CodedList& events = lists::contactIdSystemEvents();
  const int sys = c.contactIdSystemEvents;
  // The first sys rows come from the event list, then there is one row per input. With 28 events
  // and 64 inputs that makes 92 rows, input rows reading "name (m1,m2,m3,m4)".
  for (int i = 1; i <= sys + c.inputs; ++i) {
    t.append();
    t.setInt(F::ID, i);
    if (i <= sys) {
      t.setString(F::Nome, events.names.at(i - 1));
      t.setString(F::CodiceIDC, events.codes.at(i - 1));
    } else {
      namespace I = f::Ingressi;
      inputs.setRecNo(i - sys);
      t.setString(F::Nome, inputs.asString(I::Nome) + QStringLiteral(" (") +
                               inputs.asString(I::Msg1) + QLatin1Char(',') +
                               inputs.asString(I::Msg2) + QLatin1Char(',') +
                               inputs.asString(I::Msg3) + QLatin1Char(',') +
                               inputs.asString(I::Msg4) + QLatin1Char(')'));
      t.setString(F::CodiceIDC, QStringLiteral("130"));
    }
    postIfEditing(t);
  }
}

void createTimeTables(DataModule& dm, const Capacities& c) {
  DataSet& days = dm[Ds::Time_Day];
  DataSet& timers = dm[Ds::Time_Timers];
  DataSet& tUsers = dm[Ds::Time_Utenti];
  DataSet& tAreas = dm[Ds::Time_Parziali];
  DataSet& tOutputs = dm[Ds::Time_Uscite];
  // The names are snapshotted before the loops, which append to other tables and move cursors.
  const std::vector<IdName> users = idsAndNames(dm[Ds::Utenti], f::Utenti::ID, f::Utenti::Nome);
  const std::vector<IdName> areas =
      idsAndNames(dm[Ds::Parziali], f::Parziali::ID, f::Parziali::Nome);
  const std::vector<IdName> outputs = idsAndNames(dm[Ds::Uscite], f::Uscite::ID, f::Uscite::Nome);
  const QString unassigned = lists::enableChoices().at(2); // "NON ASSEGNATO"
  const QString zero = QStringLiteral("00") + separators().time + QStringLiteral("00");

  auto copyRows = [&unassigned](DataSet& t, const std::vector<IdName>& from, int idF, int nameF,
                                int onOffF) {
    for (const IdName& r : from) {
      t.append();
      t.setInt(idF, r.id);
      t.setString(nameF, r.name);
      t.setString(onOffF, unassigned);
      postIfEditing(t);
    }
  };

  // Every day gets timersPerDay timers, and every timer gets a copy of all users, areas and
  // outputs. Model 1 has 7 days of 4 timers, each with 32 user, 4 area and 8 output rows.
  for (int d = 1; d <= c.weekDays; ++d) {
    days.append();
    days.setInt(f::Time_Day::ID, d);
    days.setString(f::Time_Day::Nome, lists::weekdays().at(d - 1));
    postIfEditing(days);
    for (int tm = 1; tm <= c.timersPerDay; ++tm) {
      timers.append();
      timers.setInt(f::Time_Timers::ID, tm);
      timers.setString(f::Time_Timers::Ora, zero);
      timers.setString(f::Time_Timers::Nome, QStringLiteral("TIMER N°") + num(tm));
      postIfEditing(timers);
      copyRows(tUsers, users, f::Time_Utenti::ID, f::Time_Utenti::Nome, f::Time_Utenti::OnOff);
      copyRows(tAreas, areas, f::Time_Parziali::ID, f::Time_Parziali::Nome,
               f::Time_Parziali::OnOff);
      copyRows(tOutputs, outputs, f::Time_Uscite::ID, f::Time_Uscite::Nome, f::Time_Uscite::OnOff);
    }
  }

  const QString zeroDate = QStringLiteral("00") + separators().date + QStringLiteral("00");
  createNamed(dm[Ds::Time_Esclusione_Data], c.holidayPeriods, f::Time_Esclusione_Data::Nome,
              QStringLiteral("PERIODO"), [&zeroDate](DataSet& t, int) {
                t.setString(f::Time_Esclusione_Data::Data1, zeroDate);
                t.setString(f::Time_Esclusione_Data::Data2, zeroDate);
              });
}

void createEventsAndVocabulary(DataModule& dm, const Capacities& c, int model) {
  DataSet& ev = dm[Ds::Eventi_Sistema];
  for (int i = 1; i <= c.systemEvents; ++i) {
    ev.append();
    ev.setInt(f::Eventi_Sistema::ID, i);
    ev.setString(f::Eventi_Sistema::Nome, lists::systemEvents().at(i - 1));
    for (int f = f::Eventi_Sistema::Tel1; f <= f::Eventi_Sistema::Tel8; ++f)
      ev.setString(f, QStringLiteral("-"));
    postIfEditing(ev);
  }

  DataSet& fpt = dm[Ds::FPT];
  for (int i = 1; i <= c.fptRows; ++i) {
    fpt.append();
    fpt.setInt(f::FPT::ID, i);
    fpt.setString(f::FPT::Nome, lists::fourPlusTwoEvents().at(i - 1));
    fpt.setString(f::FPT::Code, QStringLiteral("00"));
    postIfEditing(fpt);
  }

  // Models 4 to 7 (Family::Ruska) take the custom vocabulary, and the others take the default one.
  const ValueList& words =
      modelFamily(model) == Family::Ruska ? lists::customVocabulary() : lists::defaultVocabulary();
  DataSet& msg = dm[Ds::Messaggi];
  // Word IDs count from 0, unlike the other tables, so 187 words run from 0 to 186.
  for (int i = 0; i < c.vocabularyWords; ++i) {
    msg.append();
    msg.setInt(f::Messaggi::ID, i);
    msg.setString(f::Messaggi::Messaggio, words.at(i));
    postIfEditing(msg);
  }
}

} // namespace

QString modelName(int model) {
  // Model 0 and any out-of-range number give an empty name.
  return model >= 0 && model < kModelCount ? QString::fromLatin1(kModelNames[model]) : QString();
}

Family modelFamily(int model) {
  if (model >= 1 && model <= 3) return Family::Talvi;
  if (model >= 4 && model <= 7) return Family::Ruska;
  return Family::None;
}

// Null for model 0 and for any number outside 1 to 7.
const Capacities* modelCapacities(int model) {
  return model >= 1 && model <= 7 ? &kCapacities[model - 1] : nullptr;
}

const Capacities& capacities() {
  return capacityState().inForce;
}
int selectedSystem() {
  return capacityState().model;
}

// A model without capacities is ignored, which leaves the selection as it was.
void selectSystem(int model) {
  if (const Capacities* c = modelCapacities(model)) {
    capacityState().inForce = *c;
    capacityState().model = model;
  }
}

// The name must match exactly. The empty string matches index 0, which is the same as no model.
int systemTypeOf(const QString& tipoCentrale) {
  for (int m = 0; m < kModelCount; ++m)
    if (tipoCentrale == QLatin1String(kModelNames[m])) return m;
  return 0;
}

int getSystemType(const DataModule& dm) {
  return systemTypeOf(dm[Ds::Velmora].asString(f::Velmora::TipoCentrale));
}

// An unknown model throws before the DataModule is touched. On success, model stays the selected
// system.
void addDataSet(DataModule& dm, int model) {
  const Capacities* c = modelCapacities(model);
  if (!c)
    throw DataError(QCoreApplication::translate("DataErrors", "No panel model %1").arg(model));
  InsertGuardsOff unguarded(dm);
  FiltersOff unfiltered(dm);

  createMaster(dm, model);
  selectSystem(model);
  createInputs(dm, *c);
  createAdaptation(dm, *c);
  createOutputs(dm, *c);
  createUsers(dm, *c);
  createSimpleTables(dm, *c);
  createKeyReaders(dm, *c);
  createAreas(dm, *c);
  createGroups(dm, *c);
  createParameters(dm);
  createDevices868(dm, *c, model);
  createDevices433(dm, *c);
  createContactId(dm, *c);
  createTimeTables(dm, *c);
  createEventsAndVocabulary(dm, *c, model);

  // Puts the listed tables' cursors back on their first rows after the build moved them.
  for (Ds d : {Ds::Ingressi, Ds::Uscite, Ds::Utenti, Ds::Phone, Ds::ExpIngressi, Ds::ExpUscite,
               Ds::Tastiere, Ds::Prese, Ds::Parziali, Ds::Zone, Ds::Group, Ds::ContactID,
               Ds::ContactID_Eventi, Ds::Time_Day})
    dm[d].first();
  dm.master().checkBrowseMode();
}

// The setters below rely on consecutive field numbers: the sixteen LED flags go by key and LED,
// and the per-key flags cover eight areas.
void defaultOpzioniRadio800(DataSet& t) {
  namespace F = f::DeviceRadio800;
  t.setString(F::ID_Radio, QStringLiteral("0000000000"));
  t.setInt(F::RemCrt_User, 1);
  t.setBool(F::RemCrt_Led, true);
  t.setBool(F::RemCrt_WakeUp, false);
  t.setInt(F::RemCrt_Switch, 5);
  t.setInt(F::RemCrt_Sensibility, 0);
  t.setBool(F::RemCrt_PanicOn, false);
  t.setBool(F::RemCrt_PanicOff, false);
  t.setBool(F::RemCrt_TestMode, true);
  static constexpr bool kLeds[4][4] = {
      {true, true, true, true}, {true, true, true, true}, {true, false, false, true}, {}};
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 4; ++l) t.setBool(F::RemCrt_T1_Led1 + 4 * k + l, kLeds[k][l]);
  static constexpr int kPrg[4] = {1, 0, 1, 0};
  for (int k = 0; k < 4; ++k) {
    t.setInt(F::RemCrt_OutT1 + k, 1);
    t.setInt(F::RemCrt_ONOFF_OUT1 + k, 3);
    t.setInt(F::RemCrt_ONOFF_PRG1 + k, kPrg[k]);
  }
  for (int p = 0; p < 8; ++p) {
    t.setBool(F::RemCrt_T1P1 + p, true);
    t.setBool(F::RemCrt_T2P1 + p, true);
    t.setBool(F::RemCrt_T3P1 + p, p < 2);
    t.setBool(F::RemCrt_T4P1 + p, false);
  }
  t.setInt(F::Segnale, 14);
  t.setInt(F::Batt, 14);
  for (int k = 0; k < 5; ++k) {
    // The five inputs start as null numbers with empty names.
    t.setNull(F::In1 + k);
    t.setString(F::Input1 + k, QString());
  }
  t.setBool(F::RemCrt_Buzzer, false);
  t.setBool(F::RemCrt_DoubleImp, false);
  t.setBool(F::RemCrt_Supervision, false);
  t.setBool(F::RemCrt_Tamper, true);
  for (int f = F::RemCrt_Sound_Exit; f <= F::RemCrt_Sound_Rfid; ++f) t.setBool(f, true);
}

int insertLimit(Ds table, const Capacities& c) {
  // Each output expansion adds three outputs to the board's own, so model 3 has 3 × 4 + 2 = 14.
  const int outputs = 3 * c.outputExpansions + c.onBoardOutputs;
  switch (table) {
  case Ds::Ingressi:
    return c.zonesPerArea;
  case Ds::Uscite:
    return outputs;
  case Ds::Utenti:
    return c.users;
  case Ds::Parziali:
    return c.areas;
  case Ds::Group:
    return c.groups;
  case Ds::Time_Day:
    return c.weekDays;
  case Ds::Time_Timers:
    return c.timersPerDay;
  case Ds::Time_Utenti:
    return c.users;
  case Ds::Time_Parziali:
    return c.areas;
  case Ds::Time_Uscite:
    return outputs;
  case Ds::Time_Esclusione_Data:
    return c.holidayPeriods;
  case Ds::Phone:
    return c.phones;
  case Ds::ExpIngressi:
    return c.inputExpansions;
  case Ds::ExpUscite:
    return c.outputExpansions;
  case Ds::Prese:
    return c.keyReaders;
  case Ds::ExpRadio:
    return c.radioExpansions;
  case Ds::ExpGSM:
    return c.cellularModules;
  case Ds::DeviceRadio:
    return c.devices433;
  case Ds::ContactID:
    return c.contactIdPhones;
  case Ds::ContactID_Eventi:
    return c.contactIdSystemEvents;
  case Ds::Tastiere:
    return c.keypads;
  case Ds::Messaggi:
    return 187;
  case Ds::DeviceRadio800:
    return c.devices433;
  // -1 means no rule. installInsertLimits installs no guard for such a table, and RowLimits keeps
  // its own bound.
  default:
    return -1;
  }
}

void installInsertLimits(DataModule& dm) {
  for (int d = 0; d < kDatasetCount; ++d) {
    const Ds table = static_cast<Ds>(d);
    // The empty Capacities only probes which tables have a rule, since the default case returns -1
    // whatever the capacities.
    if (insertLimit(table, Capacities{}) < 0) continue;
    dm[table].behaviour().beforeInsert = [table](DataSet& t) {
      if (selectedSystem() == 0) return true; // no model opened yet: nothing to measure against
      const RowSet* rows = t.rows();
      const int count = rows ? static_cast<int>(rows->size()) : 0;
      // The limit is read at insert time from capacities(), so it follows whatever model is
      // selected at that moment.
      return count < insertLimit(table, capacities());
    };
  }
}

void deleteMasterRecord(DataModule& dm) {
  DataSet& master = dm.master();
  master.checkBrowseMode();
  // Without a current installation there is nothing to delete.
  if (!master.currentRow()) return;
  auto empty = [&dm](Ds d) { dm[d].deleteAll(); };

  empty(Ds::Parziali); // each area empties its zones first (delete rule)
  empty(Ds::Group);    // each group empties its areas first
  empty(Ds::Ingressi);
  empty(Ds::Adattamento);
  empty(Ds::Uscite); // each output empties its linked inputs and users first
  for (Ds d : {Ds::Utenti, Ds::Programmi, Ds::ExpRadio, Ds::Timer, Ds::TimerProg, Ds::ParVari,
               Ds::Phone, Ds::ExpIngressi, Ds::ExpUscite, Ds::ExpGSM, Ds::Tastiere})
    empty(d);
  empty(Ds::Prese); // each key reader empties its LED rows first
  for (Ds d : {Ds::ExpRadio, Ds::Log, Ds::Timer, Ds::TimerProg, Ds::DeviceRadio}) empty(d);
  DataSet& dev800 = dm[Ds::DeviceRadio800];
  dev800.checkBrowseMode();
  dev800.first();
  // Each pass clears the scenario rows under the current device and then deletes that device. The
  // loop stops if the count does not fall, so a refused delete cannot loop forever.
  while (dev800.recordCount() > 0) {
    const int before = dev800.recordCount();
    dm[Ds::Scenary].deleteAll();
    dev800.deleteRecord();
    if (dev800.recordCount() >= before) break;
  }
  for (Ds d : {Ds::ZoneRadio, Ds::ContactID, Ds::ContactID_Eventi, Ds::Eventi_Sistema}) empty(d);
  empty(Ds::Time_Day); // days empty their timers, timers their users, areas and outputs
  for (Ds d : {Ds::Time_Esclusione_Data, Ds::FPT, Ds::ExpIP, Ds::Messaggi}) empty(d);
  // Whatever a refused delete or a filter left behind goes with the master row.
  master.deleteRecord();
}

} // namespace velmora::model
