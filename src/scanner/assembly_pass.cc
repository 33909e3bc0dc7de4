#include "scanner/assembly_pass.h"

#include <string>

#include "console/listing.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "scanner/character_scanner.h"
#include "scanner/source_reader.h"

namespace asm88 {

namespace {

std::string HexWordText(std::uint16_t value) {
  std::string text;
  for (int shift = 12; shift >= 0; shift -= 4) text += HexDigit((value >> shift) & 0xFu);
  return text;
}

void ResetLineState(RunState& run) {
  AssemblyPass& pass = run.Pass;
  pass.State = LineStart;
  pass.PrevState = LineStart;
  pass.CharsInState = 0;
  pass.InQuotes = false;
  pass.InStateCall = true;
  pass.LinePendingCount = 0;
  pass.LabelName = BlankName();
  pass.OperandLabel = BlankName();
  pass.LabelIndex = None;
  pass.EquateValue = 0;
  pass.StatementLength = 0;
  run.SourceTextNext = run.SourceTextStart;
  pass.ByteSelector = 0;
  pass.ColumnCount = 0;
  pass.DefinesPendingLabel = false;
  pass.StatementTooLong = false;
  pass.TooManyReferences = false;
  pass.SourceTextFull = false;
  pass.KeptBeyondLength = 0;
}

void WriteLinePrefix(RunState& run) {
  Console& screen = run.Io.Screen;
  // Low intensity after a "*" marks what the line shows as provisional; the
  // next line is in the start-up attribute again.
  screen.NormalIntensity();
  if (run.FastMode) {
    screen.CarriageReturn();
    WriteHexWord(screen, run.ObjectCodePointer);
    screen.Write(":");
  } else {
    screen.EndLine();
    CaptureScreenLine(run);
    WriteHexWord(screen, run.ObjectCodePointer);
    screen.Write(":               ");
  }
}

void CheckLimits(RunState& run) {
  if (run.NextLabelIndex >= LabelTableSize) {
    StopAtLimit(run, "##### TOO MANY LABELS USED: " + std::to_string(run.NextLabelIndex) +
                         " LABELS #####",
                true);
  }
  if (run.ObjectCodePointer >= ObjectCodeLimit) {
    StopAtLimit(run,
                "##### OBJECT CODE POINTER IS TOO LARGE: MAXIMUM VALUE IS  " +
                    HexWordText(ObjectCodeLimit) + "H #####",
                false);
  }
}

}  // namespace

void RunAssemblyPass(RunState& run) {
  AssemblyPass& pass = run.Pass;
  Console& screen = run.Io.Screen;
  FillTransitionTable(pass);
  run.SourceFile = std::make_unique<InputFile>(run.PathName + ".ASM");
  pass.HasHeldByte = false;
  pass.LastByteWasCR = false;
  run.LineNumber = 0;
  while (!SourceAtEnd(run)) {
    CheckLimits(run);
    ResetLineState(run);
    ++run.LineNumber;
    WriteLinePrefix(run);
    pass.EndOfSource = false;
    do {
      if (!SourceAtEnd(run)) {
        pass.CurrentChar = ReadSourceByte(run);
      } else {
        pass.EndOfSource = true;
        pass.LastByteWasCR = false;
        pass.CurrentChar = CR;
      }
      if (!run.FastMode && pass.CurrentChar >= 0x20 && screen.CursorColumn() < 79) {
        screen.WriteChar(pass.CurrentChar);
      }
      if (pass.ColumnCount < INT16_MAX) ++pass.ColumnCount;
      ScannerStep(run);
    } while (pass.State != EndOfLine && pass.State != FormatError && !pass.EndOfSource);
    // A malformed line's statement is never assembled, so nothing may wait to be
    // assembled in its place.
    if (pass.State == FormatError) DiscardLinePending(run);
    if (pass.LinePendingCount > 0) run.SourceTextStart = run.SourceTextNext;
    SkipLineFeedAfterCR(run);
  }
}

void StopAtLimit(RunState& run, std::string_view message, bool endMessageRow) {
  Console& screen = run.Io.Screen;
  screen.HighIntensity();
  screen.EndLine();
  screen.Write(message);
  if (endMessageRow) screen.EndLine();
  screen.NormalIntensity();
  throw RunStop{0};
}

void CheckSourceTextRoom(RunState& run) {
  if (run.Pass.SourceTextFull && run.Pass.LinePendingCount > 0) {
    StopAtLimit(run,
                "##### KEPT SOURCE TEXT IS TOO LARGE: MAXIMUM IS " +
                    std::to_string(SourceTextSize) + " CHARACTERS #####",
                true);
  }
}

}  // namespace asm88
