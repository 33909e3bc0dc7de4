#include "encoder/line_assembler.h"

#include <algorithm>

#include "encoder/instruction_forms.h"
#include "encoder/statement_parser.h"

namespace asm88::encoder {

namespace {

bool FitsSignedByte(std::uint16_t v) { return v <= 0x007F || v >= 0xFF80; }

class ByteSink {
 public:
  explicit ByteSink(std::uint8_t* bytes, std::uint16_t written = 0)
      : Start(bytes), Written(written) {}
  void Byte(unsigned b) { Start[Written++] = static_cast<std::uint8_t>(b); }
  void Word(std::uint16_t w) {
    Byte(w & 0xFFu);
    Byte(w >> 8);
  }
  std::uint16_t Length() const { return Written; }

 private:
  std::uint8_t* Start;
  std::uint16_t Written;
};

bool IsUnsizedMemory(const Operand& op) {
  return op.Kind == OperandKind::Memory && op.Size == MemorySize::None;
}

// The classes of each operand, found once and then tested against every
// form. An operand that is not there is covered by None alone, as a form
// names None for each operand it does not take: so the operand count needs no
// test of its own.
struct OperandSets {
  OperandSets(const Operand* ops, int count, ValueCheck check) {
    for (int k = 0; k < MaxOperands; ++k) {
      if (k < count) {
        Sets[k] = CoveringClasses(ops[k], check);
      } else {
        Sets[k].Add(OperandClass::None);
      }
    }
  }
  ClassSet Sets[MaxOperands];
};

bool CoversAll(const Form& form, const OperandSets& operands) {
  static_assert(MaxOperands == 2);
  // Both looked up, without a branch between them.
  return static_cast<int>(operands.Sets[0].Has(form.Operands[0])) &
         static_cast<int>(operands.Sets[1].Has(form.Operands[1]));
}

// A memory operand that neither a qualifier nor a register operand gives a
// size: when the instruction has both a byte and a word form for it, the size
// is assumed, byte for a data immediate of 00-FF and word otherwise. Returns
// the warning; the operands then carry the size.
std::uint8_t DecideMemorySize(std::span<const Form> forms, Operand* ops, int count) {
  bool unsized = false;
  for (int k = 0; k < count; ++k) unsized = unsized || IsUnsizedMemory(ops[k]);
  if (!unsized) return NoWarning;

  const OperandSets loose(ops, count, ValueCheck::Loose);
  bool byteForm = false, wordForm = false, anySize = false, byteData = false;
  for (const Form& form : forms) {
    if (!CoversAll(form, loose)) continue;
    for (int k = 0; k < count; ++k) {
      if (!IsUnsizedMemory(ops[k])) continue;
      ClassSize size = SizeOf(form.Operands[k]);
      byteForm = byteForm || size == ClassSize::Byte;
      wordForm = wordForm || size == ClassSize::Word;
      anySize = anySize || size == ClassSize::Any;
      if (size != ClassSize::Byte) continue;
      for (int j = 0; j < count; ++j) {
        byteData = byteData || (ops[j].Kind == OperandKind::Immediate &&
                                IsDataImmediate(form.Operands[j]) && ops[j].Value <= 0x00FF);
      }
    }
  }
  if (anySize || !byteForm || !wordForm) return NoWarning;  // the size follows from the rest

  MemorySize assumed = byteData ? MemorySize::Byte : MemorySize::Word;
  for (int k = 0; k < count; ++k) {
    if (IsUnsizedMemory(ops[k])) ops[k].Size = assumed;
  }
  return byteData ? ByteAssumed : WordAssumed;
}

void EmitModRm(ByteSink& out, unsigned reg, const Operand& rm) {
  if (rm.Kind != OperandKind::Memory) {
    out.Byte(0xC0u | reg << 3 | rm.Register);
    return;
  }
  if (!rm.HasRegisters) {  // [1234]: mod 00, r/m 110, disp16
    out.Byte(reg << 3 | 6u);
    out.Word(rm.Value);
    return;
  }
  // [BP] alone has no mod-00 form: that r/m means a bare displacement.
  if (rm.Value == 0 && rm.RmCode != 6) {
    out.Byte(reg << 3 | rm.RmCode);
  } else if (FitsSignedByte(rm.Value)) {
    out.Byte(0x40u | reg << 3 | rm.RmCode);
    out.Byte(rm.Value & 0xFFu);
  } else {
    out.Byte(0x80u | reg << 3 | rm.RmCode);
    out.Word(rm.Value);
  }
}

// Builds the bytes of one form after the prefixes; false when a short
// branch cannot reach its target.
bool Build(const Form& form, const Operand* ops, std::uint16_t location, ByteSink& out) {
  unsigned opcode = form.Opcode[0];
  if (form.PlusRegister) opcode += ops[form.RegOperand].Register;
  if (form.PlusEscGroup) opcode += ops[form.ValueOperand].Value >> 3;
  out.Byte(opcode);
  if (form.OpcodeLength == 2) out.Byte(form.Opcode[1]);

  if (form.Reg != RegField::None) {
    unsigned reg = form.Reg == RegField::Digit      ? form.Digit
                   : form.Reg == RegField::Register ? ops[form.RegOperand].Register
                                                    : ops[form.ValueOperand].Value & 7u;
    EmitModRm(out, reg, ops[form.RmOperand]);
  }

  const Operand* value = form.ValueOperand >= 0 ? &ops[form.ValueOperand] : nullptr;
  switch (form.Tail) {
    case Trailer::None: break;
    case Trailer::Ib: out.Byte(value->Value & 0xFFu); break;
    case Trailer::Iw: out.Word(value->Value); break;
    case Trailer::Disp16: out.Word(ops[form.RmOperand].Value); break;
    case Trailer::Rel8: {
      // Reach is counted as the processor counts IP, modulo 10000h.
      auto end = static_cast<std::uint16_t>(location + out.Length() + 1);
      auto distance = static_cast<std::uint16_t>(value->Value - end);
      if (!FitsSignedByte(distance)) return false;
      out.Byte(distance & 0xFFu);
      break;
    }
    case Trailer::Rel16: {
      auto end = static_cast<std::uint16_t>(location + out.Length() + 2);
      out.Word(static_cast<std::uint16_t>(value->Value - end));
      break;
    }
    case Trailer::FarPointer:
      out.Word(value->Value);
      out.Word(value->Segment);
      break;
  }
  return true;
}

// Clears the bytes of failed attempts too.
void Fail(Encoding& e, std::uint8_t code) {
  e = Encoding{};
  e.Result.ErrorCode = code;
}

}  // namespace

Encoding EncodeStatement(std::string_view statement, std::uint16_t location) {
  // Every path returns this one object, so that it is built where the caller
  // keeps it: a copy would read it back right after its bytes were stored
  // one by one, which stalls the processor.
  Encoding e;
  ParsedStatement s = ParseStatement(statement);
  if (s.ErrorCode != NoError) {
    Fail(e, s.ErrorCode);
    return e;
  }

  ByteSink out(e.Bytes);
  for (int i = 0; i < s.PrefixCount; ++i) out.Byte(s.Prefixes[i]);
  if (s.OperandSegmentPrefix != 0) out.Byte(s.OperandSegmentPrefix);
  if (s.Mnemonic == nullptr) {  // prefixes alone
    e.Result.ByteCount = out.Length();
    return e;
  }

  std::span<const Form> all = AllForms();
  std::span<const Form> forms = all.subspan(s.Mnemonic->First, s.Mnemonic->Count);
  std::uint8_t warning = DecideMemorySize(forms, s.Operands, s.OperandCount);

  const OperandSets strict(s.Operands, s.OperandCount, ValueCheck::Strict);
  std::uint8_t error = OperandsCannotBeMatched;
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (!CoversAll(forms[i], strict)) continue;
    ByteSink attempt(e.Bytes, out.Length());  // after the prefixes
    if (!Build(forms[i], s.Operands, location, attempt)) {
      error = BranchOutOfRange;  // the most specific failure wins
      continue;
    }
    e.Result.WarningCode = warning;
    e.Result.ByteCount = attempt.Length();
    e.FormIndex = static_cast<int>(&forms[i] - all.data());
    return e;
  }
  Fail(e, error);
  return e;
}

LineResult AssembleLine(std::string_view statement, std::uint16_t location,
                        std::span<std::uint8_t> objectCode, std::size_t index) {
  Encoding e = EncodeStatement(statement, location);
  LineResult result = e.Result;
  if (result.ErrorCode != NoError && result.WarningCode == NoWarning) {
    result.ByteCount = 0;
    return result;
  }
  if (index > objectCode.size() || objectCode.size() - index < result.ByteCount) {
    return LineResult{NoRoomForBytes, NoWarning, 0};
  }
  std::copy_n(e.Bytes, result.ByteCount, objectCode.begin() + static_cast<std::ptrdiff_t>(index));
  return result;
}

}  // namespace asm88::encoder
