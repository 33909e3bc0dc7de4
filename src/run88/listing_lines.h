#pragma once

// The source lines of a program as its asm88 listing (PROG.DMP, written with -O) shows them,
// by the offset each statement's bytes have when DOS has loaded the program at 0100h.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace asm88::run88 {

class ListingLines {
 public:
  // The lines of `listing`, or none with the reason when it is no asm88 listing or not the
  // listing of `image` (its bytes or its length differ: the program was assembled again).
  static std::optional<ListingLines> Read(const std::string& listing,
                                          std::span<const std::uint8_t> image, std::string& why);

  // The line of the statement at `offset` of the program's segment; null when none.
  const std::string* LineAt(std::uint16_t offset) const;

 private:
  std::vector<std::string> Lines;
  std::vector<std::int32_t> LineOfOffset;
};

}  // namespace asm88::run88
