#pragma once

// The service that encodes instruction statements, as statement assembly calls it, and its
// result; the program's service is the encoder.

#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "common/types.h"
#include "encoder/line_assembler.h"

namespace asm88 {

// What the line-assembly service makes of a statement: its bytes, its bytes with the operand size
// it had to assume, or an error, with nothing stored.
struct EncodedBytes {
  std::uint16_t Count;
};
struct EncodedWithWarning {
  std::uint16_t Count;
  AssumedSize Assumed;
};
struct EncoderError {
  std::uint8_t Code;  // one of the encoder's error codes
};
using ServiceResult = std::variant<EncodedBytes, EncodedWithWarning, EncoderError>;

// The one call by which instruction statements are encoded. The statement is
// upper case, trimmed, at most 80 characters; the bytes go to objectCode from
// `index` on and never beyond its end.
class LineAssemblyService {
 public:
  virtual ~LineAssemblyService() = default;
  virtual ServiceResult AssembleLine(std::string_view statement, std::uint16_t location,
                                     std::span<std::uint8_t> objectCode, std::uint16_t index) = 0;
};

// The service as the program uses it: our own 8088 encoder, whose result it reads as one of the
// three. The encoder gives a warning only with bytes; should it give one with an error, the
// warning would win, its bytes standing.
class EncoderService : public LineAssemblyService {
 public:
  ServiceResult AssembleLine(std::string_view statement, std::uint16_t location,
                             std::span<std::uint8_t> objectCode, std::uint16_t index) override {
    encoder::LineResult result = encoder::AssembleLine(statement, location, objectCode, index);
    if (result.WarningCode != encoder::NoWarning) {
      return EncodedWithWarning{result.ByteCount, result.WarningCode == encoder::ByteAssumed
                                                      ? AssumedSize::Byte
                                                      : AssumedSize::Word};
    }
    if (result.ErrorCode != encoder::NoError) return EncoderError{result.ErrorCode};
    return EncodedBytes{result.ByteCount};
  }
};

}  // namespace asm88
