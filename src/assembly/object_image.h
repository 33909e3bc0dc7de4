#pragma once

// The object code of a run as statement assembly builds it, with the location counter and the
// bounds of the image that PATHNAME.COM is written from.

#include <array>
#include <cstdint>

namespace asm88 {

// The byte for location L at index L, locations 0 to 500Fh.
constexpr int ObjectCodeSize = 0x5010;
// A line must start below this location.
constexpr std::uint16_t ObjectCodeLimit = 0x5000;

struct ObjectImage {
  std::array<std::uint8_t, ObjectCodeSize> Code{};  // 00h where no statement stores
  std::uint16_t Location = 0x0100;                  // where the next statement starts
  std::uint16_t Highest = 0;                        // the end of the image so far
  std::uint16_t StartOffset = 0xFFFF;               // the lowest .ORG; FFFFh: none
  // A statement assembled again is encoded here first: only when it fits its room are its bytes
  // copied into the code.
  std::array<std::uint8_t, ObjectCodeSize> ReassemblyScratch{};
};

}  // namespace asm88
