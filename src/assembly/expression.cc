#include "assembly/expression.h"

namespace asm88 {

bool IsUpperOrDigit(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

// G to Z count on from 16: they do not end a number.
int HexDigitValue(char c) { return c <= '9' ? c - '0' : c - 55; }

std::uint16_t ReadHexNumber(const char* operand, std::uint16_t& position, std::uint16_t n) {
  unsigned value = 0;
  while (position < n && IsUpperOrDigit(operand[position])) {
    // A letter past F can carry beyond 16 bits; the number keeps its low 16.
    value = ((value * 16) + static_cast<unsigned>(HexDigitValue(operand[position]))) & 0xFFFFu;
    ++position;
  }
  --position;
  return static_cast<std::uint16_t>(value);
}

std::uint16_t EvaluateExpression(const char* operand, std::uint16_t n) {
  // Sum and term wrap as 32-bit values; only the final 16 bits matter.
  std::uint32_t sum = 0;
  std::uint32_t term = 0;
  bool negative = false;
  bool multiplyPending = false;
  bool dividePending = false;
  for (std::uint16_t position = 1; position < n; ++position) {
    char c = operand[position];
    if (IsUpperOrDigit(c)) {
      std::uint32_t v = ReadHexNumber(operand, position, n);
      std::uint32_t s = negative ? 0u - v : v;
      if (multiplyPending) {
        term = term * s;
      } else if (dividePending) {
        auto dividend = static_cast<std::int64_t>(static_cast<std::int32_t>(term));
        auto divisor = static_cast<std::int64_t>(static_cast<std::int32_t>(s));
        // Dividing by zero gives 0: operands report nothing, so the value must be defined.
        term = divisor == 0 ? 0u : static_cast<std::uint32_t>(dividend / divisor);
      } else {
        sum += term;
        term = s;
      }
      multiplyPending = false;
      dividePending = false;
      negative = false;
    } else if (c == '-') {
      negative = !negative;
    } else if (c == '*') {
      multiplyPending = true;
    } else if (c == '/') {
      dividePending = true;
    }
  }
  sum += term;
  return static_cast<std::uint16_t>(sum & 0xFFFFu);
}

}  // namespace asm88
