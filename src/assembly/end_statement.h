#pragma once

namespace asm88 {

struct RunState;

// The CR of a well-formed line: its statement is assembled, waiting statements
// follow a "=" that gave its label a value, and the listing may pause.
void EndStatement(RunState& run);

}  // namespace asm88
