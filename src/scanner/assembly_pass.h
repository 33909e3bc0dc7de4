#pragma once

#include <string_view>

#include "driver/run_state.h"
#include "platform/run_stop.h"

namespace asm88 {

// The single pass over PATHNAME.ASM: lists, scans and assembles every line.
void RunAssemblyPass(RunState& run);

// Ends the run at a limit: the message in high intensity on a row of its own,
// not captured; exit status 0, no end phase.
[[noreturn]] void StopAtLimit(RunState& run, std::string_view message, bool endMessageRow);

}  // namespace asm88

namespace asm88 {

// Kept text that no longer fits SourceText is lost; that only matters for a line
// with forward references, whose text must be kept: such a line ends the run.
void CheckSourceTextRoom(RunState& run);

}  // namespace asm88
