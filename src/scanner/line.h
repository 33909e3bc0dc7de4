#pragma once

// One line of the source as the scanner reads it, a character at a time: the label field and the
// label's definition, the statement and its label references, the end of a well-formed line with
// its statement's assembly, and a malformed line.

namespace asm88 {

struct RunState;

// One scanner step for the pass's CurrentChar: its class in the state (quotes tracked), the next
// state, what leaving the old state does, and what the new state does with the character.
void ScannerStep(RunState& run);

}  // namespace asm88
