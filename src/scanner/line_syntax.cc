#include "scanner/line_syntax.h"

namespace asm88 {

namespace {

using enum ScannerState;
constexpr ScannerState F = FormatError;

// One row per state that is not final, one column per class:
// NameChar, Blank, Semicolon, CarriageReturn, Percent, AngleBracket, OtherChar.
// clang-format off
constexpr ScannerState TransitionTable[][7] = {
    /* LineStart      */ {InLabel,        AfterLabel,  InComment, EndOfLine, F,            F,             F},
    /* InLabel        */ {InLabel,        AfterLabel,  InComment, EndOfLine, F,            F,             F},
    /* AfterLabel     */ {InStatement,    AfterLabel,  InComment, EndOfLine, F,            F,             F},
    /* InComment      */ {InComment,      InComment,   InComment, EndOfLine, InComment,    InComment,     InComment},
    /* InStatement    */ {InStatement,    InStatement, InComment, EndOfLine, AfterPercent, InStatement,   InStatement},
    /* AfterPercent   */ {InOperandLabel, F,           F,         F,         F,            AfterSelector, F},
    /* AfterSelector  */ {InOperandLabel, F,           F,         F,         F,            F,             F},
    /* InOperandLabel */ {InOperandLabel, InStatement, InComment, EndOfLine, AfterPercent, InStatement,   InStatement},
};
// clang-format on

CharacterClass ClassOf(std::uint8_t c) {
  if (IsNameChar(c)) return CharacterClass::NameChar;
  switch (c) {
    case ' ': return CharacterClass::Blank;
    case ';': return CharacterClass::Semicolon;
    case CR: return CharacterClass::CarriageReturn;
    case '%': return CharacterClass::Percent;
    case '<':
    case '>': return CharacterClass::AngleBracket;
    default: return CharacterClass::OtherChar;
  }
}

}  // namespace

bool IsNameChar(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '=';
}

CharacterClass ClassInState(ScannerState state, bool& inQuotes, std::uint8_t c) {
  if (state == InStatement && (c == '\'' || c == '"')) inQuotes = !inQuotes;
  CharacterClass cls = ClassOf(c);
  if (inQuotes && cls != CharacterClass::CarriageReturn) cls = CharacterClass::OtherChar;
  return cls;
}

ScannerState NextState(ScannerState state, CharacterClass cls) {
  // A final state is never left: the pass starts every line again at LineStart.
  if (state == EndOfLine || state == FormatError) return state;
  return TransitionTable[static_cast<int>(state)][static_cast<int>(cls)];
}

}  // namespace asm88
