#pragma once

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

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime time) : Time(time) {}
  LocalTime Now() override { return Time; }

 private:
  LocalTime Time;
};

}  // namespace asm88
