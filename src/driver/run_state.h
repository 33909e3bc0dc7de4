#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "assembly/line_assembly_service.h"
#include "assembly/statement.h"
#include "scanner/line_syntax.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/keyboard.h"

namespace asm88 {

// Table sizes. Tables are indexed from 1, as the listing and the reports count.
constexpr int LabelTableSize = 1200;
constexpr int PendingTableSize = 1000;
constexpr int SourceTextSize = 10000;
constexpr int LinePendingMax = 10;
constexpr int ObjectCodeSize = 0x5010;      // indices 0 to 500Fh
constexpr std::uint16_t ObjectCodeLimit = 0x5000;  // a line must start below it
constexpr int PathNameMax = 255;
constexpr std::int16_t None = -1;


struct LabelEntry {
  LabelName8 Name{};
  std::int16_t Left = None;
  std::int16_t Right = None;
  bool Defined = false;
  std::uint16_t Value = 0;
  std::int16_t FirstPending = None;
  // Given by a "=" whose operand still waits for labels defined later: the
  // value is not final, so statements that use the label wait as well.
  bool Provisional = false;

  bool Known() const { return Defined && !Provisional; }
};

struct PendingEntry {
  bool InUse = false;
  std::int16_t Next = None;
  std::uint16_t Location = 0;
  std::uint16_t EndLocation = 0;
  std::uint16_t Line = 0;
  std::uint16_t TextPosition = 0;
  // The label whose chain holds this entry.
  std::int16_t ChainLabel = None;
  // The label of the line's own label field, which a "=" statement gives its value to.
  std::int16_t LineLabel = None;
  // The operand size the first assembly assumed, which the listing shows: a
  // re-assembly that assumes another one must say so.
  AssumedSize FirstAssumed = AssumedSize::None;
};

// The scanner state and per-line state of the pass.
struct AssemblyPass {
  ScannerState PrevState = ScannerState::LineStart;
  ScannerState State = ScannerState::LineStart;
  CharacterClass CharClass = CharacterClass::OtherChar;
  std::uint8_t CurrentChar = 0;
  bool DefinesPendingLabel = false;
  bool InQuotes = false;
  std::int16_t CharsInState = 0;
  LabelName8 LabelName{};
  LabelName8 OperandLabel{};
  std::int16_t LabelIndex = None;
  std::int16_t LinePendingCount = 0;
  std::array<std::int16_t, LinePendingMax + 1> LinePendingRefs{};  // positions 1 to 10
  std::uint16_t StatementLength = 0;
  StatementBuffer StatementText{};
  std::int16_t ColumnCount = 0;
  Selector ByteSelector = Selector::Plain;
  bool EndOfSource = false;

  // The last byte read was a real CR, so a LF right after it belongs to the same line end.
  bool LastByteWasCR = false;
  bool HasHeldByte = false;
  std::uint8_t HeldByte = 0;

  // Faults of the line that make its statement void, reported at its end.
  bool StatementTooLong = false;
  bool TooManyReferences = false;
  bool SourceTextFull = false;
  // The start of what did not fit SourceText, so that the line can still be
  // shown as read (never beyond column 78, so 80 characters always suffice).
  std::array<char, StatementTextSize> KeptBeyond{};
  std::uint16_t KeptBeyondLength = 0;
};

// The outside world of one run.
struct Platform {
  Console& Screen;
  Keyboard& Keys;
  Clock& Time;
  LineAssemblyService& Service;
};

// Everything one run of the assembler keeps, from start-up to exit.
struct RunState {
  explicit RunState(Platform platform) : Io(platform) {}

  Platform Io;

  std::array<std::uint8_t, ObjectCodeSize> ObjectCode{};
  std::uint16_t ObjectCodePointer = 0x0100;
  std::uint16_t HighestPointer = 0;
  std::uint16_t StartOffset = 0xFFFF;
  std::array<char, SourceTextSize + 1> SourceText{};  // positions 1 to 10000
  std::uint16_t SourceTextStart = 1;
  std::uint16_t SourceTextNext = 1;
  std::uint16_t LineNumber = 0;
  std::uint16_t ErrorCount = 0;
  std::int16_t NextLabelIndex = 1;
  std::array<LabelEntry, LabelTableSize + 1> LabelTable{};      // entries 1 to 1200
  std::array<PendingEntry, PendingTableSize + 1> PendingTable{};  // entries 1 to 1000
  std::string PathName;
  bool OutputMode = false;
  bool FastMode = false;

  std::unique_ptr<InputFile> SourceFile;
  std::unique_ptr<OutputFile> DumpFile;

  AssemblyPass Pass;

  // Room to keep the object code that follows a statement while it is assembled
  // again, so that a longer encoding cannot overwrite its neighbours.
  std::array<std::uint8_t, ObjectCodeSize> ReassemblyGuard{};
};

}  // namespace asm88
