#include "encoder/word_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace asm88::encoder {
namespace {

using namespace std::string_view_literals;

TEST(EncoderWordTable, KeysAreDistinctForEveryWordAndZeroForWhatNamesNothing) {
  std::set<std::uint64_t> keys;
  const std::vector<std::string_view> words = {
      "A",      "B", "AB", "BA",       "AAA",      "AL",       "AX",   "MOV", "MOVSB",
      "LOOPNE", "0", "00", "12345678", "12345679", "ZZZZZZZZ", "\x80", "\xFF"};
  for (std::string_view w : words) {
    std::uint64_t key = WordKey(w);
    EXPECT_NE(key, 0u) << w;
    EXPECT_TRUE(keys.insert(key).second) << w << " has the key of another word";
  }
  for (std::string_view w : {""sv, "123456789"sv, "\0"sv, "A\0"sv, "\0A"sv, "MOV\0AX"sv}) {
    EXPECT_EQ(WordKey(w), 0u) << w.size();
  }
}

// Enough words to fill half the table makes slots collide: each word must
// still be found with its own value, and no other word found at all.
TEST(EncoderWordTable, EveryWordEnteredIsFoundAndNoOther) {
  std::vector<std::string> entered, others;
  for (char a = 'A'; a <= 'H'; ++a) {
    for (char b = 'A'; b <= 'H'; ++b) (b % 2 == 0 ? entered : others).push_back({a, b});
  }
  WordTable<64> table;
  for (std::size_t i = 0; i < entered.size(); ++i) {
    table.Add(entered[i], static_cast<std::uint8_t>(i + 100));
  }
  for (std::size_t i = 0; i < entered.size(); ++i) {
    EXPECT_EQ(table.Find(WordKey(entered[i])), static_cast<int>(i + 100)) << entered[i];
  }
  for (const std::string& w : others) EXPECT_EQ(table.Find(WordKey(w)), table.NotFound) << w;
  EXPECT_EQ(table.Find(0), table.NotFound);
  EXPECT_EQ(table.Find(WordKey("AAA")), table.NotFound);
}

// Tables are built when the program is compiled; a mistake in one is a
// build error, which a constant expression shows here.
constexpr bool Builds(std::initializer_list<std::string_view> words) {
  WordTable<4> table;
  std::uint8_t value = 0;
  for (std::string_view w : words) table.Add(w, value++);
  return table.Find(WordKey(*words.begin())) == 0;
}
static_assert(Builds({"AL", "AH"}));

TEST(EncoderWordTable, AWrongEntryIsRefused) {
  // Thrown at run time here, the same checks stop the build of a constant table.
  EXPECT_ANY_THROW(Builds({"AL", "AL"}));
  EXPECT_ANY_THROW(Builds({"AL", "AH", "BL"}));  // more than half full
  EXPECT_ANY_THROW(Builds({"ABCDEFGHI"}));
  EXPECT_ANY_THROW(Builds({""}));
}

}  // namespace
}  // namespace asm88::encoder
