#include "listing/messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

// What the frames rely on, for a message added to the catalogue.
TEST(MessageCatalogue, EveryMessageHasItsOwnTextAndAFrameThatFitsItsKind) {
  std::set<std::string_view> texts;
  for (const Message& message : MessageCatalogue()) {
    std::string text(message.Text);
    if (!message.Text.empty()) {
      EXPECT_TRUE(texts.insert(message.Text).second) << text;
    }
    bool limitFrame = message.Shape == Frame::LimitRow || message.Shape == Frame::OpenLimitRow;
    EXPECT_EQ(message.Kind == MessageKind::Limit, limitFrame) << text;
    // Only a statement's message row can be a warning's "---- ... ----".
    if (message.Kind == MessageKind::Warning) {
      EXPECT_EQ(message.Shape, Frame::Statement) << text;
    }
    // The part these frames show in the normal attribute is the value the text ends with.
    if (message.Shape == Frame::LabelReport || message.Shape == Frame::StatementReport) {
      EXPECT_TRUE(message.Text.ends_with(">")) << text;
    }
  }
}

TEST(MessageText, FillsTheValuesInOrder) {
  EXPECT_EQ(MessageText(MessageId::UnknownLabelUsed, {"7", "0105", "JMP %X"}),
            "UNKNOWN LABEL USED IN LINE 7 AT 0105:  JMP %X");
  EXPECT_EQ(MessageText(MessageId::RunTimeError, {"2", "OPEN", "A.ASM", "No such file"}),
            "RUN-TIME ERROR 2: CANNOT OPEN A.ASM - No such file");
  EXPECT_EQ(MessageText(MessageId::LabelExpected), "LABEL EXPECTED");
}

TEST(ShowMessage, CountsErrorsOnly) {
  testing::Harness h;
  ListingState listing(h.Display, *h.Keys, nullptr);
  ShowStatementMessage(listing, MessageId::WordAssumed, 3, {});
  ShowMessage(listing, MessageId::UnknownLabel, 0, {"X       "});
  ShowMessage(listing, MessageId::Incomplete, 0, {"A.COM"});
  EXPECT_EQ(listing.ErrorCount, 0);
  ShowStatementMessage(listing, MessageId::UnknownInstruction, 3, {});
  ShowMessage(listing, MessageId::DuplicateLabel, 4, {"X       "});
  EXPECT_EQ(listing.ErrorCount, 2);
  // A message below a statement or a line first ends that line's row.
  EXPECT_EQ(h.ScreenLines(), (std::vector<std::string>{
                                 "---- B/W EXPECTED - WORD ASSUMED  (LINE 3) ----",
                                 "**** UNKNOWN LABEL:  X        ****",
                                 "**** A.COM IS INCOMPLETE ****",
                                 "",
                                 "**** UNKNOWN INSTRUCTION  (LINE 3) ****",
                                 "",
                                 "**** DUPLICATE LABEL: X        ****",
                             }));
}

}  // namespace
}  // namespace asm88
