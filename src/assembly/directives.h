#pragma once

// The directives: .ORG, .DB and .DW, and "=", which gives the line's label a value.

#include "assembly/statement.h"

namespace asm88 {

// The longest item list a statement of 80 characters can give: a DW string makes two bytes of
// each character.
constexpr int DataBytesSize = 2 * StatementTextSize;

// A .DB or .DW whose repeat count uses a label still to come: how much it stores, and so where
// every later line lies, is not known in one pass.
bool RepeatCountWaits(const StatementText& statement);

// What the operands hold that is not understood is an error of the result: told in first
// assembly (a fault that depends on labels still to come only once they are known), left to the
// caller when assembled again. The directive still has its effect.
StatementResult AssembleDirective(const StatementParts& parts,
                                  const StatementCall& call);  // .ORG .DB .DW
StatementResult AssignEquate(const StatementParts& parts,
                             const StatementCall& call);  // LABEL = value

}  // namespace asm88
