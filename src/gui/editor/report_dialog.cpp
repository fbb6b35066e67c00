/*
 * Builds the report's choices: three check boxes, a pair of date fields that are enabled only
 * while the event log is chosen, and buttons for the print preview and the PDF export. Both
 * outputs read the choices through options() at the moment they run, and both call
 * checkBrowseModeAll on the data module before the report reads the tables. The date fields start
 * on the span of days found in the log, cut to its last seven.
 */
#include "report_dialog.h"

#include "model/datamodule.h"
#include "model/fields.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmora::gui::editor {

ReportDialog::ReportDialog(model::DataModule& dm, QString firmware, QString hardware,
                           QWidget* parent)
    : QDialog(parent), dm_(dm), firmware_(std::move(firmware)), hardware_(std::move(hardware)) {
  setObjectName(QStringLiteral("ReportDialog"));
  setWindowTitle(tr("Stampa / Esporta PDF"));
  auto* layout = new QVBoxLayout(this);
  changedOnly_ = new QCheckBox(report::changedOnlyTitle(), this);
  changedOnly_->setObjectName(QStringLiteral("CheckSoloDiversi"));
  withCodes_ = new QCheckBox(tr("Includi codici"), this);
  withCodes_->setObjectName(QStringLiteral("CheckIncludiCodici"));
  withLog_ = new QCheckBox(tr("Registro eventi"), this);
  withLog_->setObjectName(QStringLiteral("CheckRegistroEventi"));
  layout->addWidget(changedOnly_);
  layout->addWidget(withCodes_);
  layout->addWidget(withLog_);

  // The days of the log: the last week unless the log says otherwise.
  QDate first, last;
  // The scan walks a cloned cursor, so the log's own current record is never moved by opening the
  // dialog. Records without a valid date are skipped.
  engine::DataSet& log = dm_[model::Ds::Log];
  const auto cursor = log.cloneCursor();
  for (cursor->first(); !cursor->eof(); cursor->next()) {
    const QDate d = cursor->asDateTime(model::f::Log::DataOra1).date();
    if (!d.isValid()) continue;
    if (!first.isValid() || d < first) first = d;
    if (!last.isValid() || d > last) last = d;
  }
  // With no dated record at all, the week ends today. An empty log therefore gives today minus six
  // days through today.
  if (!last.isValid()) last = QDate::currentDate();
  // The range is seven days counted inclusively. Example: a log from day 1 to day 20 gives last =
  // 20; first.daysTo(last) is 19, which is more than 6, so first becomes day 14.
  if (!first.isValid() || first.daysTo(last) > 6) first = last.addDays(-6);
  auto* days = new QFormLayout;
  from_ = new QDateEdit(first, this);
  from_->setObjectName(QStringLiteral("DateDal"));
  to_ = new QDateEdit(last, this);
  to_->setObjectName(QStringLiteral("DateAl"));
  for (QDateEdit* e : {from_, to_}) {
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The fields start disabled because withLog_ starts unchecked. The toggled connection below
    // then enables or disables both fields together with the box.
    e->setEnabled(false);
    connect(withLog_, &QCheckBox::toggled, e, &QWidget::setEnabled);
  }
  days->addRow(tr("Dal"), from_);
  days->addRow(tr("Al"), to_);
  layout->addLayout(days);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* previewButton =
      buttons->addButton(tr("&Anteprima e stampa..."), QDialogButtonBox::ActionRole);
  previewButton->setObjectName(QStringLiteral("ButtonAnteprima"));
  QPushButton* pdfButton = buttons->addButton(tr("&Esporta PDF..."), QDialogButtonBox::ActionRole);
  pdfButton->setObjectName(QStringLiteral("ButtonEsportaPdf"));
  QPushButton* close = buttons->addButton(tr("&Chiudi"), QDialogButtonBox::RejectRole);
  close->setObjectName(QStringLiteral("ButtonChiudi"));
  layout->addWidget(buttons);
  connect(previewButton, &QPushButton::clicked, this, &ReportDialog::preview);
  connect(pdfButton, &QPushButton::clicked, this, &ReportDialog::chooseFileAndExport);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

report::ReportOptions ReportDialog::options() const {
  report::ReportOptions o;
  o.changedOnly = changedOnly_->isChecked();
  o.withCodes = withCodes_->isChecked();
  if (withLog_->isChecked()) {
    // min and max keep logFrom no later than logTo even when the user enters the days reversed.
    // Without the log box checked, both stay at the options' defaults.
    o.logFrom = std::min(from_->date(), to_->date());
    o.logTo = std::max(from_->date(), to_->date());
  }
  o.firmware = firmware_;
  o.hardware = hardware_;
  return o;
}

void ReportDialog::preview() {
  dm_.checkBrowseModeAll();
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer, this);
  dialog.setObjectName(QStringLiteral("ReportPreview"));
  dialog.setWindowTitle(tr("Anteprima di stampa"));
  // The choices are captured by value once. Every repaint the preview asks for, such as after a
  // page setup change, prints the same report. The dialog runs modally, so `this` outlives the
  // lambda.
  const report::ReportOptions o = options();
  connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
          [this, o](QPrinter* p) { report::printReport(dm_, o, *p); });
  dialog.exec();
}

bool ReportDialog::exportPdf(const QString& path, QString* error) {
  dm_.checkBrowseModeAll();
  return report::writeReportPdf(dm_, options(), path, error);
}

void ReportDialog::chooseFileAndExport() {
  const engine::Row* row = dm_.master().currentRow();
  // Without a current installation row the name stays empty. Either way it falls back to
  // "impianto" below.
  QString name =
      row ? dm_.master().asString(model::f::Velmora::NomeCliente).simplified() : QString();
  // simplified() trims and collapses spaces, so "  Nord   Est " proposes "Nord Est.pdf".
  if (name.isEmpty()) name = tr("impianto");
  const QString path = QFileDialog::getSaveFileName(
      this, tr("Esporta PDF"), name + QStringLiteral(".pdf"), tr("PDF (*.pdf)"));
  // A cancelled file dialog gives an empty path, and nothing is written.
  if (path.isEmpty()) return;
  QString error;
  // The message shown is the reason writeReportPdf put into `error`.
  if (!exportPdf(path, &error)) QMessageBox::warning(this, tr("Esporta PDF"), error);
}

} // namespace velmora::gui::editor
