// Codecs of the system parameters (29), telephone numbers (30), their options (31) and the
// system events' reporting (32).
#include "codec_system.h"

#include "section2_util.h"

#include "engine/cp1252.h"
#include "model/fields.h"

#include <array>

namespace velmora::programming {

namespace f = model::f;
namespace pv = model::f::ParVari;
namespace ph = model::f::Phone;
using model::Ds;
using namespace bytes;

// Created on first call and shared by every caller; ParametersCodec::encode reads it on each
// write, so a function stored in now stays in use until it is cleared.
PanelClockSource& panelClockSource() {
  static PanelClockSource source;
  return source;
}

std::array<quint8, 7> panelClockBytes(const QDateTime& t) {
  const QDate d = t.date();
  const QTime h = t.time();
  const int y = d.year();
  // QDate::dayOfWeek counts 1 (Monday) to 7 (Sunday), so the modulo turns Sunday into 0 and leaves
  // Monday to Saturday as 1 to 6. For 2024 the year byte is 24; for 1999 it is 999 & 0xFF = 231.
  return {quint8(d.dayOfWeek() % 7), quint8(d.day()),
          quint8(d.month()),         quint8((y > 2000 ? y - 2000 : y - 1000) & 0xFF),
          quint8(h.hour()),          quint8(h.minute()),
          quint8(h.second())};
}

namespace {

// Phone numbers and the system events use at most this many records.
constexpr int kPhones = 8;
// At eight events a page, the three pages of command 32 hold events 1 to 23, and the last row of
// page 2 stays at '-'.
constexpr int kSystemEvents = 23;

// The byte sent is the position in this list, in steps of 100 msec: byte 0 is "0", byte 5 is "500
// msec." and byte 20 is "2 Sec.".
const model::ValueList& squawkTimes() {
  static const model::ValueList list{
      "0",         "100 msec.", "200 msec.", "300 msec.", "400 msec.", "500 msec.", "600 msec.",
      "700 msec.", "800 msec.", "900 msec.", "1 Sec.",    "1,1 Sec.",  "1,2 Sec.",  "1,3 Sec.",
      "1,4 Sec.",  "1,5 Sec.",  "1,6 Sec.",  "1,7 Sec.",  "1,8 Sec.",  "1,9 Sec.",  "2 Sec."};
  return list;
}

// How one parameter byte maps to its field: Number as the plain value, Flag as zero or not,
// TamperKind and SquawkTime as a position in a list of texts, and AreaBits as eight flags on the
// consecutive field ids field to field + 7.
enum class Enc { Number, Flag, TamperKind, SquawkTime, AreaBits };
// One entry of the parameter page: the byte offset in the page, the ParVari field id and the
// encoding that joins them.
struct Item {
  int byte;
  int field;
  Enc enc;
};

// Bytes 29 to 35 are absent because the seven clock bytes take them from kClockOffset on, and byte
// 0 carries no parameter. Decode and encode walk this same table, so an entry added here travels
// both ways.
constexpr Item kParameters[] = {
    {1, pv::PausaSirena, Enc::Number},
    {2, pv::TempoSirena, Enc::Number},
    {3, pv::CicliSirena, Enc::Number},
    {4, pv::TampeCentrale, Enc::Flag},
    {5, pv::TamperLinea, Enc::Flag},
    {6, pv::TipoTamperLinea, Enc::TamperKind},
    {7, pv::TestInVita, Enc::Number},
    {8, pv::TimeNo220, Enc::Number},
    {9, pv::SquilliRisposta, Enc::Number},
    {10, pv::DelayEventi, Enc::Number},
    {11, pv::AccettaChiamate, Enc::Flag},
    {12, pv::SquilloPassante, Enc::Flag},
    {13, pv::CicliAutoesc, Enc::Number},
    {14, pv::VivaVoce, Enc::Flag},
    {15, pv::InserimentoRapido, Enc::Flag},
    {16, pv::TamperPeriferiche, Enc::Flag},
    {17, pv::EN50131, Enc::Flag},
    {18, pv::SaturazioneRadio, Enc::Flag},
    {19, pv::TipoApprendimento, Enc::Number},
    {20, pv::VisualizzaStatoImp, Enc::Flag},
    {21, pv::BLKNO220, Enc::Flag},
    {22, pv::BLKbatteria, Enc::Flag},
    {23, pv::BLKTamper, Enc::Flag},
    {24, pv::BLKTamperLinea, Enc::Flag},
    {25, pv::BLKTamperPeriferica, Enc::Flag},
    {26, pv::BLKGSM, Enc::Flag},
    {27, pv::Manutenzione, Enc::Flag},
    {28, pv::DisturboRadio, Enc::Flag},
    {36, pv::BLKPSTN, Enc::Flag},
    {37, pv::VisualizzaZone, Enc::Flag},
    {38, pv::BLKGuastoInterconnessione, Enc::Flag},
    {39, pv::SirenaInTastiera, Enc::Flag},
    {40, pv::RicaricaBatteria, Enc::Number},
    {41, pv::Sqk_Time, Enc::SquawkTime},
    {42, pv::Sqk_Local_Pz1, Enc::AreaBits},
    {43, pv::Sqk_Remote_Pz1, Enc::AreaBits},
    {44, pv::LifeTestHourStart, Enc::Number},
    {45, pv::LifeTestMinStart, Enc::Number},
    {46, pv::LifeTestDay, Enc::Number},
    {47, pv::LifeTestHour, Enc::Number},
    {48, pv::LifeTesMin, Enc::Number},
    {49, pv::Ora_legale, Enc::Flag},
    {50, pv::BLKNORadioActiv, Enc::Flag},
    {51, pv::InsVisivo, Enc::Flag},
    {52, pv::InsSonoro, Enc::Flag},
    {53, pv::MemVisiva, Enc::Flag},
    {54, pv::MemSonora, Enc::Flag},
};

class ParametersCodec final : public SectionCodec {
public:
  int command() const override { return 29; }
  std::vector<Ds> tables() const override { return {Ds::ParVari}; }
  // Edits the current ParVari record in place, with one post for all entries; the clock bytes are
  // not read back.
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& t = ctx.dm[Ds::ParVari];
    t.edit();
    for (const Item& it : kParameters) {
      const quint8 b = a[size_t(it.byte)];
      switch (it.enc) {
      case Enc::Number:
        t.setInt(it.field, b);
        break;
      case Enc::Flag:
        t.setBool(it.field, b != 0);
        break;
      case Enc::TamperKind:
        t.setString(it.field, listText(b, model::lists::expansionInputKinds()));
        break;
      case Enc::SquawkTime:
        t.setString(it.field, listText(b, squawkTimes()));
        break;
      case Enc::AreaBits:
        // Bit n goes to field it.field + n: a byte of 0x05 sets the first and third flags and
        // clears the other six.
        for (int n = 0; n < 8; ++n) t.setBool(it.field + n, (b >> n) & 1);
        break;
      }
    }
    t.post();
  }
  void encode(SectionContext& ctx, int, std::span<quint8> p) override {
    // The highest parameter byte is 54 and the clock ends at byte 35, so 56 bytes cover every
    // write below.
    if (p.size() < 56) throw SectionError("system parameters: short page");
    engine::DataSet& t = ctx.dm[Ds::ParVari];
    // Without a current record no byte is written and the exchange fails.
    if (!t.currentRow()) throw SectionError("system parameters: no record");
    for (const Item& it : kParameters) {
      quint8& b = p[size_t(it.byte)];
      switch (it.enc) {
      case Enc::Number:
        b = number(t, it.field);
        break;
      case Enc::Flag:
        b = flag(t, it.field);
        break;
      case Enc::TamperKind:
        b = listIndex(t, it.field, model::lists::expansionInputKinds());
        break;
      case Enc::SquawkTime:
        b = listIndex(t, it.field, squawkTimes());
        break;
      case Enc::AreaBits:
        b = 0;
        for (int n = 0; n < 8; ++n)
          if (t.asBool(it.field + n)) b |= quint8(1 << n);
        break;
      }
    }
    const PanelClockSource& src = panelClockSource();
    // An empty function falls back to the computer's current date and time.
    QDateTime when = src.now ? src.now() : QDateTime::currentDateTime();
    // With computerClock set, the computer's time goes as it is. Otherwise date and time are taken
    // separately, so a record with a date but a null time sends that date with the computer's time
    // of day.
    if (!ctx.computerClock) {
      // The date and time the installer set; a missing part comes from the computer's clock.
      const QDate d = t.isNull(pv::Data) ? when.date() : t.asDate(pv::Data);
      const QTime h = t.isNull(pv::Ora) ? when.time() : t.asTime(pv::Ora);
      when = QDateTime(d, h);
    }
    const auto clock = panelClockBytes(when);
    // Fills bytes 29 to 35 in the order panelClockBytes gives: day of week, day, month, year,
    // hour, minute, second.
    std::copy(clock.begin(), clock.end(), p.begin() + kClockOffset);
  }
};

// Telephone numbers (30, and the Contact-ID receivers of 33): eight numbers of 16 bytes on
// pages 0 and 1, the prefixes on page 2.
class PhoneNumbersCodec final : public SectionCodec {
public:
  // tel, pstn and gsm are the field ids of the number and the two prefixes on table, letting the
  // same byte layout serve another table.
  PhoneNumbersCodec(int command, Ds table, int tel, int pstn, int gsm)
      : command_(command), table_(table), tel_(tel), pstn_(pstn), gsm_(gsm) {}
  int command() const override { return command_; }
  std::vector<Ds> tables() const override { return {table_}; }
  // Reads the whole received image, not the page argument: number n lies at bytes 16(n−1) to
  // 16(n−1)+15, and its prefixes start at 128 + 4(n−1). For n = 3: the number is at 32 to 47, the
  // PSTN prefix at 136 and the GSM prefix at 137 to 139.
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes>) override {
    engine::DataSet& t = ctx.dm[table_];
    const auto img = ctx.image.bytes();
    for (int n = 1; n <= std::min(kPhones, t.recordCount()); ++n) {
      if (!moveTo(t, n)) continue;
      QString tel;
      for (int i = 0; i < 16; ++i) {
        const quint8 c = img[size_t(16 * (n - 1) + i)];
        // Only digits and '+' are kept, so zero padding and any other byte drop out of the number.
        if ((c >= '0' && c <= '9') || c == '+') tel += QChar(c);
      }
      const int pre = 128 + 4 * (n - 1);
      // A 0 byte is an empty prefix (the write sends 0 for an empty one).
      const char first = char(img[size_t(pre)]);
      const QString pstn = first ? engine::fromCp1252(&first, 1) : QString();
      QString gsm;
      // The GSM prefix keeps digits only, so the spaces the write pads with are dropped: bytes
      // '3', '9', ' ' read as "39".
      for (int i = 1; i <= 3; ++i) {
        const quint8 c = img[size_t(pre + i)];
        if (c >= '0' && c <= '9') gsm += QChar(c);
      }
      t.edit();
      t.setString(tel_, tel);
      t.setString(pstn_, pstn);
      t.setString(gsm_, gsm);
      t.post();
    }
  }
  // Page 0 holds numbers 1 to 4 and page 1 numbers 5 to 8, at 16 bytes each; page 2 holds all
  // eight prefixes.
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    checkPage(page, 3, "telephone numbers");
    engine::DataSet& t = ctx.dm[table_];
    std::fill(p.begin(), p.end(), 0);
    if (page < 2) {
      for (int n = 4 * page + 1; n <= 4 * page + 4; ++n) {
        if (!moveTo(t, n)) continue;
        const QString tel = t.asString(tel_);
        // Slot within the page: number 6 goes to page 1 at byte 16. A number longer than 16
        // characters is cut, and each character is sent as its low byte.
        const size_t at = size_t(16 * ((n - 1) % 4));
        for (int i = 0; i < std::min<int>(16, int(tel.size())); ++i)
          if (at + size_t(i) < p.size()) p[at + size_t(i)] = quint8(tel[i].unicode() & 0xFF);
      }
      return;
    }
    // Each telephone gets four bytes at 4(n−1): the PSTN prefix as one code-page character, then
    // three GSM bytes, where a missing or non-digit character goes as a space, so "39" becomes
    // '3', '9', ' '.
    for (int n = 1; n <= std::min(kPhones, t.recordCount()); ++n) {
      if (!moveTo(t, n)) continue;
      const size_t at = size_t(4 * (n - 1));
      const QString pstn = t.asString(pstn_);
      if (!pstn.isEmpty()) p[at] = engine::toCp1252Char(pstn[0]);
      const QString gsm = t.asString(gsm_);
      for (int i = 0; i < 3; ++i) {
        const QChar c = i < gsm.size() ? gsm[i] : QChar(u' ');
        p[at + 1 + size_t(i)] = c >= u'0' && c <= u'9' ? quint8(c.unicode()) : quint8(' ');
      }
    }
  }

private:
  // Field ids given to the constructor; command_ and table_ are what command() and tables()
  // return.
  int command_;
  Ds table_;
  int tel_, pstn_, gsm_;
};

// Command 31: call options per telephone, the dialler's numbers and the programming telephones.
class PhoneOptionsCodec final : public SectionCodec {
public:
  int command() const override { return 31; }
  std::vector<Ds> tables() const override { return {Ds::Phone, Ds::ParVari}; }
  // Byte n−1 carries telephone n's three options in bits 0 to 2, byte 12 holds one
  // programming-telephone bit per telephone, and bytes 8 to 11 hold the dialler's numbers.
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes> a) override {
    engine::DataSet& t = ctx.dm[Ds::Phone];
    quint8 prog = a[12];
    for (int n = 1; n <= std::min(kPhones, t.recordCount()); ++n) {
      if (!moveTo(t, n)) continue;
      const quint8 b = a[size_t(n - 1)];
      t.edit();
      t.setBool(ph::ConfermaRisposta, b & 1);
      t.setBool(ph::AccessoDiretto, b & 2);
      t.setBool(ph::ResetAutomatico, b & 4);
      // prog is shifted right after each telephone, so telephone n reads bit n−1 of byte 12.
      t.setBool(ph::TelProg, prog & 1);
      t.post();
      prog >>= 1;
    }
    engine::DataSet& v = ctx.dm[Ds::ParVari];
    v.edit();
    v.setInt(pv::NumTentativiChiamate, a[8]);
    v.setInt(pv::TempoTentativiChiamate, a[9]);
    v.setInt(pv::RipetizioneMessaggio, a[10]);
    v.setInt(pv::AttesaRisposta, a[11]);
    v.post();
  }
  void encode(SectionContext& ctx, int, std::span<quint8> p) override {
    if (p.size() < 13) throw SectionError("telephone options: short page");
    engine::DataSet& t = ctx.dm[Ds::Phone];
    std::fill(p.begin(), p.end(), 0);
    const int count = std::min(kPhones, t.recordCount());
    quint8 prog = 0;
    for (int n = 1; n <= count; ++n) {
      if (!moveTo(t, n)) continue;
      p[size_t(n - 1)] =
          quint8((t.asBool(ph::ConfermaRisposta) ? 1 : 0) | (t.asBool(ph::AccessoDiretto) ? 2 : 0) |
                 (t.asBool(ph::ResetAutomatico) ? 4 : 0));
      // Each telephone's bit enters at bit 7 and moves down one place for every later telephone;
      // with eight records telephone 1 ends in bit 0 and telephone 8 in bit 7, the order decode
      // reads.
      if (t.asBool(ph::TelProg)) prog |= 0x80;
      if (n != count) prog >>= 1;
    }
    p[12] = prog;
    engine::DataSet& v = ctx.dm[Ds::ParVari];
    // The telephone bytes are already in the page when a missing ParVari record fails the
    // exchange.
    if (!v.currentRow()) throw SectionError("telephone options: no parameters record");
    p[8] = number(v, pv::NumTentativiChiamate);
    p[9] = number(v, pv::TempoTentativiChiamate);
    p[10] = number(v, pv::RipetizioneMessaggio);
    p[11] = number(v, pv::AttesaRisposta);
  }
};

// Character sent for each reporting text, with '-' for no report. Decode looks this table up by
// character and encode by text.
constexpr std::array<std::pair<char, const char*>, 4> kReporting = {
    {{'-', "-"}, {'S', "SMS"}, {'V', "Voce"}, {'T', "Voce + SMS"}}};

// Command 32: one character per system event and telephone, 8 events a page.
class SystemEventsCodec final : public SectionCodec {
public:
  int command() const override { return 32; }
  std::vector<Ds> tables() const override { return {Ds::Eventi_Sistema}; }
  // Reads the whole image: event e, telephone tel sits at byte 8(e−1)+tel, so event 10 with tel 2
  // is at byte 74. A byte not found in kReporting leaves that field as it was.
  void decode(SectionContext& ctx, int, std::span<const quint8, kPageBytes>) override {
    engine::DataSet& t = ctx.dm[Ds::Eventi_Sistema];
    const auto img = ctx.image.bytes();
    for (int e = 1; e <= std::min(kSystemEvents, t.recordCount()); ++e) {
      if (!moveTo(t, e)) continue;
      t.edit();
      for (int tel = 0; tel < 8; ++tel) {
        const quint8 b = img[size_t(8 * (e - 1) + tel)];
        for (const auto& [c, text] : kReporting)
          if (b == quint8(c))
            t.setString(model::f::Eventi_Sistema::Tel1 + tel, QString::fromLatin1(text));
      }
      t.post();
    }
  }
  void encode(SectionContext& ctx, int page, std::span<quint8> p) override {
    checkPage(page, 3, "system events");
    engine::DataSet& t = ctx.dm[Ds::Eventi_Sistema];
    // The '-' fill is what goes for an event without a record, for events beyond the 23rd and for
    // any text not in kReporting.
    std::fill(p.begin(), p.end(), quint8('-'));
    // Page p covers events 8p+1 to 8p+8, capped at 23 and at the record count, so page 2 holds
    // events 17 to 23.
    for (int e = 8 * page + 1;
         e <= std::min(8 * page + 8, std::min(kSystemEvents, t.recordCount())); ++e) {
      if (!moveTo(t, e)) continue;
      for (int tel = 0; tel < 8; ++tel) {
        const QString text = t.asString(model::f::Eventi_Sistema::Tel1 + tel);
        quint8 b = '-';
        for (const auto& [c, name] : kReporting)
          if (text == QLatin1StringView(name)) b = quint8(c);
        // Row of the event within its page: event 10 goes to bytes 8 + tel of page 1.
        const size_t at = size_t(8 * ((e - 1) % 8) + tel);
        if (at < p.size()) p[at] = b;
      }
    }
  }
};

} // namespace

// Builds the command 30 byte layout for any command and table that has its own number and prefix
// fields.
std::unique_ptr<SectionCodec> makePhoneNumbersCodec(int command, model::Ds table, int tel, int pstn,
                                                    int gsm) {
  return std::make_unique<PhoneNumbersCodec>(command, table, tel, pstn, gsm);
}

// Registers the four codecs of this file, for commands 29, 30, 31 and 32.
void registerSystemCodecs(CodecRegistry& r) {
  r.add(std::make_unique<ParametersCodec>());
  r.add(makePhoneNumbersCodec(30, Ds::Phone, ph::Tel, ph::PrefixPSTN, ph::PrefixGSM));
  r.add(std::make_unique<PhoneOptionsCodec>());
  r.add(std::make_unique<SystemEventsCodec>());
}

} // namespace velmora::programming
