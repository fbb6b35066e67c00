// The data module: owns the master table's rows and one cursor per dataset of the schema,
// each nested cursor following its parent's current row, and the flags the transfers of the
// configuration leave for its field rules.
#pragma once

#include "engine/dataset.h"
#include "fields.h"
#include "schedulerflags.h"

#include <array>
#include <memory>

namespace velmora::model {

using engine::DataSet;
using engine::Row;
using engine::RowPtr;
using engine::RowSet;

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

  // How many writes have reached the rows of any table so far (posts, deletions, copies made
  // by the field rules). Loading a file does not count; compare two readings to know whether
  // anything changed in between.
  quint64 writeCount() const { return *writes_; }

  // A deep copy of the current installation (master row and every nested table), or nullptr
  // when there is none. Pending edits are posted first.
  RowPtr copyCurrentInstallation();
  // Puts a copy of `installation` in place of the current installation: the master cursor
  // stays on it, every nested cursor starts again on its first row and every view is told.
  // Counts as one write. False when there is no current installation.
  bool replaceCurrentInstallation(const Row& installation);

  // What the transfers of this configuration have set for its field rules (schedulerflags.h).
  SchedulerFlags& schedulerFlags() { return flags_; }
  const SchedulerFlags& schedulerFlags() const { return flags_; }

private:
  std::unique_ptr<RowSet> masterRows_;
  std::shared_ptr<quint64> writes_ = std::make_shared<quint64>(0);
  std::array<std::unique_ptr<DataSet>, kDatasetCount> tables_;
  SchedulerFlags flags_;
};

using TDM = DataModule;

} // namespace velmora::model
