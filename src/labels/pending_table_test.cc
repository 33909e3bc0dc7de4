// The forward-reference table on its own: which entry a reference takes, the chains of the
// labels, and taking back the references of a line.
#include "labels/pending_table.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace asm88 {
namespace {

class PendingTable : public ::testing::Test {
 protected:
  PendingTable() {
    for (const char* name : {"A", "B"}) {
      LabelLookup found = FindLabel(Labels, MakeName(name));
      AddLabel(Labels, MakeName(name), false, 0, found.Slot);
    }
  }

  EntryIndex Label(const char* name) { return FindLabel(Labels, MakeName(name)).Index; }

  // A reference of the line being read to label `name`, as the scanner records it.
  EntryIndex Refer(const char* name, std::uint16_t location, SourceLine line = 1) {
    return RecordReference(References, Labels, Label(name), location, line, NoEntry);
  }

  std::vector<EntryIndex> Chain(const char* name) {
    std::vector<EntryIndex> chain;
    for (EntryIndex n = Labels.Entries[Label(name)].FirstPending; n != NoEntry;
         n = References.Entries[n].Next) {
      chain.push_back(n);
    }
    return chain;
  }

  LabelTable Labels;
  ForwardReferences References;
};

TEST_F(PendingTable, AReferenceTakesTheLowestFreeEntryAndItsLine) {
  EXPECT_EQ(Refer("A", 0x0105, 7), 0);
  EXPECT_EQ(Refer("A", 0x0105, 7), 1);
  EXPECT_EQ(Refer("B", 0x0105, 7), 2);
  const PendingEntry& entry = References.Entries[0];
  EXPECT_TRUE(entry.InUse);
  EXPECT_EQ(entry.Line, 7);
  EXPECT_EQ(entry.Location, 0x0105);
  EXPECT_EQ(entry.ChainLabel, Label("A"));
  FreePending(References, 0);  // resolved
  EXPECT_EQ(Refer("B", 0x0200), 0);
  EXPECT_EQ(References.Entries[0].Location, 0x0200);
  EXPECT_EQ(Refer("B", 0x0200), 3);
}

// Entries given back anywhere in a table that has been full: each new reference takes the
// lowest of them, also across the words of the free set; the full table takes none.
TEST_F(PendingTable, AfterManyResolvedTheLowestFreeEntryIsStillTakenFirst) {
  for (int n = 0; n < PendingTableSize; ++n) ASSERT_EQ(AllocatePending(References, 0, 1, 1), n);
  for (int n : {998, 129, 63, 64, 999, 1}) FreePending(References, static_cast<EntryIndex>(n));
  for (int n : {1, 63, 64, 129, 998, 999}) EXPECT_EQ(AllocatePending(References, 0, 1, 1), n);
  EXPECT_EQ(AllocatePending(References, 0x0100, 1, 1), NoEntry);
}

TEST_F(PendingTable, AStatementCountsItsEntriesWaiting) {
  References.Text.Start = 40;
  EntryIndex a = Refer("A", 0x0100);
  EntryIndex b = Refer("B", 0x0100);
  Refer("A", 0x0100);
  EXPECT_EQ(StatementWaiting(References, 40), 3);
  FreePending(References, a);
  FreePending(References, a);  // given back once only
  EXPECT_EQ(StatementWaiting(References, 40), 2);
  FreePending(References, b);
  EXPECT_EQ(StatementWaiting(References, 40), 1);
  DiscardLinePending(References, Labels);
  EXPECT_EQ(StatementWaiting(References, 40), 0);
}

TEST_F(PendingTable, AChainListsItsReferencesInTheOrderMet) {
  Refer("A", 0x0100);
  Refer("B", 0x0100);
  Refer("A", 0x0103);
  Refer("A", 0x0106);
  EXPECT_EQ(Chain("A"), (std::vector<EntryIndex>{0, 2, 3}));
  EXPECT_EQ(Chain("B"), (std::vector<EntryIndex>{1}));
}

TEST_F(PendingTable, TakingBackALinesReferencesLeavesTheOthersChained) {
  Refer("A", 0x0100);
  Refer("B", 0x0100);
  BeginLine(References);
  EntryIndex first = Refer("A", 0x0103);
  Refer("B", 0x0103);
  Refer("A", 0x0103);
  const LineReferences middle = References.ThisLine;
  BeginLine(References);
  Refer("A", 0x0106);
  // Back to the middle line, which turns out malformed.
  References.ThisLine = middle;
  DiscardLinePending(References, Labels);
  EXPECT_EQ(References.ThisLine.Count, 0);
  EXPECT_EQ(Chain("A"), (std::vector<EntryIndex>{0, 5}));
  EXPECT_EQ(Chain("B"), (std::vector<EntryIndex>{1}));
  for (EntryIndex n = first; n < first + 3; ++n) EXPECT_FALSE(References.Entries[n].InUse) << n;
  // The chains go on from their last entries.
  BeginLine(References);
  Refer("B", 0x0109);
  Refer("A", 0x0109);
  EXPECT_EQ(Chain("A"), (std::vector<EntryIndex>{0, 5, static_cast<EntryIndex>(first + 1)}));
  EXPECT_EQ(Chain("B"), (std::vector<EntryIndex>{1, first}));
}

// The first assembly of a line tells each of its references what they keep, and a line with
// references keeps its statement: the next line's kept text starts after it.
TEST_F(PendingTable, ALineWithReferencesKeepsItsTextAndItsFirstAssembly) {
  BeginLine(References);
  for (char c : std::string_view(" NOP\r")) References.Text.Keep(c);
  EndLine(References);
  EXPECT_EQ(References.Text.Start, 0);  // no reference: the text goes
  BeginLine(References);
  for (char c : std::string_view(" JMP %A\r")) References.Text.Keep(c);
  EntryIndex n = Refer("A", 0x0100);
  RecordFirstAssembly(References, 0x0103, AssumedSize::Word, true);
  EXPECT_EQ(References.Text.OfThisLine(), " JMP %A\r");
  EndLine(References);
  EXPECT_EQ(References.Text.Start, 8);
  EXPECT_EQ(References.Entries[n].TextPosition, 0);
  EXPECT_EQ(References.Entries[n].EndLocation, 0x0103);
  EXPECT_EQ(References.Entries[n].FirstAssumed, AssumedSize::Word);
  EXPECT_TRUE(References.Entries[n].FirstErrorShown);
}

}  // namespace
}  // namespace asm88
