#pragma once

// Re-assembly: a statement that waited for labels is rebuilt from its kept text with their values
// and assembled again at its old location.

#include <cstdint>
#include <optional>

#include "assembly/statement.h"
#include "labels/pending_table.h"

namespace asm88 {

// What re-assembly may change besides what a statement may: the forward references, which it
// resolves.
struct ReassemblyParts : StatementParts {
  ForwardReferences& References;
};

// A statement rebuilt from its kept text with the values its labels have now.
struct RebuiltStatement {
  StatementText Text;
  bool AllLabelsKnown = true;  // no reference is left with a placeholder
  bool TooLong = false;        // the digits would not fit 80 positions
};

// Where a statement to rebuild stands: its kept text, its location, and the label of its line's
// label field (which a "=" statement gives its value to).
struct RebuildSite {
  std::uint16_t TextPosition = 0;
  std::uint16_t Location = 0;
  EntryIndex LineLabel = NoEntry;
};

// Reads the statement's kept text (up to its CR) with the scanner's line syntax, so that it finds
// exactly the references the scanner found, and puts in each the value its label has now.
RebuiltStatement RebuildStatement(const LabelTable& labels, const KeptText& kept,
                                  const RebuildSite& site,
                                  Placeholders placeholders = Placeholders::Wide);

// Where a statement's byte form is rebuilt from.
struct ByteFormSource {
  const LabelTable& Labels;
  const KeptText& Kept;
  RebuildSite Site;
};

// The same statement with placeholders that fit a byte, which statement assembly tries should
// the encoder refuse the wide ones: only when its digits fit.
std::optional<RebuiltStatement> ByteForm(const ByteFormSource& source);

// After a "=" statement: when it gave the line's label a final value, the statements waiting for
// that label follow.
void PassOnEquate(const ReassemblyParts& parts, StatementKind kind, EntryIndex lineLabel);

// The label at `labelIndex` has just got its value: every statement waiting for it is rebuilt
// from its kept text and assembled again at its old location.
void ResolvePending(const ReassemblyParts& parts, EntryIndex labelIndex);

}  // namespace asm88
