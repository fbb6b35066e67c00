// Cell editing of the grids, by kind of cell: check boxes toggled by a click, drop-downs shown
// over the cell, bounded text edits, date and time pickers. Toggles and choices are copied to
// every selected row of the grid; typed text goes to the edited row only.
#pragma once

#include "table_model.h"

#include "model/valuecheck.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QValidator>

class QTableView;

namespace velmora::gui::editor {

// Accepts what an input mask of the configuration allows (model::InputMask, the same check the
// command line makes): the characters of its pattern classes and literals, upper-cased where
// the mask says so, no longer than the field. A text with anything else (a paste) is refused
// whole, never stripped of what does not fit.
class MaskValidator : public QValidator {
public:
  // `alsoAllowed`: characters taken besides the mask's.
  MaskValidator(const QString& mask, int maxLength, QObject* parent = nullptr,
                QString alsoAllowed = {});
  State validate(QString& input, int& pos) const override;

private:
  model::InputMask mask_;
  int maxLength_;
  bool anyCharacter_; // no mask: any character, only the length is bounded
  QString alsoAllowed_;
};

// The validator of a text field (its mask and size; its size alone without a mask), or nullptr
// when none applies.
QValidator* validatorFor(const engine::FieldDef& field, QObject* parent);

// The object name of a grid's drop-down editor.
inline const QString kChoiceEditor = QStringLiteral("CellCombo");

class CellDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  CellDelegate(QTableView* view, DataSetTableModel* model);

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override;
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

  // Opens the drop-down of a choice cell, when the cell can be edited now and no other editor
  // or list is open.
  void openChoice(const QModelIndex& index);

  // The rows an edit of `index` spreads to: its own row first, then every other selected row.
  QList<int> spreadRows(const QModelIndex& index) const;
  // Toggles a check cell and copies the new value to the selected rows.
  void toggle(const QModelIndex& index);

private:
  QTableView* view_;
  DataSetTableModel* model_;
  QPersistentModelIndex doubleClicked_; // a choice cell double clicked before its editor opened
};

} // namespace velmora::gui::editor
