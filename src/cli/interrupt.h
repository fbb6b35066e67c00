// Ctrl-C in velmora-cli. Outside a transfer it ends the program at once with status 130:
// nothing has been written then, and the catalogue file is only ever replaced whole. While a
// transfer runs the first Ctrl-C is only noted, so the loop can stop at the next page boundary
// and end the transfer as interrupted; a second one ends the program at once, without writing.
#pragma once

namespace velmora::cli::interrupt {

// Installs the SIGINT handler for the whole run.
void install();
// Whether Ctrl-C was pressed while a transfer ran.
bool requested();
void clear();

// While one lives, the first Ctrl-C is only noted.
class Deferred {
public:
  Deferred();
  ~Deferred();
  Deferred(const Deferred&) = delete;
  Deferred& operator=(const Deferred&) = delete;

private:
  bool previous_;
};

// While one lives (a question waiting for its answer), Ctrl-C ends the program at once.
class ImmediateInterrupts {
public:
  ImmediateInterrupts();
  ~ImmediateInterrupts();
  ImmediateInterrupts(const ImmediateInterrupts&) = delete;
  ImmediateInterrupts& operator=(const ImmediateInterrupts&) = delete;

private:
  bool previous_;
};

} // namespace velmora::cli::interrupt

struct termios;

namespace velmora::cli::interrupt {

// Settings of a terminal to put back if Ctrl-C ends the program (a password prompt turns
// echo off); forgetTerminal() once they are back.
void rememberTerminal(int fd, const ::termios& settings);
void forgetTerminal();

} // namespace velmora::cli::interrupt
