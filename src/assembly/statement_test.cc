// Statement assembly with a scripted line-assembly service, to reach results
// the real encoder never gives.
#include "assembly/statement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "support/listing.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::Harness;
using testing::ListingOf;
using testing::Row;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

// What the scripted service answers for a statement: its result, and the bytes it stores.
struct Answer {
  ServiceResult Result;
  Bytes Stored;
};

Answer Encoded(const Bytes& bytes) {
  return {EncodedBytes{static_cast<std::uint16_t>(bytes.size())}, bytes};
}
Answer Warned(AssumedSize assumed, const Bytes& bytes) {
  return {EncodedWithWarning{static_cast<std::uint16_t>(bytes.size()), assumed}, bytes};
}
Answer Failed(std::uint8_t code) { return {EncoderError{code}, {}}; }

class ScriptedService : public LineAssemblyService {
 public:
  std::map<std::string, Answer> Answers;
  std::vector<std::string> Received;

  ServiceResult AssembleLine(std::string_view statement, std::uint16_t,
                             std::span<std::uint8_t> objectCode, std::uint16_t index) override {
    Received.emplace_back(statement);
    auto found = Answers.find(std::string(statement));
    Answer answer = found == Answers.end() ? Failed(encoder::UnknownInstruction) : found->second;
    for (std::size_t i = 0; i < answer.Stored.size(); ++i) objectCode[index + i] = answer.Stored[i];
    return answer.Result;
  }
};

struct ScriptedHarness : Harness {
  ScriptedHarness() { Service = &Script; }
  ScriptedService Script;
};

// Quoted characters are the bytes written: only the text outside quotes is upper-cased.
TEST(AssembleStatement, HandsTheServiceUpperCaseTextWithoutTrailingBlanks) {
  ScriptedHarness h;
  h.Script.Answers["MOV AX,'a'"] = Encoded({0xB8, 0x61, 0x00});
  h.Script.Answers["MOV AX,BX"] = Encoded({0x89, 0xD8});
  h.Script.Answers["CMP AX,\"a'\"+'b\"'"] = Encoded({0x90});
  h.Script.Answers["CMP AL,'x''y'+Z"] = Encoded({0x91});  // a doubled quote stays quoted
  h.Script.Answers["MOV AL,'ab c"] = Encoded({0x92});     // quoted to the end
  h.Assemble(
      " mov ax,'a'\r\n MOV AX,BX   ;three blanks before the comment\r\n"
      " cmp ax,\"a'\"+'b\"'  \r\n cmp al,'x''y'+z\r\n mov al,'ab c\r\n");
  EXPECT_EQ(h.Script.Received,
            (std::vector<std::string>{"MOV AX,'a'", "MOV AX,BX", "CMP AX,\"a'\"+'b\"'",
                                      "CMP AL,'x''y'+Z", "MOV AL,'ab c"}));
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x61, 0x00, 0x89, 0xD8, 0x90, 0x91, 0x92}));
}

TEST(AssembleStatement, ShowsEveryKindOfResultOfAFirstAssembly) {
  ScriptedHarness h;
  h.Script.Answers["NARROW"] = Warned(AssumedSize::Byte, {0xAA, 0xBB});
  h.Script.Answers["ODD"] = Failed(encoder::NoRoomForBytes);  // a code with no text of its own
  h.Script.Answers["WIDE"] = Warned(AssumedSize::Word, {0xDD});
  h.Script.Answers["LONG"] = Encoded({1, 2, 3, 4, 5, 6, 7, 8});
  h.Assemble(" NARROW\r\n ODD\r\n WIDE\r\n LONG\r\n", {"-O"});
  EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                     Row("0100", "AABB", " NARROW"),
                                     "---- B/W EXPECTED - BYTE ASSUMED  (LINE 1) ----",
                                     "",
                                     Row("0102", "", " ODD"),
                                     "****   (LINE 2) ****",
                                     "",
                                     Row("0102", "DD", " WIDE"),
                                     "---- B/W EXPECTED - WORD ASSUMED  (LINE 3) ----",
                                     "",
                                     // Eight bytes run on over the source.
                                     "0103:0102030405060708LONG",
                                 }));
  // A warned statement's bytes are stored and listed and its row shown; only the error counts.
  EXPECT_EQ(h.Object(), (Bytes{0xAA, 0xBB, 0xDD, 1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(h.Errors(), 1);
}

// Assembled again, a statement's error is reported unless its first assembly reported one; a
// branch out of reach is reported in any case.
TEST(AssembleStatement, ReassemblyReportsTheErrorsTheFirstAssemblyDidNot) {
  ScriptedHarness h;
  h.Script.Answers["XX 8080"] = Encoded({0x11, 0x22, 0x33});
  h.Script.Answers["YY 8080"] = Encoded({0x44, 0x55, 0x66});
  h.Script.Answers["ZZ 8080"] = Failed(encoder::InvalidOperandFormat);
  h.Script.Answers["WW 8080"] = Failed(encoder::OperandsCannotBeMatched);
  h.Script.Answers["XX 0106"] = Failed(encoder::InvalidOperandFormat);
  h.Script.Answers["YY 0106"] = Warned(AssumedSize::Byte, {0x88, 0x99});
  h.Script.Answers["ZZ 0106"] = Failed(encoder::OperandsCannotBeMatched);
  h.Script.Answers["WW 0106"] = Failed(encoder::BranchOutOfRange);
  h.Script.Answers["NOP"] = Encoded({0x90});
  h.Assemble(" XX %L\r\n YY %L\r\n ZZ %L\r\n WW %L\r\nL NOP\r\n", {"-O"});
  // Only the refusals a placeholder can cause (3 and 4) are tried again with one that fits a
  // byte; the service refuses WW 0080 too, so WW keeps its first message and no room.
  EXPECT_EQ(h.Script.Received,
            (std::vector<std::string>{"XX 8080", "YY 8080", "ZZ 8080", "WW 8080", "WW 0080",
                                      "XX 0106", "YY 0106", "ZZ 0106", "WW 0106", "NOP"}));
  // The error 2 leaves the whole room to NOPs; a warning the listing did not show keeps its
  // bytes, the rest of the room NOPs, and is not told: the first assembly assumed no size.
  EXPECT_EQ(h.Object(), (Bytes{0x90, 0x90, 0x90, 0x88, 0x99, 0x90, 0x90}));
  Lines listing = ListingOf(h.Dump());
  Lines messages;
  for (const std::string& row : listing) {
    if (row.starts_with("****")) messages.push_back(row);
  }
  EXPECT_EQ(messages, (Lines{
                          "**** INVALID OPERAND FORMAT  (LINE 3) ****",
                          "**** OPERANDS CANNOT BE MATCHED  (LINE 4) ****",
                          "**** ERROR AT  0100: INVALID OPERAND FORMAT IN LINE 1 ****",
                          "**** ERROR AT  0106: BRANCH OUT OF RANGE IN LINE 4 ****",
                      }))
      << h.Dump();
  EXPECT_EQ(h.Errors(), 4);
}

TEST(AssembleStatement, FastModeShowsNothingForAGoodStatement) {
  ScriptedHarness h;
  h.Script.Answers["NOP"] = Encoded({0x90});
  h.Assemble(" NOP\r\n NOP\r\n", {"-F"});
  Lines screen = h.ScreenLines();
  ASSERT_FALSE(screen.empty());
  // Only the running location counter, left by the last line.
  EXPECT_NE(std::find(screen.begin(), screen.end(), "0101:"), screen.end()) << h.ScreenText();
  EXPECT_EQ(h.Object(), (Bytes{0x90, 0x90}));
}

}  // namespace
}  // namespace asm88
