#pragma once

// One line of the source as the scanner reads it, a character at a time: the label field and the
// label's definition, the statement and its label references, the end of a well-formed line with
// its statement's assembly, and a malformed line.

#include "common/types.h"

namespace asm88 {

struct LabelTable;
struct ListingState;
struct RunState;

// One scanner step for the pass's CurrentChar: its class in the state (quotes tracked), the next
// state, what leaving the old state does, and what the new state does with the character.
void ScannerStep(RunState& run);

// Ends the run when a line needs a label entry and the table has none left; between lines, when
// none is left for the next line. The message gives the number the next label would get.
[[noreturn]] void StopAtLabelLimit(ListingState& listing, const LabelTable& labels,
                                   SourceLine line);

}  // namespace asm88
