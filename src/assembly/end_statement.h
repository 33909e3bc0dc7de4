#pragma once

#include "driver/run_state.h"

namespace asm88 {

// The CR of a well-formed line: its statement is assembled, waiting statements
// follow a "=" that gave its label a value, and the listing may pause.
void EndStatement(RunState& run);

}  // namespace asm88
