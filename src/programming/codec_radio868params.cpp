// Codec of the 868 MHz device parameters section (62): 38 blocks of 128 bytes, one per
// parameter, device n owning byte n - 1 of every block; the last four blocks carry the
// device's scenario flags, one bit per scenario record.
#include "radio_sections.h"

#include "model/fields.h"

namespace velmora::programming {

namespace d8 = model::f::DeviceRadio800;
namespace sc = model::f::Scenary;
using model::Ds;
using namespace bytes;

namespace {

constexpr int kDevices = 120;
constexpr int kBlockBytes = 128;
constexpr int kPagesRead = 75; // the transfer asks for pages 0 to 74

enum class Enc { Number, Flag, Bits8, Leds, Scenary };
struct Block {
  Enc enc;
  int field;      // the first field of a bit set; the scenario field for Scenary
  int extra = -1; // Leds: the field of bit 4, if any
};

constexpr Block kBlocks[] = {
    {Enc::Number, d8::RemCrt_Switch},
    {Enc::Flag, d8::RemCrt_Led},
    {Enc::Number, d8::RemCrt_Sensibility},
    {Enc::Flag, d8::RemCrt_TestMode},
    {Enc::Flag, d8::RemCrt_PanicOn},
    {Enc::Flag, d8::RemCrt_PanicOff},
    {Enc::Number, d8::RemCrt_User},
    {Enc::Bits8, d8::RemCrt_T1P1},
    {Enc::Bits8, d8::RemCrt_T2P1},
    {Enc::Bits8, d8::RemCrt_T3P1},
    {Enc::Bits8, d8::RemCrt_T4P1},
    {Enc::Number, d8::RemCrt_ONOFF_PRG1},
    {Enc::Number, d8::RemCrt_ONOFF_PRG2},
    {Enc::Number, d8::RemCrt_ONOFF_PRG3},
    {Enc::Number, d8::RemCrt_ONOFF_PRG4},
    {Enc::Number, d8::RemCrt_OutT1},
    {Enc::Number, d8::RemCrt_OutT2},
    {Enc::Number, d8::RemCrt_OutT3},
    {Enc::Number, d8::RemCrt_OutT4},
    {Enc::Number, d8::RemCrt_ONOFF_OUT1},
    {Enc::Number, d8::RemCrt_ONOFF_OUT2},
    {Enc::Number, d8::RemCrt_ONOFF_OUT3},
    {Enc::Number, d8::RemCrt_ONOFF_OUT4},
    {Enc::Leds, d8::RemCrt_T1_Led1, d8::RemCrt_Supervision},
    {Enc::Leds, d8::RemCrt_T2_Led1, d8::RemCrt_Tamper},
    {Enc::Leds, d8::RemCrt_T3_Led1},
    {Enc::Leds, d8::RemCrt_T4_Led1},
    {Enc::Flag, d8::RemCrt_WakeUp},
    {Enc::Flag, d8::RemCrt_DoubleImp},
    {Enc::Flag, d8::RemCrt_Buzzer},
    {Enc::Flag, d8::RemCrt_Sound_Exit},
    {Enc::Flag, d8::RemCrt_Sound_Input},
    {Enc::Flag, d8::RemCrt_Sound_Key},
    {Enc::Flag, d8::RemCrt_Sound_Rfid},
    {Enc::Scenary, sc::Scenary1},
    {Enc::Scenary, sc::Scenary2},
    {Enc::Scenary, sc::Scenary3},
    {Enc::Scenary, sc::Scenary4},
};
constexpr int kBlocksCount = int(std::size(kBlocks));
static_assert(kBlocksCount * kBlockBytes <= kImageBytes + kPageBytes);

// The byte of a device parameter (the device is the current record).
quint8 encodeBlock(const Block& b, model::DataSet& dev, model::DataSet& scen) {
  switch (b.enc) {
  case Enc::Number:
    return number(dev, b.field);
  case Enc::Flag:
    return flag(dev, b.field);
  case Enc::Bits8:
  case Enc::Leds: {
    quint8 v = 0;
    for (int j = 0; j < (b.enc == Enc::Bits8 ? 8 : 4); ++j)
      if (dev.asBool(b.field + j)) v |= quint8(1 << j);
    if (b.extra >= 0 && dev.asBool(b.extra)) v |= 0x10;
    return v;
  }
  case Enc::Scenary: {
    quint8 v = 0;
    const auto c = scen.cloneCursor();
    int s = 0;
    for (c->first(); !c->eof() && s < 8; c->next(), ++s)
      if (c->asBool(b.field)) v |= quint8(1 << s);
    return v;
  }
  }
  return 0;
}

void decodeBlock(const Block& b, model::DataSet& dev, quint8 v) {
  switch (b.enc) {
  case Enc::Number:
    dev.setInt(b.field, v);
    break;
  case Enc::Flag:
    dev.setBool(b.field, v & 1);
    break;
  case Enc::Bits8:
  case Enc::Leds:
    for (int j = 0; j < (b.enc == Enc::Bits8 ? 8 : 4); ++j) dev.setBool(b.field + j, (v >> j) & 1);
    if (b.extra >= 0) dev.setBool(b.extra, v & 0x10);
    break;
  case Enc::Scenary:
    break;
  }
}

class Radio868ParamsCodec final : public SectionCodec {
public:
  int command() const override { return 62; }
  std::vector<Ds> tables() const override { return {Ds::DeviceRadio800, Ds::Scenary}; }
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes>) override {
    model::DataSet& dev = ctx.dm[Ds::DeviceRadio800];
    model::DataSet& scen = ctx.dm[Ds::Scenary];
    radio::Unfiltered all(dev);
    const auto img = ctx.image.bytes();
    const int received = kPagesRead * kPageBytes;
    for (int n = 1; n <= std::min(kDevices, dev.recordCount()); ++n) {
      if (!moveTo(dev, n)) continue;
      dev.edit();
      for (int k = 0; k < kBlocksCount; ++k)
        if (kBlocks[k].enc != Enc::Scenary)
          decodeBlock(kBlocks[k], dev, img[size_t(kBlockBytes * k + n - 1)]);
      dev.post();
      // Scenario flags; a block byte the transfer never received (page 75) leaves them as
      // they are.
      int s = 0;
      for (scen.first(); !scen.eof() && s < 8; scen.next(), ++s) {
        scen.edit();
        for (int k = 34; k < kBlocksCount; ++k) {
          const int at = kBlockBytes * k + n - 1;
          if (at < received) scen.setBool(kBlocks[k].field, (img[size_t(at)] >> s) & 1);
        }
        scen.post();
      }
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    checkPage(page, 2 * kBlocksCount, "radio device parameters");
    model::DataSet& dev = ctx.dm[Ds::DeviceRadio800];
    model::DataSet& scen = ctx.dm[Ds::Scenary];
    radio::Unfiltered all(dev);
    std::fill(p.begin(), p.end(), 0);
    const Block& b = kBlocks[page / 2];
    const int first = page % 2 ? 65 : 1, last = page % 2 ? kDevices : 64;
    for (int n = first; n <= last; ++n) {
      const size_t at = size_t(n - first);
      if (at < p.size() && moveTo(dev, n)) p[at] = encodeBlock(b, dev, scen);
    }
  }
};

} // namespace

void registerRadio868ParamCodecs(CodecRegistry& r) {
  r.add(std::make_unique<Radio868ParamsCodec>());
}

} // namespace velmora::programming
