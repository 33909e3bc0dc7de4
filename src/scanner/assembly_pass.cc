#include "scanner/assembly_pass.h"

#include <string>

#include "driver/run_state.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "scanner/line.h"
#include "scanner/source_reader.h"

namespace asm88 {

namespace {

void ResetLineState(RunState& run) {
  AssemblyPass& pass = run.Pass;
  pass.State = ScannerState::LineStart;
  pass.PrevState = ScannerState::LineStart;
  pass.CharsInState = 0;
  pass.OpenQuote = 0;
  pass.LabelName = BlankName();
  pass.OperandLabel = BlankName();
  pass.LabelIndex = NoEntry;
  pass.StatementLength = 0;
  BeginLine(run.References);
  pass.ByteSelector = Selector::Plain;
  pass.DefinesPendingLabel = false;
  pass.StatementTooLong = false;
  pass.TooManyReferences = false;
  pass.SourceTextFull = false;
  pass.KeptBeyondLength = 0;
}

void WriteLinePrefix(RunState& run) {
  Screen& screen = run.Listing.Display;
  // Low intensity after a "*" marks what the line shows as provisional; the
  // next line is in the start-up attribute again.
  screen.NormalIntensity();
  if (run.Listing.FastMode) {
    screen.CarriageReturn();
    screen.Write(HexWord(run.Image.Location));
    screen.Write(":");
  } else {
    screen.EndLine();
    CaptureScreenLine(run.Listing);
    screen.Write(HexWord(run.Image.Location));
    screen.Write(":               ");
  }
}

void CheckLimits(RunState& run) {
  // A line may define a label: one entry must be left for it.
  if (run.Labels.Count + 1 >= LabelTableSize) {
    StopAtLabelLimit(run.Listing, run.Labels, run.LineNumber);
  }
  if (run.Image.Location >= ObjectCodeLimit) {
    StopAtLimit(run.Listing, MessageId::ObjectCodePointerTooLarge, run.LineNumber,
                {HexWord(ObjectCodeLimit)});
  }
}

}  // namespace

void RunAssemblyPass(RunState& run) {
  AssemblyPass& pass = run.Pass;
  Screen& screen = run.Listing.Display;
  OpenSourceFile(run);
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
      // No control character is shown but the tab, which the editor showed as blanks.
      if (!run.Listing.FastMode && (pass.CurrentChar >= 0x20 || pass.CurrentChar == '\t')) {
        ShowSourceChar(screen, pass.CurrentChar, ListingSourceColumn);
      }
      ScannerStep(run);
    } while (pass.State != ScannerState::EndOfLine && pass.State != ScannerState::FormatError &&
             !pass.EndOfSource);
    // The hold switch holds the listing after each well-formed line, before a line end that may
    // have to wait for its LF.
    if (pass.State == ScannerState::EndOfLine) ScrollLockPause(run.Listing);
    // A malformed line's statement is never assembled, so nothing may wait to be
    // assembled in its place.
    if (pass.State == ScannerState::FormatError) DiscardLinePending(run.References, run.Labels);
    EndLine(run.References);
    SkipLineFeedAfterCR(run);
  }
}

}  // namespace asm88
