/*
 * Decoding walks a table's records with its main cursor and finds each record's address by record
 * number or `_ID`. It then converts every carried field whose bytes lie inside the given slice.
 * Encoding pre-fills the section and then writes each record's fields through a cloned cursor. The
 * field builders, the code tables and the duration and message-word conversions supply the
 * per-field conversions. LayoutCodec decides which bytes a walker sees: the whole panel image for
 * a gathered section, otherwise one page placed at its section offset. Link masks use the same
 * address rules but turn bits into detail records and back.
 */
#include "section_layout.h"

#include "engine/localeformat.h"
#include "model/fields.h"

#include <algorithm>

namespace velmora::programming::layout {

using engine::DataSet;

int CodeTable::positionOfByte(quint8 b, int systemType) const {
  const model::CodedList& l = list(systemType);
  // Example: byte 3 gives position 3 if the list has more than three names; otherwise it gives -1.
  if (match == Match::Position) return b < l.names.size() ? int(b) : -1;
  // The byte becomes a one-character text looked up among the codes, and byteCase decides whether
  // letter case counts.
  return l.indexOfCode(QString(QChar(b)), byteCase);
}

quint8 CodeTable::byteOfText(const QString& text, int systemType) const {
  const model::CodedList& l = list(systemType);
  const int pos = l.indexOfName(text, textCase);
  // A text missing from the list, or one whose code is empty, sends unknownText.
  if (pos < 0) return unknownText;
  if (match == Match::Position) return quint8(pos);
  const QString c = l.codes.at(pos);
  // Only the first code character travels, cut to its low eight bits.
  return c.isEmpty() ? unknownText : quint8(c[0].unicode() & 0xFF);
}

// This is the number of bytes a field needs from its start. The walkers skip a field whose start
// plus width falls past the bytes they hold, and Bit counts as one byte.
int Field::width() const {
  switch (enc) {
  case Enc::U16LE:
  case Enc::U16BE:
  case Enc::Message:
  case Enc::Duration:
    return 2;
  default:
    return 1;
  }
}

Field u8(int field, int offset, int stride) {
  return {Enc::U8, offset, stride, {field}};
}
Field u8scaled(int field, int offset, int scale, int stride) {
  Field f = u8(field, offset, stride);
  f.scale = scale;
  return f;
}
Field u16le(int field, int offset, int stride) {
  return {Enc::U16LE, offset, stride, {field}};
}
Field u16be(int field, int offset, int stride) {
  return {Enc::U16BE, offset, stride, {field}};
}
Field code(int field, int offset, const CodeTable& table, int stride) {
  Field f{Enc::Code, offset, stride, {field}};
  f.codes = &table;
  return f;
}
Field flags(std::initializer_list<int> fields, int offset, int stride) {
  return {Enc::Flags, offset, stride, std::vector<int>(fields)};
}
// Bit ignores the stride because startOf derives its byte from the address.
Field bit(int field, int offset) {
  return {Enc::Bit, offset, 0, {field}};
}
Field bitText(int field, int offset, const char* trueText, const char* falseText) {
  Field f = bit(field, offset);
  f.trueText = trueText;
  f.falseText = falseText;
  return f;
}
Field charBool(int field, int offset, quint8 trueByte, quint8 falseByte) {
  Field f{Enc::Char, offset, 1, {field}};
  f.trueByte = trueByte;
  f.falseByte = falseByte;
  return f;
}
Field charText(int field, int offset, const char* trueText, const char* falseText, quint8 trueByte,
               quint8 falseByte) {
  Field f = charBool(field, offset, trueByte, falseByte);
  f.trueText = trueText;
  f.falseText = falseText;
  return f;
}
Field message(int numberField, int textField, int offset, int stride) {
  return {Enc::Message, offset, stride, {numberField, textField}};
}
Field duration(int field, int offset, int stride) {
  return {Enc::Duration, offset, stride, {field}};
}
Field withModel(Field f) {
  f.needsModel = true;
  return f;
}

QString durationText(int seconds) {
  const QChar sep = engine::separators().time;
  auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
  // Example: 3725 seconds gives "01:02:05" with ':' as separator. Hours above 99 simply take more
  // digits.
  return two(seconds / 3600) + sep + two(seconds % 3600 / 60) + sep + two(seconds % 60);
}

int durationSeconds(const QString& text) {
  auto part = [&](int from) {
    const QString p = text.mid(from, 2);
    if (p.size() < 2) return 0;
    bool ok = false;
    const int v = p.toInt(&ok);
    if (!ok || v < 0) throw SectionError("not a duration: " + text.toStdString());
    return v;
  };
  // The parts are read at fixed positions 0, 3 and 6 whatever the separator, so "01:02:05" gives
  // 3600 + 120 + 5 = 3725, and "01:02" gives its missing seconds as 0.
  return part(0) * 3600 + part(3) * 60 + part(6);
}

QString messageWord(const model::DataModule& dm, int number) {
  const DataSet& words = dm[model::Ds::Messaggi];
  // Number n lives at record n + 1, so number 4 needs at least 5 records.
  if (number < 0 || number + 1 > words.recordCount()) return QString();
  const auto c = words.cloneCursor();
  c->setRecNo(number + 1);
  return c->asString(model::f::Messaggi::Messaggio);
}

namespace {

// Where field `f` of the record with address `a` starts, or -1 when not carried.
int startOf(const Field& f, int a) {
  // Eight records share a byte: address 10 lies in byte offset + 1, bit 1.
  if (f.enc == Enc::Bit) return f.offset + (a - 1) / 8;
  // Example: address 3 with stride 2 starts at offset + 4.
  return f.offset + f.stride * (a - 1);
}

int addressOf(const DataSet& t, int recNo, By by) {
  // By::Id takes the address from the record's own key, so two records with the same `_ID` share
  // the same bytes.
  return by == By::RecNo ? recNo : t.asInt(0); // the key field `_ID` is field 0
}

bool boolOf(const DataSet& t, const Field& f) {
  const int field = f.fields[0];
  // A text field is true only when it equals trueText, letter case ignored; any other text,
  // falseText included, reads as false.
  if (!f.trueText) return t.asBool(field);
  return t.asString(field).compare(QLatin1String(f.trueText), Qt::CaseInsensitive) == 0;
}

void setBoolOf(DataSet& t, const Field& f, bool on) {
  const int field = f.fields[0];
  if (!f.trueText)
    t.setBool(field, on);
  else
    t.setString(field, QLatin1String(on ? f.trueText : f.falseText));
}

void decodeField(const Field& f, SectionContext& ctx, DataSet& t, const quint8* p, int a) {
  const int field = f.fields[0];
  switch (f.enc) {
  case Enc::U8:
    // Example: byte 12 with scale 5 stores 60.
    t.setInt(field, p[0] * f.scale);
    break;
  case Enc::U16LE:
    // Example: bytes 0x34 then 0x12 give 0x1234 = 4660.
    t.setInt(field, p[0] | p[1] << 8);
    break;
  case Enc::U16BE:
    t.setInt(field, p[0] << 8 | p[1]);
    break;
  case Enc::Code: {
    int pos = f.codes->positionOfByte(p[0], ctx.systemType);
    // A byte with no entry falls back to unknownByte; with kKeep the position stays -1 and the
    // field keeps its text.
    if (pos < 0) pos = f.codes->unknownByte;
    if (pos >= 0) t.setString(field, f.codes->list(ctx.systemType).names.at(pos));
    break;
  }
  case Enc::Flags:
    // Example: with three fields, byte 0x05 sets fields 0 and 2 true and field 1 false.
    for (size_t j = 0; j < f.fields.size(); ++j) t.setBool(f.fields[j], p[0] >> j & 1);
    break;
  case Enc::Bit:
    setBoolOf(t, f, p[0] >> ((a - 1) % 8) & 1);
    break;
  case Enc::Char:
    // Only the exact trueByte reads as true; falseByte and every other byte read as false.
    setBoolOf(t, f, p[0] == f.trueByte);
    break;
  case Enc::Message: {
    const int v = p[0] << 8 | p[1];
    t.setInt(field, v);
    // A number without a word leaves the text as it was: it never takes another word.
    const QString word = messageWord(ctx.dm, v);
    if (!word.isNull()) t.setString(f.fields[1], word);
    break;
  }
  case Enc::Duration:
    // The seconds are 16 bits, so the largest is 65535, shown as "18:12:15".
    t.setString(field, durationText(p[0] | p[1] << 8));
    break;
  }
}

void encodeField(const Field& f, SectionContext& ctx, const DataSet& t, quint8* p, int a) {
  const int field = f.fields[0];
  switch (f.enc) {
  case Enc::U8:
    // The division is integer: value 63 with scale 5 sends 12, which reads back as 60.
    p[0] = quint8(t.asInt(field) / f.scale);
    break;
  case Enc::U16LE:
  case Enc::Duration: {
    // A duration text is first turned into seconds, and a part that is not a number throws
    // SectionError.
    const int v = f.enc == Enc::U16LE ? t.asInt(field) : durationSeconds(t.asString(field));
    p[0] = quint8(v);
    p[1] = quint8(v >> 8);
    break;
  }
  case Enc::U16BE:
  case Enc::Message: {
    // Only the number is sent; the word field is not read.
    const int v = t.asInt(field);
    p[0] = quint8(v >> 8);
    p[1] = quint8(v);
    break;
  }
  case Enc::Code:
    p[0] = f.codes->byteOfText(t.asString(field), ctx.systemType);
    break;
  case Enc::Flags: {
    quint8 b = 0;
    for (size_t j = 0; j < f.fields.size(); ++j)
      if (t.asBool(f.fields[j])) b |= quint8(1u << j);
    p[0] = b;
    break;
  }
  case Enc::Bit: {
    // The byte is shared with seven other records, so only this record's bit changes and the
    // others keep their fill or their own records' values.
    const quint8 m = quint8(1u << ((a - 1) % 8));
    p[0] = boolOf(t, f) ? quint8(p[0] | m) : quint8(p[0] & ~m);
    break;
  }
  case Enc::Char:
    p[0] = boolOf(t, f) ? f.trueByte : f.falseByte;
    break;
  }
}

} // namespace

void decode(const Layout& l, SectionContext& ctx, std::span<const quint8> bytes, int base) {
  DataSet& t = ctx.dm[l.table];
  const int end = base + int(bytes.size());
  int recNo = 1;
  // recNo counts positions from the first record and gives the address under By::RecNo.
  for (t.first(); !t.eof(); t.next(), ++recNo) {
    const int a = addressOf(t, recNo, l.readBy);
    // Addresses below 1 (such as an `_ID` of 0) or above room leave the record untouched.
    if (a < 1 || a > l.room) continue;
    for (const Field& f : l.fields) {
      if (f.needsModel && ctx.systemType == 0) continue;
      const int at = startOf(f, a);
      // Only fields lying wholly in base .. end - 1 are set. For a page at base 64 with 64 bytes,
      // a 16-bit field at offset 127 straddles the next page and is skipped.
      if (at < base || at + f.width() > end) continue;
      decodeField(f, ctx, t, bytes.data() + (at - base), a);
    }
    // Posts only a record that some field write took out of browsing; a record with no carried
    // field is left as it was.
    if (t.state() != engine::DataSetState::Browse) t.post();
  }
}

void applyFills(const Layout& l, std::span<quint8> section) {
  const int size = int(section.size());
  // Ranges are clipped to the section, and a later fill overwrites an earlier one where they
  // overlap.
  for (const Fill& fill : l.fills)
    for (int i = std::max(0, fill.from); i <= fill.to && i < size; ++i)
      section[size_t(i)] = fill.byte;
}

void encode(const Layout& l, SectionContext& ctx, std::span<quint8> section) {
  applyFills(l, section);
  encodeRecords(l, ctx, section);
}

void encodeRecords(const Layout& l, SectionContext& ctx, std::span<quint8> section) {
  const int size = int(section.size());
  const auto t = ctx.dm[l.table].cloneCursor();
  int recNo = 1;
  for (t->first(); !t->eof(); t->next(), ++recNo) {
    const int a = addressOf(*t, recNo, l.writeBy);
    if (a < 1 || a > l.room) continue;
    for (const Field& f : l.fields) {
      if (f.needsModel && ctx.systemType == 0) continue;
      const int at = startOf(f, a);
      // The whole section is present here, so a field is dropped only when it runs past the
      // section's end.
      if (at < 0 || at + f.width() > size) continue;
      encodeField(f, ctx, *t, section.data() + at, a);
    }
  }
}

void decodeLinks(const LinkMask& m, SectionContext& ctx, std::span<const quint8> section) {
  DataSet& master = ctx.dm[m.master];
  DataSet& detail = ctx.dm[m.detail];
  for (master.first(); !master.eof(); master.next())
    if (!detail.isEmpty()) detail.deleteAll();
  const auto target = ctx.dm[m.target].cloneCursor();
  // Example: with only 16 target records, a bit for target 20 adds nothing.
  const int targets = std::min(m.readTargets ? m.readTargets(ctx.systemType) : m.bytesPer * 8,
                               target->recordCount());
  int recNo = 1;
  for (master.first(); !master.eof(); master.next(), ++recNo) {
    const int a = addressOf(master, recNo, m.readBy);
    if (a < 1 || a > m.room) continue;
    // Example: with bytesPer 2, address 3 starts at byte 4, and target 11 is bit 2 of byte 5.
    const int at = m.bytesPer * (a - 1);
    for (int t = 1; t <= targets; ++t) {
      const int byte = at + (t - 1) / 8;
      // Bytes past the end of the slice count as clear.
      if (byte >= int(section.size()) || !(section[size_t(byte)] >> ((t - 1) % 8) & 1)) continue;
      target->setRecNo(t);
      if (!detail.append()) continue;
      // The detail takes the target's key (field 0) and, in field 1, its name.
      detail.setInt(0, target->asInt(0));
      detail.setString(1, m.name ? m.name(*target) : target->asString(1)); // `_Nome`
      detail.post();
    }
  }
}

void encodeLinks(const LinkMask& m, SectionContext& ctx, std::span<quint8> section) {
  DataSet& master = ctx.dm[m.master];
  DataSet& detail = ctx.dm[m.detail];
  int recNo = 1;
  for (master.first(); !master.eof(); master.next(), ++recNo) {
    const int a = addressOf(master, recNo, m.writeBy);
    if (a < 1 || a > m.room) continue;
    const int at = m.bytesPer * (a - 1);
    for (detail.first(); !detail.eof(); detail.next()) {
      const int t = detail.asInt(0);
      // Keys outside 1 .. bytesPer * 8 have no bit. Bits are only ever set here, so each mask
      // starts from its fill or from zero.
      if (t < 1 || t > m.bytesPer * 8) continue;
      const int byte = at + (t - 1) / 8;
      if (byte < int(section.size())) section[size_t(byte)] |= quint8(1u << ((t - 1) % 8));
    }
  }
}

LayoutCodec::LayoutCodec(int command, std::vector<model::Ds> tables, std::vector<Layout> layouts)
    : command_(command), tables_(std::move(tables)), layouts_(std::move(layouts)) {}

int LayoutCodec::pageSize(const SectionContext& ctx) const {
  const CommandInfo* info = commandInfo(command_);
  return ctx.systemType == 0 ? info->pageSizeNoModel : info->pageSize;
}

int LayoutCodec::sectionBytes(const SectionContext& ctx) const {
  return pageSize(ctx) * commandInfo(command_)->pages;
}

void LayoutCodec::decode(SectionContext& ctx, int page,
                         std::span<const quint8, kPageBytes> answer) {
  const CommandInfo* info = commandInfo(command_);
  std::span<const quint8> bytes;
  int base = 0;
  if (info->gathered) {
    // The codec is called once, after the last page, and reads the whole section from offset 0 of
    // the image.
    bytes = std::span<const quint8>(ctx.image.bytes()).first(size_t(sectionBytes(ctx)));
  } else {
    // A page never exposes more than its answer bytes. Example: with 40-byte pages, page 2 covers
    // section offsets 80 .. 119.
    const int size = std::min(pageSize(ctx), kPageBytes);
    bytes = std::span<const quint8>(answer).first(size_t(size));
    base = page * pageSize(ctx);
  }
  for (const Layout& l : layouts_) layout::decode(l, ctx, bytes, base);
  decodeMore(ctx, bytes, base);
}

void LayoutCodec::encode(SectionContext& ctx, int page, std::span<quint8> payload) {
  // Each page's call rebuilds the whole section from the tables, so no state is kept between
  // pages.
  std::vector<quint8> section(size_t(sectionBytes(ctx)), 0);
  // All fills run first, so one layout's fill cannot overwrite bytes another layout has already
  // written.
  for (const Layout& l : layouts_) applyFills(l, section);
  for (const Layout& l : layouts_) encodeRecords(l, ctx, section);
  encodeMore(ctx, section);
  // Page p is the payload-sized slice starting at p * payload size; a slice past the section's end
  // throws.
  const size_t from = size_t(page) * payload.size();
  if (from + payload.size() > section.size()) throw SectionError("page out of the section");
  std::copy_n(section.begin() + ptrdiff_t(from), payload.size(), payload.begin());
}

} // namespace velmora::programming::layout
