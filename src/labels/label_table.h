#pragma once

#include <cstdint>
#include <string_view>

#include "scanner/line_syntax.h"

namespace asm88 {

struct RunState;

// The tables are indexed from 1, as the listing and the reports count; links use -1 for none.
constexpr std::int16_t None = -1;
constexpr int LabelTableSize = 1200;

// A label: its name, its value once it has one, its place in the name tree (entries are never
// moved), and the first of the forward references waiting for it.
struct LabelEntry {
  LabelName8 Name{};
  std::int16_t Left = None;
  std::int16_t Right = None;
  bool Defined = false;
  std::uint16_t Value = 0;
  std::int16_t FirstPending = None;
  // Given by a "=" whose operand still waits for labels defined later: the value is not final,
  // so statements that use the label wait as well.
  bool Provisional = false;

  bool Known() const { return Defined && !Provisional; }
};

struct LabelLookup {
  std::int16_t Index;   // the entry, or NextLabelIndex when the name is absent
  std::int16_t Parent;  // where an absent name belongs in the tree
  bool GoLeft;
};

LabelLookup FindLabel(const RunState& run, const LabelName8& name);
// Stores a new entry at NextLabelIndex below Parent. A full table ends the run
// at its limit, as the pass does between lines.
void AddLabel(RunState& run, const LabelName8& name, bool defined, std::uint16_t value, bool goLeft,
              std::int16_t parent);

LabelName8 BlankName();
LabelName8 MakeName(std::string_view text);  // first eight characters, blank padded

}  // namespace asm88
