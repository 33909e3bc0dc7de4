#include "scanner/operand_label.h"

#include "assembly/statement_text.h"
#include "driver/run_state.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/listing.h"

namespace asm88 {

void CollectOperandLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  PutNameChar(pass.OperandLabel, pass.CharsInState, pass.CurrentChar);
}

namespace {

// The high-intensity "*" in column 5 of the current row; what the line shows after it is
// provisional, in low intensity.
void MarkForwardReference(RunState& run) {
  Screen& screen = run.Io.Display;
  int column = screen.CursorColumn();
  int row = screen.CursorRow();
  screen.MoveCursor(5, row);
  screen.HighIntensity();
  screen.WriteChar('*');
  screen.LowIntensity();
  screen.MoveCursor(column, row);
}

// A reference to a label without its final value yet waits for it, at the statement's own
// location.
void RecordForwardReference(RunState& run, EntryIndex labelIndex) {
  AssemblyPass& pass = run.Pass;
  if (pass.LinePendingCount >= LinePendingMax) {
    // The line cannot remember this reference; its statement is refused at the line's end.
    pass.TooManyReferences = true;
    return;
  }
  MarkForwardReference(run);
  EntryIndex n = AllocatePending(run, run.ObjectCodePointer, 0, run.SourceTextStart);
  ++pass.LinePendingCount;
  pass.LinePendingRefs[pass.LinePendingCount] = n;
  run.PendingTable[n].LineLabel = pass.LabelIndex;
  ChainPending(run, labelIndex, n);
}

}  // namespace

void ResolveOperandLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  LabelLookup found = FindLabel(run, pass.OperandLabel);
  std::uint16_t value =
      ChoosePlaceholder(pass.StatementText.data(), pass.StatementLength, run.ObjectCodePointer);
  if (found.Index == run.NextLabelIndex) {
    AddLabel(run, pass.OperandLabel, false, 0, found.Slot);
    RecordForwardReference(run, found.Index);
  } else if (run.LabelTable[found.Index].Known()) {
    value = run.LabelTable[found.Index].Value;
  } else {
    RecordForwardReference(run, found.Index);
  }
  pass.OperandLabel.fill(' ');
  if (!WriteHex(value, pass.StatementText.data(), pass.StatementLength, pass.ByteSelector)) {
    pass.StatementTooLong = true;
  }
}

}  // namespace asm88
