#pragma once

#include <array>
#include <cstdint>

namespace asm88 {

struct RunState;

// A statement as statement assembly takes it: at most 80 characters, at positions 1 to 80.
constexpr int StatementTextSize = 80;
using StatementBuffer = std::array<char, StatementTextSize + 1>;

// The object code buffer statement assembly stores into: the byte for location L at index L,
// locations 0 to 500Fh.
constexpr int ObjectCodeSize = 0x5010;

// What the line-assembly service assumed about an operand's size (its warning); the bytes stand.
enum class AssumedSize : std::uint8_t { NotAssumed, Byte, Word };

// One call of statement assembly.
struct StatementCall {
  char* Text;  // positions 1 to Length, as written; an instruction is upper-cased in place
  std::uint16_t Length;
  std::uint16_t& Location;   // where the statement starts; advanced by the bytes kept
  std::uint16_t LineNumber;  // shown in messages
  bool FirstAssembly;        // false: assembled again while a later line is being read
  // The label a "=" statement gives its value to: the label field of the statement's own line
  // (-1: the line has none).
  std::int16_t EquateLabel;
  // Every label reference had its value. When not, a re-assembly stays quiet about a branch out
  // of reach (the statement will be assembled again), and a "=" gives its label a provisional
  // value only.
  bool AllLabelsKnown;
};

// Assembles one statement: "." and "=" statements are directives, every other statement goes
// to the line-assembly service. Gives the operand size the service assumed.
AssumedSize AssembleStatement(RunState& run, const StatementCall& call);

}  // namespace asm88
