// Codecs of the input sections (commands 3, 4, 5, 7, 8, 9, 10, 11, 12): one or more fields of
// each of the 64 inputs at a fixed position of the section.
#include "section_layout.h"

#include "model/fields.h"

namespace velmora::programming {

namespace {

using namespace layout;
using model::Ds;
namespace I = model::f::Ingressi;

constexpr int kInputs = 64;

const model::CodedList& callKinds(int) {
  static const model::CodedList l{{"-", "SMS", "Voce", "Voce + SMS"}, {"-", "S", "V", "T"}};
  return l;
}

// Wiring type: the byte is the position; past the list "Non Configurato", an unknown text 0.
const CodeTable kInputType{
    [](int) -> const model::CodedList& { return model::lists::inputTypes(); },
    Match::Position,
    Qt::CaseInsensitive,
    Qt::CaseInsensitive,
    0,
    0};
// Function: an unknown byte keeps the function, an unknown text goes as '-'.
const CodeTable kFunction{
    [](int) -> const model::CodedList& { return model::lists::inputFunctions(); },
    Match::Code,
    Qt::CaseInsensitive,
    Qt::CaseInsensitive,
    kKeep,
    '-'};
// Call kinds compare exactly; an unknown byte reads as "-", an unknown text goes as '-'.
const CodeTable kCallKind{callKinds, Match::Code, Qt::CaseSensitive, Qt::CaseSensitive, 0, '-'};
// Siren: an unknown byte keeps the choice, an unknown text goes as '2' ("Tutte").
const CodeTable kSiren{[](int) -> const model::CodedList& { return model::lists::sirenChoices(); },
                       Match::Code,
                       Qt::CaseInsensitive,
                       Qt::CaseInsensitive,
                       kKeep,
                       '2'};

Layout inputs(std::vector<Field> fields, std::vector<Fill> fills = {}, By readBy = By::RecNo,
              By writeBy = By::RecNo) {
  return {Ds::Ingressi, kInputs, std::move(fills), std::move(fields), readBy, writeBy};
}

std::unique_ptr<SectionCodec> codec(int command, std::vector<Layout> layouts,
                                    std::vector<Ds> tables = {Ds::Ingressi}) {
  return std::make_unique<LayoutCodec>(command, std::move(tables), std::move(layouts));
}

// Command 5: the area bits of each input on page 0, the linked user's number on page 1.
class InputAreasCodec : public LayoutCodec {
public:
  InputAreasCodec()
      : LayoutCodec(5, {Ds::Ingressi, Ds::Utenti},
                    {inputs({flags({I::Pz1, I::Pz2, I::Pz3, I::Pz4, I::Pz5, I::Pz6, I::Pz7, I::Pz8},
                                   0)})}) {}

protected:
  // The user picker's way: the users table is put on the user, then the name is written and
  // its rule takes the user's `_ID`. A number without a user record (0, above 64, or above the
  // users of a 32-user model) leaves the link as it was.
  void decodeMore(SectionContext& ctx, std::span<const quint8> bytes, int base) override {
    engine::DataSet& in = ctx.dm[Ds::Ingressi];
    engine::DataSet& users = ctx.dm[Ds::Utenti];
    int n = 1;
    for (in.first(); !in.eof(); in.next(), ++n) {
      const int at = kInputs + n - 1 - base;
      if (n > kInputs || at < 0 || at >= int(bytes.size())) continue;
      const int v = bytes[size_t(at)];
      if (v < 1 || v > kInputs || v > users.recordCount()) continue;
      users.setRecNo(v);
      in.setString(I::LinkUser, users.asString(model::f::Utenti::Nome));
      in.post();
    }
  }
  void encodeMore(SectionContext& ctx, std::span<quint8> section) override {
    const auto in = ctx.dm[Ds::Ingressi].cloneCursor();
    int n = 1;
    for (in->first(); !in->eof() && n <= kInputs; in->next(), ++n)
      section[size_t(kInputs + n - 1)] = quint8(in->asInt(I::LinkUserID));
  }
};

} // namespace

void registerInputCodecs(CodecRegistry& r) {
  r.add(codec(3, {inputs({code(I::TipoIngresso, 0, kInputType)}, {{0, 63, '-'}})}));
  r.add(codec(4, {inputs({code(I::FuncIngresso, 0, kFunction)}, {{0, 63, '-'}})}));
  r.add(std::make_unique<InputAreasCodec>());
  r.add(codec(
      7,
      {inputs(
          {code(I::TipoChiamataTel1, 0, kCallKind, 8), code(I::TipoChiamataTel2, 1, kCallKind, 8),
           code(I::TipoChiamataTel3, 2, kCallKind, 8), code(I::TipoChiamataTel4, 3, kCallKind, 8),
           code(I::TipoChiamataTel5, 4, kCallKind, 8), code(I::TipoChiamataTel6, 5, kCallKind, 8),
           code(I::TipoChiamataTel7, 6, kCallKind, 8), code(I::TipoChiamataTel8, 7, kCallKind, 8)},
          {{0, 8 * kPageBytes - 1, '-'}}, By::Id, By::Id)}));
  r.add(codec(8,
              {inputs({message(I::IMsg1, I::Msg1, 0, 8), message(I::IMsg2, I::Msg2, 2, 8),
                       message(I::IMsg3, I::Msg3, 4, 8), message(I::IMsg4, I::Msg4, 6, 8)},
                      {}, By::RecNo, By::Id)},
              {Ds::Ingressi, Ds::Messaggi}));
  r.add(codec(9, {inputs({code(I::AttSirIngresso, 0, kSiren)}, {{0, 63, '2'}})}));
  r.add(codec(10, {inputs({u8(I::TimeInIngresso, 0), u8(I::CicliEsclusione, kInputs)})}));
  r.add(codec(
      11,
      {inputs({bit(I::BloccoEx, 0), bit(I::Test, 8), bit(I::BuzzTast, 16), bit(I::AutoEx, 24),
               withModel(bitText(I::TipoNc, 32, "N.O.", "N.C.")), bit(I::Reinclusion, 40)},
              {}, By::Id, By::Id),
       // 4 or 8 adaptation rows; the byte holds tenths of the value
       Layout{Ds::Adattamento, 8, {}, {u8scaled(model::f::Adattamento::Adattamento, 48, 10)}}},
      {Ds::Ingressi, Ds::Adattamento}));
  r.add(codec(12, {inputs({u8(I::ImpulsiIngresso, 0)}, {{0, 31, 1}})}));
}

} // namespace velmora::programming
