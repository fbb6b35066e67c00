// Codecs of the user sections (commands 24 to 28): names, areas, groups, kinds, and the user
// codes with the installer and reset codes. Names and codes travel as the low byte of each
// character, without code-page conversion.
#include "section_layout.h"

#include "model/fields.h"

#include <algorithm>

namespace velmora::programming {

namespace {

using namespace layout;
using model::Ds;
namespace U = model::f::Utenti;
namespace V = model::f::Velmora;

constexpr int kRoom = 64;
constexpr int kNameBytes = 16;
constexpr int kSlotBytes = 6;
constexpr int kSlotsPerPage = 6;
constexpr int kCodePageBytes = 36;
constexpr int kCodePages = 11;
constexpr int kInstallerSlot = 65;
constexpr int kResetSlot = 66;
// Where the two system codes go on a page that holds a slot beyond the users.
constexpr int kSystemCodesAt = 24;

constexpr char kFourDigitInstaller[] = "6283";
constexpr char kSixDigitInstaller[] = "461937";
constexpr char kSixDigitReset[] = "725081";

// The users a model's sections carry: 32, 64, or none without a model.
int userCapacity(int systemType) {
  switch (systemType) {
  case 1:
  case 2:
  case 4:
  case 5:
    return 32;
  case 3:
  case 6:
  case 7:
    return 64;
  default:
    return 0;
  }
}

const model::CodedList& userKinds(int) {
  static const model::CodedList l{model::lists::userTypes(),
                                  model::ValueList{" ", "I", "R", "M", "U", "P", "C", "H"}};
  return l;
}

// User kind: the byte compares exactly, a text ignoring letter case; an unknown byte reads as
// "Non Configurato", an unknown text goes as ' '.
const CodeTable kUserKind{userKinds, Match::Code, Qt::CaseSensitive, Qt::CaseInsensitive, 0, ' '};

Layout users(std::vector<Field> fields, std::vector<Fill> fills = {}, By readBy = By::Id,
             By writeBy = By::Id) {
  return {Ds::Utenti, kRoom, std::move(fills), std::move(fields), readBy, writeBy};
}

// Command 24: 16 bytes of name per user, four users a page.
class UserNamesCodec : public LayoutCodec {
public:
  UserNamesCodec() : LayoutCodec(24, {Ds::Utenti}, {}) {}

protected:
  // Zero bytes are skipped wherever they are; every other byte is the character of that code.
  void decodeMore(SectionContext& ctx, std::span<const quint8> bytes, int) override {
    engine::DataSet& t = ctx.dm[Ds::Utenti];
    int n = 1;
    for (t.first(); !t.eof() && n <= kRoom; t.next(), ++n) {
      const auto name = bytes.subspan(size_t(kNameBytes * (n - 1)), kNameBytes);
      QString text;
      for (quint8 b : name)
        if (b) text += QChar(b);
      t.setString(U::Nome, text);
      t.post();
    }
  }
  void encodeMore(SectionContext& ctx, std::span<quint8> section) override {
    const int capacity = userCapacity(ctx.systemType);
    const auto t = ctx.dm[Ds::Utenti].cloneCursor();
    int n = 1;
    for (t->first(); !t->eof() && n <= capacity; t->next(), ++n) {
      const QString name = t->asString(U::Nome).left(kNameBytes);
      for (int i = 0; i < name.size(); ++i)
        section[size_t(kNameBytes * (n - 1) + i)] = quint8(name[i].unicode() & 0xFF);
    }
  }
};

// Command 28: six bytes of code per slot, six slots a page of 36 bytes, gathered in a buffer of
// its own. Slots 1 to 64 are the users' codes, 65 the installer code, 66 the reset code; a page
// that holds a slot beyond the model's users carries the two system codes in its last 12 bytes.
class UserCodesCodec : public SectionCodec {
public:
  int command() const override { return 28; }
  std::vector<Ds> tables() const override { return {Ds::Velmora, Ds::Utenti, Ds::ParVari}; }

  void decode(SectionContext& ctx, int page, std::span<const quint8, kPageBytes> answer) override {
    if (page < 0 || page >= kCodePages) throw SectionError("user code page out of range");
    std::copy_n(answer.begin(), kCodePageBytes, buffer_.begin() + kCodePageBytes * page);
    if (page == kCodePages - 1) decodeAll(ctx);
  }

  void encode(SectionContext& ctx, int page, std::span<quint8> payload) override {
    if (page < 0 || page >= kCodePages || int(payload.size()) != kCodePageBytes)
      throw SectionError("user code page out of range");
    std::fill(payload.begin(), payload.end(), quint8('-'));
    const bool four = fourDigits(ctx);
    const int capacity = userCapacity(ctx.systemType);
    const auto users = ctx.dm[Ds::Utenti].cloneCursor();
    for (int s = kSlotsPerPage * page + 1; s <= kSlotsPerPage * (page + 1); ++s) {
      if (s > capacity) {
        putSystemCodes(ctx, payload.subspan(kSystemCodesAt), four);
        continue;
      }
      if (s > users->recordCount()) continue;
      users->setRecNo(s);
      const QString code = users->asString(U::Codice).left(kSlotBytes);
      quint8* slot = payload.data() + kSlotBytes * ((s - 1) % kSlotsPerPage);
      for (int i = 0; i < code.size(); ++i)
        slot[i] = four && i >= 4 ? 0 : quint8(code[i].unicode() & 0xFF);
    }
  }

private:
  static bool fourDigits(SectionContext& ctx) {
    const engine::DataSet& pv = ctx.dm[Ds::ParVari];
    return pv.currentRow() && pv.asInt(model::f::ParVari::Lunghezza_codici) == 1;
  }

  static bool digits(std::span<const quint8> b) {
    return std::all_of(b.begin(), b.end(), [](quint8 c) { return c >= '0' && c <= '9'; });
  }

  // The installer and reset codes, put right first when they cannot be sent as they are.
  static void putSystemCodes(SectionContext& ctx, std::span<quint8> out, bool four) {
    engine::DataSet& m = ctx.dm.master();
    const int size = four ? 4 : kSlotBytes;
    if (m.asString(V::PswInstallatore).size() != size) {
      m.setString(V::PswInstallatore,
                  QLatin1String(four ? kFourDigitInstaller : kSixDigitInstaller));
      if (!four) m.setString(V::PswReset, QLatin1String(kSixDigitReset));
      m.post();
    }
    auto put = [&](const QString& code, std::span<quint8> slot) {
      for (int i = 0; i < kSlotBytes; ++i)
        slot[size_t(i)] = i < size && i < code.size() ? quint8(code[i].unicode() & 0xFF) : 0;
    };
    put(m.asString(V::PswInstallatore), out.first(kSlotBytes));
    put(m.asString(V::PswReset), out.subspan(kSlotBytes, kSlotBytes));
  }

  // A system code slot: six digits, or in four-digit mode four digits and two zero bytes; a
  // null text for anything else (the code then stays as it was).
  static QString systemCode(std::span<const quint8> slot) {
    if (digits(slot)) return QString::fromLatin1(reinterpret_cast<const char*>(slot.data()), 6);
    if (digits(slot.first(4)) && slot[4] == 0 && slot[5] == 0)
      return QString::fromLatin1(reinterpret_cast<const char*>(slot.data()), 4);
    return QString();
  }

  void decodeAll(SectionContext& ctx) {
    const std::span<const quint8> buf(buffer_);
    auto slot = [&](int s) { return buf.subspan(size_t(kSlotBytes * (s - 1)), kSlotBytes); };
    const std::span<const quint8> installer = slot(kInstallerSlot);
    const bool four = installer[4] == 0 && installer[5] == 0;

    engine::DataSet& pv = ctx.dm[Ds::ParVari];
    if (pv.currentRow()) {
      pv.setInt(model::f::ParVari::Lunghezza_codici, four ? 1 : 0);
      pv.post();
    }

    engine::DataSet& users = ctx.dm[Ds::Utenti];
    int n = 1;
    for (users.first(); !users.eof() && n <= kRoom; users.next(), ++n) {
      QString code;
      for (quint8 b : slot(n)) {
        if (b >= '0' && b <= '9') {
          code += QLatin1Char(char(b));
        } else if (b == 0) {
          code += QLatin1Char('-');
        } else {
          code = QStringLiteral("------");
          break;
        }
      }
      users.setString(U::Codice, code);
      users.post();
    }

    engine::DataSet& m = ctx.dm.master();
    if (!m.currentRow()) return;
    if (const QString c = systemCode(installer); !c.isNull() && (c.size() == 6 || four))
      m.setString(V::PswInstallatore, c);
    if (const QString c = systemCode(slot(kResetSlot)); !c.isNull() && (c.size() == 6 || four))
      m.setString(V::PswReset, c);
    if (m.state() != engine::DataSetState::Browse) m.post();
  }

  std::array<quint8, kCodePageBytes * kCodePages> buffer_{};
};

} // namespace

void registerUserCodecs(CodecRegistry& r) {
  r.add(std::make_unique<UserNamesCodec>());
  r.add(std::make_unique<LayoutCodec>(
      25, std::vector<Ds>{Ds::Utenti},
      std::vector<Layout>{
          users({flags({U::Pz1, U::Pz2, U::Pz3, U::Pz4, U::Pz5, U::Pz6, U::Pz7, U::Pz8}, 0)})}));
  r.add(std::make_unique<LayoutCodec>(
      26, std::vector<Ds>{Ds::Utenti},
      std::vector<Layout>{users({flags({U::Grp1, U::Grp2, U::Grp3, U::Grp4}, 0)})}));
  r.add(
      std::make_unique<LayoutCodec>(27, std::vector<Ds>{Ds::Utenti},
                                    std::vector<Layout>{users({code(U::TipolUtenti, 0, kUserKind)},
                                                              {{0, 63, ' '}}, By::Id, By::RecNo)}));
  r.add(std::make_unique<UserCodesCodec>());
}

} // namespace velmora::programming
