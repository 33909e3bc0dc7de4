#include "platform/signals.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "platform/files.h"

namespace asm88 {

namespace {

using Clock = std::chrono::steady_clock;

// What signal handlers and the exit handler need cannot be passed to them:
// these few values are the state the operating system makes global.
volatile std::sig_atomic_t BreakPending = 0;
volatile std::sig_atomic_t SignalPending = 0;  // the number of SIGTERM or SIGHUP
volatile std::sig_atomic_t RequestRaised = 0;  // either of the two above
volatile std::sig_atomic_t WakeWriteFd = -1;
volatile std::sig_atomic_t Ending = 0;  // the run has acted on a request
volatile std::sig_atomic_t ModeGuarded = 0;
volatile std::sig_atomic_t ResetFd = -1;  // non-blocking: a full terminal cannot hold a handler
volatile std::sig_atomic_t ResetWrap = 0;
volatile std::sig_atomic_t Continued = 0;
int WakeReadFd = -1;
int OwnResetFd = -1;  // ResetFd, to be closed by the main line
int GuardedFd = -1;
termios GuardedSaved{};
termios GuardedRaw{};

// When waits to write give up: a second after the first request, set by the main line when it
// first sees one.
bool EndDeadlineSet = false;
Clock::time_point EndDeadline{};
constexpr auto EndWaitMax = std::chrono::seconds(1);

constexpr char AttributesOff[] = "\x1b[0m";
constexpr char WrapOn[] = "\x1b[?7h";
constexpr char WrapOff[] = "\x1b[?7l";

bool IsRequest(int number) { return number == SIGINT || number == SIGTERM || number == SIGHUP; }

// Only async-signal-safe calls from here to the end of the handlers.

// A wait on a descriptor polls the read end together with it, so that a
// signal that comes just before the wait begins still ends it.
void Wake() {
  int fd = WakeWriteFd;
  if (fd < 0) return;
  char byte = 1;
  [[maybe_unused]] ssize_t ignored = ::write(fd, &byte, 1);
}

void PutTerminalBack() {
  int saved = errno;
  if (ModeGuarded) ::tcsetattr(GuardedFd, TCSANOW, &GuardedSaved);
  int fd = ResetFd;
  if (fd >= 0) {
    WriteQuietly(fd, AttributesOff, sizeof AttributesOff - 1);
    if (ResetWrap) WriteQuietly(fd, WrapOn, sizeof WrapOn - 1);
  }
  errno = saved;
}

void TakeTerminalAgain() {
  int saved = errno;
  if (ModeGuarded) ::tcsetattr(GuardedFd, TCSANOW, &GuardedRaw);
  int fd = ResetFd;
  if (fd >= 0 && ResetWrap) WriteQuietly(fd, WrapOff, sizeof WrapOff - 1);
  Continued = Continued + 1;
  // A wait that began just before this still sees that the program went on.
  Wake();
  errno = saved;
}

void SetDefaultAction(int number) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(number, &action, nullptr);
}

void DrainWakes() {
  if (WakeReadFd < 0) return;
  char bytes[64];
  while (::read(WakeReadFd, bytes, sizeof bytes) > 0) {
  }
}

void OnRequest(int number) {
  int saved = errno;
  if (BreakPending || SignalPending || Ending) {
    // The first request has not been acted on yet, or the program is ending:
    // the user wants out now. The signal stays blocked until the handler
    // returns, then ends the program.
    PutTerminalBack();
    SetDefaultAction(number);
    ::raise(number);
    errno = saved;
    return;
  }
  if (number == SIGINT) {
    BreakPending = 1;
  } else {
    SignalPending = number;
  }
  RequestRaised = 1;
  Wake();
  errno = saved;
}

void OnFatal(int number) {
  PutTerminalBack();
  SetDefaultAction(number);
  ::raise(number);
}

void OnStop(int number) {
  PutTerminalBack();
  struct sigaction own {};
  ::sigaction(number, nullptr, &own);
  SetDefaultAction(number);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, number);
  ::sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  ::raise(number);
  // Continued: raw input and our handler again.
  ::sigaction(number, &own, nullptr);
  TakeTerminalAgain();
}

void AtExit() { PutTerminalBack(); }

void RegisterExitHandler() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  std::atexit(AtExit);
}

struct sigaction ActionFor(int number) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  if (IsRequest(number)) {
    // No SA_RESTART: a read or write that blocks returns, and the request is
    // seen. The requests do not interrupt one another's handler.
    action.sa_handler = OnRequest;
    sigaddset(&action.sa_mask, SIGINT);
    sigaddset(&action.sa_mask, SIGTERM);
    sigaddset(&action.sa_mask, SIGHUP);
  } else if (number == SIGPIPE || number == SIGXFSZ) {
    action.sa_handler = SIG_IGN;
  } else if (number == SIGTSTP) {
    action.sa_handler = OnStop;
  } else {
    action.sa_handler = OnFatal;
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
  }
  return action;
}

// A handler someone else put there (a sanitizer's) stays, and so does a request
// that is ignored (a job started in the background, or under nohup).
bool Replaces(int number, const struct sigaction& current) {
  if (IsRequest(number)) return current.sa_handler != SIG_IGN;
  if (number == SIGPIPE || number == SIGXFSZ) return true;
  return current.sa_handler == SIG_DFL;
}

void OpenWakePipe() {
  if (WakeReadFd >= 0) return;
  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) return;
  WakeReadFd = ends[0];
  WakeWriteFd = ends[1];
}

void CloseWakePipe() {
  int writeEnd = WakeWriteFd;
  WakeWriteFd = -1;
  if (writeEnd >= 0) ::close(writeEnd);
  if (WakeReadFd >= 0) ::close(WakeReadFd);
  WakeReadFd = -1;
}

void StartEndDeadline() {
  if (EndDeadlineSet) return;
  EndDeadline = Clock::now() + EndWaitMax;
  EndDeadlineSet = true;
}

int OutputWaitTimeout() {
  if (BreakPending || SignalPending) StartEndDeadline();
  if (!EndDeadlineSet) return -1;
  auto left = std::chrono::ceil<std::chrono::milliseconds>(EndDeadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

}  // namespace

void WriteQuietly(int fd, const char* text, std::size_t length) {
  while (length > 0) {
    ssize_t count = ::write(fd, text, length);
    if (count > 0) {
      text += count;
      length -= static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

SignalHandlers::SignalHandlers() {
  BreakPending = 0;
  SignalPending = 0;
  RequestRaised = 0;
  Ending = 0;
  EndDeadlineSet = false;
  OpenWakePipe();
  DrainWakes();
  Numbers = {SIGINT,  SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ, SIGTSTP, SIGQUIT,
             SIGABRT, SIGSEGV, SIGBUS, SIGFPE,  SIGILL,  SIGXCPU};
  for (int n = 0; n < Handled; ++n) {
    int number = Numbers[n];
    struct sigaction current {};
    if (::sigaction(number, nullptr, &current) != 0 || !Replaces(number, current)) continue;
    struct sigaction action = ActionFor(number);
    if (::sigaction(number, &action, &Previous[n]) == 0) Changed[n] = true;
  }
}

SignalHandlers::~SignalHandlers() {
  for (int n = Handled - 1; n >= 0; --n) {
    if (Changed[n]) ::sigaction(Numbers[n], &Previous[n], nullptr);
  }
  CloseWakePipe();
}

SignalBreak::SignalBreak() : BreakCheck(&RequestRaised) {}

bool SignalBreak::BreakRequested() {
  if (!BreakPending && !SignalPending) return false;
  Signal = SignalPending;
  BreakPending = 0;
  SignalPending = 0;
  RequestRaised = 0;
  DrainWakes();
  StartEndDeadline();
  Ending = 1;
  return true;
}

void RequestBreak() {
  BreakPending = 1;
  RequestRaised = 1;
  Wake();
}

int SignalBreak::EndingSignal() const {
  return Signal != 0 ? Signal : static_cast<int>(SignalPending);
}

void EndBySignal(int number) {
  std::fflush(nullptr);
  SetDefaultAction(number);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(number);
  ::_exit(128 + number);
}

WaitResult WaitForDescriptor(int fd, short events, bool wakeOnRequest, int continuedSeen) {
  for (;;) {
    if (wakeOnRequest && (BreakPending || SignalPending)) return WaitResult::Requested;
    if (continuedSeen >= 0 && Continued != continuedSeen) return WaitResult::Continued;
    pollfd ready[2] = {{fd, events, 0}, {WakeReadFd, POLLIN, 0}};
    nfds_t count = wakeOnRequest && WakeReadFd >= 0 ? 2 : 1;
    int result = ::poll(ready, count, -1);
    if (result < 0) {
      // The read that follows reports what is wrong with fd.
      if (errno != EINTR) return WaitResult::Ready;
      continue;
    }
    if (ready[0].revents != 0) return WaitResult::Ready;
    // Only a wake: its request is seen at the top, or was acted on already.
    DrainWakes();
  }
}

WaitResult WaitToWrite(int fd, short events, int patienceMs) {
  for (;;) {
    pollfd ready[2] = {{fd, events, 0}, {WakeReadFd, POLLIN, 0}};
    nfds_t count = WakeReadFd >= 0 ? 2 : 1;
    int deadline = OutputWaitTimeout();
    bool patient = patienceMs >= 0 && (deadline < 0 || patienceMs < deadline);
    int result = ::poll(ready, count, patient ? patienceMs : deadline);
    if (result < 0) {
      // The write that follows reports what is wrong with fd.
      if (errno != EINTR) return WaitResult::Ready;
      continue;
    }
    if (result == 0) return patient ? WaitResult::StillWaiting : WaitResult::TimedOut;
    if (ready[0].revents != 0) return WaitResult::Ready;
    // A wake: a request came, and the wait is bounded from now on.
    DrainWakes();
  }
}

bool WriteWithin(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t count = ::write(fd, text.data(), text.size());
    if (count > 0) {
      text.remove_prefix(static_cast<std::size_t>(count));
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else if (count < 0 && errno == EAGAIN && WaitToWrite(fd) == WaitResult::Ready) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

bool WriteBounded(int fd, std::string_view text) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return false;
  if (S_ISREG(status.st_mode)) return WriteWithin(fd, text);
  int own = OpenOwnDescription(fd, O_WRONLY | O_NONBLOCK);
  // None to be had (a socket, say): the message is worth the wait.
  if (own < 0) return WriteWithin(fd, text);
  bool written = WriteWithin(own, text);
  ::close(own);
  return written;
}

void GuardTerminalMode(int fd, const termios& saved, const termios& raw) {
  ModeGuarded = 0;
  GuardedFd = fd;
  GuardedSaved = saved;
  GuardedRaw = raw;
  RegisterExitHandler();
  ModeGuarded = 1;
}

void ReleaseTerminalMode() { ModeGuarded = 0; }

void SetScreenResetOnSignal(int fd, bool wrapOff) {
  ResetFd = -1;
  if (OwnResetFd >= 0) ::close(OwnResetFd);
  // Without a description of its own that does not block, a handler leaves the terminal as it
  // is: the program's own end puts it back.
  OwnResetFd = fd >= 0 ? OpenOwnDescription(fd, O_WRONLY | O_NONBLOCK) : -1;
  ResetWrap = wrapOff ? 1 : 0;
  ResetFd = OwnResetFd;
}

int ContinuedCount() { return Continued; }

}  // namespace asm88
