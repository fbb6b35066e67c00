/*
 * A five-column table model of the catalogue that reads from installation summaries set by
 * setSummaries or, when none are set, from the master table's rows. In summary mode the grid is
 * read-only, and the summary whose key equals the loaded key shows the master's current row. In
 * table mode the row being edited shows the data set's edit buffer, and setData moves the master
 * to the row, writes the text and posts, cancelling on a DataError. reload and rowChanged refresh
 * all rows or one row.
 */
#include "catalogue_model.h"

#include "model/fields.h"
#include "model/models.h"

namespace velmora::gui::catalogue {

namespace fv = model::f::Velmora;

CatalogueModel::CatalogueModel(model::DataModule& dm, QObject* parent)
    : QAbstractTableModel(parent), dm_(dm) {}

// Maps a column to a master field index; -1 for any other column.
int CatalogueModel::fieldOf(int column) {
  switch (column) {
  case NomeCliente:
    return fv::NomeCliente;
  case Telefono:
    return fv::TelTelegestione;
  case Password:
    return fv::PswTeleGestione;
  case Sistema:
    return fv::IDCentrale;
  case Modello:
    return fv::TipoCentrale;
  default:
    return -1;
  }
}

// The model keeps the pointer, not a copy, so the list must outlive its use; nullptr returns to
// the master table. The reset makes views re-read every row.
void CatalogueModel::setSummaries(const QList<model::InstallationSummary>* rows, qint64 loadedKey) {
  beginResetModel();
  summaries_ = rows;
  loadedKey_ = loadedKey;
  endResetModel();
}

int CatalogueModel::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  if (summaries_) return int(summaries_->size());
  const engine::RowSet* rows = dm_.master().rows();
  return rows ? int(rows->size()) : 0;
}

int CatalogueModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ColumnCount;
}

QString CatalogueModel::summaryText(int row, int column) const {
  if (row < 0 || row >= summaries_->size()) return {};
  const model::InstallationSummary& s = summaries_->at(row);
  // The installation in the tables shows its edits before they are saved.
  if (s.key == loadedKey_ && loadedKey_ != 0 && dm_.master().currentRow()) {
    if (column == Sistema) return QString::number(dm_.master().asInt(fieldOf(column)));
    return dm_.master().asString(fieldOf(column));
  }
  switch (column) {
  case NomeCliente:
    return s.customer;
  case Telefono:
    return s.phone;
  case Password:
    return s.remoteCode;
  case Modello:
    return s.model;
  case Sistema:
    // The system number is the model's number (`_IDCentrale` is set with `_TipoCentrale`), so a
    // row not yet opened shows it from the model name of its summary.
    for (int m = 1; m < model::kModelCount; ++m)
      if (!s.model.isEmpty() && model::modelName(m) == s.model) return QString::number(m);
    return {};
  default:
    return {};
  }
}

QString CatalogueModel::text(int row, int column) const {
  if (summaries_) return summaryText(row, column);
  engine::DataSet& master = dm_.master();
  const int field = fieldOf(column);
  // The row being edited shows its edit buffer.
  if (master.state() != engine::DataSetState::Browse && master.recNo() == row + 1)
    return master.asString(field);
  const engine::RowSet* rows = master.rows();
  if (!rows || size_t(row) >= rows->size()) return {};
  const engine::Row* r = rows->at(size_t(row));
  if (r->isNull(field)) return {};
  // Sistema holds an integer; the other columns are read as wide text.
  if (column == Sistema) return QString::number(r->intValue(field));
  return r->wideText(field);
}

QVariant CatalogueModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  switch (role) {
  case Qt::DisplayRole:
  case Qt::EditRole:
    return text(index.row(), index.column());
  case Qt::TextAlignmentRole:
    if (index.column() == Sistema || index.column() == Modello) return int(Qt::AlignCenter);
    return int(Qt::AlignLeft | Qt::AlignVCenter);
  default:
    return {};
  }
}

QVariant CatalogueModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Vertical) {
    if (role == Qt::DisplayRole) return QString();
    return {};
  }
  if (role == Qt::TextAlignmentRole) return int(Qt::AlignCenter);
  if (role != Qt::DisplayRole) return {};
  switch (section) {
  case NomeCliente:
    return tr("Nome Cliente");
  case Telefono:
    return tr("Telefono Telegestione");
  case Password:
    return tr("Password");
  case Sistema:
    return tr("Sistema");
  case Modello:
    return tr("Modello");
  default:
    return {};
  }
}

Qt::ItemFlags CatalogueModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  // Summary rows are edited in the boxes once their installation is loaded.
  if (isEditable(index.column()) && !summaries_) f |= Qt::ItemIsEditable;
  return f;
}

bool CatalogueModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (!index.isValid() || role != Qt::EditRole || !isEditable(index.column()) || summaries_)
    return false;
  engine::DataSet& master = dm_.master();
  // The move can fail to reach the row; recNo is checked afterwards and nothing is written then.
  master.setRecNo(index.row() + 1);
  if (master.recNo() != index.row() + 1) return false;
  try {
    master.setString(fieldOf(index.column()), value.toString());
    master.post();
  } catch (const engine::DataError&) {
    // Discards the half-made edit so the row keeps its previous values.
    master.cancel();
    return false;
  }
  // The whole row is refreshed, not only the edited cell.
  emit dataChanged(this->index(index.row(), 0), this->index(index.row(), ColumnCount - 1));
  emit edited(index.row());
  return true;
}

void CatalogueModel::reload() {
  beginResetModel();
  endResetModel();
}

void CatalogueModel::rowChanged(int row) {
  // Rows outside the current count are ignored.
  if (row < 0 || row >= rowCount()) return;
  emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

} // namespace velmora::gui::catalogue
