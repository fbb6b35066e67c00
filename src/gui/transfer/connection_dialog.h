// The connection dialog ("ComSet"): the link choice (the serial ports found, the cloud relay,
// and in demo mode the simulated panel), the settings of each link, and on OK the chosen link
// handed to the panel session, which owns the link objects, their thread and everything that
// runs transfers over them.
#pragma once

#include "session/panel_session.h"

#include "model/prompter.h"

#include <QDialog>

#include <functional>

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

namespace velmora::gui::transfer {

// The link list's cloud choice as stored in the settings; shown through its translation.
inline constexpr char kRemoteManagement[] =
    QT_TRANSLATE_NOOP("ConnectionDialog", "REMOTE MANAGEMENT");
// The program's name: the same in every language.
inline constexpr char kConnectionCaption[] = "VMR for (R-T-SERIES) ";
inline constexpr char kConnectingText[] = QT_TRANSLATE_NOOP("ConnectionDialog", "Connecting...");

class ConnectionDialog final : public QDialog {
  Q_OBJECT
public:
  ConnectionDialog(model::DataModule& dm, session::PanelSession& session, model::Prompter& prompter,
                   QWidget* parent = nullptr);
  ~ConnectionDialog() override;

  session::PanelSession& session() { return session_; }
  // Demo mode: the list offers "SIMULATORE", the simulated panel of the open installation.
  void setSimulatorEnabled(bool on);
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

  // OK: opens the chosen link through the session (the empty choice only hides the dialog).
  void connectChosenLink();
  // Shows the dialog for a request that needs a link: `request` runs once a link is opened
  // through it (without being asked for again), and is dropped when the dialog is closed
  // without one. A later request takes the place of one still waiting.
  void askForLink(std::function<void()> request);
  bool requestWaiting() const { return bool(waiting_); }
  // The cloud link is being connected (OK stays disabled meanwhile).
  bool connecting() const { return session_.cloudConnecting(); }

signals:
  void linkOpened();

protected:
  void hideEvent(QHideEvent* event) override;

private:
  // The dialog goes with the link open: the request waiting for it runs now.
  void linkOpenedHere();
  void onChoiceChanged();
  void chooseLinkInSession();
  void connectCloud();
  void loadCodes();
  void storeCode(int field, const QString& text);
  void updateLabels();

  model::DataModule& dm_;
  session::PanelSession& session_;
  model::Prompter& prompter_;
  std::function<std::pair<QString, QString>()> cloudAddress_;
  std::function<void()> waiting_; // the request that asked for a link
  QStringList extraPorts_;
  bool simulator_ = false;

  QGroupBox* linkGroup_;
  QLabel* linkLabel_;
  QComboBox* linkList_;
  QGroupBox* serialGroup_;
  QGroupBox* speedGroup_;
  QRadioButton* slow_;
  QRadioButton* fast_;
  QLabel* timeoutLabel_;
  QScrollBar* timeoutBar_;
  QCheckBox* adaptiveBox_;
  QGroupBox* intervalGroup_;
  QLabel* intervalLabel_;
  QScrollBar* intervalBar_;
  QGroupBox* cloudCodesGroup_;
  QLineEdit* editInstaller_;
  QLineEdit* editRemote_;
  QLineEdit* editUid_;
  QPushButton* okButton_;
  QPushButton* cancelButton_;
};

} // namespace velmora::gui::transfer
