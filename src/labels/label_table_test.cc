// The label table on its own: lookups and insertions by name, and its limit.
#include "labels/label_table.h"

#include <gtest/gtest.h>

#include <string>

#include "driver/run_state.h"
#include "platform/run_stop.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

class LabelTable : public ::testing::Test {
 protected:
  LabelTable() : Run(H.MakePlatform()) {}

  // Adds the name where FindLabel says it belongs; gives its index.
  std::int16_t Add(const std::string& name, bool defined = true, std::uint16_t value = 0) {
    LabelLookup found = FindLabel(Run, MakeName(name));
    EXPECT_EQ(found.Index, Run.NextLabelIndex) << name << " is there already";
    AddLabel(Run, MakeName(name), defined, value, found.Slot);
    return found.Index;
  }
  EntryIndex Find(const std::string& name) { return FindLabel(Run, MakeName(name)).Index; }

  testing::Harness H;
  RunState Run;
};

TEST_F(LabelTable, AnEmptyTableGivesTheFirstIndex) {
  EXPECT_EQ(FindLabel(Run, MakeName("ANY")).Index, 1);
  Add("ANY", true, 0x1234);
  EXPECT_EQ(Run.NextLabelIndex, 2);
  EXPECT_EQ(Find("ANY"), 1);
  EXPECT_EQ(Run.LabelTable[1].Value, 0x1234);
  EXPECT_EQ(Run.LabelTable[1].FirstPending, NoEntry);
}

TEST_F(LabelTable, EntriesKeepTheirOrderOfArrivalAndEveryNameIsFoundAgain) {
  EXPECT_EQ(Add("ABC"), 1);
  EXPECT_EQ(Add("ABD"), 2);
  EXPECT_EQ(Add("AB"), 3);
  EXPECT_EQ(Add("ABCA"), 4);
  EXPECT_EQ(Find("ABC"), 1);
  EXPECT_EQ(Find("ABD"), 2);
  EXPECT_EQ(Find("AB"), 3);
  EXPECT_EQ(Find("ABCA"), 4);
  EXPECT_EQ(Find("ABE"), 5);
  EXPECT_EQ(Find("A"), 5);
}

TEST_F(LabelTable, NamesKeepTheirCaseTheirEightCharactersAndEveryByte) {
  Add("Z");
  Add("\x80");
  Add("\x80\x80");
  EXPECT_EQ(Find("\x80"), 2);
  EXPECT_EQ(Find("\x80\x80"), 3);
  Add("next");
  EXPECT_EQ(Find("NEXT"), Run.NextLabelIndex);
  Add("LABEL123X");
  EXPECT_EQ(Find("LABEL123Y"), Find("LABEL123"));
}

// A full table of names that differ only in their last characters, in sorted order and in the
// reverse: each is found at its own index, and no absent neighbour is taken for one of them.
TEST_F(LabelTable, AFullTableOfSimilarNamesFindsEachOne) {
  for (bool reverse : {false, true}) {
    RunState run(H.MakePlatform());
    auto name = [reverse](int n) {
      std::string text = "B";
      text += std::to_string(10000 + (reverse ? LabelTableSize - n : n)).substr(1);
      return MakeName(text);
    };
    for (int n = 1; n < LabelTableSize; ++n) {
      LabelLookup found = FindLabel(run, name(n));
      ASSERT_EQ(found.Index, run.NextLabelIndex) << n;
      AddLabel(run, name(n), true, static_cast<std::uint16_t>(n), found.Slot);
    }
    for (int n = 1; n < LabelTableSize; ++n) {
      EntryIndex index = FindLabel(run, name(n)).Index;
      ASSERT_EQ(index, n);
      EXPECT_EQ(run.LabelTable[index].Value, n);
    }
    EXPECT_EQ(FindLabel(run, MakeName("B9999")).Index, run.NextLabelIndex);
    EXPECT_EQ(FindLabel(run, MakeName("B0000")).Index, run.NextLabelIndex);
  }
}

TEST_F(LabelTable, AnEntryBeyondTheLastEndsTheRunAtItsLimit) {
  Run.NextLabelIndex = LabelTableSize + 1;
  LabelLookup found = FindLabel(Run, MakeName("ONE"));
  try {
    AddLabel(Run, MakeName("ONE"), true, 0, found.Slot);
    FAIL() << "the run went on";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.ExitStatus, LimitStatus);
  }
  EXPECT_NE(H.ScreenText().find("##### TOO MANY LABELS USED: 1201 LABELS #####"), std::string::npos)
      << H.ScreenText();
}

}  // namespace
}  // namespace asm88
