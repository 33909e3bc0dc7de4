#include "assembly/expression.h"

#include <gtest/gtest.h>

#include <string>

namespace asm88 {
namespace {

struct Case {
  const char* Operand;
  std::uint16_t Value;
  std::string Fault;  // the message of the first fault; empty when the operand is understood
};

std::string FirstFault(const OperandFaults& faults) {
  return faults.First ? MessageText(faults.First->Id, {faults.First->Named}) : "";
}

TEST(EvaluateOperand, GivesTheValuesOfDirectiveOperands) {
  const Case cases[] = {
      {"100", 0x0100, ""},     {"FFFF+1", 0x0000, ""},   {"0-1", 0xFFFF, ""},
      {"1ff", 0x01FF, ""},  // the digits in either case
      {"ff", 0x00FF, ""},      {"0000FFFF", 0xFFFF, ""}, {"20*2", 0x0040, ""},
      {"20/3", 0x000A, ""},    {"7/-2", 0xFFFD, ""},     {"10*10/3", 0x0055, ""},
      {"1+2*3", 0x0007, ""},   {"6*4/3", 0x0008, ""},    {"6/4*3", 0x0003, ""},
      {"4*-2", 0xFFF8, ""},    {"-8/3", 0xFFFE, ""},     {"--5", 0x0005, ""},
      {"+5", 0x0005, ""},      {"-1", 0xFFFF, ""},       {"8080*2", 0x0100, ""},
      {" 1 + 2 ", 0x0003, ""},  // blanks around numbers and operators
      {"2 *\t-3", 0xFFFA, ""},
  };
  for (const Case& c : cases) {
    OperandFaults faults;
    EXPECT_EQ(EvaluateOperand(c.Operand, faults), c.Value) << c.Operand;
    EXPECT_EQ(FirstFault(faults), c.Fault) << c.Operand;
  }
}

// What is not understood is told, the first fault of the operand; the value stays what the
// operand always gave, so that a program keeps its bytes and its layout.
TEST(EvaluateOperand, TellsWhatItDoesNotUnderstandAndKeepsItsValue) {
  const Case cases[] = {
      {"", 0x0000, "OPERAND EXPECTED"},
      {"  ", 0x0000, "OPERAND EXPECTED"},
      // Blanks inside a number are skipped, so that the digits run together.
      {"1 2", 0x0012, "BLANK INSIDE A NUMBER: 1 2"},
      {"1 00", 0x0100, "BLANK INSIDE A NUMBER: 1 00"},
      {"10 20+1", 0x1021, "BLANK INSIDE A NUMBER: 10 20"},
      {"1+2 3", 0x0024, "BLANK INSIDE A NUMBER: 2 3"},
      {"5Z 1", 0x0731, "NOT A HEXADECIMAL NUMBER: 5Z 1"},
      {"1234 5", 0x2345, "BLANK INSIDE A NUMBER: 1234 5"},
      {"1\t2", 0x0012, "BLANK INSIDE A NUMBER: 1\t2"},
      {"100H", 0x1011, "NOT A HEXADECIMAL NUMBER: 100H"},  // H counts 17
      {"5Z", 0x0073, "NOT A HEXADECIMAL NUMBER: 5Z"},
      {"MSG", 0x17D0, "NOT A HEXADECIMAL NUMBER: MSG"},
      {"1G", 0x0020, "NOT A HEXADECIMAL NUMBER: 1G"},
      {"FFFG", 0x0000, "NOT A HEXADECIMAL NUMBER: FFFG"},
      {"ZZZZZ", 0x5553, "NOT A HEXADECIMAL NUMBER: ZZZZZ"},
      {"TOOLONGANAME", 0x7B6E, "NOT A HEXADECIMAL NUMBER: TOOLONGANAME"},
      {"TOOLONGANAMES", 0xB6FC, "NOT A HEXADECIMAL NUMBER: TOOLONGAN..."},
      {"12345", 0x2345, "NUMBER TOO LARGE: 12345"},
      {"10000", 0x0000, "NUMBER TOO LARGE: 10000"},
      {"5/0", 0x0000, "DIVISION BY ZERO"},
      {"7+5/0", 0x0007, "DIVISION BY ZERO"},
      {"5+", 0x0005, "NUMBER EXPECTED AFTER +"},
      {"5-", 0x0005, "NUMBER EXPECTED AFTER -"},
      {"-", 0x0000, "NUMBER EXPECTED AFTER -"},
      {"2*/3", 0x0006, "NUMBER EXPECTED AFTER *"},  // both pending: it multiplies
      {"2+*3", 0x0006, "NUMBER EXPECTED AFTER +"},
      {"*5", 0x0000, "NUMBER EXPECTED BEFORE *"},
      {"1,2", 0x0003, "UNEXPECTED CHARACTER: ,"},  // two numbers, added
      {"1(2)", 0x0003, "UNEXPECTED CHARACTER: ("},
      {"'A'", 0x000A, "UNEXPECTED CHARACTER: '"},
      {"1\x01", 0x0001, "UNEXPECTED CHARACTER: 01H"},
      {"1\xC4", 0x0001, "UNEXPECTED CHARACTER: C4H"},
  };
  for (const Case& c : cases) {
    OperandFaults faults;
    EXPECT_EQ(EvaluateOperand(c.Operand, faults), c.Value) << c.Operand;
    EXPECT_EQ(FirstFault(faults), c.Fault) << c.Operand;
  }
}

// A fault that the values of labels still to come may take away is kept apart from one the text
// shows, which stays whatever the values: the first of each.
TEST(EvaluateOperand, TellsFaultsOnLabelsToComeFromFaultsOfTheText) {
  PlaceholderDigits divisor;
  divisor.set(3);
  OperandFaults faults;
  EvaluateOperand("10/0+1G+5Z", faults, divisor);
  ASSERT_TRUE(faults.First && faults.FirstInText);
  EXPECT_EQ(faults.First->Id, MessageId::DivisionByZero);
  EXPECT_TRUE(faults.First->OnLabelsToCome);
  EXPECT_EQ(faults.FirstInText->Id, MessageId::NotAHexadecimalNumber);
  EXPECT_EQ(faults.FirstInText->Named, "1G");

  // A divisor written as 0 divides by zero whatever the dividend, and no label is in it here.
  PlaceholderDigits dividend;
  for (int n = 0; n < 4; ++n) dividend.set(n);
  for (const PlaceholderDigits& placeholders : {PlaceholderDigits{}, dividend}) {
    OperandFaults inText;
    EvaluateOperand("8080/0", inText, placeholders);
    ASSERT_TRUE(inText.FirstInText.has_value()) << placeholders;
    EXPECT_EQ(inText.FirstInText->Id, MessageId::DivisionByZero);
  }
}

// The most negative 32-bit term divided by -1 must not trap.
TEST(EvaluateOperand, GivesDefinedValuesWhereArithmeticBreaksDown) {
  OperandFaults faults;
  EXPECT_EQ(EvaluateOperand("8000*FFFF*-1/-1", faults), EvaluateOperand("8000*FFFF*-1", faults));
}

}  // namespace
}  // namespace asm88
