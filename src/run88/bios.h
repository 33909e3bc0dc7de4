#pragma once

// The BIOS services small programs use: video (INT 10h) on the colour text screen, the
// equipment and memory words (INT 11h, 12h), the keyboard (INT 16h) and the timer's ticks
// (INT 1Ah), 18.2 a second from the monotonic clock, counted from midnight as the PC counts.

#include <cstdint>
#include <string>

#include "run88/devices.h"
#include "run88/machine.h"
#include "run88/pc_keyboard.h"
#include "run88/text_screen.h"

namespace asm88::run88 {

// Ends the run for an interrupt, or a function of one, that is not there.
void NotProvided(Machine& machine, int interrupt, int function = -1, const std::string& more = "");
// Ends the run for a wait for input that can never end.
void InputEnded(Machine& machine, int interrupt, int function, const char* what);

class TimerTicks {
 public:
  explicit TimerTicks(Clocks& clock);
  // Brings the count in the BIOS's data up to now.
  void Update(Machine& machine);

 private:
  Clocks& Clock;
  std::int64_t Start;
  std::uint64_t TicksAtStart;
  std::uint64_t DaysSeen = 0;
};

class Bios {
 public:
  Bios(Machine& machine, TextScreen& screen, PcKeyboard& keyboard, TimerTicks& ticks);

  void Reset();  // the BIOS's data as at start-up
  void Video();
  void Equipment();
  void MemorySize();
  void Keyboard();
  void Time();

 private:
  Machine& Pc;
  TextScreen& Screen;
  PcKeyboard& Keys;
  TimerTicks& Ticks;
};

}  // namespace asm88::run88
