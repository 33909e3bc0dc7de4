#pragma once

#include <cstdint>

#include "assembly/statement.h"
#include "labels/pending_table.h"

namespace asm88 {

struct RunState;

// A statement rebuilt from its kept text with the values its labels have now.
struct RebuiltStatement {
  StatementBuffer Text{};  // positions 1 to Length
  std::uint16_t Length = 0;
  bool AllLabelsKnown = true;  // no reference is left with a placeholder
  bool TooLong = false;        // the digits would not fit 80 positions
};

// Reads the entry's kept text (up to its CR) with the scanner's line syntax, so that it finds
// exactly the references the scanner found, and puts in each the value its label has now. Only
// the entry's TextPosition, Location and LineLabel are read.
RebuiltStatement RebuildStatement(const RunState& run, const PendingEntry& entry,
                                  Placeholders placeholders = Placeholders::Wide);

// The label at `labelIndex` has just got its value: every statement waiting for it is rebuilt
// from its kept text and assembled again at its old location.
void ResolvePending(RunState& run, EntryIndex labelIndex);

}  // namespace asm88
