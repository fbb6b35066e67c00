// Contact-ID, 4+2 and landline sections (33..36, 48, 49) both ways.
#include "section2_rig.h"

using namespace velmora;
using model::Ds;
namespace v = model::f::Velmora;
namespace ci = model::f::ContactID;
namespace ce = model::f::ContactID_Eventi;

TEST(ContactIdSections, ReceiverNumbersShareTheTelephoneLayout) {
  CodecRig r;
  // Record 8's telephone lands on page 1 from byte 48, and its prefix on page 2 from byte 29.
  r.set(Ds::ContactID, 8, {{ci::Tel, S("0612345")}, {ci::PrefixGSM, S("12")}});
  const QList<QByteArray> out = r.write(33);
  // The number is written as its digits and a terminating zero in eight bytes; the explicit length
  // keeps that zero in the expected array.
  EXPECT_EQ(out[1].mid(48, 8), QByteArray("0612345\0", 8));
  // The two-digit prefix is completed with a space to three bytes.
  EXPECT_EQ(out[2].mid(29, 3), QByteArray("12 "));
  CodecRig back;
  QList<QByteArray> in = out;
  // The replacement spreads the number over nine bytes with '#' and '-' among the digits, and the
  // read still gives the bare digits 0612345.
  in[1].replace(48, 9, "06#123-45");
  back.read(33, in);
  EXPECT_EQ(back.text(Ds::ContactID, 8, ci::Tel), QStringLiteral("0612345"));
  EXPECT_EQ(back.text(Ds::ContactID, 8, ci::PrefixGSM), QStringLiteral("12"));
}

TEST(ContactIdSections, AccountCodes) {
  struct Case {
    QByteArray bytes; // four bytes on the page
    const char* code;
  };
  // Each code takes four bytes. The read keeps ':', '+', '@' and '=' as they are, stops at the
  // zero in "12A\0", and stops before 'G' in "12G3", leaving "12".
  const std::vector<Case> cases = {
      {QByteArray("12A\0", 4), "12A"},
      {"1:2+", "1:2+"},
      {"0627", "0627"},
      {"12G3", "12"},
      {"F@=1", "F@=1"},
      {QByteArray(4, '\0'), ""},
  };
  CodecRig r;
  QList<QByteArray> in(9, QByteArray(64, '\0'));
  // Codes sit five bytes apart with the fifth byte left zero, so case i starts at byte 5*i of page
  // 0.
  for (size_t i = 0; i < cases.size(); ++i) in[0].replace(int(5 * i), 4, cases[i].bytes);
  // Page 8 holds single-byte settings. Byte 2 is read into IDC_AmpImpulso, and all five bytes come
  // back unchanged on write.
  in[8] = pageWith({{0, 3}, {1, 20}, {2, 7}, {3, 1}, {4, 0}});
  r.read(34, in);
  auto& m = r.dm.master();
  const int fields[] = {v::ContactID_IDImp1, v::ContactID_IDImp2, v::ContactID_IDImp3,
                        v::ContactID_IDImp4, v::ContactID_IDImp5, v::ContactID_IDImp6};
  for (size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(m.asString(fields[i]), QString::fromLatin1(cases[i].code)) << i;
  EXPECT_EQ(r.text(Ds::ParVari, 1, model::f::ParVari::IDC_AmpImpulso), QStringLiteral("7"));

  const QList<QByteArray> out = r.write(34);
  // Short codes completed with spaces, an empty one four spaces; pages 1 to 7 all zeros.
  EXPECT_EQ(out[0].left(30), QByteArray("12A \0"
                                        "1:2+\0"
                                        "0627\0"
                                        "12  \0"
                                        "F@=1\0"
                                        "    \0",
                                        30));
  for (int p = 1; p <= 7; ++p) EXPECT_EQ(out[p], QByteArray(64, '\0'));
  EXPECT_EQ(out[8].left(5), QByteArray("\x03\x14\x07\x01\x00", 5));
}

TEST(ContactIdSections, EventCodesAndReceivers) {
  CodecRig r;
  // Event codes are decimal numbers sent as two bytes, low byte first: 602 is 0x025A, giving bytes
  // 0x5A 0x02. Event 92 takes bytes 182 and 183, which is page 2 at 54, and 130 gives 0x82 0x00.
  r.set(Ds::ContactID_Eventi, 1, {{ce::CodiceIDC, S("602")}, {ce::Tel1, true}, {ce::Tel8, true}});
  r.set(Ds::ContactID_Eventi, 92, {{ce::CodiceIDC, S("130")}, {ce::Tel2, true}});
  const QList<QByteArray> codes = r.write(35);
  EXPECT_EQ(codes[0].left(2), QByteArray("\x5A\x02"));
  EXPECT_EQ(codes[2].mid(54, 4), QByteArray("\x82\x00\x00\x00", 4)); // event 92, then nothing
  const QList<QByteArray> rx = r.write(36);
  // Command 36 has one byte per event and one bit per receiver: event 1 with receivers 1 and 8 is
  // 0x81, and event 92 is byte 91, page 1 at 27, with bit 1 set for receiver 2.
  EXPECT_EQ(quint8(rx[0][0]), 0x81);
  EXPECT_EQ(quint8(rx[1][27]), 0x02);

  CodecRig back;
  back.read(35, codes);
  back.read(36, rx);
  EXPECT_EQ(back.text(Ds::ContactID_Eventi, 1, ce::CodiceIDC), QStringLiteral("602"));
  EXPECT_EQ(back.text(Ds::ContactID_Eventi, 92, ce::CodiceIDC), QStringLiteral("130"));
  // Flags read back as the texts "True" and "False".
  EXPECT_EQ(back.text(Ds::ContactID_Eventi, 1, ce::Tel8), QStringLiteral("True"));
  EXPECT_EQ(back.text(Ds::ContactID_Eventi, 1, ce::Tel2), QStringLiteral("False"));

  r.set(Ds::ContactID_Eventi, 3, {{ce::CodiceIDC, S("1x")}});
  // A code that is not a number makes the write throw instead of sending.
  EXPECT_ANY_THROW(r.write(35));
}

TEST(ContactIdSections, PstnLists) {
  CodecRig r;
  auto& m = r.dm.master();
  m.edit();
  m.setString(v::PSTN_VoicePriority, QStringLiteral("Solo GSM"));
  m.setString(v::PSTN_ContactIdPriority, QStringLiteral("altro"));
  m.setString(v::PSTN_PauseRingB, QStringLiteral("2 Sec."));
  m.setString(v::PSTN_CallDelay, QStringLiteral("9 Sec."));
  m.setInt(v::PSTN_AmpDTMF, 50);
  m.post();
  const QByteArray out = r.write(48)[0];
  // "Solo GSM" is sent as 3, and a priority text outside the list is sent as 0xFF.
  EXPECT_EQ(out.mid(1, 2), QByteArray("\x03\xFF"));
  // The ring pause is sent in tenths of a second: "2 Sec." becomes 20, and on reading 45 becomes
  // "4,5 Sec.".
  EXPECT_EQ(quint8(out[5]), 20);
  EXPECT_EQ(quint8(out[8]), 50);
  EXPECT_EQ(quint8(out[9]), 9);
  CodecRig back;
  // Byte 1 = 1 reads as "PSTN con GSM in backup". Byte 2 = 9 lies outside the contact ID priority
  // list and reads as an empty text, and a call delay of 0 reads as "0".
  back.read(48, {pageWith({{1, 1}, {2, 9}, {5, 45}, {9, 0}})});
  auto& b = back.dm.master();
  EXPECT_EQ(b.asString(v::PSTN_VoicePriority), QStringLiteral("PSTN con GSM in backup"));
  EXPECT_EQ(b.asString(v::PSTN_ContactIdPriority), QString());
  EXPECT_EQ(b.asString(v::PSTN_PauseRingB), QStringLiteral("4,5 Sec."));
  EXPECT_EQ(b.asString(v::PSTN_CallDelay), QStringLiteral("0"));
}

TEST(ContactIdSections, FourPlusTwoHexCodesSwitchesAndProtocols) {
  CodecRig r;
  r.set(Ds::Utenti, 2, {{model::f::Utenti::FPT_Ins, S("A")}});
  r.set(Ds::Ingressi, 64, {{model::f::Ingressi::FPT_CodEscZona, S("fe")}});
  r.set(Ds::FPT, 15, {{model::f::FPT::Code, S("1C")}});
  r.set(Ds::ContactID, 1, {{ci::FPT_Enable, true}, {ci::FPT_Cod, S("SIA FSK")}});
  r.set(Ds::ContactID, 8, {{ci::FPT_Enable, true}, {ci::FPT_Cod, S("boh")}});
  const QList<QByteArray> out = r.write(49);
  // Hex code texts are sent as one byte each: "A" gives 0x0A and lowercase "fe" gives 0xFE. They
  // read back as two uppercase digits.
  EXPECT_EQ(quint8(out[0][1]), 0x0A);
  EXPECT_EQ(quint8(out[4][63]), 0xFE);
  EXPECT_EQ(quint8(out[5][14]), 0x1C);
  // Byte 15 of page 5 maps the receivers' enable flags, with receiver 1 at bit 0 and receiver 8 at
  // bit 7.
  EXPECT_EQ(quint8(out[5][15]), 0x81);
  // Page 6 holds one protocol byte per receiver, which is the protocol's list position: "SIA FSK"
  // is 2 and the unknown "boh" is 0.
  EXPECT_EQ(quint8(out[6][0]), 2);
  EXPECT_EQ(quint8(out[6][7]), 0);

  CodecRig back;
  back.set(Ds::ContactID, 3, {{ci::FPT_Cod, S("ADEMCO(4+2)")}});
  QList<QByteArray> in = out;
  in[6][2] = 7; // outside the list: receiver 3 keeps its protocol
  back.read(49, in);
  EXPECT_EQ(back.text(Ds::Utenti, 2, model::f::Utenti::FPT_Ins), QStringLiteral("0A"));
  EXPECT_EQ(back.text(Ds::Ingressi, 64, model::f::Ingressi::FPT_CodEscZona), QStringLiteral("FE"));
  EXPECT_EQ(back.text(Ds::ContactID, 8, ci::FPT_Enable), QStringLiteral("True"));
  EXPECT_EQ(back.text(Ds::ContactID, 2, ci::FPT_Enable), QStringLiteral("False"));
  EXPECT_EQ(back.text(Ds::ContactID, 1, ci::FPT_Cod), QStringLiteral("SIA FSK"));
  EXPECT_EQ(back.text(Ds::ContactID, 3, ci::FPT_Cod), QStringLiteral("ADEMCO(4+2)"));

  r.set(Ds::FPT, 2, {{model::f::FPT::Code, S("G1")}});
  // A code with a non-hex character, such as "G1", makes the write throw.
  EXPECT_ANY_THROW(r.write(49));
}
