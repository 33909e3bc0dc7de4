#pragma once

#include "driver/run_state.h"

namespace asm88 {

// The single pass over PATHNAME.ASM: lists, scans and assembles every line.
void RunAssemblyPass(RunState& run);

}  // namespace asm88

namespace asm88 {

// Kept text that no longer fits SourceText is lost; that only matters for a line
// with forward references, whose text must be kept: such a line ends the run.
void CheckSourceTextRoom(RunState& run);

}  // namespace asm88
