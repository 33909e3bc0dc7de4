#pragma once

namespace asm88 {

struct RunState;

// End phase, first step: the labels table (or the unknown labels in fast
// mode) and every forward reference still waiting, each counted as an error.
void ReportLabels(RunState& run);

}  // namespace asm88
