#pragma once

// The operands of directives: hexadecimal numbers joined by + - * /, and the faults found in them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "assembly/statement_text.h"
#include "listing/messages.h"

namespace asm88 {

// Something in a directive's operands that is not understood: the message that says so, with
// the text it names.
struct OperandFault {
  MessageId Id;
  std::string Named;  // the value of its message; empty when it has none
  // It comes with the value of a label still to come (a value too large for a byte, a division
  // by zero, worked out with a placeholder): it may go away, or come only with the value.
  bool OnLabelsToCome = false;
};

// What a directive's operands hold that is not understood: the first fault, and the first that
// the text alone shows, which is the same whatever values the labels still to come get.
struct OperandFaults {
  std::optional<OperandFault> First;
  std::optional<OperandFault> FirstInText;

  void Note(MessageId id, std::string named = {}, bool onLabelsToCome = false);
};

// A tab separates as a blank does.
bool IsBlank(char c);
// 0-9, A-F and a-f.
bool IsHexDigit(char c);
// Letters and digits: what a number, or a word mistaken for one, is made of.
bool IsWordChar(char c);

// Whether characters `from` to `to` - 1 hold a placeholder's digit.
bool HoldsPlaceholder(const PlaceholderDigits& placeholders, std::size_t from, std::size_t to);

// A word as a message names it: its first characters, so that the message row stays within
// 80 columns.
std::string NamedWord(std::string_view word);

// A character as a message names it: itself when it can be seen, else its code ("09H").
std::string ShownCharacter(char c);

// The 16-bit value of a directive operand: hexadecimal numbers, their digits in either case,
// joined by + - * / ("*" and "/" binding tighter, a "-" negating the number after it), blanks
// around them, with the faults noted. `placeholders` marks the characters that stand for labels
// still to come (bit n for operand[n]). Whatever the faults, the value is what the operand always
// gave: blanks inside a number are skipped, a letter beyond F counts on (G is 16), a number keeps
// its last four digits, a division by zero gives 0, and any other character only separates two
// numbers, which are added.
std::uint16_t EvaluateOperand(std::string_view operand, OperandFaults& faults,
                              const PlaceholderDigits& placeholders = {});

}  // namespace asm88
