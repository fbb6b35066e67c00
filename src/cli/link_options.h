// The link options of the transfer commands, read in this one place:
//   --serial PORT [--fast] [--timeout MS] [--adaptive]
// PORT is a serial device (a pseudo-terminal too); --fast runs the line at 115200 baud instead
// of 19200; --timeout sets the serial answer time-out (50..600 ms, 180 by default); --adaptive
// adjusts it after every exchange.
#pragma once

#include "command.h"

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
  // False with a message in error() when the port cannot be opened.
  bool attach(link::Exchange& exchange);

private:
  QString error_;
  QString port_;
  bool fast_ = false;
  int timeoutMs_ = link::kTimeoutDefaultMs;
  bool adaptive_ = false;
  std::unique_ptr<link::SerialLink> serial_;
  programming::AnswerGuardLink guard_;
};

} // namespace velmora::cli
