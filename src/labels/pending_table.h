#pragma once

// The forward references of a run: each reference to a label without its final value waits in
// an entry, chained to its label, until the label gets one; the statements of the lines with
// such references are kept as written, to be rebuilt then.

#include <array>
#include <cstdint>
#include <string_view>

#include "common/types.h"
#include "labels/label_table.h"

namespace asm88 {

constexpr int PendingTableSize = 1000;
// The forward references one statement may wait with.
constexpr int LinePendingMax = 10;
// The kept text: the statements of the lines with forward references, as written, each ended by
// its CR. It is never reclaimed.
constexpr int KeptTextSize = 10000;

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

// The entries in use, one bit each (entry n at bit n), so that the lowest free one is found
// without walking the table.
struct PendingFreeSet {
  std::array<std::uint64_t, (PendingTableSize + 63) / 64> Used{};
};

// The statements kept as written, at positions 0 to 9999.
struct KeptText {
  std::array<char, KeptTextSize> Chars{};
  std::uint16_t Start = 0;  // where the line being read keeps its statement
  std::uint16_t Next = 0;   // one past the last character it kept

  // Keeps a character of the line being read; false, keeping nothing, when the text is full.
  bool Keep(char c) {
    if (Next >= KeptTextSize) return false;
    Chars[Next++] = c;
    return true;
  }
  // What the line being read has kept so far.
  std::string_view OfThisLine() const {
    return {Chars.data() + Start, static_cast<std::size_t>(Next - Start)};
  }
};

// The forward references the line being read has recorded, at positions 0 to Count - 1.
struct LineReferences {
  std::array<EntryIndex, LinePendingMax> Entries{};
  int Count = 0;
};

struct ForwardReferences {
  std::array<PendingEntry, PendingTableSize> Entries{};
  PendingFreeSet Free;
  // How many entries each statement still has waiting, by the position of its kept text (one
  // past the end for a line that found the text full).
  std::array<std::uint8_t, KeptTextSize + 1> Waiting{};
  KeptText Text;
  LineReferences ThisLine;
};

// Takes the first free entry, lowest index first (the end report lists the entries in index
// order), for a statement at `location` of line `line` whose text is kept at `textPosition`;
// NoEntry when the table is full, which ends a run.
EntryIndex AllocatePending(ForwardReferences& references, std::uint16_t location,
                           std::uint16_t textPosition, SourceLine line);
// Gives entry n back; its statement has one entry fewer waiting.
void FreePending(ForwardReferences& references, EntryIndex n);
// How many entries the statement whose kept text starts at `textPosition` has waiting.
int StatementWaiting(const ForwardReferences& references, std::uint16_t textPosition);
// Appends entry n at the end of the label's chain.
void ChainPending(ForwardReferences& references, LabelTable& labels, EntryIndex label,
                  EntryIndex n);

// A reference of the line being read, whose statement starts at `location` and whose label field
// is `lineLabel`, to `label`, which has no final value yet. Gives the entry, or NoEntry when the
// table is full; the line may record LinePendingMax of them.
EntryIndex RecordReference(ForwardReferences& references, LabelTable& labels, EntryIndex label,
                           std::uint16_t location, SourceLine line, EntryIndex lineLabel);
// A new line: nothing kept, nothing recorded.
void BeginLine(ForwardReferences& references);
// The line's first assembly ends its statement at `endLocation`, having assumed an operand size
// or shown an error or neither: what every reference of the line keeps for its re-assembly.
void RecordFirstAssembly(ForwardReferences& references, std::uint16_t endLocation,
                         AssumedSize assumed, bool errorShown);
// Takes back every forward reference the line being read recorded: its statement will never be
// assembled, so nothing may be assembled again in its place.
void DiscardLinePending(ForwardReferences& references, LabelTable& labels);
// The line is done: one with forward references keeps its statement for their re-assembly.
void EndLine(ForwardReferences& references);

}  // namespace asm88
