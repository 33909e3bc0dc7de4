#include "platform/terminal.h"

#include <fcntl.h>
#include <linux/kd.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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
  if (columns <= 0 || columns >= Screen::Columns) return;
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
  WriteBounded(errorFd, notice);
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

TerminalMode::TerminalMode(int fd, bool guarded) : Descriptor(fd), Guarded(guarded) {
  // A job in the background of its terminal that set the mode would be stopped for it.
  pid_t foreground = IsTerminal(fd) ? ::tcgetpgrp(fd) : -1;
  bool background = foreground >= 0 && foreground != ::getpgrp();
  Found = IsTerminal(fd) && !background && ::tcgetattr(fd, &Saved) == 0;
}

void TerminalMode::Take(const termios& mode) {
  if (Guarded) GuardTerminalMode(Descriptor, Saved, mode);
  if (::tcsetattr(Descriptor, TCSANOW, &mode) != 0) {
    if (Guarded) ReleaseTerminalMode();
    return;
  }
  Applied = true;
}

TerminalMode::~TerminalMode() { Restore(); }

void TerminalMode::Restore() {
  if (!Applied) return;
  Applied = false;
  // At once, and without a flush: what was typed and not read is the shell's.
  ::tcsetattr(Descriptor, TCSANOW, &Saved);
  if (Guarded) ReleaseTerminalMode();
}

RawInputMode::RawInputMode(int fd, bool guarded) : TerminalMode(fd, guarded) {
  Apply([](termios& raw) {
    raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | IEXTEN));
    raw.c_lflag |= ISIG;
    raw.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
  });
}

ListingTerminalMode::ListingTerminalMode(int fd, bool guarded, bool keysOneByOne)
    : TerminalMode(fd, guarded) {
  Apply([keysOneByOne](termios& mode) {
    mode.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHONL));
    // A break would flush the keys typed ahead, which are the shell's.
    mode.c_lflag |= NOFLSH;
    mode.c_iflag |= IXON;
    if (keysOneByOne) {
      mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | IEXTEN));
      mode.c_cc[VMIN] = 0;
      mode.c_cc[VTIME] = 0;
    }
  });
}

bool SameTerminal(int fd, int other) {
  struct stat one {};
  struct stat two {};
  return IsTerminal(fd) && IsTerminal(other) && ::fstat(fd, &one) == 0 &&
         ::fstat(other, &two) == 0 && one.st_rdev == two.st_rdev;
}

TerminalKeyboard::TerminalKeyboard(int fd, MonotonicClock& time)
    : Descriptor(fd),
      Time(time),
      LinuxConsole(IsLinuxConsole(fd)),
      ScrollLockSeen(time.Microseconds() - ScrollLockEvery) {}

bool TerminalKeyboard::HoldOn() {
  bool held = !Closed && ScrollLockOn();
  if (held && !Held) {
    // Keys typed before the hold are meant for the shell: this hold takes none.
    int waiting = 0;
    StepKeys = ::ioctl(Descriptor, FIONREAD, &waiting) == 0 && waiting == 0;
  }
  Held = held;
  return held;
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
  if (!Held || !StepKeys) return false;
  ReadWaiting();
  return Input.Keys() > 0;
}

void TerminalKeyboard::Wait() {
  // Bounded, because Scroll Lock going off sends no byte to wake us.
  pollfd ready{Held && StepKeys && !Closed ? Descriptor : -1, POLLIN, 0};
  ::poll(&ready, 1, 50);
}

void TerminalKeyboard::ReadWaiting() {
  // A few rounds at most, so that a flood of input cannot hold the run.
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
}

}  // namespace asm88
