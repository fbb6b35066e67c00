// Codecs of the output sections (commands 6, 13 to 18): inputs and users linked to each output,
// function and auto-reset, pulse duration, polarity, delay and condition, telephone numbers
// called and voice messages.
#include "section_layout.h"

#include "model/fields.h"

namespace velmora::programming {

namespace {

using namespace layout;
using model::Ds;
namespace O = model::f::Uscite;

// Commands 13 to 16 have room for 17 outputs, the three-page sections for 24.
constexpr int kRoom = 17;
constexpr int kPagedRoom = 24;

// Function: the list of the configuration's model; an unknown byte (and any byte with no
// model) keeps the function, an unknown text goes as '-'.
const CodeTable kFunction{model::lists::outputFunctions, Match::Code, Qt::CaseInsensitive,
                          Qt::CaseInsensitive,           kKeep,       '-'};
// Condition: always the twelve-entry list; an unknown byte keeps the condition, an unknown
// text goes as 'D'.
const CodeTable kCondition{
    [](int) -> const model::CodedList& { return model::lists::outputConditionsAll(); },
    Match::Code,
    Qt::CaseInsensitive,
    Qt::CaseInsensitive,
    kKeep,
    'D'};

Layout outputs(int room, std::vector<Field> fields, std::vector<Fill> fills = {},
               By readBy = By::RecNo, By writeBy = By::RecNo) {
  return {Ds::Uscite, room, std::move(fills), std::move(fields), readBy, writeBy};
}

std::unique_ptr<SectionCodec> codec(int command, std::vector<Layout> layouts,
                                    std::vector<Ds> tables = {Ds::Uscite}) {
  return std::make_unique<LayoutCodec>(command, std::move(tables), std::move(layouts));
}

} // namespace

void registerOutputCodecs(CodecRegistry& r) {
  r.add(std::make_unique<LinkMaskCodec>(
      6, LinkMask{Ds::Uscite, Ds::InLink, Ds::Ingressi, 8, kPagedRoom}));
  r.add(
      codec(13, {outputs(kRoom, {code(O::FunzioneUscita, 0, kFunction), charBool(O::AutoReset, 17)},
                         {{0, 16, '-'}, {17, 33, '0'}})}));
  r.add(codec(14, {outputs(kRoom,
                           {duration(O::PulseDuration, 0),
                            charText(O::Polarita, 34, "INVERTITA", "NORMALE")},
                           {{34, 50, '0'}})}));
  r.add(codec(
      15, {outputs(kRoom, {duration(O::PulseDelay, 0), code(O::CondFunzionamento, 34, kCondition)},
                   {{34, 50, 'X'}})}));
  r.add(codec(16, {outputs(kRoom,
                           {flags({O::AssociaTel1, O::AssociaTel2, O::AssociaTel3, O::AssociaTel4,
                                   O::AssociaTel5, O::AssociaTel6, O::AssociaTel7, O::AssociaTel8},
                                  0)},
                           {}, By::Id, By::Id)}));
  r.add(codec(17,
              {outputs(kPagedRoom,
                       {message(O::IMsg1, O::Msg1, 0, 8), message(O::IMsg2, O::Msg2, 2, 8),
                        message(O::IMsg3, O::Msg3, 4, 8), message(O::IMsg4, O::Msg4, 6, 8)},
                       {}, By::RecNo, By::Id)},
              {Ds::Uscite, Ds::Messaggi}));
  r.add(std::make_unique<LinkMaskCodec>(
      18, LinkMask{Ds::Uscite, Ds::UserLink, Ds::Utenti, 8, kPagedRoom}));
}

} // namespace velmora::programming
