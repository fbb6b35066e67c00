/*
 * A dialog that picks where installations are stored: the catalogue file, a SQLite file, or a
 * PostgreSQL address, each with a radio button and, for the last two, a text box. setAddress()
 * parses an address with model::parseStoreAddress and sets the matching choice and box. address()
 * turns the choice back into an address. problem() checks that address, and accept() closes the
 * dialog only when problem() is empty, otherwise showing the reason in red. updateEnabled() keeps
 * each text box enabled only while its radio button is checked.
 */
#include "store_dialog.h"

#include "gui/common/placement.h"
#include "model/catalogue_store.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora::gui::catalogue {

StoreDialog::StoreDialog(const QString& address, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormArchivio"));
  setWindowTitle(tr("Archivio installazioni"));
  auto* layout = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  file_ = new QRadioButton(tr("File del catalogo del programma (.cds)"), this);
  file_->setObjectName(QStringLiteral("RadioFileCatalogo"));
  sqlite_ = new QRadioButton(tr("Archivio SQLite su questo PC (.sqlite)"), this);
  sqlite_->setObjectName(QStringLiteral("RadioSqlite"));
  postgres_ = new QRadioButton(tr("Archivio PostgreSQL dell'ufficio"), this);
  postgres_->setObjectName(QStringLiteral("RadioPostgres"));
  sqlitePath_ = new QLineEdit(this);
  sqlitePath_->setObjectName(QStringLiteral("EditFileSqlite"));
  sqlitePath_->setPlaceholderText(tr("impianti.sqlite"));
  browse_ = new QPushButton(tr("Sfoglia…"), this);
  browse_->setObjectName(QStringLiteral("BtnSfoglia"));
  postgresAddress_ = new QLineEdit(this);
  postgresAddress_->setObjectName(QStringLiteral("EditIndirizzoPostgres"));
  postgresAddress_->setPlaceholderText(QStringLiteral("postgresql://utente@server:5432/impianti"));
  // The radio buttons span all three columns. Their boxes sit in columns 1–2, indented by column
  // 0's 20-pixel minimum.
  grid->addWidget(file_, 0, 0, 1, 3);
  grid->addWidget(sqlite_, 1, 0, 1, 3);
  grid->addWidget(sqlitePath_, 2, 1);
  grid->addWidget(browse_, 2, 2);
  grid->addWidget(postgres_, 3, 0, 1, 3);
  grid->addWidget(postgresAddress_, 4, 1, 1, 2);
  grid->setColumnMinimumWidth(0, 20);
  grid->setColumnStretch(1, 1);
  layout->addLayout(grid);
  auto* note = new QLabel(
      tr("La password del server non viene salvata: il programma la chiede quando serve, "
         "oppure la legge dal file delle password di PostgreSQL (~/.pgpass o PGPASSFILE).\n"
         "L'archivio scelto sarà usato dal prossimo avvio del programma."),
      this);
  note->setWordWrap(true);
  layout->addWidget(note);
  problem_ = new QLabel(this);
  problem_->setObjectName(QStringLiteral("LabelProblema"));
  {
    QPalette red = problem_->palette();
    red.setColor(QPalette::WindowText, QColor(160, 0, 0));
    problem_->setPalette(red);
  }
  problem_->setWordWrap(true);
  problem_->hide();
  layout->addWidget(problem_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setText(tr("OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("Annulla"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &StoreDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &StoreDialog::reject);
  // toggled fires on both the button that is unchecked and the one that is checked, so the boxes
  // follow every switch.
  for (QRadioButton* r : {file_, sqlite_, postgres_})
    connect(r, &QRadioButton::toggled, this, [this] { updateEnabled(); });
  connect(browse_, &QPushButton::clicked, this, &StoreDialog::browse);
  // The keyboard goes through the choices in reading order, each with its box.
  QWidget* order[] = {file_,
                      sqlite_,
                      sqlitePath_,
                      browse_,
                      postgres_,
                      postgresAddress_,
                      buttons->button(QDialogButtonBox::Ok),
                      buttons->button(QDialogButtonBox::Cancel)};
  // Chains each widget to the next: file_ then sqlite_, and so on up to Cancel.
  for (size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  // Runs after the connections and tab order are set, so updateEnabled() also covers the starting
  // state.
  setAddress(address);
  resize(520, sizeHint().height());
  gui::keepOnScreen(this);
}

void StoreDialog::setAddress(const QString& address) {
  const model::StoreAddress a = model::parseStoreAddress(address);
  // An empty address or a File kind selects the catalogue file. Any kind other than File or Sqlite
  // fills the PostgreSQL box with the parsed display form.
  if (address.trimmed().isEmpty() || a.kind == model::CatalogueStore::Kind::File) {
    file_->setChecked(true);
  } else if (a.kind == model::CatalogueStore::Kind::Sqlite) {
    sqlite_->setChecked(true);
    sqlitePath_->setText(a.path);
  } else {
    postgres_->setChecked(true);
    postgresAddress_->setText(a.display);
  }
  updateEnabled();
}

QString StoreDialog::address() const {
  if (sqlite_->isChecked()) {
    QString path = sqlitePath_->text().trimmed();
    // Adds the extension when it is missing: "impianti" becomes "impianti.sqlite". The check
    // ignores case, so "Dati.SQLITE" is kept as typed.
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive))
      path += QStringLiteral(".sqlite");
    return path;
  }
  if (postgres_->isChecked()) {
    const model::StoreAddress a = model::parseStoreAddress(postgresAddress_->text().trimmed());
    // When parsing fails, the raw trimmed text is returned, so problem() parses it again and
    // reports that error.
    return a.error.isEmpty() ? a.display : postgresAddress_->text().trimmed();
  }
  return QString();
}

QString StoreDialog::problem() const {
  // The catalogue file needs no address, so it is never a problem.
  if (file_->isChecked()) return QString();
  const QString chosen = address();
  if (chosen.isEmpty())
    return sqlite_->isChecked() ? tr("Indicare il file SQLite.")
                                : tr("Indicare l'indirizzo del server PostgreSQL.");
  const model::StoreAddress a = model::parseStoreAddress(chosen);
  if (!a.error.isEmpty()) return a.error;
  // The address parsed, but as another kind; for example, a file path typed into the PostgreSQL
  // box.
  if (postgres_->isChecked() && a.kind != model::CatalogueStore::Kind::Postgres)
    return tr("L'indirizzo deve iniziare con postgresql://");
  return QString();
}

void StoreDialog::accept() {
  const QString why = problem();
  // The label is always updated, so an empty reason also hides an earlier complaint.
  problem_->setText(why);
  problem_->setVisible(!why.isEmpty());
  if (why.isEmpty()) QDialog::accept();
}

void StoreDialog::updateEnabled() {
  sqlitePath_->setEnabled(sqlite_->isChecked());
  browse_->setEnabled(sqlite_->isChecked());
  postgresAddress_->setEnabled(postgres_->isChecked());
}

void StoreDialog::browse() {
  // A set hook replaces the file dialog. A save dialog lets a new file name be typed, and
  // DontConfirmOverwrite lets an existing file be picked without a warning. An empty answer leaves
  // the box unchanged.
  const QString chosen =
      chooseSqliteFile
          ? chooseSqliteFile()
          : QFileDialog::getSaveFileName(this, tr("Archivio SQLite"), sqlitePath_->text(),
                                         QStringLiteral("*.sqlite"), nullptr,
                                         QFileDialog::DontConfirmOverwrite);
  if (!chosen.isEmpty()) sqlitePath_->setText(chosen);
}

} // namespace velmora::gui::catalogue
