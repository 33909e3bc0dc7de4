// The label table on its own: lookups and insertions by name, and its limit.
#include "labels/label_table.h"

#include <gtest/gtest.h>

#include <string>

namespace asm88 {
namespace {

class Labels : public ::testing::Test {
 protected:
  // Adds the name where FindLabel says it belongs; gives its index.
  EntryIndex Add(const std::string& name, bool defined = true, std::uint16_t value = 0) {
    LabelLookup found = FindLabel(Table, MakeName(name));
    EXPECT_EQ(found.Index, NoEntry) << name << " is there already";
    return AddLabel(Table, MakeName(name), defined, value, found.Slot);
  }
  EntryIndex Find(const std::string& name) { return FindLabel(Table, MakeName(name)).Index; }

  LabelTable Table;
};

TEST_F(Labels, AnEmptyTableHoldsNoName) {
  EXPECT_EQ(Find("ANY"), NoEntry);
  EntryIndex any = Add("ANY", true, 0x1234);
  EXPECT_EQ(Table.Count, 1);
  EXPECT_EQ(Find("ANY"), any);
  EXPECT_EQ(Table.Entries[any].Value, 0x1234);
  EXPECT_EQ(Table.Entries[any].FirstPending, NoEntry);
}

TEST_F(Labels, EntriesKeepTheirOrderOfArrivalAndEveryNameIsFoundAgain) {
  const char* names[] = {"ABC", "ABD", "AB", "ABCA"};
  for (const char* name : names) Add(name);
  ASSERT_EQ(Table.InOrder().size(), 4u);
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(Table.InOrder()[n].Name, MakeName(names[n])) << n;
    EXPECT_EQ(&Table.Entries[Find(names[n])], &Table.InOrder()[n]) << names[n];
  }
  EXPECT_EQ(Find("ABE"), NoEntry);
  EXPECT_EQ(Find("A"), NoEntry);
}

TEST_F(Labels, NamesKeepTheirCaseTheirEightCharactersAndEveryByte) {
  Add("Z");
  EntryIndex high = Add("\x80");
  EntryIndex twice = Add("\x80\x80");
  EXPECT_EQ(Find("\x80"), high);
  EXPECT_EQ(Find("\x80\x80"), twice);
  Add("next");
  EXPECT_EQ(Find("NEXT"), NoEntry);
  Add("LABEL123X");
  EXPECT_EQ(Find("LABEL123Y"), Find("LABEL123"));
}

TEST_F(Labels, DefinitionsAndEquatesGiveValues) {
  EntryIndex later = Add("LATER", false);
  EXPECT_FALSE(Table.Entries[later].Known());
  GiveEquateValue(Table, later, 0x0010, true);
  EXPECT_TRUE(Table.Entries[later].Defined);
  EXPECT_FALSE(Table.Entries[later].Known());  // provisional
  DefineLabel(Table, later, 0x0105);
  EXPECT_TRUE(Table.Entries[later].Known());
  EXPECT_EQ(Table.Entries[later].Value, 0x0105);
}

// A full table of names that differ only in their last characters, in sorted order and in the
// reverse: each is found at its own entry, no absent neighbour is taken for one of them, and
// the table takes no more.
TEST(LabelTableLimit, AFullTableOfSimilarNamesFindsEachOneAndTakesNoMore) {
  for (bool reverse : {false, true}) {
    LabelTable table;
    auto name = [reverse](int n) {
      std::string text = "B";
      text += std::to_string(10000 + (reverse ? LabelTableSize - n : n)).substr(1);
      return MakeName(text);
    };
    for (int n = 0; n < LabelTableSize; ++n) {
      LabelLookup found = FindLabel(table, name(n));
      ASSERT_EQ(found.Index, NoEntry) << n;
      ASSERT_NE(AddLabel(table, name(n), true, static_cast<std::uint16_t>(n), found.Slot), NoEntry);
    }
    for (int n = 0; n < LabelTableSize; ++n) {
      EntryIndex index = FindLabel(table, name(n)).Index;
      ASSERT_NE(index, NoEntry) << n;
      EXPECT_EQ(&table.Entries[index], &table.InOrder()[n]);
      EXPECT_EQ(table.Entries[index].Value, n);
    }
    EXPECT_EQ(FindLabel(table, MakeName("B9999")).Index, NoEntry);
    LabelLookup more = FindLabel(table, MakeName("MORE"));
    EXPECT_EQ(AddLabel(table, MakeName("MORE"), true, 0, more.Slot), NoEntry);
    EXPECT_EQ(table.Count, LabelTableSize);
    EXPECT_EQ(FindLabel(table, MakeName("MORE")).Index, NoEntry);
  }
}

}  // namespace
}  // namespace asm88
