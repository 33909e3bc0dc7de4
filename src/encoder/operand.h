#pragma once

// An operand of an instruction statement as the parser reads it: its kind, register, memory form,
// value and the distance or size written before it.

#include <cstdint>

namespace asm88::encoder {

// What the operand parser makes of one operand's text.
enum class OperandKind : std::uint8_t { Reg8, Reg16, SegReg, Immediate, Memory, FarPointer };

// SHORT, NEAR or FAR written before a branch target (FAR before memory is a size).
enum class Distance : std::uint8_t { None, Short, Near, Far };

// The size a memory operand was given by a qualifier; None until decided.
enum class MemorySize : std::uint8_t { None, Byte, Word, Far };

struct Operand {
  OperandKind Kind = OperandKind::Immediate;
  Distance Dist = Distance::None;
  MemorySize Size = MemorySize::None;
  // The register number as the chip encodes it: AL/AX 0 ... BH/DI 7, ES 0 ... DS 3.
  std::uint8_t Register = 0;
  std::uint8_t RmCode = 0;    // memory with registers: the r/m field of the register set
  bool HasRegisters = false;  // memory: false for a bare displacement such as [1234]
  std::uint16_t Value = 0;    // immediate, displacement, branch target, offset of a far pointer
  std::uint16_t Segment = 0;  // far pointer
};

}  // namespace asm88::encoder
