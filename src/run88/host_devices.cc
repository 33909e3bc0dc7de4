#include "run88/host_devices.h"

#include <poll.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/files.h"

namespace asm88::run88 {

int DescriptorInput::Read(std::span<std::uint8_t> bytes, int waitMs) {
  pollfd ready{Descriptor, POLLIN, 0};
  const int result = ::poll(&ready, 1, waitMs);
  if (result < 0) return -1;  // a signal: the caller looks at it
  if (result == 0) return -1;
  if ((ready.revents & POLLNVAL) != 0) return 0;
  const ssize_t count = ::read(Descriptor, bytes.data(), bytes.size());
  if (count < 0) return errno == EINTR || errno == EAGAIN ? -1 : 0;
  return static_cast<int>(count);
}

DescriptorOutput::~DescriptorOutput() {
  if (Owned) ::close(Descriptor);
}

int DescriptorOutput::Write(std::string_view bytes) { return WriteAll(Descriptor, bytes); }

WallTime SystemClocks::Now() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  std::tm parts{};
  if (localtime_r(&now.tv_sec, &parts) == nullptr) return WallTime{};
  return WallTime{parts.tm_year + 1900, parts.tm_mon + 1,
                  parts.tm_mday,        parts.tm_wday,
                  parts.tm_hour,        parts.tm_min,
                  parts.tm_sec,         static_cast<int>(now.tv_nsec / 10000000)};
}

std::int64_t SystemClocks::Microseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

void SystemClocks::Sleep(int milliseconds) { ::poll(nullptr, 0, milliseconds); }

int SignalRequests::Take() {
  if (!Signals.MayBeRequested() || !Signals.BreakRequested()) return 0;
  const int signal = Signals.RequestSignal();
  return signal != 0 ? signal : SIGINT;
}

RawKeys::RawKeys(int fd) : Descriptor(fd) {
  if (::tcgetattr(fd, &Saved) != 0) return;
  termios raw = Saved;
  raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG | IEXTEN));
  raw.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT));
  raw.c_cc[VMIN] = 0;
  raw.c_cc[VTIME] = 0;
  GuardTerminalMode(fd, Saved, raw);
  if (::tcsetattr(fd, TCSANOW, &raw) != 0) {
    ReleaseTerminalMode();
    return;
  }
  Applied = true;
}

RawKeys::~RawKeys() { Restore(); }

void RawKeys::Restore() {
  if (!Applied) return;
  Applied = false;
  // Keys the program did not take are not left to the shell.
  ::tcflush(Descriptor, TCIFLUSH);
  ::tcsetattr(Descriptor, TCSANOW, &Saved);
  ReleaseTerminalMode();
}

}  // namespace asm88::run88
