#pragma once

#include <cstdint>
#include <string_view>

#include "common/types.h"
#include "syntax/line_syntax.h"

namespace asm88 {

struct RunState;

// The tables are indexed from 1, as the listing and the reports count.
constexpr int LabelTableSize = 1200;

// Slots of the name index, each the index of an entry or 0 for none: a power of two, well above
// the number of entries, so that probe runs stay short.
constexpr int LabelIndexSize = 4096;

// A label: its name, its value once it has one, and the first and last of the forward references
// waiting for it (entries are never moved).
struct LabelEntry {
  LabelName8 Name{};
  bool Defined = false;
  std::uint16_t Value = 0;
  EntryIndex FirstPending = NoEntry;
  EntryIndex LastPending = NoEntry;
  // Given by a "=" whose operand still waits for labels defined later: the value is not final,
  // so statements that use the label wait as well.
  bool Provisional = false;

  bool Known() const { return Defined && !Provisional; }
};

struct LabelLookup {
  EntryIndex Index;    // the entry, or NextLabelIndex when the name is absent
  std::uint16_t Slot;  // the slot of the name index that holds it, or where it belongs
};

// The entries are kept in order of arrival, which the labels report follows; names are found
// through a hash index beside them, whatever order they come in.
LabelLookup FindLabel(const RunState& run, const LabelName8& name);
// Stores a new entry at NextLabelIndex, in the slot FindLabel gave for the name. A full table
// ends the run at its limit, as the pass does between lines.
void AddLabel(RunState& run, const LabelName8& name, bool defined, std::uint16_t value,
              std::uint16_t slot);

LabelName8 BlankName();
LabelName8 MakeName(std::string_view text);  // first eight characters, blank padded

}  // namespace asm88
