/*
 * Builds a demo folder: a catalogue holding one installation per panel model, each filled with a
 * sample Italian customer, saved as Demo.cds, then a settings file whose database path points to
 * that catalogue. Also gives the translated hint that tells the demo user the default password.
 */
#include "demo.h"

#include "gui/common/version.h"
#include "model/catalogueio.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/settings.h"

#include <QCoreApplication>
#include <QDir>

namespace velmora::app {

namespace fv = model::f::Velmora;

// Translated in the Demo context; the password is the GUI's default one.
QString demoPasswordHint() {
  return QCoreApplication::translate("Demo", "Versione demo, password: %1")
      .arg(QString::fromLatin1(gui::kDefaultPassword));
}

namespace {

// Name, address and note are read as UTF-8, the phone number as Latin-1.
struct DemoCustomer {
  const char* name;
  const char* address;
  const char* phone;
  const char* note;
};

// One customer per model 1..7.
const DemoCustomer kCustomers[] = {
    {"Rossi Mario", "Via Garibaldi 12\n20121 Milano (MI)", "+39 0287654321",
     "Villetta su due piani, chiavi in portineria."},
    {"Bianchi Giulia", "Corso Vittorio Emanuele 45\n10121 Torino (TO)", "+39 0115552233",
     "Appartamento, sirena esterna sul balcone."},
    {"Ferrari Costruzioni Srl", "Via dell'Industria 8\n41012 Carpi (MO)", "+39 059643210",
     "Capannone e uffici: due aree separate."},
    {"Farmacia Esposito", "Piazza Dante 3\n80135 Napoli (NA)", "+39 0815441122",
     "Chiamare il titolare prima di ogni intervento."},
    {"Hotel Bellavista", "Lungolago Matteotti 21\n22100 Como (CO)", "+39 031270011",
     "Reception aperta 24 ore."},
    {"Colombo Logistica Spa", "Via Emilia Ovest 140\n43126 Parma (PR)", "+39 0521998877",
     "Magazzino con rilevatori radio nel piazzale."},
    {"Villa Romano", "Strada Panoramica 5\n06081 Assisi (PG)", "+39 075812345",
     "Casa di campagna, linea solo cellulare."},
};

} // namespace

bool prepareDemoFolder(const QString& folder, QString* error) {
  QDir().mkpath(folder);
  const QString settings = QDir(folder).filePath(model::settingsFileName());
  const QString catalogue = QDir(folder).filePath(QStringLiteral("Demo.cds"));
  model::DataModule dm;
  // Model m takes kCustomers[m - 1], so model 1 gets the first customer.
  for (int m = 1; m < model::kModelCount; ++m) {
    model::addDataSet(dm, m);
    engine::DataSet& master = dm.master();
    const DemoCustomer& c = kCustomers[m - 1];
    master.setString(fv::NomeCliente, QString::fromUtf8(c.name));
    master.setString(fv::IndirizzoCliente, QString::fromUtf8(c.address));
    master.setString(fv::TelTelegestione, QString::fromLatin1(c.phone));
    master.setString(fv::Nota, QString::fromUtf8(c.note));
    // Posting after each customer commits that installation's row before the next addDataSet.
    master.post();
  }
  // The first installation is made current before the catalogue is saved.
  dm.master().first();
  if (!model::saveCatalogueFile(dm, catalogue, error)) return false;
  // The settings file is opened and the path set before its error is checked, so a failure either
  // way returns that message through error.
  model::SettingsFile ini(settings); // a new settings file with the default password
  ini.setDatabasePath(catalogue);
  if (!ini.error().isEmpty()) {
    if (error) *error = ini.error();
    return false;
  }
  return true;
}

} // namespace velmora::app
