#pragma once

// The end phase's first step: the labels table (or the unknown labels in fast mode) and every
// forward reference still waiting, each counted as an error.

namespace asm88 {

struct ForwardReferences;
struct LabelTable;
struct ListingState;

void ReportLabels(ListingState& listing, const LabelTable& labels,
                  const ForwardReferences& references);

}  // namespace asm88
