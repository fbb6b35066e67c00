// Timer sections (42..47) both ways: band times, three-state links, bands 5 to 8, exclusion
// dates and holiday links.
#include "section2_rig.h"

#include "engine/localeformat.h"

using namespace velmora;
using model::Ds;
namespace tt = model::f::Time_Timers;
namespace ted = model::f::Time_Esclusione_Data;

namespace {
struct TimerRig : CodecRig {
  explicit TimerRig(int model = 6) : CodecRig(model) {
    // Sets the separators used to format dates and times, so they match the expected texts such as
    // 05/03 and 07:30.
    engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  }
  // Band t of day d current.
  engine::DataSet& band(int d, int t) {
    // The day is made current first, and the band number is then taken within that day. The check
    // fails the test if that band does not exist.
    dm[Ds::Time_Day].setRecNo(d);
    dm[Ds::Time_Timers].setRecNo(t);
    EXPECT_EQ(dm[Ds::Time_Timers].recNo(), t);
    return dm[Ds::Time_Timers];
  }
  void setIn(Ds ds, int d, int t, int n, int field, const char* text) {
    // Link records follow the current band, so the band is chosen before record n is set or read.
    band(d, t);
    set(ds, n, {{field, S(text)}});
  }
  QString in(Ds ds, int d, int t, int n, int field) {
    band(d, t);
    return text(ds, n, field);
  }
};
} // namespace

TEST(TimerSections, BandTimes) {
  TimerRig r;
  r.band(1, 1).edit();
  r.band(1, 1).setString(tt::Ora, QStringLiteral("07:30"));
  r.band(1, 1).post();
  // Texts the editor's rule would have mended, as a stored file may still hold them.
  r.band(7, 4).edit();
  r.band(7, 4).setValueQuiet(tt::Ora, QStringLiteral("9:15")); // four characters: sent as 00:00
  r.band(7, 4).post();
  QList<QByteArray> out = r.write(42);
  ASSERT_EQ(out[0].size(), 56);
  // Each page lists bands in 14-byte blocks, one hour and minute pair per day. Band t of day d
  // starts at 14 * (t - 1) + 2 * (d - 1), so 07:30 is 7, 0x1E at offset 0 and day 7 band 4 is at
  // 54.
  EXPECT_EQ(out[0].left(2), QByteArray("\x07\x1E"));
  EXPECT_EQ(out[0].mid(14 * 3 + 12, 2), QByteArray(2, '\0'));
  // With nothing else set, the second page is all zeros.
  EXPECT_EQ(out[1], QByteArray(56, '\0'));

  r.band(2, 1).edit();
  r.band(2, 1).setValueQuiet(tt::Ora, QStringLiteral("ab:cd"));
  r.band(2, 1).post();
  // A time that is not digits makes the write throw instead of returning pages.
  EXPECT_ANY_THROW(r.write(42));

  TimerRig back;
  back.band(1, 2).edit();
  back.band(1, 2).setString(tt::Ora, QStringLiteral("11:11"));
  back.band(1, 2).post();
  // Bytes 14 and 15 give day 1 band 2 the hour 24, and reading skips that hour, so the earlier
  // 11:11 stays.
  QByteArray p = pageWith({{0, 23}, {1, 59}, {14, 24}, {15, 0}, {2, 5}, {3, 4}}, 64);
  back.read(42, {p, QByteArray(64, '\x11')});
  EXPECT_EQ(back.in(Ds::Time_Timers, 1, 1, 1, tt::Ora), QStringLiteral("23:59"));
  EXPECT_EQ(back.in(Ds::Time_Timers, 2, 1, 1, tt::Ora), QStringLiteral("05:04"));
  EXPECT_EQ(back.in(Ds::Time_Timers, 1, 2, 2, tt::Ora), QStringLiteral("11:11")); // 24:00 kept
}

TEST(TimerSections, ThreeStateLinksAndBandsFiveToEight) {
  namespace tu = model::f::Time_Utenti;
  namespace tp = model::f::Time_Parziali;
  namespace to = model::f::Time_Uscite;
  TimerRig r;
  r.setIn(Ds::Time_Utenti, 1, 1, 1, tu::OnOff, "ABILITA");
  r.setIn(Ds::Time_Utenti, 1, 1, 2, tu::OnOff, "DISABILITA");
  r.setIn(Ds::Time_Utenti, 1, 1, 3, tu::OnOff, "qualcosa");
  r.setIn(Ds::Time_Utenti, 1, 6, 1, tu::OnOff, "ABILITA");
  r.setIn(Ds::Time_Parziali, 2, 8, 8, tp::OnOff, "ATTIVA");
  r.setIn(Ds::Time_Uscite, 3, 2, 17, to::OnOff, "DISATTIVA");
  const QList<QByteArray> users = r.write(44);
  // There is one byte per user: '1' for ABILITA, '0' for DISABILITA and '-' for any other text.
  // Users and outputs have one page per day and band, eight per day, so day 1 band 6 is page 5.
  EXPECT_EQ(users[0].left(3), QByteArray("10-"));
  EXPECT_EQ(users[5], QByteArray(64, '\0')); // day 1 band 6
  const QList<QByteArray> areas = r.write(43);
  // Areas have one page per day with eight bytes per band, so day 2 band 8 area 8 is page 1 byte 8
  // * 7 + 7 = 63. Band 8 is carried here.
  EXPECT_EQ(areas[1][8 * 7 + 7], '1');
  const QList<QByteArray> outs = r.write(45);
  ASSERT_EQ(outs[17].size(), 17); // day 3 band 2
  EXPECT_EQ(outs[17][16], '0');
  EXPECT_EQ(outs[21], QByteArray(17, '\0')); // day 3 band 6

  TimerRig back;
  back.setIn(Ds::Time_Utenti, 1, 6, 1, tu::OnOff, "DISABILITA");
  // Every byte is '1', so any user the reading takes becomes ABILITA.
  QList<QByteArray> in(56, QByteArray(64, '1'));
  in[0].replace(0, 3, "0-x");
  back.read(44, in);
  EXPECT_EQ(back.in(Ds::Time_Utenti, 1, 1, 1, tu::OnOff), QStringLiteral("DISABILITA"));
  EXPECT_EQ(back.in(Ds::Time_Utenti, 1, 1, 2, tu::OnOff), QStringLiteral("NON ASSEGNATO"));
  EXPECT_EQ(back.in(Ds::Time_Utenti, 1, 1, 3, tu::OnOff), QStringLiteral("NON ASSEGNATO"));
  EXPECT_EQ(back.in(Ds::Time_Utenti, 1, 1, 4, tu::OnOff), QStringLiteral("ABILITA"));
  // Day 1 band 6 keeps DISABILITA even though its page reads '1'.
  EXPECT_EQ(back.in(Ds::Time_Utenti, 1, 6, 1, tu::OnOff), QStringLiteral("DISABILITA"));
  back.read(43, areas);
  EXPECT_EQ(back.in(Ds::Time_Parziali, 2, 8, 8, tp::OnOff), QStringLiteral("ATTIVA"));
  back.read(45, outs);
  EXPECT_EQ(back.in(Ds::Time_Uscite, 3, 2, 17, to::OnOff), QStringLiteral("DISATTIVA"));
}

TEST(TimerSections, ExclusionDatesAndHolidayLinks) {
  TimerRig r;
  r.set(Ds::Time_Esclusione_Data, 1, {{ted::Data1, S("05/03")}, {ted::Data2, S("25/12")}});
  r.set(Ds::Time_Esclusione_Data, 8, {{ted::Data1, S("")}, {ted::Data2, S("")}});
  r.dm.master().edit();
  r.dm.master().setInt(model::f::Velmora::Timer_TempoPreavviso, 15);
  r.dm.master().post();
  auto& b = r.band(3, 8);
  b.edit();
  b.setBool(tt::DataEscusione1, true);
  b.setBool(tt::DataEscusione8, true);
  b.post();
  const QByteArray dates = r.write(46)[0];
  // Each exclusion record takes four bytes, day and month of its two dates, so 25/12 is 0x19,
  // 0x0C. Record 8's empty dates leave bytes 28..31 zero.
  EXPECT_EQ(dates.left(4), QByteArray("\x05\x03\x19\x0C"));
  EXPECT_EQ(dates.mid(28, 4), QByteArray(4, '\0'));
  // Byte 32 carries the master's Timer_TempoPreavviso.
  EXPECT_EQ(quint8(dates[32]), 15);
  const QByteArray links = r.write(47)[0];
  ASSERT_EQ(links.size(), 56);
  // There is one byte per band and day, seven days per band, so day 3 band 8 is 7 * 7 + 2 = 51.
  // Exclusion dates 1 and 8 set bits 0 and 7, giving 0x81.
  EXPECT_EQ(quint8(links[7 * 7 + 2]), 0x81);

  TimerRig back;
  back.read(46, {dates});
  back.read(47, {links});
  EXPECT_EQ(back.text(Ds::Time_Esclusione_Data, 1, ted::Data1), QStringLiteral("05/03"));
  EXPECT_EQ(back.text(Ds::Time_Esclusione_Data, 1, ted::Data2), QStringLiteral("25/12"));
  EXPECT_EQ(back.dm.master().asInt(model::f::Velmora::Timer_TempoPreavviso), 15);
  EXPECT_TRUE(back.band(3, 8).asBool(tt::DataEscusione8));
  EXPECT_FALSE(back.band(3, 8).asBool(tt::DataEscusione2));
}
