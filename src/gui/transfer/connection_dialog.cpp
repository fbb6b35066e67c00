/*
 * Lets the user pick how to reach the panel: no link (the empty entry), a serial port, the cloud
 * remote-management relay or, when enabled, the simulator. Each change of the choice shows only
 * the matching settings group and tells the session which link kind is chosen. OK opens that link
 * through the session, and a request handed to askForLink runs once a link opens here. A
 * deliberate hide drops that request. The cloud codes are read from and written back to the
 * current row of the data module's master table.
 */
#include "connection_dialog.h"

#include "gui/common/placement.h"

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
#include <QHideEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

namespace velmora::gui::transfer {

namespace fv = model::f::Velmora;
using sim::kSimulatorChoice;

namespace {

// The one-line waiting window shown while the cloud link comes up.
class WaitWindow final : public QLabel {
public:
  // Shows itself as soon as it is built and processes pending events, so the frameless box is
  // painted before the caller moves on; connectCloud deletes it in the session's completion
  // callback.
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

// A link choice as shown: the port names as they are, the named choices translated.
QString shownChoice(const QString& choice) {
  // The combo box stores the untranslated choice as item data, and only this text is translated:
  // port names and the empty "no link" entry pass through as they are, e.g. "/dev/ttyUSB0".
  if (choice == QLatin1String(kRemoteManagement))
    return QCoreApplication::translate("ConnectionDialog", kRemoteManagement);
  if (choice == QLatin1String(kSimulatorChoice))
    return QCoreApplication::translate("ConnectionDialog",
                                       QT_TRANSLATE_NOOP("ConnectionDialog", "SIMULATORE"));
  return choice;
}

} // namespace

// Builds the groups from top to bottom and connects the signals, then fills the link list and the
// labels last. That way the first onChoiceChanged sees every widget and sets the visibility and
// the session's link kind for the starting entry.
ConnectionDialog::ConnectionDialog(model::DataModule& dm, session::PanelSession& session,
                                   model::Prompter& prompter, QWidget* parent)
    : QDialog(parent), dm_(dm), session_(session), prompter_(prompter) {
  setObjectName(QStringLiteral("ComSet"));
  setWindowTitle(QString::fromLatin1(kConnectionCaption));
  setWindowFlag(Qt::WindowStaysOnTopHint);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  gui::keepOnScreen(this);

  auto* top = new QVBoxLayout(this);
  linkGroup_ = new QGroupBox(this);
  linkGroup_->setObjectName(QStringLiteral("GroupBox1"));
  auto* g1 = new QHBoxLayout(linkGroup_);
  linkLabel_ = new QLabel(tr("Connessione"), linkGroup_);
  linkLabel_->setObjectName(QStringLiteral("Label1"));
  linkList_ = new QComboBox(linkGroup_);
  linkList_->setObjectName(QStringLiteral("ComboBox1"));
  linkList_->setMinimumContentsLength(20);
  linkList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  linkLabel_->setBuddy(linkList_);
  g1->addWidget(linkLabel_);
  g1->addWidget(linkList_, 1);
  top->addWidget(linkGroup_);

  serialGroup_ = new QGroupBox(this);
  serialGroup_->setObjectName(QStringLiteral("GroupBox3"));
  auto* g3 = new QGridLayout(serialGroup_);
  speedGroup_ = new QGroupBox(serialGroup_);
  speedGroup_->setObjectName(QStringLiteral("RadioGroup1"));
  auto* rg = new QHBoxLayout(speedGroup_);
  slow_ = new QRadioButton(tr("slow"), speedGroup_);
  slow_->setObjectName(QStringLiteral("RadioSlow"));
  fast_ = new QRadioButton(tr("fast"), speedGroup_);
  fast_->setObjectName(QStringLiteral("RadioFast"));
  // Slow is the default; connectChosenLink maps the radio state to link::kBaudFast or
  // link::kBaudSlow when a serial port opens.
  slow_->setChecked(true);
  rg->addWidget(slow_);
  rg->addWidget(fast_);
  timeoutLabel_ = new QLabel(serialGroup_);
  timeoutLabel_->setObjectName(QStringLiteral("Label2"));
  timeoutBar_ = new QScrollBar(Qt::Horizontal, serialGroup_);
  timeoutBar_->setObjectName(QStringLiteral("ScrollBar1"));
  timeoutBar_->setRange(link::kTimeoutMinMs, link::kTimeoutMaxMs);
  timeoutBar_->setSingleStep(10);
  timeoutBar_->setPageStep(50);
  timeoutBar_->setValue(link::kTimeoutDefaultMs);
  timeoutBar_->setMinimumWidth(200);
  adaptiveBox_ = new QCheckBox(QStringLiteral("~"), serialGroup_);
  adaptiveBox_->setObjectName(QStringLiteral("CheckBox1"));
  g3->addWidget(speedGroup_, 0, 0, 1, 2);
  g3->addWidget(timeoutLabel_, 1, 0, 1, 2);
  g3->addWidget(timeoutBar_, 2, 0);
  g3->addWidget(adaptiveBox_, 2, 1);
  top->addWidget(serialGroup_);

  intervalGroup_ = new QGroupBox(this);
  intervalGroup_->setObjectName(QStringLiteral("GroupBox4"));
  auto* g4 = new QVBoxLayout(intervalGroup_);
  intervalLabel_ = new QLabel(intervalGroup_);
  intervalLabel_->setObjectName(QStringLiteral("Label6"));
  intervalBar_ = new QScrollBar(Qt::Horizontal, intervalGroup_);
  intervalBar_->setObjectName(QStringLiteral("ScrollBar2"));
  intervalBar_->setRange(link::kIntervalMinSeconds, link::kIntervalMaxSeconds);
  intervalBar_->setSingleStep(1);
  intervalBar_->setPageStep(1);
  intervalBar_->setValue(link::kIntervalDefaultSeconds);
  g4->addWidget(intervalLabel_);
  g4->addWidget(intervalBar_);
  top->addWidget(intervalGroup_);

  cloudCodesGroup_ = new QGroupBox(this);
  cloudCodesGroup_->setObjectName(QStringLiteral("GroupBox2"));
  auto* g2 = new QGridLayout(cloudCodesGroup_);
  auto addEdit = [&](int row, const char* labelName, const char* caption, const char* editName) {
    auto* label = new QLabel(tr(caption), cloudCodesGroup_);
    label->setObjectName(QString::fromLatin1(labelName));
    auto* edit = new QLineEdit(cloudCodesGroup_);
    edit->setObjectName(QString::fromLatin1(editName));
    label->setBuddy(edit);
    g2->addWidget(label, row, 0);
    g2->addWidget(edit, row, 1);
    return edit;
  };
  editInstaller_ = addEdit(0, "Label4", QT_TR_NOOP("CODICE TECNICO"), "DBEditPswInstallatore");
  editRemote_ = addEdit(1, "Label3", QT_TR_NOOP("CODICE TELEGESTIONE"), "DBEditPswTeleGestione");
  editUid_ = addEdit(2, "Label5", QT_TR_NOOP("UID:"), "DBEditNet_IDCode");
  editUid_->setMaxLength(link::kPanelIdLength);
  // Wide enough for 34 'W' characters, while setMaxLength caps the UID at link::kPanelIdLength
  // characters.
  editUid_->setMinimumWidth(editUid_->fontMetrics().horizontalAdvance(QString(34, u'W')));
  top->addWidget(cloudCodesGroup_);

  auto* buttons = new QHBoxLayout;
  okButton_ = new QPushButton(tr("OK"), this);
  okButton_->setObjectName(QStringLiteral("Connect"));
  okButton_->setDefault(true);
  okButton_->setAutoDefault(true);
  cancelButton_ = new QPushButton(tr("CANC"), this);
  cancelButton_->setObjectName(QStringLiteral("Button1"));
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  top->addLayout(buttons);
  // With a fixed size constraint the dialog shrinks and grows to fit as onChoiceChanged hides or
  // shows whole groups.
  top->setSizeConstraint(QLayout::SetFixedSize);

  connect(linkList_, &QComboBox::currentIndexChanged, this, [this] { onChoiceChanged(); });
  connect(timeoutBar_, &QScrollBar::valueChanged, this, [this](int v) {
    // Whole steps of 10 ms, as the bar's small step gives them.
    const int stepped = link::kTimeoutMinMs + (v - link::kTimeoutMinMs + 5) / 10 * 10;
    if (stepped != v) {
      // setValue re-enters this lambda with the rounded value, so the session and the label are
      // updated once, with a whole step only.
      timeoutBar_->setValue(stepped);
      return;
    }
    session_.exchange().setTimeoutMs(v);
    updateLabels();
  });
  connect(intervalBar_, &QScrollBar::valueChanged, this, [this](int v) {
    session_.exchange().setIntervalSeconds(v);
    updateLabels();
  });
  connect(adaptiveBox_, &QCheckBox::toggled, this,
          [this](bool on) { session_.exchange().setAdaptiveTimeout(on); });
  // setText does not emit textEdited, so upper-casing here does not loop; the cursor position is
  // saved and put back so typing in the middle of the UID keeps its place.
  connect(editUid_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const int pos = editUid_->cursorPosition();
    editUid_->setText(text.toUpper());
    editUid_->setCursorPosition(pos);
  });
  // Each code is written to the master table when its edit finishes (focus leaves or Return is
  // pressed); connectChosenLink stores them again in case that never happened.
  connect(editInstaller_, &QLineEdit::editingFinished, this,
          [this] { storeCode(fv::PswInstallatore, editInstaller_->text()); });
  connect(editRemote_, &QLineEdit::editingFinished, this,
          [this] { storeCode(fv::PswTeleGestione, editRemote_->text()); });
  connect(editUid_, &QLineEdit::editingFinished, this,
          [this] { storeCode(fv::Net_IDCode, editUid_->text()); });
  connect(okButton_, &QPushButton::clicked, this, [this] { connectChosenLink(); });
  // Cancel only hides the dialog; hideEvent then drops any request waiting for a link.
  connect(cancelButton_, &QPushButton::clicked, this, &QDialog::hide);

  rebuildLinkList();
  updateLabels();
  onChoiceChanged();
}

ConnectionDialog::~ConnectionDialog() = default;

// Rebuilding adds or removes the simulator entry; if the current choice was the simulator and it
// is now gone, the list falls back to the empty entry.
void ConnectionDialog::setSimulatorEnabled(bool on) {
  simulator_ = on;
  rebuildLinkList();
}

void ConnectionDialog::addPortName(const QString& name) {
  // Extra names are kept without duplicates and survive every rebuild, even when the system no
  // longer lists the port.
  if (!extraPorts_.contains(name)) extraPorts_ << name;
  rebuildLinkList();
}

void ConnectionDialog::rebuildLinkList() {
  // Reads the stored choice before the list is cleared, so the same entry can be selected again
  // afterwards.
  const QString before = linkChoice();
  QStringList names{QString()};
  names << link::SerialLink::availablePorts();
#ifdef Q_OS_LINUX
  // Pseudo-terminals are serial devices too (a simulated panel serves one).
  const QDir pts(QStringLiteral("/dev/pts"));
  // Only entries whose names begin with a digit are taken, e.g. "3" becomes "/dev/pts/3"; the
  // others are skipped.
  for (const QString& n : pts.entryList(QDir::System | QDir::Files, QDir::Name))
    if (!n.isEmpty() && n.front().isDigit()) names << pts.filePath(n);
#endif
  for (const QString& p : extraPorts_)
    if (!names.contains(p)) names << p;
  names << QString::fromLatin1(kRemoteManagement);
  if (simulator_) names << QString::fromLatin1(kSimulatorChoice);
  // Blocks currentIndexChanged while clearing and refilling, so onChoiceChanged runs once, after
  // the final index is set, rather than for every intermediate item.
  const QSignalBlocker block(linkList_);
  linkList_->clear();
  // The choice as stored is the entry's data; the cloud and simulator choices read in the
  // running language.
  for (const QString& name : names) linkList_->addItem(shownChoice(name), name);
  const int at = linkList_->findData(before);
  // A choice that has disappeared falls back to index 0, the empty entry, which means no link.
  linkList_->setCurrentIndex(at >= 0 ? at : 0);
  onChoiceChanged();
}

QString ConnectionDialog::linkChoice() const {
  // Returns the item data, not the shown text, so the comparisons with kRemoteManagement and
  // kSimulatorChoice work in any language.
  return linkList_->currentData().toString();
}

void ConnectionDialog::setLinkChoice(const QString& text) {
  // An unknown non-empty name is added as an extra port and then selected. An empty name, or one
  // that still cannot be found, selects the empty entry.
  int at = linkList_->findData(text);
  if (at < 0 && !text.isEmpty()) {
    addPortName(text);
    at = linkList_->findData(text);
  }
  linkList_->setCurrentIndex(std::max(at, 0));
}

int ConnectionDialog::timeoutMs() const {
  return timeoutBar_->value();
}

void ConnectionDialog::setTimeoutMs(int ms) {
  timeoutBar_->setValue(std::clamp(ms, link::kTimeoutMinMs, link::kTimeoutMaxMs));
  session_.exchange().setTimeoutMs(timeoutBar_->value());
  updateLabels();
}

void ConnectionDialog::updateLabels() {
  timeoutLabel_->setText(tr("TIME OUT:  %1 ms").arg(timeoutBar_->value()));
  intervalLabel_->setText(tr("INTERVAL TIME:  %1 sec.").arg(intervalBar_->value()));
}

// Cloud shows the codes and the interval. The serial group is shown only for a real port, never
// for the empty entry or the simulator. OK is re-enabled because a choice change ends any wait
// left by a failed attempt.
void ConnectionDialog::onChoiceChanged() {
  const QString c = linkChoice();
  const bool cloud = c == QLatin1String(kRemoteManagement);
  const bool none = c.isEmpty();
  cloudCodesGroup_->setVisible(cloud);
  intervalGroup_->setVisible(cloud);
  serialGroup_->setVisible(!cloud && !none && c != QLatin1String(kSimulatorChoice));
  okButton_->setEnabled(true);
  if (cloud) loadCodes();
  chooseLinkInSession();
}

void ConnectionDialog::chooseLinkInSession() {
  using Kind = session::PanelSession::LinkKind;
  const QString c = linkChoice();
  session_.chooseLink(c.isEmpty()                             ? Kind::None
                      : c == QLatin1String(kRemoteManagement) ? Kind::Cloud
                      : c == QLatin1String(kSimulatorChoice)  ? Kind::Simulator
                                                              : Kind::Serial);
}

// With no current row, all three edits are cleared. The UID is shown upper-cased, as the edit
// forces it while typing.
void ConnectionDialog::loadCodes() {
  engine::DataSet& m = dm_.master();
  const bool row = m.currentRow() != nullptr;
  editInstaller_->setText(row ? m.asString(fv::PswInstallatore) : QString());
  editRemote_->setText(row ? m.asString(fv::PswTeleGestione) : QString());
  editUid_->setText(row ? m.asString(fv::Net_IDCode).toUpper() : QString());
}

void ConnectionDialog::storeCode(int field, const QString& text) {
  engine::DataSet& m = dm_.master();
  // Writes nothing when there is no current row or the text is unchanged, so merely leaving a
  // field does not post the table.
  if (!m.currentRow() || m.asString(field) == text) return;
  try {
    m.setString(field, text);
    m.post();
  } catch (...) {
    // If the write or post throws, the edit is cancelled and the edits are reloaded, so they show
    // what the table really holds.
    m.cancel();
    loadCodes();
  }
}

void ConnectionDialog::connectChosenLink() {
  const QString c = linkChoice();
  // OK on the empty choice just hides the dialog, and that non-spontaneous hide discards any
  // waiting request.
  if (c.isEmpty()) {
    hide();
    return;
  }
  // OK stays disabled while a link is being opened, so a second click cannot start another
  // attempt.
  okButton_->setEnabled(false);
  if (session_.attached())
    session_.scheduler().refillRetries(session_.exchange().linkRetryBudget());
  // The codes typed into the cloud group count even when the edit still has the focus.
  if (c == QLatin1String(kRemoteManagement)) {
    storeCode(fv::PswInstallatore, editInstaller_->text());
    storeCode(fv::PswTeleGestione, editRemote_->text());
    storeCode(fv::Net_IDCode, editUid_->text());
  }

  if (c == QLatin1String(kSimulatorChoice)) {
    session_.dropCloud();
    // The simulator gets the panel's system type and the current row's remote-management code, or
    // an empty code when there is no row.
    session_.openSimulator(model::getSystemType(dm_),
                           dm_.master().currentRow() ? dm_.master().asString(fv::PswTeleGestione)
                                                     : QString());
    chooseLinkInSession();
    linkOpenedHere();
  } else if (c != QLatin1String(kRemoteManagement)) {
    session_.dropCloud();
    // The link kind is chosen even when the port fails to open, so the session's kind always
    // matches the list.
    const bool ok = session_.openSerial(c, fast_->isChecked() ? link::kBaudFast : link::kBaudSlow);
    chooseLinkInSession();
    if (ok)
      linkOpenedHere();
    else
      hide(); // the port's reason has been told; a request waiting for a link goes with it
  } else {
    session_.dropCloud();
    connectCloud();
    return; // the OK button comes back when the link is up or has failed
  }
  okButton_->setEnabled(true);
}

// The new request replaces any earlier one. It is stored after show(), and it runs only from
// linkOpenedHere.
void ConnectionDialog::askForLink(std::function<void()> request) {
  rebuildLinkList();
  show();
  raise();
  activateWindow();
  waiting_ = std::move(request);
}

void ConnectionDialog::linkOpenedHere() {
  // The request is taken out before hide(), because the hideEvent that hide() causes would
  // otherwise clear it before it could run.
  std::function<void()> request = std::exchange(waiting_, nullptr);
  hide();
  emit linkOpened();
  if (request) request();
}

void ConnectionDialog::hideEvent(QHideEvent* event) {
  // Closed without a link (CANC, Escape, the close button, OK on the empty choice, a port that
  // would not open): what asked for one is not carried out later by surprise. The window
  // system hiding it with its parent is no answer.
  if (!event->spontaneous()) waiting_ = nullptr;
  QDialog::hideEvent(event);
}

// Starts from the master row's installation codes and the interval bar. An address from
// cloudAddress_ replaces the host and port only when it parses, and a numeric port from 1 to 65535
// then wins: "8080" gives 8080, while "0" or "abc" is ignored.
void ConnectionDialog::connectCloud() {
  link::CloudSettings settings;
  link::takeInstallationCodes(dm_.master(), &settings);
  settings.intervalSeconds = intervalBar_->value();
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
  // Without a UID of exactly link::kPanelIdLength characters, nothing is attempted: the user is
  // told and OK is enabled again.
  if (settings.uid.size() != link::kPanelIdLength) {
    prompter_.information(QString::fromLatin1(link::kMissingPanelData));
    okButton_->setEnabled(true);
    return;
  }
  const link::CloudEndpoint endpoint = link::cloudEndpoint(settings);
  // The relay is waited for on the session's link thread; the wait window says so meanwhile.
  auto* wait =
      new WaitWindow(QCoreApplication::translate("ConnectionDialog", kConnectingText), this);
  // On failure the dialog stays open with OK enabled and any request kept waiting. On success the
  // kind is chosen again and linkOpenedHere runs the request.
  session_.connectCloud(endpoint, settings.intervalSeconds, this, [this, wait](bool connected) {
    delete wait;
    if (connected) {
      chooseLinkInSession();
      linkOpenedHere();
    }
    okButton_->setEnabled(true);
  });
}

} // namespace velmora::gui::transfer
