#include "transfer_display.h"

#include <QCoreApplication>

namespace velmora::gui::editor {

TransferDisplay transferDisplay(const WindowFacts& f) {
  TransferDisplay s;
  const bool idle = f.mode == WindowMode::Idle;
  // Page and configuration transfers: not from the test page (live status only) nor from the
  // event log's page, and never over another transfer.
  const bool pageTransfers = idle && f.page != kTestPage && f.page != kEventsPage;
  s.catalogue = idle && !f.editLocked;
  s.exit = idle;
  s.receiveAll = s.sendAll = s.sendChanged = pageTransfers;
  s.receivePage = s.sendPage = pageTransfers;
  s.eventLog = s.eventView = idle;
  // Switched on from the test page, and off there too (leaving the page switches it off).
  s.liveStatus = f.page == kTestPage && (idle || f.mode == WindowMode::LiveStatus);
  s.liveStatusChecked = f.mode == WindowMode::LiveStatus;
  s.busyPicture = !idle;

  const bool connected = f.link == link::LinkState::Connected;
  s.connection = connected ? QCoreApplication::translate("TransferDisplay", "CONNESSO")
                           : QCoreApplication::translate("TransferDisplay", "DISCONNESSO");
  s.animating = connected;
  if (f.panel) {
    s.firmware = f.panel->firmware;
    s.modelName = f.panel->modelName;
    s.identifier = QCoreApplication::translate("TransferDisplay", "ID:%1").arg(f.panel->model);
    switch (f.panel->match) {
    case link::ModelMatch::Unknown:
      break;
    case link::ModelMatch::Same:
      s.modelPicture = ModelPicture::Same;
      break;
    case link::ModelMatch::Different:
      s.modelPicture = ModelPicture::Different;
      break;
    }
  }
  return s;
}

} // namespace velmora::gui::editor
