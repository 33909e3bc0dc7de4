#pragma once

// The keyboard of the emulated PC: the BIOS's type-ahead ring in its data area, where
// programs may look themselves, filled from standard input. Keys typed faster than the
// program takes them wait behind the ring instead of being lost.

#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "run88/devices.h"
#include "run88/key_decoder.h"
#include "run88/machine.h"

namespace asm88::run88 {

// What the keyboard tells the rest of the PC.
class KeyboardEvents {
 public:
  virtual ~KeyboardEvents() = default;
  virtual void BeforeWaiting() = 0;  // the program is about to wait for input
  virtual bool GoOnWaiting() = 0;    // now and then while it waits: false ends the wait
  // Ctrl-C typed while an earlier one still waits to be read, or the third in a second: the
  // program does not take them, and the user wants out.
  virtual void BreakAtOnce() = 0;
};

class PcKeyboard {
 public:
  PcKeyboard(Machine& machine, Input& input, bool terminal, Clocks& clock, KeyboardEvents& events);

  void Reset();  // an empty ring
  // Takes what a terminal has sent so far; a file or a pipe is read only when a key is asked
  // for, so that reads of standard input get the bytes no key took.
  void Poll();
  std::optional<PcKey> Peek();
  // The key at the head of the ring, reading no more of a file or a pipe than keys took.
  std::optional<PcKey> Waiting();
  std::optional<PcKey> Take();
  // Waits for a key; none when no key can come any more (the input ended) or the run ends.
  std::optional<PcKey> Wait();
  void Clear();  // the keys typed ahead are dropped
  // Lets up to `milliseconds` pass, less when a key comes.
  void Idle(int milliseconds);
  bool Ended() const { return InputEnded && Behind.empty() && RingEmpty(); }

  // The bytes of standard input as they are, for reads of handle 0 from a file or a pipe:
  // waits for some, gives 0 at the end or -1 when the run ends first.
  int ReadBytes(std::span<std::uint8_t> bytes);

 private:
  std::uint16_t Ring(std::uint16_t offset) const;
  void SetRing(std::uint16_t offset, std::uint16_t value);
  std::uint16_t RingStart() const;
  std::uint16_t RingEnd() const;
  std::uint16_t Next(std::uint16_t at) const;
  bool RingEmpty() const;
  void Refill();
  void Arrived(const std::vector<PcKey>& keys);
  bool CtrlCWaiting() const;
  bool ReadSome(int waitMs);

  Machine& Pc;
  Input& In;
  bool Terminal;
  Clocks& Clock;
  KeyboardEvents& Events;
  KeyDecoder Decoder;
  std::deque<PcKey> Behind;
  std::deque<std::int64_t> RecentCtrlC;
  bool InputEnded = false;
};

}  // namespace asm88::run88
