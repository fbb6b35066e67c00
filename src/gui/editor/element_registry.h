// The named elements of the main window that a view profile shows, hides, enables or disables
// for a panel model: page and sub-page tabs, grid columns, group boxes, check boxes and other
// widgets. The pages register their elements when they are built; the catalogue window applies
// a model's profile when it opens an installation.
//
// Names follow one convention, so the profile and the pages agree without a shared list:
//   "tab:<caption>"           a tab of a page control, by its caption ("tab:PSTN")
//   "group:<caption>"         a group box, by its caption ("group:VIVA VOCE")
//   "check:<field>"           a check box bound to a field ("check:_AccettaChiamate")
//   "column:<grid>.<field>"   a grid column ("column:DBGridUtenti._Pz5")
//   "edit:<field>"            a single-field edit control; "label:<field>" its caption label
//   "widget:<objectName>"     any other widget (panels, splitters, unnamed group boxes)
#pragma once

#include "report/view_profile_table.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QTabWidget;
class QTableView;
class QWidget;

namespace velmora::gui::editor {

using report::ElementState;

class ElementRegistry {
public:
  void addWidget(const QString& name, QWidget* widget);
  void addTab(const QString& name, QTabWidget* tabs, QWidget* page);
  void addColumn(const QString& name, QTableView* grid, int column);

  bool contains(const QString& name) const { return elements_.contains(name); }
  QStringList names() const { return elements_.keys(); }

  // Show and Hide set visibility (a tab's visibility in its page control, a column's in its
  // grid), On and Off enable or disable; Unchanged and unknown names do nothing.
  void apply(const QString& name, ElementState state);
  // Whether the element is shown (not hidden explicitly) and enabled.
  bool isShown(const QString& name) const;
  bool isEnabled(const QString& name) const;

  // The grid and column of a column element, for width rules; nullptr when not a column.
  QTableView* columnGrid(const QString& name, int* column = nullptr) const;

  // Called after a tab was shown, hidden, enabled or disabled (the main window's page strip
  // follows its page control's tabs).
  std::function<void()> tabsChanged;

private:
  struct Element {
    QPointer<QWidget> widget; // the widget, tab page or grid
    QPointer<QTabWidget> tabs;
    int column = -1;
  };
  QHash<QString, Element> elements_;
};

} // namespace velmora::gui::editor
