/*
 * The scanner's action for a line that enters FormatError.
 */
#pragma once

namespace asm88 {

struct RunState;

void ReportLineFormatError(RunState& run);

}  // namespace asm88
