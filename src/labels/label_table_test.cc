// The label table on its own: lookups and insertions in its name tree, and its limit.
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
    AddLabel(Run, MakeName(name), defined, value, found.GoLeft, found.Parent);
    return found.Index;
  }
  std::int16_t Find(const std::string& name) { return FindLabel(Run, MakeName(name)).Index; }

  testing::Harness H;
  RunState Run;
};

TEST_F(LabelTable, AnEmptyTableGivesTheFirstIndexAndNoParent) {
  LabelLookup found = FindLabel(Run, MakeName("ANY"));
  EXPECT_EQ(found.Index, 1);
  EXPECT_EQ(found.Parent, None);
  EXPECT_FALSE(found.GoLeft);
  Add("ANY", true, 0x1234);
  EXPECT_EQ(Run.NextLabelIndex, 2);
  EXPECT_EQ(Find("ANY"), 1);
  EXPECT_EQ(Run.LabelTable[1].Value, 0x1234);
  EXPECT_EQ(Run.LabelTable[1].FirstPending, None);
}

TEST_F(LabelTable, EntriesKeepTheirOrderOfArrivalAndHangInTheTreeByName) {
  EXPECT_EQ(Add("ABC"), 1);
  EXPECT_EQ(Add("ABD"), 2);
  EXPECT_EQ(Add("AB"), 3);  // a name sorts before every longer name it begins
  EXPECT_EQ(Add("ABCA"), 4);
  EXPECT_EQ(Run.LabelTable[1].Right, 2);
  EXPECT_EQ(Run.LabelTable[1].Left, 3);
  EXPECT_EQ(Run.LabelTable[2].Left, 4);
  for (const char* name : {"ABC", "ABD", "AB", "ABCA"}) EXPECT_LT(Find(name), 5) << name;
  EXPECT_EQ(Find("ABE"), 5);
}

TEST_F(LabelTable, NamesCompareByUnsignedCodeKeepTheirCaseAndEightCharacters) {
  Add("Z");
  Add("\x80");  // above every ASCII name, not below it
  EXPECT_EQ(Run.LabelTable[1].Right, 2);
  Add("next");
  EXPECT_EQ(Find("NEXT"), Run.NextLabelIndex);
  Add("LABEL123X");
  EXPECT_EQ(Find("LABEL123Y"), Find("LABEL123"));
}

TEST_F(LabelTable, AnEntryBeyondTheLastEndsTheRunAtItsLimit) {
  Run.NextLabelIndex = LabelTableSize + 1;
  LabelLookup found = FindLabel(Run, MakeName("ONE"));
  try {
    AddLabel(Run, MakeName("ONE"), true, 0, found.GoLeft, found.Parent);
    FAIL() << "the run went on";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.ExitStatus, 0);
  }
  EXPECT_NE(H.ScreenText().find("##### TOO MANY LABELS USED: 1201 LABELS #####"), std::string::npos)
      << H.ScreenText();
}

}  // namespace
}  // namespace asm88
