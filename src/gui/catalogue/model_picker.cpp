/*
 * A top-level, always-on-top window that lists each model name from model::modelName, from index 0
 * up to kModelCount. It has Cancel and OK buttons. Choosing is reported only through the okClicked
 * and cancelClicked signals. The OK and Cancel buttons, a double-click, Return/Enter and Escape
 * all emit one of them. Its close box is ignored, so it closes only when whoever handles those
 * signals closes or hides it. selectedModel() returns the selected row index, which is also the
 * model index.
 */
#include "model_picker.h"

#include "gui/common/placement.h"

#include "model/models.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::gui::catalogue {

ModelPicker::ModelPicker(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("TypeCentral"));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("Tipo centrale"), this);
  label->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(label);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  for (int m = 0; m < model::kModelCount; ++m) list_->addItem(model::modelName(m));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Row 1's height is used when it is positive, otherwise 18 pixels.
  const int rowHeight = list_->sizeHintForRow(1) > 0 ? list_->sizeHintForRow(1) : 18;
  // The height is fixed so every entry shows without scrolling. With 20-pixel rows and a 1-pixel
  // frame, each model adds 20 pixels, plus 6 in all.
  list_->setFixedHeight(rowHeight * model::kModelCount + 2 * list_->frameWidth() + 4);
  // The widest entry plus 40 pixels of room.
  list_->setMinimumWidth(list_->sizeHintForColumn(0) + 40);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  cancel_ = new QPushButton(tr("Cancel"), this);
  cancel_->setObjectName(QStringLiteral("CancelBtn"));
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setObjectName(QStringLiteral("OKBtn"));
  ok_->setDefault(true);
  buttons->addWidget(cancel_);
  buttons->addStretch(1);
  buttons->addWidget(ok_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &ModelPicker::okClicked);
  connect(cancel_, &QPushButton::clicked, this, &ModelPicker::cancelClicked);
  connect(list_, &QListWidget::itemDoubleClicked, this, &ModelPicker::okClicked);
  // Starts with nothing selected, so selectedModel() is -1 until the user picks a row or
  // setSelectedModel() is called.
  clearSelection();
  // At least 240 pixels wide, however narrow the contents are.
  resize(std::max(sizeHint().width(), 240), sizeHint().height());
  gui::keepOnScreen(this);
}

int ModelPicker::selectedModel() const {
  const auto items = list_->selectedItems();
  if (items.isEmpty()) return -1;
  return list_->row(items.first());
}

void ModelPicker::setSelectedModel(int model) {
  // An index out of range, such as -1 or count(), clears the selection instead of leaving the old
  // one.
  if (model < 0 || model >= list_->count()) {
    clearSelection();
    return;
  }
  list_->setCurrentRow(model, QItemSelectionModel::ClearAndSelect);
}

void ModelPicker::clearSelection() {
  list_->clearSelection();
  // Also drops the current row, so the next arrow key does not continue from a stale item.
  list_->setCurrentRow(-1, QItemSelectionModel::Clear);
}

void ModelPicker::centreOn(QWidget* window) {
  if (!window) return;
  const QRect area = window->frameGeometry();
  // Centres the picker's own size on the window's frame centre. For a frame at (100,100) sized
  // 800×600, the centre is (499,399). A 240×200 picker then moves to (379,299).
  move(area.center() - QPoint(width() / 2, height() / 2));
}

void ModelPicker::closeEvent(QCloseEvent* event) {
  // Only the buttons close the picker.
  event->ignore();
}

void ModelPicker::keyPressEvent(QKeyEvent* event) {
  // The keys emit the signals directly rather than clicking a button. Any other key goes on to
  // QWidget.
  if (event->key() == Qt::Key_Escape) {
    emit cancelClicked();
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    emit okClicked();
    return;
  }
  QWidget::keyPressEvent(event);
}

} // namespace velmora::gui::catalogue
