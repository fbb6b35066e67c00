// One session with a panel, as the desktop program and the command line both run it: the link
// objects and the thread their waits run on, the exchange, the dispatcher with the panel image
// its codecs fill, the transfer scheduler and the driver that steps it from the event loop, the
// checked passes of a receive or send (programming/checked_transfer.h), the store of panel
// images kept beside the catalogue, and the comparison of the panel with the installation (a
// read into a copy, then the PC side produced by a panel in memory).
//
// It speaks to the person only through the prompter and the transfer view it is given, and
// reports its ends with signals. The window drives it without ever waiting (the driver's timer,
// the link thread); the command line, which may wait on its one thread, ticks the scheduler
// itself and builds its checked transfers and comparison reads here.
#pragma once

#include "link/cloud_connect.h"
#include "link/exchange.h"
#include "link/link_thread.h"
#include "model/prompter.h"
#include "programming/checked_transfer.h"
#include "programming/config_diff.h"
#include "programming/dispatcher.h"
#include "programming/panel_image.h"
#include "programming/scheduler.h"
#include "programming/transfer_driver.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace velmora::engine {
class Row;
} // namespace velmora::engine

namespace velmora::model {
class DataModule;
} // namespace velmora::model

namespace velmora::programming {
class PanelCompare;
}

namespace velmora::sim {
class PanelSim;
class SimLink;
} // namespace velmora::sim

namespace velmora::session {

class PanelSession final : public QObject {
  Q_OBJECT
public:
  // Where the waits for the panel happen: on a link thread of the session's own (the window
  // thread never waits), or on the thread that ticks the scheduler (the command line).
  enum class Waits { OnLinkThread, OnCallingThread };
  // The link the exchange speaks through.
  enum class LinkKind { None, Serial, Simulator, Cloud };

  PanelSession(model::DataModule& dm, Waits waits, QObject* parent = nullptr);
  ~PanelSession() override;

  // The person the transfers speak to: builds the dispatcher, scheduler and driver on them.
  // `view` may be nullptr. detach() drops those three (and a checked transfer or comparison
  // under way) and the catalogue file source before the prompter, the view or the source's
  // owner go; the links and the exchange's settings stay.
  void attach(model::Prompter& prompter, link::TransferView* view);
  void detach();
  bool attached() const { return scheduler_ != nullptr; }

  model::DataModule& dataModule() { return dm_; }
  link::LinkThread* linkThread() { return linkThread_.get(); }
  link::Exchange& exchange() { return exchange_; }
  programming::PanelImage& image() { return image_; }
  programming::Dispatcher& dispatcher() { return *dispatcher_; }
  programming::TransferScheduler& scheduler() { return *scheduler_; }
  programming::TransferDriver& driver() { return *driver_; }
  // A transfer, a pass of a checked transfer or the comparison's read is running.
  bool busy() const;

  // ---- Links (the session owns them; an exchange in flight keeps its link until it is back)

  // The exchange speaks through this kind of link from now on (None: no link chosen; a
  // transfer request then asks for one with linkNeeded()).
  void chooseLink(LinkKind kind);
  LinkKind chosenLink() const { return chosen_; }
  // A link is chosen and its object is there to speak through (the port made, the simulated
  // panel made, the cloud link up).
  bool linkReady() const;
  // A serial port behind the answer guard, run on the link thread. Made and opened when there
  // is none (a failure is told through the prompter, the port dropped, and false returned);
  // opened again quietly when it was closed (an error stays recorded in the port).
  bool openSerial(const QString& port, qint32 baud);
  // The simulated panel of model `model` (1..7): a new one when there is none or it is of
  // another model, logging in with `code`. From the factory when set, otherwise an in-process
  // panel paced like a 115200-baud line.
  void openSimulator(int model, const QString& code);
  void setSimulatorFactory(std::function<std::unique_ptr<link::Link>(int model)> factory) {
    simulatorFactory_ = std::move(factory);
  }
  // Connects the cloud link on the link thread; `done` runs on this thread with the outcome
  // (a failure has been told through the prompter), unless `context` has gone.
  void connectCloud(const link::CloudEndpoint& endpoint, int intervalSeconds, QObject* context,
                    std::function<void(bool connected)> done);
  bool cloudConnecting() const { return connecting_ != nullptr; }
  // Lets the cloud link go: closed when it is up (the relay is told), then destroyed once the
  // exchange in flight on the link thread, if any, is back.
  void dropCloud();
  // The end of the run: the cloud link, when there is one, is closed when it is up and
  // destroyed now.
  void closeCloud();
  link::Link* serialLink() const { return serial_.get(); }
  link::Link* simulatorLink() const { return simulatorLink_.get(); }
  link::CloudSocket* cloudLink() const { return cloud_.get(); }

  // ---- Transfers

  // Starts a transfer through the driver. With no link chosen emits linkNeeded() and returns
  // false; with no link object true is returned and nothing starts.
  bool startTransfer(int code, int direction);

  // The catalogue beside which the panel images are kept (empty: none are).
  void setCatalogueFile(std::function<QString()> file) { catalogueFile_ = std::move(file); }
  QString catalogueFile() const { return catalogueFile_ ? catalogueFile_() : QString(); }
  // The panel image kept from an earlier transfer of the current installation, if any; a store
  // that cannot be read is taken as none, with the reason in `error`.
  std::optional<programming::PageMap> knownImage(QString* error = nullptr) const;
  // A checked transfer of the current installation on the session's scheduler: reads as many
  // as the link's retries allow, the known image when verifying or sending changes.
  std::unique_ptr<programming::CheckedTransfer>
  makeChecked(int code, int direction, programming::CheckedTransfer::Options options,
              QString* storeError = nullptr);
  // Lays what `transfer` saw over the stored image of the installation; false with the reason.
  bool keepSeen(const programming::CheckedTransfer& transfer, QString* error);

  // A receive or send run as a checked transfer whose passes follow one another through the
  // driver. False when nothing started; checkedEnded() has been emitted then too.
  bool startChecked(int code, int direction, programming::CheckedTransfer::Options options);
  // The checked transfer under way, or the one that has just ended while checkedEnded() is
  // emitted; nullptr otherwise.
  const programming::CheckedTransfer* checked() const { return checked_.get(); }
  bool checkedRunning() const { return checked_ && !checkedOver_; }
  // What keeping the image after the last checked transfer ran into (empty: nothing).
  QString storeError() const { return storeError_; }

  // ---- Comparison with the panel

  // Copies the current installation for a comparison on the session's exchange; nothing is
  // read yet. False when there is no installation.
  bool beginComparison();
  programming::PanelCompare* comparison() { return compare_.get(); }
  // The PC side of the comparison: the installation sent to a panel in memory and read back,
  // for the transfer of `code`, waiting for it (the command line).
  bool preparePcSide(int code);
  // A verified read of the panel into the comparison's copy (run by the caller, as the command
  // line does), with the known image.
  std::unique_ptr<programming::CheckedTransfer> makeComparisonRead(int code);
  // The whole comparison without waiting (the window): the panel read into the copy through
  // the driver, then the PC side one page per turn of the event loop; comparisonEnded() then.
  bool startComparison();
  bool comparing() const { return compare_ != nullptr; }
  // After comparisonEnded(true): what differs (left: the PC side, right: the panel).
  const std::vector<programming::FieldDifference>& differences() const { return differences_; }
  void endComparison();

signals:
  // A transfer was asked for with no link chosen.
  void linkNeeded();
  // A transfer ended that was not a pass of a checked transfer.
  void transferFinished();
  // A damaged answer was refused during the transfer that has just ended.
  void damagedAnswersSeen();
  // A checked transfer is over (checked() holds it meanwhile).
  void checkedEnded();
  // A comparison is over: `compared` false when the panel or the PC side could not be read
  // (a reason other than the read's own end message has been told through the prompter).
  void comparisonEnded(bool compared);

private:
  void dropTransfers();
  void retire(std::shared_ptr<void> object);
  void applyChosenLink();
  void onDriverFinished();
  void finishChecked();
  void onComparisonRead();
  void stepPcSide();
  void startLoopback();

  model::DataModule& dm_;
  model::Prompter* prompter_ = nullptr;
  link::TransferView* view_ = nullptr;
  std::unique_ptr<link::LinkThread> linkThread_;
  link::Exchange exchange_;
  programming::PanelImage image_;
  std::unique_ptr<programming::Dispatcher> dispatcher_;
  std::unique_ptr<programming::TransferScheduler> scheduler_;
  std::unique_ptr<programming::TransferDriver> driver_;

  LinkKind chosen_ = LinkKind::None;
  std::shared_ptr<link::ThreadedLink> serial_; // a serial port behind the answer guard
  std::shared_ptr<link::ThreadedLink> simulatorLink_;
  int simulatorModel_ = -1;
  std::function<std::unique_ptr<link::Link>(int model)> simulatorFactory_;
  std::shared_ptr<link::CloudSocket> cloud_;
  std::shared_ptr<link::CloudSocket> connecting_; // on its way up on the link thread
  std::map<int, std::shared_ptr<void>> retired_;  // links waiting for the exchange in flight
  int retiredId_ = 0;

  std::function<QString()> catalogueFile_;
  std::unique_ptr<programming::CheckedTransfer> checked_;
  bool checkedOver_ = false;
  QString storeError_;

  // The panel in memory outlives the comparison that speaks to it, and the comparison the
  // driver that steps its scheduler.
  std::unique_ptr<sim::PanelSim> memory_;
  std::unique_ptr<sim::SimLink> loopback_;
  std::unique_ptr<programming::PanelCompare> compare_;
  std::unique_ptr<programming::TransferDriver> compareDriver_;
  std::vector<programming::FieldDifference> differences_;
  QTimer pcSteps_;
};

} // namespace velmora::session
