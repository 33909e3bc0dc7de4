#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

using enum ScannerState;
constexpr ScannerState F = FormatError;

constexpr CharacterClass ClassOf(std::uint8_t c) {
  if (IsNameChar(c)) return CharacterClass::NameChar;
  switch (c) {
    case ' ':
    case '\t': return CharacterClass::Blank;
    case ';': return CharacterClass::Semicolon;
    case CR: return CharacterClass::CarriageReturn;
    case '%': return CharacterClass::Percent;
    case '<':
    case '>': return CharacterClass::AngleBracket;
    default: return CharacterClass::OtherChar;
  }
}

}  // namespace

constexpr std::array<CharacterClass, 256> ClassOfByte = [] {
  std::array<CharacterClass, 256> classes{};
  for (int c = 0; c < 256; ++c) classes[c] = ClassOf(static_cast<std::uint8_t>(c));
  return classes;
}();

// One row per state, one column per class:
// NameChar, Blank, Semicolon, CarriageReturn, Percent, AngleBracket, OtherChar.
// clang-format off
constexpr std::array<std::array<ScannerState, 7>, ScannerStateCount> TransitionTable = {{
    /* LineStart      */ {InLabel,        AfterLabel,  InComment, EndOfLine, F,            F,             F},
    /* InLabel        */ {InLabel,        AfterLabel,  InComment, EndOfLine, F,            F,             F},
    /* AfterLabel     */ {InStatement,    AfterLabel,  InComment, EndOfLine, F,            F,             F},
    /* InComment      */ {InComment,      InComment,   InComment, EndOfLine, InComment,    InComment,     InComment},
    /* InStatement    */ {InStatement,    InStatement, InComment, EndOfLine, AfterPercent, InStatement,   InStatement},
    /* AfterPercent   */ {InOperandLabel, F,           F,         F,         F,            AfterSelector, F},
    /* AfterSelector  */ {InOperandLabel, F,           F,         F,         F,            F,             F},
    /* InOperandLabel */ {InOperandLabel, InStatement, InComment, EndOfLine, AfterPercent, InStatement,   InStatement},
    /* EndOfLine      */ {EndOfLine,      EndOfLine,   EndOfLine, EndOfLine, EndOfLine,    EndOfLine,     EndOfLine},
    /* FormatError    */ {F,              F,           F,         F,         F,            F,             F},
}};
// clang-format on

}  // namespace asm88
