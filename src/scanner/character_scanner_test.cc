/*
 * Checks the line syntax as bare lookups, with no source line read: first the state that follows
 * each pairing of a non-final state with a character class, then the class of single bytes. The
 * first test compares a whole table cell by cell, so a change to any one transition shows up with
 * its state and class number. The second samples the edges of each class.
 */
#include "scanner/character_scanner.h"

#include <gtest/gtest.h>

#include <utility>

namespace asm88 {
namespace {

constexpr ScannerState F = FormatError;

// The rows can be followed as a path: in "%<A" the "%" leads from InStatement to AfterPercent, "<"
// to AfterSelector and "A" to InOperandLabel. A second "<" would end in FormatError.
TEST(TransitionTable, LeadsEachStateAndClassWhereTheLineSyntaxSays) {
  // Columns: NameChar Blank Semicolon CarriageReturn Percent AngleBracket OtherChar.
  const std::int16_t expected[NonFinalStateCount][CharacterClassCount] = {
      {InLabel, AfterLabel, InComment, EndOfLine, F, F, F},                                 // LineStart
      {InLabel, AfterLabel, InComment, EndOfLine, F, F, F},                                 // InLabel
      {InStatement, AfterLabel, InComment, EndOfLine, F, F, F},                             // AfterLabel
      {InComment, InComment, InComment, EndOfLine, InComment, InComment, InComment},        // InComment
      {InStatement, InStatement, InComment, EndOfLine, AfterPercent, InStatement, InStatement},
      {InOperandLabel, F, F, F, F, AfterSelector, F},                                      // AfterPercent
      {InOperandLabel, F, F, F, F, F, F},                                                  // AfterSelector
      {InOperandLabel, InStatement, InComment, EndOfLine, AfterPercent, InStatement, InStatement},
  };
  AssemblyPass pass;
  FillTransitionTable(pass);
  // EndOfLine and FormatError have no expected row, as a line is over once it reaches them.
  for (int state = 0; state < NonFinalStateCount; ++state) {
    for (int cls = 0; cls < CharacterClassCount; ++cls) {
      EXPECT_EQ(pass.TransitionTable[state][cls], expected[state][cls])
          << "state " << state << " class " << cls;
    }
  }
}

// LF counts as OtherChar because the source reader has already turned it into CR before the
// scanner sees it.
TEST(CharacterClasses, KeepOnlyTheSpaceAsABlankAndEveryOddByteAsOther) {
  const std::pair<int, CharacterClass> cases[] = {
      {'a', NameChar}, {'Z', NameChar},  {'7', NameChar},      {'.', NameChar},
      {'=', NameChar}, {' ', Blank},     {';', Semicolon},     {0x0D, CarriageReturn},
      {'%', Percent},  {'<', AngleBracket}, {'>', AngleBracket}, {'\t', OtherChar},
      {0x0A, OtherChar}, {0x1A, OtherChar}, {0x00, OtherChar},  {':', OtherChar},
      {'_', OtherChar}, {'$', OtherChar},  {'\'', OtherChar},   {0x80, OtherChar},
      {0xFF, OtherChar},
  };
  // Bytes are held as int so that 80h and FFh do not become negative chars before the cast.
  for (auto [byte, expected] : cases) {
    EXPECT_EQ(ClassOf(static_cast<std::uint8_t>(byte)), expected) << "byte " << byte;
  }
}

}  // namespace
}  // namespace asm88
