// The small interfaces through which the exchange and the transfer scheduler reach the person.
// The GUI, the CLI and the tests implement them; the core never shows a window.
#pragma once

#include <QString>
#include <QStringList>

namespace velmora::link {

// The main window's actions that a transfer enables, disables or checks, by their number.
enum class Action {
  Anagrafica = 1,      // "ANAGRAFICA"
  ConnettiTest = 4,    // "CONNETTI TEST", a check action (live status)
  RiceviTutto = 5,     // "Ricevi tutto"
  InviaTutto = 6,      // "Invia tutto"
  Esci = 7,            // exit
  InviaPagina = 8,     // "Invia Pagina"
  AggiornaEventi = 13, // "Aggiorna Eventi"
  RiceviPagina = 18,   // "Ricevi Pagina"
  VistaEventi = 19,    // event-log view toggle
};

// The transfer progress view: the progress dialog (list, overall bar, section bar) and the
// parts of the main window a transfer drives (actions, status bar, model image). The exchange
// only adds progress lines; the scheduler uses the rest. Everything but addProgressLine has an
// empty default, so a view implements only what it shows.
class TransferView {
public:
  virtual ~TransferView() = default;
  // Adds a line to the progress list; `select` makes it the selected (visible) line.
  virtual void addProgressLine(const QString& line, bool select) = 0;

  // The progress dialog becomes visible (its list is cleared when it was hidden) or hidden.
  virtual void showProgress() {}
  virtual void hideProgress() {}
  // The overall bar (position: the command) and the section bar (position: pages done).
  virtual void setProgressBars(int /*overallMax*/, int /*overallPos*/, int /*sectionMax*/,
                               int /*sectionPos*/) {}

  // Main window.
  virtual void setActionEnabled(Action /*action*/, bool /*enabled*/) {}
  virtual void setActionChecked(Action /*action*/, bool /*checked*/) {}
  // The tool-bar image of an action (7: transfer running, 8: idle, for "CONNETTI TEST").
  virtual void setActionImage(Action /*action*/, int /*image*/) {}
  // Status bar panels: 0 connection ("CONNESSO"/"DISCONNESSO"), 2 firmware and hardware,
  // 3 panel model, 4 panel identifier.
  virtual void setStatusText(int /*panel*/, const QString& /*text*/) {}
  // The model indicator: 15 the panel is the configuration's model, 16 it differs.
  virtual void setModelImage(int /*image*/) {}
  // The connected flag, which drives the connection animation.
  virtual void setConnected(bool /*connected*/) {}
  virtual void setMainWindowEnabled(bool /*enabled*/) {}
  virtual void repaintToolBar() {}
  // Runs the page control's change handler, so the current page shows the tables again.
  virtual void refreshPage() {}

  // A transfer ended in `endState` (63 success, 250..255 failures) with its message, which
  // the view shows: as a plain message for 63, as a warning otherwise.
  virtual void transferEnded(int /*endState*/, const QString& /*message*/) {}
};

// The scheduler's retry counter, refilled by the exchange from the link retry budget whenever
// it accepts an answer.
class RetryCounter {
public:
  virtual ~RetryCounter() = default;
  virtual void refillRetries(int budget) = 0;
};

// The trace window. Frames are traced only while one is set (the window is visible).
class TraceSink {
public:
  virtual ~TraceSink() = default;
  virtual void addTraceLines(const QStringList& lines) = 0;
};

} // namespace velmora::link
