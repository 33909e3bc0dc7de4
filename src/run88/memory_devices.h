#pragma once

// Devices in memory, for runs within one process: tests and the benchmark.

#include <deque>
#include <string>
#include <vector>

#include "run88/devices.h"

namespace asm88::run88 {

// Standard input in pieces, as reads of a terminal or a pipe give them: each read takes at
// most one piece; after the last the input has ended.
class BytesInput : public Input {
 public:
  explicit BytesInput(std::vector<std::string> pieces = {});
  explicit BytesInput(const std::string& bytes) : BytesInput(std::vector<std::string>{bytes}) {}
  int Read(std::span<std::uint8_t> bytes, int waitMs) override;
  std::size_t Reads() const { return ReadCount; }

 private:
  std::deque<std::string> Pieces;
  std::size_t ReadCount = 0;
};

class StringOutput : public Output {
 public:
  int Write(std::string_view bytes) override;
  std::string Text;
  int Error = 0;  // every write fails with it, when set
};

// A wall clock that stands still and a monotonic one that moves by `Step` at each look and
// by what a sleep asks.
class FakeClocks : public Clocks {
 public:
  explicit FakeClocks(WallTime now = {}, std::int64_t step = 100) : Wall(now), Step(step) {}
  WallTime Now() override { return Wall; }
  std::int64_t Microseconds() override { return Time += Step; }
  void Sleep(int milliseconds) override { Time += std::int64_t{milliseconds} * 1000; }
  WallTime Wall;
  std::int64_t Step;
  std::int64_t Time = 1000000;
};

// Requests that come at given looks: the signal of the look's number.
class QueuedRequests : public Requests {
 public:
  int Take() override;
  std::vector<std::pair<int, int>> At;  // (look, signal)
  int Looks = 0;
};

// The devices of a run, all in memory.
struct MemoryDevices {
  explicit MemoryDevices(std::vector<std::string> input = {}, WallTime now = {})
      : In(std::move(input)), Clock(now) {}
  Devices All(bool keysFromTerminal = false, Display* screen = nullptr,
              bool errorsOnScreen = false) {
    return Devices{In, keysFromTerminal, Out, Err, Clock, Ends, screen, errorsOnScreen};
  }
  BytesInput In;
  StringOutput Out;
  StringOutput Err;
  FakeClocks Clock;
  QueuedRequests Ends;
};

}  // namespace asm88::run88
