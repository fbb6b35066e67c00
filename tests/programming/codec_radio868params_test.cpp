// 868 MHz device parameters (62): blocks per parameter, bit packing, scenario flags, device 65
// on odd pages and the scenario block the transfer never exchanges.
#include "section2_rig.h"

using namespace velmora;
using model::Ds;
namespace d8 = model::f::DeviceRadio800;
namespace sc = model::f::Scenary;

namespace {
void setScenary(CodecRig& r, int device, int s, int field, bool on) {
  r.dm[Ds::DeviceRadio800].setRecNo(device);
  r.set(Ds::Scenary, s, {{field, on}});
}
bool scenary(CodecRig& r, int device, int s, int field) {
  r.dm[Ds::DeviceRadio800].setRecNo(device);
  r.dm[Ds::Scenary].setRecNo(s);
  return r.dm[Ds::Scenary].asBool(field);
}
} // namespace

TEST(Radio868Parameters, BitPackingBothWays) {
  CodecRig r;
  for (int j = 0; j < 8; ++j)
    r.set(Ds::DeviceRadio800, 1, {{d8::RemCrt_T1P1 + j, j == 2 || j == 7}});
  r.set(Ds::DeviceRadio800, 1, {{d8::RemCrt_Switch, 200}});
  for (int j = 0; j < 4; ++j) r.set(Ds::DeviceRadio800, 65, {{d8::RemCrt_T2_Led1 + j, j == 1}});
  r.set(Ds::DeviceRadio800, 65, {{d8::RemCrt_Tamper, true}, {d8::RemCrt_PanicOn, true}});
  r.set(Ds::DeviceRadio800, 120, {{d8::RemCrt_User, 9}});
  setScenary(r, 2, 1, sc::Scenary2, true);
  setScenary(r, 2, 3, sc::Scenary2, true);
  const QList<QByteArray> out = r.write(62);
  ASSERT_EQ(out.size(), 75);
  EXPECT_EQ(quint8(out[14][0]), 0x84);             // block 7, device 1
  EXPECT_EQ(quint8(out[0][0]), 200);               // block 0, device 1
  EXPECT_EQ(quint8(out[49][0]), 0x12);             // block 24, device 65: led 2 and tamper
  EXPECT_EQ(quint8(out[9][0]), 1);                 // block 4, device 65
  EXPECT_EQ(quint8(out[13][55]), 9);               // block 6, device 120
  EXPECT_EQ(out[13].mid(56), QByteArray(8, '\0')); // devices 121 to 128 do not exist
  EXPECT_EQ(quint8(out[70][1]), 0x05);             // block 35, device 2

  CodecRig back;
  setScenary(back, 70, 1, sc::Scenary4, true); // block 37 of devices 65..120 is never read
  QList<QByteArray> in = out;
  in[46][0] = char(0xE5); // block 23, device 1: bits 5 to 7 are not carried
  back.read(62, in);
  auto& d = back.dm[Ds::DeviceRadio800];
  d.setRecNo(1);
  EXPECT_TRUE(d.asBool(d8::RemCrt_T1P3));
  EXPECT_FALSE(d.asBool(d8::RemCrt_T1P4));
  EXPECT_TRUE(d.asBool(d8::RemCrt_T1_Led1));
  EXPECT_TRUE(d.asBool(d8::RemCrt_T1_Led3));
  EXPECT_FALSE(d.asBool(d8::RemCrt_Supervision));
  EXPECT_EQ(d.asInt(d8::RemCrt_Switch), 200);
  d.setRecNo(65);
  EXPECT_TRUE(d.asBool(d8::RemCrt_Tamper));
  EXPECT_TRUE(d.asBool(d8::RemCrt_PanicOn));
  EXPECT_TRUE(scenary(back, 2, 1, sc::Scenary2));
  EXPECT_FALSE(scenary(back, 2, 2, sc::Scenary2));
  EXPECT_TRUE(scenary(back, 2, 3, sc::Scenary2));
  EXPECT_TRUE(scenary(back, 70, 1, sc::Scenary4));

  for (int j = 0; j < 4; ++j) back.set(Ds::DeviceRadio800, 1, {{d8::RemCrt_T1_Led1 + j, j != 1}});
  back.set(Ds::DeviceRadio800, 1, {{d8::RemCrt_Supervision, false}});
  EXPECT_EQ(quint8(back.write(62)[46][0]), 0x0D); // only the carried bits go back
}
