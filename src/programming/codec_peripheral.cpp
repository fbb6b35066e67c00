// Codec of the peripheral section (command 2): which expansions, modules, keypads and key
// readers are enabled, their sound options, the key readers' LED areas, the GSM network type
// (page 0) and the keypads' M1/M2 shortcuts (page 1). Each page is decoded as it arrives.
// Records are addressed by record number; the section has room for 8 of each kind.
#include "section_codec.h"
#include "table_encodings.h"

#include "model/fields.h"
#include "model/valuelists.h"

namespace velmora::programming {

namespace {

using engine::DataSet;
using model::Ds;

constexpr int kRoom = 8;

// Byte offsets of page 0.
constexpr int kGsmType = 0;
constexpr int kInputExpansions = 3;
constexpr int kLanModules = 4;
constexpr int kOutputExpansions = 7;
constexpr int kKeypads = 11;
constexpr int kKeypadSounds = 12;
constexpr int kKeyReaders = 19;
constexpr int kKeyReaderSounds = 20;
constexpr int kRadioExpansions = 27;
constexpr int kLedMap = 28;

const model::ValueList& networkTypes() {
  static const model::ValueList l{"OFF", "RUSKAGPRS", "RUSKA3G"};
  return l;
}

void post(DataSet& t) {
  if (t.state() != engine::DataSetState::Browse) t.post();
}

// Record n takes bit n - 1 of the byte; records after the eighth are disabled.
void decodeEnables(DataSet& t, int enableField, quint8 byte) {
  int n = 1;
  for (t.first(); !t.eof(); t.next(), ++n) {
    t.setBool(enableField, n <= kRoom && (byte >> (n - 1) & 1));
    post(t);
  }
}

quint8 encodeEnables(DataSet& t, int enableField) {
  quint8 byte = 0;
  int n = 1;
  for (t.first(); !t.eof() && n <= kRoom; t.next(), ++n)
    if (t.asBool(enableField)) byte |= quint8(1u << (n - 1));
  return byte;
}

// The sound nibble of keypad or key reader n (1..8): the odd one of each pair in the high
// nibble of byte at + (n - 1) / 2, the even one in the low nibble.
int soundShift(int n) {
  return n % 2 ? 4 : 0;
}

class PeripheralCodec : public SectionCodec {
public:
  int command() const override { return 2; }
  std::vector<Ds> tables() const override {
    return {Ds::ExpGSM,   Ds::ExpIngressi, Ds::ExpUscite, Ds::Tastiere, Ds::Prese,
            Ds::ExpRadio, Ds::Leds,        Ds::ExpIP,     Ds::Ingressi, Ds::Uscite};
  }

  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> b) override {
    if (page == 0)
      decodePage0(ctx, b);
    else if (page == 1)
      decodePage1(ctx, b);
    else
      throw SectionError("peripheral page out of range");
  }

  void encode(SectionContext& ctx, int page, std::span<quint8> out) override {
    if (out.size() < size_t(kPageBytes)) throw SectionError("peripheral page too short");
    std::fill(out.begin(), out.end(), quint8(0));
    if (page == 0)
      encodePage0(ctx, out);
    else if (page == 1)
      encodePage1(ctx, out);
    else
      throw SectionError("peripheral page out of range");
  }

private:
  static void decodePage0(SectionContext& ctx, std::span<const quint8, kPageBytes> b) {
    if (ctx.systemType != 0) {
      // A code without a list entry fails the page before anything has changed.
      const QString type = networkTypes().at(b[kGsmType]);
      if (type.isEmpty()) throw SectionError("unknown GSM network type");
      DataSet& gsm = ctx.dm[Ds::ExpGSM];
      for (gsm.first(); !gsm.eof(); gsm.next()) {
        gsm.setString(model::f::ExpGSM::GSM_NetworkType, type);
        post(gsm);
      }
    }
    decodeEnables(ctx.dm[Ds::ExpIP], model::f::ExpIP::Enable, b[kLanModules]);
    decodeEnables(ctx.dm[Ds::ExpIngressi], model::f::ExpIngressi::Enable, b[kInputExpansions]);
    decodeEnables(ctx.dm[Ds::ExpUscite], model::f::ExpUscite::Enable, b[kOutputExpansions]);

    namespace T = model::f::Tastiere;
    DataSet& keypads = ctx.dm[Ds::Tastiere];
    int n = 1;
    for (keypads.first(); !keypads.eof(); keypads.next(), ++n) {
      keypads.setBool(T::Enable, n <= kRoom && (b[kKeypads] >> (n - 1) & 1));
      if (n <= kRoom) {
        const quint8 nibble = b[size_t(kKeypadSounds + (n - 1) / 2)] >> soundShift(n);
        for (int s = 0; s < 4; ++s) keypads.setBool(T::Sound1 + s, nibble >> s & 1);
      }
      post(keypads);
    }

    namespace P = model::f::Prese;
    namespace L = model::f::Leds;
    DataSet& readers = ctx.dm[Ds::Prese];
    DataSet& leds = ctx.dm[Ds::Leds];
    n = 1;
    for (readers.first(); !readers.eof(); readers.next(), ++n) {
      readers.setBool(P::Enable, n <= kRoom && (b[kKeyReaders] >> (n - 1) & 1));
      if (n <= kRoom) {
        const quint8 nibble = b[size_t(kKeyReaderSounds + (n - 1) / 2)] >> soundShift(n);
        for (int s = 0; s < 3; ++s) readers.setBool(P::Sound1 + s, nibble >> s & 1);
      }
      post(readers);
    }

    decodeEnables(ctx.dm[Ds::ExpRadio], model::f::ExpRadio::Enable, b[kRadioExpansions]);

    n = 1;
    for (readers.first(); !readers.eof() && n <= kRoom; readers.next(), ++n) {
      int a = 1;
      for (leds.first(); !leds.eof() && a <= kRoom; leds.next(), ++a) {
        for (int l = 0; l < 4; ++l)
          leds.setBool(L::Led1 + l, b[size_t(kLedMap + 4 * (n - 1) + l)] >> (a - 1) & 1);
        post(leds);
      }
    }
  }

  // Each keypad's M1 and M2 name an input (bit 7 clear) or an output (bit 7 set) by record
  // number; 0, or a number past the table, leaves the name as it was.
  static void decodePage1(SectionContext& ctx, std::span<const quint8, kPageBytes> b) {
    namespace T = model::f::Tastiere;
    DataSet& keypads = ctx.dm[Ds::Tastiere];
    const auto inputs = ctx.dm[Ds::Ingressi].cloneCursor();
    const auto outputs = ctx.dm[Ds::Uscite].cloneCursor();
    auto nameOf = [&](quint8 ref) -> QString {
      const int v = ref & 0x7F;
      DataSet& t = ref & 0x80 ? *outputs : *inputs;
      if (v == 0 || v > t.recordCount()) return QString();
      t.setRecNo(v);
      return t.asString(1); // `_Nome` of either table
    };
    int at = 0;
    for (keypads.first(); !keypads.eof() && at + 1 < kPageBytes; keypads.next(), at += 2) {
      for (int k = 0; k < 2; ++k)
        if (const QString name = nameOf(b[size_t(at + k)]); !name.isNull())
          keypads.setString(k ? T::M2 : T::M1, name);
      post(keypads);
    }
  }

  static void encodePage0(SectionContext& ctx, std::span<quint8> out) {
    if (ctx.systemType != 0) {
      DataSet& gsm = ctx.dm[Ds::ExpGSM];
      for (gsm.first(); !gsm.eof(); gsm.next()) {
        const int pos = networkTypes().indexOf(gsm.asString(model::f::ExpGSM::GSM_NetworkType));
        out[kGsmType] = pos < 0 ? 0xFF : quint8(pos);
      }
    }
    out[kLanModules] = encodeEnables(ctx.dm[Ds::ExpIP], model::f::ExpIP::Enable);
    out[kInputExpansions] = encodeEnables(ctx.dm[Ds::ExpIngressi], model::f::ExpIngressi::Enable);
    out[kOutputExpansions] = encodeEnables(ctx.dm[Ds::ExpUscite], model::f::ExpUscite::Enable);
    out[kRadioExpansions] = encodeEnables(ctx.dm[Ds::ExpRadio], model::f::ExpRadio::Enable);

    namespace T = model::f::Tastiere;
    DataSet& keypads = ctx.dm[Ds::Tastiere];
    out[kKeypads] = encodeEnables(keypads, T::Enable);
    int n = 1;
    for (keypads.first(); !keypads.eof() && n <= kRoom; keypads.next(), ++n)
      for (int s = 0; s < 4; ++s)
        if (keypads.asBool(T::Sound1 + s))
          out[size_t(kKeypadSounds + (n - 1) / 2)] |= quint8(1u << (s + soundShift(n)));

    namespace P = model::f::Prese;
    namespace L = model::f::Leds;
    DataSet& readers = ctx.dm[Ds::Prese];
    DataSet& leds = ctx.dm[Ds::Leds];
    out[kKeyReaders] = encodeEnables(readers, P::Enable);
    n = 1;
    for (readers.first(); !readers.eof() && n <= kRoom; readers.next(), ++n) {
      for (int s = 0; s < 3; ++s)
        if (readers.asBool(P::Sound1 + s))
          out[size_t(kKeyReaderSounds + (n - 1) / 2)] |= quint8(1u << (s + soundShift(n)));
      int a = 1;
      for (leds.first(); !leds.eof() && a <= kRoom; leds.next(), ++a)
        for (int l = 0; l < 4; ++l)
          if (leds.asBool(L::Led1 + l))
            out[size_t(kLedMap + 4 * (n - 1) + l)] |= quint8(1u << (a - 1));
    }
  }

  // An empty shortcut is unassigned, even when some input or output has an empty name.
  static quint8 shortcut(SectionContext& ctx, const QString& name) {
    return name.isEmpty() ? 0 : GetValM1M2(ctx.dm, name);
  }

  static void encodePage1(SectionContext& ctx, std::span<quint8> out) {
    namespace T = model::f::Tastiere;
    const auto keypads = ctx.dm[Ds::Tastiere].cloneCursor();
    int at = 0;
    for (keypads->first(); !keypads->eof() && at + 1 < kPageBytes; keypads->next(), at += 2) {
      out[size_t(at)] = shortcut(ctx, keypads->asString(T::M1));
      out[size_t(at + 1)] = shortcut(ctx, keypads->asString(T::M2));
    }
  }
};

} // namespace

void registerPeripheralCodecs(CodecRegistry& r) {
  r.add(std::make_unique<PeripheralCodec>());
}

} // namespace velmora::programming
