/*
 * Works out which operand classes cover one parsed operand, so that matching it against an
 * instruction form is a bit test. CoveringClasses starts from an empty set and picks a helper by
 * the operand's kind; the helpers add classes by register number, memory size or immediate value.
 * A written distance narrows the result to classes that permit it, and an empty set means nothing
 * covers the operand. SizeOf and IsDataImmediate look at a class alone.
 */
#include "encoder/operand_class.h"

namespace asm88::encoder {

namespace {

using C = OperandClass;

bool Allows(Distance written, Distance allowed) {
  return written == Distance::None || written == allowed;
}

void AddRegisterClasses(ClassSet& set, const Operand& op) {
  if (op.Dist != Distance::None) return;
  // Indexed by the chip's segment number, ES 0 to DS 3, so the order here is fixed.
  constexpr C Segments[4] = {C::Es, C::Cs, C::Ss, C::Ds};
  switch (op.Kind) {
    case OperandKind::Reg8:
      for (C c : {C::R8, C::Rm8, C::RegOrMem}) set.Add(c);
      if (op.Register == 0) set.Add(C::Al);
      if (op.Register == 1) set.Add(C::Cl);
      break;
    case OperandKind::Reg16:
      for (C c : {C::R16, C::Rm16, C::RegOrMem}) set.Add(c);
      if (op.Register == 0) set.Add(C::Ax);
      if (op.Register == 2) set.Add(C::Dx);
      break;
    case OperandKind::SegReg:
      set.Add(C::Sreg);
      if (op.Register != 1) set.Add(C::SregNoCs);
      set.Add(Segments[op.Register & 3]);
      break;
    default: break;
  }
}

void AddMemoryClasses(ClassSet& set, const Operand& op) {
  // Size None counts as both byte and word, while Far is neither: FAR [BX] ends with Mem, RegOrMem
  // and MemFar.
  const bool byte = op.Size == MemorySize::Byte || op.Size == MemorySize::None;
  const bool word = op.Size == MemorySize::Word || op.Size == MemorySize::None;
  // Has to come before the return below: NEAR [BX] gets this class and no other, NEAR B[BX] none.
  if (Allows(op.Dist, Distance::Near) && word) set.Add(C::Rm16Near);
  if (op.Dist != Distance::None) return;
  set.Add(C::Mem);
  set.Add(C::RegOrMem);
  if (byte) {
    for (C c : {C::Rm8, C::M8}) set.Add(c);
    if (!op.HasRegisters) set.Add(C::Moffs8);
  }
  if (word) {
    for (C c : {C::Rm16, C::M16}) set.Add(c);
    if (!op.HasRegisters) set.Add(C::Moffs16);
  }
  if (op.Size == MemorySize::Far) set.Add(C::MemFar);
}

void AddImmediateClasses(ClassSet& set, const Operand& op, ValueCheck check) {
  // Reach is the encoder's business: it knows where the instruction ends.
  if (Allows(op.Dist, Distance::Short)) set.Add(C::Rel8);
  if (Allows(op.Dist, Distance::Near)) set.Add(C::Rel16);
  if (op.Dist != Distance::None) return;
  const std::uint16_t v = op.Value;
  const bool loose = check == ValueCheck::Loose;
  set.Add(C::Imm16);
  if (loose || v <= 0x00FF || v >= 0xFF80) set.Add(C::Imm8);
  // 80 is an Imm8 but not a Simm8, since sign-extending that byte gives FF80; -1 arrives as FFFF
  // and is both.
  if (loose || v <= 0x007F || v >= 0xFF80) set.Add(C::Simm8);
  if (loose || v <= 0x00FF) set.Add(C::U8);
  if (loose || v == 1) set.Add(C::One);
  if (loose || v == 3) set.Add(C::Three);
  if (loose || v <= 0x003F) set.Add(C::Esc6);
}

}  // namespace

ClassSet CoveringClasses(const Operand& op, ValueCheck check) {
  ClassSet set;
  switch (op.Kind) {
    case OperandKind::Reg16:
      // Added here because AddRegisterClasses returns at once for a written distance; NEAR BX
      // keeps just this class.
      if (Allows(op.Dist, Distance::Near)) set.Add(C::Rm16Near);
      [[fallthrough]];
    case OperandKind::Reg8:
    case OperandKind::SegReg: AddRegisterClasses(set, op); break;
    case OperandKind::Memory: AddMemoryClasses(set, op); break;
    case OperandKind::Immediate: AddImmediateClasses(set, op, check); break;
    case OperandKind::FarPointer:
      if (Allows(op.Dist, Distance::Far)) set.Add(C::FarPtr);
      break;
  }
  return set;
}

ClassSize SizeOf(OperandClass c) {
  switch (c) {
    case OperandClass::Rm8:
    case OperandClass::M8:
    case OperandClass::Moffs8: return ClassSize::Byte;
    case OperandClass::Rm16:
    case OperandClass::M16:
    case OperandClass::Moffs16:
    case OperandClass::Rm16Near: return ClassSize::Word;
    case OperandClass::Mem:
    case OperandClass::RegOrMem: return ClassSize::Any;
    case OperandClass::MemFar: return ClassSize::Far;
    default: return ClassSize::NotMemory;
  }
}

bool IsDataImmediate(OperandClass c) {
  return c == OperandClass::Imm8 || c == OperandClass::Simm8 || c == OperandClass::Imm16;
}

}  // namespace asm88::encoder
