#pragma once

// The real devices of a run: descriptors, the system's clocks and the run's signals.

#include <termios.h>

#include "platform/signals.h"
#include "run88/devices.h"

namespace asm88::run88 {

class DescriptorInput : public Input {
 public:
  explicit DescriptorInput(int fd) : Descriptor(fd) {}
  int Read(std::span<std::uint8_t> bytes, int waitMs) override;

 private:
  int Descriptor;
};

// Writes to a descriptor; owns it when told so.
class DescriptorOutput : public Output {
 public:
  DescriptorOutput(int fd, bool owned) : Descriptor(fd), Owned(owned) {}
  ~DescriptorOutput() override;
  DescriptorOutput(const DescriptorOutput&) = delete;
  DescriptorOutput& operator=(const DescriptorOutput&) = delete;
  int Write(std::string_view bytes) override;

 private:
  int Descriptor;
  bool Owned;
};

class SystemClocks : public Clocks {
 public:
  WallTime Now() override;
  std::int64_t Microseconds() override;
  void Sleep(int milliseconds) override;
};

// SIGINT, SIGTERM and SIGHUP as the run's signal handlers raise them.
class SignalRequests : public Requests {
 public:
  int Take() override;

 private:
  SignalBreak Signals;
};

// The keys of a terminal in raw mode while it lives: no echo, no line editing, and Ctrl-C,
// Ctrl-Z, Ctrl-S and Ctrl-Q as keys of their own, since DOS programs take them as keys. The
// terminal gets its mode back at every end, a fatal signal's and exit's included.
class RawKeys {
 public:
  explicit RawKeys(int fd);
  ~RawKeys();
  RawKeys(const RawKeys&) = delete;
  RawKeys& operator=(const RawKeys&) = delete;
  void Restore();

 private:
  int Descriptor;
  bool Applied = false;
  termios Saved{};
};

}  // namespace asm88::run88
