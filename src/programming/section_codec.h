// How a section of the panel memory plugs into the dispatcher (dispatcher.h).
//
// A section codec turns the pages of one command (2..62) into configuration tables and back.
// The dispatcher runs the exchange, gathers pages, handles the tables around the codec and
// turns failures into result 6; the codec only moves bytes to and from fields.
//
// Reading (the panel sends the pages, 0 .. pages - 1 in order, each 64 bytes):
//  - a section gathered in the panel image (CommandInfo::gathered): the dispatcher copies every
//    page to page p of the image and calls decode() once, after the last page, with that last
//    page's number and answer; the codec reads image pages 0 .. pages - 1;
//  - any other section: decode() runs after every page with that page's 64 answer bytes (a
//    section that keeps a buffer of its own, such as the user codes or the event log, fills it
//    page by page and fills its tables when `page` is the last one).
// Writing (the tool sends the pages): encode() builds page `page` into `payload`, which the
// dispatcher has sized to the command's page size for the configuration's panel model and
// filled with 0x00 (sections that pre-fill with 0x2D do so themselves). A gathered section may
// build the whole image when page is 0 and copy page p out of it.
//
// Failures: a codec throws (engine::DataError from a field write, SectionError, or any other
// std::exception). The dispatcher catches it, cancels pending edits, restores the tables'
// current rows and display updates, and reports result 6. Tables the codec names in tables()
// have their edit ended, their current row remembered and restored and their displays
// suspended around every call; the codec may move their cursors freely.
//
// Registering: each section group has one source file (codec_<group>.cpp) defining its
// register function below, which adds one codec per command. A command without a codec is
// still read (its pages are exchanged and, if gathered, stored in the image) but leaves the
// tables alone, and is skipped by a send.
#pragma once

#include "commands.h"
#include "panel_image.h"

#include "model/datamodule.h"
#include "model/prompter.h"

#include <array>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

namespace velmora::programming {

// A section that cannot be decoded or encoded.
struct SectionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// What a codec may use besides its pages.
struct SectionContext {
  model::DataModule& dm;
  PanelImage& image;
  model::Prompter* prompter; // nullptr when nobody is to be told anything
  int systemType;            // the open installation's panel model, 0 (none) or 1..7
  // Where the panel clock of command 29 comes from: the computer's clock, or the date and time
  // of CDSet_ParVari.
  bool computerClock = true;
  // Set by a read codec that has seen the end of its section before its last page (the event
  // log's end marker): the scheduler then ends the command after this page.
  bool sectionEnded = false;
};

class SectionCodec {
public:
  virtual ~SectionCodec() = default;
  // The command (2..62) this codec serves.
  virtual int command() const = 0;
  // The tables it writes on a read and reads on a write, parents before their nested tables
  // (current rows are restored in this order).
  virtual std::vector<model::Ds> tables() const = 0;
  // Read direction (see above). `answer` is the 64 bytes of page `page`.
  virtual void decode(SectionContext& ctx, int page,
                      std::span<const quint8, kPageBytes> answer) = 0;
  // Write direction (see above). Never called for read-only sections (38, 58) or the event log.
  virtual void encode(SectionContext& ctx, int page, std::span<quint8> payload) = 0;
};

// The codecs by command number.
class CodecRegistry {
public:
  // Adds a codec; one that serves a command already registered replaces it.
  void add(std::unique_ptr<SectionCodec> codec);
  // The codec of a command, or nullptr.
  SectionCodec* find(int command) const;
  // The commands that have a codec, ascending.
  std::vector<int> commands() const;

private:
  std::array<std::unique_ptr<SectionCodec>, kCommandCount> codecs_;
};

// Every codec of this build, registered once on first use.
const CodecRegistry& sectionCodecs();
// Adds every codec of this build to a registry of one's own.
void registerSectionCodecs(CodecRegistry& r);

// One register function per section group, each in its own codec_<group>.cpp.
void registerPeripheralCodecs(CodecRegistry& r);    // 2
void registerInputCodecs(CodecRegistry& r);         // 3, 4, 5, 7, 8, 9, 10, 11, 12
void registerOutputCodecs(CodecRegistry& r);        // 6, 13 .. 18
void registerAreaCodecs(CodecRegistry& r);          // 19 .. 23
void registerUserCodecs(CodecRegistry& r);          // 24 .. 28
void registerSystemCodecs(CodecRegistry& r);        // 29 .. 32
void registerContactIdCodecs(CodecRegistry& r);     // 33 .. 36, 48, 49
void registerRadio433Codecs(CodecRegistry& r);      // 37 .. 41
void registerTimerCodecs(CodecRegistry& r);         // 42 .. 47
void registerEventLogCodecs(CodecRegistry& r);      // 50
void registerNetworkCodecs(CodecRegistry& r);       // 51, 53, 54, 55
void registerMessageCodecs(CodecRegistry& r);       // 52, 56
void registerRadio868Codecs(CodecRegistry& r);      // 57 .. 61
void registerRadio868ParamCodecs(CodecRegistry& r); // 62

} // namespace velmora::programming
