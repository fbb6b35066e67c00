// Codecs of the area and group sections (commands 19 to 23): the inputs of each area, its exit
// time and voice message, the areas of each group and its voice message.
#include "section_layout.h"

#include "model/fields.h"

namespace velmora::programming {

namespace {

using namespace layout;
using model::Ds;
namespace P = model::f::Parziali;
namespace G = model::f::Group;

constexpr int kAreaRoom = 8;
constexpr int kGroupRoom = 4;

// An area's input shows as its name and its four message words.
QString zoneName(const engine::DataSet& input) {
  namespace I = model::f::Ingressi;
  QString name = input.asString(I::Nome);
  for (int f : {I::Msg1, I::Msg2, I::Msg3, I::Msg4}) name += QLatin1Char(' ') + input.asString(f);
  return name;
}

// A group byte names 4 areas in the four-area models, 8 in the others.
int groupAreas(int systemType) {
  switch (systemType) {
  case 1:
  case 2:
  case 4:
  case 5:
    return 4;
  default:
    return 8;
  }
}

std::unique_ptr<SectionCodec> codec(int command, Ds table, Layout layout) {
  return std::make_unique<LayoutCodec>(command, std::vector<Ds>{table, Ds::Messaggi},
                                       std::vector<Layout>{std::move(layout)});
}

} // namespace

void registerAreaCodecs(CodecRegistry& r) {
  r.add(std::make_unique<LinkMaskCodec>(
      19, LinkMask{Ds::Parziali, Ds::Zone, Ds::Ingressi, 8, kAreaRoom, By::Id, By::Id, zoneName}));
  r.add(std::make_unique<LayoutCodec>(
      20, std::vector<Ds>{Ds::Parziali},
      std::vector<Layout>{
          {Ds::Parziali, kAreaRoom, {}, {u8(P::TempoUscita, 0)}, By::RecNo, By::Id}}));
  r.add(
      codec(21, Ds::Parziali,
            {Ds::Parziali, kAreaRoom, {}, {message(P::IMsg1, P::Msg1, 0, 8)}, By::Id, By::RecNo}));
  r.add(std::make_unique<LinkMaskCodec>(22, LinkMask{Ds::Group, Ds::Partial, Ds::Parziali, 1,
                                                     kGroupRoom, By::RecNo, By::Id, nullptr,
                                                     groupAreas}));
  r.add(codec(23, Ds::Group,
              {Ds::Group, kGroupRoom, {}, {message(G::IMsg1, G::Msg1, 0, 8)}, By::Id, By::RecNo}));
}

} // namespace velmora::programming
