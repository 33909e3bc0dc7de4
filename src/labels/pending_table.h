#pragma once

#include <array>
#include <cstdint>

#include "common/types.h"
#include "labels/label_table.h"

namespace asm88 {

struct RunState;

constexpr int PendingTableSize = 1000;
// The forward references one statement may wait with.
constexpr int LinePendingMax = 10;
// The kept text the entries point into: the statements of the lines with forward references,
// as written, each ended by its CR. It is never reclaimed.
constexpr int SourceTextSize = 10000;

// A forward reference waiting for its label: where the statement's code starts and ends, its
// line, and where its text is kept.
struct PendingEntry {
  bool InUse = false;
  EntryIndex Next = NoEntry;
  std::uint16_t Location = 0;
  std::uint16_t EndLocation = 0;
  SourceLine Line = 0;
  std::uint16_t TextPosition = 0;
  // The label whose chain holds this entry.
  EntryIndex ChainLabel = NoEntry;
  // The label of the line's own label field, which a "=" statement gives its value to.
  EntryIndex LineLabel = NoEntry;
  // The operand size the first assembly assumed, which the listing shows: a re-assembly that
  // assumes another one must say so.
  AssumedSize FirstAssumed = AssumedSize::NotAssumed;
  // The first assembly found an error in the statement and said so: only what is new is reported
  // when it is assembled again.
  bool FirstErrorShown = false;
};

// The entries in use, one bit each (entry n at bit n - 1), so that the lowest free one is found
// without walking the table.
struct PendingFreeSet {
  std::array<std::uint64_t, (PendingTableSize + 63) / 64> Used{};
};

// Takes the first free entry, lowest index first (the end report lists the entries in index
// order); a full table ends the run at its limit.
EntryIndex AllocatePending(RunState& run, std::uint16_t location, std::uint16_t endLocation,
                           std::uint16_t textPosition);
// Gives entry n back; its statement has one entry fewer waiting.
void FreePending(RunState& run, EntryIndex n);
// How many entries the statement whose kept text starts at `textPosition` has waiting.
int StatementWaiting(const RunState& run, std::uint16_t textPosition);
// Appends entry n at the end of the label's chain.
void ChainPending(RunState& run, EntryIndex labelIndex, EntryIndex n);
// Takes back every forward reference the current line recorded: its statement
// will never be assembled, so nothing may be assembled again in its place.
void DiscardLinePending(RunState& run);

}  // namespace asm88
