// The end of a run with the cloud link up: the program's exit closes the link the proper way
// (the relay receives the close) before anything is destroyed. The relay is the simulated
// panel's, over TLS on loopback with an authority made at test time.
#include "app/fixture.h"

#include "link/cloud_connect.h"
#include "link/cloud_socket.h"
#include "link/test_authority.h"
#include "sim/panel_sim.h"
#include "sim/relay.h"

#include <QSignalSpy>

using namespace fixture;

namespace {

constexpr char kUid[] = "A1B2C3D4E5F60718293A4B5C6D7E8F90";

TEST_F(SessionTest, ExitClosesTheCloudLinkTheRelaySeesTheClose) {
  const TestAuthority& authority = TestAuthority::instance();
  ASSERT_TRUE(authority.error.isEmpty()) << authority.error.toStdString();
  sim::SimOptions panelOptions;
  panelOptions.code = "123456";
  sim::PanelSim panel(panelOptions);
  sim::RelayOptions relayOptions;
  relayOptions.certFile = authority.serverCert;
  relayOptions.keyFile = authority.serverKey;
  sim::CloudRelay relay(panel, relayOptions);
  QString error;
  ASSERT_TRUE(relay.start(&error)) << error.toStdString();

  prepare({{QStringLiteral("Rossi"), 3}});
  startSession();
  openInstallation(0);
  session::PanelSession& panelSession = *session->panelSession();
  link::CloudSettings settings;
  settings.host = QStringLiteral("127.0.0.1");
  settings.port = relay.port();
  settings.uid = QString::fromLatin1(kUid);
  settings.installerCode = QStringLiteral("123456");
  settings.remoteCode = QStringLiteral("654321");
  settings.caFile = authority.caCert;
  bool connected = false, done = false;
  panelSession.connectCloud(link::cloudEndpoint(settings), 5, &main(), [&](bool up) {
    connected = up;
    done = true;
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 30000));
  ASSERT_TRUE(connected) << prompter.informations.join('\n').toStdString();
  panelSession.chooseLink(session::PanelSession::LinkKind::Cloud);
  ASSERT_NE(panelSession.cloudLink(), nullptr);
  EXPECT_EQ(relay.closes(), 0);

  // The installer leaves the program.
  QSignalSpy finished(session.get(), &app::Workspace::finished);
  main().close();
  ASSERT_EQ(finished.count(), 1);
  // Closed and gone at the exit, with the windows still there: not left to the teardown.
  EXPECT_EQ(panelSession.cloudLink(), nullptr);
  EXPECT_TRUE(QTest::qWaitFor([&] { return relay.closes() == 1; }, 10000))
      << "the relay received no close";
  EXPECT_TRUE(prompter.warnings.isEmpty()) << prompter.warnings.join('\n').toStdString();
  gridCheck.reset();
  session.reset();
  relay.stop();
  EXPECT_EQ(relay.closes(), 1);
}

} // namespace
