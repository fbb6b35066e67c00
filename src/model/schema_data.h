// The configuration schema: the definition of every dataset of the configuration tree, indexed
// by the constants of fields.h, and the engine's table layout of each.
#pragma once

#include "engine/rowset.h"
#include "engine/schema.h"
#include "fields.h"

#include <QStringView>

namespace velmora::model {

using engine::DatasetDef;
using engine::TableInfo;

extern const DatasetDef kDatasets[kDatasetCount];

inline const DatasetDef& datasetDef(Ds ds) {
  return kDatasets[static_cast<int>(ds)];
}
// The dataset with this name, or -1.
int findDataset(QStringView name);

// The engine's layout of each dataset of the configuration, built once.
const TableInfo& tableInfo(Ds ds);
inline const TableInfo& tableInfo(int ds) {
  return tableInfo(static_cast<Ds>(ds));
}

} // namespace velmora::model
