// The decoders of the peripheral, input, output, area and user sections: whatever page bytes a
// panel sends, a decode ends in the tables or in a section error, and the tables can be encoded
// again afterwards.
#include "model/fields.h"
#include "model/models.h"
#include "model/rules.h"
#include "programming/section_codec.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

using namespace velmora;
using namespace velmora::programming;

namespace {

// Prompter that shows nothing, answers every question yes and returns the initial text from any
// text input, so rules that ask the user can run unattended.
struct Silent : model::Prompter {
  void information(const QString&) override {}
  void warning(const QString&) override {}
  bool question(const QString&) override { return true; }
  std::optional<QString> textInput(const QString&, const QString&, const QString& i) override {
    return i;
  }
};

// The rules are installed on the data module before addDataSet adds the installation of the given
// panel model.
struct Installation {
  Silent prompter;
  model::DataModule dm;
  explicit Installation(int panelModel) {
    model::installRules(dm, prompter);
    model::addDataSet(dm, panelModel);
  }
};

// One installation per model, made once; the model-less one is model 3 without its name.
model::DataModule& installation(int which) {
  // Eight slots, matching data[0] % 8; each installation is made on first use and kept for every
  // later run, so decodes keep changing the same tables.
  static std::array<std::unique_ptr<Installation>, 8> all;
  auto& slot = all[size_t(which)];
  if (!slot) {
    // Slot 0 is built as model 3, then its model name is cleared and posted, so getSystemType may
    // report 0 and the encode below uses pageSizeNoModel.
    slot = std::make_unique<Installation>(which == 0 ? 3 : which);
    if (which == 0) {
      slot->dm.master().setString(model::f::Velmora::TipoCentrale, QString());
      slot->dm.master().post();
    }
  }
  return slot->dm;
}

const CodecRegistry& codecs() {
  // Built once, on first call, from the peripheral, input, output, area and user codec families.
  static const CodecRegistry r = [] {
    CodecRegistry c;
    registerPeripheralCodecs(c);
    registerInputCodecs(c);
    registerOutputCodecs(c);
    registerAreaCodecs(c);
    registerUserCodecs(c);
    return c;
  }();
  return r;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The application object is made once and kept; argc and argv are static because
  // QCoreApplication needs them valid for its whole lifetime.
  static int argc = 1;
  static char name[] = "fuzz_section1";
  static char* argv[] = {name, nullptr};
  static QCoreApplication app(argc, argv);
  if (size < 2) return 0;
  const int which = data[0] % 8;
  // Commands 2 to 28: data[1] = 0 gives 2, data[1] = 26 gives 28.
  const int command = 2 + data[1] % 27;
  data += 2;
  size -= 2;

  model::DataModule& dm = installation(which);
  static PanelImage image;
  SectionCodec* codec = codecs().find(command);
  const CommandInfo& info = *commandInfo(command);
  SectionContext ctx{dm, image, nullptr, model::getSystemType(dm)};

  for (int p = 0; p < info.pages; ++p) {
    std::array<quint8, kPageBytes> page{};
    // Page p takes input bytes from p * kPageBytes onward; a short last page is zero-padded, and
    // pages past the input stay all zero.
    const size_t from = size_t(p) * kPageBytes;
    if (from < size)
      std::copy_n(data + from, std::min<size_t>(kPageBytes, size - from), page.begin());
    // Gathered sections collect every page in the image and decode only once, at the last page.
    if (info.gathered) std::copy(page.begin(), page.end(), image.page(p).begin());
    if (info.gathered && p != info.pages - 1) continue;
    try {
      codec->decode(ctx, p, page);
    } catch (const std::exception&) {
      for (int d = 0; d < model::kDatasetCount; ++d)
        if (dm[model::Ds(d)].state() != engine::DataSetState::Browse) dm[model::Ds(d)].cancel();
    }
  }
  for (int p = 0; p < info.pages; ++p) {
    // The page size depends on whether the installation has a system type.
    std::vector<quint8> payload(size_t(ctx.systemType == 0 ? info.pageSizeNoModel : info.pageSize));
    try {
      codec->encode(ctx, p, payload);
    } catch (const std::exception&) {
      for (int d = 0; d < model::kDatasetCount; ++d)
        if (dm[model::Ds(d)].state() != engine::DataSetState::Browse) dm[model::Ds(d)].cancel();
    }
  }
  return 0;
}
