#pragma once

// What the encoder's tests share: the bytes of an encoding as text.

#include <cstdint>
#include <string>
#include <string_view>

#include "encoder/line_assembler.h"

namespace asm88::encoder::testing {

// "B8 34 12" for the bytes of an encoding.
inline std::string HexBytes(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char Digits[] = "0123456789ABCDEF";
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    text += Digits[bytes[i] >> 4];
    text += Digits[bytes[i] & 15];
  }
  return text;
}

inline std::string HexBytes(const Encoding& e) {
  bool stored = e.Result.ErrorCode == NoError || e.Result.WarningCode != NoWarning;
  return stored ? HexBytes(e.Bytes, e.Result.ByteCount) : std::string();
}

}  // namespace asm88::encoder::testing
