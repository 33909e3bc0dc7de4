#include "labels/pending_table.h"

#include <bit>

namespace asm88 {

EntryIndex AllocatePending(ForwardReferences& references, std::uint16_t location,
                           std::uint16_t textPosition, SourceLine line) {
  EntryIndex i = NoEntry;
  PendingFreeSet& free = references.Free;
  for (std::size_t word = 0; word < free.Used.size(); ++word) {
    std::uint64_t used = free.Used[word];
    if (used == ~std::uint64_t{0}) continue;
    int bit = std::countr_one(used);
    if (static_cast<int>(word) * 64 + bit < PendingTableSize) {
      free.Used[word] = used | (std::uint64_t{1} << bit);
      i = static_cast<EntryIndex>(word * 64 + static_cast<std::size_t>(bit));
    }
    break;
  }
  if (i == NoEntry) return NoEntry;
  PendingEntry& entry = references.Entries[i];
  entry.InUse = true;
  entry.Next = NoEntry;  // chained at the end of its label's chain
  entry.Location = location;
  entry.EndLocation = 0;
  entry.TextPosition = textPosition;
  entry.Line = line;
  entry.ChainLabel = NoEntry;
  entry.LineLabel = NoEntry;
  entry.FirstAssumed = AssumedSize::NotAssumed;
  entry.FirstErrorShown = false;
  if (textPosition < references.Waiting.size()) ++references.Waiting[textPosition];
  return i;
}

void FreePending(ForwardReferences& references, EntryIndex n) {
  PendingEntry& entry = references.Entries[n];
  if (!entry.InUse) return;
  entry.InUse = false;
  auto bit = static_cast<unsigned>(n);
  references.Free.Used[bit / 64] &= ~(std::uint64_t{1} << (bit % 64));
  if (entry.TextPosition < references.Waiting.size() &&
      references.Waiting[entry.TextPosition] > 0) {
    --references.Waiting[entry.TextPosition];
  }
}

int StatementWaiting(const ForwardReferences& references, std::uint16_t textPosition) {
  return textPosition < references.Waiting.size() ? references.Waiting[textPosition] : 0;
}

void ChainPending(ForwardReferences& references, LabelTable& labels, EntryIndex label,
                  EntryIndex n) {
  LabelEntry& entry = labels.Entries[label];
  references.Entries[n].ChainLabel = label;
  if (entry.FirstPending == NoEntry) {
    entry.FirstPending = n;
  } else {
    references.Entries[entry.LastPending].Next = n;
  }
  entry.LastPending = n;
}

EntryIndex RecordReference(ForwardReferences& references, LabelTable& labels, EntryIndex label,
                           std::uint16_t location, SourceLine line, EntryIndex lineLabel) {
  EntryIndex n = AllocatePending(references, location, references.Text.Start, line);
  if (n == NoEntry) return NoEntry;
  LineReferences& thisLine = references.ThisLine;
  thisLine.Entries[thisLine.Count++] = n;
  references.Entries[n].LineLabel = lineLabel;
  ChainPending(references, labels, label, n);
  return n;
}

void BeginLine(ForwardReferences& references) {
  references.Text.Next = references.Text.Start;
  references.ThisLine.Count = 0;
}

void RecordFirstAssembly(ForwardReferences& references, std::uint16_t endLocation,
                         AssumedSize assumed, bool errorShown) {
  const LineReferences& thisLine = references.ThisLine;
  for (int i = 0; i < thisLine.Count; ++i) {
    PendingEntry& entry = references.Entries[thisLine.Entries[i]];
    entry.EndLocation = endLocation;
    entry.FirstAssumed = assumed;
    entry.FirstErrorShown = errorShown;
  }
}

void DiscardLinePending(ForwardReferences& references, LabelTable& labels) {
  LineReferences& thisLine = references.ThisLine;
  for (int i = 0; i < thisLine.Count; ++i) {
    EntryIndex n = thisLine.Entries[i];
    PendingEntry& entry = references.Entries[n];
    if (!entry.InUse) continue;  // already resolved by a "=" of this very line
    LabelEntry& label = labels.Entries[entry.ChainLabel];
    EntryIndex previous = NoEntry;
    EntryIndex* link = &label.FirstPending;
    while (*link != NoEntry && *link != n) {
      previous = *link;
      link = &references.Entries[*link].Next;
    }
    if (*link == n) {
      *link = entry.Next;
      if (label.LastPending == n) label.LastPending = previous;
    }
    FreePending(references, n);
  }
  thisLine.Count = 0;
}

void EndLine(ForwardReferences& references) {
  if (references.ThisLine.Count > 0) references.Text.Start = references.Text.Next;
}

}  // namespace asm88
