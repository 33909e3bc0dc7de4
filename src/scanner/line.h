#pragma once

// One line of the source as the scanner reads it, a character at a time: the label field and the
// label's definition, the statement and its label references, the end of a well-formed line with
// its statement's assembly, and a malformed line.

#include <array>
#include <cstdint>

#include "assembly/statement_text.h"
#include "common/types.h"
#include "listing/layout.h"
#include "syntax/line_syntax.h"

namespace asm88 {

class SourceReader;
struct LabelTable;
struct ListingState;
struct ReassemblyParts;

// What the scanner keeps of the line being read.
struct LineRecord {
  SourceLine Number = 0;  // of the line being read; 0 before the first
  // Where an action is called: the state the character left and the one it leads to (at the
  // end of the line, the final one).
  ScannerState PrevState = ScannerState::LineStart;
  ScannerState State = ScannerState::LineStart;
  std::uint8_t CurrentChar = 0;  // the character an action is called for
  bool DefinesPendingLabel = false;
  std::int16_t IndexInState = 0;  // of the character in its state, from 0
  LabelName8 LabelName{};
  LabelName8 OperandLabel{};
  EntryIndex LabelIndex = NoEntry;
  StatementText Statement;  // as statement assembly takes it, label references put in
  Selector ByteSelector = Selector::Plain;

  // Faults of the line that make its statement void, reported at its end.
  bool StatementTooLong = false;
  bool TooManyReferences = false;
  bool SourceTextFull = false;
  // The start of what did not fit the kept text, so that the line can still be shown as read:
  // as much as fast mode shows from its column to the last.
  std::array<char, StatementTextSize> KeptBeyond{};
  static_assert(StatementTextSize >= LastEchoColumn - FastStatementColumn + 1);
  std::uint16_t KeptBeyondLength = 0;
};

// Reads one line of `source` to its end, a character at a time for the scanner: each one's class
// in the state (quotes tracked), the next state, what leaving the old state does, and what the
// new state does with the character. A malformed line is read to its end and reported. The line
// record is reset by the caller.
void ReadLine(LineRecord& line, SourceReader& source, const ReassemblyParts& parts);

// Ends the run when a line needs a label entry and the table has none left; between lines, when
// none is left for the next line. The message gives the number the next label would get.
[[noreturn]] void StopAtLabelLimit(ListingState& listing, const LabelTable& labels,
                                   SourceLine line);

}  // namespace asm88
