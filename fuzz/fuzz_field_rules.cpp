// Field writes of any text into the fields that carry rules, row numbers rewritten, rows
// appended and deleted: the rules and their cascades must never crash or loop, whatever a
// panel transfer or an editor writes.
//
// Input: a run of operations of at least three bytes: operation, row number, text length,
// then that many text bytes (Latin-1).
#include "engine/localeformat.h"
#include "model/models.h"
#include "model/rules.h"

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace velmora::engine;
using namespace velmora::model;

namespace {

struct Target {
  Ds table;
  int field; // -1: append a row, -2: delete the row
};

const Target kTargets[] = {
    {Ds::Ingressi, f::Ingressi::Nome},
    {Ds::Ingressi, f::Ingressi::Msg1},
    {Ds::Ingressi, f::Ingressi::Msg5},
    {Ds::Ingressi, f::Ingressi::TipoIngresso},
    {Ds::Ingressi, f::Ingressi::FuncIngresso},
    {Ds::Ingressi, f::Ingressi::LinkUser},
    {Ds::Ingressi, f::Ingressi::ID},
    {Ds::Ingressi, f::Ingressi::IMsg2},
    {Ds::ExpIngressi, f::ExpIngressi::Enable},
    {Ds::Uscite, f::Uscite::FunzioneUscita},
    {Ds::Uscite, f::Uscite::PulseDuration},
    {Ds::Uscite, f::Uscite::PulseDelay},
    {Ds::Uscite, f::Uscite::IMsg1},
    {Ds::Utenti, f::Utenti::Codice},
    {Ds::Utenti, f::Utenti::Nome},
    {Ds::Utenti, f::Utenti::ID},
    {Ds::UserLink, f::UserLink::ID},
    {Ds::Messaggi, f::Messaggi::Messaggio},
    {Ds::Messaggi, f::Messaggi::ID},
    {Ds::Time_Timers, f::Time_Timers::Ora},
    {Ds::Time_Esclusione_Data, f::Time_Esclusione_Data::Data1},
    {Ds::DeviceRadio, f::DeviceRadio::In2},
    {Ds::DeviceRadio800, f::DeviceRadio800::In1},
    {Ds::ZoneRadio, f::ZoneRadio::ID},
    {Ds::ContactID_Eventi, f::ContactID_Eventi::ID},
    {Ds::Velmora, f::Velmora::TipoCentrale},
    {Ds::Ingressi, -1},
    {Ds::UserLink, -1},
    {Ds::ZoneRadio, -1},
    {Ds::Uscite, -2},
    {Ds::Time_Day, -2},
    {Ds::Time_Timers, -2},
    {Ds::Parziali, -2},
    {Ds::Ingressi, -2},
};

struct Module {
  Module() {
    setSeparators({QLatin1Char('/'), QLatin1Char(':')});
    installRules(dm, prompter);
  }
  RecordingPrompter prompter;
  DataModule dm;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static auto m = std::make_unique<Module>();
  DataModule& dm = m->dm;
  // A fresh installation now and then keeps rows appended without limit from piling up.
  static int runs = 0;
  if (dm.masterRows().size() != 1 || ++runs % 5000 == 0) {
    m = std::make_unique<Module>();
    addDataSet(m->dm, 1);
  }
  m->dm.schedulerFlags().busy = size % 2;
  size_t i = 0;
  while (i + 3 <= size) {
    const Target& t = kTargets[data[i] % std::size(kTargets)];
    const int row = data[i + 1] + 1;
    const size_t len = data[i + 2] % 24;
    i += 3;
    const QString text =
        QString::fromLatin1(reinterpret_cast<const char*>(data + i), qMin(len, size - i));
    i += len;
    DataSet& ds = m->dm[t.table];
    try {
      ds.setRecNo(row);
      if (t.field == -1) {
        ds.append();
        ds.setString(0, text);
      } else if (t.field == -2) {
        if (ds.recordCount() > 0) ds.deleteRecord();
      } else {
        ds.setString(t.field, text);
      }
      ds.checkBrowseMode();
    } catch (const DataError&) {
      ds.cancel(); // a refused value (not a number, out of range): the row keeps its values
    }
    if (m->prompter.warnings.size() > 1000) m->prompter.clear();
  }
  return 0;
}
