// Codecs of the timer sections: band times (42), area links (43), user links (44), output
// links (45), exclusion dates (46) and holiday links (47). Days hold bands, bands hold the
// area, user and output links; each exchange is built or decoded on its own.
#include "section2_util.h"

#include "engine/localeformat.h"
#include "model/fields.h"

namespace velmora::programming {

namespace tt = model::f::Time_Timers;
namespace ted = model::f::Time_Esclusione_Data;
using model::Ds;
using namespace bytes;

namespace {

constexpr int kDays = 7;
// Commands 42, 44 and 45 carry data for bands 1 to 4 only, while commands 43 and 47 cover bands 1
// to 8.
constexpr int kBandsWithData = 4; // bands with times, user and output links

// Link characters and their three-state texts.
quint8 linkByte(const QString& text, const model::ValueList& list) {
  const int i = list.indexOf(text);
  return i == 0 ? '0' : i == 1 ? '1' : '-';
}
// '0' reads as entry 0, '1' as entry 1 and any other byte as entry 2, so the list needs at least
// three texts.
QString linkText(quint8 b, const model::ValueList& list) {
  return list.at(b == '0' ? 0 : b == '1' ? 1 : 2);
}

// Zero-padded to two digits: 7 gives "07".
QString twoDigits(int n) {
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The two numbers of a five-character "NN?NN" text; {0, 0} for another length. Characters that
// are not a number fail the section.
std::pair<quint8, quint8> pairOf(const QString& text, const char* what) {
  if (text.size() != 5) return {0, 0};
  bool ok1 = false, ok2 = false;
  // Characters 0–1 and 3–4 are the numbers and the middle one is not checked, so "08:30" and
  // "08.30" both give {8, 30}.
  const int a = text.mid(0, 2).toInt(&ok1), b = text.mid(3, 2).toInt(&ok2);
  if (!ok1 || !ok2) throw SectionError(std::string(what) + ": not a number: " + text.toStdString());
  return {quint8(a), quint8(b)};
}

// Moves the day and band cursors; false when either is missing.
bool atBand(SectionContext& ctx, int day, int band) {
  // The band cursor moves only once the day is found, so the band is looked for within that day.
  return moveTo(ctx.dm[Ds::Time_Day], day) && moveTo(ctx.dm[Ds::Time_Timers], band);
}

// Every record of a link table of the current band: record n gets byte n - 1 (or byte _ID - 1).
void decodeLinks(engine::DataSet& t, int field, int idField, std::span<const quint8> bytes,
                 int limit, const model::ValueList& list) {
  // A row's byte is found from its record number, or with idField from that field's value, so an
  // output with ID 17 reads byte 16. Rows beyond limit or past the byte span are skipped, and the
  // table's own cursor is left at the end.
  for (t.first(); !t.eof(); t.next()) {
    const int at = idField < 0 ? t.recNo() : t.asInt(idField);
    if (at < 1 || at > limit || at > int(bytes.size())) continue;
    t.edit();
    t.setString(field, linkText(bytes[size_t(at - 1)], list));
    t.post();
  }
}
void encodeLinks(engine::DataSet& t, int field, int idField, std::span<quint8> bytes, int limit,
                 const model::ValueList& list) {
  // A cloned cursor reads the rows without moving the table's own cursor.
  const auto c = t.cloneCursor();
  for (c->first(); !c->eof(); c->next()) {
    const int at = idField < 0 ? c->recNo() : c->asInt(idField);
    if (at < 1 || at > limit || at > int(bytes.size())) continue;
    bytes[size_t(at - 1)] = linkByte(c->asString(field), list);
  }
}

// One class serves commands 42 to 47, with each method switching on command_.
class TimerCodec final : public SectionCodec {
public:
  explicit TimerCodec(int command) : command_(command) {}
  int command() const override { return command_; }
  std::vector<Ds> tables() const override {
    switch (command_) {
    case 43:
      return {Ds::Time_Day, Ds::Time_Timers, Ds::Time_Parziali};
    case 44:
      return {Ds::Time_Day, Ds::Time_Timers, Ds::Time_Utenti};
    case 45:
      return {Ds::Time_Day, Ds::Time_Timers, Ds::Time_Uscite};
    case 46:
      return {Ds::Velmora, Ds::Time_Esclusione_Data};
    default:
      return {Ds::Time_Day, Ds::Time_Timers};
    }
  }

  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& bands = ctx.dm[Ds::Time_Timers];
    switch (command_) {
    case 42:
      // Band times: page 0 holds a 14-byte row per band, with two bytes (hour, minute) per day.
      if (page != 0) return; // the second exchange carries nothing
      for (int d = 1; d <= kDays; ++d)
        for (int t = 1; t <= kBandsWithData; ++t) {
          if (!atBand(ctx, d, t)) continue;
          // Day 3 of band 2 is at 14 + 4 = 18, with the hour at byte 18 and the minute at byte 19.
          const int at = 14 * (t - 1) + 2 * (d - 1);
          const int h = a[size_t(at)], m = a[size_t(at + 1)];
          // An hour of 24 or more, or a minute of 60 or more, leaves that band's text unchanged.
          if (h >= 24 || m >= 60) continue;
          bands.edit();
          // Joined by the locale's time separator, so hour 8 and minute 30 read as "08:30" where
          // that separator is a colon.
          bands.setString(tt::Ora, twoDigits(h) + engine::separators().time + twoDigits(m));
          bands.post();
        }
      return;
    case 43:
      // One page per day, page p for day p+1, with eight bytes per band and one byte per area.
      checkPage(page, kDays, "timer area links");
      if (!moveTo(ctx.dm[Ds::Time_Day], page + 1)) return;
      for (int t = 1; t <= std::min(8, bands.recordCount()); ++t)
        if (moveTo(bands, t))
          decodeLinks(ctx.dm[Ds::Time_Parziali], model::f::Time_Parziali::OnOff, -1,
                      a.subspan(size_t(8 * (t - 1)), 8), 8, model::lists::activationChoices());
      return;
    case 44:
    case 45: {
      checkPage(page, 56, "timer links");
      // 56 pages are 7 days of 8 bands: page p is day p/8+1 and band p%8+1, so page 19 is day 3
      // band 4, and page 20 (band 5) is skipped.
      if (page % 8 + 1 > kBandsWithData || !atBand(ctx, page / 8 + 1, page % 8 + 1)) return;
      // Users take up to 64 bytes, by record number; outputs take only the first 17 bytes, by
      // their ID field.
      if (command_ == 44)
        decodeLinks(ctx.dm[Ds::Time_Utenti], model::f::Time_Utenti::OnOff, -1, a, 64,
                    model::lists::enableChoices());
      else
        decodeLinks(ctx.dm[Ds::Time_Uscite], model::f::Time_Uscite::OnOff,
                    model::f::Time_Uscite::ID, a.first(17), 17, model::lists::activationChoices());
      return;
    }
    case 46: {
      engine::DataSet& ex = ctx.dm[Ds::Time_Esclusione_Data];
      const QChar sep = engine::separators().date;
      // Each exclusion period takes four bytes from 4(e−1): the first two make Data1 and the next
      // two Data2, joined by the locale's date separator. Byte 32 holds the installation's
      // Timer_TempoPreavviso.
      for (int e = 1; e <= std::min(8, ex.recordCount()); ++e) {
        if (!moveTo(ex, e)) continue;
        const size_t at = size_t(4 * (e - 1));
        ex.edit();
        ex.setString(ted::Data1, twoDigits(a[at]) + sep + twoDigits(a[at + 1]));
        ex.setString(ted::Data2, twoDigits(a[at + 2]) + sep + twoDigits(a[at + 3]));
        ex.post();
      }
      engine::DataSet& m = ctx.dm.master();
      if (!m.currentRow()) throw SectionError("timer holidays: no installation");
      m.edit();
      m.setInt(model::f::Velmora::Timer_TempoPreavviso, a[32]);
      m.post();
      return;
    }
    case 47:
      // Each band-and-day byte at 7(t−1)+(d−1) holds eight flags, with bit j going to
      // DataEscusione1 + j; band 2, day 1 is byte 7.
      for (int d = 1; d <= kDays; ++d)
        for (int t = 1; t <= 8; ++t) {
          if (!atBand(ctx, d, t)) continue;
          const quint8 b = a[size_t(7 * (t - 1) + (d - 1))];
          bands.edit();
          for (int j = 0; j < 8; ++j) bands.setBool(tt::DataEscusione1 + j, (b >> j) & 1);
          bands.post();
        }
      return;
    }
  }

  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    engine::DataSet& bands = ctx.dm[Ds::Time_Timers];
    // Bytes with no data go as zero unless a case below refills them.
    std::fill(p.begin(), p.end(), 0);
    switch (command_) {
    case 42:
      if (page != 0) return;
      for (int d = 1; d <= kDays; ++d)
        for (int t = 1; t <= kBandsWithData; ++t) {
          if (!atBand(ctx, d, t)) continue;
          // A band time that is not made of two numbers fails the whole write, while an empty or
          // other-length text goes as 0, 0.
          const auto [h, m] = pairOf(bands.asString(tt::Ora), "timer band time");
          const size_t at = size_t(14 * (t - 1) + 2 * (d - 1));
          if (at + 1 < p.size()) p[at] = h, p[at + 1] = m;
        }
      return;
    case 43:
      checkPage(page, kDays, "timer area links");
      if (!moveTo(ctx.dm[Ds::Time_Day], page + 1)) return;
      for (int t = 1; t <= std::min(8, bands.recordCount()); ++t)
        if (moveTo(bands, t))
          encodeLinks(ctx.dm[Ds::Time_Parziali], model::f::Time_Parziali::OnOff, -1,
                      p.subspan(size_t(8 * (t - 1)), 8), 8, model::lists::activationChoices());
      return;
    case 44:
    case 45:
      checkPage(page, 56, "timer links");
      // The pages of bands 5 to 8 go as all zeros for both commands.
      if (page % 8 + 1 > kBandsWithData) return; // bands 5 to 8: zeros
      // For outputs an unset link is '-', while users keep the zero fill; a missing day or band
      // below leaves the page at this fill.
      if (command_ == 45) std::fill(p.begin(), p.end(), quint8('-'));
      if (!atBand(ctx, page / 8 + 1, page % 8 + 1)) return;
      if (command_ == 44)
        encodeLinks(ctx.dm[Ds::Time_Utenti], model::f::Time_Utenti::OnOff, -1, p, 64,
                    model::lists::enableChoices());
      else
        encodeLinks(ctx.dm[Ds::Time_Uscite], model::f::Time_Uscite::OnOff,
                    model::f::Time_Uscite::ID, p, 17, model::lists::activationChoices());
      return;
    case 46: {
      engine::DataSet& ex = ctx.dm[Ds::Time_Esclusione_Data];
      for (int e = 1; e <= std::min(8, ex.recordCount()); ++e) {
        if (!moveTo(ex, e)) continue;
        const auto [d1, m1] = pairOf(ex.asString(ted::Data1), "exclusion date");
        const auto [d2, m2] = pairOf(ex.asString(ted::Data2), "exclusion date");
        const size_t at = size_t(4 * (e - 1));
        p[at] = d1, p[at + 1] = m1, p[at + 2] = d2, p[at + 3] = m2;
      }
      engine::DataSet& m = ctx.dm.master();
      if (!m.currentRow()) throw SectionError("timer holidays: no installation");
      p[32] = number(m, model::f::Velmora::Timer_TempoPreavviso);
      return;
    }
    case 47:
      for (int d = 1; d <= kDays; ++d)
        for (int t = 1; t <= 8; ++t) {
          if (!atBand(ctx, d, t)) continue;
          quint8 b = 0;
          for (int j = 0; j < 8; ++j)
            if (bands.asBool(tt::DataEscusione1 + j)) b |= quint8(1 << j);
          // Same position as decode: band t, day d at byte 7(t−1)+(d−1).
          const size_t at = size_t(7 * (t - 1) + (d - 1));
          if (at < p.size()) p[at] = b;
        }
      return;
    }
  }

private:
  int command_;
};

} // namespace

void registerTimerCodecs(CodecRegistry& r) {
  // Registers one TimerCodec for each command from 42 to 47.
  for (int c = 42; c <= 47; ++c) r.add(std::make_unique<TimerCodec>(c));
}

} // namespace velmora::programming
