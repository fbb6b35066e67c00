// The panel compared with an installation without touching the installation: the installation
// is copied into a data module of its own (the scratch copy), a read of the panel (everything,
// or one main-window page) fills the copy through the usual scheduler and codecs, and the
// difference lists what the panel holds otherwise. The catalogue is never written; a read that
// fails half-way leaves only the copy half-filled, and the copy is dropped.
//
// A read writes some fields in its own form (a text composed from vocabulary words, a device
// name for an empty slot, a list item for a value the installation left empty), so the PC side
// is the installation as a read gives it back: sent to a panel in memory and read from it again
// (preparePcSide). A panel holding exactly what a send of the installation writes then shows no
// difference.
#pragma once

#include "config_diff.h"
#include "dispatcher.h"
#include "scheduler.h"

#include <memory>

namespace velmora::programming {

class PanelCompare {
public:
  // Copies `installation`. The scheduler
  // speaks through `prompter` and `view` (which may be nullptr) and exchanges through
  // `exchange`, whose link the caller has attached. The copies start from `flags`, those of the
  // installation's data module, so they run the same sections as its own transfers would; what
  // their transfers set stays with them.
  PanelCompare(const engine::Row& installation, link::Exchange& exchange, model::Prompter& prompter,
               link::TransferView* view = nullptr, model::SchedulerFlags flags = {});
  ~PanelCompare();

  QString error() const { return error_; }

  // The request of a read: kReceiveAll, or a main-window page index with a transfer.
  static bool readable(int code);
  model::DataModule& scratch() { return scratch_; }
  Dispatcher& dispatcher() { return *dispatcher_; }
  TransferScheduler& scheduler() { return *scheduler_; }

  // Sends the installation to `loopback` (a panel in memory of the installation's model whose
  // log-in code is kLoopbackCode) and reads it back into a second copy, for the transfer of
  // `code`. Runs on this thread; false with the reason in error() when either transfer failed.
  bool preparePcSide(link::Link& loopback, int code);
  static constexpr char kLoopbackCode[] = "000000";
  // The same in steps of one page, for a caller whose thread must not stop for the whole of
  // it: beginPcSide, then stepPcSide() until it returns false; pcSideReady() tells whether it
  // succeeded. `loopback` must live until then.
  bool beginPcSide(link::Link& loopback, int code);
  bool stepPcSide();
  bool pcSideReady() const { return pcSide_ != nullptr; }

  // The differences between the PC side (left: the installation as a read gives it back, or,
  // without preparePcSide, `installation` itself) and the copy the panel was read into (right),
  // once the read has ended with success.
  std::vector<FieldDifference> differences(const engine::Row& installation,
                                           const DiffOptions& options = {}) const;

private:
  struct Loopback;
  bool startLoopback(int direction);

  std::unique_ptr<Loopback> loopback_;
  model::SchedulerFlags flags_;
  model::DataModule scratch_;
  std::unique_ptr<model::DataModule> pcSide_;
  engine::RowPtr source_; // the installation as it was copied
  PanelImage image_;
  QString error_;
  std::unique_ptr<Dispatcher> dispatcher_;
  std::unique_ptr<TransferScheduler> scheduler_;
};

} // namespace velmora::programming
