#include "datamodule.h"
#include "schema_data.h"

namespace velmora::model {

DataModule::DataModule() : masterRows_(std::make_unique<RowSet>(tableInfo(Ds::Velmora))) {
  // Declaration order puts every parent before its children.
  for (int d = 0; d < kDatasetCount; ++d) {
    const DatasetDef& def = kDatasets[d];
    auto behaviour = std::make_shared<TableBehaviour>();
    if (def.parent < 0)
      tables_[d] = std::make_unique<DataSet>(tableInfo(d), masterRows_.get(), behaviour);
    else
      tables_[d] = std::make_unique<DataSet>(tableInfo(d), tables_[def.parent].get(), behaviour);
  }
}

DataModule::~DataModule() {
  // Children first, so no cursor outlives the rows it shows.
  for (int d = kDatasetCount - 1; d >= 0; --d) tables_[d].reset();
}

DataSet* DataModule::table(QStringView name) {
  const int d = findDataset(name);
  return d < 0 ? nullptr : tables_[d].get();
}

void DataModule::checkBrowseModeAll() {
  master().checkBrowseMode();
}

void DataModule::replaceMasterRows(RowSet& rows) {
  checkBrowseModeAll();
  masterRows_->swap(rows);
  master().first();
}

} // namespace velmora::model
