// The section codecs of commands 29..62 and the event log: whatever page bytes a panel sends,
// decoding ends in tables or a section error, never a crash; the decoded configuration can be
// encoded again and the event log exported.
#include "model/datamodule.h"
#include "model/models.h"
#include "model/prompter.h"
#include "model/rules.h"
#include "programming/eventlog.h"
#include "programming/eventlog_csv.h"
#include "programming/section_codec.h"

#include <cstdint>
#include <exception>
#include <memory>

using namespace velmora;
using namespace velmora::programming;

namespace {

// Unlike the other target, each installation holds its own panel image, so gathered pages never
// mix across types.
struct Installation {
  model::RecordingPrompter prompter;
  model::DataModule dm;
  PanelImage image;
  explicit Installation(int type) {
    model::installRules(dm, prompter);
    model::addDataSet(dm, type);
  }
};

Installation& installation(int type) {
  // type is 1 to 7, so slot 0 is never filled.
  static std::unique_ptr<Installation> all[8];
  if (!all[type]) all[type] = std::make_unique<Installation>(type);
  return *all[type];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // Commands 29 to 62: 29 + data[0] % 34.
  const int command = 29 + data[0] % 34;
  const int type = 1 + data[1] % 7;
  Installation& in = installation(type % 8);
  const CommandInfo& info = *commandInfo(command);
  SectionCodec* codec = sectionCodecs().find(command);
  if (!codec) return 0;
  // The page bytes start at data + 1, so the type byte is page data as well; n is at least 1
  // because size is at least 2.
  const uint8_t* bytes = data + 1;
  const size_t n = size - 1;
  try {
    for (int p = 0; p < info.pages; ++p) {
      std::array<quint8, kPageBytes> page{};
      // Page p reads from offset p * 64 and wraps around the input modulo n, so even a three-byte
      // input fills every page.
      for (int i = 0; i < kPageBytes; ++i) page[size_t(i)] = bytes[(size_t(p) * 64 + i) % n];
      if (info.gathered) std::copy(page.begin(), page.end(), in.image.page(p).begin());
      if (info.gathered && p != info.pages - 1) continue;
      SectionContext ctx{in.dm, in.image, &in.prompter, type};
      codec->decode(ctx, p, page);
      if (ctx.sectionEnded) break;
    }
  } catch (const std::exception&) {
    // An exception leaves the page loop entirely; every data set is returned to browse mode.
    in.dm.checkBrowseModeAll();
  }
  // The event log of command 50 is exported to CSV instead of encoded.
  if (command == 50) {
    (void)eventLogCsv(in.dm[model::Ds::Log]);
    return 0;
  }
  // Only commands whose write rule is Writes are encoded back into pages.
  if (info.write != WriteRule::Writes) return 0;
  for (int p = 0; p < info.pages; ++p) {
    QByteArray payload(info.pageSize, '\0');
    SectionContext ctx{in.dm, in.image, &in.prompter, type};
    try {
      codec->encode(
          ctx, p,
          std::span<quint8>(reinterpret_cast<quint8*>(payload.data()), size_t(payload.size())));
    } catch (const std::exception&) {
      in.dm.checkBrowseModeAll();
    }
  }
  return 0;
}
