/*
 * Keeps Ctrl-C state in signal-safe globals read by one SIGINT handler. install() prepares the
 * translated notes and the handler. Deferred and ImmediateInterrupts scopes switch between noting
 * a press and ending at once. A transfer loop polls requested() and resets the state with clear().
 */
#include "interrupt.h"

#include "command.h"

#include <QByteArray>
#include <QCoreApplication>

#include <csignal>
#include <termios.h>
#include <unistd.h>

namespace velmora::cli::interrupt {

namespace {

// Set while a Deferred lives; it decides whether the first Ctrl-C is only noted.
volatile std::sig_atomic_t deferred = 0;
volatile std::sig_atomic_t pressed = 0;
// -1 means there are no terminal settings to restore.
volatile std::sig_atomic_t terminalFd = -1;
termios terminalSettings{};
// The two notes in the chosen language, made by install() so that the handler only writes them.
QByteArray noteDeferred;
QByteArray noteNow;

void say(const char* text, size_t size) {
  // Only async-signal-safe calls here.
  [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, text, size);
}

// Example: inside a Deferred, the first Ctrl-C sets pressed and returns. A second one finds
// pressed already set and falls through to end at once, as any Ctrl-C does when deferred is clear.
extern "C" void onInterrupt(int) {
  if (deferred && !pressed) {
    pressed = 1;
    say(noteDeferred.constData(), size_t(noteDeferred.size()));
    return;
  }
  // Puts back the settings saved by rememberTerminal, so echo turned off for a password returns
  // before the program ends.
  if (terminalFd >= 0) ::tcsetattr(terminalFd, TCSANOW, &terminalSettings);
  say(noteNow.constData(), size_t(noteNow.size()));
  ::_exit(kExitInterrupted);
}

} // namespace

void install() {
  noteDeferred = QCoreApplication::translate("CliTransfer",
                                             "\nvelmora-cli: interrupting after the current page "
                                             "(Ctrl-C again ends at once)\n")
                     .toLocal8Bit();
  noteNow =
      QCoreApplication::translate("CliTransfer", "\nvelmora-cli: interrupted\n").toLocal8Bit();
  struct sigaction sa {};
  sa.sa_handler = onInterrupt;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART; // a blocked read or wait goes on; the loop looks at the flag
  sigaction(SIGINT, &sa, nullptr);
}

void rememberTerminal(int fd, const termios& settings) {
  terminalSettings = settings;
  terminalFd = fd;
}

void forgetTerminal() {
  terminalFd = -1;
}

bool requested() {
  return pressed != 0;
}

void clear() {
  pressed = 0;
}

// Saving the previous state lets scopes nest: leaving an inner one puts back whatever the outer
// one had set.
Deferred::Deferred() : previous_(deferred != 0) {
  deferred = 1;
}
Deferred::~Deferred() {
  deferred = previous_ ? 1 : 0;
}

ImmediateInterrupts::ImmediateInterrupts() : previous_(deferred != 0) {
  deferred = 0;
}
ImmediateInterrupts::~ImmediateInterrupts() {
  deferred = previous_ ? 1 : 0;
}

} // namespace velmora::cli::interrupt
