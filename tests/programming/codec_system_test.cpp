// System parameters (29), telephone numbers (30), their options (31) and system events (32):
// configuration to bytes and bytes to configuration.
#include "section2_rig.h"

#include "programming/codec_system.h"

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace pv = model::f::ParVari;
namespace ph = model::f::Phone;
namespace es = model::f::Eventi_Sistema;

TEST(SystemSections, PhoneNumbersAndPrefixes) {
  CodecRig r;
  r.set(Ds::Phone, 1, {{ph::Tel, S("+39012")}, {ph::PrefixPSTN, S("0")}, {ph::PrefixGSM, S("12")}});
  r.set(Ds::Phone, 2, {{ph::Tel, S("")}, {ph::PrefixPSTN, S("")}, {ph::PrefixGSM, S("7a")}});
  r.set(Ds::Phone, 5, {{ph::Tel, S("345")}});
  const QList<QByteArray> out = r.write(30);
  // Numbers take 16 bytes each, zero padded, four to a page, so telephone 5 opens page 1. Page 2
  // holds the prefixes.
  EXPECT_EQ(out[0].left(20), QByteArray("+39012\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 20));
  EXPECT_EQ(out[1].left(4), QByteArray("345\0", 4));
  // PSTN prefix, then three GSM digits padded (and non-digits replaced) with spaces.
  EXPECT_EQ(out[2].left(8), QByteArray("012 \0"
                                       "7  ",
                                       8));
  // Eight telephones of four prefix bytes fill bytes 0..31. Telephone 2's empty PSTN prefix goes
  // as a zero byte, and the rest of the page stays zero.
  EXPECT_EQ(out[2].mid(32), QByteArray(32, '\0'));

  // Reading keeps only digits and "+"; the prefixes as sent.
  QByteArray p0(64, '\0');
  p0.replace(0, 9, "+39#12-34");
  p0.replace(16, 16, "0000000000000099");
  // Page 2 bytes 0..3 are telephone 1's prefixes: PSTN 5, then GSM 1, 2 and a space, which reading
  // drops.
  r.read(30, {p0, QByteArray(64, '\0'), pageWith({{0, '5'}, {1, '1'}, {2, '2'}, {3, ' '}})});
  EXPECT_EQ(r.text(Ds::Phone, 1, ph::Tel), QStringLiteral("+391234"));
  // All sixteen bytes of a full slot are kept, with no terminator needed.
  EXPECT_EQ(r.text(Ds::Phone, 2, ph::Tel), QStringLiteral("0000000000000099"));
  EXPECT_EQ(r.text(Ds::Phone, 1, ph::PrefixPSTN), QStringLiteral("5"));
  EXPECT_EQ(r.text(Ds::Phone, 1, ph::PrefixGSM), QStringLiteral("12"));
  EXPECT_EQ(r.text(Ds::Phone, 2, ph::PrefixPSTN), QString());
  EXPECT_EQ(r.text(Ds::Phone, 5, ph::Tel), QString());
}

TEST(SystemSections, PhoneOptionsAndProgrammingTelephoneBits) {
  struct Case {
    std::vector<int> prog; // telephones with _TelProg
    int byte12;
  };
  for (const Case& c :
       std::vector<Case>{{{}, 0}, {{1}, 0x01}, {{8}, 0x80}, {{1, 8}, 0x81}, {{2, 3}, 0x06}}) {
    CodecRig r;
    for (int n = 1; n <= 8; ++n)
      r.set(Ds::Phone, n,
            {{ph::TelProg, std::find(c.prog.begin(), c.prog.end(), n) != c.prog.end()},
             {ph::ConfermaRisposta, n == 1},
             {ph::AccessoDiretto, n == 2},
             {ph::ResetAutomatico, n == 3}});
    r.set(Ds::ParVari, 1, {{pv::NumTentativiChiamate, 4}, {pv::AttesaRisposta, 200}});
    const QByteArray out = r.write(31)[0];
    // This section is 13 bytes long, not a 64-byte page.
    ASSERT_EQ(out.size(), 13);
    EXPECT_EQ(quint8(out[12]), c.byte12);
    // Telephones 1, 2 and 3 each set a different option and come out as 1, 2 and 4. Telephone 4
    // sets none and comes out as 0.
    EXPECT_EQ(out.left(4), QByteArray("\x01\x02\x04\x00", 4));
    EXPECT_EQ(quint8(out[8]), 4);
    EXPECT_EQ(quint8(out[11]), 200);

    CodecRig back;
    // Reading the written bytes back must restore every flag, so the bit order is checked in both
    // directions.
    back.read(31, {out});
    for (int n = 1; n <= 8; ++n) {
      back.dm[Ds::Phone].setRecNo(n);
      EXPECT_EQ(back.dm[Ds::Phone].asBool(ph::TelProg),
                std::find(c.prog.begin(), c.prog.end(), n) != c.prog.end())
          << "telephone " << n << " byte " << c.byte12;
    }
    back.dm[Ds::Phone].setRecNo(3);
    EXPECT_TRUE(back.dm[Ds::Phone].asBool(ph::ResetAutomatico));
    EXPECT_EQ(back.text(Ds::ParVari, 1, pv::AttesaRisposta), QStringLiteral("200"));
  }
}

TEST(SystemSections, ParametersListsBitsAndClock) {
  CodecRig r;
  // The clock source is replaced so the clock bytes are fixed. It is reset at the end so later
  // tests get the default source.
  panelClockSource().now = [] { return QDateTime(QDate(2026, 12, 12), QTime(13, 45, 7)); };
  r.set(Ds::ParVari, 1,
        {{pv::PausaSirena, 45},
         {pv::TipoTamperLinea, S("Bilanciato")},
         {pv::Sqk_Time, S("2 Sec.")},
         {pv::Sqk_Local_Pz1, true},
         {pv::Sqk_Local_Pz8, true},
         {pv::Sqk_Remote_Pz3, true},
         {pv::MemSonora, true},
         {pv::TampeCentrale, false}});
  QByteArray out = r.write(29)[0];
  EXPECT_EQ(out.size(), 64);
  EXPECT_EQ(quint8(out[1]), 45);
  // Bilanciato goes as its list index 1, and 2 Sec. goes as 20.
  EXPECT_EQ(quint8(out[6]), 1);
  EXPECT_EQ(quint8(out[41]), 20);
  // Local area flags share one byte, Pz1 in bit 0 and Pz8 in bit 7, giving 0x81. Remote Pz3 sets
  // bit 2 of byte 43.
  EXPECT_EQ(quint8(out[42]), 0x81);
  EXPECT_EQ(quint8(out[43]), 0x04);
  EXPECT_EQ(quint8(out[54]), 1);
  // The clock bytes run weekday, day, month, year as 26, hour, minute and second, taken from the
  // fixed source time. Saturday is weekday 6.
  EXPECT_EQ(out.mid(29, 7), QByteArray("\x06\x0C\x0C\x1A\x0D\x2D\x07", 7)); // Saturday
  EXPECT_EQ(out.mid(55), QByteArray(9, '\0'));

  // Texts outside their lists go as 0xFF; the clock from the date and time set by hand.
  r.computerClock = false;
  r.set(Ds::ParVari, 1,
        {{pv::TipoTamperLinea, S("Aperto")},
         {pv::Sqk_Time, S("3 Sec.")},
         {pv::Data, QDate(2000, 1, 2)},
         {pv::Ora, QTime(23, 59, 58)}});
  out = r.write(29)[0];
  EXPECT_EQ(quint8(out[6]), 0xFF);
  EXPECT_EQ(quint8(out[41]), 0xFF);
  // With the computer clock off, the bytes come from Data and Ora instead. Sunday is weekday 0.
  EXPECT_EQ(out.mid(29, 7), QByteArray("\x00\x02\x01\xE8\x17\x3B\x3A", 7)); // Sunday, 2000
  panelClockSource() = {};

  // Reading: any non-zero byte is a true flag, an index past its list an empty text.
  r.read(29, {pageWith({{4, 7}, {6, 1}, {41, 10}, {42, 0x02}, {30, 99}})});
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::TampeCentrale), QStringLiteral("True"));
  // Byte 6 value 1 reads back as Bilanciato. Byte 41 value 10 reads as 1 Sec., the reverse of 2
  // Sec. going as 20.
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::TipoTamperLinea), QStringLiteral("Bilanciato"));
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::Sqk_Time), QStringLiteral("1 Sec."));
  // Byte 42 value 0x02 sets only Pz2, so Pz1, which was written as true earlier, turns false.
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::Sqk_Local_Pz2), QStringLiteral("True"));
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::Sqk_Local_Pz1), QStringLiteral("False"));
  r.read(29, {pageWith({{6, 0xFF}, {41, 21}})});
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::TipoTamperLinea), QString());
  EXPECT_EQ(r.text(Ds::ParVari, 1, pv::Sqk_Time), QString());
}

TEST(SystemSections, SystemEventReporting) {
  CodecRig r;
  r.set(Ds::Eventi_Sistema, 1,
        {{es::Tel1, S("SMS")},
         {es::Tel2, S("Voce")},
         {es::Tel3, S("Voce + SMS")},
         {es::Tel4, S("-")},
         {es::Tel5, S("altro")}});
  r.set(Ds::Eventi_Sistema, 23, {{es::Tel8, S("SMS")}});
  // Each event takes eight bytes, one per telephone, eight events to a page. Event 23 starts at
  // page 2 offset 48, so its telephone 8 byte is 55.
  const QList<QByteArray> out = r.write(32);
  // SMS goes as S, Voce as V and Voce + SMS as T. Both the text - and any other text go as '-'.
  EXPECT_EQ(out[0].left(8), QByteArray("SVT-----"));
  EXPECT_EQ(out[2].mid(48, 16), QByteArray("-------S--------")); // event 23, then the spare slot

  CodecRig back;
  back.set(Ds::Eventi_Sistema, 2, {{es::Tel1, S("Voce")}});
  QByteArray p0(64, '-');
  p0.replace(0, 4, "TSV?");
  p0[8] = '\0'; // not a reporting byte: event 2 telephone 1 keeps its text
  back.read(32, {p0, QByteArray(64, '-'), QByteArray(64, '-')});
  // Reading maps the letters back: T to Voce + SMS, S to SMS and V to Voce.
  EXPECT_EQ(back.text(Ds::Eventi_Sistema, 1, es::Tel1), QStringLiteral("Voce + SMS"));
  EXPECT_EQ(back.text(Ds::Eventi_Sistema, 1, es::Tel2), QStringLiteral("SMS"));
  EXPECT_EQ(back.text(Ds::Eventi_Sistema, 1, es::Tel3), QStringLiteral("Voce"));
  EXPECT_EQ(back.text(Ds::Eventi_Sistema, 2, es::Tel1), QStringLiteral("Voce"));
  // The byte '-' reads as the text -.
  EXPECT_EQ(back.text(Ds::Eventi_Sistema, 2, es::Tel2), QStringLiteral("-"));
}
