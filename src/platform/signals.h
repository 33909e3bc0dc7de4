#pragma once

// The signals of a run (a break, SIGTERM, SIGHUP, a stopped job) and the waits they end.

#include <poll.h>
#include <signal.h>
#include <termios.h>

#include <array>
#include <cstddef>
#include <string_view>

#include "platform/screen.h"

namespace asm88 {

// Writes all it can of `text` to fd and gives up quietly on an error; safe in a
// signal handler.
void WriteQuietly(int fd, const char* text, std::size_t length);

// Signals of one run. SIGINT (a break), SIGTERM and SIGHUP are requests to end
// the run: acted on at the screen's next check point, and waking any wait for
// the source or for standard output. A further request, before the first was
// acted on or while the program ends, ends it at once. SIGPIPE and SIGXFSZ are
// ignored, so that a closed listing pipe or a file-size limit shows as a
// failed write. Fatal signals and Ctrl-Z put the terminal back first. The
// previous handlers return with the destructor.
class SignalHandlers {
 public:
  SignalHandlers();
  ~SignalHandlers();
  SignalHandlers(const SignalHandlers&) = delete;
  SignalHandlers& operator=(const SignalHandlers&) = delete;

 private:
  static constexpr int Handled = 13;
  std::array<int, Handled> Numbers{};
  std::array<struct sigaction, Handled> Previous{};
  std::array<bool, Handled> Changed{};
};

// Hands the requests to the screen: a break (Ctrl-C) or a terminating signal.
class SignalBreak : public BreakCheck {
 public:
  SignalBreak();
  bool BreakRequested() override;
  int RequestSignal() const override { return Signal; }
  // The terminating signal (SIGTERM, SIGHUP) that ended the run, or one that
  // came after its end and was not acted on; 0 for none.
  int EndingSignal() const;

 private:
  int Signal = 0;
};

// A break typed as a byte (a terminal that does not make Ctrl-C a signal).
void RequestBreak();

// Ends the program by the signal's default action, as the parent expects of a
// program that a signal ended; called once the run has put everything away.
[[noreturn]] void EndBySignal(int number);

// StillWaiting: the patience a wait was given ran out, and the wait may go on.
enum class WaitResult { Ready, Requested, TimedOut, Continued, StillWaiting };

// Waits until fd is ready for `events` (POLLIN) or, with `wakeOnRequest`, a
// request to end the run is waiting, also one that came just before the call.
// Given the ContinuedCount() taken before, it also ends once the program has
// gone on after a stop since then.
WaitResult WaitForDescriptor(int fd, short events, bool wakeOnRequest = true,
                             int continuedSeen = -1);

// Waits, for the sake of output, until fd is ready for `events` (POLLOUT: it
// takes more; POLLIN for a writer that tells of its progress). A request to
// end the run does not end the wait, it bounds it: once one has come, all such
// waits together end (TimedOut) a second after it, so that an output that
// takes nothing (a stopped terminal, a pipe or FIFO nobody reads) cannot hold
// the program, and one that takes its time still gets the end of the listing.
// With `patienceMs`, it ends after that long at the latest (StillWaiting).
WaitResult WaitToWrite(int fd, short events = POLLOUT, int patienceMs = -1);

// Writes `text` to fd, which does not block (a non-blocking description, or a plain file): where
// it would, the wait is WaitToWrite's. False when not all of it was written.
bool WriteWithin(int fd, std::string_view text);

// The same for any fd, through a non-blocking description of its own where it may block (a
// terminal, a pipe): a message after the run that a stopped terminal cannot hold. Where none
// can be had, the write is an ordinary one.
bool WriteBounded(int fd, std::string_view text);

// Raw mode that a fatal signal, Ctrl-Z and the exit handler undo: `saved` is
// put back, and `raw` taken again when the program continues.
void GuardTerminalMode(int fd, const termios& saved, const termios& raw);
void ReleaseTerminalMode();

// The terminal whose attributes a fatal signal or Ctrl-Z resets, and its line
// wrap when the listing switched it off; -1: none. The handlers write to a
// description of their own that does not block, so that a terminal that takes
// nothing cannot hold them.
void SetScreenResetOnSignal(int fd, bool wrapOff = false);

// How often the program has gone on after a stop (Ctrl-Z): the terminal may
// show something else by then.
int ContinuedCount();

}  // namespace asm88
