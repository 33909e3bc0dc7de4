#include "assembly/expression.h"

#include <algorithm>

#include "listing/listing.h"

namespace asm88 {

namespace {

// A message names at most this much of a word, so that its row stays within 80 columns.
constexpr std::size_t NamedLength = 12;

// Where the word that starts at `start` ends: letters and digits, and the blanks between two of
// them, which directive operands always ran together.
std::size_t WordEnd(std::string_view operand, std::size_t start) {
  std::size_t end = start;
  while (end < operand.size()) {
    if (IsWordChar(operand[end])) {
      ++end;
      continue;
    }
    std::size_t next = end;
    while (next < operand.size() && IsBlank(operand[next])) ++next;
    if (next == end || next == operand.size() || !IsWordChar(operand[next])) break;
    end = next;
  }
  return end;
}

// The value of a word of letters and digits, read as a number: G to Z count on from 16 instead
// of ending it, blanks are skipped, and it keeps its low 16 bits as it grows.
std::uint32_t ReadNumber(std::string_view word, OperandFaults& faults) {
  std::uint32_t value = 0;
  std::uint32_t exact = 0;  // as far as it is needed to tell a number beyond FFFFh
  bool hex = true;
  for (char c : word) {
    if (IsBlank(c)) continue;
    char upper = UpperCase(c);
    auto digit = static_cast<std::uint32_t>(upper <= '9' ? upper - '0' : upper - 'A' + 10);
    hex = hex && digit < 16;
    value = (value * 16 + digit) & 0xFFFFu;
    exact = std::min<std::uint32_t>(exact * 16 + digit, 0x10000u);
  }
  if (!hex) {
    faults.Note(MessageId::NotAHexadecimalNumber, NamedWord(word));
  } else if (std::any_of(word.begin(), word.end(), IsBlank)) {
    faults.Note(MessageId::BlankInsideANumber, NamedWord(word));
  } else if (exact > 0xFFFFu) {
    faults.Note(MessageId::NumberTooLarge, NamedWord(word));
  }
  return value;
}

}  // namespace

void OperandFaults::Note(MessageId id, std::string named, bool onLabelsToCome) {
  OperandFault fault{id, std::move(named), onLabelsToCome};
  if (!FirstInText && !onLabelsToCome) FirstInText = fault;
  if (!First) First = std::move(fault);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool HoldsPlaceholder(const PlaceholderDigits& placeholders, std::size_t from, std::size_t to) {
  for (std::size_t n = from; n < to && n < placeholders.size(); ++n) {
    if (placeholders[n]) return true;
  }
  return false;
}

bool IsWordChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string NamedWord(std::string_view word) {
  if (word.size() <= NamedLength) return std::string(word);
  return std::string(word.substr(0, NamedLength - 3)) + "...";
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

std::string ShownCharacter(char c) {
  auto code = static_cast<std::uint8_t>(c);
  if (code > 0x20 && code < 0x7F) return std::string(1, c);
  return HexByte(code) + "H";
}

std::uint16_t EvaluateOperand(std::string_view operand, OperandFaults& faults,
                              const PlaceholderDigits& placeholders) {
  // Sum and term wrap as 32-bit values; only the final 16 bits matter.
  std::uint32_t sum = 0;
  std::uint32_t term = 0;
  bool negative = false;
  bool multiplyPending = false;
  bool dividePending = false;
  // Where a number must come: at the start, and after an operator or a sign (the last of them).
  bool numberDue = true;
  char dueAfter = 0;
  bool empty = true;
  for (std::size_t i = 0; i < operand.size(); ++i) {
    char c = operand[i];
    if (IsBlank(c)) continue;
    empty = false;
    if (IsWordChar(c)) {
      std::size_t end = WordEnd(operand, i);
      std::uint32_t v = ReadNumber(operand.substr(i, end - i), faults);
      const bool placeholder = HoldsPlaceholder(placeholders, i, end);
      i = end - 1;
      std::uint32_t s = negative ? 0u - v : v;
      if (multiplyPending) {
        term = term * s;
      } else if (dividePending) {
        auto dividend = static_cast<std::int64_t>(static_cast<std::int32_t>(term));
        auto divisor = static_cast<std::int64_t>(static_cast<std::int32_t>(s));
        // A divisor written as 0 is 0 whatever the labels give the dividend.
        if (divisor == 0) faults.Note(MessageId::DivisionByZero, {}, placeholder);
        term = divisor == 0 ? 0u : static_cast<std::uint32_t>(dividend / divisor);
      } else {
        sum += term;
        term = s;
      }
      multiplyPending = false;
      dividePending = false;
      negative = false;
      numberDue = false;
    } else if (c == '+' || c == '-' || c == '*' || c == '/') {
      if (numberDue && (c == '*' || c == '/')) {
        if (dueAfter != 0) {
          faults.Note(MessageId::NumberExpectedAfter, std::string(1, dueAfter));
        } else {
          faults.Note(MessageId::NumberExpectedBefore, std::string(1, c));
        }
      }
      if (c == '-') negative = !negative;
      if (c == '*') multiplyPending = true;
      if (c == '/') dividePending = true;
      numberDue = true;
      dueAfter = c;
    } else {
      faults.Note(MessageId::UnexpectedCharacter, ShownCharacter(c));
    }
  }
  if (empty) {
    faults.Note(MessageId::OperandExpected);
  } else if (numberDue && dueAfter != 0) {
    faults.Note(MessageId::NumberExpectedAfter, std::string(1, dueAfter));
  }
  sum += term;
  return static_cast<std::uint16_t>(sum & 0xFFFFu);
}

}  // namespace asm88
