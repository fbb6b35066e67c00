// Codec of the 868 MHz device parameters section (62): 38 blocks of 128 bytes, one per
// parameter, device n owning byte n - 1 of every block; the last four blocks carry the
// device's scenario flags, one bit per scenario record.
#include "radio_sections.h"
#include "section_layout.h"

#include "model/fields.h"

namespace velmora::programming {

namespace d8 = model::f::DeviceRadio800;
namespace sc = model::f::Scenary;
using model::Ds;
using namespace bytes;

namespace {

namespace L = layout;

constexpr int kDevices = 120;
constexpr int kBlockBytes = 128;
constexpr int kPagesRead = 75;    // the transfer asks for pages 0 to 74
constexpr int kSectionPages = 76; // the layout reaches into page 75
constexpr int kScenaryBlock = 34; // blocks 34 to 37: _Scenary1 to _Scenary4

// Parameter k of device n at byte 128 k + n - 1; flags read bit 0; bit sets as listed.
L::Field at(L::Field f, int block) {
  f.offset = kBlockBytes * block;
  return f;
}
const L::Layout& parameters() {
  using namespace d8;
  static const L::Layout l{
      Ds::DeviceRadio800,
      kDevices,
      {},
      {at(L::u8(RemCrt_Switch, 0), 0),
       at(L::flags({RemCrt_Led}, 0), 1),
       at(L::u8(RemCrt_Sensibility, 0), 2),
       at(L::flags({RemCrt_TestMode}, 0), 3),
       at(L::flags({RemCrt_PanicOn}, 0), 4),
       at(L::flags({RemCrt_PanicOff}, 0), 5),
       at(L::u8(RemCrt_User, 0), 6),
       at(L::flags({RemCrt_T1P1, RemCrt_T1P2, RemCrt_T1P3, RemCrt_T1P4, RemCrt_T1P5, RemCrt_T1P6,
                    RemCrt_T1P7, RemCrt_T1P8},
                   0),
          7),
       at(L::flags({RemCrt_T2P1, RemCrt_T2P2, RemCrt_T2P3, RemCrt_T2P4, RemCrt_T2P5, RemCrt_T2P6,
                    RemCrt_T2P7, RemCrt_T2P8},
                   0),
          8),
       at(L::flags({RemCrt_T3P1, RemCrt_T3P2, RemCrt_T3P3, RemCrt_T3P4, RemCrt_T3P5, RemCrt_T3P6,
                    RemCrt_T3P7, RemCrt_T3P8},
                   0),
          9),
       at(L::flags({RemCrt_T4P1, RemCrt_T4P2, RemCrt_T4P3, RemCrt_T4P4, RemCrt_T4P5, RemCrt_T4P6,
                    RemCrt_T4P7, RemCrt_T4P8},
                   0),
          10),
       at(L::u8(RemCrt_ONOFF_PRG1, 0), 11),
       at(L::u8(RemCrt_ONOFF_PRG2, 0), 12),
       at(L::u8(RemCrt_ONOFF_PRG3, 0), 13),
       at(L::u8(RemCrt_ONOFF_PRG4, 0), 14),
       at(L::u8(RemCrt_OutT1, 0), 15),
       at(L::u8(RemCrt_OutT2, 0), 16),
       at(L::u8(RemCrt_OutT3, 0), 17),
       at(L::u8(RemCrt_OutT4, 0), 18),
       at(L::u8(RemCrt_ONOFF_OUT1, 0), 19),
       at(L::u8(RemCrt_ONOFF_OUT2, 0), 20),
       at(L::u8(RemCrt_ONOFF_OUT3, 0), 21),
       at(L::u8(RemCrt_ONOFF_OUT4, 0), 22),
       at(L::flags(
              {RemCrt_T1_Led1, RemCrt_T1_Led2, RemCrt_T1_Led3, RemCrt_T1_Led4, RemCrt_Supervision},
              0),
          23),
       at(L::flags({RemCrt_T2_Led1, RemCrt_T2_Led2, RemCrt_T2_Led3, RemCrt_T2_Led4, RemCrt_Tamper},
                   0),
          24),
       at(L::flags({RemCrt_T3_Led1, RemCrt_T3_Led2, RemCrt_T3_Led3, RemCrt_T3_Led4}, 0), 25),
       at(L::flags({RemCrt_T4_Led1, RemCrt_T4_Led2, RemCrt_T4_Led3, RemCrt_T4_Led4}, 0), 26),
       at(L::flags({RemCrt_WakeUp}, 0), 27),
       at(L::flags({RemCrt_DoubleImp}, 0), 28),
       at(L::flags({RemCrt_Buzzer}, 0), 29),
       at(L::flags({RemCrt_Sound_Exit}, 0), 30),
       at(L::flags({RemCrt_Sound_Input}, 0), 31),
       at(L::flags({RemCrt_Sound_Key}, 0), 32),
       at(L::flags({RemCrt_Sound_Rfid}, 0), 33)}};
  return l;
}

class Radio868ParamsCodec final : public SectionCodec {
public:
  int command() const override { return 62; }
  std::vector<Ds> tables() const override { return {Ds::DeviceRadio800, Ds::Scenary}; }
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes>) override {
    engine::DataSet& dev = ctx.dm[Ds::DeviceRadio800];
    engine::DataSet& scen = ctx.dm[Ds::Scenary];
    radio::Unfiltered all(dev);
    const auto img = std::span<const quint8>(ctx.image.bytes()).first(kPagesRead * kPageBytes);
    L::decode(parameters(), ctx, img);
    // Scenario flags, bit s - 1 for scenario record s; a byte the transfer never received
    // (block 37 of devices 65 and up, on page 75) leaves its flag as it is.
    for (int n = 1; n <= std::min(kDevices, dev.recordCount()); ++n) {
      if (!moveTo(dev, n)) continue;
      int s = 0;
      for (scen.first(); !scen.eof() && s < 8; scen.next(), ++s) {
        scen.edit();
        for (int j = 0; j < 4; ++j) {
          const size_t at = size_t(kBlockBytes * (kScenaryBlock + j) + n - 1);
          if (at < img.size()) scen.setBool(sc::Scenary1 + j, (img[at] >> s) & 1);
        }
        scen.post();
      }
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    checkPage(page, kSectionPages, "radio device parameters");
    // The whole section is built with the first page and sliced for the others.
    if (page == 0 || section_.empty()) build(ctx);
    std::fill(p.begin(), p.end(), 0);
    std::copy_n(section_.begin() + page * kPageBytes, std::min<size_t>(p.size(), kPageBytes),
                p.begin());
  }

private:
  void build(SectionContext& ctx) {
    engine::DataSet& dev = ctx.dm[Ds::DeviceRadio800];
    engine::DataSet& scen = ctx.dm[Ds::Scenary];
    radio::Unfiltered all(dev);
    section_.assign(size_t(kSectionPages * kPageBytes), 0);
    L::encode(parameters(), ctx, section_);
    for (int n = 1; n <= std::min(kDevices, dev.recordCount()); ++n) {
      if (!moveTo(dev, n)) continue;
      const auto c = scen.cloneCursor();
      int s = 0;
      for (c->first(); !c->eof() && s < 8; c->next(), ++s)
        for (int j = 0; j < 4; ++j)
          if (c->asBool(sc::Scenary1 + j))
            section_[size_t(kBlockBytes * (kScenaryBlock + j) + n - 1)] |= quint8(1 << s);
    }
  }
  std::vector<quint8> section_;
};

} // namespace

void registerRadio868ParamCodecs(CodecRegistry& r) {
  r.add(std::make_unique<Radio868ParamsCodec>());
}

} // namespace velmora::programming
