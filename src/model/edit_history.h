// The undo and redo history of the open installation. Every user action (a cell edit with all
// the changes its field rules cascade into, a choice spread over rows, a receive, an import) is
// one step, however many rows it touched: the history keeps a copy of the installation as it was
// before the step, and undoing puts that copy back. Copies share their texts and cost a memory
// copy of the rows, so a step of the largest model is taken in about a millisecond.
#pragma once

#include "datamodule.h"

#include <QString>

#include <deque>
#include <functional>

namespace velmora::model {

using engine::RowPtr;

class EditHistory {
public:
  explicit EditHistory(DataModule& dm, size_t limit = 100);

  // Forgets every step and starts again from the current installation (opened, reverted to
  // the file, or a new one). Also happens by itself when another installation becomes current.
  void reset();

  // One user action: the changes made between begin and end become one step named `name`
  // ("modifica di UTENTI 5 NOME"), when there were any. Nested actions count as the outermost.
  // Changes made outside any action become a step of their own ("modifica") at the next begin,
  // undo or redo, so nothing is undone together with something else.
  void begin(const QString& name);
  void end();

  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  QString undoName() const { return undo_.empty() ? QString() : undo_.back().name; }
  QString redoName() const { return redo_.empty() ? QString() : redo_.back().name; }
  size_t undoCount() const { return undo_.size(); }
  // Puts the installation back as it was before the last step (after it, for redo). False when
  // there is nothing to undo (redo) or another installation is current.
  bool undo();
  bool redo();

  // Called whenever the steps change (for the menu texts).
  std::function<void()> changed;

  // The step that begin/end bracket, for code with several ways out.
  class Action {
  public:
    Action(EditHistory* history, const QString& name) : h_(history) {
      if (h_) h_->begin(name);
    }
    ~Action() {
      if (h_) h_->end();
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

  private:
    EditHistory* h_;
  };

private:
  struct Step {
    QString name;
    RowPtr state; // the installation on the other side of the step
  };
  bool sameInstallation();
  void recordPending(const QString& name);
  void retake();
  void restore(std::deque<Step>& from, std::deque<Step>& to);
  void notify();

  DataModule& dm_;
  size_t limit_;
  std::deque<Step> undo_;
  std::deque<Step> redo_;
  RowPtr base_;              // the installation as it is after the last step
  quint64 baseWrites_ = 0;   // the data module's write count when base_ was taken
  quint64 installation_ = 0; // the serial of the master row the history belongs to
  int depth_ = 0;
  QString name_;
};

} // namespace velmora::model
