// The connection dialog ("ComSet"): the link choice (the serial ports found, the cloud relay,
// and in demo mode the simulated panel), the settings of each link, and opening the chosen link
// on OK. It also owns the panel side of the program: the link thread, the exchange, the
// dispatcher, the transfer scheduler and the driver that runs it without the window waiting.
#pragma once

#include "link/cloud_socket.h"
#include "link/exchange.h"
#include "link/link_thread.h"
#include "model/prompter.h"
#include "programming/answer_guard.h"
#include "programming/dispatcher.h"
#include "programming/scheduler.h"
#include "programming/transfer_driver.h"

#include <QDialog>

#include <functional>
#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace velmora::model {
class DataModule;
}

namespace velmora::editor {

inline constexpr char kRemoteManagement[] = "REMOTE MANAGEMENT";
inline constexpr char kConnectionCaption[] = "VMR for (R-T-SERIES) ";
inline constexpr char kConnectingText[] = "Connecting...";

class ConnectionDialog final : public QDialog {
  Q_OBJECT
public:
  ConnectionDialog(model::DataModule& dm, model::Prompter& prompter, link::TransferView* view,
                   QWidget* parent = nullptr);
  ~ConnectionDialog() override;

  // Demo mode: the list offers "SIMULATORE", the simulated panel of the open installation.
  void setSimulatorEnabled(bool on);
  // Where "SIMULATORE" links come from: a new link to the simulated panel, reporting itself as
  // `model` (1..7). Unset, each model gets an in-process panel of its own paced like a
  // 115200-baud line.
  void setSimulatorFactory(std::function<std::unique_ptr<link::Link>(int model)> factory) {
    simulatorFactory_ = std::move(factory);
  }
  bool simulatorEnabled() const { return simulator_; }
  // Rebuilds the link list: an empty entry, the serial ports found, "REMOTE MANAGEMENT" (and
  // "SIMULATORE" in demo mode); the entry chosen before stays chosen when it is still there.
  void rebuildLinkList();
  // Extra device names offered in the list (a pseudo-terminal the port discovery does not see).
  void addPortName(const QString& name);
  QString linkChoice() const;
  void setLinkChoice(const QString& text);

  // The relay address of the main window's "URL" and "PORT" fields.
  void setCloudAddressSource(std::function<std::pair<QString, QString>()> source) {
    cloudAddress_ = std::move(source);
  }
  // The serial answer time-out ("TIME OUT:"), as loaded from and saved to the settings file.
  int timeoutMs() const;
  void setTimeoutMs(int ms);

  // OK: opens the chosen link (the empty choice only hides the dialog).
  void ConnectClick();

  // A transfer request: with no link chosen shows this dialog and returns false; otherwise
  // starts the transfer (nothing starts, but true is returned, when no link object exists).
  bool RecicleCommand(int code, int direction);
  // For a transfer run by a scheduler of its own on this dialog's exchange and link thread:
  // with no link chosen shows this dialog and returns false; otherwise puts the chosen link
  // behind the exchange and returns whether there is one.
  bool prepareLink();

  link::LinkThread& linkThread() { return *linkThread_; }
  link::Exchange& exchange() { return exchange_; }
  programming::Dispatcher& dispatcher() { return *dispatcher_; }
  programming::TransferScheduler& scheduler() { return *scheduler_; }
  programming::TransferDriver& driver() { return *driver_; }
  // The links that exist (nullptr: none).
  link::Link* serialLink() const { return serial_.get(); }
  link::Link* simulatorLink() const { return simulatorLink_.get(); }
  link::TWebSockets* cloudLink() const { return cloud_.get(); }
  // The cloud link is being connected (OK stays disabled meanwhile).
  bool connecting() const { return connecting_ != nullptr; }

signals:
  void linkOpened();

private:
  void onChoiceChanged();
  void selectLinkForChoice();
  void dropCloud();
  void connectCloud();
  void retire(std::shared_ptr<void> object);
  void loadCodes();
  void storeCode(int field, const QString& text);
  void updateLabels();
  bool openSerial(const QString& port, qint32 baud, bool showError);

  model::DataModule& dm_;
  model::Prompter& prompter_;
  std::unique_ptr<link::LinkThread> linkThread_;
  link::Exchange exchange_;
  std::unique_ptr<programming::Dispatcher> dispatcher_;
  std::unique_ptr<programming::TransferScheduler> scheduler_;
  std::unique_ptr<programming::TransferDriver> driver_;
  std::shared_ptr<link::ThreadedLink> serial_; // a serial port behind the answer guard
  std::shared_ptr<link::ThreadedLink> simulatorLink_;
  int simulatorModel_ = -1;
  std::function<std::unique_ptr<link::Link>(int model)> simulatorFactory_;
  std::shared_ptr<link::TWebSockets> cloud_;
  std::shared_ptr<link::TWebSockets> connecting_; // on its way up on the link thread
  std::function<std::pair<QString, QString>()> cloudAddress_;
  QStringList extraPorts_;
  std::map<int, std::shared_ptr<void>> retired_; // links waiting for the exchange in flight
  int retiredId_ = 0;
  bool simulator_ = false;

  QGroupBox* groupBox1_;
  QLabel* label1_;
  QComboBox* comboBox1_;
  QGroupBox* groupBox3_;
  QGroupBox* radioGroup1_;
  QRadioButton* slow_;
  QRadioButton* fast_;
  QLabel* label2_;
  QScrollBar* scrollBar1_;
  QCheckBox* checkBox1_;
  QGroupBox* groupBox4_;
  QLabel* label6_;
  QScrollBar* scrollBar2_;
  QGroupBox* groupBox2_;
  QLineEdit* editInstaller_;
  QLineEdit* editRemote_;
  QLineEdit* editUid_;
  QPushButton* connect_;
  QPushButton* button1_;
};

} // namespace velmora::editor
