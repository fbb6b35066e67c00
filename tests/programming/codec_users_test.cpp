// User sections: names as bytes, areas, groups and kinds, and the user codes with the
// installer and reset codes in four- and six-digit mode, for 32- and 64-user models.
#include "section1_rig.h"

#include "model/fields.h"

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace U = model::f::Utenti;
namespace V = model::f::Velmora;

namespace {

void setCodeLength(SectionRig& r, int value) {
  // The cases use 1 for four-digit codes and 0 for six-digit codes.
  r.set(Ds::ParVari, 1, model::f::ParVari::Lunghezza_codici, value);
}

void setSystemCodes(SectionRig& r, const QString& installer, const QString& reset) {
  // Both system codes live on the master record, and the write checks read them back from there.
  engine::DataSet& m = r.dm.master();
  m.setString(V::PswInstallatore, installer);
  m.setString(V::PswReset, reset);
  m.post();
}

// The 396 bytes of the code section with the given slots (1-based) set.
QByteArray codeSection(std::vector<std::pair<int, QByteArray>> bySlot, char fill = '-') {
  // Each slot is six bytes and 66 slots fill the 396 bytes. Slot s starts at 6 * (s - 1), so slot
  // 65 is at 384, slot 66 at 390, and unset slots keep the fill.
  QByteArray b(396, fill);
  for (auto& [s, bytes] : bySlot) b.replace(6 * (s - 1), bytes.size(), bytes);
  return b;
}

} // namespace

TEST(UserCodecs, NamesAsBytes) {
  SectionRig rig(3);
  rig.set(Ds::Utenti, 1, U::Nome, QStringLiteral("Anna"));
  rig.set(Ds::Utenti, 2, U::Nome, QStringLiteral("ABCDEFGHIJKLMNOP")); // 16: no zero after
  rig.set(Ds::Utenti, 3, U::Nome, QString(QChar(0x20AC)) + QStringLiteral("uro\u00E8")); // > 255
  rig.set(Ds::Utenti, 64, U::Nome, QStringLiteral("Z"));
  // There are sixteen bytes per user and 64 users for model 3, so user 64 starts at 1008.
  const QByteArray sent = rig.send(24);
  ASSERT_EQ(sent.size(), 1024);
  EXPECT_EQ(sent.mid(0, 16), QByteArray("Anna", 4) + QByteArray(12, '\0'));
  EXPECT_EQ(sent.mid(16, 16), QByteArray("ABCDEFGHIJKLMNOP"));
  // A character above 255 keeps only its low byte, so U+20AC goes as 0xAC, while è goes as 0xE8.
  EXPECT_EQ(sent.mid(32, 5), QByteArray("\xACuro\xE8"));
  EXPECT_EQ(sent.mid(1008, 2), QByteArray("Z\0", 2));

  // A zero byte in the middle joins the two halves; bytes above 127 read as their codes.
  QByteArray names(1024, '\0');
  names.replace(0, 7, QByteArray("Ma\0rio\0", 7));
  names.replace(16, 16, QByteArray("ABCDEFGHIJKLMNOP"));
  names.replace(32, 2, QByteArray("\xE8\xFF"));
  // The zero inside Ma\0rio is dropped rather than ending the name, and the page of zeros leaves
  // user 64 empty.
  rig.receive(24, names);
  EXPECT_EQ(rig.text(Ds::Utenti, 1, U::Nome), "Mario");
  EXPECT_EQ(rig.text(Ds::Utenti, 2, U::Nome), "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(rig.text(Ds::Utenti, 3, U::Nome), QStringLiteral("\u00E8\u00FF"));
  EXPECT_EQ(rig.text(Ds::Utenti, 64, U::Nome), "");
}

TEST(UserCodecs, NamePagesOfA32UserModelAndWithoutAModel) {
  SectionRig rig(1);
  rig.forEach(Ds::Utenti, [](engine::DataSet& t) { t.setString(U::Nome, QStringLiteral("X")); });
  QByteArray sent = rig.send(24);
  // User 32 is the last one with a name, at 31 * 16. All 1024 bytes are still sent, with the
  // second half zero.
  EXPECT_EQ(sent.mid(31 * 16, 2), QByteArray("X\0", 2));
  EXPECT_EQ(sent.mid(8 * 64), QByteArray(8 * 64, '\0')) << "pages 8 to 15 are zeros";
  // With no panel type set, the whole section goes as zeros.
  rig.set(Ds::Velmora, 1, V::TipoCentrale, QString());
  EXPECT_EQ(rig.send(24), QByteArray(1024, '\0'));
}

TEST(UserCodecs, AreasGroupsAndKinds) {
  SectionRig rig(3);
  rig.forEach(Ds::Utenti, [](engine::DataSet& t) {
    // Clears every flag from Pz1 to Grp8, so only the flags set below count.
    for (int f = U::Pz1; f <= U::Grp8; ++f) t.setBool(f, false);
  });
  rig.set(Ds::Utenti, 2, U::Pz1, true);
  rig.set(Ds::Utenti, 2, U::Pz8, true);
  rig.set(Ds::Utenti, 64, U::Grp4, true);
  rig.set(Ds::Utenti, 64, U::Grp5, true); // not carried
  rig.set(Ds::Utenti, 1, U::TipolUtenti, QStringLiteral("master"));
  rig.set(Ds::Utenti, 2, U::TipolUtenti, QStringLiteral("Codice vacanza"));
  rig.set(Ds::Utenti, 3, U::TipolUtenti, QStringLiteral("what"));
  // There is one area byte per user, Pz1 in bit 0 and Pz8 in bit 7, so user 2 gives 0x81.
  EXPECT_EQ(quint8(rig.send(25)[1]), 0x81);
  // User 64 is byte 63 and Grp4 is bit 3, giving 0x08. Grp5 adds nothing.
  EXPECT_EQ(quint8(rig.send(26)[63]), 0x08);
  const QByteArray kinds = rig.send(27);
  // Kinds are one letter per user. master goes as M and Codice vacanza as H, while a text outside
  // the list, like what, goes as a space.
  EXPECT_EQ(kinds.left(4), QByteArray("MH  "));

  rig.receive(25, bytesOf(64, 0, {{0, 0x80}}));
  rig.receive(26, bytesOf(64, 0, {{0, 0xFF}}));
  // Letters are matched case-sensitively. U reads as Utente Inserimento e Disinserimento, but u,
  // like a zero byte, reads as Non Configurato.
  rig.receive(27, bytesOf(64, ' ', {{0, 'U'}, {1, 'u'}, {2, 0}, {3, 'C'}}));
  EXPECT_TRUE(rig.flag(Ds::Utenti, 1, U::Pz8));
  EXPECT_FALSE(rig.flag(Ds::Utenti, 2, U::Pz1));
  EXPECT_TRUE(rig.flag(Ds::Utenti, 1, U::Grp4));
  // Grp5 stays false even after 0xFF, since it is not carried.
  EXPECT_FALSE(rig.flag(Ds::Utenti, 1, U::Grp5));
  EXPECT_EQ(rig.text(Ds::Utenti, 1, U::TipolUtenti), "Utente Inserimento e Disinserimento");
  EXPECT_EQ(rig.text(Ds::Utenti, 2, U::TipolUtenti), "Non Configurato") << "compared exactly";
  EXPECT_EQ(rig.text(Ds::Utenti, 3, U::TipolUtenti), "Non Configurato");
  EXPECT_EQ(rig.text(Ds::Utenti, 4, U::TipolUtenti), "Utente attiva uscite");
}

TEST(UserCodecs, WriteCodes) {
  struct Case {
    const char* what;
    int model;
    int codeLength; // 1: four digits
    QString user1, installer, reset;
    // expected: page, offset, bytes
    std::vector<std::tuple<int, int, QByteArray>> bytes;
    QString installerAfter, resetAfter;
  };
  // Six-digit mode pads a short user code with '-' and a short reset code with zeros. Four-digit
  // mode cuts codes to four digits and fills the rest with zeros, or with '-' when a code is
  // shorter. A wrong-length installer code brings in defaults, which are also stored.
  const std::vector<Case> cases = {
      {"six digits, 64 users: only page 10 carries the system codes",
       3,
       0,
       "1234",
       "111111",
       "2222",
       {{0, 0, "1234--"},
        {5, 24, "------------"},
        {10, 0, "------------------------"},
        {10, 24, QByteArray("1111112222\0\0", 12)}},
       "111111",
       "2222"},
      {"six digits, 32 users: pages 5 to 10 carry them; slots 33 and 34 keep '-'",
       1,
       0,
       "123456",
       "111111",
       "222222",
       {{0, 0, "123456"},
        {5, 12, "------------"},
        {5, 24, "111111222222"},
        {6, 0, "------"},
        {6, 24, "111111222222"},
        {10, 24, "111111222222"},
        {4, 24, "------"}},
       "111111",
       "222222"},
      {"a four-digit installer in six-digit mode takes both defaults",
       1,
       0,
       "",
       "1234",
       "9999",
       {{0, 0, "------"}, {10, 24, "461937725081"}},
       "461937",
       "725081"},
      {"four digits: fifth and sixth bytes 0, or '-' past a short code",
       1,
       1,
       "123456",
       "4321",
       "567890",
       {{0, 0, QByteArray("1234\0\0", 6)},
        {10, 24,
         QByteArray("4321\0\0"
                    "5678\0\0",
                    12)}},
       "4321",
       "567890"},
      {"four digits: an installer of another length becomes 6283",
       3,
       1,
       "12",
       "123456",
       "77",
       {{0, 0, "12----"},
        {10, 24,
         QByteArray("6283\0\0"
                    "77\0\0\0\0",
                    12)}},
       "6283",
       "77"},
  };
  for (const Case& c : cases) {
    SectionRig rig(c.model);
    setCodeLength(rig, c.codeLength);
    rig.set(Ds::Utenti, 1, U::Codice, c.user1);
    setSystemCodes(rig, c.installer, c.reset);
    // Command 28 is eleven pages of 36 bytes, so page p byte a sits at 36 * p + a.
    const QByteArray sent = rig.send(28);
    ASSERT_EQ(sent.size(), 396) << c.what;
    for (auto& [page, at, bytes] : c.bytes)
      EXPECT_EQ(sent.mid(36 * page + at, bytes.size()).toHex(), bytes.toHex())
          << c.what << ", page " << page << " byte " << at;
    // Writing can change the stored system codes: the defaults picked for a wrong-length installer
    // are saved back to the master.
    EXPECT_EQ(rig.dm.master().asString(V::PswInstallatore), c.installerAfter) << c.what;
    EXPECT_EQ(rig.dm.master().asString(V::PswReset), c.resetAfter) << c.what;
  }
}

TEST(UserCodecs, ReadCodes) {
  struct Case {
    const char* what;
    QByteArray slot1, installer, reset;
    QString code1, installerAfter, resetAfter;
    // Expected Lunghezza_codici after reading: 1 when the system codes are four digits followed by
    // zeros, else 0.
    int codeLength;
  };
  const std::vector<Case> cases = {
      {"six digits", "123456", "987654", "123123", "123456", "987654", "123123", 0},
      {"four digits then two zeros", QByteArray("1234\0\0", 6), "987654", "12312\0", "1234--",
       "987654", "old-r", 0},
      {"a four-digit code with '-' after it reads as no code", "1234--", "987654", "123123",
       "------", "987654", "123123", 0},
      {"six zero bytes", QByteArray(6, '\0'), "987654", "123123", "------", "987654", "123123", 0},
      // Four-digit system codes followed by zeros are the panel's codes in four-digit mode.
      {"four-digit mode", QByteArray("4321\0\0", 6), QByteArray("6283\0\0", 6),
       QByteArray("5555\0\0", 6), "4321--", "6283", "5555", 1},
      {"four-digit mode, installer not digits", "111111", QByteArray("62a3\0\0", 6),
       QByteArray("55\0\0\0\0", 6), "111111", "old-i", "old-r", 1},
  };
  for (const Case& c : cases) {
    SectionRig rig(3);
    // The length starts at 5, which is neither 0 nor 1, so each case shows the value that reading
    // sets.
    setCodeLength(rig, 5);
    setSystemCodes(rig, "old-i", "old-r");
    rig.receive(28,
                codeSection({{1, c.slot1}, {2, "12345\x01"}, {65, c.installer}, {66, c.reset}}));
    EXPECT_EQ(rig.text(Ds::Utenti, 1, U::Codice), c.code1) << c.what;
    EXPECT_EQ(rig.text(Ds::Utenti, 2, U::Codice), "------") << c.what;
    EXPECT_EQ(rig.text(Ds::Utenti, 3, U::Codice), "------") << c.what;
    EXPECT_EQ(rig.dm.master().asString(V::PswInstallatore), c.installerAfter) << c.what;
    EXPECT_EQ(rig.dm.master().asString(V::PswReset), c.resetAfter) << c.what;
    EXPECT_EQ(rig.number(Ds::ParVari, 1, model::f::ParVari::Lunghezza_codici), c.codeLength)
        << c.what;
  }
}

TEST(UserCodecs, MultiPageSectionsBrokenOffChangeNothing) {
  SectionRig rig(3);
  rig.set(Ds::Utenti, 1, U::Nome, QStringLiteral("Anna"));
  rig.set(Ds::Utenti, 1, U::Codice, QStringLiteral("111111"));
  for (int c : {24, 28}) {
    // The loop stops one page short of the page count, so neither section is complete.
    const int pages = commandInfo(c)->pages;
    for (int p = 0; p < pages; ++p) rig.panel.setPage(c, p, bytesOf(64, '9'));
    for (int p = 0; p < pages - 1; ++p) EXPECT_EQ(rig.dispatcher.logIn(c, p, 0), kDone);
  }
  // Until the last page arrives, no page read so far changes the tables.
  EXPECT_EQ(rig.text(Ds::Utenti, 1, U::Nome), "Anna");
  EXPECT_EQ(rig.text(Ds::Utenti, 1, U::Codice), "111111");
  // Page 10 is the last page of command 28. Once it arrives, user 1 reads 999999 from the pages of
  // '9' bytes.
  EXPECT_EQ(rig.dispatcher.logIn(28, 10, 0), kDone);
  EXPECT_EQ(rig.text(Ds::Utenti, 1, U::Codice), "999999");
}
