// Area and group sections: membership masks, exit times and voice messages, both ways.
#include "section1_rig.h"

#include "model/fields.h"

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace P = model::f::Parziali;
namespace G = model::f::Group;

namespace {

using Links = std::vector<std::pair<int, QString>>;

// Replaces the details of every record of `master` by links of record `rec` to these records
// of `target`.
void linkTo(SectionRig& r, Ds master, Ds detail, int rec, Ds target, std::vector<int> targets) {
  // Clearing the details of every master record first leaves `rec` as the only record with links,
  // so any byte of another record in the sent section must come out zero.
  r.forEach(master, [&](engine::DataSet&) { r.dm[detail].deleteAll(); });
  // Appended details belong to the current master record, so the master is positioned before the
  // loop.
  r.dm[master].setRecNo(rec);
  engine::DataSet& d = r.dm[detail];
  for (int t : targets) {
    d.append();
    // Column 0 holds the target's record number and column 1 a copy of its field 1 text; the read
    // tests below expect links in this same shape.
    d.setInt(0, t);
    d.setString(1, r.text(target, t, 1));
    d.post();
  }
}

// Reads back the detail rows of master record `rec` as (number, text) pairs in dataset order, for
// comparison with a Links literal.
Links linksOf(SectionRig& r, Ds master, Ds detail, int rec) {
  r.dm[master].setRecNo(rec);
  Links v;
  engine::DataSet& d = r.dm[detail];
  for (d.first(); !d.eof(); d.next()) v.emplace_back(d.asInt(0), d.asString(1));
  return v;
}

} // namespace

TEST(AreaCodecs, WriteTable) {
  struct Case {
    const char* what;
    int model;
    int command;
    std::function<void(SectionRig&)> setup;
    std::vector<std::pair<int, int>> bytes;
  };
  const std::vector<Case> cases = {
      {"area 2 holding inputs 1 and 64",
       3,
       19,
       [](SectionRig& r) {
         // Eight bytes per area and one bit per input: area 2 starts at byte 8, input 1 is bit 0
         // of byte 8 and input 64 is bit 7 of byte 15, so bytes 7 and 16 of the neighbouring areas
         // stay 0.
         linkTo(r, Ds::Parziali, Ds::Zone, 2, Ds::Ingressi, {1, 64});
       },
       {{7, 0}, {8, 0x01}, {14, 0}, {15, 0x80}, {16, 0}}},
      {"exit times, low byte",
       3,
       20,
       [](SectionRig& r) {
         r.set(Ds::Parziali, 1, P::TempoUscita, 45);
         // One byte per area: area 8 lands on byte 7, and 300 keeps only its low byte, 44.
         r.set(Ds::Parziali, 8, P::TempoUscita, 300);
       },
       {{0, 45}, {7, 300 & 0xFF}}},
      {"area message number high byte first, then six zeros",
       3,
       21,
       [](SectionRig& r) { r.set(Ds::Parziali, 2, P::IMsg1, 0x0105); },
       {{8, 0x01}, {9, 0x05}, {10, 0}, {15, 0}}},
      {"a group naming area 5 in a four-area model sets bit 4",
       1,
       22,
       [](SectionRig& r) {
         // Group 1 links area 1 (bit 0). The link to area 5 added below gives bit 4, so byte 0 is
         // 0x11 even though the model has four areas, and group 2's byte 1 stays 0.
         linkTo(r, Ds::Group, Ds::Partial, 1, Ds::Parziali, {1});
         r.dm[Ds::Group].setRecNo(1);
         engine::DataSet& d = r.dm[Ds::Partial];
         d.append();
         d.setInt(0, 5);
         // The bit is taken from the number in column 0, and the text does not need to match any
         // area.
         d.setString(1, QStringLiteral("AREA 5"));
         d.post();
       },
       {{0, 0x11}, {1, 0}, {3, 0}}},
      {"group message number",
       1,
       23,
       [](SectionRig& r) { r.set(Ds::Group, 4, G::IMsg1, 7); },
       {{24, 0}, {25, 7}, {31, 0}}},
  };
  for (const Case& c : cases) {
    SectionRig rig(c.model);
    c.setup(rig);
    const QByteArray sent = rig.send(c.command);
    // ASSERT rather than EXPECT, because a short section would make the byte checks below index
    // past its end.
    ASSERT_EQ(sent.size(), rig.pageSize(c.command)) << c.what;
    // quint8 keeps bytes of 0x80 and above from comparing as negative chars.
    for (auto [at, v] : c.bytes) EXPECT_EQ(quint8(sent[at]), v) << c.what << ", byte " << at;
  }
}

TEST(AreaCodecs, ReadZones) {
  SectionRig rig(3);
  namespace I = model::f::Ingressi;
  rig.set(Ds::Ingressi, 1, I::Nome, QStringLiteral("Porta"));
  for (int f : {I::Msg1, I::Msg2, I::Msg3, I::Msg4}) rig.set(Ds::Ingressi, 1, f, QString());
  rig.set(Ds::Ingressi, 64, I::Msg2, QStringLiteral("due"));
  linkTo(rig, Ds::Parziali, Ds::Zone, 1, Ds::Ingressi, {3});
  // Only area 2's bytes are set: bit 0 of byte 8 links input 1 and bit 7 of byte 15 links input
  // 64, while area 1's bytes 0 to 7 are zero.
  rig.receive(19, bytesOf(64, 0, {{8, 0x01}, {15, 0x80}}));
  // A link's text is the input's name and its four messages joined by single spaces; with input
  // 1's messages emptied this gives "Porta" plus four spaces.
  const QString last =
      rig.text(Ds::Ingressi, 64, I::Nome) + ' ' + rig.text(Ds::Ingressi, 64, I::Msg1) + " due " +
      rig.text(Ds::Ingressi, 64, I::Msg3) + ' ' + rig.text(Ds::Ingressi, 64, I::Msg4);
  EXPECT_EQ(linksOf(rig, Ds::Parziali, Ds::Zone, 2), (Links{{1, "Porta    "}, {64, last}}));
  // The read replaces the links, so area 1 loses the link to input 3 made before.
  EXPECT_EQ(linksOf(rig, Ds::Parziali, Ds::Zone, 1), Links{}) << "an area of zero bytes";
}

TEST(AreaCodecs, ReadGroupsByAreaCount) {
  struct Case {
    int model;
    int byte;
    std::vector<int> areas;
  };
  // Bits beyond the model's area count are dropped: 0xF3 keeps only bits 0 and 1 in model 1, 0x18
  // keeps only bit 3 in model 4, and 0x81 gives areas 1 and 8 in model 3.
  for (const Case& c :
       {Case{1, 0xF3, {1, 2}}, Case{4, 0x18, {4}}, Case{3, 0x81, {1, 8}}, Case{7, 0x00, {}}}) {
    SectionRig rig(c.model);
    // None of the bytes sets bit 2, so this earlier link to area 3 must vanish in every case.
    linkTo(rig, Ds::Group, Ds::Partial, 1, Ds::Parziali, {3});
    rig.receive(22, bytesOf(4, 0, {{0, c.byte}}));
    Links expected;
    for (int a : c.areas) expected.emplace_back(a, rig.text(Ds::Parziali, a, P::Nome));
    EXPECT_EQ(linksOf(rig, Ds::Group, Ds::Partial, 1), expected) << c.model;
  }
}

TEST(AreaCodecs, ReadTimesAndMessages) {
  SectionRig rig(1);
  rig.set(Ds::Parziali, 2, P::Msg1, QStringLiteral("unchanged"));
  rig.receive(20, bytesOf(8, 0, {{0, 200}, {3, 1}}));
  // Area 1's number is bytes 0 and 1, high byte first, which gives 9; area 2's bytes 8 and 9 give
  // 0x1000, which is 4096.
  rig.receive(21, bytesOf(64, 0, {{1, 9}, {8, 0x10}, {9, 0x00}}));
  // Group 4's number is bytes 24 and 25, which gives 186; it names message record 187.
  rig.receive(23, bytesOf(32, 0, {{25, 186}}));
  EXPECT_EQ(rig.number(Ds::Parziali, 1, P::TempoUscita), 200);
  EXPECT_EQ(rig.number(Ds::Parziali, 4, P::TempoUscita), 1);
  EXPECT_EQ(rig.number(Ds::Parziali, 1, P::IMsg1), 9);
  // Message number 9 names message record 10, one past it.
  EXPECT_EQ(rig.text(Ds::Parziali, 1, P::Msg1),
            rig.text(Ds::Messaggi, 10, model::f::Messaggi::Messaggio));
  EXPECT_EQ(rig.number(Ds::Parziali, 2, P::IMsg1), 0x1000);
  EXPECT_EQ(rig.text(Ds::Parziali, 2, P::Msg1), "unchanged") << "no word 4096: keeps its text";
  EXPECT_EQ(rig.number(Ds::Group, 4, G::IMsg1), 186);
  EXPECT_EQ(rig.text(Ds::Group, 4, G::Msg1),
            rig.text(Ds::Messaggi, 187, model::f::Messaggi::Messaggio));
}
