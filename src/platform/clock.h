#pragma once

// Clocks: the local time for the listing's header, and the monotonic time the renderers wait by.

#include <cstdint>

namespace asm88 {

struct LocalTime {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Day = 1;
  int Month = 1;
  int Year = 1989;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual LocalTime Now() = 0;
};

class SystemClock : public Clock {
 public:
  LocalTime Now() override;
};

// Time that only goes forward, for deciding when to write or look again.
class MonotonicClock {
 public:
  virtual ~MonotonicClock() = default;
  virtual std::int64_t Microseconds() = 0;
};

// The kernel's coarse monotonic clock: read without a system call, a few
// milliseconds fine, which is all its users need.
class SystemMonotonicClock : public MonotonicClock {
 public:
  std::int64_t Microseconds() override;
};

}  // namespace asm88
