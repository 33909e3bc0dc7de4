#include "encoder/operand_class.h"

namespace asm88::encoder {

namespace {

bool IsReg(const Operand& op, OperandKind kind, int number) {
  return op.Kind == kind && op.Register == number && op.Dist == Distance::None;
}

bool IsPlain(const Operand& op, OperandKind kind) {
  return op.Kind == kind && op.Dist == Distance::None;
}

bool IsMemory(const Operand& op, MemorySize size) {
  return IsPlain(op, OperandKind::Memory) && (op.Size == size || op.Size == MemorySize::None);
}

bool IsImmediate(const Operand& op, ValueCheck check, bool fits) {
  return IsPlain(op, OperandKind::Immediate) && (check == ValueCheck::Loose || fits);
}

bool Allows(Distance written, Distance allowed) {
  return written == Distance::None || written == allowed;
}

}  // namespace

bool Covers(OperandClass c, const Operand& op, ValueCheck check) {
  const std::uint16_t v = op.Value;
  switch (c) {
    case OperandClass::None: return false;
    case OperandClass::Al: return IsReg(op, OperandKind::Reg8, 0);
    case OperandClass::Cl: return IsReg(op, OperandKind::Reg8, 1);
    case OperandClass::Ax: return IsReg(op, OperandKind::Reg16, 0);
    case OperandClass::Dx: return IsReg(op, OperandKind::Reg16, 2);
    case OperandClass::R8: return IsPlain(op, OperandKind::Reg8);
    case OperandClass::R16: return IsPlain(op, OperandKind::Reg16);
    case OperandClass::Sreg: return IsPlain(op, OperandKind::SegReg);
    case OperandClass::SregNoCs: return IsPlain(op, OperandKind::SegReg) && op.Register != 1;
    case OperandClass::Es: return IsReg(op, OperandKind::SegReg, 0);
    case OperandClass::Cs: return IsReg(op, OperandKind::SegReg, 1);
    case OperandClass::Ss: return IsReg(op, OperandKind::SegReg, 2);
    case OperandClass::Ds: return IsReg(op, OperandKind::SegReg, 3);
    case OperandClass::Rm8: return IsPlain(op, OperandKind::Reg8) || IsMemory(op, MemorySize::Byte);
    case OperandClass::Rm16: return IsPlain(op, OperandKind::Reg16) || IsMemory(op, MemorySize::Word);
    case OperandClass::M8: return IsMemory(op, MemorySize::Byte);
    case OperandClass::M16: return IsMemory(op, MemorySize::Word);
    case OperandClass::Moffs8: return IsMemory(op, MemorySize::Byte) && !op.HasRegisters;
    case OperandClass::Moffs16: return IsMemory(op, MemorySize::Word) && !op.HasRegisters;
    case OperandClass::Mem: return IsPlain(op, OperandKind::Memory);
    case OperandClass::RegOrMem:
      return IsPlain(op, OperandKind::Reg8) || IsPlain(op, OperandKind::Reg16) ||
             IsPlain(op, OperandKind::Memory);
    case OperandClass::MemFar: return IsPlain(op, OperandKind::Memory) && op.Size == MemorySize::Far;
    case OperandClass::Rm16Near:
      if (!Allows(op.Dist, Distance::Near)) return false;
      return op.Kind == OperandKind::Reg16 ||
             (op.Kind == OperandKind::Memory &&
              (op.Size == MemorySize::Word || op.Size == MemorySize::None));
    case OperandClass::Imm8: return IsImmediate(op, check, v <= 0x00FF || v >= 0xFF80);
    case OperandClass::Simm8: return IsImmediate(op, check, v <= 0x007F || v >= 0xFF80);
    case OperandClass::Imm16: return IsImmediate(op, check, true);
    case OperandClass::U8: return IsImmediate(op, check, v <= 0x00FF);
    case OperandClass::One: return IsImmediate(op, check, v == 1);
    case OperandClass::Three: return IsImmediate(op, check, v == 3);
    case OperandClass::Esc6: return IsImmediate(op, check, v <= 0x003F);
    // Reach is the encoder's business: it knows where the instruction ends.
    case OperandClass::Rel8: return op.Kind == OperandKind::Immediate && Allows(op.Dist, Distance::Short);
    case OperandClass::Rel16: return op.Kind == OperandKind::Immediate && Allows(op.Dist, Distance::Near);
    case OperandClass::FarPtr: return op.Kind == OperandKind::FarPointer && Allows(op.Dist, Distance::Far);
  }
  return false;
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
