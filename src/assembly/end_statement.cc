#include "assembly/end_statement.h"

#include "assembly/statement.h"
#include "console/listing.h"
#include "console/messages.h"
#include "driver/run_state.h"
#include "labels/pending_table.h"
#include "labels/reassembly.h"

namespace asm88 {

void EndStatement(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.TooManyReferences || pass.StatementTooLong) {
    // The statement cannot be held as written; it takes no room and nothing waits for it.
    ShowMessage(
        run,
        pass.TooManyReferences ? MessageId::TooManyForwardReferences : MessageId::StatementTooLong,
        run.LineNumber);
    DiscardLinePending(run);
  } else if (pass.StatementLength > 0) {
    AssumedSize assumed = AssembleStatement(run, {.Text = pass.StatementText.data(),
                                                  .Length = pass.StatementLength,
                                                  .Location = run.ObjectCodePointer,
                                                  .LineNumber = run.LineNumber,
                                                  .FirstAssembly = true,
                                                  .EquateLabel = pass.LabelIndex,
                                                  .AllLabelsKnown = pass.LinePendingCount == 0});
    // A "=" that gave its label a final value lets the statements waiting for it follow.
    if (pass.StatementText[1] == '=' && pass.LabelIndex != None) {
      const LabelEntry& label = run.LabelTable[pass.LabelIndex];
      if (label.Known() && label.FirstPending != None) ResolvePending(run, pass.LabelIndex);
    }
    for (int i = 1; i <= pass.LinePendingCount; ++i) {
      PendingEntry& entry = run.PendingTable[pass.LinePendingRefs[i]];
      entry.EndLocation = run.ObjectCodePointer;
      entry.FirstAssumed = assumed;
    }
  }
  ScrollLockPause(run);
}

}  // namespace asm88
