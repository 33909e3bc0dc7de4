/*
 * Runs short source texts through a Harness and checks what directives and equates leave in the
 * run: object bytes, the location, the image bounds, label values and messages. Each source gets a
 * Harness of its own, because the location, the bounds and the error count carry on from line to
 * line. Source lines start with a blank where the label field is to stay empty.
 */
#include "assembly/directives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_stop.h"
#include "support/listing.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::Harness;
using Bytes = std::vector<std::uint8_t>;

struct DataCase {
  std::string Statement;
  Bytes Stored;
};

TEST(DataDirectives, StoreTheirItems) {
  // Numbers are hexadecimal, so "R 10" repeats 16 times and 12345 keeps only 2345h, stored low
  // byte first. A blank ends an item: "1 +2" is two items, while "1+2*3" is one. A sign cannot
  // start an item, so "-1" stores 01 but "0-1" stores FF.
  const DataCase cases[] = {
      {".DB 1,2,0D", {0x01, 0x02, 0x0D}},
      {".DB 'Ab',0", {0x41, 0x62, 0x00}},
      {".DW 1234,5", {0x34, 0x12, 0x05, 0x00}},
      {".DW 'AB'", {0x41, 0x20, 0x42, 0x20}},
      {".DB 0 R 10", Bytes(16, 0x00)},
      {".DB 1,2R3", {1, 2, 1, 2, 1, 2}},
      {".DB 1+2*3", {0x07}},
      {".DB 1 +2", {0x01, 0x02}},
      {".DB -1", {0x01}},
      {".DB 0-1", {0xFF}},
      {".db 0a", {0x0A}},
      {".DW 12345", {0x45, 0x23}},
      {".DB \"AB\"", {0xAB}},
      {".DW 'A'", {0x41, 0x20}},
      {".DB ''", {}},
      {".DB", {}},
      {".DB 1,2 R 0", {}},
      {".DB 5 r 3", {5, 5, 5}},
      {".DB X1", {0x01}},
      {".DB 'a;b'", {'a', ';', 'b'}},
      {".DB 'open", {'o', 'p', 'e', 'n'}},
      {".DB 1/0", {0x00}},
  };
  for (const DataCase& c : cases) {
    Harness h;
    h.Assemble(" " + c.Statement + "\r\n");
    EXPECT_EQ(h.Object(), c.Stored) << c.Statement;
    // Odd lists are accepted silently: an empty list, an open string or a division by zero must
    // not count as an error.
    EXPECT_EQ(h.Run->ErrorCount, 0) << c.Statement;
  }
}

TEST(DataDirectives, ADwStringOfFortyCharactersAndMoreKeepsEveryByte) {
  // 70 characters keep the statement within its 80 and give 140 bytes, more than one byte per
  // statement character.
  std::string text(70, 'x');
  Harness h;
  h.Assemble(" .DW '" + text + "'\r\n");
  Bytes expected;
  for (char c : text) {
    expected.push_back(static_cast<std::uint8_t>(c));
    expected.push_back(0x20);
  }
  EXPECT_EQ(h.Object(), expected);
}

TEST(DataDirectives, NeverStoreBeyondTheObjectCodeBuffer) {
  // 4F00h + 256 * 1000h runs far past the buffer: what fits is stored, the
  // location reaches its limit and the run stops there.
  Harness h;
  h.Assemble(" .ORG 4F00\r\n .DB 1,2,3,4 R 4000\r\n NOP\r\n");
  EXPECT_EQ(h.ExitStatus, LimitStatus);
  EXPECT_EQ(h.Run->ObjectCodePointer, 0xFFFF);
  // 500Fh is the last index of the buffer. It lies 271 bytes after 4F00h, and 271 mod 4 is 3, so
  // the fourth item lands there.
  EXPECT_EQ(h.Run->ObjectCode[0x500F], 4);
  EXPECT_NE(h.ScreenText().find("OBJECT CODE POINTER IS TOO LARGE"), std::string::npos);
}

TEST(Org, SetsTheLocationAndTheImageBounds) {
  struct OrgCase {
    std::string Source;
    std::uint16_t Location;
    std::uint16_t StartOffset;
  };
  // The operand is read from the fifth character, so ".ORG100" needs no blank and a bare ".ORG"
  // gives 0. Unlike .DB items it is not upper-cased: "1ff" stops counting at the small letters and
  // gives 1.
  const OrgCase cases[] = {
      {" .ORG 100\r\n", 0x0100, 0x0100},
      {" .org 200\r\n", 0x0200, 0x0200},
      {" .Org 1ff\r\n", 0x0001, 0x0001},
      {" .ORG\r\n", 0x0000, 0x0000},
      {" .ORG100\r\n", 0x0100, 0x0100},
      {" NOP\r\n .ORG 80\r\n", 0x0080, 0x0080},
      {" .ORG 300\r\n .ORG 100\r\n", 0x0100, 0x0100},
  };
  for (const OrgCase& c : cases) {
    Harness h;
    h.Assemble(c.Source);
    EXPECT_EQ(h.Run->ObjectCodePointer, c.Location) << c.Source;
    EXPECT_EQ(h.Run->StartOffset, c.StartOffset) << c.Source;
  }
  Harness raised;
  raised.Assemble(" .ORG 200\r\n .ORG 100\r\n");
  // Moving back to 100h must not lower the highest location reached.
  EXPECT_GE(raised.Run->HighestPointer, 0x0200);
}

// An O in second place asks for ORG; everything else, even a lone ".", falls to the DB or DW
// message.
TEST(DirectiveErrors, AreChosenByTheSecondCharacter) {
  const std::pair<std::string, std::string> cases[] = {
      {".OR", "ORG EXPECTED"},    {".ORX", "ORG EXPECTED"},        {".O", "ORG EXPECTED"},
      {".o 1", "ORG EXPECTED"},   {".DX 1", "DB OR DW EXPECTED"},  {".D", "DB OR DW EXPECTED"},
      {".", "DB OR DW EXPECTED"}, {".EQU 1", "DB OR DW EXPECTED"},
  };
  for (const auto& [statement, message] : cases) {
    Harness h;
    h.Assemble(" " + statement + "\r\n");
    EXPECT_NE(h.ScreenText().find("**** " + message + "  (LINE 1) ****"), std::string::npos)
        << statement << "\n"
        << h.ScreenText();
    EXPECT_EQ(h.Run->ErrorCount, 1) << statement;
  }
}

TEST(Equates, GiveTheLineLabelAValue) {
  Harness h;
  h.Assemble("LBL = 20*2\r\nONE = 1f\r\n MOV AX,%LBL\r\n");
  EXPECT_EQ(h.Run->LabelTable[1].Value, 0x0040);
  EXPECT_TRUE(h.Run->LabelTable[1].Defined);
  // Equate operands keep their case too, so "1f" is 1.
  EXPECT_EQ(h.Run->LabelTable[2].Value, 0x0001);
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x40, 0x00}));
}

TEST(Equates, WithoutALabelAreAnErrorAndChangeNothing) {
  Harness h;
  h.Assemble("X = 5\r\n = 7\r\n MOV AX,%X\r\n", {"-O"});
  EXPECT_EQ(h.Run->ErrorCount, 1);
  EXPECT_NE(h.Dump().find("**** LABEL EXPECTED  (LINE 2) ****"), std::string::npos) << h.Dump();
  // The refused "= 7" leaves X at 5, which the MOV then takes as its word.
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x05, 0x00}));
}

}  // namespace
}  // namespace asm88
