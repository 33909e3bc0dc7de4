#pragma once

namespace asm88 {

struct RunState;

// End phase, last step: PATHNAME.COM from the start offset to the highest
// location, the summary lines, and the close of the dump file.
void WriteObjectAndSummary(RunState& run);

}  // namespace asm88
