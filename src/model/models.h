// Panel models, their capacities, and the life of an installation: creating one with every
// default (addDataSet), the row limits of the editor's inserts, and deleting one.
#pragma once

#include "datamodule.h"

#include <QString>

namespace velmora::model {

using engine::DataSet;

// The model list: 0 is "no model", 1 to 3 the TALVI family, 4 to 7 the RUSKA family.
inline constexpr int kModelCount = 8;
// The literal stored in `_TipoCentrale` for a model number; empty for 0 and unknown numbers.
QString modelName(int model);
enum class Family { None, Talvi, Ruska };
Family modelFamily(int model);

// Values the new installations receive where the panel has no fixed default of its own.
inline constexpr const char* kDefaultDns2 = "1.1.1.1";
// The maker's cloud relay, also the default of the tool's own cloud link (link/cloud_connect.h).
inline constexpr const char* kCloudRelayHost = "cloud.velmora.example";
inline constexpr int kCloudRelayPort = 443;
inline constexpr const char* kDefaultNetUserName = "velmorapanels"; // 13 lower-case letters
inline constexpr const char* kDefaultGprsPassword = "password";     // 8 lower-case letters

// How many rows of each kind a model has.
struct Capacities {
  int users;
  int zonesPerArea;
  int onBoardOutputs;
  int inputs;
  int adaptationRows;
  int outputs;
  int phones;
  int inputExpansions;
  int outputExpansions;
  int radioExpansions;
  int cellularModules;
  int lanModules;
  int keypads;
  int keyReaders;
  int ledsPerKeyReader;
  int areas;
  int programs;
  int groups;
  int devices433;
  int devices868;
  int contactIdPhones;
  int contactIdSystemEvents;
  int systemEvents;
  int weekDays;
  int timersPerDay;
  int holidayPeriods;
  int fptRows;
  int vocabularyWords;
};

// The capacities of model 1 to 7, or nullptr for any other number.
const Capacities* modelCapacities(int model);

// The capacity set in force (process-wide) and the model it belongs to (0 before any
// selection, when every field of capacities() is 0).
const Capacities& capacities();
int selectedSystem();
// Puts the capacities of model 1 to 7 in force; any other number changes nothing.
void selectSystem(int model);

// The model number of a `_TipoCentrale` text: the first model literal equal to it (exact
// comparison). Empty text gives 0, and so does a text that names no model.
int systemTypeOf(const QString& tipoCentrale);
// The model number of the installation that is the master table's current row.
int getSystemType(const DataModule& dm);

// Creates a complete installation of model 1 to 7 as the new last master row and leaves the
// master cursor on it. The row limits of the editor's inserts do not apply while it runs.
// Raises DataError for another model number.
void addDataSet(DataModule& dm, int model);

// Writes the default option set into the current row of the 868 MHz device table, which must
// be in edit or insert state (a browsing table is put into edit state).
void defaultOpzioniRadio800(DataSet& devices800);

// The number of rows the editor may bring a table to under the given capacities, or -1 for a
// table without a limit.
int insertLimit(Ds table, const Capacities& c);
// Installs the insert guard on every limited table: while a model is selected, adding a row
// to a table that already holds its limit (or more) is abandoned silently.
void installInsertLimits(DataModule& dm);

// Deletes the master table's current installation with every nested row of it. The other
// installations keep their numbers. Does nothing when there is no current installation.
void deleteMasterRecord(DataModule& dm);

} // namespace velmora::model
