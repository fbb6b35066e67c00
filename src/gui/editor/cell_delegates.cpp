#include "cell_delegates.h"

#include "cell_rules.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>

namespace velmora::gui::editor {

MaskValidator::MaskValidator(const QString& mask, int maxLength, QObject* parent)
    : QValidator(parent), mask_(mask), maxLength_(maxLength) {}

QValidator::State MaskValidator::validate(QString& input, int&) const {
  if (mask_.upperCase()) input = input.toUpper();
  if (maxLength_ > 0 && input.size() > maxLength_) return Invalid;
  for (QChar c : input)
    if (!mask_.allowed(c)) return Invalid;
  return Acceptable;
}

void MaskValidator::fixup(QString& input) const {
  QString out;
  for (QChar c : mask_.upperCase() ? input.toUpper() : input)
    if (mask_.allowed(c)) out += c;
  input = maxLength_ > 0 ? out.left(maxLength_) : out;
}

QValidator* validatorFor(const engine::FieldDef& fd, QObject* parent) {
  if (fd.type == engine::FieldType::Integer) {
    auto* v = new QIntValidator(parent);
    if (fd.hasRange) v->setRange(fd.rangeLo, fd.rangeHi);
    return v;
  }
  if (fd.mask) return new MaskValidator(QString::fromLatin1(fd.mask), fd.size, parent);
  return nullptr;
}

CellDelegate::CellDelegate(QTableView* view, DataSetTableModel* model)
    : QStyledItemDelegate(view), view_(view), model_(model) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  const GridColumn& c = model_->column(index.column());
  const bool editable = model_->cellEditable(index);
  if (c.kind != CellKind::Check) {
    if (CellRules* rules = model_->rules()) {
      if (const std::optional<QColor> tint = rules->tint(*model_, index.row(), index.column())) {
        // A paired zone: its triple's colour, the text in black 5 pixels from the left edge.
        painter->save();
        painter->fillRect(option.rect, *tint);
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        const QRect text = option.rect.adjusted(5, 0, -2, 0);
        painter->drawText(
            text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
            option.fontMetrics.elidedText(index.data().toString(), Qt::ElideRight, text.width()));
        if (option.state & QStyle::State_HasFocus) {
          painter->setPen(QPen(Qt::black, 1, Qt::DotLine));
          painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
        painter->restore();
        return;
      }
    }
    QStyleOptionViewItem opt = option;
    if (c.readOnly)
      opt.palette.setColor(QPalette::Text, QColor(60, 60, 60));
    else if (!editable)
      opt.palette.setColor(QPalette::Text, QColor(150, 150, 150)); // forbidden
    QStyledItemDelegate::paint(painter, opt, index);
    return;
  }
  // The background (selection, focus) as any cell, then a check box in the middle.
  QStyleOptionViewItem opt = option;
  initStyleOption(&opt, index);
  opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
  opt.text.clear();
  QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
  QStyleOptionButton box;
  const int size = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, opt.widget);
  box.rect =
      QRect(option.rect.center().x() - size / 2, option.rect.center().y() - size / 2, size, size);
  box.state = QStyle::State_Enabled;
  if (!editable) box.state = QStyle::State_None; // greyed: the row or the model forbids it
  box.state |=
      index.data(Qt::CheckStateRole).toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
  style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, opt.widget);
}

QList<int> CellDelegate::spreadRows(const QModelIndex& index) const {
  QList<int> rows{index.row()};
  if (view_ && view_->selectionModel())
    for (const QModelIndex& i : view_->selectionModel()->selectedIndexes())
      if (!rows.contains(i.row())) rows.append(i.row());
  return rows;
}

void CellDelegate::toggle(const QModelIndex& index) {
  const GridColumn& c = model_->column(index.column());
  if (c.kind != CellKind::Check || !model_->cellEditable(index)) return;
  const bool now = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
  // One step however many rows and fields the click changes.
  const QList<int> rows = spreadRows(index);
  const model::EditHistory::Action step(model_->editHistory(),
                                        model_->stepName(index.column(), rows));
  if (view_) view_->setUpdatesEnabled(false);
  CellRules* rules = model_->rules();
  if (!rules || !rules->toggle(*model_, index.row(), index.column(), rows))
    model_->spread(index.column(), !now, rows);
  if (view_) view_->setUpdatesEnabled(true);
}

bool CellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                               const QStyleOptionViewItem& option, const QModelIndex& index) {
  const GridColumn& c = model_->column(index.column());
  if (c.kind == CellKind::Check) {
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint())) {
        toggle(index);
        return true;
      }
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
      toggle(index);
      return true;
    } else if (event->type() == QEvent::MouseButtonDblClick) {
      return true; // a double click is two toggles, not an editor
    }
    return false;
  }
  return QStyledItemDelegate::editorEvent(event, model, option, index);
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const GridColumn& c = model_->column(index.column());
  const engine::FieldDef& fd = model_->table().def().fields[c.field];
  switch (c.kind) {
  case CellKind::Check:
    return nullptr;
  case CellKind::Choice: {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("CellCombo"));
    std::optional<QStringList> own;
    if (CellRules* rules = model_->rules())
      own = rules->items(*model_, index.row(), index.column());
    const QStringList items = own ? *own : c.items ? c.items() : QStringList();
    combo->addItems(items);
    combo->setMaxVisibleItems(20);
    // The list is as wide as its longest item.
    int wide = 0;
    for (const QString& s : items) wide = std::max(wide, combo->fontMetrics().horizontalAdvance(s));
    combo->view()->setMinimumWidth(wide + 40);
    auto* self = const_cast<CellDelegate*>(this);
    connect(combo, &QComboBox::activated, self, [self, combo] {
      emit self->commitData(combo);
      emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    // Shown over the cell at once: the click that opened the editor opens the list.
    QTimer::singleShot(0, combo, [combo] {
      if (combo->isVisible()) combo->showPopup();
    });
    return combo;
  }
  case CellKind::Date: {
    auto* e = new QDateEdit(parent);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy")); // numeric: no month names in English
    e->setCalendarPopup(true);
    return e;
  }
  case CellKind::Time: {
    auto* e = new QTimeEdit(parent);
    e->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    return e;
  }
  case CellKind::Number:
  case CellKind::Text: {
    auto* e = new QLineEdit(parent);
    if (fd.size > 0) e->setMaxLength(fd.size);
    if (QValidator* v = validatorFor(fd, e)) e->setValidator(v);
    e->setFrame(false);
    return e;
  }
  }
  return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
    return;
  }
  if (auto* de = qobject_cast<QDateEdit*>(editor)) {
    const QDate d = index.data(Qt::EditRole).toDate();
    de->setDate(d.isValid() ? d : QDate::currentDate());
    return;
  }
  if (auto* te = qobject_cast<QTimeEdit*>(editor)) {
    te->setTime(index.data(Qt::EditRole).toTime());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (combo->currentIndex() < 0 || !model_->cellEditable(index)) return;
    // A choice goes to the edited row and to every other selected row, unless the cell's
    // rules do something else with it; either way it is one step.
    const model::EditHistory::Action step(model_->editHistory(),
                                          model_->stepName(index.column(), spreadRows(index)));
    if (view_) view_->setUpdatesEnabled(false);
    CellRules* rules = model_->rules();
    if (!rules || !rules->choose(*model_, index.row(), index.column(), combo->currentText(),
                                 spreadRows(index)))
      model_->spread(index.column(), combo->currentText(), spreadRows(index));
    if (view_) view_->setUpdatesEnabled(true);
    return;
  }
  if (auto* de = qobject_cast<QDateEdit*>(editor)) {
    model->setData(index, de->date());
    return;
  }
  if (auto* te = qobject_cast<QTimeEdit*>(editor)) {
    model->setData(index, te->time());
    return;
  }
  if (auto* le = qobject_cast<QLineEdit*>(editor)) {
    model->setData(index, le->text());
    return;
  }
  QStyledItemDelegate::setModelData(editor, model, index);
}

} // namespace velmora::gui::editor
