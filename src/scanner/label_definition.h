/*
 * Steps of defining a line's label: collect its name, enter it, then give it its location.
 */
#pragma once

namespace asm88 {

struct RunState;

void CollectLabelName(RunState& run);
void EnterLabel(RunState& run);
void CompleteLabelDefinition(RunState& run);

}  // namespace asm88
