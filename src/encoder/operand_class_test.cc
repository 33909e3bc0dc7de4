#include "encoder/operand_class.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "encoder/statement_parser.h"

namespace asm88::encoder {
namespace {

// The operand as the parser makes it, taken from a two-operand statement.
Operand Parse(std::string_view text) {
  ParsedStatement s = ParseStatement("MOV AX," + std::string(text));
  EXPECT_EQ(s.ErrorCode, 0) << text;
  return s.Operands[1];
}

using C = OperandClass;

struct ClassCase {
  std::string_view Operand;
  std::set<OperandClass> Covering;  // every other class must refuse it
};

TEST(EncoderOperandClasses, EachOperandIsCoveredByExactlyItsClasses) {
  const std::vector<ClassCase> cases = {
      {"AL", {C::Al, C::R8, C::Rm8, C::RegOrMem}},
      {"CL", {C::Cl, C::R8, C::Rm8, C::RegOrMem}},
      {"BH", {C::R8, C::Rm8, C::RegOrMem}},
      {"AX", {C::Ax, C::R16, C::Rm16, C::RegOrMem, C::Rm16Near}},
      {"DX", {C::Dx, C::R16, C::Rm16, C::RegOrMem, C::Rm16Near}},
      {"SP", {C::R16, C::Rm16, C::RegOrMem, C::Rm16Near}},
      {"ES", {C::Sreg, C::SregNoCs, C::Es}},
      {"CS", {C::Sreg, C::Cs}},
      {"SS", {C::Sreg, C::SregNoCs, C::Ss}},
      {"DS", {C::Sreg, C::SregNoCs, C::Ds}},
      {"[BX]", {C::Rm8, C::Rm16, C::M8, C::M16, C::Mem, C::RegOrMem, C::Rm16Near}},
      {"[1234]",
       {C::Rm8, C::Rm16, C::M8, C::M16, C::Moffs8, C::Moffs16, C::Mem, C::RegOrMem, C::Rm16Near}},
      {"ES:[1234]",
       {C::Rm8, C::Rm16, C::M8, C::M16, C::Moffs8, C::Moffs16, C::Mem, C::RegOrMem, C::Rm16Near}},
      {"B[BX]", {C::Rm8, C::M8, C::Mem, C::RegOrMem}},
      {"BYTE PTR [1234]", {C::Rm8, C::M8, C::Moffs8, C::Mem, C::RegOrMem}},
      {"W[BX+SI]", {C::Rm16, C::M16, C::Mem, C::RegOrMem, C::Rm16Near}},
      {"FAR [BX]", {C::Mem, C::RegOrMem, C::MemFar}},
      {"DWORD PTR [BX]", {C::Mem, C::RegOrMem, C::MemFar}},
      {"NEAR [BX]", {C::Rm16Near}},
      {"NEAR BX", {C::Rm16Near}},
      {"NEAR B[BX]", {}},
      {"SHORT [BX]", {}},
      {"NEAR AL", {}},
      {"FAR BX", {}},
      {"0", {C::Imm8, C::Simm8, C::Imm16, C::U8, C::Esc6, C::Rel8, C::Rel16}},
      {"1", {C::Imm8, C::Simm8, C::Imm16, C::U8, C::One, C::Esc6, C::Rel8, C::Rel16}},
      {"3", {C::Imm8, C::Simm8, C::Imm16, C::U8, C::Three, C::Esc6, C::Rel8, C::Rel16}},
      {"3F", {C::Imm8, C::Simm8, C::Imm16, C::U8, C::Esc6, C::Rel8, C::Rel16}},
      {"40", {C::Imm8, C::Simm8, C::Imm16, C::U8, C::Rel8, C::Rel16}},
      {"7F", {C::Imm8, C::Simm8, C::Imm16, C::U8, C::Rel8, C::Rel16}},
      {"80", {C::Imm8, C::Imm16, C::U8, C::Rel8, C::Rel16}},
      {"FF", {C::Imm8, C::Imm16, C::U8, C::Rel8, C::Rel16}},
      {"100", {C::Imm16, C::Rel8, C::Rel16}},
      {"FF7F", {C::Imm16, C::Rel8, C::Rel16}},
      {"FF80", {C::Imm8, C::Simm8, C::Imm16, C::Rel8, C::Rel16}},
      {"-1", {C::Imm8, C::Simm8, C::Imm16, C::Rel8, C::Rel16}},
      {"SHORT 5", {C::Rel8}},
      {"NEAR 5", {C::Rel16}},
      {"FAR 5", {}},
      {"1234:5678", {C::FarPtr}},
      {"FAR 1234:5678", {C::FarPtr}},
      {"NEAR 1234:5678", {}},
  };
  for (const ClassCase& c : cases) {
    Operand op = Parse(c.Operand);
    for (const ClassNaming& n : ClassNames) {
      EXPECT_EQ(Covers(n.Class, op), c.Covering.count(n.Class) == 1)
          << c.Operand << " against " << n.Name;
    }
  }
}

TEST(EncoderOperandClasses, LooseValuesLetEveryImmediateClassCoverAnyValue) {
  Operand big = Parse("1234");
  for (OperandClass c : {C::Imm8, C::Simm8, C::U8, C::One, C::Three, C::Esc6}) {
    EXPECT_FALSE(Covers(c, big, ValueCheck::Strict)) << ClassName(c);
    EXPECT_TRUE(Covers(c, big, ValueCheck::Loose)) << ClassName(c);
  }
  // Registers and memory are not touched by the looser value check.
  EXPECT_FALSE(Covers(C::Imm8, Parse("AL"), ValueCheck::Loose));
  EXPECT_FALSE(Covers(C::R8, Parse("[BX]"), ValueCheck::Loose));
}

TEST(EncoderOperandClasses, MemoryOperandsCarryTheirRegisterSetAndDisplacement) {
  struct MemoryCase {
    std::string_view Text;
    bool HasRegisters;
    int RmCode;
    std::uint16_t Displacement;
  };
  const MemoryCase cases[] = {
      {"[BX+SI]", true, 0, 0},      {"[DI+BX]", true, 1, 0},        {"[BP][SI]", true, 2, 0},
      {"[DI+BP+1]", true, 3, 1},    {"[SI-1]", true, 4, 0xFFFF},    {"[DI]", true, 5, 0},
      {"[BP]", true, 6, 0},         {"[BX+2][3]", true, 7, 5},      {"[1234]", false, 0, 0x1234},
      {"[12][34]", false, 0, 0x46}, {"[8080*2]", false, 0, 0x0100},
  };
  for (const MemoryCase& c : cases) {
    Operand op = Parse(c.Text);
    EXPECT_EQ(op.Kind, OperandKind::Memory) << c.Text;
    EXPECT_EQ(op.HasRegisters, c.HasRegisters) << c.Text;
    if (c.HasRegisters) {
      EXPECT_EQ(op.RmCode, c.RmCode) << c.Text;
    }
    EXPECT_EQ(op.Value, c.Displacement) << c.Text;
  }
}

}  // namespace
}  // namespace asm88::encoder
