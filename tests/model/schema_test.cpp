// The schema table and the field constants code uses to reach it must agree.
#include "engine/schema.h"
#include "model/schema_data.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace velmora::engine;
using namespace velmora::model;

// Sums fieldCount over every kDatasets entry, so adding, dropping or resizing a dataset anywhere
// in the table moves the total of 664 along with the dataset count.
TEST(Schema, DeclaresFortyDatasetsAndTheirFields) {
  int fields = 0;
  for (const DatasetDef& d : kDatasets) fields += d.fieldCount;
  EXPECT_EQ(kDatasetCount, 40);
  EXPECT_EQ(fields, 664);
}

TEST(Schema, FieldConstantsMatchTheTable) {
  // Each of the 40 pairs sets a dataset against the kFieldCount constant of its namespace under f,
  // so a constant left stale after the table changes fails here.
  const std::pair<Ds, int> counts[] = {
      {Ds::Velmora, f::Velmora::kFieldCount},
      {Ds::Ingressi, f::Ingressi::kFieldCount},
      {Ds::Uscite, f::Uscite::kFieldCount},
      {Ds::InLink, f::InLink::kFieldCount},
      {Ds::UserLink, f::UserLink::kFieldCount},
      {Ds::Utenti, f::Utenti::kFieldCount},
      {Ds::Programmi, f::Programmi::kFieldCount},
      {Ds::Group, f::Group::kFieldCount},
      {Ds::Partial, f::Partial::kFieldCount},
      {Ds::Log, f::Log::kFieldCount},
      {Ds::Timer, f::Timer::kFieldCount},
      {Ds::ContactID, f::ContactID::kFieldCount},
      {Ds::ContactID_Eventi, f::ContactID_Eventi::kFieldCount},
      {Ds::TimerProg, f::TimerProg::kFieldCount},
      {Ds::Phone, f::Phone::kFieldCount},
      {Ds::ExpIngressi, f::ExpIngressi::kFieldCount},
      {Ds::ExpUscite, f::ExpUscite::kFieldCount},
      {Ds::ExpRadio, f::ExpRadio::kFieldCount},
      {Ds::ExpGSM, f::ExpGSM::kFieldCount},
      {Ds::ExpIP, f::ExpIP::kFieldCount},
      {Ds::Tastiere, f::Tastiere::kFieldCount},
      {Ds::Prese, f::Prese::kFieldCount},
      {Ds::Leds, f::Leds::kFieldCount},
      {Ds::ParVari, f::ParVari::kFieldCount},
      {Ds::Parziali, f::Parziali::kFieldCount},
      {Ds::Zone, f::Zone::kFieldCount},
      {Ds::DeviceRadio, f::DeviceRadio::kFieldCount},
      {Ds::DeviceRadio800, f::DeviceRadio800::kFieldCount},
      {Ds::Scenary, f::Scenary::kFieldCount},
      {Ds::ZoneRadio, f::ZoneRadio::kFieldCount},
      {Ds::Eventi_Sistema, f::Eventi_Sistema::kFieldCount},
      {Ds::Time_Day, f::Time_Day::kFieldCount},
      {Ds::Time_Timers, f::Time_Timers::kFieldCount},
      {Ds::Time_Uscite, f::Time_Uscite::kFieldCount},
      {Ds::Time_Parziali, f::Time_Parziali::kFieldCount},
      {Ds::Time_Utenti, f::Time_Utenti::kFieldCount},
      {Ds::Time_Esclusione_Data, f::Time_Esclusione_Data::kFieldCount},
      {Ds::FPT, f::FPT::kFieldCount},
      {Ds::Messaggi, f::Messaggi::kFieldCount},
      {Ds::Adattamento, f::Adattamento::kFieldCount},
  };
  // The dataset's name goes into the failure message, so a mismatch names the table whose
  // constants drifted.
  for (auto [ds, count] : counts)
    EXPECT_EQ(datasetDef(ds).fieldCount, count) << datasetDef(ds).name;
  // A few constants by name, across tables and past reordered runs.
  EXPECT_STREQ(datasetDef(Ds::Uscite).fields[f::Uscite::Msg3].name, "_Msg3");
  EXPECT_STREQ(datasetDef(Ds::Uscite).fields[f::Uscite::AssociaTel8].name, "_AssociaTel8");
  EXPECT_STREQ(datasetDef(Ds::Velmora).fields[f::Velmora::ContactID_IDImp1].name,
               "_ContactID_IDImp1");
  EXPECT_STREQ(datasetDef(Ds::Partial).fields[f::Partial::default_].name, "_default");
  EXPECT_STREQ(datasetDef(Ds::Phone).fields[f::Phone::Ev4].name, "_Ev4");
  EXPECT_STREQ(datasetDef(Ds::Adattamento).fields[f::Adattamento::View].name, "_View");
}

// Dataset 0 is the only root; every other dataset must be reached from a Nested field of a dataset
// declared before it.
TEST(Schema, NestingIsConsistent) {
  QSet<int> children;
  for (int d = 0; d < kDatasetCount; ++d) {
    const DatasetDef& def = kDatasets[d];
    SCOPED_TRACE(def.name);
    // A negative parent marks the root, which must sit at index 0.
    if (def.parent < 0) {
      EXPECT_EQ(d, 0);
      continue;
    }
    EXPECT_LT(def.parent, d); // parents are declared first
    // parentField indexes the parent's field list; that field must be Nested and its nestedTable
    // must name this dataset, so the link holds in both directions.
    const FieldDef& holder = kDatasets[def.parent].fields[def.parentField];
    EXPECT_EQ(holder.type, FieldType::Nested);
    EXPECT_EQ(holder.nestedTable, d);
    // Every child table begins with an "_ID" field.
    EXPECT_STREQ(def.fields[0].name, "_ID");
    children.insert(d);
  }
  // 39 children plus the root account for all 40 datasets.
  EXPECT_EQ(children.size(), 39);
  // keyField is an index of its own, not always the first field: Log's key is "_DataOra1".
  EXPECT_STREQ(datasetDef(Ds::Log).fields[datasetDef(Ds::Log).keyField].name, "_DataOra1");
}
