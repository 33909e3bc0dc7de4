#pragma once

// The 8088 line assembler: one instruction statement into its bytes, with the error and warning
// codes it gives.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace asm88::encoder {

// Error codes, first found wins in this order.
enum : std::uint8_t {
  NoError = 0,
  UnknownInstruction = 1,
  InvalidOperandFormat = 2,
  OperandsCannotBeMatched = 3,
  BranchOutOfRange = 4,
  // The bytes would not fit in objectCode; the caller's limits keep this from
  // happening, but nothing is ever written past the buffer.
  NoRoomForBytes = 5,
};

// Warning codes: the bytes are valid, the operand size was assumed.
enum : std::uint8_t {
  NoWarning = 0,
  ByteAssumed = 1,
  WordAssumed = 2,
};

struct LineResult {
  std::uint8_t ErrorCode = NoError;
  std::uint8_t WarningCode = NoWarning;
  std::uint16_t ByteCount = 0;
};

// Encodes one 8088 instruction statement (upper case, trimmed, at most 80
// characters) whose first byte will stand at `location`. The bytes go to
// objectCode[index], objectCode[index + 1], ...; nothing is ever written at or
// beyond objectCode.size(). With an error and no warning ByteCount is 0.
LineResult AssembleLine(std::string_view statement, std::uint16_t location,
                        std::span<std::uint8_t> objectCode, std::size_t index);

// No statement needs more bytes than this.
inline constexpr std::size_t MaxStatementBytes = 16;

// The encoding of one statement before it is stored: what AssembleLine
// stores, and which form of the table was used (-1: prefixes alone, or an error).
struct Encoding {
  LineResult Result;
  std::uint8_t Bytes[MaxStatementBytes] = {};
  int FormIndex = -1;
};

Encoding EncodeStatement(std::string_view statement, std::uint16_t location);

}  // namespace asm88::encoder
