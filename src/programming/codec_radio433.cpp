// Codecs of the 433 MHz radio device sections: names (37), types (38, read only), levels (39),
// input associations (40) and supervision (41).
#include "radio_sections.h"

#include "table_encodings.h"

#include "model/fields.h"

namespace velmora::programming {

namespace dr = model::f::DeviceRadio;
using model::Ds;
using namespace bytes;

namespace radio {

// Names are read from the whole section image, 16 bytes per device, so device 3's name sits at
// bytes 32 to 47. Zero bytes are skipped. Only as many devices as both `devices` and the table
// allow are read, and a record that moveTo cannot reach is left as it is.
void decodeNames(engine::DataSet& t, const DeviceFields& f, std::span<const quint8> image,
                 int devices) {
  for (int n = 1; n <= std::min(devices, t.recordCount()); ++n) {
    if (!moveTo(t, n)) continue;
    QString name;
    for (int k = 0; k < 16; ++k)
      if (const quint8 c = image[size_t(16 * (n - 1) + k)]) name += QChar(char16_t(c));
    t.edit();
    t.setString(f.nome, name);
    t.post();
  }
}

void encodeNames(engine::DataSet& t, const DeviceFields& f, int page, std::span<quint8> p) {
  std::fill(p.begin(), p.end(), 0);
  // Each page carries four names. Page 2 holds devices 9 to 12, and device 10 goes at offset 16.
  for (int n = 4 * page + 1; n <= 4 * page + 4; ++n) {
    if (!moveTo(t, n)) continue;
    const QString name = t.asString(f.nome);
    const size_t at = size_t(16 * ((n - 1) % 4));
    // A longer name is cut to 16 characters, keeping the low byte of each character. A name of
    // exactly 16 characters leaves no zero in its slot.
    for (int k = 0; k < std::min<int>(16, int(name.size())); ++k)
      if (at + size_t(k) < p.size()) p[at + size_t(k)] = quint8(name[k].unicode() & 0xFF);
  }
}

// Records are matched by their id field, not by position. An id outside 1 to the image size leaves
// the record unchanged.
void decodeTypes(engine::DataSet& t, const DeviceFields& f, std::span<const quint8> image,
                 int maxCode, const QStringList& names, int inputs) {
  for (t.first(); !t.eof(); t.next()) {
    const int id = t.asInt(f.id);
    if (id < 1 || id > int(image.size())) continue;
    const quint8 b = image[size_t(id - 1)];
    // A byte above maxCode becomes type 0. names.value() returns an empty string for an index
    // outside the list.
    const int type = b >= 1 && b <= maxCode ? b : 0;
    t.edit();
    t.setInt(f.tipo, type);
    t.setString(f.nomeDevice, names.value(type));
    // Only a zero byte clears the input names. With maxCode 9, a byte of 12 stores type 0 but
    // keeps the names.
    if (b == 0)
      for (int k = 0; k < inputs; ++k) t.setString(f.input1 + k, QString());
    t.post();
  }
}

void decodeLevels(engine::DataSet& t, const DeviceFields& f, std::span<const quint8> image,
                  int devices) {
  for (int n = 1; n <= std::min(devices, t.recordCount()); ++n) {
    if (!moveTo(t, n)) continue;
    const quint8 b = image[size_t(n - 1)];
    t.edit();
    // The high nibble is the signal and the low nibble is the battery. For example, 0xA3 gives a
    // signal of 10 and a battery of 3.
    t.setInt(f.segnale, b >> 4);
    t.setInt(f.batt, b & 0x0F);
    t.post();
  }
}

// Each device has 8 bytes in the image, of which the first 5 are its inputs. The raw zone number
// is always stored. A number from 1 to 64 writes "ZONA z (name)" only when a ZoneRadio record with
// that ID exists; otherwise the text stays as it is. A number outside 1 to 64 clears the text only
// under ClearOutside.
void decodeAssociations(model::DataModule& dm, engine::DataSet& t, const DeviceFields& f,
                        std::span<const quint8> image, int devices, ZoneText rule,
                        QString (*inputName)(int type, int index)) {
  // Zones are looked up through a cloned cursor of ZoneRadio.
  const auto zones = dm[Ds::ZoneRadio].cloneCursor();
  for (int n = 1; n <= std::min(devices, t.recordCount()); ++n) {
    if (!moveTo(t, n)) continue;
    t.edit();
    const int type = t.asInt(f.tipo);
    for (int k = 0; k < 5; ++k) {
      const int z = image[size_t(8 * (n - 1) + k)];
      t.setInt(f.in1 + k, z);
      if (z >= 1 && z <= 64) {
        if (zones->locate(model::f::ZoneRadio::ID, engine::Value(qint32(z))))
          t.setString(f.input1 + k, QStringLiteral("ZONA %1 (%2)").arg(z).arg(inputName(type, k)));
      } else if (rule == ZoneText::ClearOutside) {
        t.setString(f.input1 + k, QString());
      }
    }
    t.post();
  }
}

void encodeAssociations(engine::DataSet& t, const DeviceFields& f, int page, std::span<quint8> p) {
  std::fill(p.begin(), p.end(), 0);
  // Each page holds 8 devices of 8 bytes each, and bytes 5 to 7 of every slot stay zero. For
  // example, device 11 on page 1 writes bytes 16 to 20.
  for (int n = 8 * page + 1; n <= 8 * page + 8; ++n) {
    if (!moveTo(t, n)) continue;
    for (int k = 0; k < 5; ++k) {
      const size_t at = size_t(8 * ((n - 1) % 8) + k);
      if (at < p.size()) p[at] = number(t, f.in1 + k);
    }
  }
  // Leaves the table on its first record.
  moveTo(t, 1);
}

} // namespace radio

namespace {

constexpr int kDevices = 64;
constexpr radio::DeviceFields kFields{dr::ID,      dr::Nome, dr::NomeDevice, dr::Tipo,
                                      dr::Segnale, dr::Batt, dr::In1,        dr::Input1};

QString inputName433(int type, int index) {
  return associatedInputName(type, index);
}

// One class serves commands 37 to 41 and switches on the command number.
class Radio433Codec : public SectionCodec {
public:
  explicit Radio433Codec(int command) : command_(command) {}
  int command() const override { return command_; }
  std::vector<Ds> tables() const override {
    // Association decoding looks zones up in ZoneRadio.
    if (command_ == 40) return {Ds::DeviceRadio, Ds::ZoneRadio};
    return {Ds::DeviceRadio};
  }
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& t = ctx.dm[Ds::DeviceRadio];
    // Names and associations are rebuilt from the whole section image on every page. Types, levels
    // and supervision read only the current page `a`.
    const auto img = ctx.image.bytes();
    switch (command_) {
    case 37:
      radio::decodeNames(t, kFields, img, kDevices);
      break;
    case 38:
      // Types come from the current page, with codes 1 to 9 and five inputs per device.
      radio::decodeTypes(t, kFields, a, 9, model::lists::radio433DeviceTypes().items(), 5);
      break;
    case 39:
      radio::decodeLevels(t, kFields, a, kDevices);
      break;
    case 40:
      radio::decodeAssociations(ctx.dm, t, kFields, img, kDevices, radio::ZoneText::KeepOutside,
                                &inputName433);
      break;
    case 41:
      for (int n = 1; n <= std::min(kDevices, t.recordCount()); ++n) {
        if (!moveTo(t, n)) continue;
        t.edit();
        // Supervision uses one byte per device from the current page.
        t.setInt(dr::Supervisione, a[size_t(n - 1)]);
        t.post();
      }
      moveTo(t, 1);
      break;
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    engine::DataSet& t = ctx.dm[Ds::DeviceRadio];
    switch (command_) {
    case 37:
      // Sixteen pages of four names cover the 64 devices.
      checkPage(page, 16, "radio device names");
      radio::encodeNames(t, kFields, page, p);
      break;
    case 40:
      // Eight pages of eight devices cover the 64 devices.
      checkPage(page, 8, "radio device associations");
      radio::encodeAssociations(t, kFields, page, p);
      break;
    // Types (38) also fall here and go out as zeros.
    default: // levels and supervision are the panel's: a page of zeros
      std::fill(p.begin(), p.end(), 0);
      break;
    }
  }

private:
  int command_;
};

} // namespace

void registerRadio433Codecs(CodecRegistry& r) {
  // Registers one codec for each command from 37 to 41.
  for (int c = 37; c <= 41; ++c) r.add(std::make_unique<Radio433Codec>(c));
}

} // namespace velmora::programming
