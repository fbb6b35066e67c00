#include "panel_compare.h"

#include "answer_guard.h"

#include <QScopeGuard>

#include "model/jsondump.h"
#include "model/jsonimport.h"
#include "model/models.h"
#include "model/rules.h"
#include "model/schedulerflags.h"
#include "model/schema_data.h"

namespace velmora::programming {

PanelCompare::PanelCompare(const model::Row& installation, link::Exchange& exchange,
                           model::Prompter& prompter, link::TransferView* view)
    : prompter_(prompter) {
  source_ = model::rowJson(model::tableInfo(model::Ds::Velmora), installation);
  if (!copyOf(scratch_)) return;
  // Field rules run during the read exactly as in a receive into the catalogue.
  model::installRules(scratch_, prompter);
  dispatcher_ = std::make_unique<Dispatcher>(scratch_, exchange, image_);
  dispatcher_->setPrompter(&prompter);
  dispatcher_->setView(view);
  scheduler_ = std::make_unique<TransferScheduler>(*dispatcher_, prompter, view);
}

PanelCompare::~PanelCompare() = default;

bool PanelCompare::copyOf(model::DataModule& into) {
  model::RowPtr copy = model::installationFromJson(source_, &error_);
  if (!copy) return false;
  model::insertInstallation(into, std::move(copy));
  return true;
}

bool PanelCompare::readable(int code) {
  return code == kReceiveAll || (code >= 0 && code < kMainPageCount && code != 13 && code != 15);
}

namespace {

// Runs one transfer to its end on this thread; the end state.
int runToEnd(TransferScheduler& s, int code, int direction) {
  if (!s.RecicleCommand(code, direction)) return -1;
  while (s.active()) s.Tick();
  return s.lastEndState();
}

} // namespace

bool PanelCompare::preparePcSide(link::Link& loopback, int code) {
  if (!valid()) return false;
  // Transfers change process-wide flags (the message list exchanged); the loopback leaves them
  // as the panel's own transfers set them.
  const model::SchedulerFlags flags = model::schedulerFlags();
  model::RecordingPrompter quiet;
  AnswerGuardLink guard(&loopback);
  link::Exchange exchange;
  exchange.setLink(&guard);
  auto transfer = [&](model::DataModule& dm, int direction) {
    if (!copyOf(dm)) return false;
    model::installRules(dm, quiet);
    model::Row* master = dm.master().currentRow();
    const model::Value logIn = master->get(model::f::Velmora::PswTeleGestione);
    master->set(model::f::Velmora::PswTeleGestione, QString::fromLatin1(kLoopbackCode));
    const auto restoreCode =
        qScopeGuard([&] { master->set(model::f::Velmora::PswTeleGestione, logIn); });
    PanelImage image;
    Dispatcher d(dm, exchange, image);
    TransferScheduler s(d, quiet);
    const int end = runToEnd(
        s, direction == kWrite ? (code == kReceiveAll ? kSendAll : code) : code, direction);
    if (end != kEndMarker) error_ = endStateMessage(end, false);
    return end == kEndMarker;
  };
  model::DataModule sent;
  auto back = std::make_unique<model::DataModule>();
  const bool ok = transfer(sent, kWrite) && transfer(*back, kRead);
  model::schedulerFlags() = flags;
  if (!ok) return false;
  // What the panel sets itself (enrolled device types, measured levels) never went through the
  // panel in memory: the PC side keeps the installation's own values.
  model::DataModule original;
  if (!copyOf(original)) return false;
  for (int t = 0; t < model::kDatasetCount; ++t) {
    const model::DatasetDef& def = model::datasetDef(model::Ds(t));
    std::vector<int> own;
    for (int f = 0; f < def.fieldCount; ++f)
      if (panelSets(model::Ds(t), f)) own.push_back(f);
    if (own.empty()) continue;
    const auto from = model::rowsOfTable({original.master().currentRow()}, model::Ds(t));
    const auto to = model::rowsOfTable({back->master().currentRow()}, model::Ds(t));
    for (size_t i = 0; i < std::min(from.size(), to.size()); ++i)
      for (int f : own) const_cast<model::Row*>(to[i])->set(f, from[i]->get(f));
  }
  pcSide_ = std::move(back);
  return true;
}

std::vector<FieldDifference> PanelCompare::differences(const model::Row& installation,
                                                       const DiffOptions& options) const {
  const model::Row* copy = const_cast<model::DataModule&>(scratch_).master().currentRow();
  if (!copy) return {};
  const model::Row* pc = pcSide_ ? pcSide_->master().currentRow() : &installation;
  return diffInstallations(*pc, *copy, options);
}

} // namespace velmora::programming
