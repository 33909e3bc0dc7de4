#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "encoder/line_assembler.h"

namespace asm88 {

// The one call by which instruction statements are encoded. The statement is
// upper case, trimmed, at most 80 characters; the bytes go to objectCode from
// `index` on and never beyond its end.
class LineAssemblyService {
 public:
  virtual ~LineAssemblyService() = default;
  virtual encoder::LineResult AssembleLine(std::string_view statement, std::uint16_t location,
                                           std::span<std::uint8_t> objectCode,
                                           std::uint16_t index) = 0;
};

// The service as the program uses it: our own 8088 encoder.
class EncoderService : public LineAssemblyService {
 public:
  encoder::LineResult AssembleLine(std::string_view statement, std::uint16_t location,
                                   std::span<std::uint8_t> objectCode,
                                   std::uint16_t index) override {
    return encoder::AssembleLine(statement, location, objectCode, index);
  }
};

}  // namespace asm88
