// The difference window of "Confronta con centrale" (and of a recovery copy): what the panel
// holds otherwise than the installation, in the words of the pages: page, grid, record number,
// column caption, PC value and panel value as the cells show them. A filter box, "Copia" (the
// rows shown, as CSV), a double click or Return that opens the page on the cell, and "Invia pagine
// selezionate" / "Ricevi pagine selezionate" for the pages that hold the selected rows.
#pragma once

#include "programming/config_diff.h"

#include <QDialog>
#include <QList>

#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velmora::gui::transfer {

// How a difference reads on the pages. The window that owns the pages fills it in; without
// one the window falls back to page captions, table and field names.
class DifferenceDescriber {
public:
  struct Texts {
    QString page;   // the page's tab caption ("UTENTI")
    QString grid;   // the grid's caption where the page has several ("SENSORI"), else ""
    QString record; // the record as its grid numbers it ("5"; "" for the installation's row)
    QString field;  // the column or control caption ("AREA 1"); "(record)" for a whole record
    QString left;   // the two values as the cells show them ("Sì", "Allarme")
    QString right;
  };
  virtual ~DifferenceDescriber() = default;
  virtual Texts describe(const programming::FieldDifference& d) const = 0;
};

// The texts without a page to ask: page caption, table and field names, "Sì"/"No" for
// booleans.
DifferenceDescriber::Texts plainDifferenceTexts(const programming::FieldDifference& d);
// A value of a difference as a person reads it: "Sì"/"No", numbers, texts on one line.
QString differenceValueText(const QJsonValue& v);

class DifferenceWindow final : public QDialog {
  Q_OBJECT
public:
  // `describer` is asked once per row while the window is built.
  explicit DifferenceWindow(std::vector<programming::FieldDifference> list,
                            const DifferenceDescriber* describer = nullptr,
                            QWidget* parent = nullptr);

  // The window's title and the captions of the two value columns ("Valore PC", "Valore
  // centrale" unless set), for lists that compare something else than the panel.
  void setSides(const QString& title, const QString& left, const QString& right);
  // Whether "Invia pagine selezionate" and "Ricevi pagine selezionate" are offered (a list
  // that does not compare with the panel has no use for them).
  void setPageTransfersShown(bool shown);
  // Transfers may start (none is under way): the page buttons follow it and the selection.
  void setTransfersAllowed(bool allowed);

  QTableWidget* grid() const { return grid_; }
  QLineEdit* filterBox() const { return filter_; }
  QPushButton* sendPagesButton() const { return send_; }
  QPushButton* receivePagesButton() const { return receive_; }
  // The rows the filter lets through.
  int visibleRows() const;
  // The header and the rows shown, ";"-separated, fields with ";" or a double quote quoted.
  QString csv() const;
  // What a double click on row `row` asks for.
  void openRow(int row);
  // The pages (main-window page indexes, ascending, each once) of the selected rows shown.
  QList<int> selectedPages() const;

signals:
  // The cell of `field` (-1: the record) in the record `record` of `table`, on page `page`.
  void recordRequested(int page, model::Ds table, const QString& record, int field);
  void sendPagesRequested(const QList<int>& pages);
  void receivePagesRequested(const QList<int>& pages);

private:
  void applyFilter(const QString& text);
  void updateButtons();

  std::vector<programming::FieldDifference> list_;
  QLineEdit* filter_;
  QTableWidget* grid_;
  QLabel* count_;
  QPushButton* send_;
  QPushButton* receive_;
  bool transfersAllowed_ = true;
};

} // namespace velmora::gui::transfer
