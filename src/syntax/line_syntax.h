#pragma once

// The written form of a source line as data: character classes, the scanner's states and the
// table that leads from one to the next, and the rules for quotes and names. The scanner reads
// every line with it, and the re-assembly reads kept statements again with it, so that both find
// the same label references. It depends on nothing of the run.

#include <array>
#include <cstdint>

namespace asm88 {

constexpr std::uint8_t CR = 0x0D;
constexpr std::uint8_t LF = 0x0A;

// A name, of a label or of a reference to one, is made of name characters; only its first
// eight count.
constexpr int NameLength = 8;
using LabelName8 = std::array<char, NameLength>;  // blank padded

enum class ScannerState : std::uint8_t {
  LineStart,       // nothing read yet on this line
  InLabel,         // inside the label field
  AfterLabel,      // blanks after the label field, or the leading blanks of a line
  InComment,       // inside the comment
  InStatement,     // inside the statement, outside label references
  AfterPercent,    // "%" read in the statement
  AfterSelector,   // "<" or ">" read directly after "%"
  InOperandLabel,  // inside the name of a label reference
  EndOfLine,       // final: the CR that ends a well-formed line
  FormatError,     // final: the line is malformed
};
constexpr int ScannerStateCount = 10;

enum class CharacterClass : std::uint8_t {
  NameChar,  // a-z A-Z 0-9 . =
  Blank,     // the space character, and a tab, which editors put in its place
  Semicolon,
  CarriageReturn,
  Percent,
  AngleBracket,  // < >
  OtherChar,     // every other byte
};

// The part of a label's value a reference stands for: "%NAME" all of it, "%<NAME" its low byte,
// "%>NAME" its high byte.
enum class Selector : std::uint8_t { Plain, Low, High };

constexpr bool IsNameChar(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '=';
}

// The tables behind the two functions below, read for every byte of the source (line_syntax.cc).
extern const std::array<CharacterClass, 256> ClassOfByte;
extern const std::array<std::array<ScannerState, 7>, ScannerStateCount> TransitionTable;

constexpr bool IsQuote(std::uint8_t c) { return c == '\'' || c == '"'; }

// Quoted text ends only at the quote that opened it, so "'" and '"' are strings of one
// character; a doubled quote inside ends the string and opens it again, which keeps the text
// quoted. `openQuote` is that quote, 0 outside quotes.
constexpr void TrackQuote(std::uint8_t& openQuote, std::uint8_t c) {
  if (openQuote == 0) {
    if (IsQuote(c)) openQuote = c;
  } else if (c == openQuote) {
    openQuote = 0;
  }
}

// The class of byte `c` read in `state`, with the quotes tracked in the statement (a quote
// right after a reference name opens a string too); while quoted, every byte but the CR is
// OtherChar.
inline CharacterClass ClassInState(ScannerState state, std::uint8_t& openQuote, std::uint8_t c) {
  if (state == ScannerState::InStatement || state == ScannerState::InOperandLabel) {
    TrackQuote(openQuote, c);
  }
  if (openQuote != 0 && c != CR) return CharacterClass::OtherChar;
  return ClassOfByte[c];
}

// A final state is never left: the pass starts every line again at LineStart.
inline ScannerState NextState(ScannerState state, CharacterClass cls) {
  return TransitionTable[static_cast<int>(state)][static_cast<int>(cls)];
}

// The selector a "<" or ">" after "%" gives.
inline Selector SelectorOf(std::uint8_t c) { return c == '<' ? Selector::Low : Selector::High; }

// Puts the character at `index` (from 0) of a name; beyond the eighth, characters are read but
// not kept.
inline void PutNameChar(LabelName8& name, int index, std::uint8_t c) {
  if (index >= 0 && index < NameLength) name[index] = static_cast<char>(c);
}

}  // namespace asm88
