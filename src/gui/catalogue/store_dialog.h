// "Archivio installazioni…": where the desktop program keeps its installations. The catalogue
// file (the whole catalogue in one file, as always), a SQLite file on this PC, or a PostgreSQL
// database of the office. The address it gives never holds a password: the program asks for
// it when the server wants one, or libpq finds it in PGPASSFILE or ~/.pgpass.
#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace velmora::gui::catalogue {

class StoreDialog : public QDialog {
  Q_OBJECT
public:
  // `address`: the store chosen now (empty: the catalogue file).
  explicit StoreDialog(const QString& address, QWidget* parent = nullptr);

  // The address chosen: empty for the catalogue file, a SQLite file, or a postgresql://
  // address with any password taken out.
  QString address() const;
  // Sets the choice as an address would (tests, and the dialog's own start).
  void setAddress(const QString& address);
  // Empty when the choice can be kept; otherwise why not.
  QString problem() const;

  // The SQLite file dialog; tests put their own answer here. Empty: cancelled.
  std::function<QString()> chooseSqliteFile;

  QRadioButton* fileChoice() const { return file_; }
  QRadioButton* sqliteChoice() const { return sqlite_; }
  QRadioButton* postgresChoice() const { return postgres_; }
  QLineEdit* sqliteBox() const { return sqlitePath_; }
  QLineEdit* postgresBox() const { return postgresAddress_; }

  void accept() override;

private:
  void updateEnabled();
  void browse();

  QRadioButton* file_ = nullptr;
  QRadioButton* sqlite_ = nullptr;
  QRadioButton* postgres_ = nullptr;
  QLineEdit* sqlitePath_ = nullptr;
  QPushButton* browse_ = nullptr;
  QLineEdit* postgresAddress_ = nullptr;
  QLabel* problem_ = nullptr;
};

} // namespace velmora::gui::catalogue
