#pragma once

// The text of a statement as statement assembly takes it, and what is written into it in place
// of a label reference: the label's value as hexadecimal digits, or a placeholder while the label
// has none.

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

#include "syntax/line_syntax.h"

namespace asm88 {

// A statement holds at most 80 characters.
constexpr int StatementTextSize = 80;

// Which characters of a statement are the digits of a placeholder (bit n for character n): what
// depends on them may change once the labels come.
using PlaceholderDigits = std::bitset<StatementTextSize>;

struct StatementText {
  std::array<char, StatementTextSize> Chars{};
  std::uint16_t Length = 0;
  PlaceholderDigits Placeholders;

  std::string_view View() const { return {Chars.data(), Length}; }
  void Clear() {
    Length = 0;
    Placeholders.reset();
  }
  // Appends a character; false, appending nothing, when the text is full.
  bool Append(char c) {
    if (Length >= StatementTextSize) return false;
    Chars[Length++] = c;
    return true;
  }
  // Appends the value as four hexadecimal digits, or as the two of its low or high byte as the
  // selector says, marked as a placeholder's with `placeholder`; the selector returns to Plain.
  // False, appending nothing, when the digits do not fit.
  bool AppendHex(std::uint16_t value, Selector& selector, bool placeholder = false);
};

// What a statement is, by its first character: "." a directive, "=" an equate, anything else an
// instruction for the line-assembly service.
enum class StatementKind : std::uint8_t { Empty, Directive, Equate, Instruction };
StatementKind KindOf(std::string_view statement);

// A ".ORG" statement, in any case of its letters.
bool IsOrgDirective(std::string_view statement);

// What stands in for a label without its value: the placeholders the scanner puts in, or ones
// that fit a byte, tried when a statement cannot be encoded with the first.
enum class Placeholders : std::uint8_t { Wide, Byte };

constexpr std::uint16_t Placeholder = 0x8080;
constexpr std::uint16_t BytePlaceholder = 0x0080;

// The value standing in for a label not yet defined, chosen by the statement written so far.
// Wide: a conditional jump or a loop branches to its own location (always in reach), anything
// else gets 8080h. Byte: every branch, JMP too, goes to its own location, and anything else gets
// 0080h, which fits a byte of data, a port or an interrupt number, yet as a displacement still
// takes a word (it is beyond a signed byte), as the final value may; after "%<" or "%>"
// (`selector`) it is 8080h, so that either byte is 80h and takes that room too.
std::uint16_t ChoosePlaceholder(std::string_view statementSoFar, std::uint16_t location,
                                Placeholders kind = Placeholders::Wide,
                                Selector selector = Selector::Plain);

}  // namespace asm88
