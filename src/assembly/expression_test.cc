/*
 * Checks the expression evaluator on bare operand strings, without a run or a statement around it.
 * The cases cover precedence, signs, separators, wrapping to 16 bits and division by zero, and a
 * last test covers the position contract of the number reader.
 */
#include "assembly/expression.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace asm88 {
namespace {

std::uint16_t Evaluate(const std::string& text) {
  // Positions count from 1, so index 0 stays unused and the end passed on is one past the last
  // character.
  char operand[81] = {};
  std::memcpy(operand + 1, text.data(), text.size());
  return EvaluateExpression(operand, static_cast<std::uint16_t>(text.size() + 1));
}

struct Case {
  const char* Text;
  std::uint16_t Value;
};

TEST(EvaluateExpression, GivesTheValuesOfDirectiveOperands) {
  const Case cases[] = {
      {"", 0x0000},      {"100", 0x0100},    {"FFFF+1", 0x0000}, {"0-1", 0xFFFF},
      {"10000", 0x0000}, {"12345", 0x2345},  {"1ff", 0x0001},    {"ff", 0x0000},
      {"20*2", 0x0040},  {"20/3", 0x000A},   {"7/-2", 0xFFFD},   {"10*10/3", 0x0055},
      {"1+2*3", 0x0007}, {"6*4/3", 0x0008},  {"6/4*3", 0x0003},  {"4*-2", 0xFFF8},
      {"-8/3", 0xFFFE},  {"--5", 0x0005},    {"1,2", 0x0003},    {"1(2)", 0x0003},
      {"*5", 0x0000},    {"5+", 0x0005},     {"1G", 0x0020},     {"G", 0x0010},
      {"2*/3", 0x0006},  {"8080*2", 0x0100}, {"-1", 0xFFFF},     {"'A'", 0x000A},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Evaluate(c.Text), c.Value) << "operand " << c.Text;
  }
}

TEST(EvaluateExpression, GivesDefinedValuesWhereArithmeticBreaksDown) {
  EXPECT_EQ(Evaluate("5/0"), 0x0000);
  // Only the term 5/0 becomes 0; the 7 is already in the sum.
  EXPECT_EQ(Evaluate("7+5/0"), 0x0007);
  // Letters beyond F go on counting (G is 16, Z is 35), and the number keeps its low 16 bits
  // as it grows.
  EXPECT_EQ(Evaluate("FFFG"), 0x0000);
  // 35 * 1111h is 25553h, cut to 5553h; a fifth Z gives 55553h and the same low 16 bits.
  EXPECT_EQ(Evaluate("ZZZZ"), 0x5553);
  EXPECT_EQ(Evaluate("ZZZZZ"), 0x5553);
  // The most negative 32-bit term divided by -1 must not trap.
  EXPECT_EQ(Evaluate("8000*FFFF*-1/-1"), static_cast<std::uint16_t>(Evaluate("8000*FFFF*-1")));
}

TEST(ReadHexNumber, LeavesThePositionOnTheLastDigit) {
  char operand[81] = {};
  std::memcpy(operand + 1, "12+3", 4);
  std::uint16_t position = 1;
  EXPECT_EQ(ReadHexNumber(operand, position, 5), 0x12);
  // The evaluator's loop steps on by itself, so stopping past the number would skip the "+".
  EXPECT_EQ(position, 2);
}

}  // namespace
}  // namespace asm88
