// Cloud connection settings: the relay address as typed and the codes taken from the
// installation.
#include "link/cloud_connect.h"
#include "model/datamodule.h"
#include "model/fields.h"
#include "model/models.h"

#include <gtest/gtest.h>

using namespace velmora;
using namespace velmora::link;

// Each case gives the typed text, whether it parses and, if so, the host and port expected. A
// missing port becomes 443 and surrounding spaces are dropped. An IPv6 host is written inside
// brackets, which are removed from the host.
TEST(CloudSettings, RelayAddress) {
  struct Case {
    const char* text;
    bool ok;
    const char* host;
    quint16 port;
  };
  const Case cases[] = {
      {"relay.example", true, "relay.example", 443},
      {"relay.example:8443", true, "relay.example", 8443},
      {" 127.0.0.1:1 ", true, "127.0.0.1", 1},
      {"[::1]:9000", true, "::1", 9000},
      {"[::1]", true, "::1", 443},
      {"relay.example:0", false, "", 0},
      {"relay.example:65536", false, "", 0},
      {"relay.example:https", false, "", 0},
      {":8443", false, "", 0},
      {"", false, "", 0},
      {"[::1", false, "", 0},
      {"[::1]x", false, "", 0},
  };
  // A fresh CloudSettings per case keeps nothing from an earlier parse. On failure only a
  // non-empty error text is required; host and port are not checked.
  for (const Case& c : cases) {
    CloudSettings s;
    QString error;
    EXPECT_EQ(parseCloudAddress(c.text, &s, &error), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(s.host, c.host) << c.text;
      EXPECT_EQ(s.port, c.port) << c.text;
    } else {
      EXPECT_FALSE(error.isEmpty()) << c.text;
    }
  }
}

TEST(CloudSettings, CodesComeFromTheInstallation) {
  model::DataModule dm;
  engine::DataSet& m = dm.master();
  m.append();
  m.setString(model::f::Velmora::Net_IDCode, QString(32, 'C'));
  m.setString(model::f::Velmora::PswInstallatore, "123456");
  m.setString(model::f::Velmora::PswTeleGestione, "654321");
  m.post();
  CloudSettings s;
  // Set before the call to show that takeInstallationCodes leaves caFile as it was while it fills
  // uid and the two codes from the master row.
  s.caFile = "extra.pem";
  takeInstallationCodes(m, &s);
  EXPECT_EQ(s.uid, QString(32, 'C'));
  EXPECT_EQ(s.installerCode, "123456");
  EXPECT_EQ(s.remoteCode, "654321");
  EXPECT_EQ(s.caFile, "extra.pem");

  // A wrong-length identifier is refused before any connection is tried.
  s.uid.chop(1);
  // With the identifier cut to 31 characters, openCloudLink returns null. The prompter gets
  // exactly the missing-panel-data text, and the exchange is left without a cloud link.
  model::RecordingPrompter prompter;
  Exchange ex;
  EXPECT_EQ(openCloudLink(s, ex, &prompter), nullptr);
  EXPECT_EQ(prompter.informations, QStringList{cloudText(kMissingPanelData)});
  EXPECT_EQ(ex.cloudLink(), nullptr);
}

// The tool's cloud link and the installations it creates name the same relay.
TEST(CloudRelayName, MatchesTheNewInstallationDefault) {
  // EXPECT_STREQ compares the string contents, not the pointers.
  EXPECT_STREQ(velmora::link::kCloudDefaultHost, velmora::model::kCloudRelayHost);
  EXPECT_EQ(velmora::link::kCloudDefaultPort, velmora::model::kCloudRelayPort);
}
