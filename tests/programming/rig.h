// A data module with one installation, an exchange and the in-process simulated panel behind
// the answer guard, the dispatcher over them, and recorders for what reaches the person.
#pragma once

#include "link/exchange.h"
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/answer_guard.h"
#include "programming/dispatcher.h"
#include "sim/sim_link.h"

#include <QStringList>

#include <ostream>
#include <vector>

inline void PrintTo(const QString& s, std::ostream* os) {
  *os << s.toStdString();
}

// Records what the scheduler, the dispatcher and the exchange report.
struct ViewLog : velmora::link::TransferObserver {
  QStringList lines;
  std::vector<velmora::link::TransferPlan> plans;
  velmora::link::PanelIdentity panel;
  int identified = 0;
  velmora::link::LinkState link = velmora::link::LinkState::Disconnected;
  bool live = false;
  bool running = false; // between a start and an end
  int pagesDone = 0, pagesTotal = 0;
  int endState = -1; // the outcome's end-state number
  QString endMessage;
  int ends = 0;
  bool visible = false;
  int overallPos = -1, overallMax = -1, sectionPos = -1, sectionMax = -1;

  void addProgressLine(const QString& line, bool) override { lines << line; }
  void showProgress() override {
    if (!visible) lines.clear();
    visible = true;
  }
  void hideProgress() override { visible = false; }
  void setProgressBars(int om, int op, int sm, int sp) override {
    overallMax = om;
    overallPos = op;
    sectionMax = sm;
    sectionPos = sp;
  }
  void transferStarted(const velmora::link::TransferPlan& plan) override {
    plans.push_back(plan);
    running = true;
  }
  void pageDone(int done, int total) override {
    pagesDone = done;
    pagesTotal = total;
  }
  void linkStateChanged(velmora::link::LinkState state) override { link = state; }
  void panelIdentified(const velmora::link::PanelIdentity& p) override {
    panel = p;
    ++identified;
  }
  void liveStatusChanged(bool on) override { live = on; }
  void transferEnded(velmora::link::TransferOutcome outcome, const QString& message) override {
    endState = int(outcome);
    endMessage = message;
    running = false;
    ++ends;
  }
};

struct Rig {
  velmora::model::RecordingPrompter prompter;
  velmora::model::DataModule dm;
  velmora::sim::PanelSim panel;
  velmora::sim::SimLink simLink{panel};
  velmora::programming::AnswerGuardLink guard{&simLink};
  velmora::link::Exchange exchange;
  velmora::programming::PanelImage image;
  velmora::programming::CodecRegistry codecs;
  velmora::programming::Dispatcher dispatcher{dm, exchange, image, codecs};
  ViewLog view;

  // An installation of `model` and a panel of the same model.
  explicit Rig(int model = 3) : Rig(model, panelOf(model)) {}
  Rig(int model, velmora::sim::SimOptions options) : panel(std::move(options)) {
    velmora::model::installRules(dm, prompter);
    velmora::model::addDataSet(dm, model);
    // The log-in code of the simulated panel.
    dm.master().edit();
    dm.master().setString(velmora::model::f::Velmora::PswTeleGestione, QStringLiteral("000000"));
    dm.master().post();
    exchange.setLink(&guard);
    exchange.setTransferView(&view);
    dispatcher.setView(&view);
    dispatcher.setPrompter(&prompter);
  }
  static velmora::sim::SimOptions panelOf(int model) {
    velmora::sim::SimOptions o;
    o.model = model;
    return o;
  }
};
