#include "platform/terminal.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <string>

#include "platform/signals.h"

namespace asm88 {

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

int TerminalRows(int fd) {
  winsize size{};
  if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
  return 25;
}

TerminalTraits TraitsOf(int fd) {
  TerminalTraits traits;
  winsize size{};
  traits.Columns = ::ioctl(fd, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
  traits.LinuxConsole = IsLinuxConsole(fd);
  termios mode{};
  traits.LineFeedReturns =
      ::tcgetattr(fd, &mode) == 0 && (mode.c_oflag & OPOST) != 0 && (mode.c_oflag & ONLCR) != 0;
  return traits;
}

void NoticeCutRows(int columns, int screenFd, int errorFd) {
  if (columns <= 0 || columns >= Console::Columns) return;
  struct stat screen {};
  struct stat error {};
  if (!IsTerminal(screenFd) || !IsTerminal(errorFd) || ::fstat(screenFd, &screen) != 0 ||
      ::fstat(errorFd, &error) != 0 || screen.st_rdev != error.st_rdev) {
    return;
  }
  std::string width = std::to_string(columns);
  std::string notice = "asm88: the terminal has " + width +
                       " columns, the listing 80: its rows were cut at column " + width +
                       " (-O keeps the whole listing in the .DMP file)\n";
  WriteQuietly(errorFd, notice.data(), notice.size());
}

bool IsLinuxConsole(int fd) {
  char lights = 0;
  return ::ioctl(fd, KDGETLED, &lights) == 0;
}

bool ScrollLockLit(int fd) {
  char lights = 0;
  return ::ioctl(fd, KDGETLED, &lights) == 0 && (lights & LED_SCR) != 0;
}

void KeyInput::Feed(std::span<const std::uint8_t> bytes) {
  constexpr std::uint8_t CtrlC = 0x03;
  constexpr std::uint8_t CtrlQ = 0x11;
  constexpr std::uint8_t CtrlS = 0x13;
  constexpr std::uint8_t Escape = 0x1B;
  std::size_t i = 0;
  while (i < bytes.size()) {
    std::uint8_t b = bytes[i++];
    if (b == CtrlS) {
      HoldSwitch = true;
      continue;
    }
    if (b == CtrlQ) {
      HoldSwitch = false;
      continue;
    }
    if (b == CtrlC) {
      // Only reaches us when the terminal does not make it a signal itself.
      ++Breaks;
      continue;
    }
    if (b == Escape && i < bytes.size()) {
      std::uint8_t next = bytes[i];
      if (next == '[') {
        // CSI: parameter and intermediate bytes, then one final byte.
        ++i;
        while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x3F) ++i;
        if (i < bytes.size() && bytes[i] >= 0x40 && bytes[i] <= 0x7E) ++i;
      } else if (next == 'O') {
        ++i;
        if (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x7E) ++i;
      } else if (next >= 0x20 && next <= 0x7E) {
        ++i;  // Alt with a key
      }
    } else if (b >= 0xC0) {
      while (i < bytes.size() && bytes[i] >= 0x80 && bytes[i] <= 0xBF) ++i;
    }
    if (KeyCount < KeysKeptMax) ++KeyCount;
  }
}

RawInputMode::RawInputMode(int fd, bool guarded) : Descriptor(fd), Guarded(guarded) {
  if (!IsTerminal(fd) || ::tcgetattr(fd, &Saved) != 0) return;
  termios raw = Saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
  raw.c_lflag |= ISIG;
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  if (Guarded) GuardTerminalMode(fd, Saved, raw);
  if (::tcsetattr(fd, TCSANOW, &raw) != 0) {
    if (Guarded) ReleaseTerminalMode();
    return;
  }
  Applied = true;
}

RawInputMode::~RawInputMode() { Restore(); }

void RawInputMode::Restore() {
  if (!Applied) return;
  Applied = false;
  ::tcflush(Descriptor, TCIFLUSH);
  ::tcsetattr(Descriptor, TCSANOW, &Saved);
  if (Guarded) ReleaseTerminalMode();
}

TerminalKeyboard::TerminalKeyboard(int fd, MonotonicClock& time)
    : Descriptor(fd),
      Time(time),
      LinuxConsole(IsLinuxConsole(fd)),
      ScrollLockSeen(time.Microseconds() - ScrollLockEvery),
      Arrival(fd) {}

bool TerminalKeyboard::HoldOn() {
  if (MoreWaiting || Arrival.Take()) ReadWaiting();
  // With the terminal gone nothing could release the hold.
  if (Closed) return false;
  return Input.Hold() || ScrollLockOn();
}

bool TerminalKeyboard::ScrollLockOn() {
  // Scroll Lock sends no byte: only its light tells.
  if (!LinuxConsole) return false;
  std::int64_t now = Time.Microseconds();
  if (now - ScrollLockSeen >= ScrollLockEvery) {
    ScrollLock = ScrollLockLit(Descriptor);
    ScrollLockSeen = now;
  }
  return ScrollLock;
}

bool TerminalKeyboard::KeyAvailable() {
  ReadWaiting();
  return Input.Keys() > 0;
}

void TerminalKeyboard::Wait() {
  if (Closed) return;
  // Bounded, because Scroll Lock going off sends no byte to wake us.
  pollfd ready{Descriptor, POLLIN, 0};
  ::poll(&ready, 1, 50);
}

void TerminalKeyboard::ReadWaiting() {
  // A few rounds at most, so that a flood of input cannot hold the run; the
  // rest is read at the next pause point.
  MoreWaiting = false;
  for (int round = 0; round < 8 && !Closed; ++round) {
    pollfd ready{Descriptor, POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0) return;
    if ((ready.revents & POLLIN) == 0) {
      if ((ready.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) Closed = true;
      return;
    }
    std::uint8_t bytes[256];
    ssize_t count = ::read(Descriptor, bytes, sizeof bytes);
    if (count > 0) {
      Input.Feed(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(count)));
      if (Input.BreaksTyped() > BreaksSeen) {
        BreaksSeen = Input.BreaksTyped();
        RequestBreak();
      }
      continue;
    }
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    Closed = true;
  }
  MoreWaiting = !Closed;
}

// Input arrival: the keyboard's own signal, apart from the run's signals.

namespace {

volatile std::sig_atomic_t InputArrived = 0;

void OnInputArrived(int number, siginfo_t* info, void* context) {
  (void)number;
  (void)context;
  // The terminal also tells when its output has drained: that is no input.
  if (info == nullptr || info->si_code != POLL_OUT) InputArrived = 1;
}

// SIGURG, which other programs ignore unless they ask for it: switching
// O_ASYNC on makes the terminal's foreground group the owner for a moment.
bool SignalInputTo(int own) {
  int flags = ::fcntl(own, F_GETFL);
  return flags >= 0 && ::fcntl(own, F_SETSIG, SIGURG) == 0 &&
         ::fcntl(own, F_SETFL, flags | O_ASYNC) == 0 && ::fcntl(own, F_SETOWN, ::getpid()) == 0;
}

}  // namespace

InputArrival::InputArrival(int fd) {
  // A description of our own, so that the shell's, which it shares with its
  // other programs, is left as it is, and closing ours ends the signals.
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  int own = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (own < 0) return;
  struct sigaction action {};
  action.sa_sigaction = OnInputArrived;
  action.sa_flags = SA_SIGINFO | SA_RESTART;
  sigemptyset(&action.sa_mask);
  if (::sigaction(SIGURG, &action, &Previous) != 0) {
    ::close(own);
    return;
  }
  if (!SignalInputTo(own)) {
    ::close(own);
    ::sigaction(SIGURG, &Previous, nullptr);
    return;
  }
  Own = own;
  InputArrived = 1;  // whatever was typed before
}

InputArrival::~InputArrival() {
  if (Own < 0) return;
  ::close(Own);
  ::sigaction(SIGURG, &Previous, nullptr);
}

bool InputArrival::Take() {
  if (Own < 0) return true;
  if (!InputArrived) return false;
  InputArrived = 0;
  return true;
}

}  // namespace asm88
