// The installation grid's model: one row per installation of the master table, five columns.
// Rows are read by position from the row storage, so painting never moves the master cursor.
#pragma once

#include "model/catalogue_store.h"
#include "model/datamodule.h"

#include <QAbstractTableModel>

namespace velmora::gui::catalogue {

class CatalogueModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum Column { NomeCliente, Telefono, Password, Sistema, Modello, ColumnCount };

  explicit CatalogueModel(model::DataModule& dm, QObject* parent = nullptr);

  // The master field shown in a column.
  static int fieldOf(int column);
  static bool isEditable(int column) { return column == NomeCliente; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // With a database store the rows are the store's summary rows, and the tables hold only the
  // installation `loadedKey` (0: none), whose row shows what the tables hold. Null: the rows of
  // the master table, as with the catalogue file.
  void setSummaries(const QList<model::InstallationSummary>* rows, qint64 loadedKey);
  bool listsSummaries() const { return summaries_ != nullptr; }

  // The whole table changed (open, import, create, delete).
  void reload();
  // One installation's fields changed.
  void rowChanged(int row);

signals:
  // A cell was edited in the grid (the boxes show the new value).
  void edited(int row);

private:
  QString text(int row, int column) const;
  QString summaryText(int row, int column) const;
  model::DataModule& dm_;
  const QList<model::InstallationSummary>* summaries_ = nullptr;
  qint64 loadedKey_ = 0;
};

} // namespace velmora::gui::catalogue
