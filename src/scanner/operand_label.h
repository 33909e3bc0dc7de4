#pragma once

namespace asm88 {

struct RunState;

void CollectOperandLabel(RunState& run);
void ResolveOperandLabel(RunState& run);

}  // namespace asm88
