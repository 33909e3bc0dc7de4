// Labels, references and the re-assembly of statements that waited for a label,
// checked on whole small programs: their object bytes and their listing.
#include <gtest/gtest.h>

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

Bytes Padded(Bytes head, std::size_t zeros, Bytes tail) {
  head.insert(head.end(), zeros, 0x00);
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

struct ProgramCase {
  const char* What;
  std::string Source;
  Bytes Object;
};

TEST(ForwardReferences, ProgramsAssembleToTheBytesWrittenByHand) {
  const ProgramCase cases[] = {
      {"a forward JMP shrinks to a short jump and NOPs",
       " JMP %FWD\r\n NOP\r\nFWD NOP\r\n",
       {0xEB, 0x02, 0x90, 0x90, 0x90}},
      {"a reference to a label defined before takes its value",
       "TABLE = 1234\r\n MOV AX,%TABLE\r\n MOV AL,%<TABLE\r\n MOV AL,%>TABLE\r\n",
       {0xB8, 0x34, 0x12, 0xB0, 0x34, 0xB0, 0x12}},
      {"two undefined labels in one statement",
       " MOV AX,%A+%B\r\nA = 5\r\nB = 10\r\n",
       {0xB8, 0x15, 0x00}},
      {"%< and %> are rebuilt with their byte selector",
       " MOV AL,%<DATA\r\n MOV AH,%>DATA\r\nDATA = 1234\r\n",
       {0xB0, 0x34, 0xB4, 0x12}},
      {".DW of a label defined later", " .DW %L\r\nL NOP\r\n", {0x02, 0x01, 0x90}},
      {"a quoted % is no reference, in the line or in its rebuild",
       " .DB '5%',%<L\r\nL NOP\r\n",
       {0x35, 0x25, 0x03, 0x90}},
      {"a name with a dot is one label in the line and in its rebuild",
       "A = 7\r\n MOV AX,%A.B\r\nA.B NOP\r\n",
       {0xB8, 0x03, 0x01, 0x90}},
      {"HERE JMP %HERE jumps to itself, also when HERE was used before",
       " JMP %HERE\r\nHERE JMP %HERE\r\n",
       {0xEB, 0x01, 0x90, 0xEB, 0xFE}},
      {"a label alone on its line, or before a comment, is defined there",
       " JMP %A\r\n JMP %B\r\nA\r\nB ;here\r\n",
       {0xEB, 0x04, 0x90, 0xEB, 0x01, 0x90}},
      {"loop and conditional jumps wait at their own location",
       "TOP LOOP %NEXT\r\n JNZ %NEXT\r\nNEXT JCXZ %TOP\r\n",
       {0xE2, 0x02, 0x75, 0x00, 0xE3, 0xFA}},
      {"a tab after JMP still makes a near jump room", " JMP\t%FWD\r\n .DB 0 R 100\r\nFWD NOP\r\n",
       Padded({0xE9, 0x00, 0x01}, 0x100, {0x90})},
      {"a \"=\" rebuilt gives its value to its own label, which passes it on",
       "Y = %X+1\r\n MOV AX,%Y\r\nX NOP\r\n",
       {0xB8, 0x04, 0x01, 0x90}},
      {"a constant defined from labels defined later reaches its early users",
       " MOV CX,%LEN\r\nLEN = %END-%MSG\r\nMSG .DB 'HELLO'\r\nEND\r\n",
       {0xB9, 0x05, 0x00, 'H', 'E', 'L', 'L', 'O'}},
      {"a \"=\" may name its own label, which stands for the line's location",
       "MSG .DB 'HELLO'\r\nLEN = %MSGEND-%LEN\r\n .DB 1,2,3\r\nMSGEND MOV BX,%LEN\r\n",
       {'H', 'E', 'L', 'L', 'O', 1, 2, 3, 0xBB, 0x03, 0x00}},
      {"a branch still waiting for a second label reports nothing too early",
       " JZ %A-%B+%C\r\nA = 1000\r\nB = 1000\r\nC NOP\r\n",
       {0x74, 0x00, 0x90}},
  };
  for (const ProgramCase& c : cases) {
    Harness h;
    h.Assemble(c.Source);
    EXPECT_EQ(h.Object(), c.Object) << c.What;
    EXPECT_EQ(h.Run->ErrorCount, 0) << c.What << "\n" << h.ScreenText();
    EXPECT_EQ(h.ReferencesWaiting(), 0) << c.What;
  }
}

TEST(ForwardReferences, OnlyTheMarkedLineShowsInLowIntensity) {
  Harness h(40);
  h.Assemble(" MOV BX,%DATA\r\n NOP\r\nDATA .DW %LATE\r\n");
  const Console& screen = h.Screen;
  int first = 0;
  for (int row = 1; row <= screen.Rows(); ++row) {
    if (screen.RowText(row).starts_with("0100*")) first = row;
  }
  ASSERT_GT(first, 0) << h.ScreenText();
  EXPECT_EQ(screen.CellAt(5, first).Attr, Intensity::High);  // the mark
  EXPECT_EQ(screen.CellAt(6, first).Attr, Intensity::Low);   // provisional bytes
  EXPECT_EQ(screen.CellAt(1, first + 1).Attr, Intensity::Normal);
  EXPECT_EQ(screen.CellAt(6, first + 1).Attr, Intensity::Normal);
  // The reports after a last line with a mark are in the start-up attribute too.
  for (int row = first + 3; row <= screen.Rows(); ++row) {
    for (int column = 1; column <= Console::Columns; ++column) {
      EXPECT_NE(screen.CellAt(column, row).Attr, Intensity::Low) << "row " << row;
    }
  }
}

TEST(ForwardReferences, AFarConditionalJumpReportsItsLineAndFillsItsRoom) {
  Harness h(60);
  h.Assemble(" JZ %FAR\r\n .DB 0 R 100\r\nFAR NOP\r\n", {"-O"});
  EXPECT_EQ(h.Object(), Padded({0x90, 0x90}, 0x100, {0x90}));
  EXPECT_EQ(h.Run->ErrorCount, 1);
  // The message interrupts line 3 after its "N"; the rest of the line goes on
  // below it at its own columns.
  EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                     Row("0100", "74FE", " JZ %FAR", '*'),
                                     Row("0102", "", " .DB 0 R 100"),
                                     "0202:               FAR",
                                     "**** ERROR AT  0100: BRANCH OUT OF RANGE IN LINE 1 ****",
                                     "     90" + std::string(17, ' ') + "NOP",
                                 }));
}

TEST(ForwardReferences, ReassemblyMessagesComeInSourceOrderAtTheirColumn) {
  Harness h(60);
  h.Assemble(" JZ %FAR\r\n JNZ %FAR\r\n JC %FAR\r\n .DB 0 R 100\r\nFAR\r\n NOP\r\n", {"-O"});
  EXPECT_EQ(h.Run->ErrorCount, 3);
  Lines listing = ListingOf(h.Dump());
  ASSERT_GE(listing.size(), 11u);
  // A label alone on its line: its last letter moves below each message and
  // stays in its own column.
  EXPECT_EQ(listing[4], "0206:               FA");
  EXPECT_EQ(listing[5], "**** ERROR AT  0100: BRANCH OUT OF RANGE IN LINE 1 ****");
  EXPECT_EQ(listing[6], "");
  EXPECT_EQ(listing[7], "**** ERROR AT  0102: BRANCH OUT OF RANGE IN LINE 2 ****");
  EXPECT_EQ(listing[8], "");
  EXPECT_EQ(listing[9], "**** ERROR AT  0104: BRANCH OUT OF RANGE IN LINE 3 ****");
  EXPECT_EQ(listing[10], std::string(22, ' ') + "R");
}

TEST(ForwardReferences, AMessageAfterTheEchoStoppedKeepsTheCursorOnTheScreen) {
  Harness h(60);
  h.Assemble(" JZ %FAR\r\n .DB 0 R 100\r\nFAR" + std::string(70, ' ') + "NOP\r\n", {"-O"});
  Lines listing = ListingOf(h.Dump());
  ASSERT_EQ(listing.size(), 5u);
  EXPECT_EQ(listing[2], "0202:               FAR");
  EXPECT_EQ(listing[3], "**** ERROR AT  0100: BRANCH OUT OF RANGE IN LINE 1 ****");
  EXPECT_EQ(listing[4], "     90");
  EXPECT_EQ(h.Run->ErrorCount, 1);
}

TEST(ForwardReferences, AReferenceInAByteNeverOverwritesTheNextStatement) {
  struct Case {
    std::string Statement;
    std::string FirstMessage;
    std::string Definition;
    Bytes Object;
  };
  const Case cases[] = {
      {" MOV AL,%C\r\n", "OPERANDS CANNOT BE MATCHED", "C = 5\r\n", {0x90, 0x40}},
      {" INT %C\r\n", "OPERANDS CANNOT BE MATCHED", "C = 21\r\n", {0x90, 0x40}},
      {" JMP SHORT %C\r\n", "BRANCH OUT OF RANGE", "C NOP\r\n", {0x90, 0x40, 0x90}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.Assemble(c.Statement + " NOP\r\n INC AX\r\n" + c.Definition, {"-O"});
    // The statement took no room when first assembled, so its longer new
    // encoding is refused; the NOP and INC after it stay as they are.
    EXPECT_EQ(h.Object(), c.Object) << c.Statement;
    EXPECT_EQ(h.Run->ErrorCount, 2) << c.Statement;
    std::string dump = h.Dump();
    EXPECT_NE(dump.find("**** " + c.FirstMessage + "  (LINE 1) ****"), std::string::npos) << dump;
    EXPECT_NE(dump.find("**** ERROR AT  0100: CODE DOES NOT FIT IN LINE 1 ****"), std::string::npos)
        << dump;
  }
}

TEST(ForwardReferences, AnAssumedSizeThatChangesOnReassemblyIsReported) {
  Harness h;
  h.Assemble(" MOV [BX],%N\r\n NOP\r\nN = 5\r\n", {"-O"});
  // The listing said WORD ASSUMED for the placeholder; the final value makes it a byte store.
  EXPECT_EQ(h.Object(), (Bytes{0xC6, 0x07, 0x05, 0x90, 0x90}));
  std::string dump = h.Dump();
  EXPECT_NE(dump.find("---- B/W EXPECTED - WORD ASSUMED  (LINE 1) ----"), std::string::npos);
  EXPECT_NE(dump.find("**** ERROR AT  0100: B/W EXPECTED - BYTE ASSUMED IN LINE 1 ****"),
            std::string::npos)
      << dump;
  EXPECT_EQ(h.Run->ErrorCount, 1);

  Harness same;
  same.Assemble(" MOV [BX],%N\r\nN = 1234\r\n");
  EXPECT_EQ(same.Object(), (Bytes{0xC7, 0x07, 0x34, 0x12}));
  EXPECT_EQ(same.Run->ErrorCount, 0);
}

TEST(ForwardReferences, AMalformedLineLeavesNothingWaiting) {
  Harness h;
  h.Assemble(" JMP %LATER %\r\n NOP\r\nLATER NOP\r\n", {"-O"});
  EXPECT_EQ(h.Object(), (Bytes{0x90, 0x90}));
  EXPECT_EQ(h.Run->ErrorCount, 1);
  EXPECT_EQ(h.ReferencesWaiting(), 0);
  EXPECT_EQ(h.Run->SourceTextStart, 1);  // nothing of it was kept
}

TEST(ForwardReferences, AnEleventhReferenceInOneStatementIsRefused) {
  Harness h;
  h.Assemble(" .DW %A,%B,%C,%D,%E,%F,%G,%H,%I,%J,%K\r\n NOP\r\nA\r\nK\r\n", {"-O"});
  EXPECT_EQ(h.Object(), (Bytes{0x90}));
  EXPECT_EQ(h.Run->ErrorCount, 1);
  EXPECT_NE(h.Dump().find("**** TOO MANY FORWARD REFERENCES  (LINE 1) ****"), std::string::npos);
  EXPECT_EQ(h.ReferencesWaiting(), 0);

  Harness ten;
  ten.Assemble(
      " .DW %A,%B,%C,%D,%E,%F,%G,%H,%I,%J\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\n");
  EXPECT_EQ(ten.Run->ErrorCount, 0);
  EXPECT_EQ(ten.Object().size(), 20u);
  EXPECT_EQ(ten.Object()[18], 0x14);  // J, at 0114h
}

TEST(ForwardReferences, FullTablesEndTheRunAtTheirLimit) {
  std::string refs = " .DW %L,%L,%L,%L,%L,%L,%L,%L,%L,%L\r\n";
  std::string pending;
  for (int i = 0; i < 101; ++i) pending += refs;
  Harness h;
  h.Assemble(pending);
  EXPECT_EQ(h.ExitStatus, 0);
  EXPECT_EQ(h.Run->LineNumber, 101);
  EXPECT_FALSE(h.Dir.Exists("TEST.COM"));
  EXPECT_NE(h.ScreenText().find("##### TOO MANY FORWARD REFERENCES WAITING: MAXIMUM IS 1000 #####"),
            std::string::npos);

  // Kept text: each line with forward references keeps its statement.
  std::string text;
  for (int i = 0; i < 300; ++i) text += " MOV AX,%LONGNAME1+%LONGNAME2+%LONGNAME3\r\n";
  Harness kept;
  kept.Assemble(text);
  EXPECT_FALSE(kept.Dir.Exists("TEST.COM"));
  EXPECT_NE(kept.ScreenText().find(
                "##### KEPT SOURCE TEXT IS TOO LARGE: MAXIMUM IS 10000 CHARACTERS #####"),
            std::string::npos);
}

}  // namespace
}  // namespace asm88
