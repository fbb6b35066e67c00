// The main window's transfer actions, status-bar fields and model picture as one function of
// the window's mode, the page shown and what the panel reported.
#include "gui/editor/transfer_display.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmora::gui::editor {
namespace {

// The object names of the enabled actions, in a fixed order.
QStringList enabledActions(const TransferDisplay& s) {
  // Each pair couples an action's object name with the display flag that enables it. The array
  // order fixes the order of the returned list, so the expected lists in the tests must be
  // concatenated in this same order.
  const std::pair<const char*, bool> actions[] = {{"Action1", s.catalogue},
                                                  {"Action7", s.exit},
                                                  {"Action5", s.receiveAll},
                                                  {"Action6", s.sendAll},
                                                  {"Invia modifiche", s.sendChanged},
                                                  {"Action18", s.receivePage},
                                                  {"Action8", s.sendPage},
                                                  {"Action13", s.eventLog},
                                                  {"Action19", s.eventView},
                                                  {"Action4", s.liveStatus}};
  QStringList out;
  // Only the names whose flag is set are kept, in array order.
  for (const auto& [name, on] : actions)
    if (on) out << QString::fromLatin1(name);
  return out;
}

// Table-driven: each row fills default WindowFacts with a mode, a page and the edit lock, and
// compares the enabled names with the row's list.
TEST(TransferDisplay, EnabledActionsFollowModeAndPage) {
  // These groups concatenate in the helper's order: always (Action1, Action7), then transfers,
  // then events, with Action4 last. For example, the idle test-page row gives Action1, Action7,
  // Action13, Action19, Action4.
  const QStringList transfers{"Action5", "Action6", "Invia modifiche", "Action18", "Action8"};
  const QStringList always{"Action1", "Action7"};
  const QStringList events{"Action13", "Action19"};
  // On the test page the transfers give way to Action4, and on the events page only the always and
  // events groups stay. A lock drops Action1 only. Any mode other than Idle enables nothing,
  // except LiveStatus on the test page, which keeps Action4.
  const struct {
    WindowMode mode;
    int page;
    bool locked;
    QStringList enabled;
  } rows[] = {
      {WindowMode::Idle, 0, false, always + transfers + events},
      {WindowMode::Idle, 16, false, always + transfers + events},
      {WindowMode::Idle, kTestPage, false, always + events + QStringList{"Action4"}},
      {WindowMode::Idle, kEventsPage, false, always + events},
      // Between the passes of a checked transfer: no other installation.
      {WindowMode::Idle, 0, true, QStringList{"Action7"} + transfers + events},
      {WindowMode::Transferring, 0, true, {}},
      {WindowMode::Transferring, kTestPage, true, {}},
      {WindowMode::LiveStatus, kTestPage, true, {"Action4"}},
      {WindowMode::Comparing, 0, true, {}},
      {WindowMode::Comparing, kTestPage, true, {}},
  };
  for (const auto& row : rows) {
    WindowFacts f;
    f.mode = row.mode;
    f.page = row.page;
    f.editLocked = row.locked;
    // The streamed mode, page and lock identify which row failed.
    EXPECT_EQ(enabledActions(transferDisplay(f)), row.enabled)
        << "mode " << int(row.mode) << " page " << row.page << " locked " << row.locked;
  }
}

// With the page fixed at kTestPage, the live-status item is checked only in LiveStatus mode, and
// the busy picture shows in every mode but Idle.
TEST(TransferDisplay, LiveStatusCheckAndBusyPicture) {
  const struct {
    WindowMode mode;
    bool checked, busy;
  } rows[] = {{WindowMode::Idle, false, false},
              {WindowMode::Transferring, false, true},
              {WindowMode::LiveStatus, true, true},
              {WindowMode::Comparing, false, true}};
  for (const auto& row : rows) {
    WindowFacts f;
    f.mode = row.mode;
    f.page = kTestPage;
    const TransferDisplay s = transferDisplay(f);
    EXPECT_EQ(s.liveStatusChecked, row.checked) << int(row.mode);
    EXPECT_EQ(s.busyPicture, row.busy) << int(row.mode);
  }
}

TEST(TransferDisplay, StatusBarShowsTheLinkAndTheLastPanel) {
  WindowFacts f;
  // Default facts mean no link and no panel: "DISCONNESSO", no animation, no identifier, no model
  // picture.
  TransferDisplay s = transferDisplay(f);
  EXPECT_EQ(s.connection, QStringLiteral("DISCONNESSO"));
  EXPECT_FALSE(s.animating);
  EXPECT_TRUE(s.identifier.isEmpty()) << "no panel yet";
  EXPECT_EQ(s.modelPicture, ModelPicture::None);

  f.link = link::LinkState::Connected;
  // The identity is given positionally: firmware text, number 3, model name and match. The number
  // 3 turns into the identifier "ID:3".
  f.panel = link::PanelIdentity{QStringLiteral("Ver. FW: 2.10 HW: 1.00"), 3,
                                QStringLiteral("MODEL TALVI C"), link::ModelMatch::Same};
  s = transferDisplay(f);
  EXPECT_EQ(s.connection, QStringLiteral("CONNESSO"));
  EXPECT_TRUE(s.animating);
  EXPECT_EQ(s.firmware, QStringLiteral("Ver. FW: 2.10 HW: 1.00"));
  EXPECT_EQ(s.modelName, QStringLiteral("MODEL TALVI C"));
  EXPECT_EQ(s.identifier, QStringLiteral("ID:3"));

  const struct {
    link::ModelMatch match;
    ModelPicture picture;
  } pictures[] = {{link::ModelMatch::Unknown, ModelPicture::None},
                  {link::ModelMatch::Same, ModelPicture::Same},
                  {link::ModelMatch::Different, ModelPicture::Different}};
  for (const auto& row : pictures) {
    // The panel was set above, so -> reaches the stored identity. Only the match changes here, and
    // Unknown maps to no picture.
    f.panel->match = row.match;
    EXPECT_EQ(transferDisplay(f).modelPicture, row.picture) << int(row.match);
  }
  // The panel stays shown once the link is down again.
  f.link = link::LinkState::Disconnected;
  // Dropping the link keeps the last panel's identifier on show.
  EXPECT_EQ(transferDisplay(f).identifier, QStringLiteral("ID:3"));
}

} // namespace
} // namespace velmora::gui::editor
