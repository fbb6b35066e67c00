// The link options of the transfer commands, read in this one place:
//   --serial PORT [--fast] [--timeout MS] [--adaptive]
//   --cloud HOST[:PORT] [--uid UID] [--ca FILE] [--interval SECONDS]
// PORT is a serial device (a pseudo-terminal too); --fast runs the line at 115200 baud instead
// of 19200; --timeout sets the serial answer time-out (50..600 ms, 180 by default); --adaptive
// adjusts it after every exchange. --cloud reaches the panel through the relay over TLS; the
// panel identifier and the installer and remote-management codes come from the installation
// (--uid replaces the identifier), --ca adds an authority to the system's, --interval is the
// answer time-out in seconds (1..10).
#pragma once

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

  // Takes the link options from the arguments; false with a message in error().
  bool parse(Args& args);
  QString error() const { return error_; }

  // Opens the link and puts it behind the exchange (a serial link through the answer guard).
  // The cloud link takes the installation's codes from the master table's current row and
  // tells the person through `prompter`. False with a message in error() when the port cannot
  // be opened or the relay not reached.
  bool attach(link::Exchange& exchange, const model::DataSet& master, model::Prompter* prompter);
  bool isCloud() const { return cloud_; }

private:
  QString error_;
  QString port_;
  bool fast_ = false;
  int timeoutMs_ = link::kTimeoutDefaultMs;
  bool adaptive_ = false;
  bool cloud_ = false;
  link::CloudSettings cloudSettings_;
  QString uid_;
  std::unique_ptr<link::TWebSockets> cloudLink_;
  std::unique_ptr<link::SerialLink> serial_;
  programming::AnswerGuardLink guard_;
};

} // namespace velmora::cli
