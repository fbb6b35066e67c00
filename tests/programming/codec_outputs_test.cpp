// Output sections: (configuration, bytes) tables in both directions, the model's function
// list, durations as HH:MM:SS, the link masks, and a duration that is not a time.
#include "section1_rig.h"

#include "engine/localeformat.h"
#include "model/fields.h"

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace O = model::f::Uscite;

namespace {

// Tests the output codecs, commands 6 and 13 to 18. WriteTable runs each WriteCase on a fresh
// SectionRig through setup and send, then checks chosen bytes. The read tests feed pages built
// with bytesOf through receive or the dispatcher and check the Uscite fields and link tables.
// kUnchanged is stored before a read so that a field the read must leave alone can be seen.
// linkOutput and linksOf move the Uscite cursor to one output first, because the InLink and
// UserLink sets hold the links of the current output.
const QString kUnchanged = QStringLiteral("unchanged");

// Replaces the link details of output `out` with links to these records of `target`.
void linkOutput(SectionRig& r, Ds detail, int out, Ds target, std::vector<int> targets) {
  // Every output's links are cleared, not only those of out, so the target output ends with
  // exactly targets.
  r.forEach(Ds::Uscite, [&](engine::DataSet&) { r.dm[detail].deleteAll(); });
  r.dm[Ds::Uscite].setRecNo(out);
  engine::DataSet& d = r.dm[detail];
  for (int t : targets) {
    d.append();
    // Field 0 holds the target's number and field 1 copies its field 1 text, giving the (`_ID`,
    // `_Nome`) pair.
    d.setInt(0, t);
    d.setString(1, r.text(target, t, 1));
    d.post();
  }
}

// The (`_ID`, `_Nome`) of the links of output `out`.
std::vector<std::pair<int, QString>> linksOf(SectionRig& r, Ds detail, int out) {
  r.dm[Ds::Uscite].setRecNo(out);
  std::vector<std::pair<int, QString>> v;
  engine::DataSet& d = r.dm[detail];
  for (d.first(); !d.eof(); d.next()) v.emplace_back(d.asInt(0), d.asString(1));
  return v;
}

// One write check: the model number for the rig, the command to send, a setup applied to the fresh
// rig, and (byte offset, expected value) pairs in the sent bytes.
struct WriteCase {
  const char* what;
  int model;
  int command;
  std::function<void(SectionRig&)> setup;
  std::vector<std::pair<int, int>> bytes;
};

} // namespace

TEST(OutputCodecs, WriteTable) {
  // Durations in these cases are written with ':' between hours, minutes and seconds.
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  const std::vector<WriteCase> cases = {
      {"output 3 linked to inputs 1 and 10",
       3,
       6,
       [](SectionRig& r) {
         // Each output has eight mask bytes, so output 3 starts at byte 16. Input 1 is bit 0 of
         // byte 16 and input 10 is bit 1 of byte 17.
         linkOutput(r, Ds::InLink, 3, Ds::Ingressi, {1, 10});
       },
       {{15, 0}, {16, 0x01}, {17, 0x02}, {18, 0}, {0, 0}}},
      {"output 1 linked to users 1 and 64",
       3,
       18,
       [](SectionRig& r) {
         // Output 1's user mask is bytes 0 to 7: user 1 is bit 0 of byte 0 and user 64 is bit 7 of
         // byte 7, while byte 8 already belongs to output 2.
         linkOutput(r, Ds::UserLink, 1, Ds::Utenti, {1, 64});
       },
       {{0, 0x01}, {7, 0x80}, {8, 0}}},
      {"function codes of the model; auto-reset '1'",
       3,
       13,
       [](SectionRig& r) {
         // Function codes take bytes 0 to 16, with output 17 at byte 16, and auto-reset flags
         // start at byte 17. "pilot" is matched regardless of case and sent as 'P'.
         r.set(Ds::Uscite, 1, O::FunzioneUscita, QStringLiteral("pilot"));
         r.set(Ds::Uscite, 1, O::AutoReset, true);
         r.set(Ds::Uscite, 2, O::FunzioneUscita, QStringLiteral("Sirena interna"));
         r.set(Ds::Uscite, 2, O::AutoReset, false);
         r.set(Ds::Uscite, 17, O::FunzioneUscita, QStringLiteral("AREA 5"));
         // A name outside the function list is sent as '-'.
         r.set(Ds::Uscite, 3, O::FunzioneUscita, QStringLiteral("not a function"));
       },
       {{0, 'P'}, {17, '1'}, {1, 'X'}, {18, '0'}, {16, '5'}, {2, '-'}}},
      {"a function outside the model's list is sent as '-'; outputs past the table keep the "
       "pre-fill",
       1,
       13,
       [](SectionRig& r) {
         // Model 1's list has neither "Sirena interna" nor "AREA 5", so both go as '-', while
         // output 4's function is sent as 'N'.
         r.set(Ds::Uscite, 2, O::FunzioneUscita, QStringLiteral("Sirena interna"));
         r.set(Ds::Uscite, 3, O::FunzioneUscita, QStringLiteral("AREA 5"));
         r.set(Ds::Uscite, 4, O::FunzioneUscita, QStringLiteral("Mancanza linea telefonica"));
       },
       {{1, '-'}, {2, '-'}, {3, 'N'}, {8, '-'}, {16, '-'}, {25, '0'}, {33, '0'}}},
      {"pulse 01:02:05 is 0x8D 0x0E, low byte first; polarity '1'",
       1,
       14,
       [](SectionRig& r) {
         // 01:02:05 is 3600 + 120 + 5 = 3725 seconds, or 0x0E8D. Each output takes two bytes, so
         // output 8's 17:59:59, which is 64799 seconds, sits at bytes 14 and 15.
         r.set(Ds::Uscite, 1, O::PulseDuration, QStringLiteral("01:02:05"));
         // Polarity bytes start at 34, which puts output 8 at byte 41. "invertita" matches
         // regardless of case and is sent as '1'.
         r.set(Ds::Uscite, 1, O::Polarita, QStringLiteral("invertita"));
         r.set(Ds::Uscite, 8, O::PulseDuration, QStringLiteral("17:59:59"));
         r.set(Ds::Uscite, 8, O::Polarita, QStringLiteral("NORMALE"));
       },
       {{0, 0x8D},
        {1, 0x0E},
        {34, '1'},
        {14, 64799 & 0xFF},
        {15, 64799 >> 8},
        {41, '0'},
        {16, 0},
        {50, '0'}}},
      {"delay seconds and condition; unknown condition 'D', outputs past the table 'X'",
       1,
       15,
       [](SectionRig& r) {
         r.set(Ds::Uscite, 1, O::PulseDelay, QStringLiteral("00:00:10"));
         // "sempre" is sent as 'X', the same byte that outputs past the table get.
         r.set(Ds::Uscite, 1, O::CondFunzionamento, QStringLiteral("sempre"));
         r.set(Ds::Uscite, 2, O::CondFunzionamento, QStringLiteral("AREA 8"));
         // "boh" matches no condition and is sent as 'D'.
         r.set(Ds::Uscite, 3, O::CondFunzionamento, QStringLiteral("boh"));
       },
       {{0, 10}, {1, 0}, {34, 'X'}, {35, '8'}, {36, 'D'}, {42, 'X'}, {50, 'X'}}},
      {"telephone bits by output",
       3,
       16,
       [](SectionRig& r) {
         // Each output has one byte with Tel1 as bit 0 and Tel8 as bit 7, so output 2's byte 1 is
         // 0x81.
         for (int f : {O::AssociaTel1, O::AssociaTel2, O::AssociaTel3, O::AssociaTel4,
                       O::AssociaTel5, O::AssociaTel6, O::AssociaTel7, O::AssociaTel8})
           r.set(Ds::Uscite, 2, f, f == O::AssociaTel1 || f == O::AssociaTel8);
       },
       {{1, 0x81}}},
      {"four message numbers per output, high byte first",
       3,
       17,
       [](SectionRig& r) {
         // Four two-byte numbers make eight bytes per output. Output 2's fourth number is at 8 + 6
         // = 14, and output 17's first is at 16 * 8 = 128.
         r.set(Ds::Uscite, 2, O::IMsg4, 0x0203);
         r.set(Ds::Uscite, 17, O::IMsg1, 186);
       },
       {{14, 0x02}, {15, 0x03}, {128, 0}, {129, 186}}},
  };
  for (const WriteCase& c : cases) {
    SectionRig rig(c.model);
    c.setup(rig);
    const QByteArray sent = rig.send(c.command);
    // Every command sends its full page count times the page size, whatever the setup touched.
    ASSERT_EQ(sent.size(), commandInfo(c.command)->pages * rig.pageSize(c.command)) << c.what;
    for (auto [at, v] : c.bytes) EXPECT_EQ(quint8(sent[at]), v) << c.what << ", byte " << at;
  }
}

TEST(OutputCodecs, ReadFunctionsAndFlags) {
  struct Case {
    int model;
    char functionByte;
    QString function;
  };
  // 'X' is not a code of type 1, '5' not of type 2, any byte without a model.
  for (const Case& c :
       {Case{1, 'X', kUnchanged}, Case{2, 'X', "Sirena interna"}, Case{2, '5', kUnchanged},
        Case{3, '5', "AREA 5"}, Case{1, 'p', "Pilot"}, Case{1, '?', kUnchanged}}) {
    // A code the model lacks leaves the stored function as kUnchanged. Lowercase 'p' still reads
    // as "Pilot".
    SectionRig rig(c.model);
    rig.set(Ds::Uscite, 1, O::FunzioneUscita, kUnchanged);
    // Byte 0 is output 1's function and byte 17 is its auto-reset. Output 2's auto-reset byte 18
    // is 'Y', which reads as false.
    rig.receive(13, bytesOf(34, '-', {{0, c.functionByte}, {17, '1'}, {18, 'Y'}}));
    EXPECT_EQ(rig.text(Ds::Uscite, 1, O::FunzioneUscita), c.function) << c.model << c.functionByte;
    EXPECT_TRUE(rig.flag(Ds::Uscite, 1, O::AutoReset));
    EXPECT_FALSE(rig.flag(Ds::Uscite, 2, O::AutoReset));
  }
}

TEST(OutputCodecs, ReadTimesConditionsAndTelephones) {
  engine::setSeparators({QLatin1Char('/'), QLatin1Char(':')});
  SectionRig rig(3);
  rig.set(Ds::Uscite, 3, O::CondFunzionamento, kUnchanged);
  // 0x0E8D reads as 3725 seconds, or 01:02:05. Polarity '1' reads INVERTITA, and 'x' for output 2
  // reads NORMALE.
  rig.receive(14, bytesOf(51, 0, {{0, 0x8D}, {1, 0x0E}, {34, '1'}, {35, 'x'}}));
  // Output 2's delay is at bytes 2 and 3. Condition 'x' reads "Sempre", and 'Q', which is not a
  // condition, leaves output 3 as it was.
  rig.receive(15, bytesOf(51, 0, {{2, 10}, {34, 'x'}, {35, '8'}, {36, 'Q'}}));
  rig.receive(16, bytesOf(17, 0, {{1, 0x81}}));
  EXPECT_EQ(rig.text(Ds::Uscite, 1, O::PulseDuration), "01:02:05");
  EXPECT_EQ(rig.text(Ds::Uscite, 1, O::Polarita), "INVERTITA");
  EXPECT_EQ(rig.text(Ds::Uscite, 2, O::Polarita), "NORMALE");
  EXPECT_EQ(rig.text(Ds::Uscite, 2, O::PulseDelay), "00:00:10");
  EXPECT_EQ(rig.text(Ds::Uscite, 1, O::CondFunzionamento), "Sempre");
  EXPECT_EQ(rig.text(Ds::Uscite, 2, O::CondFunzionamento), "AREA 8");
  EXPECT_EQ(rig.text(Ds::Uscite, 3, O::CondFunzionamento), kUnchanged);
  EXPECT_TRUE(rig.flag(Ds::Uscite, 2, O::AssociaTel1));
  EXPECT_TRUE(rig.flag(Ds::Uscite, 2, O::AssociaTel8));
  EXPECT_FALSE(rig.flag(Ds::Uscite, 2, O::AssociaTel7));
  EXPECT_FALSE(rig.flag(Ds::Uscite, 1, O::AssociaTel1));
}

TEST(OutputCodecs, ReadMessagesWithoutAWordKeepTheText) {
  SectionRig rig(3);
  rig.set(Ds::Uscite, 2, O::Msg2, kUnchanged);
  // Output 2's first number, 5, gives the text of message 6 because message IDs count from zero.
  // 0x7FFF names no message, so Msg2 keeps its text while IMsg2 still takes the number.
  rig.receive(17, bytesOf(192, 0, {{8, 0}, {9, 5}, {10, 0x7F}, {11, 0xFF}}));
  EXPECT_EQ(rig.number(Ds::Uscite, 2, O::IMsg1), 5);
  EXPECT_EQ(rig.text(Ds::Uscite, 2, O::Msg1),
            rig.text(Ds::Messaggi, 6, model::f::Messaggi::Messaggio));
  EXPECT_EQ(rig.number(Ds::Uscite, 2, O::IMsg2), 0x7FFF);
  EXPECT_EQ(rig.text(Ds::Uscite, 2, O::Msg2), kUnchanged);
}

TEST(OutputCodecs, ReadLinkMasks) {
  // A 32-user model: the bit of user 33 names nobody and is ignored.
  SectionRig rig(1);
  linkOutput(rig, Ds::InLink, 2, Ds::Ingressi, {5});
  linkOutput(rig, Ds::UserLink, 2, Ds::Utenti, {5});
  rig.set(Ds::Ingressi, 10, model::f::Ingressi::Nome, QStringLiteral("Porta"));
  rig.set(Ds::Utenti, 32, model::f::Utenti::Nome, QStringLiteral("Ultimo"));
  // Bytes 16 and 17 link output 3 to inputs 1 and 10. The input names are taken from the Ingressi
  // records, so input 10 gets "Porta".
  rig.receive(6, bytesOf(192, 0, {{16, 0x01}, {17, 0x02}, {191, 0x80}}));
  // In output 1's user mask, bit 7 of byte 3 is user 32 and bit 0 of byte 4 would be user 33.
  rig.receive(18, bytesOf(192, 0, {{3, 0x80}, {4, 0x01}}));
  using Links = std::vector<std::pair<int, QString>>;
  EXPECT_EQ(linksOf(rig, Ds::InLink, 3), (Links{{1, rig.text(Ds::Ingressi, 1, 1)}, {10, "Porta"}}));
  // Reading replaces the links, so output 2's earlier link to record 5 is gone.
  EXPECT_EQ(linksOf(rig, Ds::InLink, 2), Links{});
  EXPECT_EQ(linksOf(rig, Ds::UserLink, 1), (Links{{32, "Ultimo"}}));
  EXPECT_EQ(linksOf(rig, Ds::UserLink, 2), Links{});

  // Broken off before page 2: the links stay as they were.
  EXPECT_EQ(rig.dispatcher.logIn(6, 0, 0), kDone);
  // An all-zero page 0 would clear every mask if it were applied.
  rig.panel.setPage(6, 0, bytesOf(64, 0));
  EXPECT_EQ(rig.dispatcher.logIn(6, 0, 0), kDone);
  EXPECT_EQ(rig.dispatcher.logIn(6, 1, 0), kDone);
  // Output 3 keeps both links, so the unfinished read changed nothing.
  EXPECT_EQ(linksOf(rig, Ds::InLink, 3).size(), 2u);
}

TEST(OutputCodecs, DurationThatIsNotATimeFailsThePage) {
  SectionRig rig(1);
  engine::DataSet& out = rig.dm[Ds::Uscite];
  out.setRecNo(1);
  out.edit();
  // The text stored here cannot be converted to seconds.
  out.setValueQuiet(O::PulseDuration, QStringLiteral("ab:cd:ef"));
  out.post();
  out.setRecNo(4);
  // The write of command 14 fails instead of sending bytes.
  EXPECT_EQ(rig.dispatcher.logIn(14, 0, 1), kFailed);
  // After the failure the cursor is back on record 4 and the set is in Browse, not left in edit.
  EXPECT_EQ(out.recNo(), 4);
  EXPECT_EQ(out.state(), engine::DataSetState::Browse);
}
