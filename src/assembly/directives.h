#pragma once

#include <array>
#include <cstdint>

#include "driver/run_state.h"

namespace asm88 {

// The arguments of the AssembleStatement call that a directive works on.
struct StatementCall {
  char* Text;  // positions 1 to Length, as written: not upper-cased, not trimmed
  std::uint16_t Length;
  std::uint16_t& Location;
  std::uint16_t LineNumber;
  bool FirstAssembly;
  bool AllLabelsKnown;
  std::array<char, StatementTextSize + 1> OperandBuffer{};
};

// The longest item list a statement of 80 characters can give: a DW string
// makes two bytes of each character.
constexpr int DataBytesSize = 2 * StatementTextSize;

void AssembleDirective(RunState& run, StatementCall& call);  // .ORG .DB .DW
void AssignEquate(RunState& run, StatementCall& call);       // LABEL = value

}  // namespace asm88
