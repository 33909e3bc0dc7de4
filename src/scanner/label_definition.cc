#include "scanner/label_definition.h"

#include "assembly/reassembly.h"
#include "driver/run_state.h"
#include "labels/label_table.h"
#include "listing/messages.h"

namespace asm88 {

namespace {

void ReportDuplicateLabel(RunState& run) {
  Screen& screen = run.Io.Display;
  AssemblyPass& pass = run.Pass;
  std::string_view name(pass.LabelName.data(), pass.LabelName.size());
  // The echo has reached the byte that ended the label field (a tab among them, shown as
  // blanks); below the message it goes on in the same column.
  int echoColumn = screen.CursorColumn();
  if (run.FastMode) {
    screen.MoveCursor(8, screen.CursorRow());
    screen.Write(name);
  }
  ShowMessage(run, MessageId::DuplicateLabel, run.LineNumber, {name});
  screen.LowIntensity();
  screen.MoveCursor(echoColumn, screen.CursorRow());
}

// The line's label takes the location of its statement. Statements waiting for
// it (referred to before, or while a "=" gave it a value not final yet) follow.
void GiveLocation(RunState& run) {
  LabelEntry& label = run.LabelTable[run.Pass.LabelIndex];
  label.Value = run.ObjectCodePointer;
  label.Defined = true;
  label.Provisional = false;
  if (label.FirstPending != NoEntry) ResolvePending(run, run.Pass.LabelIndex);
}

}  // namespace

void CollectLabelName(RunState& run) {
  AssemblyPass& pass = run.Pass;
  PutNameChar(pass.LabelName, pass.CharsInState, pass.CurrentChar);
}

void EnterLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  LabelLookup found = FindLabel(run, pass.LabelName);
  pass.LabelIndex = found.Index;
  if (found.Index == run.NextLabelIndex) {
    AddLabel(run, pass.LabelName, true, run.ObjectCodePointer, found.Slot);
  } else if (!run.LabelTable[found.Index].Defined) {
    pass.DefinesPendingLabel = true;
  } else {
    ReportDuplicateLabel(run);
  }
  if (pass.State != ScannerState::AfterLabel && pass.DefinesPendingLabel) GiveLocation(run);
}

void CompleteLabelDefinition(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.CurrentChar == '=' || pass.LabelIndex == NoEntry) return;
  GiveLocation(run);
}

}  // namespace asm88
