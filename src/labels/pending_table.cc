#include "labels/pending_table.h"

#include <string>

#include "console/messages.h"
#include "driver/run_state.h"

namespace asm88 {

std::int16_t AllocatePending(RunState& run, std::int16_t next, std::uint16_t location,
                             std::uint16_t endLocation, std::uint16_t textPosition) {
  for (std::int16_t i = 1; i <= PendingTableSize; ++i) {
    PendingEntry& entry = run.PendingTable[i];
    if (entry.InUse) continue;
    entry.InUse = true;
    entry.Next = next;
    entry.Location = location;
    entry.EndLocation = endLocation;
    entry.TextPosition = textPosition;
    entry.Line = run.LineNumber;
    entry.ChainLabel = None;
    entry.LineLabel = None;
    entry.FirstAssumed = AssumedSize::NotAssumed;
    return i;
  }
  StopAtLimit(run, MessageId::TooManyReferencesWaiting, {std::to_string(PendingTableSize)});
}

void ChainPending(RunState& run, std::int16_t labelIndex, std::int16_t n) {
  LabelEntry& label = run.LabelTable[labelIndex];
  run.PendingTable[n].ChainLabel = labelIndex;
  if (label.FirstPending == None) {
    label.FirstPending = n;
    return;
  }
  std::int16_t last = label.FirstPending;
  while (run.PendingTable[last].Next != None) last = run.PendingTable[last].Next;
  run.PendingTable[last].Next = n;
}

void DiscardLinePending(RunState& run) {
  AssemblyPass& pass = run.Pass;
  for (int i = 1; i <= pass.LinePendingCount; ++i) {
    std::int16_t n = pass.LinePendingRefs[i];
    PendingEntry& entry = run.PendingTable[n];
    if (!entry.InUse) continue;  // already resolved by a "=" of this very line
    LabelEntry& label = run.LabelTable[entry.ChainLabel];
    std::int16_t* link = &label.FirstPending;
    while (*link != None && *link != n) link = &run.PendingTable[*link].Next;
    if (*link == n) *link = entry.Next;
    entry.InUse = false;
  }
  pass.LinePendingCount = 0;
}

}  // namespace asm88
