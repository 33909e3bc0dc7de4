// The forward-reference table on its own: which entry a reference takes, the chains of the
// labels, and taking back the references of a line.
#include "labels/pending_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/run_state.h"
#include "platform/run_stop.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

class PendingTable : public ::testing::Test {
 protected:
  PendingTable() : Run(H.MakePlatform()) {
    for (const char* name : {"A", "B"}) {
      LabelLookup found = FindLabel(Run, MakeName(name));
      AddLabel(Run, MakeName(name), false, 0, found.Slot);
    }
  }

  // A reference of the current line to label `label`, as the scanner records it.
  std::int16_t Refer(std::int16_t label, std::uint16_t location) {
    EntryIndex n = AllocatePending(Run, location, 0, Run.SourceTextStart);
    ChainPending(Run, label, n);
    Run.Pass.LinePendingRefs[++Run.Pass.LinePendingCount] = n;
    return n;
  }

  std::vector<EntryIndex> Chain(EntryIndex label) {
    std::vector<EntryIndex> chain;
    for (EntryIndex n = Run.LabelTable[label].FirstPending; n != NoEntry;
         n = Run.PendingTable[n].Next) {
      chain.push_back(n);
    }
    return chain;
  }

  testing::Harness H;
  RunState Run;
};

TEST_F(PendingTable, AReferenceTakesTheLowestFreeEntryAndItsLine) {
  Run.LineNumber = 7;
  EXPECT_EQ(Refer(1, 0x0105), 1);
  EXPECT_EQ(Refer(1, 0x0105), 2);
  EXPECT_EQ(Refer(2, 0x0105), 3);
  const PendingEntry& entry = Run.PendingTable[1];
  EXPECT_TRUE(entry.InUse);
  EXPECT_EQ(entry.Line, 7);
  EXPECT_EQ(entry.Location, 0x0105);
  EXPECT_EQ(entry.ChainLabel, 1);
  FreePending(Run, 1);  // resolved
  EXPECT_EQ(Refer(2, 0x0200), 1);
  EXPECT_EQ(Run.PendingTable[1].Location, 0x0200);
  EXPECT_EQ(Refer(2, 0x0200), 4);
}

// Entries given back anywhere in a table that has been full: each new reference takes the
// lowest of them, also across the words of the free set.
TEST_F(PendingTable, AfterManyResolvedTheLowestFreeEntryIsStillTakenFirst) {
  for (int n = 1; n <= PendingTableSize; ++n) ASSERT_EQ(AllocatePending(Run, 0, 0, 1), n);
  for (int n : {999, 130, 64, 65, 1000, 2}) FreePending(Run, static_cast<EntryIndex>(n));
  for (int n : {2, 64, 65, 130, 999, 1000}) EXPECT_EQ(AllocatePending(Run, 0, 0, 1), n);
  EXPECT_THROW(AllocatePending(Run, 0x0100, 0, 1), RunStop);
}

TEST_F(PendingTable, AStatementCountsItsEntriesWaiting) {
  Run.SourceTextStart = 40;
  EntryIndex a = Refer(1, 0x0100);
  EntryIndex b = Refer(2, 0x0100);
  Refer(1, 0x0100);
  EXPECT_EQ(StatementWaiting(Run, 40), 3);
  FreePending(Run, a);
  FreePending(Run, a);  // given back once only
  EXPECT_EQ(StatementWaiting(Run, 40), 2);
  FreePending(Run, b);
  EXPECT_EQ(StatementWaiting(Run, 40), 1);
  DiscardLinePending(Run);
  EXPECT_EQ(StatementWaiting(Run, 40), 0);
}

TEST_F(PendingTable, AChainListsItsReferencesInTheOrderMet) {
  Refer(1, 0x0100);
  Refer(2, 0x0100);
  Refer(1, 0x0103);
  Refer(1, 0x0106);
  EXPECT_EQ(Chain(1), (std::vector<EntryIndex>{1, 3, 4}));
  EXPECT_EQ(Chain(2), (std::vector<EntryIndex>{2}));
}

TEST_F(PendingTable, TakingBackALinesReferencesLeavesTheOthersChained) {
  Refer(1, 0x0100);
  Refer(2, 0x0100);
  Run.Pass.LinePendingCount = 0;  // the next line
  EntryIndex first = Refer(1, 0x0103);
  Refer(2, 0x0103);
  Refer(1, 0x0103);
  Run.Pass.LinePendingCount = 0;
  Refer(1, 0x0106);
  // Back to the middle line, which turns out malformed.
  Run.Pass.LinePendingCount = 3;
  for (int i = 1; i <= 3; ++i) {
    Run.Pass.LinePendingRefs[i] = static_cast<EntryIndex>(first + i - 1);
  }
  DiscardLinePending(Run);
  EXPECT_EQ(Chain(1), (std::vector<EntryIndex>{1, 6}));
  EXPECT_EQ(Chain(2), (std::vector<EntryIndex>{2}));
  for (EntryIndex n = first; n < first + 3; ++n) EXPECT_FALSE(Run.PendingTable[n].InUse) << n;
  EXPECT_EQ(Run.Pass.LinePendingCount, 0);
  // The chains go on from their last entries.
  Run.Pass.LinePendingCount = 0;
  Refer(2, 0x0109);
  Refer(1, 0x0109);
  EXPECT_EQ(Chain(1), (std::vector<EntryIndex>{1, 6, static_cast<EntryIndex>(first + 1)}));
  EXPECT_EQ(Chain(2), (std::vector<EntryIndex>{2, first}));
}

TEST_F(PendingTable, AFullTableEndsTheRunAtItsLimit) {
  for (int n = 1; n <= PendingTableSize; ++n) AllocatePending(Run, 0x0100, 0, 1);
  EXPECT_THROW(AllocatePending(Run, 0x0100, 0, 1), RunStop);
  EXPECT_NE(H.ScreenText().find("##### TOO MANY FORWARD REFERENCES WAITING: MAXIMUM IS 1000 #####"),
            std::string::npos)
      << H.ScreenText();
}

}  // namespace
}  // namespace asm88
