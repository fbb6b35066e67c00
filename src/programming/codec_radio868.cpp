// Codecs of the 868 MHz radio device sections: names (57), types (58, read only), levels (59),
// input associations (60) and radio identifiers (61). Every one carries all 120 slots with the
// table's filter off, and puts the filter back whatever the outcome.
#include "radio_sections.h"

#include "table_encodings.h"

#include "link/encodings.h"
#include "model/fields.h"

namespace velmora::programming {

namespace d8 = model::f::DeviceRadio800;
using model::Ds;
using namespace bytes;

namespace {

// The number of device slots in each 868 MHz section.
constexpr int kDevices = 120;
constexpr radio::DeviceFields kFields{d8::ID,      d8::Nome, d8::NomeDevice, d8::Tipo,
                                      d8::Segnale, d8::Batt, d8::In1,        d8::Input1};

const QStringList& deviceNames868() {
  // Indexed by type code: entry 0, the empty string, is type 0, and codes 1 to 10 follow.
  static const QStringList names{QString(),
                                 QStringLiteral("NOVA-1"),
                                 QStringLiteral("NOVA-2"),
                                 QStringLiteral("NOVA-3"),
                                 QStringLiteral("NOVA-4"),
                                 QStringLiteral("NOVA-5"),
                                 QStringLiteral("NOVA-6"),
                                 QStringLiteral("NOVA-7"),
                                 QStringLiteral("NOVA-8"),
                                 QStringLiteral("NOVA-9"),
                                 QStringLiteral("NOVA-10")};
  return names;
}

QString inputName868(int type, int index) {
  return associatedInputName800(type, index);
}

class Radio868Codec : public SectionCodec {
public:
  explicit Radio868Codec(int command) : command_(command) {}
  int command() const override { return command_; }
  std::vector<Ds> tables() const override {
    if (command_ == 60) return {Ds::DeviceRadio800, Ds::ZoneRadio};
    return {Ds::DeviceRadio800};
  }
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& t = ctx.dm[Ds::DeviceRadio800];
    // Held until the switch returns or throws, so every loop below sees all records.
    radio::Unfiltered all(t);
    const auto img = ctx.image.bytes();
    switch (command_) {
    case 57:
      radio::decodeNames(t, kFields, img, kDevices);
      break;
    case 58:
      // Types are read from the first two pages of the image. Records whose id lies past those
      // bytes are skipped.
      radio::decodeTypes(t, kFields, img.first(2 * kPageBytes), 10, deviceNames868(), 3);
      break;
    case 59:
      radio::decodeLevels(t, kFields, img, kDevices);
      break;
    case 60:
      // Unlike the 433 MHz section, a zone number outside 1 to 64 clears the input name.
      radio::decodeAssociations(ctx.dm, t, kFields, img, kDevices, radio::ZoneText::ClearOutside,
                                &inputName868);
      break;
    case 61:
      // Thirty pages of four identifiers cover the 120 devices.
      checkPage(page, 30, "radio identifiers");
      for (int w = 0; w < 4; ++w) {
        if (!moveTo(t, 4 * page + w + 1)) continue;
        t.edit();
        // Identifier w of page p belongs to record 4p + w + 1 and sits at bytes 10w to 10w + 9.
        // For example, page 2, w = 1 is record 10 at bytes 10 to 19.
        t.setString(d8::ID_Radio, link::arrayToString(a.data() + 10 * w, 10));
        t.post();
      }
      break;
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    engine::DataSet& t = ctx.dm[Ds::DeviceRadio800];
    radio::Unfiltered all(t);
    switch (command_) {
    case 57:
      // Thirty pages of four names cover the 120 devices.
      checkPage(page, 30, "radio device names");
      radio::encodeNames(t, kFields, page, p);
      break;
    case 60:
      // Fifteen pages of eight devices cover the 120 devices.
      checkPage(page, 15, "radio device associations");
      radio::encodeAssociations(t, kFields, page, p);
      break;
    case 61:
      checkPage(page, 30, "radio identifiers");
      // Zeroed first, so a record that moveTo cannot reach leaves its 10 bytes as zeros.
      std::fill(p.begin(), p.end(), 0);
      for (int w = 0; w < 4; ++w)
        if (moveTo(t, 4 * page + w + 1))
          link::stringToArray(p.subspan(size_t(10 * w), 10), t.asString(d8::ID_Radio));
      break;
    default: // levels are the panel's: a page of zeros
      std::fill(p.begin(), p.end(), 0);
      break;
    }
  }

private:
  int command_;
};

} // namespace

void registerRadio868Codecs(CodecRegistry& r) {
  // Registers one codec for each command from 57 to 61.
  for (int c = 57; c <= 61; ++c) r.add(std::make_unique<Radio868Codec>(c));
}

} // namespace velmora::programming
