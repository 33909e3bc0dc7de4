#pragma once

#include <string>
#include <vector>

#include "driver/run_state.h"

namespace asm88 {

// Gives the shared state its start-up values.
void ResetAssemblyState(RunState& run);

// One whole run, `asm88 [-O] [-F] PATHNAME`: parameters without the program
// name. Gives the exit status; never ends the process itself.
int RunProgram(RunState& run, const std::vector<std::string>& parameters);

}  // namespace asm88
