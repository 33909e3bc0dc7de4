#pragma once

#include <cstdint>

namespace asm88 {

// The 16-bit value of positions 1 to n - 1: hexadecimal numbers joined by
// + - * /, "*" and "/" binding tighter; anything else only separates numbers.
std::uint16_t EvaluateExpression(const char* operand, std::uint16_t n);

// The number that starts at `position`, left on its last character.
std::uint16_t ReadHexNumber(const char* operand, std::uint16_t& position, std::uint16_t n);

bool IsUpperOrDigit(char c);
int HexDigitValue(char c);

}  // namespace asm88
