// The transfer progress dialog ("SendingDlg"): the list of sections done, the whole transfer's
// bar titled "Totale: pagina <done> di <all>" and the section's bar titled "Sezione <name>:
// pagina <n> di <pages>"; under them the time spent and an estimate of the time left, and
// "Annulla", which ends the transfer after the page under way.
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

#include <array>
#include <functional>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace velmora::gui::transfer {

inline constexpr char kProgressCaption[] = "VMR for (R-T-SERIES)";

class ProgressDialog final : public QDialog {
  Q_OBJECT
public:
  explicit ProgressDialog(QWidget* parent = nullptr);

  // Where the page counts come from (done, total), and whether a transfer is running (the
  // dialog refuses to be closed meanwhile).
  void setSource(std::function<std::pair<int, int>()> pages, std::function<bool()> busy) {
    pages_ = std::move(pages);
    busy_ = std::move(busy);
  }

  // Becomes visible; the list is cleared when the dialog was hidden.
  void showProgress();
  void hideProgress();
  void addLine(const QString& line, bool select);
  void setBars(int overallMax, int overallPos, int sectionMax, int sectionPos);

  // The list, with every line added so far.
  QListWidget* list() {
    flushPending();
    return list_;
  }
  // The titles of the whole transfer's bar and of the section's bar (with every line and bar
  // position reported so far).
  QString pagesText() const;
  QString sectionText();
  QString timeText() const;

  // The section a line of the list names ("Configuration: User Code part:  3" gives "User
  // Code"), or "" for a line that names none.
  static QString sectionOfLine(const QString& line);

signals:
  // "Annulla": the installer wants the transfer to stop.
  void cancelRequested();

protected:
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

private:
  void updateFigures();
  void updateSection();
  void flushPending();

  QListWidget* list_;
  QProgressBar* overallBar_;
  QProgressBar* stepBar_;
  QLabel* pages_label_;
  QLabel* section_label_;
  QString section_;
  QLabel* time_label_;
  QPushButton* cancel_;
  QElapsedTimer elapsed_;
  QTimer tick_;
  QTimer flush_;
  QStringList pendingLines_;
  bool selectLast_ = false;
  std::array<int, 4> bars_{};
  bool haveBars_ = false;
  std::function<std::pair<int, int>()> pages_;
  std::function<bool()> busy_;
};

} // namespace velmora::gui::transfer
