// Declarative section layouts: a section described as a table of fields (offset, stride,
// encoding, code table), from which one walker decodes and another encodes, so the two
// directions cannot drift apart.
//
// A Layout covers one configuration table whose records sit at a fixed stride in the section:
// the record with address a (1-based; its record number or its `_ID`, see By) has the field
// at offset + stride * (a - 1). Addresses outside 1 .. room are not carried: skipped both ways.
//
//   using namespace velmora::programming::layout;
//   static const CodeTable kSiren{sirenList, Match::Code, Qt::CaseInsensitive, Qt::CaseInsensitive,
//                                 kKeep, '2'};
//   const Layout siren{Ds::Ingressi, 64, {{0, 63, '2'}}, {code(I::AttSirIngresso, 0, kSiren)}};
//   decode(siren, ctx, bytes);   // fields of every input from the bytes
//   encode(siren, ctx, section); // pre-fill, then every input's fields
//
// LayoutCodec turns one or more layouts into the SectionCodec of a command, with the paging of
// the command catalogue: a gathered section decodes from the panel image after its last page;
// another decodes each page as it arrives (the fields whose bytes lie on that page); writing
// builds the whole section and sends the slice of the page asked for. Whatever does not fit a
// table of fields goes into the hooks of a subclass (decodeMore / encodeMore).
//
// Link masks (a bit per target record, held as detail records of a master table) have their
// own description, LinkMask, and codec, LinkMaskCodec. messageWord and durationText /
// durationSeconds are the shared conversions of voice message numbers and HH:MM:SS times.
//
// Reading runs the field rules of every written field (the table's main cursor is used, so a
// rule that reads another table's current row sees what the codec put there); writing reads
// records through a cloned cursor (link masks move the master's cursor so that its details
// follow). The dispatcher remembers and restores the cursors of the codec's
// tables() around every call.
#pragma once

#include "section_codec.h"

#include "model/valuelists.h"

#include <QString>

#include <initializer_list>
#include <span>
#include <vector>

namespace velmora::programming::layout {

// How a coded text field travels.
enum class Match {
  Position, // the byte is the text's position in the list
  Code,     // the byte is the first character of the text's code
};

// A value sent or read that has no entry: the field keeps what it held.
inline constexpr int kKeep = -1;

struct CodeTable {
  // The list in force for a system type (0 .. 7).
  const model::CodedList& (*list)(int systemType);
  Match match;
  Qt::CaseSensitivity byteCase; // matching a read byte against the code characters
  Qt::CaseSensitivity textCase; // matching a text to send against the list
  int unknownByte;              // the position a read byte without an entry gives, or kKeep
  quint8 unknownText;           // the byte sent for a text without an entry

  // The position of a read byte, or -1.
  int positionOfByte(quint8 b, int systemType) const;
  // The byte of a text to send (unknownText when it has no entry).
  quint8 byteOfText(const QString& text, int systemType) const;
};

enum class Enc {
  U8,       // integer field, one byte (the low byte is sent)
  U16LE,    // integer field, low byte first (the low 16 bits are sent)
  U16BE,    // integer field, high byte first
  Code,     // text field through a CodeTable, one byte
  Flags,    // one byte per record: bit j is fields[j] (boolean); other bits sent as 0
  Bit,      // one bit per record: bit (a-1) mod 8 of byte offset + (a-1) div 8
  Char,     // one byte per record: trueByte for true, falseByte otherwise; read exactly
  Message,  // fields[0] = 16-bit number, high byte first; fields[1] = the word it names
  Duration, // text "HH:MM:SS" (the time separator in force) as seconds, low byte first
};

struct Field {
  Enc enc;
  int offset; // section offset of the record with address 1
  int stride; // bytes from one record to the next (unused by Bit)
  std::vector<int> fields;
  const CodeTable* codes = nullptr;
  // Bit and Char on a text field: the texts of true and false (true when the text equals
  // trueText, letter case ignored). Null: the field is boolean.
  const char* trueText = nullptr;
  const char* falseText = nullptr;
  quint8 trueByte = '1';
  quint8 falseByte = '0';
  bool needsModel = false; // carried only when the configuration names a panel model
  int scale = 1;           // U8: the field holds the byte times this (sent divided by it)

  int width() const;
};

// Field builders.
Field u8(int field, int offset, int stride = 1);
// A byte that carries the field's value divided by `scale` (integer division).
Field u8scaled(int field, int offset, int scale, int stride = 1);
Field u16le(int field, int offset, int stride = 2);
Field u16be(int field, int offset, int stride = 2);
Field code(int field, int offset, const CodeTable& table, int stride = 1);
Field flags(std::initializer_list<int> fields, int offset, int stride = 1);
Field bit(int field, int offset);
Field bitText(int field, int offset, const char* trueText, const char* falseText);
Field charBool(int field, int offset, quint8 trueByte = '1', quint8 falseByte = '0');
Field charText(int field, int offset, const char* trueText, const char* falseText,
               quint8 trueByte = '1', quint8 falseByte = '0');
Field message(int numberField, int textField, int offset, int stride = 2);
Field duration(int field, int offset, int stride = 2);
// Returns the field carried only with a panel model.
Field withModel(Field f);

// How a record's address is found.
enum class By { RecNo, Id };

// Bytes from .. to (inclusive) of a written section start as `byte`; the rest start as 0.
struct Fill {
  int from;
  int to;
  quint8 byte;
};

struct Layout {
  model::Ds table;
  int room; // addresses 1 .. room are carried
  std::vector<Fill> fills;
  std::vector<Field> fields;
  By readBy = By::RecNo;
  By writeBy = By::RecNo;
};

// Sets the fields of every record of the table (main cursor; each record edited and posted)
// from `bytes`, which hold section offsets base .. base + size - 1. A field whose bytes lie
// outside them is left alone.
void decode(const Layout& l, SectionContext& ctx, std::span<const quint8> bytes, int base = 0);
// Applies the fills to `section` (the whole section), then writes every record's fields.
// The table's cursor does not move.
void encode(const Layout& l, SectionContext& ctx, std::span<quint8> section);
// The two steps of encode, for sections built from several layouts (all fills first).
void applyFills(const Layout& l, std::span<quint8> section);
void encodeRecords(const Layout& l, SectionContext& ctx, std::span<quint8> section);

// The text of a duration in seconds, "HH:MM:SS" with the time separator in force.
QString durationText(int seconds);
// The seconds of "HH:MM:SS" (characters 1-2, 4-5, 7-8); a part shorter than two characters
// counts as 0. Raises SectionError for a part that is not a number.
int durationSeconds(const QString& text);

// The `_Messaggio` of record `number` + 1 of the message table, or a null text when it has no
// such record (the caller then keeps what it held). The table's cursor does not move.
QString messageWord(const model::DataModule& dm, int number);

// Link masks: each record of a master table owns detail records (`_ID`, `_Nome`) naming
// records of a target table. In the section every master record has `bytesPer` bytes; bit b
// of byte j stands for target number 8j + b + 1. Reading replaces every master record's
// details: first all are deleted, then one is appended per set bit whose target record (by
// record number) exists, with that record's `_ID` and name. Writing sets the bit of each
// detail's `_ID`.
struct LinkMask {
  model::Ds master;
  model::Ds detail;
  model::Ds target;
  int bytesPer;
  int room; // master addresses 1 .. room are carried
  By readBy = By::Id;
  By writeBy = By::Id;
  // The name a detail takes from the target's row; null: its `_Nome`.
  QString (*name)(const engine::DataSet& target) = nullptr;
  // The targets a read mask may name for a system type; null: bytesPer * 8.
  int (*readTargets)(int systemType) = nullptr;
};
void decodeLinks(const LinkMask& m, SectionContext& ctx, std::span<const quint8> section);
void encodeLinks(const LinkMask& m, SectionContext& ctx, std::span<quint8> section);

// A section codec driven by layouts. Bytes of the section are addressed as in the layouts:
// page p holds section offsets p * page size onwards.
class LayoutCodec : public SectionCodec {
public:
  LayoutCodec(int command, std::vector<model::Ds> tables, std::vector<Layout> layouts);

  int command() const override { return command_; }
  std::vector<model::Ds> tables() const override { return tables_; }
  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> answer) override;
  void encode(SectionContext& ctx, int page, std::span<quint8> payload) override;

  // The section's page size and length for the configuration's model.
  int pageSize(const SectionContext& ctx) const;
  int sectionBytes(const SectionContext& ctx) const;

protected:
  // Run after the layouts, with the same bytes.
  virtual void decodeMore(SectionContext&, std::span<const quint8> /*bytes*/, int /*base*/) {}
  virtual void encodeMore(SectionContext&, std::span<quint8> /*section*/) {}

private:
  int command_;
  std::vector<model::Ds> tables_;
  std::vector<Layout> layouts_;
};

// The codec of a section that is one link mask (its tables: master, detail and target).
class LinkMaskCodec : public LayoutCodec {
public:
  LinkMaskCodec(int command, LinkMask mask)
      : LayoutCodec(command, {mask.master, mask.detail, mask.target}, {}), mask_(mask) {}

protected:
  void decodeMore(SectionContext& ctx, std::span<const quint8> bytes, int) override {
    decodeLinks(mask_, ctx, bytes);
  }
  void encodeMore(SectionContext& ctx, std::span<quint8> section) override {
    encodeLinks(mask_, ctx, section);
  }

private:
  LinkMask mask_;
};

} // namespace velmora::programming::layout
