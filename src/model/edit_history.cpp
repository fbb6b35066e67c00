#include "edit_history.h"

namespace velmora::model {

using engine::Row;

namespace {
const char kUnnamedStep[] = "modifica";
}

EditHistory::EditHistory(DataModule& dm, size_t limit) : dm_(dm), limit_(limit) {}

void EditHistory::reset() {
  undo_.clear();
  redo_.clear();
  depth_ = 0;
  retake();
  notify();
}

void EditHistory::retake() {
  base_ = dm_.copyCurrentInstallation();
  const Row* row = dm_.master().currentRow();
  installation_ = row ? row->serial : 0;
  baseWrites_ = dm_.writeCount();
}

bool EditHistory::sameInstallation() {
  const Row* row = dm_.master().currentRow();
  if (row && row->serial == installation_ && base_) return true;
  // Another installation (or none): its history starts now.
  const bool had = !undo_.empty() || !redo_.empty();
  undo_.clear();
  redo_.clear();
  retake();
  if (had) notify();
  return false;
}

void EditHistory::recordPending(const QString& name) {
  if (dm_.writeCount() == baseWrites_) return;
  undo_.push_back({name, std::move(base_)});
  while (undo_.size() > limit_) undo_.pop_front();
  redo_.clear();
  retake();
  notify();
}

void EditHistory::begin(const QString& name) {
  if (depth_++ > 0) return;
  name_ = name;
  dm_.checkBrowseModeAll();
  if (sameInstallation()) recordPending(QString::fromLatin1(kUnnamedStep));
}

void EditHistory::end() {
  if (depth_ == 0 || --depth_ > 0) return;
  dm_.checkBrowseModeAll();
  if (!sameInstallation()) return; // the action opened another installation
  recordPending(name_);
}

void EditHistory::restore(std::deque<Step>& from, std::deque<Step>& to) {
  Step step = std::move(from.back());
  from.pop_back();
  dm_.replaceCurrentInstallation(*step.state);
  // The state left is the other side of the same step; the state put back is the new base.
  to.push_back({step.name, std::move(base_)});
  base_ = std::move(step.state);
  baseWrites_ = dm_.writeCount();
  notify();
}

bool EditHistory::undo() {
  if (depth_ > 0) return false;
  if (sameInstallation()) recordPending(QString::fromLatin1(kUnnamedStep));
  if (undo_.empty()) return false;
  restore(undo_, redo_);
  return true;
}

bool EditHistory::redo() {
  if (depth_ > 0) return false;
  if (!sameInstallation()) return false;
  if (dm_.writeCount() != baseWrites_) {
    // A change made since the undo: the steps that were undone no longer follow from here.
    recordPending(QString::fromLatin1(kUnnamedStep));
    return false;
  }
  if (redo_.empty()) return false;
  restore(redo_, undo_);
  return true;
}

void EditHistory::notify() {
  if (changed) changed();
}

} // namespace velmora::model
