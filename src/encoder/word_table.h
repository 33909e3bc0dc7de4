#pragma once

// Words of up to eight characters as integers, and a hash table that finds them: how the encoder
// looks up mnemonics, registers and keywords.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace asm88::encoder {

// A word of one to eight characters packed into one integer, first character
// highest, so that words are compared as integers. 0 for every other text:
// empty, longer, or holding a NUL; it names nothing.
constexpr std::uint64_t WordKey(std::string_view word) {
  if (word.empty() || word.size() > 8) return 0;
  std::uint64_t key = 0;
  for (char c : word) {
    if (c == '\0') return 0;
    key = key << 8 | static_cast<unsigned char>(c);
  }
  return key;
}

// A hash table from words to small numbers (their index in some list),
// filled when the program is compiled. Open addressing, at most half full:
// finding a word costs a multiplication and about one comparison.
template <std::size_t Slots>
class WordTable {
  static_assert(std::has_single_bit(Slots) && Slots >= 2);

 public:
  static constexpr int NotFound = -1;

  constexpr void Add(std::string_view word, std::uint8_t value) {
    const std::uint64_t key = WordKey(word);
    if (key == 0) throw "a word of one to eight characters";
    if (2 * (Used + 1) > Slots) throw "a word table at most half full";
    std::size_t slot = SlotOf(key);
    for (; Keys[slot] != 0; slot = (slot + 1) % Slots) {
      if (Keys[slot] == key) throw "a word entered twice";
    }
    Keys[slot] = key;
    Values[slot] = value;
    ++Used;
  }

  constexpr int Find(std::uint64_t key) const {
    // Key 0 stops at the first empty slot without matching.
    for (std::size_t slot = SlotOf(key); Keys[slot] != 0; slot = (slot + 1) % Slots) {
      if (Keys[slot] == key) return Values[slot];
    }
    return NotFound;
  }

 private:
  static constexpr std::size_t SlotOf(std::uint64_t key) {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> (64 - std::countr_zero(Slots)));
  }

  std::uint64_t Keys[Slots] = {};
  std::uint8_t Values[Slots] = {};
  std::size_t Used = 0;
};

}  // namespace asm88::encoder
