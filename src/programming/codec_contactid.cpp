// Codecs of the alarm-receiving-centre sections: receiver numbers (33), account codes and
// dialling parameters (34), Contact-ID event codes (35) and receivers (36), landline
// parameters (48), 4+2 codes and protocols (49).
#include "codec_system.h"
#include "section2_util.h"
#include "section_layout.h"

#include "model/fields.h"

namespace velmora::programming {

namespace v = model::f::Velmora;
namespace pv = model::f::ParVari;
namespace ci = model::f::ContactID;
namespace ce = model::f::ContactID_Eventi;
using model::Ds;
using namespace bytes;

namespace {

// The master fields of the eight account codes, in slot order for page 0 of command 34: code i
// sits at bytes 5*i to 5*i+3.
constexpr int kAccountCodes[] = {v::ContactID_IDImp1, v::ContactID_IDImp2, v::ContactID_IDImp3,
                                 v::ContactID_IDImp4, v::ContactID_IDImp5, v::ContactID_IDImp6,
                                 v::ContactID_IDImp7, v::ContactID_IDImp8};
// The number of receivers command 49 handles; each loop over them also stops at the table's record
// count when the table holds fewer.
constexpr int kReceivers = 8;

// The installation record that the master-field codecs here read or write. With no current record
// the whole section fails instead of touching an empty table.
engine::DataSet& master(SectionContext& ctx) {
  engine::DataSet& m = ctx.dm.master();
  if (!m.currentRow()) throw SectionError("Contact-ID: no installation");
  return m;
}

// A number text; an empty text is 0, anything else that is not a number fails the section.
int numberOf(const QString& text, int base, const char* what) {
  // Blank or whitespace-only text encodes as 0 instead of failing.
  if (text.trimmed().isEmpty()) return 0;
  bool ok = false;
  const int n = text.trimmed().toInt(&ok, base);
  // Negative values are refused too, so "-1" fails even though toInt reads it. For example,
  // numberOf("1F", 16, …) gives 31 and numberOf("12x", 10, …) throws.
  if (!ok || n < 0) throw SectionError(std::string(what) + ": not a number: " + text.toStdString());
  return n;
}
// Gives two upper-case hex digits with a leading zero: 10 gives "0A" and 255 gives "FF".
// numberOf(…, 16, …) reads them back.
QString hexText(quint8 b) {
  return QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
}

// Command 34: page 0 holds the eight account codes in 5-byte slots and page 8 holds the dialling
// parameters in bytes 0 to 4. Other pages carry nothing and encode as zeros.
class AccountCodesCodec final : public SectionCodec {
public:
  int command() const override { return 34; }
  std::vector<Ds> tables() const override { return {Ds::Velmora, Ds::ParVari}; }
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> a) override {
    if (page == 0) {
      engine::DataSet& m = master(ctx);
      m.edit();
      // Only the first four bytes of each 5-byte slot are read; the fifth is skipped on decode and
      // left 0 on encode.
      for (int i = 0; i < 8; ++i) {
        QString code;
        for (int k = 0; k < 4; ++k) {
          const quint8 c = a[size_t(5 * i + k)];
          // A code ends at the first byte outside '0' .. 'F' and '+', so the padding spaces of the
          // encode never come back: "AB" goes out as "AB  " and reads back as "AB".
          if (!((c >= 0x30 && c <= 0x46) || c == '+')) break;
          code += QChar(char16_t(c));
        }
        // All eight codes are set inside one edit, so a slot whose first byte is out of range
        // clears its code.
        m.setString(kAccountCodes[i], code);
      }
      m.post();
    } else if (page == 8) {
      // The parameters record is edited as it stands; unlike the encode, this path does not check
      // for a current row.
      engine::DataSet& t = ctx.dm[Ds::ParVari];
      t.edit();
      // Bytes 0 to 2 are plain numbers. Bytes 3 and 4 are switches, where any non-zero byte means
      // on.
      t.setInt(pv::IDC_NumTentativi, a[0]);
      t.setInt(pv::IDC_Attesa_Risposta, a[1]);
      t.setInt(pv::IDC_AmpImpulso, a[2]);
      t.setBool(pv::IDC_RipristinoZone, a[3] != 0);
      t.setBool(pv::IDC_RitardoRipristino, a[4] != 0);
      t.post();
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    // Zeroing first means the fifth byte of each slot, and every page other than 0 and 8, goes out
    // as zeros.
    std::fill(p.begin(), p.end(), 0);
    if (page == 0) {
      engine::DataSet& m = master(ctx);
      for (int i = 0; i < 8; ++i) {
        // Shorter codes are completed with spaces (an empty one is four spaces).
        const QString code = m.asString(kAccountCodes[i]).leftJustified(4, u' ', true);
        // Texts longer than four characters are cut to four, and only the low byte of each
        // character is sent.
        for (int k = 0; k < 4; ++k) p[size_t(5 * i + k)] = quint8(code[k].unicode() & 0xFF);
      }
    } else if (page == 8) {
      engine::DataSet& t = ctx.dm[Ds::ParVari];
      if (!t.currentRow()) throw SectionError("Contact-ID: no parameters record");
      p[0] = number(t, pv::IDC_NumTentativi);
      p[1] = number(t, pv::IDC_Attesa_Risposta);
      p[2] = number(t, pv::IDC_AmpImpulso);
      p[3] = flag(t, pv::IDC_RipristinoZone);
      p[4] = flag(t, pv::IDC_RitardoRipristino);
    }
  }
};

// The events whose _ID lies in lo .. hi, in _ID order, on a private cursor.
template <class Each> void eventsInRange(engine::DataSet& t, int lo, int hi, Each&& each) {
  // A cloned cursor leaves the table's current record where it was; the callback gets the clone,
  // positioned on each event in turn.
  const auto c = t.cloneCursor();
  std::vector<std::pair<int, engine::Bookmark>> found;
  for (c->first(); !c->eof(); c->next()) {
    const int id = c->asInt(ce::ID);
    if (id >= lo && id <= hi) found.push_back({id, c->bookmark()});
  }
  // The sort is stable, so events with the same _ID keep their table order.
  std::stable_sort(found.begin(), found.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  // i counts the events handed to the callback, so the first matching event gets i = 0 whatever
  // its _ID.
  int i = 0;
  for (const auto& [id, mark] : found)
    if (c->gotoBookmark(mark)) each(*c, i++);
}

// Command 35: a 16-bit code per event, low byte first, with 32 events per page.
class EventCodesCodec final : public SectionCodec {
public:
  int command() const override { return 35; }
  std::vector<Ds> tables() const override { return {Ds::ContactID_Eventi}; }
  // The page number is ignored: each call reads the whole section image, so every page received
  // rewrites all events from the bytes gathered so far.
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes>) override {
    engine::DataSet& t = ctx.dm[Ds::ContactID_Eventi];
    const auto img = ctx.image.bytes();
    // At most 96 events are decoded, taken by record number; a record that cannot be reached is
    // skipped.
    for (int e = 1; e <= std::min(96, t.recordCount()); ++e) {
      if (!moveTo(t, e)) continue;
      const size_t at = size_t(2 * (e - 1));
      t.edit();
      // Event e's code is at bytes 2(e-1) and 2(e-1)+1. For example, 0x2C then 0x01 gives 44 + 256
      // = "300".
      t.setString(ce::CodiceIDC, QString::number(img[at] + 256 * img[at + 1]));
      t.post();
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    checkPage(page, 3, "Contact-ID event codes");
    std::fill(p.begin(), p.end(), 0);
    // Page p carries the events with _ID 32p+1 to 32p+32; on page 1 that is IDs 33 to 64, in _ID
    // order, two bytes each.
    eventsInRange(ctx.dm[Ds::ContactID_Eventi], 32 * page + 1, 32 * page + 32,
                  [&](engine::DataSet& e, int i) {
                    const int code = numberOf(e.asString(ce::CodiceIDC), 10, "event code");
                    p[size_t(2 * i)] = quint8(code & 0xFF);
                    p[size_t(2 * i + 1)] = quint8((code >> 8) & 0xFF);
                  });
  }
};

// How a PSTN byte maps to its field: as a switch, as a plain number, or as a position in the list
// that listOf picks.
enum class Enc { Flag, Number, Priority, Pause, Delay };
struct Item {
  int byte, field;
  Enc enc;
};
// The command 48 layout: byte position, master field and encoding for bytes 0 to 9. The rest of
// the page is ignored on decode and zero on encode.
constexpr Item kPstn[] = {
    {0, v::PSTN_Notify, Enc::Flag},
    {1, v::PSTN_VoicePriority, Enc::Priority},
    {2, v::PSTN_ContactIdPriority, Enc::Priority},
    {3, v::PSTN_DialtoneControl, Enc::Flag},
    {4, v::PSTN_CtrlRingB, Enc::Flag},
    {5, v::PSTN_PauseRingB, Enc::Pause},
    {6, v::PSTN_LineControl, Enc::Flag},
    {7, v::PSTN_SkypSegretery, Enc::Number},
    {8, v::PSTN_AmpDTMF, Enc::Number},
    {9, v::PSTN_CallDelay, Enc::Delay},
};
// Flag and Number entries never reach this function in either direction, so the default branch
// serves only Delay.
const model::ValueList& listOf(Enc e) {
  switch (e) {
  case Enc::Priority:
    return model::lists::vectorPriorities();
  case Enc::Pause:
    return model::lists::ringBackPauses();
  default:
    return model::lists::callDelays();
  }
}

// Command 48 ignores the page number, so every page decodes into the same master fields and
// encodes the same bytes.
class PstnCodec final : public SectionCodec {
public:
  int command() const override { return 48; }
  std::vector<Ds> tables() const override { return {Ds::Velmora}; }
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& m = master(ctx);
    m.edit();
    for (const Item& it : kPstn) {
      const quint8 b = a[size_t(it.byte)];
      if (it.enc == Enc::Flag)
        m.setBool(it.field, b != 0);
      else if (it.enc == Enc::Number)
        m.setInt(it.field, b);
      else
        m.setString(it.field, listText(b, listOf(it.enc)));
    }
    m.post();
  }
  void encode(SectionContext& ctx, int, std::span<quint8> p) override {
    engine::DataSet& m = master(ctx);
    std::fill(p.begin(), p.end(), 0);
    // Each byte is built by the same rule its decode uses, with listIndex giving the byte for the
    // field's text in the chosen list.
    for (const Item& it : kPstn)
      p[size_t(it.byte)] = it.enc == Enc::Flag     ? flag(m, it.field)
                           : it.enc == Enc::Number ? number(m, it.field)
                                                   : listIndex(m, it.field, listOf(it.enc));
  }
};

// The protocol names indexed by byte value 0, 1 and 2, as used on command 49's protocol pages.
const model::ValueList& protocols() {
  static const model::ValueList list{"CONTACT ID", "ADEMCO(4+2)", "SIA FSK"};
  return list;
}

// Command 49: one page per table of 4+2 codes, then the FPT codes and receiver switches, then
// the receivers' protocols.
class FourPlusTwoCodec final : public SectionCodec {
public:
  int command() const override { return 49; }
  std::vector<Ds> tables() const override {
    return {Ds::Utenti, Ds::Ingressi, Ds::FPT, Ds::ContactID, Ds::ParVari};
  }
  // Pages 0 to 4 hold code tables. Page 5 holds the FPT codes, the receiver switches and the
  // restore-delay flag. The pages after that hold the receivers' protocols.
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> a) override {
    checkPage(page, 7, "4+2 codes");
    if (page <= 4) {
      const auto [ds, field, room] = codes(page);
      engine::DataSet& t = ctx.dm[ds];
      // Byte n-1 is the code of record n, for up to 64 records; a byte 0x1F is stored as "1F".
      for (int n = 1; n <= std::min(room, t.recordCount()); ++n) {
        if (!moveTo(t, n)) continue;
        t.edit();
        t.setString(field, hexText(a[size_t(n - 1)]));
        t.post();
      }
      return;
    }
    engine::DataSet& rx = ctx.dm[Ds::ContactID];
    if (page == 5) {
      engine::DataSet& fpt = ctx.dm[Ds::FPT];
      // Bytes 0 to 14 hold the codes of the first 15 FPT records.
      for (int r = 1; r <= std::min(15, fpt.recordCount()); ++r) {
        if (!moveTo(fpt, r)) continue;
        fpt.edit();
        fpt.setString(model::f::FPT::Code, hexText(a[size_t(r - 1)]));
        fpt.post();
      }
      // Byte 15 holds one bit per receiver: bit 0 is receiver 1, and the byte shifts down after
      // each receiver reached.
      quint8 enable = a[15];
      for (int n = 1; n <= std::min(kReceivers, rx.recordCount()); ++n) {
        if (!moveTo(rx, n)) continue;
        rx.edit();
        rx.setBool(ci::FPT_Enable, enable & 1);
        rx.post();
        enable >>= 1;
      }
      engine::DataSet& pvr = ctx.dm[Ds::ParVari];
      pvr.edit();
      // Bit 0 of byte 16 sets the same restore-delay field as byte 4 of command 34's page 8, so
      // whichever section decodes last sets it.
      pvr.setBool(pv::IDC_RitardoRipristino, a[16] & 1);
      pvr.post();
      return;
    }
    for (int n = 1; n <= std::min(kReceivers, rx.recordCount()); ++n) {
      const quint8 b = a[size_t(n - 1)];
      // A byte above 2 names no protocol and leaves the receiver's protocol as it was.
      if (b > 2 || !moveTo(rx, n)) continue;
      rx.edit();
      rx.setString(ci::FPT_Cod, protocols().at(b));
      rx.post();
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    checkPage(page, 7, "4+2 codes");
    std::fill(p.begin(), p.end(), 0);
    if (page <= 4) {
      const auto [ds, field, room] = codes(page);
      engine::DataSet& t = ctx.dm[ds];
      // The loop is capped at the page size as well, so a table room larger than the page cannot
      // write past it.
      for (int n = 1; n <= std::min({room, t.recordCount(), int(p.size())}); ++n)
        if (moveTo(t, n)) p[size_t(n - 1)] = quint8(numberOf(t.asString(field), 16, "4+2 code"));
      return;
    }
    engine::DataSet& rx = ctx.dm[Ds::ContactID];
    const int receivers = std::min(kReceivers, rx.recordCount());
    if (page == 5) {
      engine::DataSet& fpt = ctx.dm[Ds::FPT];
      for (int r = 1; r <= std::min(15, fpt.recordCount()); ++r)
        if (moveTo(fpt, r))
          p[size_t(r - 1)] = quint8(numberOf(fpt.asString(model::f::FPT::Code), 16, "4+2 code"));
      // Each enabled receiver sets bit 7, and the byte shifts right between receivers. With eight
      // receivers, receiver 1 ends in bit 0 and receiver 8 in bit 7, as the decode reads them.
      quint8 enable = 0;
      for (int n = 1; n <= receivers; ++n) {
        if (!moveTo(rx, n)) continue;
        if (rx.asBool(ci::FPT_Enable)) enable |= 0x80;
        if (n != receivers) enable >>= 1;
      }
      p[15] = enable;
      engine::DataSet& pvr = ctx.dm[Ds::ParVari];
      if (!pvr.currentRow()) throw SectionError("4+2 codes: no parameters record");
      // Unlike the receiver and FPT tables, a missing parameters record fails the section here.
      p[16] = flag(pvr, pv::IDC_RitardoRipristino);
      return;
    }
    for (int n = 1; n <= receivers; ++n) {
      if (!moveTo(rx, n)) continue;
      const int i = protocols().indexOf(rx.asString(ci::FPT_Cod));
      // A text not in the protocol list goes out as 0, "CONTACT ID".
      p[size_t(n - 1)] = i < 0 ? 0 : quint8(i);
    }
  }

private:
  // Describes a code page: its table, the field holding the hex text, and how many records it
  // covers.
  struct Codes {
    Ds ds;
    int field;
    int room;
  };
  // Page 4 falls into the default branch, as would any higher page.
  static Codes codes(int page) {
    switch (page) {
    case 0:
      return {Ds::Utenti, model::f::Utenti::FPT_Ins, 64};
    case 1:
      return {Ds::Utenti, model::f::Utenti::FPT_Dis, 64};
    case 2:
      return {Ds::Ingressi, model::f::Ingressi::FPT_AllZona, 64};
    case 3:
      return {Ds::Ingressi, model::f::Ingressi::FPT_RipAllZona, 64};
    default:
      return {Ds::Ingressi, model::f::Ingressi::FPT_CodEscZona, 64};
    }
  }
};

} // namespace

void registerContactIdCodecs(CodecRegistry& r) {
  // Command 33 is built by makePhoneNumbersCodec from the receivers' number field and their two
  // prefix fields.
  r.add(makePhoneNumbersCodec(33, Ds::ContactID, ci::Tel, ci::PrefixPSTN, ci::PrefixGSM));
  r.add(std::make_unique<AccountCodesCodec>());
  r.add(std::make_unique<EventCodesCodec>());
  // Receivers per event: one byte per event at its _ID - 1, bit j - 1 = receiver j.
  namespace L = layout;
  // There are 128 rows, read and written by _ID in both directions, with the eight receiver
  // switches in bits 0 to 7 of byte 0.
  r.add(std::make_unique<L::LayoutCodec>(
      36, std::vector<Ds>{Ds::ContactID_Eventi},
      std::vector<L::Layout>{{Ds::ContactID_Eventi,
                              128,
                              {},
                              {L::flags({ce::Tel1, ce::Tel2, ce::Tel3, ce::Tel4, ce::Tel5, ce::Tel6,
                                         ce::Tel7, ce::Tel8},
                                        0)},
                              L::By::Id,
                              L::By::Id}}));
  r.add(std::make_unique<PstnCodec>());
  r.add(std::make_unique<FourPlusTwoCodec>());
}

} // namespace velmora::programming
