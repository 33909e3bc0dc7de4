#pragma once

// The operand classes of the form table, their names there, and which classes cover a parsed
// operand.

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "encoder/operand.h"

namespace asm88::encoder {

// The operand classes that instruction forms are written in. Each parsed
// operand is tested against a class with Covers: AL is also an r8, which is
// also an rm8; an immediate 1 is also a simm8, which is also an imm8 and an imm16.
// The classes stand in groups with their comments, laid out by hand.
// clang-format off
enum class OperandClass : std::uint8_t {
  None,
  Al, Ax, Cl, Dx,          // the registers some forms name
  R8, R16,                 // any general register of that size
  Sreg, SregNoCs,          // segment register; one that may be loaded (not CS)
  Es, Cs, Ss, Ds,
  Rm8, Rm16,               // register or memory of that size
  M8, M16,                 // memory of that size
  Moffs8, Moffs16,         // memory that is a bare displacement, [1234]
  Mem,                     // memory of any size (LEA, LDS, LES)
  RegOrMem,                // any general register or memory of any size (ESC)
  MemFar,                  // memory with FAR or DWORD
  Rm16Near,                // rm16, NEAR may be written before it
  Imm8,                    // 00-FF or FF80-FFFF: fits a byte operand
  Simm8,                   // 0000-007F or FF80-FFFF: the byte sign-extends to the value
  Imm16,                   // any value
  U8,                      // 00-FF: a port, an interrupt number, the base of AAM/AAD
  One,                     // the value 1 (shift count)
  Three,                   // the value 3 (INT 3)
  Esc6,                    // 00-3F: the number of an ESC instruction
  Rel8,                    // branch target in short reach, SHORT may be written before it
  Rel16,                   // branch target, NEAR may be written before it
  FarPtr,                  // seg:off, FAR may be written before it
};
// clang-format on
static_assert(static_cast<int>(OperandClass::FarPtr) < 64, "a ClassSet holds every class");

// The names classes have in the form table; "|near" and the like name the
// distance that may be written before the operand.
struct ClassNaming {
  std::string_view Name;
  OperandClass Class;
};

inline constexpr ClassNaming ClassNames[] = {
    {"al", OperandClass::Al},
    {"ax", OperandClass::Ax},
    {"cl", OperandClass::Cl},
    {"dx", OperandClass::Dx},
    {"r8", OperandClass::R8},
    {"r16", OperandClass::R16},
    {"sreg", OperandClass::Sreg},
    {"sreg_nocs", OperandClass::SregNoCs},
    {"es", OperandClass::Es},
    {"cs", OperandClass::Cs},
    {"ss", OperandClass::Ss},
    {"ds", OperandClass::Ds},
    {"rm8", OperandClass::Rm8},
    {"rm16", OperandClass::Rm16},
    {"m8", OperandClass::M8},
    {"m16", OperandClass::M16},
    {"moffs8", OperandClass::Moffs8},
    {"moffs16", OperandClass::Moffs16},
    {"m", OperandClass::Mem},
    {"rm", OperandClass::RegOrMem},
    {"mfar", OperandClass::MemFar},
    {"rm16|near", OperandClass::Rm16Near},
    {"imm8", OperandClass::Imm8},
    {"simm8", OperandClass::Simm8},
    {"imm16", OperandClass::Imm16},
    {"u8", OperandClass::U8},
    {"1", OperandClass::One},
    {"3", OperandClass::Three},
    {"esc6", OperandClass::Esc6},
    {"rel8|short", OperandClass::Rel8},
    {"rel16|near", OperandClass::Rel16},
    {"ptr16:16|far", OperandClass::FarPtr},
};

// Each class but None has one name, and each name one class.
constexpr bool EveryClassHasOneName() {
  constexpr std::size_t count = std::size(ClassNames);
  if (count != static_cast<std::size_t>(OperandClass::FarPtr)) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (ClassNames[i].Class == OperandClass::None) return false;
    for (std::size_t j = 0; j < i; ++j) {
      if (ClassNames[i].Name == ClassNames[j].Name) return false;
      if (ClassNames[i].Class == ClassNames[j].Class) return false;
    }
  }
  return true;
}
static_assert(EveryClassHasOneName(), "every class but None has one name in the table");

constexpr std::string_view ClassName(OperandClass c) {
  for (const ClassNaming& n : ClassNames) {
    if (n.Class == c) return n.Name;
  }
  return "";
}

// How strictly the value of an immediate is taken: Loose lets every
// immediate class cover every immediate, so that only registers and
// qualifiers decide which sizes an instruction could have.
enum class ValueCheck : std::uint8_t { Strict, Loose };

// A set of classes, one bit each.
class ClassSet {
 public:
  constexpr void Add(OperandClass c) { Bits |= std::uint64_t{1} << static_cast<unsigned>(c); }
  constexpr bool Has(OperandClass c) const { return (Bits >> static_cast<unsigned>(c) & 1) != 0; }

 private:
  std::uint64_t Bits = 0;
};

// Every class that covers the operand: each operand is classified once, and
// a form is then tested against it bit by bit. A memory operand of size None
// counts as any size here: the caller decides the size before the strict match.
ClassSet CoveringClasses(const Operand& operand, ValueCheck check = ValueCheck::Strict);

inline bool Covers(OperandClass c, const Operand& operand, ValueCheck check = ValueCheck::Strict) {
  return CoveringClasses(operand, check).Has(c);
}

// The size a class gives a memory operand it covers.
enum class ClassSize : std::uint8_t { NotMemory, Byte, Word, Any, Far };
ClassSize SizeOf(OperandClass c);

// Classes whose immediate is data of the operation (not a count, port or number).
bool IsDataImmediate(OperandClass c);

}  // namespace asm88::encoder
