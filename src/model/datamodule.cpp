#include "datamodule.h"
#include "schema_data.h"

namespace velmora::model {

using engine::DataSet;
using engine::DatasetDef;
using engine::Row;
using engine::RowPtr;
using engine::RowSet;
using engine::TableBehaviour;
using engine::TableInfo;

DataModule::DataModule() : masterRows_(std::make_unique<RowSet>(tableInfo(Ds::Velmora))) {
  // Declaration order puts every parent before its children.
  for (int d = 0; d < kDatasetCount; ++d) {
    const DatasetDef& def = kDatasets[d];
    auto behaviour = std::make_shared<TableBehaviour>();
    behaviour->writes = writes_;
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

RowPtr DataModule::copyCurrentInstallation() {
  checkBrowseModeAll();
  const Row* row = master().currentRow();
  return row ? row->clone() : nullptr;
}

bool DataModule::replaceCurrentInstallation(const Row& installation) {
  checkBrowseModeAll();
  DataSet& m = master();
  Row* current = m.currentRow();
  if (!current) return false;
  // The copy's contents go into the current row and its child tables in place: the row and
  // the row sets every cursor is bound to stay where they are, so no cursor is left pointing
  // at a row that is gone, and the installation keeps its place among rows that share its key.
  RowPtr copy = installation.clone();
  const TableInfo& info = m.info();
  for (int f = 0; f < info.fieldCount; ++f) {
    if (info.childInfo[size_t(f)])
      current->child(f).swap(copy->child(f));
    else if (f != info.keyField)
      current->set(f, copy->get(f));
  }
  masterRows_->touch();
  ++*writes_;
  m.refreshViews();
  return true; // the copy, with the rows that were replaced, goes now
}

} // namespace velmora::model
