#pragma once

// Stand-ins for the platform in tests: fixed and manual clocks, scripted keyboards.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace asm88 {

class FixedClock : public Clock {
 public:
  explicit FixedClock(LocalTime time) : Time(time) {}
  LocalTime Now() override { return Time; }

 private:
  LocalTime Time;
};

// Monotonic time that moves only when told.
class ManualClock : public MonotonicClock {
 public:
  std::int64_t Microseconds() override { return Now; }
  void Advance(std::int64_t microseconds) { Now += microseconds; }

 private:
  std::int64_t Now = 1000000;
};

// A keyboard for tests. Keys pressed and the hold set directly are there at
// once (typed ahead); the script is played one event per Wait, so a waiting
// pause sees the next scripted event. A wait with the script used up throws
// instead of waiting for ever.
class ScriptedKeyboard : public Keyboard {
 public:
  enum class Event { HoldOn, HoldOff, Key };

  explicit ScriptedKeyboard(bool holdOn = false, std::initializer_list<Event> script = {});

  void SetHold(bool on) { Hold = on; }
  void PressKey(int count = 1) { Waiting += count; }
  void Add(Event event) { Script.push_back(event); }

  bool HoldOn() override { return Hold; }
  bool KeyAvailable() override { return Waiting > 0; }
  void TakeKey() override;
  void Wait() override;

  int Waits() const { return WaitCount; }               // calls of Wait
  int PausesThatWaited() const { return WaitedTakes; }  // keys taken after waiting
  int KeysTaken() const { return TakenCount; }
  int KeysWaiting() const { return Waiting; }
  std::size_t ScriptLeft() const { return Script.size(); }

 private:
  bool Hold;
  std::deque<Event> Script;
  int Waiting = 0;
  int WaitCount = 0;
  int WaitedTakes = 0;
  int TakenCount = 0;
  bool WaitedSinceTake = false;
};

}  // namespace asm88
