#pragma once

#include <array>
#include <cstdint>

#include "assembly/statement.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "syntax/line_syntax.h"

namespace asm88 {

struct RunState;

// The scanner state and per-line state of the pass, shared by the scanner's actions.
struct AssemblyPass {
  ScannerState PrevState = ScannerState::LineStart;
  ScannerState State = ScannerState::LineStart;
  CharacterClass CharClass = CharacterClass::OtherChar;
  std::uint8_t CurrentChar = 0;
  bool DefinesPendingLabel = false;
  std::uint8_t OpenQuote = 0;  // the quote a string of the statement began with; 0: none
  std::int16_t CharsInState = 0;
  LabelName8 LabelName{};
  LabelName8 OperandLabel{};
  EntryIndex LabelIndex = NoEntry;
  std::uint16_t StatementLength = 0;
  StatementBuffer StatementText{};
  Selector ByteSelector = Selector::Plain;
  bool EndOfSource = false;

  // The last byte read was a real CR, so a LF right after it belongs to the same line end.
  bool LastByteWasCR = false;
  // Bytes read ahead and given back, the next one last: a byte-order mark begun but not
  // finished, or the byte after a CR that was no LF.
  std::array<std::uint8_t, 3> HeldBytes{};
  std::uint8_t HeldCount = 0;

  // Faults of the line that make its statement void, reported at its end.
  bool StatementTooLong = false;
  bool TooManyReferences = false;
  bool SourceTextFull = false;
  // The start of what did not fit SourceText, so that the line can still be
  // shown as read (never beyond column 78, so 80 characters always suffice).
  std::array<char, StatementTextSize> KeptBeyond{};
  std::uint16_t KeptBeyondLength = 0;
};

// The single pass over PATHNAME.ASM: lists, scans and assembles every line.
void RunAssemblyPass(RunState& run);

}  // namespace asm88
