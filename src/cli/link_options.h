// The link options of the transfer commands, read in this one place:
//   --serial PORT [--baud 19200|115200 | --fast] [--timeout MS] [--adaptive]
//   --cloud HOST[:PORT] [--uid UID] [--ca FILE] [--interval SECONDS]
// PORT is a serial device (a pseudo-terminal too); --baud sets the line speed, 19200 by default
// (--fast is the same as --baud 115200); --timeout sets the serial answer time-out (50..600 ms, 180
// by default); --adaptive adjusts it after every exchange. --cloud reaches the panel through the
// relay over TLS; the panel identifier and the installer and remote-management codes come from the
// installation
// (--uid replaces the identifier), --ca adds an authority to the system's, --interval is the
// answer time-out in seconds (1..10).
#pragma once

#include "answer_watch.h"
#include "command.h"

#include "link/cloud_connect.h"
#include "link/exchange.h"
#include "link/serial_link.h"
#include "programming/answer_guard.h"

#include <memory>

namespace velmora::cli {

class LinkOptions {
public:
  static QString usage();
  // The options explained, one per line, for the commands' help.
  static QString help();

  // Takes the link options from the arguments; false with a message in error().
  bool parse(Args& args);
  QString error() const { return error_; }

  // Opens the link and puts it behind the exchange (a serial link through the answer guard).
  // The cloud link takes the installation's codes from the master table's current row and
  // tells the person through `prompter`. False with a message in error() when the port cannot
  // be opened or the relay not reached.
  bool attach(link::Exchange& exchange, const engine::DataSet& master, model::Prompter* prompter);
  bool isCloud() const { return cloud_; }
  // After a failed attach: whether the serial device could not be opened (a file error), as
  // opposed to a relay that could not be reached.
  bool deviceError() const { return deviceError_; }
  // What the panel sent back.
  const AnswerWatch& watch() const { return watch_; }

private:
  QString error_;
  QString port_;
  int baud_ = link::kBaudSlow;
  bool deviceError_ = false;
  int timeoutMs_ = link::kTimeoutDefaultMs;
  bool adaptive_ = false;
  bool cloud_ = false;
  link::CloudSettings cloudSettings_;
  QString uid_;
  std::unique_ptr<link::CloudSocket> cloudLink_;
  std::unique_ptr<link::SerialLink> serial_;
  programming::AnswerGuardLink guard_;
  AnswerWatch watch_;
  std::unique_ptr<CloudAnswerWatch> cloudWatch_;
};

} // namespace velmora::cli
