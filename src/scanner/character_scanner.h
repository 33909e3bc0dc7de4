#pragma once

#include "syntax/line_syntax.h"

namespace asm88 {

struct RunState;

// One scanner step for the pass's CurrentChar: quote tracking, class, next state, the leaving
// call of the old state and the in-state call of the new one.
void ScannerStep(RunState& run);

}  // namespace asm88
