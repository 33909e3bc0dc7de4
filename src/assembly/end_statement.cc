#include "assembly/end_statement.h"

#include "assembly/directives.h"
#include "assembly/reassembly.h"
#include "assembly/statement.h"
#include "driver/run_state.h"
#include "labels/pending_table.h"
#include "listing/listing.h"
#include "listing/messages.h"

namespace asm88 {

namespace {

// A statement that cannot be held as it stands: it takes no room and nothing waits for it.
void Refuse(RunState& run, MessageId message) {
  ShowMessage(run, message, run.LineNumber);
  DiscardLinePending(run);
}

bool IsInstruction(const AssemblyPass& pass) {
  return pass.StatementLength > 0 && pass.StatementText[1] != '.' && pass.StatementText[1] != '=';
}

}  // namespace

void EndStatement(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.TooManyReferences) {
    Refuse(run, MessageId::TooManyForwardReferences);
  } else if (pass.StatementTooLong) {
    Refuse(run, MessageId::StatementTooLong);
  } else if (pass.LinePendingCount > 0 &&
             IsOrgDirective(pass.StatementText.data(), pass.StatementLength)) {
    // One pass cannot place the code that follows an ORG whose value comes later: the location
    // stays where it is.
    Refuse(run, MessageId::ForwardReferenceInOrg);
  } else if (pass.StatementLength > 0) {
    // The same statement with placeholders that fit a byte, should the encoder refuse 8080h.
    RebuiltStatement byteForm;
    bool retry = pass.LinePendingCount > 0 && IsInstruction(pass);
    if (retry) {
      PendingEntry line;
      line.TextPosition = run.SourceTextStart;
      line.Location = run.ObjectCodePointer;
      line.LineLabel = pass.LabelIndex;
      byteForm = RebuildStatement(run, line, Placeholders::Byte);
      retry = !byteForm.TooLong;
    }
    StatementResult result =
        AssembleStatement(run, {.Text = pass.StatementText.data(),
                                .Length = pass.StatementLength,
                                .Location = run.ObjectCodePointer,
                                .LineNumber = run.LineNumber,
                                .FirstAssembly = true,
                                .EquateLabel = pass.LabelIndex,
                                .AllLabelsKnown = pass.LinePendingCount == 0,
                                .ByteText = retry ? byteForm.Text.data() : nullptr,
                                .ByteLength = retry ? byteForm.Length : std::uint16_t{0}});
    // A "=" that gave its label a final value lets the statements waiting for it follow.
    if (pass.StatementText[1] == '=' && pass.LabelIndex != NoEntry) {
      const LabelEntry& label = run.LabelTable[pass.LabelIndex];
      if (label.Known() && label.FirstPending != NoEntry) ResolvePending(run, pass.LabelIndex);
    }
    for (int i = 1; i <= pass.LinePendingCount; ++i) {
      PendingEntry& entry = run.PendingTable[pass.LinePendingRefs[i]];
      entry.EndLocation = run.ObjectCodePointer;
      entry.FirstAssumed = result.Assumed;
      entry.FirstRefused = result.Refused;
    }
  }
  ScrollLockPause(run);
}

}  // namespace asm88
