#include "cell_delegates.h"

#include "cell_rules.h"

#include "model/valuelists.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTableView>
#include <QTimeEdit>
#include <QTimer>
#include <QToolTip>

namespace velmora::gui::editor {

namespace {
// The value a date or time picker of an empty cell started at (unset for a cell with a value).
constexpr char kStartedEmpty[] = "startedEmpty";
// Set on a drop-down editor once the installer has picked an item.
constexpr char kChosen[] = "chosen";
// Set on a drop-down editor opened by a double click: its list stays closed.
constexpr char kListClosed[] = "listClosed";
} // namespace

MaskValidator::MaskValidator(const QString& mask, int maxLength, QObject* parent,
                             QString alsoAllowed)
    : QValidator(parent), mask_(mask), maxLength_(maxLength), anyCharacter_(mask.isEmpty()),
      alsoAllowed_(std::move(alsoAllowed)) {}

QValidator::State MaskValidator::validate(QString& input, int&) const {
  if (mask_.upperCase()) input = input.toUpper();
  if (maxLength_ > 0 && input.size() > maxLength_) return Invalid;
  if (anyCharacter_) return Acceptable;
  for (QChar c : input)
    if (!mask_.allowed(c) && !alsoAllowed_.contains(c)) return Invalid;
  return Acceptable;
}

QValidator* validatorFor(const engine::FieldDef& fd, QObject* parent) {
  if (fd.type == engine::FieldType::Integer) {
    auto* v = new QIntValidator(parent);
    if (fd.hasRange) v->setRange(fd.rangeLo, fd.rangeHi);
    return v;
  }
  // A code also takes '-', the panel's mark of an unused place ("------": no code): the text
  // a cell starts with must pass, or the line edit stops checking what is typed after it.
  if (fd.mask && QByteArray(fd.mask).startsWith("999999;"))
    return new MaskValidator(QString::fromLatin1(fd.mask), fd.size, parent, QStringLiteral("-"));
  if (fd.mask) return new MaskValidator(QString::fromLatin1(fd.mask), fd.size, parent);
  // Without a mask only the size bounds the text.
  if (fd.size > 0 &&
      (fd.type == engine::FieldType::WideString || fd.type == engine::FieldType::String))
    return new MaskValidator(QString(), fd.size, parent);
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
  if (!event || !index.isValid()) return false;
  const GridColumn& c = model_->column(index.column());
  if (c.kind == CellKind::Choice) {
    // A click opens the drop-down at once (once the view is done with the click). The view's
    // own triggers open nothing more: no editor late after a click on a selected cell, none on
    // the second half of a double click (the drop-down's editor deals with that one).
    if (event->type() == QEvent::MouseButtonRelease) {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() == Qt::LeftButton && option.rect.contains(me->position().toPoint()))
        QMetaObject::invokeMethod(
            this, [this, cell = QPersistentModelIndex(index)] { openChoice(cell); },
            Qt::QueuedConnection);
      return true;
    }
    // A double click whose first click has not opened the editor yet opens it with the list
    // closed.
    if (event->type() == QEvent::MouseButtonDblClick) {
      doubleClicked_ = index;
      return true;
    }
    return false;
  }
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

void CellDelegate::openChoice(const QModelIndex& index) {
  const bool listClosed = doubleClicked_.isValid() && doubleClicked_ == index;
  doubleClicked_ = QPersistentModelIndex();
  // Only a cell that can be edited now, and only one editor: the view's edit() complains on
  // the terminal about anything else.
  if (!view_ || !index.isValid() || !model_->cellEditable(index)) return;
  if (view_->indexWidget(index) || QApplication::activePopupWidget()) return;
  for (QWidget* w : view_->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible() && (qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w) ||
                           qobject_cast<QAbstractSpinBox*>(w)))
      return; // another cell's editor is open
  view_->edit(index);
  if (auto* combo = qobject_cast<QComboBox*>(view_->indexWidget(index)); combo && listClosed)
    combo->setProperty(kListClosed, true);
}

namespace {

// Keeps a drop-down editor to what the installer chose. Its list opens as the editor opens;
// the second click of a double click (arriving on the editor or on its list) closes the list
// again and is used up, so a double click leaves the cell's editor with its list closed and
// nothing chosen. The mouse wheel over a closed editor scrolls nothing into the cell.
class ChoiceGuard : public QObject {
public:
  explicit ChoiceGuard(QComboBox* combo) : QObject(combo), combo_(combo) {
    opened_.start();
    combo->installEventFilter(this);
    combo->view()->viewport()->installEventFilter(this);
    combo->view()->window()->installEventFilter(this);
  }
  // Whether the list may open now (not after a double click has closed it).
  bool mayOpen() const { return !doubleClicked_; }

protected:
  bool eventFilter(QObject*, QEvent* e) override {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (!doubleClicked_ && opened_.elapsed() < QApplication::doubleClickInterval()) {
        doubleClicked_ = true;
        combo_->hidePopup();
      }
      if (doubleClicked_ && opened_.elapsed() < QApplication::doubleClickInterval()) return true;
      return false;
    case QEvent::MouseButtonRelease:
      return doubleClicked_ && opened_.elapsed() < QApplication::doubleClickInterval();
    case QEvent::Wheel:
      return !combo_->view()->isVisible(); // the list scrolls; a closed editor keeps its value
    default:
      return false;
    }
  }

private:
  QComboBox* combo_;
  QElapsedTimer opened_;
  bool doubleClicked_ = false;
};

} // namespace

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
  const GridColumn& c = model_->column(index.column());
  const engine::FieldDef& fd = model_->table().def().fields[c.field];
  switch (c.kind) {
  case CellKind::Check:
    return nullptr;
  case CellKind::Choice: {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(kChoiceEditor);
    std::optional<QStringList> own;
    if (CellRules* rules = model_->rules())
      own = rules->items(*model_, index.row(), index.column());
    const QStringList items = own ? *own : c.items ? c.items() : QStringList();
    // Each item shown in the running language, the item itself kept as the entry's data: that
    // is what is written.
    int wide = 0; // the list is as wide as its longest item
    for (const QString& s : items) {
      const QString text = model::shownItem(s);
      combo->addItem(text, s);
      wide = std::max(wide, combo->fontMetrics().horizontalAdvance(text));
    }
    combo->setMaxVisibleItems(20);
    combo->view()->setMinimumWidth(wide + 40);
    auto* self = const_cast<CellDelegate*>(this);
    // Only an item the installer picks is written: closing the editor otherwise (a click on
    // another row, the focus leaving) writes nothing, to this row or the selected ones.
    connect(combo, &QComboBox::activated, self, [self, combo] {
      combo->setProperty(kChosen, true);
      emit self->commitData(combo);
      emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
    });
    auto* guard = new ChoiceGuard(combo);
    // Shown over the cell at once: the click that opened the editor opens the list.
    QTimer::singleShot(0, combo, [combo, guard] {
      if (combo->isVisible() && guard->mayOpen() && !combo->property(kListClosed).toBool())
        combo->showPopup();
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
    // Typing stops at the field's size and at characters the field does not take; a refused
    // key shows the rule beside the cell, so nothing vanishes without a word.
    // The validator bounds the length: a maximum length of the edit would cut a longer paste
    // without a word.
    if (QValidator* v = validatorFor(fd, e)) e->setValidator(v);
    e->setFrame(false);
    CellRules* rules = model_->rules();
    const QString rule = rules ? rules->typingRule(*model_, index.column()) : QString();
    connect(e, &QLineEdit::inputRejected, e, [e, rule] {
      if (!rule.isEmpty()) QToolTip::showText(e->mapToGlobal(QPoint(0, e->height())), rule, e);
    });
    return e;
  }
  }
  return QStyledItemDelegate::createEditor(parent, option, index);
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    combo->setCurrentIndex(combo->findData(index.data(Qt::EditRole).toString()));
    return;
  }
  // An empty date or time starts the picker at today and now; the value it starts with is
  // kept on the editor, so closing it untouched writes nothing.
  if (auto* de = qobject_cast<QDateEdit*>(editor)) {
    const QDate d = index.data(Qt::EditRole).toDate();
    de->setDate(d.isValid() ? d : QDate::currentDate());
    de->setProperty(kStartedEmpty, !d.isValid() ? QVariant(de->date()) : QVariant());
    return;
  }
  if (auto* te = qobject_cast<QTimeEdit*>(editor)) {
    const QTime t = index.data(Qt::EditRole).toTime();
    te->setTime(t.isValid() ? t : QTime::currentTime());
    te->setProperty(kStartedEmpty, !t.isValid() ? QVariant(te->time()) : QVariant());
    return;
  }
  QStyledItemDelegate::setEditorData(editor, index);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
  if (auto* combo = qobject_cast<QComboBox*>(editor)) {
    if (!combo->property(kChosen).toBool()) return;
    if (combo->currentIndex() < 0 || !model_->cellEditable(index)) return;
    // A choice goes to the edited row and to every other selected row, unless the cell's
    // rules do something else with it; either way it is one step.
    const model::EditHistory::Action step(model_->editHistory(),
                                          model_->stepName(index.column(), spreadRows(index)));
    if (view_) view_->setUpdatesEnabled(false);
    CellRules* rules = model_->rules();
    const QString item = combo->currentData().toString();
    if (!rules || !rules->choose(*model_, index.row(), index.column(), item, spreadRows(index)))
      model_->spread(index.column(), item, spreadRows(index));
    if (view_) view_->setUpdatesEnabled(true);
    return;
  }
  if (auto* de = qobject_cast<QDateEdit*>(editor)) {
    if (de->property(kStartedEmpty) == QVariant(de->date())) return; // left as suggested
    model->setData(index, de->date());
    return;
  }
  if (auto* te = qobject_cast<QTimeEdit*>(editor)) {
    if (te->property(kStartedEmpty) == QVariant(te->time())) return;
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
