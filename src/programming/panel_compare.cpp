/*
 * Runs a read of the panel into a scratch copy of an installation and can build the PC side
 * through a panel in memory. The constructor builds the scratch copy with its rules, dispatcher
 * and scheduler. beginPcSide creates a Loopback, and stepPcSide ticks its scheduler through a send
 * into the in-memory panel, then a read back into a second copy, then tears it down. On success it
 * keeps that copy as pcSide_ after restoring the installation's code and the fields the panel
 * sets. differences compares pcSide_, or the installation itself, with the scratch copy.
 */
#include "panel_compare.h"

#include "answer_guard.h"

#include "model/jsondump.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/schema_data.h"

namespace velmora::programming {

PanelCompare::PanelCompare(const engine::Row& installation, link::Exchange& exchange,
                           model::Prompter& prompter, link::TransferView* view,
                           model::SchedulerFlags flags)
    : flags_(flags) {
  // Flags are set before the copy and rules are installed after it. The scheduler is declared
  // after the dispatcher and the dispatcher after scratch_ and image_, so each is destroyed before
  // what it uses.
  source_ = cloneRows(installation);
  scratch_.schedulerFlags() = flags_;
  copyInstallation(*source_, scratch_);
  // Field rules run during the read exactly as in a receive into the catalogue.
  model::installRules(scratch_, prompter);
  dispatcher_ = std::make_unique<Dispatcher>(scratch_, exchange, image_);
  dispatcher_->setPrompter(&prompter);
  dispatcher_->setView(view);
  scheduler_ = std::make_unique<TransferScheduler>(*dispatcher_, prompter, view);
}

bool PanelCompare::readable(int code) {
  // Accepts kReceiveAll or a page index in [0, kMainPageCount) other than 13 and 15.
  return code == kReceiveAll || (code >= 0 && code < kMainPageCount && code != 13 && code != 15);
}

// One direction of the loopback: a copy of the installation, logged in with the loopback's
// code, and the scheduler that moves it to or from the panel in memory.
struct PanelCompare::Loopback {
  model::RecordingPrompter quiet;
  AnswerGuardLink guard;
  link::Exchange exchange;
  int code = kReceiveAll;
  model::DataModule sent;
  // Held by pointer so stepPcSide can move the read-back copy out before the Loopback is
  // destroyed.
  std::unique_ptr<model::DataModule> back = std::make_unique<model::DataModule>();
  PanelImage image;
  std::unique_ptr<Dispatcher> dispatcher;
  std::unique_ptr<TransferScheduler> scheduler;
  int direction = kWrite;
  // `guard` is declared before `exchange`, so it exists when the exchange is pointed at it and is
  // destroyed after it.
  explicit Loopback(link::Link* link) : guard(link) { exchange.setLink(&guard); }
};

PanelCompare::~PanelCompare() = default;

bool PanelCompare::startLoopback(int direction) {
  Loopback& l = *loopback_;
  model::DataModule& dm = direction == kWrite ? l.sent : *l.back;
  copyInstallation(*source_, dm);
  model::installRules(dm, l.quiet);
  // Both directions run the same sections as the panel's own read, whatever the send changed.
  dm.schedulerFlags() = flags_;
  // The copy logs in with the in-memory panel's code. stepPcSide puts the installation's own code
  // back into the result.
  dm.master().currentRow()->set(model::f::Velmora::PswTeleGestione,
                                QString::fromLatin1(kLoopbackCode));
  l.direction = direction;
  // The old scheduler refers to the old dispatcher, so it goes first.
  l.scheduler.reset();
  l.dispatcher = std::make_unique<Dispatcher>(dm, l.exchange, l.image);
  l.scheduler = std::make_unique<TransferScheduler>(*l.dispatcher, l.quiet);
  // A whole-installation comparison sends with kSendAll and reads with kReceiveAll. Any other code
  // is used in both directions.
  const int request = direction == kWrite && l.code == kReceiveAll ? kSendAll : l.code;
  if (l.scheduler->resendCommand(request, direction)) return true;
  error_ = QStringLiteral("no transfer for request %1").arg(request);
  return false;
}

bool PanelCompare::beginPcSide(link::Link& loopback, int code) {
  // Drops an earlier PC side, so pcSideReady() is false until this run succeeds.
  pcSide_.reset();
  loopback_ = std::make_unique<Loopback>(&loopback);
  loopback_->code = code;
  if (startLoopback(kWrite)) return true;
  loopback_.reset();
  return false;
}

bool PanelCompare::stepPcSide() {
  if (!loopback_) return false;
  Loopback& l = *loopback_;
  if (l.scheduler->active()) {
    l.scheduler->tick();
    return true;
  }
  const int end = l.scheduler->lastEndState();
  bool ok = end == kEndMarker;
  if (!ok) error_ = endStateMessage(end, false);
  // A successful send starts the read-back on the same Loopback. A finished read or any failure
  // falls through to the teardown.
  if (ok && l.direction == kWrite) {
    if (startLoopback(kRead)) return true;
    ok = false;
  }
  l.scheduler.reset();
  l.dispatcher.reset();
  // The read-back copy is taken out before the Loopback that owns it is destroyed.
  std::unique_ptr<model::DataModule> back = std::move(l.back);
  loopback_.reset();
  if (!ok) return false;
  const engine::Row* from = source_.get();
  engine::Row* to = back->master().currentRow();
  to->set(model::f::Velmora::PswTeleGestione, from->get(model::f::Velmora::PswTeleGestione));
  // What the panel sets itself (enrolled device types, measured levels) never went through the
  // panel in memory: the PC side keeps the installation's own values.
  for (int t = 0; t < model::kDatasetCount; ++t) {
    const engine::DatasetDef& def = model::datasetDef(model::Ds(t));
    std::vector<int> own;
    for (int f = 0; f < def.fieldCount; ++f)
      if (panelSets(model::Ds(t), f)) own.push_back(f);
    if (own.empty()) continue;
    const auto a = model::rowsOfTable({from}, model::Ds(t));
    const auto b = model::rowsOfTable({to}, model::Ds(t));
    // Rows are paired by position, up to the shorter of the two lists.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
      for (int f : own) const_cast<engine::Row*>(b[i])->set(f, a[i]->get(f));
  }
  pcSide_ = std::move(back);
  return false;
}

bool PanelCompare::preparePcSide(link::Link& loopback, int code) {
  if (!beginPcSide(loopback, code)) return false;
  while (stepPcSide()) {
  }
  return pcSideReady();
}

std::vector<FieldDifference> PanelCompare::differences(const engine::Row& installation,
                                                       const DiffOptions& options) const {
  const engine::Row* copy = const_cast<model::DataModule&>(scratch_).master().currentRow();
  // With no current row in the scratch copy there is nothing to compare.
  if (!copy) return {};
  const engine::Row* pc = pcSide_ ? pcSide_->master().currentRow() : &installation;
  return diffInstallations(*pc, *copy, options);
}

} // namespace velmora::programming
