// Input sections: (configuration, bytes) tables in both directions, the code fallbacks, the
// linked user and the adaptation values, the model-less command 11, and a section broken off
// before its last page.
#include "section1_rig.h"

#include "model/fields.h"

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace I = model::f::Ingressi;

namespace {

// One write case: the setup fills table fields, and then each (offset, byte) pair is checked in
// the whole sent section, counted from the start of page 0.
struct WriteCase {
  const char* what;
  int command;
  std::function<void(SectionRig&)> setup;
  std::vector<std::pair<int, int>> bytes; // section offset, expected byte
};

// One read case: the section is `fill` bytes throughout with `bytes` laid over them, so every
// input not named in `bytes` gets the fill value; `check` then inspects the tables.
struct ReadCase {
  const char* what;
  int command;
  std::vector<std::pair<int, int>> bytes; // set in a section of `fill` bytes
  char fill;
  std::function<void(SectionRig&)> check;
};

// Written into fields before a read, so that a check can tell a field the read left alone from one
// it set.
const QString kUnchanged = QStringLiteral("unchanged");

} // namespace

TEST(InputCodecs, WriteTable) {
  const std::vector<WriteCase> cases = {
      {"type code is its list position; unknown text 0",
       3,
       [](SectionRig& r) {
         // The code is the text's position in the wiring list: "2b-4K7-2k2" is 11 and
         // "3Z-4k7-2k2-1k" is 22. There is one byte per input, so input 64 is byte 63.
         r.set(Ds::Ingressi, 1, I::TipoIngresso, QStringLiteral("2b-4K7-2k2"));
         r.set(Ds::Ingressi, 2, I::TipoIngresso, QStringLiteral("no such wiring"));
         r.set(Ds::Ingressi, 64, I::TipoIngresso, QStringLiteral("3Z-4k7-2k2-1k"));
       },
       {{0, 11}, {1, 0}, {63, 22}}},
      {"function character, letter case ignored; unknown text '-'",
       4,
       [](SectionRig& r) {
         // Function texts are matched ignoring case. A text matching no function is sent as '-',
         // which a read turns into "Panico silenzioso 24h", not back into the original text.
         r.set(Ds::Ingressi, 1, I::FuncIngresso, QStringLiteral("allarme istantaneo"));
         r.set(Ds::Ingressi, 2, I::FuncIngresso, QStringLiteral("Guasto"));
         r.set(Ds::Ingressi, 3, I::FuncIngresso, QStringLiteral("nonsense"));
       },
       {{0, 'A'}, {1, 'F'}, {2, '-'}}},
      {"input 9's areas are byte 8; the linked user's number on page 1",
       5,
       [](SectionRig& r) {
         // All areas and linked users are cleared first, so only the inputs set below leave
         // non-zero bytes.
         r.forEach(Ds::Ingressi, [](engine::DataSet& t) {
           for (int f = I::Pz1; f <= I::Pz8; ++f) t.setBool(f, false);
           t.setInt(I::LinkUserID, 0);
         });
         // Page 0 has one byte per input and one bit per area: input 9 with areas 1 and 8 gives
         // byte 8 = 0x81.
         r.set(Ds::Ingressi, 9, I::Pz1, true);
         r.set(Ds::Ingressi, 9, I::Pz8, true);
         // Page 1 holds input n's linked user at byte 63 + n: input 1 is at 64, and input 64 is at
         // 127 with 300 cut to 44.
         r.set(Ds::Ingressi, 1, I::LinkUserID, 7);
         r.set(Ds::Ingressi, 64, I::LinkUserID, 300); // only its low byte travels
       },
       {{8, 0x81}, {7, 0}, {64, 7}, {65, 0}, {127, 300 & 0xFF}}},
      {"call kinds by telephone, compared exactly",
       7,
       [](SectionRig& r) {
         // Each input has eight bytes, one per telephone, so input 2 is bytes 8 to 15 and input
         // 64's telephone 8 is byte 511.
         r.set(Ds::Ingressi, 2, I::TipoChiamataTel1, QStringLiteral("SMS"));
         // "voce" does not match "Voce" exactly and is sent as '-'; "Voce + SMS" is sent as 'T'.
         r.set(Ds::Ingressi, 2, I::TipoChiamataTel3, QStringLiteral("voce"));
         r.set(Ds::Ingressi, 2, I::TipoChiamataTel7, QStringLiteral("Voce"));
         r.set(Ds::Ingressi, 2, I::TipoChiamataTel8, QStringLiteral("Voce + SMS"));
         r.set(Ds::Ingressi, 64, I::TipoChiamataTel8, QStringLiteral("SMS"));
       },
       {{8, 'S'}, {10, '-'}, {14, 'V'}, {15, 'T'}, {511, 'S'}}},
      {"four message numbers per input, high byte first",
       8,
       [](SectionRig& r) {
         // Each input has eight bytes, two for each of its four messages: input 2's first message
         // is bytes 8 and 9, and its fourth is bytes 14 and 15.
         r.set(Ds::Ingressi, 2, I::IMsg1, 0x0102);
         r.set(Ds::Ingressi, 2, I::IMsg4, 0x1234);
         r.set(Ds::Ingressi, 64, I::IMsg4, 186);
       },
       {{8, 0x01}, {9, 0x02}, {14, 0x12}, {15, 0x34}, {510, 0}, {511, 186}}},
      {"siren character; unknown text '2'",
       9,
       [](SectionRig& r) {
         // Siren texts are matched ignoring case, and an unknown text is sent as '2'.
         r.set(Ds::Ingressi, 1, I::AttSirIngresso, QStringLiteral("Esterna"));
         r.set(Ds::Ingressi, 2, I::AttSirIngresso, QStringLiteral("interna"));
         r.set(Ds::Ingressi, 3, I::AttSirIngresso, QStringLiteral("???"));
       },
       {{0, 'E'}, {1, 'I'}, {2, '2'}}},
      {"entry time on page 0, exclusion cycles on page 1",
       10,
       [](SectionRig& r) {
         // Page 0 has input n's entry time at byte n - 1, and page 1 has its exclusion cycles at
         // byte 63 + n.
         r.set(Ds::Ingressi, 64, I::TimeInIngresso, 200);
         r.set(Ds::Ingressi, 1, I::CicliEsclusione, 3);
       },
       {{63, 200}, {64, 3}}},
      {"bit maps by input, input 9 is bit 0 of byte 1; adaptation 25 is sent as 2",
       11,
       [](SectionRig& r) {
         // Clearing every map and setting every contact to N.C. leaves only the bits set below.
         r.forEach(Ds::Ingressi, [](engine::DataSet& t) {
           for (int f : {I::BloccoEx, I::Test, I::BuzzTast, I::AutoEx, I::Reinclusion})
             t.setBool(f, false);
           t.setString(I::TipoNc, QStringLiteral("N.C."));
         });
         // Each map takes eight bytes, with input n at bit (n-1) mod 8 of byte (n-1)/8 of its map.
         // Input 9 is byte 1 bit 0, input 16 is byte 9 bit 7 in the map from byte 8, and input 17
         // is byte 18 bit 0 in the map from byte 16.
         r.set(Ds::Ingressi, 9, I::BloccoEx, true);
         r.set(Ds::Ingressi, 16, I::Test, true);
         r.set(Ds::Ingressi, 17, I::BuzzTast, true);
         r.set(Ds::Ingressi, 64, I::AutoEx, true);
         // "n.o." counts as N.O. ignoring case and sets bit 0 of byte 32; the reinclusion map ends
         // at byte 47.
         r.set(Ds::Ingressi, 1, I::TipoNc, QStringLiteral("n.o."));
         r.set(Ds::Ingressi, 64, I::Reinclusion, true);
         // Adaptation values start at byte 48 and are sent divided by ten with the remainder
         // dropped, so 25 becomes 2 and 255 becomes 25.
         r.set(Ds::Adattamento, 1, model::f::Adattamento::Adattamento, 25);
         r.set(Ds::Adattamento, 8, model::f::Adattamento::Adattamento, 255);
       },
       {{0, 0},
        {1, 0x01},
        {9, 0x80},
        {18, 0x01},
        {31, 0x80},
        {32, 0x01},
        {47, 0x80},
        {48, 2},
        {55, 25}}},
      {"pulse counts",
       12,
       [](SectionRig& r) { r.set(Ds::Ingressi, 5, I::ImpulsiIngresso, 7); },
       {{4, 7}}},
  };
  for (const WriteCase& c : cases) {
    SectionRig rig;
    c.setup(rig);
    const QByteArray sent = rig.send(c.command);
    // A section's size is the command's page count times its page size.
    ASSERT_EQ(sent.size(), commandInfo(c.command)->pages * rig.pageSize(c.command)) << c.what;
    for (auto [at, v] : c.bytes) EXPECT_EQ(quint8(sent[at]), v) << c.what << ", byte " << at;
  }
}

TEST(InputCodecs, ReadTable) {
  const std::vector<ReadCase> cases = {
      {"type codes; 23 or more reads as not configured",
       3,
       {{0, 22}, {1, 23}, {2, 0xFF}, {3, 1}},
       0,
       [](SectionRig& r) {
         // 22 is the last code in the list, so 23 and 0xFF read as "Non Configurato".
         EXPECT_EQ(r.text(Ds::Ingressi, 1, I::TipoIngresso), "3Z-4k7-2k2-1k");
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoIngresso), "Non Configurato");
         EXPECT_EQ(r.text(Ds::Ingressi, 3, I::TipoIngresso), "Non Configurato");
         EXPECT_EQ(r.text(Ds::Ingressi, 4, I::TipoIngresso), "No-EOL");
       }},
      {"function byte in either case; an unknown byte keeps the function",
       4,
       {{0, 'a'}, {1, 'Q'}, {2, '-'}},
       'Q',
       [](SectionRig& r) {
         EXPECT_EQ(r.text(Ds::Ingressi, 1, I::FuncIngresso), "Allarme istantaneo");
         // 'Q' matches no function, so input 2 keeps its text, while '-' reads as "Panico
         // silenzioso 24h".
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::FuncIngresso), kUnchanged);
         EXPECT_EQ(r.text(Ds::Ingressi, 3, I::FuncIngresso), "Panico silenzioso 24h");
       }},
      {"call kinds: an unknown or wrong-case character reads as \"-\"",
       7,
       {{8, 'S'}, {9, 'x'}, {10, 't'}, {11, 'V'}, {15, 'T'}},
       '-',
       [](SectionRig& r) {
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoChiamataTel1), "SMS");
         // Call kinds are matched exactly: 'x' and lowercase 't' both read as "-", and 'T' reads
         // as "Voce + SMS".
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoChiamataTel2), "-");
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoChiamataTel3), "-");
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoChiamataTel4), "Voce");
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoChiamataTel8), "Voce + SMS");
       }},
      {"message numbers name record number + 1; none there keeps the text",
       8,
       {{0, 0}, {1, 3}, {2, 0x01}, {3, 0xF4}, {510, 0}, {511, 186}},
       0,
       [](SectionRig& r) {
         // Bytes 0 and 1 give 3, which names message record 4.
         EXPECT_EQ(r.number(Ds::Ingressi, 1, I::IMsg1), 3);
         EXPECT_EQ(r.text(Ds::Ingressi, 1, I::Msg1),
                   r.text(Ds::Messaggi, 4, model::f::Messaggi::Messaggio));
         // Bytes 2 and 3 give 0x01F4, which is 500; there is no message record 501, so the text
         // stays as it was.
         EXPECT_EQ(r.number(Ds::Ingressi, 1, I::IMsg2), 500);
         EXPECT_EQ(r.text(Ds::Ingressi, 1, I::Msg2), kUnchanged);
         EXPECT_EQ(r.text(Ds::Ingressi, 64, I::Msg4),
                   r.text(Ds::Messaggi, 187, model::f::Messaggi::Messaggio));
       }},
      {"siren: an unknown byte keeps the choice",
       9,
       {{0, 'I'}, {1, 'e'}, {2, 'x'}},
       'x',
       [](SectionRig& r) {
         // Siren bytes are matched ignoring case, so 'e' reads as Esterna.
         EXPECT_EQ(r.text(Ds::Ingressi, 1, I::AttSirIngresso), "Interna");
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::AttSirIngresso), "Esterna");
         EXPECT_EQ(r.text(Ds::Ingressi, 3, I::AttSirIngresso), kUnchanged);
       }},
      {"bit maps and adaptation values (tenths)",
       11,
       {{1, 0x01}, {32, 0x01}, {47, 0x80}, {48, 2}, {55, 25}},
       0,
       [](SectionRig& r) {
         EXPECT_TRUE(r.flag(Ds::Ingressi, 9, I::BloccoEx));
         EXPECT_FALSE(r.flag(Ds::Ingressi, 8, I::BloccoEx));
         EXPECT_FALSE(r.flag(Ds::Ingressi, 9, I::Test));
         // Bit 0 of byte 32 is set, which means N.O. for input 1; a clear bit means N.C.
         EXPECT_EQ(r.text(Ds::Ingressi, 1, I::TipoNc), "N.O.");
         EXPECT_EQ(r.text(Ds::Ingressi, 2, I::TipoNc), "N.C.");
         EXPECT_TRUE(r.flag(Ds::Ingressi, 64, I::Reinclusion));
         // Adaptation bytes are multiplied by ten on reading, so 2 reads as 20 and 25 as 250.
         EXPECT_EQ(r.number(Ds::Adattamento, 1, model::f::Adattamento::Adattamento), 20);
         EXPECT_EQ(r.number(Ds::Adattamento, 8, model::f::Adattamento::Adattamento), 250);
       }},
      {"pulse counts and entry times as unsigned bytes",
       12,
       {{0, 0xFF}, {63, 1}},
       0,
       [](SectionRig& r) {
         // Bytes are read unsigned, so 0xFF is 255, not -1.
         EXPECT_EQ(r.number(Ds::Ingressi, 1, I::ImpulsiIngresso), 255);
         EXPECT_EQ(r.number(Ds::Ingressi, 64, I::ImpulsiIngresso), 1);
       }},
  };
  for (const ReadCase& c : cases) {
    SectionRig rig;
    // Every read starts from the marker text in these four fields, so a check can see which of
    // them the read left alone.
    rig.forEach(Ds::Ingressi, [](engine::DataSet& t) {
      for (int f : {I::FuncIngresso, I::AttSirIngresso, I::Msg1, I::Msg2})
        t.setString(f, kUnchanged);
    });
    rig.receive(c.command,
                bytesOf(commandInfo(c.command)->pages * rig.pageSize(c.command), c.fill, c.bytes));
    // SCOPED_TRACE tags each failure inside the check lambda with the case's description.
    SCOPED_TRACE(c.what);
    c.check(rig);
  }
}

TEST(InputCodecs, LinkedUser) {
  // Users of a 64-user model and of a 32-user model; the panel names users 5, 0, 65 and 40.
  for (int model : {3, 1}) {
    SectionRig rig(model);
    // Only user 5 gets a known name to look for in the linked input.
    rig.set(Ds::Utenti, 5, model::f::Utenti::Nome, QStringLiteral("Quinto"));
    rig.forEach(Ds::Ingressi, [](engine::DataSet& t) {
      t.setString(I::LinkUser, kUnchanged);
      t.setInt(I::LinkUserID, 99);
    });
    // Moving the users' cursor to record 2 lets the last check see that the read puts it back.
    rig.dm[Ds::Utenti].setRecNo(2);
    // Page 1 of command 5 holds input n's linked user at byte 63 + n: input 1 names user 5, input
    // 2 user 0, input 3 user 65 and input 4 user 40.
    rig.receive(5, bytesOf(128, 0, {{64, 5}, {65, 0}, {66, 65}, {67, 40}}));
    SCOPED_TRACE(model);
    EXPECT_EQ(rig.text(Ds::Ingressi, 1, I::LinkUser), "Quinto");
    EXPECT_EQ(rig.number(Ds::Ingressi, 1, I::LinkUserID), 5);
    // User 0 and user 65 exist in neither model, so inputs 2 and 3 keep both the marker text and
    // id 99.
    for (int n : {2, 3}) {
      EXPECT_EQ(rig.text(Ds::Ingressi, n, I::LinkUser), kUnchanged);
      EXPECT_EQ(rig.number(Ds::Ingressi, n, I::LinkUserID), 99);
    }
    // User 40 exists only in the 64-user model; the other model must not take another name.
    if (model == 3) {
      EXPECT_EQ(rig.number(Ds::Ingressi, 4, I::LinkUserID), 40);
    } else {
      EXPECT_EQ(rig.text(Ds::Ingressi, 4, I::LinkUser), kUnchanged);
      EXPECT_EQ(rig.number(Ds::Ingressi, 4, I::LinkUserID), 99);
    }
    EXPECT_EQ(rig.dm[Ds::Utenti].recNo(), 2) << "the current user is restored";
  }
}

TEST(InputCodecs, AdaptationRoundTripLosesTheUnits) {
  SectionRig rig;
  rig.set(Ds::Adattamento, 1, model::f::Adattamento::Adattamento, 25);
  // Byte 48 is adaptation record 1, so 25 is sent as 2.
  EXPECT_EQ(quint8(rig.send(11)[48]), 2);
  // Feeds back the page the simulated panel holds after the send, so 2 returns as 20 and the units
  // digit is gone.
  rig.receive(11, rig.panel.page(11, 0));
  EXPECT_EQ(rig.number(Ds::Adattamento, 1, model::f::Adattamento::Adattamento), 20);
}

TEST(InputCodecs, Command11WithoutAModel) {
  SectionRig rig;
  rig.set(Ds::Ingressi, 1, I::TipoNc, QStringLiteral("N.O."));
  rig.set(Ds::Ingressi, 1, I::Reinclusion, true);
  rig.set(Ds::Ingressi, 2, I::BloccoEx, true);
  rig.set(Ds::Adattamento, 1, model::f::Adattamento::Adattamento, 70);
  // An empty TipoCentrale gives system type 0.
  rig.set(Ds::Velmora, 1, model::f::Velmora::TipoCentrale, QString());
  ASSERT_EQ(model::getSystemType(rig.dm), 0);

  const QByteArray sent = rig.send(11);
  // Without a model, the section is 32 bytes: four maps of eight bytes each.
  ASSERT_EQ(sent.size(), 32);
  // Input 2's BloccoEx sets bit 1 of byte 0.
  EXPECT_EQ(quint8(sent[0]), 0x02);
  EXPECT_EQ(quint8(sent[24]), 0x00) << "no contact kinds, reinclusions or adaptation values";

  // The answer carries only the four first maps: the rest is never taken from it.
  const QString kind2 = rig.text(Ds::Ingressi, 2, I::TipoNc);
  const bool reinclusion2 = rig.flag(Ds::Ingressi, 2, I::Reinclusion);
  // Every bit of the answer is set, so any field the read took from it would change.
  rig.receive(11, bytesOf(64, char(0xFF)));
  EXPECT_TRUE(rig.flag(Ds::Ingressi, 1, I::BloccoEx));
  EXPECT_TRUE(rig.flag(Ds::Ingressi, 64, I::AutoEx));
  EXPECT_EQ(rig.text(Ds::Ingressi, 2, I::TipoNc), kind2);
  EXPECT_EQ(rig.flag(Ds::Ingressi, 2, I::Reinclusion), reinclusion2);
  EXPECT_EQ(rig.number(Ds::Adattamento, 1, model::f::Adattamento::Adattamento), 70);
}

TEST(InputCodecs, SectionBrokenOffBeforeItsLastPageChangesNothing) {
  // Each of these commands has more than one page.
  for (int command : {5, 7, 8}) {
    SectionRig rig;
    // The fields are reset to values that an all-'S' page would change: 'S' is 0x53, so its bit 0
    // would set Pz1, 'S' is the SMS call kind, and a pair of 'S' bytes gives message number
    // 0x5353.
    rig.forEach(Ds::Ingressi, [](engine::DataSet& t) {
      t.setBool(I::Pz1, false);
      t.setString(I::TipoChiamataTel1, QStringLiteral("-"));
      t.setInt(I::IMsg1, 0);
    });
    const int pages = commandInfo(command)->pages;
    for (int p = 0; p < pages; ++p) rig.panel.setPage(command, p, bytesOf(64, 'S'));
    // Every page but the last is logged in, and the loop below checks that none of them reached
    // the tables.
    for (int p = 0; p < pages - 1; ++p) EXPECT_EQ(rig.dispatcher.logIn(command, p, 0), kDone);
    for (int n = 1; n <= 64; ++n) {
      ASSERT_FALSE(rig.flag(Ds::Ingressi, n, I::Pz1)) << command;
      ASSERT_EQ(rig.text(Ds::Ingressi, n, I::TipoChiamataTel1), "-") << command;
      ASSERT_EQ(rig.number(Ds::Ingressi, n, I::IMsg1), 0) << command;
    }
  }
}

TEST(InputCodecs, EntryTimesApplyPageByPage) {
  SectionRig rig;
  rig.set(Ds::Ingressi, 1, I::CicliEsclusione, 4);
  rig.panel.setPage(10, 0, bytesOf(64, 0, {{0, 33}}));
  // Only page 0 of command 10's two pages is logged in.
  ASSERT_EQ(rig.dispatcher.logIn(10, 0, 0), kDone);
  // Page 1 never arrives: page 0's entry times are in, the exclusion cycles untouched.
  EXPECT_EQ(rig.number(Ds::Ingressi, 1, I::TimeInIngresso), 33);
  // Unlike the sections above, command 10 applies page 0's entry times without waiting for page 1.
  EXPECT_EQ(rig.number(Ds::Ingressi, 1, I::CicliEsclusione), 4);
}
