#pragma once

// The labels of a run: each name with its value once it has one, in order of arrival, found
// through a hash index of the names whatever order they come in.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "common/types.h"
#include "syntax/line_syntax.h"

namespace asm88 {

constexpr int LabelTableSize = 1200;

// Slots of the name index, each an entry or none: a power of two, well above the number of
// entries, so that probe runs stay short.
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

struct LabelTable {
  LabelTable() { Slots.fill(NoEntry); }

  std::array<LabelEntry, LabelTableSize> Entries{};  // entries 0 to Count - 1
  std::array<EntryIndex, LabelIndexSize> Slots;      // the names, hashed
  EntryIndex Count = 0;
  // Entries whose name a statement could also read as a number: hexadecimal digits alone, and
  // those with the R of a repeat count, which only a data list reads so. While there are none,
  // no bare number can be spelled like a label.
  EntryIndex HexNames = 0;
  EntryIndex HexNamesWithR = 0;

  // Every label, in order of arrival: the order of the labels report.
  std::span<const LabelEntry> InOrder() const {
    return {Entries.data(), static_cast<std::size_t>(Count)};
  }
};

struct LabelLookup {
  EntryIndex Index;    // the entry, or NoEntry when the name is absent
  std::uint16_t Slot;  // the slot of the name index that holds it, or where it belongs
};

LabelLookup FindLabel(const LabelTable& labels, const LabelName8& name);
// Stores a new entry in the slot FindLabel gave for the name. Gives the entry, or NoEntry when
// the table is full, which ends a run.
EntryIndex AddLabel(LabelTable& labels, const LabelName8& name, bool defined, std::uint16_t value,
                    std::uint16_t slot);

// The label takes the location of the line that defines it: its final value.
void DefineLabel(LabelTable& labels, EntryIndex label, std::uint16_t location);
// A "=" gives the label its value: a provisional one while it is built on labels still to come.
void GiveEquateValue(LabelTable& labels, EntryIndex label, std::uint16_t value, bool provisional);

LabelName8 BlankName();
LabelName8 MakeName(std::string_view text);  // first eight characters, blank padded

}  // namespace asm88
