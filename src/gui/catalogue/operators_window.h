// "Operatori…" (Amministratore): the shared catalogue's operators with their rights profiles.
// Adds an operator (name, profile, password typed twice), removes one after a question whose
// default is No, changes an operator's password or profile. The server does each of them and
// refuses what the logged-in operator may not do; its refusal is shown as it gives it.
#pragma once

#include "model/prompter.h"
#include "model/team_catalogue.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora::gui::catalogue {

// What the operator dialog gives: a new operator (name, profile and password) or a new password.
struct OperatorEntry {
  QString name;
  model::OperatorProfile profile = model::OperatorProfile::Tecnico;
  QString password, repeated;
};

// The dialog of one operator: name and profile (when adding), the password twice.
class OperatorDialog : public QDialog {
  Q_OBJECT
public:
  enum class Purpose { Add, Password };
  OperatorDialog(Purpose purpose, const QString& name, QWidget* parent = nullptr);
  ~OperatorDialog() override;
  OperatorEntry entry() const;
  QLineEdit* nameBox() const { return name_; }
  QComboBox* profileBox() const { return profile_; }
  QLineEdit* passwordBox() const { return password_; }
  QLineEdit* repeatedBox() const { return repeated_; }
  void accept() override;

private:
  Purpose purpose_;
  QLineEdit* name_ = nullptr;
  QComboBox* profile_ = nullptr;
  QLineEdit* password_ = nullptr;
  QLineEdit* repeated_ = nullptr;
  QLabel* problem_ = nullptr;
};

// Empty when the entry can be handed to the server; otherwise what is wrong with it (no name,
// no password, the two passwords differ).
QString operatorEntryProblem(const OperatorEntry& entry, bool withName);

class OperatorsWindow : public QDialog {
  Q_OBJECT
public:
  OperatorsWindow(model::TeamCatalogue& team, model::Prompter& prompter, QWidget* parent = nullptr);
  ~OperatorsWindow() override;

  enum Column { Name, Profile, ColumnCount };

  // Lists the operators again.
  bool reload();
  const QList<model::OperatorInfo>& operators() const { return operators_; }
  // The operator of the current row, or empty.
  QString currentName() const;
  void selectOperator(const QString& name);

  // The buttons' work, callable directly; each returns whether the server did it.
  bool addOperator(const OperatorEntry& entry);
  bool removeCurrent();
  bool setCurrentPassword(const OperatorEntry& entry);
  bool setCurrentProfile(model::OperatorProfile profile);

  // The dialogs the buttons open; tests put their own answers here. Nothing: cancelled.
  std::function<std::optional<OperatorEntry>()> askNewOperator;
  std::function<std::optional<OperatorEntry>(const QString& name)> askPassword;
  std::function<std::optional<model::OperatorProfile>(const QString& name,
                                                      model::OperatorProfile now)>
      askProfile;

  QTableWidget* grid() const { return grid_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* removeButton() const { return remove_; }
  QPushButton* passwordButton() const { return password_; }
  QPushButton* profileButton() const { return profile_; }

private:
  void updateButtons();
  void refused();

  model::TeamCatalogue& team_;
  model::Prompter& prompter_;
  QList<model::OperatorInfo> operators_;
  QTableWidget* grid_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QPushButton* password_ = nullptr;
  QPushButton* profile_ = nullptr;
};

} // namespace velmora::gui::catalogue
