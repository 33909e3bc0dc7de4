#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "driver/run_state.h"
#include "platform/files.h"

namespace asm88 {

// One whole run, `asm88 [-O] [-F] PATHNAME`: parameters without the program
// name. Gives the exit status; never ends the process itself.
int RunProgram(RunState& run, const std::vector<std::string>& parameters);

// The report of a failed file operation, on a row of its own in high intensity:
// the error number, what failed on which file and the system's own message.
void ShowRunTimeError(RunState& run, const FileError& error);

// The exit status a failed file operation ends the run with: its error number.
int RunTimeErrorStatus(const FileError& error);

}  // namespace asm88
