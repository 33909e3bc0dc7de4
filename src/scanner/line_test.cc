// One line as a user meets it, read through whole runs: which lines are malformed, what a line's
// label is and which statement text each line hands to the line-assembly service; labels defined
// in the label field (duplicates, values that wait, names).
#include "scanner/line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/listing.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::Harness;
using testing::ListingOf;
using testing::RecordingService;
using testing::Row;
using Bytes = std::vector<std::uint8_t>;
using Lines = std::vector<std::string>;
using Statements = std::vector<std::string>;

struct LineCase {
  const char* What;
  std::string Line;
  Statements Handed;  // what reaches the service, upper-cased outside quotes and trimmed
  bool Malformed;
};

// A and B are defined before each line, as 1234h and 0005h.
const LineCase LineCases[] = {
    {"a statement after a blank", " NOP", {"NOP"}, false},
    {"a tab between mnemonic and operands is a blank", " MOV\tAX,BX", {"MOV AX,BX"}, false},
    {"a label with a colon is malformed", "START: NOP", {}, true},
    {"a tab at the start is a blank", "\tNOP\t", {"NOP"}, false},
    {"a tab between label and statement is a blank", "L\tNOP", {"NOP"}, false},
    {"a tab before a comment is a blank", " NOP\t;\tc", {"NOP"}, false},
    {"a tab ends a reference name", " MOV\tAX,%A\t;c", {"MOV AX,1234"}, false},
    {"a quoted tab stays a tab", " MOV\tAL,'\t'", {"MOV AL,'\t'"}, false},
    {"a tab right after a % is malformed", " MOV AX,%\tA", {}, true},
    {"a byte from 80h up in the label field is malformed", "L\x80 NOP", {}, true},
    {"a statement must begin with a name character", " ,NOP", {}, true},
    {"\"=\" is a name character of the label field", "L=5", {}, false},
    {"a reference takes the label's value", " MOV AX,%A", {"MOV AX,1234"}, false},
    {"%< and %> take its low and high byte", " MOV AX,%<A+%>A", {"MOV AX,34+12"}, false},
    {"%A%B are two references", " DW %A%B", {"DW 12340005"}, false},
    {"a reference ends at any other character", " MOV AX,[%A],%B;c", {"MOV AX,[1234],0005"}, false},
    {"a % followed by a blank is malformed", " MOV AX,% A", {}, true},
    {"a % at the end of the line is malformed", " MOV AX,%", {}, true},
    {"%< followed by ; is malformed", " MOV AX,%<;", {}, true},
    {"%<< is malformed", " MOV AX,%<<A", {}, true},
    {"< and > alone are statement characters", " CMP <A>,>", {"CMP <A>,>"}, false},
    {"; and % inside quotes belong to the statement", " DB ';%A',%A ;x", {"DB ';%A',1234"}, false},
    {"an unclosed quote runs to the line's end", " DB 'open;x", {"DB 'open;x"}, false},
    {"a string ends only at the quote that opened it", " DB 'a\";%A' ;x", {"DB 'a\";%A'"}, false},
    {"so does a double-quoted one", " DB \"a';%A\",%A ;x", {"DB \"a';%A\",1234"}, false},
    {"a doubled quote keeps the text quoted", " DB 'it''s;%A' ;x", {"DB 'it''s;%A'"}, false},
    {"a quote right after a reference name opens a string",
     " MOV AL,%<A'X';C",
     {"MOV AL,34'X'"},
     false},
    {"1Ah inside a statement is dropped from it", " MOV AX,\x1A%A", {"MOV AX,1234"}, false},
    {"1Ah (octal 32) ends a reference name", " MOV AX,%A\032B", {"MOV AX,1234B"}, false},
    {"1Ah at the start of a line ends it without a report; the next line follows",
     "\x1A NOP",
     {"NOP"},
     false},
};

TEST(LineSyntax, DecidesWhatEachLineHandsOver) {
  for (const LineCase& c : LineCases) {
    RecordingService service;
    Harness h;
    h.Service = &service;
    h.Assemble("A = 1234\r\nB = 5\r\n" + c.Line + "\r\n");
    EXPECT_EQ(service.Statements, c.Handed) << c.What;
    bool reported = h.ScreenText().find("**** LINE FORMAT ERROR ****") != std::string::npos;
    EXPECT_EQ(reported, c.Malformed) << c.What << "\n" << h.ScreenText();
  }
}

TEST(LineSyntax, ALabelFieldEndsAtABlankASemicolonOrTheLineEnd) {
  Harness h;
  h.Assemble("ONE\r\nTWO;c\r\nTHREE NOP\r\nNAME=5\r\nNAME = 5\r\n");
  for (const char* name : {"ONE", "TWO", "THREE"}) EXPECT_EQ(h.LabelValue(name), 0x0100) << name;
  EXPECT_EQ(h.LabelValue("NAME=5"), 0x0101);  // after the NOP
  EXPECT_EQ(h.LabelValue("NAME"), 5);
  EXPECT_EQ(h.Errors(), 0);
}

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
