/*
 * Manages the shared catalogue's operators. OperatorDialog collects a new operator, or a new
 * password, into an OperatorEntry, and operatorEntryProblem() checks it locally. OperatorsWindow
 * copies team_.operators() into operators_ and fills one grid row per entry, so grid rows and
 * operators_ share indices. Each button asks through its hook, or through a built-in dialog when
 * the hook is empty, then calls addOperator, removeCurrent, setCurrentPassword or
 * setCurrentProfile. Those send the change to team_, show team_.failure().text through the
 * prompter on refusal, and reload the list after a change that affects the shown rows.
 */
#include "operators_window.h"

#include "gui/common/grid_style.h"
#include "gui/common/placement.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::gui::catalogue {

namespace {

// The order of profiles in the combo box and in the profile picker. Index 1, Tecnico, is the
// combo's starting choice.
constexpr model::OperatorProfile kProfiles[] = {model::OperatorProfile::Amministratore,
                                                model::OperatorProfile::Tecnico,
                                                model::OperatorProfile::Consultazione};

// Builds a hidden, red, word-wrapped label for the dialog's local complaints.
QLabel* problemLabel(QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setObjectName(QStringLiteral("LabelProblema"));
  l->setWordWrap(true);
  QPalette red = l->palette();
  red.setColor(QPalette::WindowText, QColor(160, 0, 0));
  l->setPalette(red);
  l->hide();
  return l;
}

} // namespace

// Checks in this order: name (only when withName), then empty password, then mismatch; the first
// problem found is returned. Example: an empty name and an empty password give the name message.
// The name is trimmed for the check, but the password is not, so a single space is accepted as a
// password.
QString operatorEntryProblem(const OperatorEntry& entry, bool withName) {
  if (withName && entry.name.trimmed().isEmpty())
    return OperatorsWindow::tr("Scrivere il nome dell'operatore.");
  if (entry.password.isEmpty()) return OperatorsWindow::tr("Scrivere la password.");
  if (entry.password != entry.repeated)
    return OperatorsWindow::tr("Le due password non coincidono.");
  return QString();
}

// ---- One operator

OperatorDialog::OperatorDialog(Purpose purpose, const QString& name, QWidget* parent)
    : QDialog(parent), purpose_(purpose) {
  setObjectName(QStringLiteral("FormOperatore"));
  setWindowTitle(purpose == Purpose::Add ? OperatorsWindow::tr("Nuovo operatore")
                                         : OperatorsWindow::tr("Password di %1").arg(name));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  name_ = new QLineEdit(name, this);
  name_->setObjectName(QStringLiteral("EditOperatore"));
  name_->setMaxLength(63);
  profile_ = new QComboBox(this);
  profile_->setObjectName(QStringLiteral("ComboProfilo"));
  // Each item's data holds the profile as an int, so entry() maps the choice back without relying
  // on the shown text.
  for (model::OperatorProfile p : kProfiles) profile_->addItem(model::shownProfileName(p), int(p));
  profile_->setCurrentIndex(1); // Tecnico: what most operators are
  password_ = new QLineEdit(this);
  password_->setObjectName(QStringLiteral("EditPassword"));
  repeated_ = new QLineEdit(this);
  repeated_->setObjectName(QStringLiteral("EditRipetiPassword"));
  for (QLineEdit* box : {password_, repeated_}) box->setEchoMode(QLineEdit::Password);
  // For a password change, name and profile are hidden. entry() still returns them, but only the
  // passwords are checked there.
  if (purpose == Purpose::Add) {
    form->addRow(OperatorsWindow::tr("Operatore"), name_);
    form->addRow(OperatorsWindow::tr("Profilo"), profile_);
  } else {
    name_->hide();
    profile_->hide();
  }
  form->addRow(OperatorsWindow::tr("Password"), password_);
  form->addRow(OperatorsWindow::tr("Ripeti password"), repeated_);
  layout->addLayout(form);
  problem_ = problemLabel(this);
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(OperatorsWindow::tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(OperatorsWindow::tr("Annulla"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &OperatorDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &OperatorDialog::reject);
  setMinimumWidth(fontMetrics().averageCharWidth() * 52);
  (purpose == Purpose::Add ? static_cast<QWidget*>(name_) : password_)->setFocus();
  gui::keepOnScreen(this);
}

OperatorDialog::~OperatorDialog() {
  password_->clear();
  repeated_->clear();
}

OperatorEntry OperatorDialog::entry() const {
  // The profile comes from the combo item's data; the name is trimmed and the passwords are
  // returned as typed.
  return {name_->text().trimmed(), model::OperatorProfile(profile_->currentData().toInt()),
          password_->text(), repeated_->text()};
}

void OperatorDialog::accept() {
  // The name is required only when adding.
  const QString problem = operatorEntryProblem(entry(), purpose_ == Purpose::Add);
  if (!problem.isEmpty()) {
    problem_->setText(problem);
    problem_->show();
    // The layout is activated so the newly shown label counts in heightForWidth. The dialog grows
    // to fit it and never shrinks.
    layout()->activate();
    resize(width(),
           std::max(height(), hasHeightForWidth() ? heightForWidth(width()) : sizeHint().height()));
    return;
  }
  QDialog::accept();
}

// ---- The list

OperatorsWindow::OperatorsWindow(model::TeamCatalogue& team, model::Prompter& prompter,
                                 QWidget* parent)
    : QDialog(parent), team_(team), prompter_(prompter) {
  setObjectName(QStringLiteral("FormOperatori"));
  setWindowTitle(tr("Operatori"));
  auto* layout = new QHBoxLayout(this);
  grid_ = new QTableWidget(0, ColumnCount, this);
  grid_->setObjectName(QStringLiteral("GridOperatori"));
  grid_->setHorizontalHeaderLabels({tr("Operatore"), tr("Profilo")});
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  gui::styleGrid(grid_);
  // The name column is as wide as a sample name plus 32 pixels.
  grid_->setColumnWidth(Name,
                        fontMetrics().horizontalAdvance(QStringLiteral("amministratore_01")) + 32);
  layout->addWidget(grid_, 1);
  auto* column = new QVBoxLayout;
  add_ = new QPushButton(tr("Aggiungi…"), this);
  add_->setObjectName(QStringLiteral("BtnAggiungi"));
  remove_ = new QPushButton(tr("Rimuovi"), this);
  remove_->setObjectName(QStringLiteral("BtnRimuovi"));
  password_ = new QPushButton(tr("Cambia password…"), this);
  password_->setObjectName(QStringLiteral("BtnPassword"));
  profile_ = new QPushButton(tr("Cambia profilo…"), this);
  profile_->setObjectName(QStringLiteral("BtnProfilo"));
  auto* close = new QPushButton(tr("Chiudi"), this);
  close->setObjectName(QStringLiteral("BtnChiudi"));
  for (QPushButton* b : {add_, remove_, password_, profile_}) {
    // With autoDefault off, Return inside the dialog does not press one of these buttons.
    b->setAutoDefault(false);
    column->addWidget(b);
  }
  column->addStretch(1);
  column->addWidget(close);
  layout->addLayout(column);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // A set hook replaces the built-in dialog. An empty optional, or a cancelled dialog, sends
  // nothing to the server.
  connect(add_, &QPushButton::clicked, this, [this] {
    std::optional<OperatorEntry> entry;
    if (askNewOperator) {
      entry = askNewOperator();
    } else {
      OperatorDialog dialog(OperatorDialog::Purpose::Add, QString(), this);
      if (dialog.exec() == QDialog::Accepted) entry = dialog.entry();
    }
    if (entry) addOperator(*entry);
  });
  connect(remove_, &QPushButton::clicked, this, [this] { removeCurrent(); });
  // Nothing happens without a current operator. Only the password of the operator named on the
  // current row is changed.
  connect(password_, &QPushButton::clicked, this, [this] {
    const QString name = currentName();
    if (name.isEmpty()) return;
    std::optional<OperatorEntry> entry;
    if (askPassword) {
      entry = askPassword(name);
    } else {
      OperatorDialog dialog(OperatorDialog::Purpose::Password, name, this);
      if (dialog.exec() == QDialog::Accepted) entry = dialog.entry();
    }
    if (entry) setCurrentPassword(*entry);
  });
  connect(profile_, &QPushButton::clicked, this, [this] {
    const QString name = currentName();
    const int row = grid_->currentRow();
    // Guards the row so operators_.at(row) is valid, and reads the current profile to preselect
    // it.
    if (name.isEmpty() || row < 0 || row >= operators_.size()) return;
    const model::OperatorProfile now = operators_.at(row).profile;
    std::optional<model::OperatorProfile> chosen;
    if (askProfile) {
      chosen = askProfile(name, now);
    } else {
      QStringList names;
      for (model::OperatorProfile p : kProfiles) names << model::shownProfileName(p);
      bool ok = false;
      const QString picked = QInputDialog::getItem(
          this, tr("Profilo di %1").arg(name), tr("Profilo dell'operatore %1:").arg(name), names,
          int(names.indexOf(model::shownProfileName(now))), false, &ok);
      // The picked text is mapped back to a profile by comparing shown names.
      if (ok)
        for (model::OperatorProfile p : kProfiles)
          if (model::shownProfileName(p) == picked) chosen = p;
    }
    // Choosing the profile the operator already has sends nothing to the server.
    if (chosen && *chosen != now) setCurrentProfile(*chosen);
  });
  connect(grid_, &QTableWidget::currentCellChanged, this, [this] { updateButtons(); });
  setTabOrder(grid_, add_);
  setTabOrder(add_, remove_);
  setTabOrder(remove_, password_);
  setTabOrder(password_, profile_);
  setTabOrder(profile_, close);
  resize(std::max(480, fontMetrics().averageCharWidth() * 70), 320);
  gui::keepOnScreen(this);
  // The first listing comes last, once the grid and every button exist, because reload() ends in
  // updateButtons().
  reload();
}

OperatorsWindow::~OperatorsWindow() = default;

void OperatorsWindow::refused() {
  // Shows the catalogue's failure text as the server gave it.
  prompter_.warning(team_.failure().text);
}

bool OperatorsWindow::reload() {
  // The current name is remembered before the rows are rebuilt, so the selection follows the
  // operator rather than the row number.
  const QString current = currentName();
  const std::optional<QList<model::OperatorInfo>> list = team_.operators();
  // When the list cannot be read, a warning is shown, the grid is emptied and false is returned.
  if (!list) refused();
  operators_ = list ? *list : QList<model::OperatorInfo>();
  grid_->setRowCount(int(operators_.size()));
  for (int row = 0; row < operators_.size(); ++row) {
    const model::OperatorInfo& o = operators_.at(row);
    grid_->setItem(row, Name, new QTableWidgetItem(o.name));
    grid_->setItem(row, Profile, new QTableWidgetItem(model::shownProfileName(o.profile)));
  }
  if (!current.isEmpty()) selectOperator(current);
  // If no row is current after the reload, the first row is chosen when there is one.
  if (grid_->currentRow() < 0 && !operators_.isEmpty()) grid_->setCurrentCell(0, Name);
  updateButtons();
  return list.has_value();
}

QString OperatorsWindow::currentName() const {
  const int row = grid_->currentRow();
  // Empty when there is no current row or the row lies outside operators_.
  return row >= 0 && row < operators_.size() ? operators_.at(row).name : QString();
}

void OperatorsWindow::selectOperator(const QString& name) {
  // The loop does not stop at a match; with duplicate names the last matching row becomes current.
  for (int row = 0; row < operators_.size(); ++row)
    if (operators_.at(row).name == name) grid_->setCurrentCell(row, Name);
}

void OperatorsWindow::updateButtons() {
  const bool chosen = !currentName().isEmpty();
  // Nobody removes or demotes themselves: the catalogue would be left without its
  // administrator by a slip of the mouse.
  const bool self = currentName() == team_.operatorName();
  // Changing one's own password stays allowed; only removing or re-profiling oneself is blocked.
  remove_->setEnabled(chosen && !self);
  password_->setEnabled(chosen);
  profile_->setEnabled(chosen && !self);
}

bool OperatorsWindow::addOperator(const OperatorEntry& entry) {
  // Checked locally first, so the server is never asked to add an entry without a name or with
  // mismatched passwords.
  const QString problem = operatorEntryProblem(entry, true);
  if (!problem.isEmpty()) {
    prompter_.warning(problem);
    return false;
  }
  if (!team_.addOperator(entry.name.trimmed(), entry.password, entry.profile)) {
    refused();
    return false;
  }
  // Reloads, then makes the new operator current so it is the selected row.
  reload();
  selectOperator(entry.name.trimmed());
  return true;
}

bool OperatorsWindow::removeCurrent() {
  const QString name = currentName();
  if (name.isEmpty()) return false;
  // The question's default answer is No; declining returns false with nothing sent.
  if (!prompter_.ask(
          tr("Rimuovere l'operatore \"%1\"? Non potrà più accedere all'archivio.").arg(name),
          model::Answer::No))
    return false;
  if (!team_.removeOperator(name)) {
    refused();
    return false;
  }
  reload();
  return true;
}

bool OperatorsWindow::setCurrentPassword(const OperatorEntry& entry) {
  const QString name = currentName();
  const QString problem = operatorEntryProblem(entry, false);
  // The entry's name is ignored: the password goes to the operator of the current row.
  if (name.isEmpty()) return false;
  if (!problem.isEmpty()) {
    prompter_.warning(problem);
    return false;
  }
  if (!team_.setOperatorPassword(name, entry.password)) {
    refused();
    return false;
  }
  // No reload is needed, because the list shows no passwords.
  prompter_.information(tr("Password di \"%1\" cambiata.").arg(name));
  return true;
}

bool OperatorsWindow::setCurrentProfile(model::OperatorProfile profile) {
  const QString name = currentName();
  if (name.isEmpty()) return false;
  if (!team_.setOperatorProfile(name, profile)) {
    refused();
    return false;
  }
  // Reloads so the grid shows the new profile; the selection follows the name.
  reload();
  return true;
}

} // namespace velmora::gui::catalogue
