// The line syntax as a user meets it: which lines are malformed, what a line's label is, and
// which statement text each line hands to the line-assembly service.
#include "syntax/line_syntax.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "labels/label_table.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::Harness;
using testing::RecordingService;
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

}  // namespace
}  // namespace asm88
