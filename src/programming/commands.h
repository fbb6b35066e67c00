// The catalogue of the 63 panel commands: for each, the text of the transfer log, the number of
// pages a transfer runs, the size of a written page and the direction rules. A plain table:
// the transfer scheduler walks it, the simulated panel sizes its memory from it.
#pragma once

#include <QString>

#include <array>
#include <span>

namespace velmora::programming {

inline constexpr int kCommandCount = 63;
// A page answer always carries this many bytes, whatever the size of a written page.
inline constexpr int kPageBytes = 64;

// What the command does in a transfer.
enum class CommandKind {
  LogIn,      // command 0: sends the log-in code, whatever the direction
  LiveStatus, // command 1: always reads
  Section,    // a section of the programming memory
  EventLog,   // command 50: the page number travels in the data byte, page field 0
};

// What a write transfer does with the command.
enum class WriteRule {
  Writes,         // the page is built from the tables and sent
  NothingSent,    // read only: asked to write, it sends nothing and reports success (38, 58)
  SkippedOnWrite, // left out of a send transfer (50)
  NotApplicable,  // commands 0 and 1: the same request in both directions
};

struct CommandInfo {
  int command;
  const char* logText; // progress-list source text, exact (trailing blanks included); "" for 0, 1
  int pages;           // pages a transfer runs, 0 .. pages - 1
  int pageSize;        // payload bytes of a written page (request payload for 0: the code)
  int pageSizeNoModel; // the same with no panel model in the configuration (system type 0)
  CommandKind kind;
  WriteRule write;
  bool needsKnownModel; // run only for panel models 1..7 (48, 49)
  bool gathered;        // pages are gathered in the panel image, decoded after the last one
};

// The whole table, indexed by command number.
std::span<const CommandInfo, kCommandCount> commandCatalogue();

// The progress-list text of a command as the person reads it: logText in the language in use.
QString progressText(const CommandInfo& info);
// The section a command reads or writes, named as in its progress text ("User Code" / "codici
// utente"), and the section a progress line of the language in use is about ("" for a line of no
// section: log-in, live status, retries).
QString sectionTitle(const CommandInfo& info);
QString sectionOfProgressLine(const QString& line);

// The entry of a command, or nullptr for a number outside 0..62.
const CommandInfo* commandInfo(int command);

} // namespace velmora::programming
