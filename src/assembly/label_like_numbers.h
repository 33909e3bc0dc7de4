#pragma once

// The warning of a bare number spelled like a label known by then, most likely a label without
// its "%".

#include <string>
#include <vector>

namespace asm88 {

struct LabelTable;
struct StatementAsRead;

// The bare numbers of the statement being read that are spelled exactly like a label known by
// now (defined, or referred to with "%"): most likely a label whose "%" was forgotten, as in
// JMP F14 for JMP %F14. Each word once, as written, in the order of the statement. Only words
// the statement reads as numbers count: not the mnemonic, a prefix or a directive's keyword, not
// the B of a byte size, nothing in quotes or in a label reference.
std::vector<std::string> LabelLikeNumbers(const LabelTable& labels, const StatementAsRead& asRead);

}  // namespace asm88
