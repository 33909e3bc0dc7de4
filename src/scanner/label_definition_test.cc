// Labels defined in the label field of a line: duplicates, values that wait, names.
#include "scanner/label_definition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labels/label_table.h"
#include "support/listing.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::Harness;
using testing::ListingOf;
using testing::Row;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;

TEST(LabelDefinition, DuplicatesAreReportedAndTakeTheLaterLocation) {
  Harness h;
  h.Assemble("ABC NOP\r\nABC INC AX\r\nABC\r\n", {"-O"});
  EXPECT_EQ(h.Errors(), 2);
  EXPECT_EQ(h.LabelValue("ABC"), 0x0101);
  EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                     Row("0100", "90", "ABC NOP"),
                                     "0101:               ABC",
                                     "**** DUPLICATE LABEL: ABC      ****",
                                     "     40" + std::string(17, ' ') + "INC AX",
                                     "0102:               ABC",
                                     "**** DUPLICATE LABEL: ABC      ****",
                                     "",
                                 }));

  Harness fast;
  fast.Assemble("ABC NOP\r\nABC INC AX\r\n", {"-F"});
  EXPECT_NE(fast.ScreenText().find("0101:  ABC\n**** DUPLICATE LABEL: ABC" + std::string(8, ' ') +
                                   "(LINE 2) ****"),
            std::string::npos)
      << fast.ScreenText();
}

TEST(LabelDefinition, ALabelWhoseValueWaitsIsStillDefinedOnlyOnce) {
  Harness h;
  h.Assemble(
      " MOV AX,%X\r\n"
      "X = %Y+10\r\n"
      " MOV BX,%X\r\n"
      "X = 7\r\n"
      " MOV CX,%X\r\n"
      "Y MOV DX,%X\r\n",
      {"-O"});
  // The second definition is reported and wins; the first "=" assembled again
  // later does not take the label back.
  EXPECT_EQ(h.Errors(), 1);
  EXPECT_NE(h.Dump().find("**** DUPLICATE LABEL: X        ****"), std::string::npos) << h.Dump();
  EXPECT_EQ(h.Object(),
            (Bytes{0xB8, 0x07, 0x00, 0xBB, 0x07, 0x00, 0xB9, 0x07, 0x00, 0xBA, 0x07, 0x00}));
  EXPECT_EQ(h.LabelValue("X"), 0x0007);
  EXPECT_EQ(h.ReferencesWaiting(), 0);
}

TEST(LabelDefinition, AValueThatNeverBecomesFinalIsReportedUnknown) {
  Harness h;
  h.Assemble("LEN = %NOWHERE-2\r\n MOV CX,%LEN\r\n", {"-O"});
  std::string dump = h.Dump();
  EXPECT_NE(dump.find("LEN      = ????"), std::string::npos) << dump;
  EXPECT_NE(dump.find("UNKNOWN LABEL USED IN LINE 2 AT 0100:  MOV CX,%LEN"), std::string::npos)
      << dump;
  EXPECT_EQ(h.Errors(), 2);
}

TEST(LabelDefinition, NamesKeepEightCharactersAndTheirCase) {
  Harness h;
  h.Assemble("ABC\r\nABD\r\nAB\r\nnext\r\nNEXT\r\nLABEL123X NOP\r\nLABEL123Y NOP\r\n");
  // next and NEXT are two labels: six in all.
  EXPECT_EQ(h.LabelsEntered(), 6);
  for (const char* name : {"ABC", "ABD", "AB", "next", "NEXT"}) {
    EXPECT_EQ(h.LabelValue(name), 0x0100) << name;
  }
  EXPECT_EQ(h.LabelValue("LABEL123"), 0x0101);
  EXPECT_EQ(h.Errors(), 1);  // LABEL123Y is LABEL123 again
}

}  // namespace
}  // namespace asm88
