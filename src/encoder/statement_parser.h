#pragma once

// The statement parser of the encoder, and the words it knows (registers, prefixes, operand
// keywords, mnemonics), which the editors' highlighting is made from.

#include <cstdint>
#include <span>
#include <string_view>

#include "encoder/instruction_forms.h"
#include "encoder/operand.h"

namespace asm88::encoder {

// A statement taken apart: its prefixes, its mnemonic and typed operands.
struct ParsedStatement {
  std::uint8_t ErrorCode = 0;            // 1 or 2 when the text does not parse
  std::uint8_t Prefixes[3] = {0, 0, 0};  // prefix bytes in the order written
  std::uint8_t PrefixCount = 0;
  std::uint8_t OperandSegmentPrefix = 0;    // override written in a memory operand; 0: none
  const MnemonicEntry* Mnemonic = nullptr;  // nullptr: prefixes alone
  Operand Operands[MaxOperands];
  std::uint8_t OperandCount = 0;
};

ParsedStatement ParseStatement(std::string_view text);

// The words of the operand syntax besides the mnemonics (AllMnemonics), for what shows the
// language, such as the editors' highlighting: the registers, the prefixes, and the keywords of
// distance and size.
std::span<const std::string_view> RegisterNames();
std::span<const std::string_view> PrefixNames();
std::span<const std::string_view> OperandKeywords();

}  // namespace asm88::encoder
