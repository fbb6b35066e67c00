/*
 * Keeps one codec per command in a fixed array indexed by command number, so a lookup is only a
 * bounds check and an index. The process-wide registry is built on the first call of sectionCodecs
 * by running each section group's register function in turn.
 */
#include "section_codec.h"

namespace velmora::programming {

void CodecRegistry::add(std::unique_ptr<SectionCodec> codec) {
  if (!codec) return;
  const int c = codec->command();
  // A codec whose command lies outside 0 .. kCommandCount - 1 is dropped and destroyed when this
  // function returns.
  if (c < 0 || c >= kCommandCount) return;
  codecs_[size_t(c)] = std::move(codec);
}

SectionCodec* CodecRegistry::find(int command) const {
  if (command < 0 || command >= kCommandCount) return nullptr;
  return codecs_[size_t(command)].get();
}

std::vector<int> CodecRegistry::commands() const {
  std::vector<int> out;
  for (int c = 0; c < kCommandCount; ++c)
    if (codecs_[size_t(c)]) out.push_back(c);
  return out;
}

void registerSectionCodecs(CodecRegistry& r) {
  // Should two groups register the same command, the codec of the later call replaces the earlier
  // one.
  registerPeripheralCodecs(r);
  registerInputCodecs(r);
  registerOutputCodecs(r);
  registerAreaCodecs(r);
  registerUserCodecs(r);
  registerSystemCodecs(r);
  registerContactIdCodecs(r);
  registerRadio433Codecs(r);
  registerTimerCodecs(r);
  registerEventLogCodecs(r);
  registerNetworkCodecs(r);
  registerMessageCodecs(r);
  registerRadio868Codecs(r);
  registerRadio868ParamCodecs(r);
}

const CodecRegistry& sectionCodecs() {
  // A function-local static is built once, on the first call, even with several threads, and is
  // shared unchanged afterwards.
  static const CodecRegistry registry = [] {
    CodecRegistry r;
    registerSectionCodecs(r);
    return r;
  }();
  return registry;
}

} // namespace velmora::programming
