// Network (51), cellular data (53), monitoring station (54 and 55) sections both ways.
#include "section2_rig.h"

using namespace velmora;
using model::Ds;
namespace v = model::f::Velmora;

namespace {
// Tests sections 51, 53, 54 and 55, which carry the master record's network settings: IP addresses
// as four bytes, switches and small numbers as single bytes, list choices as indexes and texts as
// zero-padded 64-byte pages. Each test uses setMaster to set master fields in one edit and post,
// compares chosen bytes or whole pages of the written output, and then feeds pages to a fresh
// CodecRig and checks the fields it reads back. The text helper builds the expected padded pages.
void setMaster(CodecRig& r, std::initializer_list<std::pair<int, engine::Value>> fields) {
  auto& m = r.dm.master();
  m.edit();
  for (const auto& [f, val] : fields) m.setValue(f, val);
  m.post();
}
// Builds a zero-filled page of size bytes with s at its start. Exactly qstrlen(s) bytes are
// replaced, so the page keeps its length and the terminator comes from the fill.
QByteArray text(const char* s, int size = 64) {
  QByteArray p(size, '\0');
  p.replace(0, int(qstrlen(s)), s);
  return p;
}
} // namespace

TEST(NetworkSections, AddressesSwitchesAndTexts) {
  CodecRig r;
  setMaster(r, {{v::Net_LocalIPAddress, S("192.168.1.10")},
                {v::Net_LocalSubAddress, S("255.255.255.0")},
                {v::Net_LocalGwAddress, S("10.0.0.1")},
                {v::Net_DNS1, S("0.0.0.0")},
                {v::Net_DNS2, S("8.8.4.4")},
                {v::Net_DHCP, false},
                {v::Net_Notify_Utenti, true},
                {v::Net_Cloud_Enable, true},
                {v::Net_PSW, S("abc")},
                {v::Net_CloudName, QString(100, u'x')},
                {v::Net_Token, S("")}});
  const QList<QByteArray> out = r.write(51);
  EXPECT_EQ(out[4].left(25), QByteArray("\xC0\xA8\x01\x0A\xFF\xFF\xFF\x00\x0A\x00\x00\x01"
                                        "\x00\x00\x00\x00\x08\x08\x04\x04\x00\x01\x00\x01\x01",
                                        25));
  EXPECT_EQ(out[0], text("abc"));
  // An over-long text is cut to 63 characters and keeps its terminating zero.
  EXPECT_EQ(out[2], QByteArray(63, 'x') + QByteArray(1, '\0'));
  // Page 6 is all zero with the values set here.
  EXPECT_EQ(out[6], QByteArray(64, '\0'));

  CodecRig back;
  // Seven zero pages stand in for the section, and only pages 0 and 4 get data.
  QList<QByteArray> in(7, QByteArray(64, '\0'));
  in[0] = text("ab");
  in[0].replace(3, 2, "cd"); // "ab", a zero, "cd"
  in[4] = out[4];
  in[4][20] = 5; // any non-zero byte is a set switch
  back.read(51, in);
  auto& m = back.dm.master();
  // The password reads "abcd", so section 51 skips the zero at byte 2 instead of stopping there,
  // unlike the GPRS password in section 53.
  EXPECT_EQ(m.asString(v::Net_PSW), QStringLiteral("abcd"));
  EXPECT_EQ(m.asString(v::Net_LocalIPAddress), QStringLiteral("192.168.1.10"));
  EXPECT_EQ(m.asString(v::Net_DNS1), QStringLiteral("0.0.0.0"));
  EXPECT_EQ(m.asString(v::Net_DNS2), QStringLiteral("8.8.4.4"));
  // DHCP reads true because byte 20 was set to 5.
  EXPECT_TRUE(m.asBool(v::Net_DHCP));
  EXPECT_TRUE(m.asBool(v::Net_Cloud_Enable));
  EXPECT_FALSE(m.asBool(v::NET_Notify_Ins));
  // The cloud name reads empty because page 2, which carried it in the write, is all zero here.
  EXPECT_EQ(m.asString(v::Net_CloudName), QString());

  // An address that is not one fails the page rather than sending rubbish.
  setMaster(r, {{v::Net_DNS1, S("dns.example")}});
  // The write throws instead of returning pages.
  EXPECT_ANY_THROW(r.write(51));
}

TEST(NetworkSections, ByteTextsListsAndNumbers) {
  CodecRig r;
  setMaster(r, {{v::Net_GPRS_Enable, true},
                {v::Net_GPRS_SetNetwork, S("3G")},
                {v::Net_GPRS_APN, S("")},
                {v::Net_GPRS_UserName, S("utènte")},
                {v::Net_GPRS_Monitor_Timeout, 30},
                {v::Net_GPRS_MonitorPort, S("12345")},
                {v::Net_GPRS_Session_Timeout, 60},
                {v::Net_GPRS_IP2Proto, 2},
                {v::Net_GPRS_RemoteAddress1, S("cms.example:9000")}});
  QList<QByteArray> gprs = r.write(53);
  // Byte 0 is the enable switch, and byte 1 is the index of "3G" in the network list, which is 2.
  EXPECT_EQ(gprs[0].left(2), QByteArray("\x01\x02"));
  // The user name is written one byte per character, with è as 0xE8.
  EXPECT_EQ(gprs[1], text("ut\xE8nte"));
  EXPECT_EQ(gprs[3], QByteArray(64, '\0')); // an empty APN
  // The monitor port is stored as text and is sent as a text page.
  EXPECT_EQ(r.write(54)[2], text("12345"));
  // The monitor timeout of 30 goes as the single byte 0x1E.
  EXPECT_EQ(r.write(54)[0].left(1), QByteArray("\x1E"));
  const QList<QByteArray> cms = r.write(55);
  // The session timeout of 60 goes as 0x3C in byte 0, and IP2Proto 2 goes in byte 3.
  EXPECT_EQ(cms[0].left(4), QByteArray("\x3C\x00\x00\x02", 4));
  EXPECT_EQ(cms[1], text("cms.example:9000"));

  CodecRig back;
  gprs[0][1] = 3; // past the list
  gprs[2] = text("pw");
  gprs[2].replace(3, 4, "tail"); // "pw", a zero, "tail"
  back.read(53, gprs);
  back.read(55, cms);
  auto& m = back.dm.master();
  // Index 3 matches no entry of the list, so the network type reads empty.
  EXPECT_EQ(m.asString(v::Net_GPRS_SetNetwork), QString());
  EXPECT_EQ(m.asString(v::Net_GPRS_UserName), QStringLiteral("utènte"));
  EXPECT_EQ(m.asString(v::Net_GPRS_PSW), QStringLiteral("pw")); // up to the first zero
  EXPECT_TRUE(m.asBool(v::Net_GPRS_Enable));
  EXPECT_EQ(m.asString(v::Net_GPRS_RemoteAddress1), QStringLiteral("cms.example:9000"));
  // These values come from section 55 alone, because section 54 is not read here.
  EXPECT_EQ(m.asInt(v::Net_GPRS_Session_Timeout), 60);
  EXPECT_EQ(m.asInt(v::Net_GPRS_IP2Proto), 2);
}
