#pragma once

#include <cstdint>

namespace asm88 {

struct RunState;

// Opens PATHNAME.ASM as the run's source and passes over a UTF-8 byte-order
// mark at its start, which editors may write. While the source keeps the run
// waiting, the screen shows all written so far and the dump file holds every
// line captured, and a break or a signal ends the run.
void OpenSourceFile(RunState& run);

// Source bytes as the scanner sees them: a LF alone ends a line as a CR does,
// and the LF of a CR LF pair is passed over once the line has ended.
bool SourceAtEnd(RunState& run);
std::uint8_t ReadSourceByte(RunState& run);
void SkipLineFeedAfterCR(RunState& run);

}  // namespace asm88
