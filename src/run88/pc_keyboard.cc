#include "run88/pc_keyboard.h"

#include <array>

#include "run88/pc_layout.h"

namespace asm88::run88 {

namespace {

// How long the rest of an escape sequence may take to come before ESC is the Esc key.
constexpr int SequenceWaitMs = 25;
// A wait looks at the outside world this often.
constexpr int WaitSliceMs = 50;
constexpr std::int64_t CtrlCWindow = 1000000;
constexpr std::size_t CtrlCsAtOnce = 3;

}  // namespace

PcKeyboard::PcKeyboard(Machine& machine, Input& input, bool terminal, Clocks& clock,
                       KeyboardEvents& events)
    : Pc(machine), In(input), Terminal(terminal), Clock(clock), Events(events), Decoder(terminal) {}

std::uint16_t PcKeyboard::Ring(std::uint16_t offset) const {
  return Pc.Word(BiosDataSegment, offset);
}

void PcKeyboard::SetRing(std::uint16_t offset, std::uint16_t value) {
  Pc.WriteWord(BiosDataSegment, offset, value);
}

// A program may move the ring; one that makes no sense is taken as the BIOS's own.
std::uint16_t PcKeyboard::RingStart() const {
  const std::uint16_t start = Ring(bda::KeyBufferStart);
  const std::uint16_t end = Ring(bda::KeyBufferEnd);
  return start < end && (end - start) % 2 == 0 && end - start >= 4 ? start : bda::KeyRingStart;
}

std::uint16_t PcKeyboard::RingEnd() const {
  const std::uint16_t start = Ring(bda::KeyBufferStart);
  const std::uint16_t end = Ring(bda::KeyBufferEnd);
  return start < end && (end - start) % 2 == 0 && end - start >= 4 ? end : bda::KeyRingEnd;
}

std::uint16_t PcKeyboard::Next(std::uint16_t at) const {
  const auto next = static_cast<std::uint16_t>(at + 2);
  return next >= RingEnd() ? RingStart() : next;
}

bool PcKeyboard::RingEmpty() const { return Ring(bda::KeyHead) == Ring(bda::KeyTail); }

void PcKeyboard::Reset() {
  SetRing(bda::KeyBufferStart, bda::KeyRingStart);
  SetRing(bda::KeyBufferEnd, bda::KeyRingEnd);
  SetRing(bda::KeyHead, bda::KeyRingStart);
  SetRing(bda::KeyTail, bda::KeyRingStart);
  Behind.clear();
}

void PcKeyboard::Refill() {
  while (!Behind.empty()) {
    const std::uint16_t tail = Ring(bda::KeyTail);
    const std::uint16_t next = Next(tail);
    if (next == Ring(bda::KeyHead)) return;
    SetRing(tail, Behind.front().Word());
    SetRing(bda::KeyTail, next);
    Behind.pop_front();
  }
}

bool PcKeyboard::CtrlCWaiting() const {
  for (std::uint16_t at = Ring(bda::KeyHead); at != Ring(bda::KeyTail); at = Next(at)) {
    if (Ring(at) == CtrlCKey.Word()) return true;
  }
  for (const PcKey& key : Behind) {
    if (key == CtrlCKey) return true;
  }
  return false;
}

void PcKeyboard::Arrived(const std::vector<PcKey>& keys) {
  for (const PcKey& key : keys) {
    if (Pc.Ended()) return;
    if (Terminal && key == CtrlCKey) {
      const std::int64_t now = Clock.Microseconds();
      RecentCtrlC.push_back(now);
      while (now - RecentCtrlC.front() > CtrlCWindow) RecentCtrlC.pop_front();
      if (CtrlCWaiting() || RecentCtrlC.size() >= CtrlCsAtOnce) {
        Events.BreakAtOnce();
        return;
      }
    }
    Behind.push_back(key);
  }
  Refill();
}

// Reads what has come within `waitMs` and turns it into keys; false when nothing came, true
// when a read's whole buffer came and more may wait.
bool PcKeyboard::ReadSome(int waitMs) {
  std::array<std::uint8_t, 256> bytes{};
  // From a file or a pipe one byte at a time: the rest is for reads of standard input.
  const std::size_t size = Terminal ? bytes.size() : 1;
  const int count = In.Read(std::span<std::uint8_t>(bytes.data(), size), waitMs);
  std::vector<PcKey> keys;
  if (count == 0) {
    InputEnded = true;
    Decoder.Flush(keys);
  } else if (count > 0) {
    Decoder.Feed(std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(count)),
                 keys);
    if (Decoder.Holding()) {
      // The rest of an escape sequence comes at once, or it is no sequence.
      const int more = In.Read(std::span<std::uint8_t>(bytes.data(), size), SequenceWaitMs);
      if (more > 0) {
        Decoder.Feed(std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(more)),
                     keys);
      }
      if (more == 0) InputEnded = true;
      if (Decoder.Holding()) Decoder.Flush(keys);
    }
  }
  Arrived(keys);
  return count == static_cast<int>(size);
}

void PcKeyboard::Poll() {
  Refill();
  if (!Terminal || InputEnded) return;
  // A few rounds at most, so that a flood of input cannot hold the run.
  for (int round = 0; round < 8 && !Pc.Ended() && ReadSome(0); ++round) {
  }
}

std::optional<PcKey> PcKeyboard::Peek() {
  Refill();
  if (RingEmpty() && !Terminal && !InputEnded) ReadSome(0);
  return Waiting();
}

std::optional<PcKey> PcKeyboard::Waiting() {
  Refill();
  if (RingEmpty() && Terminal) Poll();
  if (RingEmpty()) return std::nullopt;
  const std::uint16_t word = Ring(Ring(bda::KeyHead));
  return PcKey{static_cast<std::uint8_t>(word), static_cast<std::uint8_t>(word >> 8)};
}

std::optional<PcKey> PcKeyboard::Take() {
  std::optional<PcKey> key = Peek();
  if (key) {
    SetRing(bda::KeyHead, Next(Ring(bda::KeyHead)));
    Refill();
  }
  return key;
}

std::optional<PcKey> PcKeyboard::Wait() {
  if (std::optional<PcKey> key = Take()) return key;
  Events.BeforeWaiting();
  for (;;) {
    if (Pc.Ended() || Ended()) return std::nullopt;
    if (!InputEnded) ReadSome(WaitSliceMs);
    if (std::optional<PcKey> key = Take()) return key;
    if (InputEnded && RingEmpty() && Behind.empty()) return std::nullopt;
    if (!Events.GoOnWaiting()) return std::nullopt;
  }
}

void PcKeyboard::Clear() {
  Poll();
  SetRing(bda::KeyHead, Ring(bda::KeyTail));
  Behind.clear();
}

void PcKeyboard::Idle(int milliseconds) {
  if (Terminal && !InputEnded) {
    ReadSome(milliseconds);
  } else {
    Clock.Sleep(milliseconds);
  }
}

int PcKeyboard::ReadBytes(std::span<std::uint8_t> bytes) {
  if (InputEnded || bytes.empty()) return 0;
  Events.BeforeWaiting();
  for (;;) {
    const int count = In.Read(bytes, WaitSliceMs);
    if (count >= 0) {
      if (count == 0) InputEnded = true;
      return count;
    }
    if (Pc.Ended() || !Events.GoOnWaiting()) return -1;
  }
}

}  // namespace asm88::run88
