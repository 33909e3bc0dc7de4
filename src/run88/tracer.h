#pragma once

// The trace of a run: one line for each instruction executed (a repeated string instruction
// once, however often it repeats), with where it is, its bytes, its text as Capstone
// disassembles it, the registers and flags it changed, and the line of the listing its
// location comes from.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "run88/devices.h"
#include "run88/listing_lines.h"
#include "run88/machine.h"
#include "run88/pc.h"

namespace asm88::run88 {

class Tracer : public InstructionWatcher {
 public:
  // `listing`: the program's listing, or none.
  Tracer(Machine& machine, Output& out, const ListingLines* listing);
  ~Tracer() override;
  Tracer(const Tracer&) = delete;
  Tracer& operator=(const Tracer&) = delete;

  void Before(std::uint32_t linear) override;
  void Finish() override;
  void Note(const std::string& line);     // a line of its own, for what the trace is of
  int Failure() const { return Failed; }  // the error number of a write that failed

 private:
  using Registers = std::array<std::uint16_t, RegisterCount>;
  Registers Snapshot() const;
  void Complete();  // the line of the instruction under way, with what it changed
  void Send();

  Machine& Cpu;
  Output& Out;
  const ListingLines* Listing;
  std::size_t Disassembler = 0;
  bool Pending = false;
  std::uint32_t PendingLinear = 0;
  bool PendingRepeats = false;
  Registers Before_{};
  std::string Head;  // the line so far: location, bytes, text
  std::string Source;
  std::string Text;
  int Failed = 0;
};

}  // namespace asm88::run88
