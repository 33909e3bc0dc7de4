#include "listing/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "platform/run_stop.h"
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

// Each frame has one way in. Any other refuses the message before anything is shown, counted or
// delivered; its own shows it, a limit with exactly one line for standard error.
TEST(ShowMessage, EachFrameHasOneWayInAndTheOthersRefuseIt) {
  enum Way { Plain, OfAStatement, OfAReassembly, OfALimit };
  using Show = std::function<void(ListingState&, MessageId)>;
  const std::pair<Way, Show> ways[] = {
      {Plain, [](ListingState& l, MessageId id) { ShowMessage(l, id, 5, {"V"}); }},
      {OfAStatement,
       [](ListingState& l, MessageId id) {
         ShowStatementMessage(l, id, 5, {"NOP", ""}, {"V"});
       }},
      {OfAReassembly,
       [](ListingState& l, MessageId id) { ShowReassemblyMessage(l, id, 0x0100, 5, {"V"}); }},
      {OfALimit, [](ListingState& l, MessageId id) { StopAtLimit(l, id, 5, {"V"}); }},
  };
  for (const Message& message : MessageCatalogue()) {
    const bool statement = message.Shape == Frame::Statement || message.Shape == Frame::Directive;
    const bool limit = message.Kind == MessageKind::Limit;
    for (const auto& [way, show] : ways) {
      const bool own = way == OfALimit ? limit : way == Plain ? !statement && !limit : statement;
      std::string what = std::string(message.Text) + " by way " + std::to_string(way);
      testing::Harness h;
      ListingState listing(h.Display, *h.Keys, &h.Diagnostics);
      if (!own) {
        EXPECT_THROW(show(listing, message.Id), std::logic_error) << what;
        EXPECT_TRUE(h.ScreenLines().empty()) << what;
        EXPECT_EQ(h.Display.CursorRow(), 1) << what;
        EXPECT_EQ(listing.ErrorCount, 0) << what;
        EXPECT_EQ(h.DiagnosticLines(), "") << what;
      } else if (limit) {
        try {
          show(listing, message.Id);
          ADD_FAILURE() << what << " did not end the run";
        } catch (const RunStop& stop) {
          EXPECT_EQ(stop.ExitStatus, LimitStatus) << what;
        }
        std::string lines = h.DiagnosticLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << what << ": " << lines;
      } else {
        show(listing, message.Id);
        EXPECT_FALSE(h.ScreenLines().empty()) << what;
      }
    }
  }
}

}  // namespace
}  // namespace asm88
