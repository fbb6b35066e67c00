/*
 * Shows a running transfer as a list of progress lines, a total bar, a section bar and a clock,
 * and lets the user ask to cancel it. Lines and bar positions given to addLine and setBars are
 * buffered and painted together by flushPending when the single-shot flush_ timer fires, 40 ms
 * later. tick_ refreshes the page count and the elapsed time every 250 ms. showProgress resets
 * everything only when the dialog is hidden, and hideProgress flushes what is still buffered
 * before hiding. The optional pages_ and busy_ callbacks supply page totals and report a running
 * transfer, which blocks closing.
 */
#include "progress_dialog.h"

#include "gui/common/placement.h"
#include "programming/commands.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QVBoxLayout>

namespace velmora::gui::transfer {

namespace {
QString clock(qint64 ms) {
  // Rounds to the nearest second, then shows minutes and zero-padded seconds with no hour part:
  // 1499 ms gives "0:01", 1500 ms gives "0:02", and 3700500 ms gives "61:41".
  const qint64 s = (ms + 500) / 1000;
  return QStringLiteral("%1:%2").arg(s / 60).arg(s % 60, 2, 10, QLatin1Char('0'));
}
} // namespace

ProgressDialog::ProgressDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SendingDlg"));
  setWindowTitle(QString::fromLatin1(kProgressCaption));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  setModal(false);

  auto* top = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("ListBox1"));
  list_->setUniformItemSizes(true);
  list_->setMinimumSize(360, 200);
  top->addWidget(list_, 1);
  // Each bar under a title that says what it measures.
  pages_label_ = new QLabel(this);
  pages_label_->setObjectName(QStringLiteral("LabelPagine"));
  top->addWidget(pages_label_);
  overallBar_ = new QProgressBar(this);
  overallBar_->setObjectName(QStringLiteral("ProgressBar1"));
  overallBar_->setAccessibleName(tr("Totale"));
  overallBar_->setRange(0, 62);
  overallBar_->setValue(0);
  pages_label_->setBuddy(overallBar_);
  top->addWidget(overallBar_);
  section_label_ = new QLabel(this);
  section_label_->setObjectName(QStringLiteral("LabelSezione"));
  top->addWidget(section_label_);
  stepBar_ = new QProgressBar(this);
  stepBar_->setObjectName(QStringLiteral("ProgressBar2"));
  stepBar_->setAccessibleName(tr("Sezione"));
  stepBar_->setRange(0, 1);
  stepBar_->setValue(0);
  section_label_->setBuddy(stepBar_);
  top->addWidget(stepBar_);
  auto* row = new QHBoxLayout;
  time_label_ = new QLabel(this);
  time_label_->setObjectName(QStringLiteral("LabelTempo"));
  cancel_ = new QPushButton(tr("Annulla"), this);
  cancel_->setObjectName(QStringLiteral("AnnullaBtn"));
  cancel_->setAutoDefault(false);
  row->addWidget(time_label_);
  row->addStretch(1);
  row->addWidget(cancel_);
  top->addLayout(row);

  connect(cancel_, &QPushButton::clicked, this, [this] {
    // Disabled at once, so repeated clicks emit cancelRequested only once per showing;
    // showProgress enables it again.
    cancel_->setEnabled(false);
    emit cancelRequested();
  });
  tick_.setInterval(250);
  flush_.setSingleShot(true);
  flush_.setInterval(40);
  connect(&flush_, &QTimer::timeout, this, &ProgressDialog::flushPending);
  connect(&tick_, &QTimer::timeout, this, &ProgressDialog::updateFigures);
  resize(440, 340);
  gui::keepOnScreen(this);
}

void ProgressDialog::showProgress() {
  // A call while the dialog is already shown keeps the lines, bars and clock of the transfer under
  // way.
  if (!isVisible()) {
    pendingLines_.clear();
    haveBars_ = false;
    list_->clear();
    section_.clear();
    bars_ = {};
    overallBar_->setValue(0);
    stepBar_->setValue(0);
    cancel_->setEnabled(true);
    elapsed_.start();
    tick_.start();
    // Centred on the screen.
    if (QScreen* screen =
            parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen())
      move(screen->availableGeometry().center() - rect().center());
    updateFigures();
    updateSection();
    show();
  }
}

void ProgressDialog::hideProgress() {
  // Flushed first so the last buffered lines and bars are not lost when the dialog hides.
  flushPending();
  tick_.stop();
  hide();
}

void ProgressDialog::addLine(const QString& line, bool select) {
  // Lines and bars reach the screen a few times a second rather than on every page, so a fast
  // line is not slowed down by painting.
  pendingLines_ << line;
  // This flag stays set until the next flush, so if any line of a batch asks for selection, the
  // last line of the batch is selected.
  selectLast_ = selectLast_ || select;
  // Starting the timer only when it is idle keeps the 40 ms deadline fixed. A steady stream of
  // lines is then still painted every 40 ms instead of being postponed.
  if (!flush_.isActive()) flush_.start();
}

void ProgressDialog::setBars(int overallMax, int overallPos, int sectionMax, int sectionPos) {
  bars_ = {overallMax, overallPos, sectionMax, sectionPos};
  haveBars_ = true;
  if (!flush_.isActive()) flush_.start();
}

void ProgressDialog::flushPending() {
  flush_.stop();
  if (!pendingLines_.isEmpty()) {
    // Scanned newest first, so the section named by the latest line of the batch wins. A batch
    // that names no section keeps the previous one.
    for (auto it = pendingLines_.crbegin(); it != pendingLines_.crend(); ++it)
      if (const QString name = sectionOfLine(*it); !name.isEmpty()) {
        section_ = name;
        break;
      }
    list_->addItems(pendingLines_);
    pendingLines_.clear();
    if (selectLast_) {
      list_->setCurrentRow(list_->count() - 1);
      list_->scrollToBottom();
    }
    selectLast_ = false;
  }
  if (haveBars_) {
    const auto [overallMax, overallPos, sectionMax, sectionPos] = bars_;
    // The whole transfer goes by pages when they are known (the commands differ widely in
    // size), else by command.
    const auto [done, total] = pages_ ? pages_() : std::pair<int, int>{0, 0};
    if (total > 0) {
      overallBar_->setRange(0, total);
      overallBar_->setValue(std::clamp(done, 0, total));
    } else {
      // A maximum of at least 1 keeps the range from being 0 to 0, which a QProgressBar shows as a
      // busy indicator. Positions are clamped into the range.
      overallBar_->setRange(0, std::max(overallMax, 1));
      overallBar_->setValue(std::clamp(overallPos, 0, std::max(overallMax, 1)));
    }
    stepBar_->setRange(0, std::max(sectionMax, 1));
    stepBar_->setValue(std::clamp(sectionPos, 0, std::max(sectionMax, 1)));
    haveBars_ = false;
  }
  updateSection();
}

void ProgressDialog::updateSection() {
  const int sectionMax = bars_[2], sectionPos = bars_[3];
  const QString section = section_.isEmpty() ? tr("Sezione") : tr("Sezione %1").arg(section_);
  // With a section maximum of 10 and a position of 12, the label reads "pagina 10 di 10" after the
  // section title. A maximum of 0 or less shows the section title alone.
  const QString text = sectionMax <= 0 ? section
                                       : tr("%1: pagina %2 di %3")
                                             .arg(section)
                                             .arg(std::clamp(sectionPos, 0, sectionMax))
                                             .arg(sectionMax);
  section_label_->setText(text);
}

QString ProgressDialog::sectionOfLine(const QString& line) {
  return programming::sectionOfProgressLine(line);
}

QString ProgressDialog::pagesText() const {
  return pages_label_->text();
}

QString ProgressDialog::sectionText() {
  // Flushes first so the label reflects lines still buffered, which is why the method is not
  // const.
  flushPending();
  return section_label_->text();
}

QString ProgressDialog::timeText() const {
  return time_label_->text();
}

void ProgressDialog::updateFigures() {
  const auto [done, total] = pages_ ? pages_() : std::pair<int, int>{0, 0};
  pages_label_->setText(total > 0 ? tr("Totale: pagina %1 di %2").arg(done).arg(total)
                                  : tr("Totale: pagina %1").arg(done));
  const qint64 ms = elapsed_.isValid() ? elapsed_.elapsed() : 0;
  QString text = tr("Tempo %1").arg(clock(ms));
  // The remaining time scales the elapsed time by pages left over pages done: 30 s for 10 of 40
  // pages gives 30 × 30 / 10 = 90 s, shown as "1:30". Nothing is estimated before the first page
  // or once done reaches total.
  if (done > 0 && total > done)
    text += QStringLiteral("  -  ") + tr("restano circa %1").arg(clock(ms * (total - done) / done));
  time_label_->setText(text);
}

void ProgressDialog::closeEvent(QCloseEvent* event) {
  // The close is refused while busy_ reports a running transfer. Without a busy_ callback the
  // dialog always closes.
  if (busy_ && busy_()) {
    event->ignore();
    return;
  }
  tick_.stop();
  QDialog::closeEvent(event);
}

void ProgressDialog::reject() {
  // Escape is not a way out of a running transfer: "Annulla" is.
  if (busy_ && busy_()) return;
  QDialog::reject();
}

} // namespace velmora::gui::transfer
