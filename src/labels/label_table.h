#pragma once

#include <string_view>

#include "driver/run_state.h"

namespace asm88 {

struct LabelLookup {
  std::int16_t Index;   // the entry, or NextLabelIndex when the name is absent
  std::int16_t Parent;  // where an absent name belongs in the tree
  bool GoLeft;
};

LabelLookup FindLabel(const RunState& run, const LabelName8& name);

// Stores a new entry at NextLabelIndex below Parent. A full table ends the run
// at its limit, as the pass does between lines.
void AddLabel(RunState& run, const LabelName8& name, bool defined, std::uint16_t value,
              bool goLeft, std::int16_t parent);

LabelName8 BlankName();
LabelName8 MakeName(std::string_view text);  // first eight characters, blank padded

}  // namespace asm88
