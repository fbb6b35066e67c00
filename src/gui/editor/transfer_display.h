// What the main window shows of transfers, worked out in one place: which transfer actions are
// enabled or checked, the live-status picture, the status-bar fields of the link and the panel,
// and the model picture, from what the window is doing (its mode), the page shown and what the
// panel reported. The window keeps those facts up to date from the transfer observer's reports
// and applies the result; nothing else sets these actions or fields.
#pragma once

#include "link/views.h"
#include "programming/config_diff.h"

#include <QString>

#include <optional>

namespace velmora::gui::editor {

// What the main window is doing with the panel.
enum class WindowMode {
  Idle,         // nothing under way: the transfer actions follow the page
  Transferring, // a receive, a send, the event log or a test command runs
  LiveStatus,   // "CONNETTI TEST" is on: the status is polled until it is switched off
  Comparing,    // the panel is read for "Confronta con centrale"
};

// The main window's pages with their own rule for the transfer actions.
inline constexpr int kTestPage = 13;                           // live status only
inline constexpr int kEventsPage = programming::kEventLogPage; // no page or configuration transfers

struct WindowFacts {
  WindowMode mode = WindowMode::Idle;
  int page = 0;            // the page shown
  bool editLocked = false; // the configuration takes no edits (a transfer or comparison)
  link::LinkState link = link::LinkState::Disconnected;
  std::optional<link::PanelIdentity> panel; // the last panel identified
};

enum class ModelPicture { None, Same, Different };

struct TransferDisplay {
  bool catalogue = false;   // "ANAGRAFICA": another installation
  bool exit = false;        // "Exit"
  bool receiveAll = false;  // "Ricevi tutto"
  bool sendAll = false;     // "Invia tutto"
  bool sendChanged = false; // "Invia modifiche", a send like "Invia tutto"
  bool receivePage = false; // "Ricevi Pagina"
  bool sendPage = false;    // "Invia Pagina"
  bool eventLog = false;    // "Aggiorna Eventi"
  bool eventView = false;   // "Vista eventi"
  bool liveStatus = false;  // "CONNETTI TEST" enabled
  bool liveStatusChecked = false;
  bool busyPicture = false; // the "CONNETTI TEST" picture of a transfer under way

  QString connection;                             // status panel 0: "CONNESSO" / "DISCONNESSO"
  bool animating = false;                         // status panel 1: the connection animation runs
  QString firmware;                               // status panel 2
  QString modelName;                              // status panel 3
  QString identifier;                             // status panel 4: "ID:n"
  ModelPicture modelPicture = ModelPicture::None; // status panel 5

  bool operator==(const TransferDisplay&) const = default;
};

TransferDisplay transferDisplay(const WindowFacts& facts);

} // namespace velmora::gui::editor
