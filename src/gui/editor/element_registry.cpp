/*
 * Keeps named widgets, tab pages and grid columns in one hash, and turns a profile's state for a
 * name into the matching Qt call on that kind of element. The add functions each store one entry,
 * replacing any earlier entry of the same name. apply, isShown and isEnabled look the name up and
 * branch on whether the entry has a tab widget, a column, or neither. Entries hold guarded
 * pointers, so these three treat a destroyed widget like an unknown name.
 */
#include "element_registry.h"

#include <QTabWidget>
#include <QTableView>

namespace velmora::gui::editor {

void ElementRegistry::addWidget(const QString& name, QWidget* widget) {
  elements_.insert(name, Element{widget, nullptr, -1});
}

void ElementRegistry::addTab(const QString& name, QTabWidget* tabs, QWidget* page) {
  // The page is stored as the widget and `tabs` marks the entry, so visibility and enabling go
  // through the page's tab index.
  elements_.insert(name, Element{page, tabs, -1});
}

void ElementRegistry::addColumn(const QString& name, QTableView* grid, int column) {
  // A column of 0 or more marks a column entry; the widget is its grid.
  elements_.insert(name, Element{grid, nullptr, column});
}

void ElementRegistry::apply(const QString& name, ElementState state) {
  const auto it = elements_.constFind(name);
  if (it == elements_.constEnd() || !it->widget || state == ElementState::Unchanged) return;
  const Element& e = *it;
  const bool show = state == ElementState::Show;
  const bool enable = state == ElementState::On;
  if (state == ElementState::Show || state == ElementState::Hide) {
    if (e.tabs) {
      const int index = e.tabs->indexOf(e.widget);
      if (index >= 0) e.tabs->setTabVisible(index, show);
      // Called even when the page is no longer in `tabs` (index -1).
      if (tabsChanged) tabsChanged();
    } else if (e.column >= 0) {
      static_cast<QTableView*>(e.widget.data())->setColumnHidden(e.column, !show);
    } else {
      e.widget->setVisible(show);
    }
    return;
  }
  if (e.tabs) {
    const int index = e.tabs->indexOf(e.widget);
    if (index >= 0) e.tabs->setTabEnabled(index, enable);
    if (tabsChanged) tabsChanged();
  } else if (e.column < 0) {
    e.widget->setEnabled(enable);
  }
}

bool ElementRegistry::isShown(const QString& name) const {
  const auto it = elements_.constFind(name);
  if (it == elements_.constEnd() || !it->widget) return false;
  if (it->tabs) return it->tabs->isTabVisible(it->tabs->indexOf(it->widget));
  if (it->column >= 0)
    return !static_cast<QTableView*>(it->widget.data())->isColumnHidden(it->column);
  // isHidden reports only an explicit hide, so a widget on a hidden tab still counts as shown.
  return !it->widget->isHidden();
}

bool ElementRegistry::isEnabled(const QString& name) const {
  const auto it = elements_.constFind(name);
  if (it == elements_.constEnd() || !it->widget) return false;
  if (it->tabs) return it->tabs->isTabEnabled(it->tabs->indexOf(it->widget));
  return it->widget->isEnabled();
}

QTableView* ElementRegistry::columnGrid(const QString& name, int* column) const {
  const auto it = elements_.constFind(name);
  // When the grid was destroyed, nullptr is returned while `column` is still written.
  if (it == elements_.constEnd() || it->column < 0) return nullptr;
  if (column) *column = it->column;
  return static_cast<QTableView*>(it->widget.data());
}

} // namespace velmora::gui::editor
