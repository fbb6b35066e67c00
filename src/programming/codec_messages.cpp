// Codecs of the message list (52) and the vector priority (56) sections.
#include "section2_util.h"

#include "link/encodings.h"
#include "model/fields.h"

namespace velmora::programming {

namespace v = model::f::Velmora;
namespace ms = model::f::Messaggi;
using model::Ds;
using namespace bytes;

namespace {

// Words beyond 187 are neither read nor written.
constexpr int kWords = 187;
constexpr int kSlotBytes = 16;

// 187 words of 16 bytes, four a page, gathered in the image (slot 188 always empty).
class MessagesCodec final : public SectionCodec {
public:
  int command() const override { return 52; }
  std::vector<Ds> tables() const override { return {Ds::Messaggi}; }
  // The page number is ignored: each call rereads the whole image. Word n comes from bytes 16(n-1)
  // to 16n-1 and gets _ID n-1.
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes>) override {
    engine::DataSet& t = ctx.dm[Ds::Messaggi];
    const auto img = ctx.image.bytes();
    const int count = std::min(kWords, t.recordCount());
    for (int n = 1; n <= count; ++n) {
      if (!moveTo(t, n)) continue;
      t.edit();
      t.setInt(ms::ID, n - 1);
      t.setString(ms::Messaggio,
                  link::arrayToString(&img[size_t(kSlotBytes * (n - 1))], kSlotBytes));
      t.post();
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    // Page p holds words 4p+1 to 4p+4 in 16-byte slots. Page 46 holds words 185 to 188, and word
    // 188 is skipped, so its slot stays zero.
    checkPage(page, 47, "message list");
    engine::DataSet& t = ctx.dm[Ds::Messaggi];
    std::fill(p.begin(), p.end(), 0);
    for (int w = 0; w < 4; ++w) {
      const int n = 4 * page + w + 1;
      // A record that cannot be reached leaves its slot zero.
      if (n > kWords || !moveTo(t, n)) continue;
      link::stringToByteArray(p.subspan(size_t(kSlotBytes * w), kSlotBytes),
                              t.asString(ms::Messaggio));
    }
  }
};

constexpr int kPriorities[] = {v::Net_Priority1, v::Net_Priority2, v::Net_Priority3,
                               v::Net_Priority4};

// Command 56: the four priorities sit in bytes 0 to 3 of page 0. Other pages are ignored on decode
// and sent as zeros.
class VectorPriorityCodec final : public SectionCodec {
public:
  int command() const override { return 56; }
  std::vector<Ds> tables() const override { return {Ds::Velmora}; }
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> a) override {
    if (page != 0) return;
    engine::DataSet& m = ctx.dm.master();
    if (!m.currentRow()) throw SectionError("vector priority: no installation");
    m.edit();
    // Each byte is stored as it is, with no range check.
    for (int i = 0; i < 4; ++i) m.setInt(kPriorities[i], a[size_t(i)]);
    m.post();
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    std::fill(p.begin(), p.end(), 0);
    if (page != 0) return;
    engine::DataSet& m = ctx.dm.master();
    if (!m.currentRow()) throw SectionError("vector priority: no installation");
    for (int i = 0; i < 4; ++i) p[size_t(i)] = number(m, kPriorities[i]);
  }
};

} // namespace

void registerMessageCodecs(CodecRegistry& r) {
  r.add(std::make_unique<MessagesCodec>());
  r.add(std::make_unique<VectorPriorityCodec>());
}

} // namespace velmora::programming
