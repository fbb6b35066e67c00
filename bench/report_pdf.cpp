// The installation report as PDF of the largest panel model, every name filled in: seconds for
// the full report and for the changed-only one (the median of several runs each), the pages
// of each, and whether they keep within their targets (1 s and 200 ms).
//
//   report_pdf [RUNS]
#include "model/fields.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "report/installation_report.h"
#include "sim/event_log_sample.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velmora;
using model::Ds;

namespace {

// The largest model: the one with the most rows (every model has as many inputs).
int largestModel() {
  auto rows = [](int m) {
    const model::Capacities& c = *model::modelCapacities(m);
    return c.users + c.outputs + c.areas + c.inputExpansions + c.outputExpansions + c.devices433 +
           c.devices868 + c.keypads;
  };
  int best = 1;
  for (int m = 2; m < model::kModelCount; ++m)
    if (rows(m) > rows(best)) best = m;
  return best;
}

// Every name of the main tables set to a long one, as a site in use has them.
void fillNames(model::DataModule& dm) {
  for (Ds table : {Ds::Ingressi, Ds::Uscite, Ds::Utenti, Ds::Parziali, Ds::Phone}) {
    engine::DataSet& t = dm[table];
    const int name = t.fieldIndex(u"_Nome");
    for (t.first(); !t.eof(); t.next()) {
      t.edit();
      t.setString(name, QStringLiteral("LOCALE %1 PIANO TERRA").arg(t.recNo()));
      t.post();
    }
  }
  dm.master().edit();
  dm.master().setString(model::f::Velmora::NomeCliente, QStringLiteral("Condominio Aurora"));
  dm.master().post();
}

struct Timing {
  double medianS = 0;
  int pages = 0;
};

Timing measure(model::DataModule& dm, const report::ReportOptions& o, const QString& file,
               int runs) {
  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    QElapsedTimer t;
    t.start();
    QString error;
    if (!report::writeReportPdf(dm, o, file, &error)) {
      std::fprintf(stderr, "%s\n", qPrintable(error));
      return {};
    }
    seconds.push_back(t.nsecsElapsed() / 1e9);
  }
  std::sort(seconds.begin(), seconds.end());
  Timing out{seconds[seconds.size() / 2], 0};
  QProcess info;
  info.start(QStringLiteral("pdfinfo"), {file});
  info.waitForFinished();
  for (const QByteArray& line : info.readAllStandardOutput().split('\n'))
    if (line.startsWith("Pages:")) out.pages = line.mid(6).trimmed().toInt();
  return out;
}

} // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
  model::DataModule dm;
  model::RecordingPrompter prompter;
  model::installRules(dm, prompter);
  const int panelModel = largestModel();
  model::addDataSet(dm, panelModel);
  fillNames(dm);
  sim::loadSampleEventLog(dm);
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("report.pdf"));

  report::ReportOptions full;
  report::ReportOptions changed;
  changed.changedOnly = true;
  const Timing f = measure(dm, full, file, runs);
  const Timing c = measure(dm, changed, file, runs);
  std::printf("model %d (%s), median of %d runs\n", panelModel,
              qPrintable(model::modelName(panelModel)), runs);
  std::printf("full report     %.3f s  %3d pages  (target <= 1 s)\n", f.medianS, f.pages);
  std::printf("changed only    %.3f s  %3d pages  (target <= 0.2 s)\n", c.medianS, c.pages);
  return f.pages > 0 && c.pages > 0 && f.medianS <= 1.0 && c.medianS <= 0.2 ? 0 : 1;
}
