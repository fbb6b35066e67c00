// Layout steps shared by the 433 MHz (37..41) and 868 MHz (57..61) radio device sections:
// 16-byte names, type bytes, level bytes and 8-byte input associations, device n being record n.
#pragma once

#include "section2_util.h"

#include "engine/dataset.h"

namespace velmora::programming::radio {

// The fields a device table carries.
struct DeviceFields {
  int id, nome, nomeDevice, tipo, segnale, batt;
  int in1;    // _In1 .. _In5 follow it
  int input1; // _Input1 .. _Input5 follow it
};

// Names: 16 bytes each from image offset 0, four devices a page.
void decodeNames(engine::DataSet& t, const DeviceFields& f, std::span<const quint8> image,
                 int devices);
void encodeNames(engine::DataSet& t, const DeviceFields& f, int page, std::span<quint8> p);

// Types: byte _ID - 1. A code from 1 to maxCode is kept, any other gives 0; the device name is
// the list entry of the type; a zero byte clears the first `inputs` input texts.
void decodeTypes(engine::DataSet& t, const DeviceFields& f, std::span<const quint8> image,
                 int maxCode, const QStringList& names, int inputs);

// Levels: byte n - 1, signal in bits 4..7, battery in bits 0..3.
void decodeLevels(engine::DataSet& t, const DeviceFields& f, std::span<const quint8> image,
                  int devices);

// What an association's zone number does to its input text.
enum class ZoneText {
  KeepOutside,  // 433 MHz: a zone without a radio zone record (or 0, or above 64) keeps it
  ClearOutside, // 868 MHz: zone 0 or above 64 clears it; a zone without a record keeps it
};
// Associations: 8 bytes a device, bytes 0..4 the zones of inputs 1..5.
void decodeAssociations(model::DataModule& dm, engine::DataSet& t, const DeviceFields& f,
                        std::span<const quint8> image, int devices, ZoneText rule,
                        QString (*inputName)(int type, int index));
void encodeAssociations(engine::DataSet& t, const DeviceFields& f, int page, std::span<quint8> p);

// Switches a table's filter off for a section and back as it was afterwards, whatever happens
// (the 868 MHz devices are shown filtered by kind, the sections carry every slot).
struct Unfiltered {
  engine::DataSet& t;
  bool was;
  explicit Unfiltered(engine::DataSet& table) : t(table), was(table.filtered()) {
    t.setFiltered(false);
  }
  ~Unfiltered() {
    try {
      if (t.state() != engine::DataSetState::Browse) t.cancel();
      t.setFiltered(was);
    } catch (...) {
    }
  }
  Unfiltered(const Unfiltered&) = delete;
  Unfiltered& operator=(const Unfiltered&) = delete;
};

} // namespace velmora::programming::radio
