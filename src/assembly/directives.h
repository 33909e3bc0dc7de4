#pragma once

#include "assembly/statement.h"

namespace asm88 {

// The longest item list a statement of 80 characters can give: a DW string makes two bytes of
// each character.
constexpr int DataBytesSize = 2 * StatementTextSize;

// A ".ORG" statement, in any case of its letters.
bool IsOrgDirective(const char* text, std::uint16_t length);

void AssembleDirective(RunState& run, const StatementCall& call);  // .ORG .DB .DW
void AssignEquate(RunState& run, const StatementCall& call);       // LABEL = value

}  // namespace asm88
