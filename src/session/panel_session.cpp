#include "panel_session.h"

#include "link/serial_link.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"
#include "programming/answer_guard.h"
#include "programming/image_store.h"
#include "programming/panel_compare.h"
#include "sim/demo_link.h"
#include "sim/panel_sim.h"
#include "sim/sim_link.h"

namespace velmora::session {

using programming::CheckedTransfer;

namespace {

// A serial port behind the answer guard, so a late answer is never taken for the next page's.
class GuardedSerialLink final : public link::Link {
public:
  GuardedSerialLink(const QString& port, qint32 baud) : serial_(port, baud), guard_(&serial_) {}
  link::SerialLink& serial() { return serial_; }
  bool isOpen() const override { return guard_.isOpen(); }
  bool open() override { return guard_.open(); }
  void close() override { guard_.close(); }
  qint64 send(const char* data, qint64 size) override { return guard_.send(data, size); }
  int receive(char* buffer, int maxBytes, int gapMs, link::ReceiveEnd end) override {
    return guard_.receive(buffer, maxBytes, gapMs, end);
  }
  void flush() override { guard_.flush(); }
  void markExchangeStart() override { guard_.markExchangeStart(); }
  bool elapsed(int ms) const override { return guard_.elapsed(ms); }
  int lastError() const override { return guard_.lastError(); }
  QString lastErrorText() const override { return guard_.lastErrorText(); }
  void clearError() override { guard_.clearError(); }

private:
  link::SerialLink serial_;
  programming::AnswerGuardLink guard_;
};

GuardedSerialLink& guarded(link::ThreadedLink& link) {
  return static_cast<GuardedSerialLink&>(link.inner());
}

int installationId(model::DataModule& dm) {
  return dm.master().currentRow() ? dm.master().asInt(model::f::Velmora::ID) : -1;
}

} // namespace

PanelSession::PanelSession(model::DataModule& dm, Waits waits, QObject* parent)
    : QObject(parent), dm_(dm) {
  setObjectName(QStringLiteral("PanelSession"));
  if (waits == Waits::OnLinkThread) linkThread_ = std::make_unique<link::LinkThread>();
  pcSteps_.setInterval(0);
  connect(&pcSteps_, &QTimer::timeout, this, &PanelSession::stepPcSide);
}

PanelSession::~PanelSession() {
  detach();
  // The links go before the thread they run on.
  exchange_.setLink(nullptr);
  exchange_.setCloudLink(nullptr, false);
  if (linkThread_) linkThread_->runAndWait([] {});
  retired_.clear();
  connecting_.reset();
  cloud_.reset();
  serial_.reset();
  simulatorLink_.reset();
}

void PanelSession::attach(model::Prompter& prompter, link::TransferView* view) {
  dropTransfers();
  prompter_ = &prompter;
  view_ = view;
  dispatcher_ = std::make_unique<programming::Dispatcher>(dm_, exchange_, image_);
  dispatcher_->setPrompter(prompter_);
  dispatcher_->setView(view_);
  scheduler_ = std::make_unique<programming::TransferScheduler>(*dispatcher_, *prompter_, view_);
  driver_ = std::make_unique<programming::TransferDriver>(*scheduler_, linkThread_.get(), this);
  connect(driver_.get(), &programming::TransferDriver::finished, this,
          &PanelSession::onDriverFinished);
}

void PanelSession::detach() {
  dropTransfers();
  // What the person's side gave goes with it.
  catalogueFile_ = nullptr;
  prompter_ = nullptr;
  view_ = nullptr;
}

void PanelSession::dropTransfers() {
  pcSteps_.stop();
  compareDriver_.reset();
  compare_.reset();
  loopback_.reset();
  memory_.reset();
  checked_.reset();
  driver_.reset();
  scheduler_.reset();
  dispatcher_.reset();
  exchange_.setTransferView(nullptr);
  exchange_.setTraceSink(nullptr);
  exchange_.setRetryCounter(nullptr);
}

bool PanelSession::busy() const {
  return (driver_ && driver_->busy()) || (compareDriver_ && compareDriver_->busy());
}

// ---- Links

void PanelSession::retire(std::shared_ptr<void> object) {
  // An exchange may still be using the link on the link thread: let it go after that.
  if (!object) return;
  const int id = ++retiredId_;
  retired_[id] = std::move(object);
  linkThread_->post([] {}, this, [this, id] { retired_.erase(id); });
}

void PanelSession::chooseLink(LinkKind kind) {
  chosen_ = kind;
  applyChosenLink();
}

bool PanelSession::linkReady() const {
  switch (chosen_) {
  case LinkKind::Serial:
    return serial_ != nullptr;
  case LinkKind::Simulator:
    return simulatorLink_ != nullptr;
  case LinkKind::Cloud:
    return cloud_ != nullptr;
  case LinkKind::None:
    break;
  }
  return false;
}

void PanelSession::applyChosenLink() {
  if (chosen_ == LinkKind::Cloud) {
    exchange_.setLinkKind(link::Exchange::LinkKind::Cloud);
    return;
  }
  exchange_.setLinkKind(link::Exchange::LinkKind::Serial);
  if (chosen_ == LinkKind::Simulator)
    exchange_.setLink(simulatorLink_.get());
  else if (chosen_ == LinkKind::Serial)
    exchange_.setLink(serial_.get());
}

bool PanelSession::openSerial(const QString& port, qint32 baud) {
  const bool made = !serial_;
  if (made)
    serial_ = std::make_shared<link::ThreadedLink>(*linkThread_,
                                                   std::make_unique<GuardedSerialLink>(port, baud));
  else if (serial_->isOpen())
    return true;
  GuardedSerialLink& g = guarded(*serial_);
  linkThread_->runAndWait([&] {
    g.serial().setPortName(port);
    g.serial().setBaudRate(baud);
  });
  const bool ok = serial_->open();
  if (!ok && made) {
    const QString text = serial_->lastErrorText();
    serial_->clearError();
    serial_->close();
    exchange_.setLink(nullptr);
    retire(std::move(serial_));
    serial_.reset();
    if (prompter_) prompter_->warning(text);
    return false;
  }
  return true; // a port opened again keeps its error to itself, as the exchange will find it
}

void PanelSession::openSimulator(int model, const QString& code) {
  if (simulatorLink_ && simulatorModel_ == model) return;
  retire(std::move(simulatorLink_));
  std::unique_ptr<link::Link> panel;
  if (simulatorFactory_)
    panel = simulatorFactory_(model);
  else
    panel = std::make_unique<sim::DemoPanelLink>(model, programming::logInPayload(code));
  simulatorLink_ = std::make_shared<link::ThreadedLink>(*linkThread_, std::move(panel));
  simulatorModel_ = model;
}

void PanelSession::dropCloud() {
  if (!cloud_) return;
  if (cloud_->state() == link::kStateConnected) cloud_->closeConnection();
  if (exchange_.cloudLink() == cloud_.get()) exchange_.setCloudLink(nullptr, false);
  retire(std::move(cloud_));
  cloud_.reset();
}

void PanelSession::closeCloud() {
  if (!cloud_) return;
  dropCloud();
  // Nothing runs on the link at the exit (the window refuses to close during a transfer):
  // the link thread lets go of it at once.
  if (linkThread_) linkThread_->runAndWait([] {});
  retired_.clear();
}

void PanelSession::connectCloud(const link::CloudEndpoint& endpoint, int intervalSeconds,
                                QObject* context, std::function<void(bool)> done) {
  // The relay is waited for on the link thread. The link's own messages reach the prompter once
  // it is up; until then its reason is told from here.
  auto cloud = std::make_shared<link::CloudSocket>(endpoint, nullptr);
  connecting_ = cloud;
  auto state = std::make_shared<int>(link::kStateDisconnected);
  link::CloudSocket* raw = cloud.get();
  QPointer<QObject> guard(context);
  linkThread_->post([raw, state] { *state = raw->openConnection(); }, this,
                    [this, cloud, state, intervalSeconds, guard, done = std::move(done)] {
                      connecting_.reset();
                      if (*state == link::kStateConnected) {
                        cloud->setPrompter(prompter_);
                        exchange_.setIntervalSeconds(intervalSeconds);
                        exchange_.setCloudLink(cloud.get());
                        cloud_ = cloud;
                        applyChosenLink();
                        if (guard && done) done(true);
                        return;
                      }
                      // The caller's waiting goes first, then the reason is told.
                      if (guard && done) done(false);
                      if (!prompter_) return;
                      if (!cloud->lastError().isEmpty()) prompter_->information(cloud->lastError());
                      prompter_->information(link::cloudText(link::kDisconnected));
                    });
}

// ---- Transfers

bool PanelSession::startTransfer(int code, int direction) {
  // The comparison's read has the link: the session's own transfers wait for it.
  if (comparing()) return false;
  if (chosen_ == LinkKind::None) {
    emit linkNeeded();
    return false;
  }
  applyChosenLink();
  if (!exchange_.hasLink()) return true;
  return driver_->request(code, direction);
}

std::optional<programming::PageMap> PanelSession::knownImage(QString* error) const {
  const QString file = catalogueFile();
  const int id = installationId(dm_);
  if (file.isEmpty() || id < 0) return std::nullopt;
  programming::ImageStore store;
  if (!store.load(programming::imageStorePath(file), error)) return std::nullopt;
  if (const programming::StoredImage* image = store.find(id, model::getSystemType(dm_)))
    return image->pages;
  return std::nullopt;
}

std::unique_ptr<CheckedTransfer> PanelSession::makeChecked(int code, int direction,
                                                           CheckedTransfer::Options options,
                                                           QString* storeError) {
  options.maxReads = 2 + exchange_.linkRetryBudget();
  std::optional<programming::PageMap> known;
  if (options.verify || options.changed) known = knownImage(storeError);
  return std::make_unique<CheckedTransfer>(*dispatcher_, *scheduler_, code, direction, options,
                                           std::move(known));
}

bool PanelSession::keepSeen(const CheckedTransfer& transfer, QString* error) {
  const QString file = catalogueFile();
  const int id = installationId(dm_);
  if (file.isEmpty() || id < 0) return true;
  return programming::keepSeenPages(file, id, model::getSystemType(dm_), transfer.seen(),
                                    transfer.makesImage(), error);
}

// Receives and sends run as checked transfers: passes of the scheduler, each through the
// transfer driver, the next one started when the driver reports the last one over. A plain
// transfer is one pass; it keeps the panel image up to date all the same.
bool PanelSession::startChecked(int code, int direction, CheckedTransfer::Options options) {
  if (checked_ || driver_->busy()) return false;
  checked_ = makeChecked(code, direction, options);
  checkedOver_ = false;
  const std::optional<CheckedTransfer::Pass> pass = checked_->begin();
  if (!pass) {
    finishChecked();
    return false;
  }
  exchange_.resetDamagedAnswers();
  if (startTransfer(pass->code, pass->direction) && driver_->busy()) return true;
  checked_->abandon();
  finishChecked();
  return false;
}

void PanelSession::onDriverFinished() {
  // A damaged answer seen: the line is noisy, and the checksum lets most damage through.
  if (exchange_.damagedAnswers() > 0) emit damagedAnswersSeen();
  exchange_.resetDamagedAnswers();
  if (!checked_) {
    emit transferFinished();
    return;
  }
  const std::optional<CheckedTransfer::Pass> next = checked_->passEnded(scheduler_->lastEndState());
  if (next) {
    if (startTransfer(next->code, next->direction) && driver_->busy()) return;
    checked_->abandon();
  }
  finishChecked();
}

void PanelSession::finishChecked() {
  storeError_.clear();
  if (!keepSeen(*checked_, &storeError_) && storeError_.isEmpty())
    storeError_ = QStringLiteral("?");
  checkedOver_ = true;
  emit checkedEnded();
  checked_.reset();
  checkedOver_ = false;
}

// ---- Comparison

bool PanelSession::beginComparison() {
  const engine::Row* installation = dm_.master().currentRow();
  if (!installation || !prompter_) return false;
  differences_.clear();
  compare_ = std::make_unique<programming::PanelCompare>(*installation, exchange_, *prompter_,
                                                         view_, dm_.schedulerFlags());
  return true;
}

void PanelSession::startLoopback() {
  // The PC side as a read gives it back, from a panel in memory of the installation's model.
  sim::SimOptions o;
  o.model = model::getSystemType(compare_->scratch());
  o.code = programming::PanelCompare::kLoopbackCode;
  loopback_.reset();
  memory_ = std::make_unique<sim::PanelSim>(o);
  loopback_ = std::make_unique<sim::SimLink>(*memory_);
}

bool PanelSession::preparePcSide(int code) {
  startLoopback();
  const bool ok = compare_->preparePcSide(*loopback_, code);
  loopback_.reset();
  memory_.reset();
  return ok;
}

std::unique_ptr<CheckedTransfer> PanelSession::makeComparisonRead(int code) {
  // A verified read, as a receive makes it: each page until two reads agree (or one equals the
  // panel image of the last transfer). One read proves little: the checksum lets most damage
  // through, and a damaged read would show as a difference the panel does not have.
  CheckedTransfer::Options verified;
  verified.verify = true;
  verified.maxReads = 2 + exchange_.linkRetryBudget();
  return std::make_unique<CheckedTransfer>(compare_->dispatcher(), compare_->scheduler(), code,
                                           programming::kRead, verified, knownImage());
}

bool PanelSession::startComparison() {
  if (comparing() || busy() || checked_) return false;
  if (chosen_ == LinkKind::None) {
    emit linkNeeded();
    return false;
  }
  applyChosenLink();
  if (!exchange_.hasLink() || !beginComparison()) return false;
  compareDriver_ =
      std::make_unique<programming::TransferDriver>(compare_->scheduler(), linkThread_.get());
  connect(compareDriver_.get(), &programming::TransferDriver::finished, this,
          &PanelSession::onComparisonRead);
  if (compareDriver_->request(programming::kReceiveAll, programming::kRead)) return true;
  endComparison();
  return false;
}

void PanelSession::endComparison() {
  pcSteps_.stop();
  // The driver reports the end from inside its own step: it goes once that is over.
  if (compareDriver_) {
    compareDriver_->disconnect(this);
    compareDriver_.release()->deleteLater();
  }
  compare_.reset();
  loopback_.reset();
  memory_.reset();
}

void PanelSession::onComparisonRead() {
  // The read's scheduler counted the exchange's retries; the session's own takes them back.
  exchange_.setRetryCounter(scheduler_.get());
  if (compare_->scheduler().lastEndState() != programming::kEndMarker) {
    endComparison();
    emit comparisonEnded(false);
    return;
  }
  // One page per turn of the event loop, so the window never stops for it.
  startLoopback();
  if (!compare_->beginPcSide(*loopback_, programming::kReceiveAll)) {
    const QString error = compare_->error();
    endComparison();
    if (prompter_) prompter_->warning(error);
    emit comparisonEnded(false);
    return;
  }
  pcSteps_.start();
}

void PanelSession::stepPcSide() {
  if (compare_->stepPcSide()) return;
  pcSteps_.stop();
  const engine::Row* installation = dm_.master().currentRow();
  const bool ok = compare_->pcSideReady() && installation;
  if (ok) differences_ = compare_->differences(*installation);
  const QString error = compare_->error();
  endComparison();
  if (!ok && prompter_) prompter_->warning(error);
  emit comparisonEnded(ok);
}

} // namespace velmora::session
