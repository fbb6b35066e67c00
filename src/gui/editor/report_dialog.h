// The choices of the installation report (changed fields only, codes, the event log of some
// days) with its print preview, from which it is printed, and its export as a PDF file.
#pragma once

#include "report/installation_report.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;

namespace velmora::model {
class DataModule;
}

namespace velmora::gui::editor {

class ReportDialog : public QDialog {
  Q_OBJECT
public:
  // `firmware` and `hardware`: the versions the panel gave at the last connection, when known.
  ReportDialog(model::DataModule& dm, QString firmware, QString hardware,
               QWidget* parent = nullptr);

  report::ReportOptions options() const;
  // The print preview of the report with the choices made; its print button prints it.
  void preview();
  // Writes the report as PDF; false with the reason in `error`.
  bool exportPdf(const QString& path, QString* error);

private:
  void chooseFileAndExport();

  model::DataModule& dm_;
  QString firmware_, hardware_;
  QCheckBox* changedOnly_ = nullptr;
  QCheckBox* withCodes_ = nullptr;
  QCheckBox* withLog_ = nullptr;
  QDateEdit* from_ = nullptr;
  QDateEdit* to_ = nullptr;
};

} // namespace velmora::gui::editor
