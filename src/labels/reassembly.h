#pragma once

#include "driver/run_state.h"

namespace asm88 {

// The label at `labelIndex` has just got its value: every statement waiting for it is rebuilt
// from its kept text and assembled again at its old location.
void ResolvePending(RunState& run, std::int16_t labelIndex);

}  // namespace asm88
