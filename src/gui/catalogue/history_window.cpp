/*
 * Runs the "Storico" dialog for one installation key of a shared catalogue. reload() asks the team
 * catalogue for the version list, fills one read-only grid row per version and selects the first
 * row. From then on, selection changes drive updateButtons() and, when two rows are chosen,
 * showDifferences(). showDifferences() fetches the two versions' packets, decodes each into an
 * installation, diffs them and passes the list to the differenceWindow factory or to a window of
 * its own. Restoring only emits restoreRequested, and shownPair_ keeps the same selection from
 * reopening its differences.
 */
#include "history_window.h"

#include "gui/common/grid_style.h"
#include "gui/common/placement.h"
#include "gui/transfer/difference_window.h"
#include "model/catalogueio.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora::gui::catalogue {

namespace {

// Widens the locale's short date-time format so the year has four digits and the time shows
// seconds; for example "dd/MM/yy HH:mm" becomes "dd/MM/yyyy HH:mm:ss". The time is converted to
// local time before formatting.
QString shownWhen(const QDateTime& when) {
  QString format = QLocale().dateTimeFormat(QLocale::ShortFormat);
  if (!format.contains(QLatin1String("yyyy")))
    format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
  if (!format.contains(QLatin1String(":ss")))
    format.replace(QLatin1String("mm"), QLatin1String("mm:ss"));
  return QLocale().toString(when.toLocalTime(), format);
}

} // namespace

HistoryWindow::HistoryWindow(model::TeamCatalogue& team, qint64 key, const QString& customer,
                             QWidget* parent)
    : QDialog(parent), team_(team), key_(key) {
  setObjectName(QStringLiteral("FormStorico"));
  setWindowTitle(tr("Storico di \"%1\"").arg(customer));
  // Closing only hides the dialog; the object lives on until its owner deletes it, so it can be
  // reloaded and shown again.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  auto* hint = new QLabel(tr("Una versione: cosa ha cambiato (Differenze) o il ripristino; due "
                             "(Ctrl+clic): le differenze tra loro."),
                          this);
  hint->setWordWrap(true);
  layout->addWidget(hint);
  grid_ = new QTableWidget(0, ColumnCount, this);
  grid_->setObjectName(QStringLiteral("GridVersioni"));
  grid_->setHorizontalHeaderLabels(
      {tr("Versione"), tr("Data e ora"), tr("Operatore"), tr("Azione")});
  grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->verticalHeader()->hide();
  grid_->horizontalHeader()->setStretchLastSection(true);
  gui::styleGrid(grid_);
  layout->addWidget(grid_, 1);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("LabelProblema"));
  problem_->setWordWrap(true);
  {
    QPalette red = problem_->palette();
    red.setColor(QPalette::WindowText, QColor(160, 0, 0));
    problem_->setPalette(red);
  }
  problem_->hide();
  layout->addWidget(problem_);
  restoreNote_ = new QLabel(this);
  restoreNote_->setWordWrap(true);
  restoreNote_->hide();
  layout->addWidget(restoreNote_);
  auto* buttons = new QHBoxLayout;
  differences_ = new QPushButton(tr("Differenze"), this);
  differences_->setObjectName(QStringLiteral("BtnDifferenze"));
  restore_ = new QPushButton(tr("Ripristina questa versione"), this);
  restore_->setObjectName(QStringLiteral("BtnRipristina"));
  auto* close = new QPushButton(tr("Chiudi"), this);
  close->setObjectName(QStringLiteral("BtnChiudi"));
  buttons->addWidget(differences_);
  buttons->addWidget(restore_);
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // With autoDefault off, Enter in the grid does not press whichever button last had focus.
  for (QPushButton* b : {differences_, restore_, close}) b->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(differences_, &QPushButton::clicked, this, [this] { showDifferences(); });
  connect(restore_, &QPushButton::clicked, this, [this] {
    const QList<qint64> chosen = selectedVersions();
    // Restore needs exactly one version; the check guards the signal even if the button's state is
    // stale.
    if (chosen.size() == 1) emit restoreRequested(chosen.front());
  });
  connect(grid_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    updateButtons();
    // Two versions chosen: their differences at once.
    const QList<qint64> chosen = selectedVersions();
    if (chosen.size() == 2 && chosen != shownPair_) showDifferences();
  });
  setTabOrder(grid_, differences_);
  setTabOrder(differences_, restore_);
  setTabOrder(restore_, close);
  const QFontMetrics fm(font());
  grid_->setColumnWidth(Version, fm.horizontalAdvance(tr("Versione")) + 24);
  // Each width is the font's width of a header or sample text plus 24 pixels; the Action column
  // takes the rest through the stretched last section.
  grid_->setColumnWidth(When, fm.horizontalAdvance(QStringLiteral("31/12/2026 23:59:59")) + 24);
  grid_->setColumnWidth(Operator, fm.horizontalAdvance(QStringLiteral("amministratore_01")) + 24);
  // The width is at least 560 pixels or about 80 average characters, whichever is larger;
  // keepOnScreen then moves the dialog into view.
  resize(std::max(560, fm.averageCharWidth() * 80), 380);
  gui::keepOnScreen(this);
  // The dialog opens already filled; if the server refuses, the grid stays empty and the reason
  // shows in the red label.
  reload();
}

HistoryWindow::~HistoryWindow() = default;

void HistoryWindow::showProblem(const QString& text) {
  problem_->setText(text);
  problem_->setVisible(!text.isEmpty());
}

bool HistoryWindow::reload() {
  // An empty optional means the server refused: versions_ becomes empty and failure() supplies the
  // text. On success the label is cleared.
  const std::optional<QList<model::VersionInfo>> list = team_.history(key_);
  versions_ = list ? *list : QList<model::VersionInfo>();
  showProblem(list ? QString() : team_.failure().text);
  // Blocking the selection model stops the rebuild and selectRow(0) from running the
  // selectionChanged handler; updateButtons() is called by hand at the end instead.
  QSignalBlocker quiet(grid_->selectionModel());
  grid_->clearContents();
  grid_->setRowCount(int(versions_.size()));
  for (int row = 0; row < versions_.size(); ++row) {
    const model::VersionInfo& v = versions_.at(row);
    const QString texts[ColumnCount] = {QString::number(v.version), shownWhen(v.changedAt),
                                        v.operatorName, model::shownAuditAction(v.action)};
    for (int c = 0; c < ColumnCount; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      if (c == Version) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid_->setItem(row, c, item);
    }
  }
  // Forgetting the last pair lets the same two versions, chosen again after a reload, open their
  // differences.
  shownPair_.clear();
  // Row 0 is the newest version. Selected alone, it cannot be restored, and Differenze compares it
  // with the row below.
  if (!versions_.isEmpty()) grid_->selectRow(0);
  updateButtons();
  return list.has_value();
}

QList<qint64> HistoryWindow::selectedVersions() const {
  QList<int> rows;
  // selectedRows() follows the order of selection, so sorting makes the result follow the grid
  // order. Rows beyond versions_ are skipped.
  for (const QModelIndex& index : grid_->selectionModel()->selectedRows()) rows << index.row();
  std::sort(rows.begin(), rows.end());
  QList<qint64> out;
  for (int row : rows)
    if (row >= 0 && row < versions_.size()) out << versions_.at(row).version;
  return out;
}

void HistoryWindow::selectVersions(const QList<qint64>& versions) {
  QItemSelection selection;
  // Versions not in the list are ignored. ClearAndSelect replaces the previous selection, and this
  // is not blocked, so choosing two versions here opens their differences.
  for (int row = 0; row < versions_.size(); ++row)
    if (versions.contains(versions_.at(row).version))
      selection.select(grid_->model()->index(row, 0), grid_->model()->index(row, ColumnCount - 1));
  grid_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void HistoryWindow::setRestoreAllowed(bool allowed, const QString& why) {
  restoreAllowed_ = allowed;
  restoreNote_->setText(why);
  // The note appears only when restore is refused and a reason is given.
  restoreNote_->setVisible(!allowed && !why.isEmpty());
  updateButtons();
}

QList<qint64> HistoryWindow::comparedVersions() const {
  QList<qint64> chosen = selectedVersions();
  // One version: what it changed, against the version before it (the next row down).
  if (chosen.size() == 1) {
    // The last row, the oldest version, has no version before it, so it yields an empty list. For
    // example, with versions 7, 6 and 5 listed and 6 selected, the result is {6, 5}.
    for (int row = 0; row + 1 < versions_.size(); ++row)
      if (versions_.at(row).version == chosen.front())
        return {chosen.front(), versions_.at(row + 1).version};
    return {};
  }
  // Three or more selected rows give an empty list, which disables Differenze.
  return chosen.size() == 2 ? chosen : QList<qint64>();
}

void HistoryWindow::updateButtons() {
  const qsizetype chosen = selectedVersions().size();
  differences_->setEnabled(comparedVersions().size() == 2);
  // The newest version is the installation as it is: restoring it would change nothing.
  const bool newest = chosen == 1 && !versions_.isEmpty() &&
                      selectedVersions().front() == versions_.front().version;
  restore_->setEnabled(restoreAllowed_ && chosen == 1 && !newest);
}

gui::transfer::DifferenceWindow* HistoryWindow::showDifferences() {
  const QList<qint64> chosen = comparedVersions();
  if (chosen.size() != 2) return nullptr;
  // This stores the selection rather than the compared pair, because the selection handler
  // compares shownPair_ against the current two-row selection.
  shownPair_ = selectedVersions();
  // Ordering by number puts the older version on the left whatever order the rows were selected
  // in.
  const qint64 older = std::min(chosen.at(0), chosen.at(1));
  const qint64 newer = std::max(chosen.at(0), chosen.at(1));
  engine::RowPtr rows[2];
  const qint64 wanted[2] = {older, newer};
  for (int i = 0; i < 2; ++i) {
    // Each version is fetched separately. The first failure shows its reason and no window is
    // opened.
    const std::optional<QByteArray> packet = team_.versionPacket(key_, wanted[i]);
    if (!packet) {
      showProblem(team_.failure().text);
      return nullptr;
    }
    QString error;
    rows[i] = model::installationFromBytes(*packet, &error);
    if (!rows[i]) {
      showProblem(tr("La versione %1 non può essere letta: %2").arg(wanted[i]).arg(error));
      return nullptr;
    }
  }
  // Success clears any earlier problem, including a failure message left by reload().
  showProblem(QString());
  std::vector<programming::FieldDifference> list =
      programming::diffInstallations(*rows[0], *rows[1], programming::DiffOptions{true});
  gui::transfer::DifferenceWindow* window =
      differenceWindow ? differenceWindow(std::move(list))
                       : new gui::transfer::DifferenceWindow(std::move(list), nullptr, this);
  window->setSides(tr("Differenze tra la versione %1 e la versione %2").arg(older).arg(newer),
                   tr("Versione %1").arg(older), tr("Versione %1").arg(newer));
  window->setPageTransfersShown(false);
  window->show();
  window->raise();
  return window;
}

} // namespace velmora::gui::catalogue
