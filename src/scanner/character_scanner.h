#pragma once

#include "scanner/line_syntax.h"

namespace asm88 {

struct RunState;

// How a state's action is called: for a character read in the state (the one that entered it
// included), or once when the state is left, with the character that left it.
enum class CallKind : std::uint8_t { InState, Leaving };

// One scanner step for the pass's CurrentChar: quote tracking, class, next state, the leaving
// call of the old state and the in-state call of the new one.
void ScannerStep(RunState& run);

// Runs the action of `state` for that kind of call, as the actions table gives it.
void DispatchAction(RunState& run, ScannerState state, CallKind kind);

}  // namespace asm88
