// "Confronta con centrale" run from the main window: the panel is read into a copy of the open
// installation through the connection's link thread, then the same pages are produced from the
// installation by a panel in memory, and the difference window lists what differs.
#include "panel_comparison.h"

#include "main_window.h"

#include "gui/transfer/connection_dialog.h"
#include "gui/transfer/difference_window.h"
#include "model/datamodule.h"
#include "model/models.h"
#include "model/schema_data.h"
#include "programming/panel_compare.h"
#include "programming/transfer_driver.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

#include <QTimer>

namespace velmora::editor {

PanelComparison::PanelComparison(MainWindow& window) : QObject(&window), w_(window) {
  setObjectName(QStringLiteral("PanelComparison"));
}

PanelComparison::~PanelComparison() = default;

bool PanelComparison::start() {
  ConnectionDialog& c = *w_.connectionDialog();
  const model::Row* installation = w_.dataModule().master().currentRow();
  if (!installation || c.driver().busy() || !c.prepareLink()) return false;
  compare_ = std::make_unique<programming::PanelCompare>(*installation, c.exchange(), w_.prompter(),
                                                         &w_.transferView());
  driver_ = std::make_unique<programming::TransferDriver>(compare_->scheduler(), &c.linkThread());
  connect(driver_.get(), &programming::TransferDriver::finished, this, &PanelComparison::finished);
  return driver_->request(programming::kReceiveAll, programming::kRead);
}

void PanelComparison::done() {
  // Out of the window's children at once: its transfers may start again right away.
  setParent(nullptr);
  deleteLater();
}

void PanelComparison::finished() {
  ConnectionDialog& c = *w_.connectionDialog();
  // The read's scheduler counted the exchange's retries; the window's own takes them back.
  c.exchange().setRetryCounter(&c.scheduler());
  if (compare_->scheduler().lastEndState() != programming::kEndMarker) {
    done();
    return;
  }
  // The PC side as a read gives it back, from a panel in memory of the same model, one page
  // per turn of the event loop so the window never stops for it.
  sim::SimOptions o;
  o.model = model::getSystemType(w_.dataModule());
  o.code = programming::PanelCompare::kLoopbackCode;
  memory_ = std::make_unique<sim::PanelSim>(o);
  loopback_ = std::make_unique<sim::SimLink>(*memory_);
  if (!compare_->beginPcSide(*loopback_, programming::kReceiveAll)) {
    w_.prompter().warning(compare_->error());
    done();
    return;
  }
  connect(&steps_, &QTimer::timeout, this, &PanelComparison::step);
  steps_.start(0);
}

void PanelComparison::step() {
  if (compare_->stepPcSide()) return;
  steps_.stop();
  done();
  const model::Row* installation = w_.dataModule().master().currentRow();
  if (!compare_->pcSideReady() || !installation) {
    w_.prompter().warning(compare_->error());
    return;
  }
  auto* window = new DifferenceWindow(compare_->differences(*installation), &w_);
  connect(window, &DifferenceWindow::recordRequested, &w_, &MainWindow::showRecord);
  window->show();
}

bool MainWindow::comparing() const {
  return findChild<PanelComparison*>(QStringLiteral("PanelComparison"),
                                     Qt::FindDirectChildrenOnly) != nullptr;
}

void MainWindow::compareWithPanel() {
  if (comparing()) return;
  auto* run = new PanelComparison(*this);
  if (!run->start()) {
    delete run;
    return;
  }
  // Nothing is edited while the panel is read for the comparison.
  connect(run, &QObject::destroyed, this,
          [this] { QTimer::singleShot(0, this, &MainWindow::updateEditLock); });
  updateEditLock();
}

void MainWindow::showRecord(int page, model::Ds table, const QString& record) {
  if (page >= 0 && page < kPageCount) pageControl_->setCurrentIndex(page);
  if (record.isEmpty()) return;
  // The tables from the first level down to `table`, each cursor moved to its part of the path.
  std::vector<model::Ds> chain{table};
  for (int p = model::datasetDef(table).parent; p > 0; p = model::datasetDef(model::Ds(p)).parent)
    chain.insert(chain.begin(), model::Ds(p));
  const QStringList ids = record.split(u'/');
  for (size_t i = 0; i < chain.size() && i < size_t(ids.size()); ++i) {
    bool ok = false;
    const int id = ids[qsizetype(i)].toInt(&ok);
    model::DataSet& t = dm_[chain[i]];
    if (!ok || !t.locate(t.def().keyField, qint32(id))) return;
  }
}

} // namespace velmora::editor
