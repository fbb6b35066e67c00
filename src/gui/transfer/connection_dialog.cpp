#include "connection_dialog.h"

#include "sim/demo_link.h"

#include "link/cloud_connect.h"
#include "link/serial_link.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

namespace velmora::editor {

namespace fv = model::f::Velmora;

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

// The one-line waiting window shown while the cloud link comes up.
class WaitWindow final : public QLabel {
public:
  WaitWindow(const QString& text, QWidget* parent)
      : QLabel(text, parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("WaitWindow"));
    setAlignment(Qt::AlignCenter);
    setMargin(24);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    show();
    QApplication::processEvents();
  }
};

} // namespace

ConnectionDialog::ConnectionDialog(model::DataModule& dm, model::Prompter& prompter,
                                   link::TransferView* view, QWidget* parent)
    : QDialog(parent), dm_(dm), prompter_(prompter),
      linkThread_(std::make_unique<link::LinkThread>()) {
  setObjectName(QStringLiteral("ComSet"));
  setWindowTitle(QString::fromLatin1(kConnectionCaption));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);

  dispatcher_ =
      std::make_unique<programming::Dispatcher>(dm_, exchange_, programming::panelImage());
  dispatcher_->setPrompter(&prompter_);
  dispatcher_->setView(view);
  scheduler_ = std::make_unique<programming::TransferScheduler>(*dispatcher_, prompter_, view);
  driver_ = std::make_unique<programming::TransferDriver>(*scheduler_, linkThread_.get(), this);

  auto* top = new QVBoxLayout(this);
  groupBox1_ = new QGroupBox(this);
  groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
  auto* g1 = new QHBoxLayout(groupBox1_);
  label1_ = new QLabel(QStringLiteral("Connessione"), groupBox1_);
  label1_->setObjectName(QStringLiteral("Label1"));
  comboBox1_ = new QComboBox(groupBox1_);
  comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
  comboBox1_->setMinimumContentsLength(20);
  comboBox1_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  label1_->setBuddy(comboBox1_);
  g1->addWidget(label1_);
  g1->addWidget(comboBox1_, 1);
  top->addWidget(groupBox1_);

  groupBox3_ = new QGroupBox(this);
  groupBox3_->setObjectName(QStringLiteral("GroupBox3"));
  auto* g3 = new QGridLayout(groupBox3_);
  radioGroup1_ = new QGroupBox(groupBox3_);
  radioGroup1_->setObjectName(QStringLiteral("RadioGroup1"));
  auto* rg = new QHBoxLayout(radioGroup1_);
  slow_ = new QRadioButton(QStringLiteral("slow"), radioGroup1_);
  slow_->setObjectName(QStringLiteral("RadioSlow"));
  fast_ = new QRadioButton(QStringLiteral("fast"), radioGroup1_);
  fast_->setObjectName(QStringLiteral("RadioFast"));
  slow_->setChecked(true);
  rg->addWidget(slow_);
  rg->addWidget(fast_);
  label2_ = new QLabel(groupBox3_);
  label2_->setObjectName(QStringLiteral("Label2"));
  scrollBar1_ = new QScrollBar(Qt::Horizontal, groupBox3_);
  scrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
  scrollBar1_->setRange(link::kTimeoutMinMs, link::kTimeoutMaxMs);
  scrollBar1_->setSingleStep(10);
  scrollBar1_->setPageStep(50);
  scrollBar1_->setValue(link::kTimeoutDefaultMs);
  scrollBar1_->setMinimumWidth(200);
  checkBox1_ = new QCheckBox(QStringLiteral("~"), groupBox3_);
  checkBox1_->setObjectName(QStringLiteral("CheckBox1"));
  g3->addWidget(radioGroup1_, 0, 0, 1, 2);
  g3->addWidget(label2_, 1, 0, 1, 2);
  g3->addWidget(scrollBar1_, 2, 0);
  g3->addWidget(checkBox1_, 2, 1);
  top->addWidget(groupBox3_);

  groupBox4_ = new QGroupBox(this);
  groupBox4_->setObjectName(QStringLiteral("GroupBox4"));
  auto* g4 = new QVBoxLayout(groupBox4_);
  label6_ = new QLabel(groupBox4_);
  label6_->setObjectName(QStringLiteral("Label6"));
  scrollBar2_ = new QScrollBar(Qt::Horizontal, groupBox4_);
  scrollBar2_->setObjectName(QStringLiteral("ScrollBar2"));
  scrollBar2_->setRange(link::kIntervalMinSeconds, link::kIntervalMaxSeconds);
  scrollBar2_->setSingleStep(1);
  scrollBar2_->setPageStep(1);
  scrollBar2_->setValue(link::kIntervalDefaultSeconds);
  g4->addWidget(label6_);
  g4->addWidget(scrollBar2_);
  top->addWidget(groupBox4_);

  groupBox2_ = new QGroupBox(this);
  groupBox2_->setObjectName(QStringLiteral("GroupBox2"));
  auto* g2 = new QGridLayout(groupBox2_);
  auto addEdit = [&](int row, const char* labelName, const char* caption, const char* editName) {
    auto* label = new QLabel(QString::fromLatin1(caption), groupBox2_);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* edit = new QLineEdit(groupBox2_);
    edit->setObjectName(QString::fromLatin1(editName));
    label->setBuddy(edit);
    g2->addWidget(label, row, 0);
    g2->addWidget(edit, row, 1);
    return edit;
  };
  editInstaller_ = addEdit(0, "Label4", "CODICE TECNICO", "DBEditPswInstallatore");
  editRemote_ = addEdit(1, "Label3", "CODICE TELEGESTIONE", "DBEditPswTeleGestione");
  editUid_ = addEdit(2, "Label5", "UID:", "DBEditNet_IDCode");
  editUid_->setMaxLength(link::kPanelIdLength);
  editUid_->setMinimumWidth(editUid_->fontMetrics().horizontalAdvance(QString(34, u'W')));
  top->addWidget(groupBox2_);

  auto* buttons = new QHBoxLayout;
  connect_ = new QPushButton(QStringLiteral("OK"), this);
  connect_->setObjectName(QStringLiteral("Connect"));
  connect_->setDefault(true);
  connect_->setAutoDefault(true);
  button1_ = new QPushButton(QStringLiteral("CANC"), this);
  button1_->setObjectName(QStringLiteral("Button1"));
  buttons->addStretch(1);
  buttons->addWidget(connect_);
  buttons->addWidget(button1_);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);

  connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] { onChoiceChanged(); });
  connect(scrollBar1_, &QScrollBar::valueChanged, this, [this](int v) {
    // Whole steps of 10 ms, as the bar's small step gives them.
    const int stepped = link::kTimeoutMinMs + (v - link::kTimeoutMinMs + 5) / 10 * 10;
    if (stepped != v) {
      scrollBar1_->setValue(stepped);
      return;
    }
    exchange_.setTimeoutMs(v);
    updateLabels();
  });
  connect(scrollBar2_, &QScrollBar::valueChanged, this, [this](int v) {
    exchange_.setIntervalSeconds(v);
    updateLabels();
  });
  connect(checkBox1_, &QCheckBox::toggled, this,
          [this](bool on) { exchange_.setAdaptiveTimeout(on); });
  connect(editUid_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int pos = editUid_->cursorPosition();
    editUid_->setText(text.toUpper());
    editUid_->setCursorPosition(pos);
  });
  connect(editInstaller_, &QLineEdit::editingFinished, this,
          [this] { storeCode(fv::PswInstallatore, editInstaller_->text()); });
  connect(editRemote_, &QLineEdit::editingFinished, this,
          [this] { storeCode(fv::PswTeleGestione, editRemote_->text()); });
  connect(editUid_, &QLineEdit::editingFinished, this,
          [this] { storeCode(fv::Net_IDCode, editUid_->text()); });
  connect(connect_, &QPushButton::clicked, this, [this] { ConnectClick(); });
  connect(button1_, &QPushButton::clicked, this, &QDialog::hide);

  rebuildLinkList();
  updateLabels();
  onChoiceChanged();
}

ConnectionDialog::~ConnectionDialog() {
  // The links go before the thread they run on.
  exchange_.setLink(nullptr);
  exchange_.setCloudLink(nullptr, false);
  linkThread_->runAndWait([] {});
  retired_.clear();
  connecting_.reset();
  cloud_.reset();
  serial_.reset();
  simulatorLink_.reset();
}

void ConnectionDialog::setSimulatorEnabled(bool on) {
  simulator_ = on;
  rebuildLinkList();
}

void ConnectionDialog::addPortName(const QString& name) {
  if (!extraPorts_.contains(name)) extraPorts_ << name;
  rebuildLinkList();
}

void ConnectionDialog::rebuildLinkList() {
  const QString before = comboBox1_->currentText();
  QStringList names{QString()};
  names << link::SerialLink::availablePorts();
#ifdef Q_OS_LINUX
  // Pseudo-terminals are serial devices too (a simulated panel serves one).
  const QDir pts(QStringLiteral("/dev/pts"));
  for (const QString& n : pts.entryList(QDir::System | QDir::Files, QDir::Name))
    if (!n.isEmpty() && n.front().isDigit()) names << pts.filePath(n);
#endif
  for (const QString& p : extraPorts_)
    if (!names.contains(p)) names << p;
  names << QString::fromLatin1(kRemoteManagement);
  if (simulator_) names << QString::fromLatin1(kSimulatorChoice);
  const QSignalBlocker block(comboBox1_);
  comboBox1_->clear();
  comboBox1_->addItems(names);
  const int at = comboBox1_->findText(before);
  comboBox1_->setCurrentIndex(at >= 0 ? at : 0);
  onChoiceChanged();
}

QString ConnectionDialog::linkChoice() const {
  return comboBox1_->currentText();
}

void ConnectionDialog::setLinkChoice(const QString& text) {
  int at = comboBox1_->findText(text);
  if (at < 0 && !text.isEmpty()) {
    addPortName(text);
    at = comboBox1_->findText(text);
  }
  comboBox1_->setCurrentIndex(std::max(at, 0));
}

int ConnectionDialog::timeoutMs() const {
  return scrollBar1_->value();
}

void ConnectionDialog::setTimeoutMs(int ms) {
  scrollBar1_->setValue(std::clamp(ms, link::kTimeoutMinMs, link::kTimeoutMaxMs));
  exchange_.setTimeoutMs(scrollBar1_->value());
  updateLabels();
}

void ConnectionDialog::updateLabels() {
  label2_->setText(QStringLiteral("TIME OUT:  %1 ms").arg(scrollBar1_->value()));
  label6_->setText(QStringLiteral("INTERVAL TIME:  %1 sec.").arg(scrollBar2_->value()));
}

void ConnectionDialog::onChoiceChanged() {
  const QString c = linkChoice();
  const bool cloud = c == QLatin1String(kRemoteManagement);
  const bool none = c.isEmpty();
  groupBox2_->setVisible(cloud);
  groupBox4_->setVisible(cloud);
  groupBox3_->setVisible(!cloud && !none && c != QLatin1String(kSimulatorChoice));
  connect_->setEnabled(true);
  if (cloud) loadCodes();
  selectLinkForChoice();
}

void ConnectionDialog::selectLinkForChoice() {
  const QString c = linkChoice();
  if (c == QLatin1String(kRemoteManagement)) {
    exchange_.setLinkKind(link::Exchange::LinkKind::Cloud);
    return;
  }
  exchange_.setLinkKind(link::Exchange::LinkKind::Serial);
  if (c == QLatin1String(kSimulatorChoice))
    exchange_.setLink(simulatorLink_.get());
  else if (!c.isEmpty())
    exchange_.setLink(serial_.get());
}

void ConnectionDialog::loadCodes() {
  model::DataSet& m = dm_.master();
  const bool row = m.currentRow() != nullptr;
  editInstaller_->setText(row ? m.asString(fv::PswInstallatore) : QString());
  editRemote_->setText(row ? m.asString(fv::PswTeleGestione) : QString());
  editUid_->setText(row ? m.asString(fv::Net_IDCode).toUpper() : QString());
}

void ConnectionDialog::storeCode(int field, const QString& text) {
  model::DataSet& m = dm_.master();
  if (!m.currentRow() || m.asString(field) == text) return;
  try {
    m.setString(field, text);
    m.post();
  } catch (...) {
    m.cancel();
    loadCodes();
  }
}

void ConnectionDialog::retire(std::shared_ptr<void> object) {
  // An exchange may still be using the link on the link thread: let it go after that.
  if (!object) return;
  const int id = ++retiredId_;
  retired_[id] = std::move(object);
  linkThread_->post([] {}, this, [this, id] { retired_.erase(id); });
}

void ConnectionDialog::dropCloud() {
  if (!cloud_) return;
  if (cloud_->GetState() == link::kStateConnected) cloud_->Disconnect();
  if (exchange_.cloudLink() == cloud_.get()) exchange_.setCloudLink(nullptr, false);
  retire(std::move(cloud_));
  cloud_.reset();
}

bool ConnectionDialog::openSerial(const QString& port, qint32 baud, bool showError) {
  GuardedSerialLink& g = guarded(*serial_);
  bool ok = false;
  linkThread_->runAndWait([&] {
    g.serial().setPortName(port);
    g.serial().setBaudRate(baud);
  });
  ok = serial_->open();
  if (!ok && showError) {
    const QString text = serial_->lastErrorText();
    serial_->clearError();
    serial_->close();
    exchange_.setLink(nullptr);
    retire(std::move(serial_));
    serial_.reset();
    prompter_.warning(text);
  }
  return ok;
}

void ConnectionDialog::ConnectClick() {
  const QString c = linkChoice();
  if (c.isEmpty()) {
    hide();
    return;
  }
  connect_->setEnabled(false);
  scheduler_->refillRetries(exchange_.linkRetryBudget());
  // The codes typed into the cloud group count even when the edit still has the focus.
  if (c == QLatin1String(kRemoteManagement)) {
    storeCode(fv::PswInstallatore, editInstaller_->text());
    storeCode(fv::PswTeleGestione, editRemote_->text());
    storeCode(fv::Net_IDCode, editUid_->text());
  }

  if (c == QLatin1String(kSimulatorChoice)) {
    dropCloud();
    const int model = model::getSystemType(dm_);
    if (!simulatorLink_ || simulatorModel_ != model) {
      const QString code =
          dm_.master().currentRow() ? dm_.master().asString(fv::PswTeleGestione) : QString();
      retire(std::move(simulatorLink_));
      std::unique_ptr<link::Link> panel;
      if (simulatorFactory_)
        panel = simulatorFactory_(model);
      else
        panel = std::make_unique<DemoPanelLink>(model, programming::logInPayload(code));
      simulatorLink_ = std::make_shared<link::ThreadedLink>(*linkThread_, std::move(panel));
      simulatorModel_ = model;
    }
    selectLinkForChoice();
    hide();
    emit linkOpened();
  } else if (c != QLatin1String(kRemoteManagement)) {
    dropCloud();
    const qint32 baud = fast_->isChecked() ? link::kBaudFast : link::kBaudSlow;
    bool ok = true;
    if (!serial_) {
      serial_ = std::make_shared<link::ThreadedLink>(*linkThread_,
                                                     std::make_unique<GuardedSerialLink>(c, baud));
      ok = openSerial(c, baud, true);
    } else if (!serial_->isOpen()) {
      openSerial(c, baud, false); // an error stays recorded in the port object
    }
    selectLinkForChoice();
    hide();
    if (ok) emit linkOpened();
  } else {
    dropCloud();
    connectCloud();
    return; // the OK button comes back when the link is up or has failed
  }
  connect_->setEnabled(true);
}

void ConnectionDialog::connectCloud() {
  link::CloudSettings settings;
  link::takeInstallationCodes(dm_.master(), &settings);
  settings.intervalSeconds = scrollBar2_->value();
  if (cloudAddress_) {
    const auto [url, port] = cloudAddress_();
    link::CloudSettings typed;
    if (!url.trimmed().isEmpty() && link::parseCloudAddress(url.trimmed(), &typed, nullptr)) {
      settings.host = typed.host;
      settings.port = typed.port;
    }
    bool numeric = false;
    const int p = port.trimmed().toInt(&numeric);
    if (numeric && p > 0 && p < 65536) settings.port = quint16(p);
  }
  if (settings.uid.size() != link::kPanelIdLength) {
    prompter_.information(QString::fromLatin1(link::kMissingPanelData));
    connect_->setEnabled(true);
    return;
  }
  const link::CloudEndpoint endpoint = link::cloudEndpoint(settings);
  // The relay is waited for on the link thread; the wait window says so meanwhile. The link's
  // own messages reach the prompter once it is up; until then its reason is shown from here.
  auto cloud = std::make_shared<link::TWebSockets>(endpoint, nullptr);
  auto* wait = new WaitWindow(QString::fromLatin1(kConnectingText), this);
  connecting_ = cloud;
  auto state = std::make_shared<int>(link::kStateDisconnected);
  link::TWebSockets* raw = cloud.get();
  linkThread_->post([raw, state] { *state = raw->Connect(); }, this,
                    [this, cloud, state, wait, interval = settings.intervalSeconds] {
                      delete wait;
                      connecting_.reset();
                      if (*state == link::kStateConnected) {
                        cloud->setPrompter(&prompter_);
                        exchange_.setIntervalSeconds(interval);
                        exchange_.setCloudLink(cloud.get());
                        cloud_ = cloud;
                        selectLinkForChoice();
                        hide();
                        emit linkOpened();
                      } else {
                        if (!cloud->lastError().isEmpty())
                          prompter_.information(cloud->lastError());
                        prompter_.information(QString::fromLatin1(link::kDisconnected));
                      }
                      connect_->setEnabled(true);
                    });
}

bool ConnectionDialog::RecicleCommand(int code, int direction) {
  if (linkChoice().isEmpty()) {
    show();
    raise();
    return false;
  }
  selectLinkForChoice();
  if (!exchange_.hasLink()) return true;
  return driver_->request(code, direction);
}

bool ConnectionDialog::prepareLink() {
  if (linkChoice().isEmpty()) {
    show();
    raise();
    return false;
  }
  selectLinkForChoice();
  return exchange_.hasLink();
}

} // namespace velmora::editor
