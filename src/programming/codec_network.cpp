// Codecs of the network (51), cellular data (53), monitoring station (54) and monitoring
// stations over IP (55) sections: one master-record field group per page, no gathering.
#include "section2_util.h"

#include "engine/schema.h"
#include "link/encodings.h"
#include "model/fields.h"
#include "model/schema_data.h"

#include <algorithm>

namespace velmora::programming {

namespace v = model::f::Velmora;
using model::Ds;
using namespace bytes;

namespace {

// The declared size of `field` in the Velmora dataset definition; decoding reads no more
// characters than this from a text page.
int fieldSize(int field) {
  return model::datasetDef(Ds::Velmora).fields[field].size;
}

// Wide text page: one byte per character (its low byte), then a zero. A text of 64 characters
// or more is cut to 63 so the zero always fits.
void putWideText(std::span<quint8> p, const QString& text) {
  // The text fills at most all but the last byte, leaving room for the zero. For example, a
  // 70-character text on a 64-byte page writes 63 bytes and a zero at byte 63, while a
  // 10-character text writes bytes 0 to 9 and a zero at byte 10.
  const int n = std::min<int>(int(text.size()), int(p.size()) - 1);
  for (int i = 0; i < n; ++i) p[size_t(i)] = quint8(text[i].unicode() & 0xFF);
  p[size_t(n)] = 0;
}
// Every non-zero byte among the first `size` bytes (at most the page), zero bytes skipped.
QString wideText(std::span<const quint8> p, int size) {
  QString s;
  // A zero does not end the text here. With a size of 3, the bytes 'A', 0, 'B' give "AB".
  for (int i = 0; i < std::min<int>(size, int(p.size())); ++i)
    if (p[size_t(i)]) s += QChar(char16_t(p[size_t(i)]));
  return s;
}
// Byte text page: Windows-1252 with its terminating zero, cut to the page.
void putByteText(std::span<quint8> p, const QString& text) {
  link::stringToArray(p, text);
}
QString byteText(std::span<const quint8> p, int size) {
  // Reads no more than the field's size and no more than the page. For example, a 32-character
  // field on a 64-byte page reads 32 bytes.
  return link::arrayToString(p.data(), std::min<int>(size, int(p.size())));
}

void putAddress(std::span<quint8> p, const QString& text, const char* what) {
  // A text that does not parse as an address raises a SectionError that names `what`. Nothing is
  // written to the page in that case.
  const std::optional<quint32> a = link::ipv4FromString(text);
  if (!a) throw SectionError(std::string("network parameters: ") + what + " is not an address");
  for (int i = 0; i < 4; ++i) p[size_t(i)] = quint8(*a >> (24 - 8 * i));
}
QString address(std::span<const quint8> p) {
  // Reads the four bytes in the order putAddress writes them.
  return QStringLiteral("%1.%2.%3.%4").arg(p[0]).arg(p[1]).arg(p[2]).arg(p[3]);
}

const model::ValueList& gprsNetworks() {
  // Byte 1 of the GPRS section's page 0 is translated through this list in both directions, so the
  // order of the entries fixes the byte values.
  static const model::ValueList list{"AUTO", "2G", "3G"};
  return list;
}

// A section whose pages each carry one text field, or a page of numbers and switches.
struct TextPage {
  // Index of a Velmora master field.
  int field;
  bool wide; // wide text page; otherwise byte text page
};

// Every page is read from, or written to, the current master row. Text fields are matched to pages
// through the (page, TextPage) list. Subclasses place numbers and switches on their own pages
// through decodeMore and encodeMore.
class MasterPagesCodec : public SectionCodec {
public:
  MasterPagesCodec(int command, std::vector<std::pair<int, TextPage>> texts)
      : command_(command), texts_(std::move(texts)) {}
  int command() const override { return command_; }
  std::vector<Ds> tables() const override { return {Ds::Velmora}; }
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& m = ctx.dm.master();
    // Checked before edit(), so a missing installation row changes nothing.
    if (!m.currentRow()) throw SectionError("network parameters: no installation");
    m.edit();
    for (const auto& [p, t] : texts_)
      if (p == page)
        m.setString(t.field,
                    t.wide ? wideText(a, fieldSize(t.field)) : byteText(a, fieldSize(t.field)));
    // Runs between edit() and post(), so the subclass's values are posted together with the page's
    // text.
    decodeMore(m, page, a);
    m.post();
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    engine::DataSet& m = ctx.dm.master();
    if (!m.currentRow()) throw SectionError("network parameters: no installation");
    // The page starts zeroed, so a page with no text entry, or with an empty text, goes out as
    // zeros.
    std::fill(p.begin(), p.end(), 0);
    for (const auto& [pg, t] : texts_)
      if (pg == page) {
        const QString text = m.asString(t.field);
        // An empty text needs nothing written, because the zero fill already reads as an empty
        // text.
        if (text.isEmpty()) continue;
        if (t.wide)
          putWideText(p, text);
        else
          putByteText(p, text);
      }
    encodeMore(m, page, p);
  }

protected:
  // Default hooks do nothing, which suits codecs whose pages are all text.
  virtual void decodeMore(engine::DataSet&, int, std::span<const quint8>) {}
  virtual void encodeMore(engine::DataSet&, int, std::span<quint8>) {}

private:
  int command_;
  // Pairs of a page number and the text field carried on that page; pages not listed carry no
  // text.
  std::vector<std::pair<int, TextPage>> texts_;
};

// Field i takes bytes 4i to 4i + 3 of page 4. For example, Net_DNS2 (i = 4) takes bytes 16 to 19.
constexpr int kAddressFields[] = {v::Net_LocalIPAddress, v::Net_LocalSubAddress,
                                  v::Net_LocalGwAddress, v::Net_DNS1, v::Net_DNS2};
// Switch i takes byte 20 + i of page 4, so Net_Cloud_Enable is byte 24.
constexpr int kSwitches[] = {v::Net_DHCP, v::Net_Notify_Utenti, v::NET_Notify_Ins,
                             v::Net_Notify_Allarmi, v::Net_Cloud_Enable};

// Section 51: pages 0 to 3, 5 and 6 each carry one wide text, and page 4 carries five addresses
// and five switches.
class NetworkCodec final : public MasterPagesCodec {
public:
  NetworkCodec()
      : MasterPagesCodec(51, {{0, {v::Net_PSW, true}},
                              {1, {v::Net_UserName, true}},
                              {2, {v::Net_CloudName, true}},
                              {3, {v::Net_URL1, true}},
                              {5, {v::NomeSistema, true}},
                              {6, {v::Net_Token, true}}}) {}

protected:
  void decodeMore(engine::DataSet& m, int page, std::span<const quint8> a) override {
    if (page != 4) return;
    for (int i = 0; i < 5; ++i) m.setString(kAddressFields[i], address(a.subspan(size_t(4 * i))));
    // Any non-zero byte reads as on.
    for (int i = 0; i < 5; ++i) m.setBool(kSwitches[i], a[size_t(20 + i)] != 0);
  }
  void encodeMore(engine::DataSet& m, int page, std::span<quint8> p) override {
    if (page != 4) return;
    // Page 4 needs 25 bytes: 20 for the addresses and 5 for the switches.
    if (p.size() < 25) throw SectionError("network parameters: short page");
    for (int i = 0; i < 5; ++i)
      putAddress(p.subspan(size_t(4 * i)), m.asString(kAddressFields[i]), "an address");
    for (int i = 0; i < 5; ++i) p[size_t(20 + i)] = flag(m, kSwitches[i]);
  }
};

// Section 53: page 0 holds the enable byte (byte 0) and the network type (byte 1), and pages 1 to
// 3 hold byte texts.
class GprsCodec final : public MasterPagesCodec {
public:
  GprsCodec()
      : MasterPagesCodec(53, {{1, {v::Net_GPRS_UserName, false}},
                              {2, {v::Net_GPRS_PSW, false}},
                              {3, {v::Net_GPRS_APN, false}}}) {}

protected:
  void decodeMore(engine::DataSet& m, int page, std::span<const quint8> a) override {
    if (page != 0) return;
    // Any non-zero byte reads as enabled.
    m.setBool(v::Net_GPRS_Enable, a[0] != 0);
    m.setString(v::Net_GPRS_SetNetwork, listText(a[1], gprsNetworks()));
  }
  void encodeMore(engine::DataSet& m, int page, std::span<quint8> p) override {
    if (page != 0) return;
    p[0] = flag(m, v::Net_GPRS_Enable);
    p[1] = listIndex(m, v::Net_GPRS_SetNetwork, gprsNetworks());
  }
};

// Section 54: page 0 holds the timeout, and pages 1 to 3 hold byte texts.
class MonitorCodec final : public MasterPagesCodec {
public:
  MonitorCodec()
      : MasterPagesCodec(54, {{1, {v::Net_GPRS_MonitorAddress, false}},
                              {2, {v::Net_GPRS_MonitorPort, false}},
                              {3, {v::Net_GPRS_Monitor_ID, false}}}) {}

protected:
  void decodeMore(engine::DataSet& m, int page, std::span<const quint8> a) override {
    // The timeout is one byte, so its range is 0 to 255.
    if (page == 0) m.setInt(v::Net_GPRS_Monitor_Timeout, a[0]);
  }
  void encodeMore(engine::DataSet& m, int page, std::span<quint8> p) override {
    if (page == 0) p[0] = number(m, v::Net_GPRS_Monitor_Timeout);
  }
};

// Entry i is byte i of page 55's page 0.
constexpr int kMonitorNetNumbers[] = {v::Net_GPRS_Session_Timeout, v::Net_ADEMCO_Codifica,
                                      v::Net_GPRS_IP1Proto, v::Net_GPRS_IP2Proto};

class MonitorNetCodec final : public MasterPagesCodec {
public:
  MonitorNetCodec()
      : MasterPagesCodec(55, {{1, {v::Net_GPRS_RemoteAddress1, false}},
                              {2, {v::Net_GPRS_RemoteAddress2, false}},
                              {3, {v::Net_GPRS_RemotePort1, false}},
                              {4, {v::Net_GPRS_RemotePort2, false}},
                              {5, {v::Net_GPRS_SMS, false}}}) {}

protected:
  void decodeMore(engine::DataSet& m, int page, std::span<const quint8> a) override {
    if (page != 0) return;
    // Each value is one byte, from 0 to 255.
    for (int i = 0; i < 4; ++i) m.setInt(kMonitorNetNumbers[i], a[size_t(i)]);
  }
  void encodeMore(engine::DataSet& m, int page, std::span<quint8> p) override {
    if (page != 0) return;
    for (int i = 0; i < 4; ++i) p[size_t(i)] = number(m, kMonitorNetNumbers[i]);
  }
};

} // namespace

// Registers one codec per command: 51, 53, 54 and 55.
void registerNetworkCodecs(CodecRegistry& r) {
  r.add(std::make_unique<NetworkCodec>());
  r.add(std::make_unique<GprsCodec>());
  r.add(std::make_unique<MonitorCodec>());
  r.add(std::make_unique<MonitorNetCodec>());
}

} // namespace velmora::programming
