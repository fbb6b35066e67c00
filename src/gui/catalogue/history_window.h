// "Storico": the versions a shared catalogue keeps of one installation, newest first, with
// the operator and the action that made each. Two selected versions show their differences in
// the difference window; "Ripristina questa versione" asks for one version to be saved again as
// the installation's newest (the program does it and lists again).
#pragma once

#include "model/team_catalogue.h"
#include "programming/config_diff.h"

#include <QDialog>

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace velmora::gui::transfer {
class DifferenceWindow;
}

namespace velmora::gui::catalogue {

class HistoryWindow : public QDialog {
  Q_OBJECT
public:
  HistoryWindow(model::TeamCatalogue& team, qint64 key, const QString& customer,
                QWidget* parent = nullptr);
  ~HistoryWindow() override;

  enum Column { Version, When, Operator, Action, ColumnCount };

  qint64 key() const { return key_; }
  // Reads the versions again; false (the reason shown in the window) when the server refused.
  bool reload();
  const QList<model::VersionInfo>& versions() const { return versions_; }
  // The versions of the selected rows, newest first.
  QList<qint64> selectedVersions() const;
  // The two versions "Differenze" compares: the two selected, or the one selected and the one
  // before it; empty when there is no such pair.
  QList<qint64> comparedVersions() const;
  // Selects the rows of these versions (the keyboard and the mouse do it too).
  void selectVersions(const QList<qint64>& versions);
  // Whether "Ripristina questa versione" may be offered (not to Consultazione, nor on an
  // installation held by someone else).
  void setRestoreAllowed(bool allowed, const QString& why = QString());

  // The differences between two selected versions, or between one selected version and the
  // one before it, older on the left; nullptr when they could not be read (the reason is shown).
  gui::transfer::DifferenceWindow* showDifferences();
  // How a difference list is shown: the program's main window, which words it as its pages
  // do; without it a difference window of this window's own.
  std::function<gui::transfer::DifferenceWindow*(std::vector<programming::FieldDifference>)>
      differenceWindow;

  QTableWidget* grid() const { return grid_; }
  QPushButton* differencesButton() const { return differences_; }
  QPushButton* restoreButton() const { return restore_; }
  QLabel* problemLabel() const { return problem_; }

signals:
  // "Ripristina questa versione" for `version`.
  void restoreRequested(qint64 version);

private:
  void updateButtons();
  void showProblem(const QString& text);

  model::TeamCatalogue& team_;
  qint64 key_;
  QList<model::VersionInfo> versions_;
  QTableWidget* grid_ = nullptr;
  QPushButton* differences_ = nullptr;
  QPushButton* restore_ = nullptr;
  QLabel* problem_ = nullptr;
  QLabel* restoreNote_ = nullptr;
  bool restoreAllowed_ = true;
  QList<qint64> shownPair_; // the versions whose differences were shown last
};

} // namespace velmora::gui::catalogue
