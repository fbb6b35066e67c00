// Peripheral section: enable bits, sound nibbles, LED map, GSM network type and the keypads'
// M1/M2 shortcuts, both ways.
#include "section1_rig.h"

#include "model/fields.h"

using namespace velmora;
using namespace velmora::programming;
using model::Ds;
namespace T = model::f::Tastiere;
namespace P = model::f::Prese;
namespace L = model::f::Leds;

namespace {

// Tests command 2, the peripheral section, through SectionRig. Page 0 packs the enable bits of
// expansions, keypads and readers, the sound bits, the per-reader LED map and, in byte 0, the GSM
// network type. Page 1 carries each keypad's M1 and M2 shortcuts as one byte that names an input,
// or an output with bit 7 set. clearAll turns every enable, sound and LED flag off so a write
// shows only what a test turns on. setLed and led move the Prese cursor first, because Leds holds
// the areas of the current reader, and page writes one page and returns what the panel received.
void clearAll(SectionRig& r) {
  r.forEach(Ds::Tastiere, [](engine::DataSet& t) {
    for (int f = T::Enable; f <= T::Sound4; ++f) t.setBool(f, false);
  });
  r.forEach(Ds::Prese, [&](engine::DataSet& t) {
    for (int f = P::Enable; f <= P::Sound3; ++f) t.setBool(f, false);
    // LEDs are cleared inside the reader loop because each reader has its own Leds records.
    engine::DataSet& leds = r.dm[Ds::Leds];
    for (leds.first(); !leds.eof(); leds.next()) {
      for (int f = L::Led1; f <= L::Led4; ++f) leds.setBool(f, false);
      leds.post();
    }
  });
  for (Ds d : {Ds::ExpIngressi, Ds::ExpUscite, Ds::ExpRadio, Ds::ExpIP})
    r.forEach(d, [](engine::DataSet& t) { t.setBool(2, false); }); // `_Enable`
}

void setLed(SectionRig& r, int reader, int area, int led, bool on) {
  r.dm[Ds::Prese].setRecNo(reader);
  engine::DataSet& leds = r.dm[Ds::Leds];
  leds.setRecNo(area);
  // LEDs 1 to 4 map to consecutive fields starting at L::Led1.
  leds.setBool(L::Led1 + led - 1, on);
  leds.post();
}

bool led(SectionRig& r, int reader, int area, int led) {
  r.dm[Ds::Prese].setRecNo(reader);
  return r.flag(Ds::Leds, area, L::Led1 + led - 1);
}

QByteArray page(SectionRig& r, int p) {
  // A third argument of 1 writes the page; the read tests pass 0.
  EXPECT_EQ(r.dispatcher.logIn(2, p, 1), kDone);
  return r.panel.page(2, p);
}

} // namespace

TEST(PeripheralCodec, WritePage0) {
  SectionRig rig(3);
  clearAll(rig);
  // The type matches regardless of case and is sent as its index in the list, 2.
  rig.set(Ds::ExpGSM, 1, model::f::ExpGSM::GSM_NetworkType, QStringLiteral("ruska3g"));
  rig.set(Ds::ExpIngressi, 1, 2, true);
  rig.set(Ds::ExpIngressi, 7, 2, true);
  rig.set(Ds::ExpIP, 1, 2, true);
  rig.set(Ds::ExpUscite, 4, 2, true);
  rig.set(Ds::ExpRadio, 2, 2, true);
  rig.set(Ds::Tastiere, 8, T::Enable, true);
  rig.set(Ds::Tastiere, 1, T::Sound1, true);
  rig.set(Ds::Tastiere, 2, T::Sound4, true);
  rig.set(Ds::Tastiere, 8, T::Sound2, true);
  rig.set(Ds::Prese, 1, P::Enable, true);
  rig.set(Ds::Prese, 1, P::Sound1, true);
  rig.set(Ds::Prese, 2, P::Sound1, true);
  rig.set(Ds::Prese, 2, P::Sound3, true);
  setLed(rig, 2, 8, 3, true);
  setLed(rig, 8, 1, 4, true);
  const QByteArray b = page(rig, 0);
  // Byte 3 carries input expansions 1 and 7 as bits 0 and 6 (0x41), and byte 19 carries reader 1's
  // enable as bit 0.
  const std::vector<std::pair<int, int>> expected = {
      {0, 2},     {3, 0x41},  {4, 0x01},  {7, 0x08},  {11, 0x80}, {12, 0x18}, {15, 0x02},
      {19, 0x01}, {20, 0x15}, {27, 0x02}, {34, 0x80}, {59, 0x01}, {1, 0},     {60, 0}};
  for (auto [at, v] : expected) EXPECT_EQ(quint8(b[at]), v) << "byte " << at;

  // A network type outside the list goes as 0xFF; without a model byte 0 is 0.
  rig.set(Ds::ExpGSM, 1, model::f::ExpGSM::GSM_NetworkType, QStringLiteral("4G"));
  EXPECT_EQ(quint8(page(rig, 0)[0]), 0xFF);
  rig.set(Ds::Velmora, 1, model::f::Velmora::TipoCentrale, QString());
  // Clearing TipoCentrale leaves the rig without a model.
  EXPECT_EQ(quint8(page(rig, 0)[0]), 0);
}

TEST(PeripheralCodec, ReadPage0) {
  SectionRig rig(3);
  // Sound3 is set on every keypad first, so the read is seen to clear it.
  rig.forEach(Ds::Tastiere, [](engine::DataSet& t) { t.setBool(T::Sound3, true); });
  QByteArray b(64, '\0');
  b[0] = 1;
  b[3] = char(0x41);
  b[12] = char(0x18);
  b[20] = char(0x15);
  // Bit 7 of byte 19 enables reader 8, just as bit 0 enabled reader 1 in the write.
  b[19] = char(0x80);
  b[27] = char(0xFF);
  b[34] = char(0x80);
  b[59] = 0x01;
  rig.panel.setPage(2, 0, b);
  ASSERT_EQ(rig.dispatcher.logIn(2, 0, 0), kDone);
  // Index 1 of the network list reads as "RUSKAGPRS".
  EXPECT_EQ(rig.text(Ds::ExpGSM, 1, model::f::ExpGSM::GSM_NetworkType), "RUSKAGPRS");
  EXPECT_TRUE(rig.flag(Ds::ExpIngressi, 1, 2));
  EXPECT_FALSE(rig.flag(Ds::ExpIngressi, 2, 2));
  EXPECT_TRUE(rig.flag(Ds::ExpIngressi, 7, 2));
  EXPECT_TRUE(rig.flag(Ds::Tastiere, 1, T::Sound1));
  EXPECT_FALSE(rig.flag(Ds::Tastiere, 1, T::Sound3));
  EXPECT_TRUE(rig.flag(Ds::Tastiere, 2, T::Sound4));
  EXPECT_TRUE(rig.flag(Ds::Prese, 1, P::Sound1));
  EXPECT_FALSE(rig.flag(Ds::Prese, 1, P::Sound2));
  EXPECT_TRUE(rig.flag(Ds::Prese, 2, P::Sound3));
  EXPECT_TRUE(rig.flag(Ds::Prese, 8, P::Enable));
  EXPECT_FALSE(rig.flag(Ds::Prese, 7, P::Enable));
  EXPECT_TRUE(rig.flag(Ds::ExpRadio, 2, 2));
  EXPECT_TRUE(led(rig, 2, 8, 3));
  EXPECT_FALSE(led(rig, 2, 7, 3));
  EXPECT_TRUE(led(rig, 8, 1, 4));
  EXPECT_FALSE(led(rig, 8, 1, 3));
}

TEST(PeripheralCodec, UnknownNetworkTypeFailsBeforeAnyChange) {
  SectionRig rig(3);
  clearAll(rig);
  // Byte 0 is 3, which is not an index of the list; every other byte sets all bits.
  rig.panel.setPage(2, 0, bytesOf(64, char(0xFF), {{0, 3}}));
  EXPECT_EQ(rig.dispatcher.logIn(2, 0, 0), kFailed);
  // The failed read leaves the flags that clearAll turned off still off, and the network type
  // still "OFF".
  EXPECT_FALSE(rig.flag(Ds::ExpIngressi, 1, 2));
  EXPECT_EQ(rig.text(Ds::ExpGSM, 1, model::f::ExpGSM::GSM_NetworkType), "OFF");
  // Without a model the byte is not read at all.
  rig.set(Ds::Velmora, 1, model::f::Velmora::TipoCentrale, QString());
  // Without a model, byte 0 is skipped, so the same page reads and sets the enable flags from the
  // 0xFF bytes.
  EXPECT_EQ(rig.dispatcher.logIn(2, 0, 0), kDone);
  EXPECT_TRUE(rig.flag(Ds::ExpIngressi, 1, 2));
}

TEST(PeripheralCodec, ShortcutsBothWays) {
  SectionRig rig(3);
  namespace I = model::f::Ingressi;
  namespace O = model::f::Uscite;
  rig.set(Ds::Ingressi, 3, I::Nome, QStringLiteral("Porta"));
  rig.set(Ds::Uscite, 2, O::Nome, QStringLiteral("Sirena"));
  rig.set(Ds::Ingressi, 5, I::Nome, QStringLiteral("Doppio"));
  rig.set(Ds::Uscite, 4, O::Nome, QStringLiteral("Doppio"));
  rig.set(Ds::Ingressi, 10, I::Nome, QString());
  // An output is sent as 0x80 plus its number, and a name that both an input and an output use
  // goes as the output. Matching is case-sensitive, and an empty name matches nothing even though
  // input 10 has no name.
  const std::vector<std::pair<QString, int>> names = {
      {"Porta", 3}, {"Sirena", 0x82}, {"Doppio", 0x84}, {"porta", 0}, {"", 0}, {"nessuno", 0}};
  // Keypad i / 2 + 1 gets names[i] as M1 for even i and as M2 for odd i, so byte i of page 1 is
  // its code, and eight keypads fill bytes 0 to 15.
  for (size_t i = 0; i < names.size(); ++i)
    rig.set(Ds::Tastiere, int(i / 2 + 1), i % 2 ? T::M2 : T::M1, names[i].first);
  const QByteArray b = page(rig, 1);
  for (size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(quint8(b[int(i)]), names[i].second) << names[i].first.toStdString();
  EXPECT_EQ(b.mid(16), QByteArray(48, '\0'));

  rig.forEach(Ds::Tastiere, [](engine::DataSet& t) {
    t.setString(T::M1, QStringLiteral("old"));
    t.setString(T::M2, QStringLiteral("old"));
  });
  // Output 18 and input 65 do not exist in this model.
  rig.panel.setPage(2, 1, bytesOf(64, 0, {{0, 5}, {1, 0x84}, {2, 0}, {3, 0x80 | 18}, {4, 65}}));
  ASSERT_EQ(rig.dispatcher.logIn(2, 1, 0), kDone);
  EXPECT_EQ(rig.text(Ds::Tastiere, 1, T::M1), "Doppio");
  EXPECT_EQ(rig.text(Ds::Tastiere, 1, T::M2), "Doppio");
  // A zero byte, or a number the model lacks, leaves the old text in place.
  for (auto [k, f] : {std::pair{2, T::M1}, std::pair{2, T::M2}, std::pair{3, T::M1}})
    EXPECT_EQ(rig.text(Ds::Tastiere, k, f), "old");
}

TEST(PeripheralCodec, NinthKeypadIsNotCarried) {
  SectionRig rig(3);
  engine::DataSet& keypads = rig.dm[Ds::Tastiere];
  // With the insert check removed, a ninth keypad can be added past the model's limit.
  keypads.behaviour().beforeInsert = nullptr; // past the model's keypad limit
  ASSERT_TRUE(keypads.append());
  keypads.setInt(T::ID, 9);
  keypads.setBool(T::Enable, true);
  keypads.setBool(T::Sound1, true);
  keypads.post();
  ASSERT_EQ(keypads.recordCount(), 9);
  // Byte 0 is 0, a valid network index, and every other byte sets all bits.
  rig.panel.setPage(2, 0, bytesOf(64, char(0xFF), {{0, 0}}));
  ASSERT_EQ(rig.dispatcher.logIn(2, 0, 0), kDone);
  EXPECT_TRUE(rig.flag(Ds::Tastiere, 8, T::Enable));
  // Keypad 9's Enable reads false while its Sound1 stays true, even though every other byte of the
  // page is 0xFF.
  EXPECT_FALSE(rig.flag(Ds::Tastiere, 9, T::Enable));
  EXPECT_TRUE(rig.flag(Ds::Tastiere, 9, T::Sound1));
}
