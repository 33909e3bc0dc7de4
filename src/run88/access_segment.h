#pragma once

// The segment an instruction reaches memory through: for the rare access that may run past
// the end of a segment, where two segment registers could both hold it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace asm88::run88 {

class Machine;

class AccessSegment {
 public:
  AccessSegment();
  ~AccessSegment();
  AccessSegment(const AccessSegment&) = delete;
  AccessSegment& operator=(const AccessSegment&) = delete;

  // The value of the segment register through which the instruction `bytes`, about to run
  // with the registers of `cpu`, reaches the linear address `linear`: one of its memory
  // operands, or else the stack; none when neither holds it.
  std::optional<std::uint16_t> Of(const Machine& cpu, std::span<const std::uint8_t> bytes,
                                  std::uint32_t linear) const;

 private:
  std::size_t Disassembler = 0;
};

}  // namespace asm88::run88
