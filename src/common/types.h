#pragma once

// Small types that several folders of the assembler share: the number of a source line, the
// index of a table entry, and the operand size an instruction was assumed to have.

#include <cstdint>

namespace asm88 {

// The number of a line of the source, counted from 1: wide enough that no source reaches its end,
// so that every number shown is right.
using SourceLine = std::uint64_t;

// An entry of the label table or of the table of forward references; links use NoEntry for none.
using EntryIndex = std::int16_t;
constexpr EntryIndex NoEntry = -1;

// What the line-assembly service assumed about an operand's size (its warning); the bytes stand.
enum class AssumedSize : std::uint8_t { NotAssumed, Byte, Word };

}  // namespace asm88
