#include "labels/pending_table.h"

#include <bit>
#include <string>

#include "driver/run_state.h"
#include "listing/messages.h"

namespace asm88 {

EntryIndex AllocatePending(RunState& run, std::uint16_t location, std::uint16_t endLocation,
                           std::uint16_t textPosition) {
  EntryIndex i = NoEntry;
  for (std::size_t word = 0; word < run.PendingFree.Used.size(); ++word) {
    std::uint64_t used = run.PendingFree.Used[word];
    if (used == ~std::uint64_t{0}) continue;
    int bit = std::countr_one(used);
    if (static_cast<int>(word) * 64 + bit < PendingTableSize) {
      run.PendingFree.Used[word] = used | (std::uint64_t{1} << bit);
      i = static_cast<EntryIndex>(word * 64 + static_cast<std::size_t>(bit) + 1);
    }
    break;
  }
  if (i == NoEntry) {
    StopAtLimit(run.Listing, MessageId::TooManyReferencesWaiting, run.LineNumber,
                {std::to_string(PendingTableSize)});
  }
  PendingEntry& entry = run.PendingTable[i];
  entry.InUse = true;
  entry.Next = NoEntry;  // chained at the end of its label's chain
  entry.Location = location;
  entry.EndLocation = endLocation;
  entry.TextPosition = textPosition;
  entry.Line = run.LineNumber;
  entry.ChainLabel = NoEntry;
  entry.LineLabel = NoEntry;
  entry.FirstAssumed = AssumedSize::NotAssumed;
  entry.FirstErrorShown = false;
  if (textPosition < run.StatementWaiting.size()) ++run.StatementWaiting[textPosition];
  return i;
}

void FreePending(RunState& run, EntryIndex n) {
  PendingEntry& entry = run.PendingTable[n];
  if (!entry.InUse) return;
  entry.InUse = false;
  auto bit = static_cast<unsigned>(n - 1);
  run.PendingFree.Used[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
  if (entry.TextPosition < run.StatementWaiting.size() &&
      run.StatementWaiting[entry.TextPosition] > 0) {
    --run.StatementWaiting[entry.TextPosition];
  }
}

int StatementWaiting(const RunState& run, std::uint16_t textPosition) {
  return textPosition < run.StatementWaiting.size() ? run.StatementWaiting[textPosition] : 0;
}

void ChainPending(RunState& run, EntryIndex labelIndex, EntryIndex n) {
  LabelEntry& label = run.LabelTable[labelIndex];
  run.PendingTable[n].ChainLabel = labelIndex;
  if (label.FirstPending == NoEntry) {
    label.FirstPending = n;
  } else {
    run.PendingTable[label.LastPending].Next = n;
  }
  label.LastPending = n;
}

void DiscardLinePending(RunState& run) {
  AssemblyPass& pass = run.Pass;
  for (int i = 1; i <= pass.LinePendingCount; ++i) {
    EntryIndex n = pass.LinePendingRefs[i];
    PendingEntry& entry = run.PendingTable[n];
    if (!entry.InUse) continue;  // already resolved by a "=" of this very line
    LabelEntry& label = run.LabelTable[entry.ChainLabel];
    EntryIndex previous = NoEntry;
    EntryIndex* link = &label.FirstPending;
    while (*link != NoEntry && *link != n) {
      previous = *link;
      link = &run.PendingTable[*link].Next;
    }
    if (*link == n) {
      *link = entry.Next;
      if (label.LastPending == n) label.LastPending = previous;
    }
    FreePending(run, n);
  }
  pass.LinePendingCount = 0;
}

}  // namespace asm88
