#pragma once

#include "driver/run_state.h"

namespace asm88 {

void CollectLabelName(RunState& run);
void EnterLabel(RunState& run);
void CompleteLabelDefinition(RunState& run);

}  // namespace asm88
