#pragma once

#include <cstdint>

#include "driver/run_state.h"

namespace asm88 {

// Source bytes as the scanner sees them: a LF alone ends a line as a CR does,
// and the LF of a CR LF pair is passed over once the line has ended.
bool SourceAtEnd(RunState& run);
std::uint8_t ReadSourceByte(RunState& run);
void SkipLineFeedAfterCR(RunState& run);

}  // namespace asm88
