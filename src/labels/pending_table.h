#pragma once

#include "driver/run_state.h"

namespace asm88 {

// Takes the first free entry, lowest index first; a full table ends the run at its limit.
std::int16_t AllocatePending(RunState& run, std::int16_t next, std::uint16_t location,
                             std::uint16_t endLocation, std::uint16_t textPosition);

// Appends entry n at the end of the label's chain.
void ChainPending(RunState& run, std::int16_t labelIndex, std::int16_t n);

// Takes back every forward reference the current line recorded: its statement
// will never be assembled, so nothing may be assembled again in its place.
void DiscardLinePending(RunState& run);

}  // namespace asm88
