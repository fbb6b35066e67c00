// The data module: owns the master table's rows and one cursor per dataset of the schema,
// each nested cursor following its parent's current row.
#pragma once

#include "engine/dataset.h"
#include "fields.h"

#include <array>
#include <memory>

namespace velmora::model {

class DataModule {
public:
  DataModule();
  ~DataModule();
  DataModule(const DataModule&) = delete;
  DataModule& operator=(const DataModule&) = delete;

  DataSet& operator[](Ds ds) { return *tables_[static_cast<int>(ds)]; }
  const DataSet& operator[](Ds ds) const { return *tables_[static_cast<int>(ds)]; }
  DataSet& table(Ds ds) { return (*this)[ds]; }
  // The dataset with this name (CDSet_Ingressi ...), or nullptr.
  DataSet* table(QStringView name);
  DataSet& master() { return (*this)[Ds::Velmora]; }

  // Every row of every table: the whole catalogue.
  RowSet& masterRows() { return *masterRows_; }
  // Posts every pending edit, details first.
  void checkBrowseModeAll();
  // Puts these rows in place of the installations (exchanging the two sets); every cursor
  // then shows the new rows.
  void replaceMasterRows(RowSet& rows);

private:
  std::unique_ptr<RowSet> masterRows_;
  std::array<std::unique_ptr<DataSet>, kDatasetCount> tables_;
};

using TDM = DataModule;

} // namespace velmora::model
