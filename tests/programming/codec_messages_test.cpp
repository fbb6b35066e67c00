// Message list (52) and vector priority (56) sections both ways.
#include "section2_rig.h"

using namespace velmora;
using model::Ds;
namespace ms = model::f::Messaggi;
namespace v = model::f::Velmora;

// Round-trips section 52, which packs each message as a 16-byte zero-padded word four to a 64-byte
// page, and section 56, which keeps vector priorities in single bytes of one page. Each test fills
// a CodecRig, checks the written pages, then reads them into a fresh rig.
TEST(MessageSections, WordsOfSixteenBytesAndRenumbering) {
  CodecRig r;
  ASSERT_EQ(r.dm[Ds::Messaggi].recordCount(), 187);
  r.set(Ds::Messaggi, 1, {{ms::Messaggio, S("ABCDEFGHIJKLMNOP")}}); // exactly 16
  r.set(Ds::Messaggi, 2, {{ms::Messaggio, S("città")}});
  r.set(Ds::Messaggi, 187, {{ms::Messaggio, S("ULTIMA")}});
  const QList<QByteArray> out = r.write(52);
  // 187 messages plus one padding slot make 188 words of 16 bytes, so 188 / 4 = 47 pages of 64
  // bytes.
  ASSERT_EQ(out.size(), 47);
  // A 16-byte text fills its whole word with no terminator, and 'città' is written one byte per
  // character, with à as 0xE0.
  EXPECT_EQ(out[0].left(32), QByteArray("ABCDEFGHIJKLMNOPcitt\xE0\0\0\0\0\0\0\0\0\0\0\0", 32));
  // Message 187 is word 186 counting from zero, which is the third word (offset 32) of page 186 /
  // 4 = 46.
  EXPECT_EQ(out[46].mid(32, 16), QByteArray("ULTIMA\0\0\0\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(out[46].mid(48), QByteArray(16, '\0')); // slot 188

  CodecRig back;
  // An ID of 900 on record 5 shows that reading renumbers records rather than keeping their IDs.
  back.set(Ds::Messaggi, 5, {{ms::ID, 900}});
  QList<QByteArray> in = out;
  in[0][32] = '\0'; // entry 3 starts with a zero: empty
  back.read(52, in);
  EXPECT_EQ(back.text(Ds::Messaggi, 1, ms::Messaggio), QStringLiteral("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(back.text(Ds::Messaggi, 2, ms::Messaggio), QStringLiteral("città"));
  EXPECT_EQ(back.text(Ds::Messaggi, 3, ms::Messaggio), QString());
  EXPECT_EQ(back.text(Ds::Messaggi, 187, ms::Messaggio), QStringLiteral("ULTIMA"));
  // Each message read gets the ID n - 1 from its position.
  for (int n : {1, 5, 187}) EXPECT_EQ(back.text(Ds::Messaggi, n, ms::ID), QString::number(n - 1));
}

TEST(MessageSections, VectorPriority) {
  CodecRig r;
  auto& m = r.dm.master();
  m.edit();
  m.setInt(v::Net_Priority1, 2);
  m.setInt(v::Net_Priority4, 4);
  m.post();
  // Priority 1 lands in byte 0 and priority 4 in byte 3, and the rest of the 64-byte page stays
  // zero.
  EXPECT_EQ(r.write(56)[0], QByteArray("\x02\x00\x00\x04", 4) + QByteArray(60, '\0'));
  CodecRig back;
  // A four-byte page is enough to read the priorities back.
  back.read(56, {QByteArray("\x03\x01\x00\x02", 4)});
  EXPECT_EQ(back.dm.master().asInt(v::Net_Priority1), 3);
  EXPECT_EQ(back.dm.master().asInt(v::Net_Priority4), 2);
}
