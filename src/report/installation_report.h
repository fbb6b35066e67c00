// The report of one installation, for the customer and the certificate of the installation: a
// cover with the customer, the model and a signature block, then the pages of the main window
// as tables, in their captions and value-list texts, leaving out what the model hides; or only
// what differs from a new installation of the same model; optionally the event log between
// two dates with a chart of events per day.
#pragma once

#include "report_document.h"

#include "model/datamodule.h"

#include <QDate>
#include <QString>

#include <optional>

class QPagedPaintDevice;

namespace velmora::report {

struct ReportOptions {
  bool changedOnly = false; // only what differs from a new installation of the same model
  bool withCodes = false;   // user, installer and remote-management codes in clear
  std::optional<QDate> logFrom, logTo; // the event log of these days (both included)
  QString firmware, hardware;          // from the last receive, when known
  QDate date = QDate::currentDate();   // the date on the cover
};

// What codes are printed as unless asked for.
inline const QString kHiddenCode = QStringLiteral("\u2022\u2022\u2022\u2022");
// The texts below are in the current language.
// The title on the cover.
QString reportTitle();
// The line at the top of every page of a report with the codes.
QString codesWarning();
// The choice of a report of only what differs from a new installation, and its title.
QString changedOnlyTitle();

// The report of the current installation of `dm` (its master cursor's row) as a document. The
// value lists follow the installation's model, which is put in force.
ReportDocument installationReport(model::DataModule& dm, const ReportOptions& options);

// The report written as a PDF file. False with the reason in `error`.
bool writeReportPdf(model::DataModule& dm, const ReportOptions& options, const QString& path,
                    QString* error);

// The report painted on a printer or any other paged device; returns the number of pages.
int printReport(model::DataModule& dm, const ReportOptions& options, QPagedPaintDevice& device);

} // namespace velmora::report
