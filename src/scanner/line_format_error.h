#pragma once

#include "driver/run_state.h"

namespace asm88 {

void ReportLineFormatError(RunState& run);

}  // namespace asm88
