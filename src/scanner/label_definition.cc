#include "scanner/label_definition.h"

#include <algorithm>

#include "assembly/statement.h"
#include "console/listing.h"
#include "labels/label_table.h"
#include "labels/reassembly.h"

namespace asm88 {

namespace {

void ReportDuplicateLabel(RunState& run) {
  Console& screen = run.Io.Screen;
  AssemblyPass& pass = run.Pass;
  std::string_view name(pass.LabelName.data(), pass.LabelName.size());
  if (run.FastMode) {
    screen.MoveCursor(8, screen.CursorRow());
    screen.Write(name);
  }
  screen.EndLine();
  screen.HighIntensity();
  CaptureScreenLine(run);
  screen.Write("**** DUPLICATE LABEL: ");
  screen.Write(name);
  screen.Write(" ");
  WriteMessageTail(run, "  ");
  screen.EndLine();
  CaptureScreenLine(run);
  CountError(run);
  screen.LowIntensity();
  // The echo of the line goes on where its next character belongs.
  screen.MoveCursor(std::min(pass.ColumnCount + 21, 79), screen.CursorRow());
}

}  // namespace

void CollectLabelName(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.CharsInState <= 8) {
    pass.LabelName[pass.CharsInState - 1] = static_cast<char>(pass.CurrentChar);
  }
}

void EnterLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  LabelLookup found = FindLabel(run, pass.LabelName);
  pass.LabelIndex = found.Index;
  if (found.Index == run.NextLabelIndex) {
    AddLabel(run, pass.LabelName, true, run.ObjectCodePointer, found.GoLeft, found.Parent);
    pass.LabelIsNew = true;
  } else if (!run.LabelTable[found.Index].Defined) {
    pass.DefinesPendingLabel = true;
  } else {
    ReportDuplicateLabel(run);
  }
  if (pass.State != AfterLabel && pass.DefinesPendingLabel) {
    LabelEntry& label = run.LabelTable[pass.LabelIndex];
    label.Value = run.ObjectCodePointer;
    label.Defined = true;
    ResolvePending(run);
  }
}

void CompleteLabelDefinition(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.CurrentChar == '=' || pass.LabelIndex == None) return;
  LabelEntry& label = run.LabelTable[pass.LabelIndex];
  label.Value = run.ObjectCodePointer;
  label.Defined = true;
  if (pass.DefinesPendingLabel) ResolvePending(run);
}

}  // namespace asm88
