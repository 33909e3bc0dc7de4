// Labels, references and the re-assembly of statements that waited for a label,
// checked on whole small programs: their object bytes and their listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/run_stop.h"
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
    EXPECT_EQ(h.Errors(), 0) << c.What << "\n" << h.ScreenText();
    EXPECT_EQ(h.ReferencesWaiting(), 0) << c.What;
  }
}

TEST(ForwardReferences, OnlyTheMarkedLineShowsInLowIntensity) {
  Harness h(40);
  h.Assemble(" MOV BX,%DATA\r\n NOP\r\nDATA .DW %LATE\r\n");
  const Screen& screen = h.Display;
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
    for (int column = 1; column <= Screen::Columns; ++column) {
      EXPECT_NE(screen.CellAt(column, row).Attr, Intensity::Low) << "row " << row;
    }
  }
}

TEST(ForwardReferences, AFarConditionalJumpReportsItsLineAndFillsItsRoom) {
  Harness h(60);
  h.Assemble(" JZ %FAR\r\n .DB 0 R 100\r\nFAR NOP\r\n", {"-O"});
  EXPECT_EQ(h.Object(), Padded({0x90, 0x90}, 0x100, {0x90}));
  EXPECT_EQ(h.Errors(), 1);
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
  EXPECT_EQ(h.Errors(), 3);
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
  EXPECT_EQ(h.Errors(), 1);
}

// Where 8080h fits no byte, the statement takes the room a byte needs, with a placeholder that
// fits one (a branch to its own location), and gets its value when the label is defined.
TEST(ForwardReferences, AReferenceWhereOnlyAByteFitsTakesTheRoomOfAByte) {
  struct Case {
    std::string Statement;
    std::string FirstBytes;  // listed, marked
    std::string Definition;  // after " NOP" and " INC AX"
    Bytes Object;
    std::string Message;  // at the re-assembly, counted; none when empty
  };
  const std::string far = " .DB 0 R 200\r\n";
  const Case cases[] = {
      {" MOV AL,%C", "B080", "C = 41\r\n", {0xB0, 0x41, 0x90, 0x40}, ""},
      {" INT %DOS", "CD80", "DOS = 21\r\n", {0xCD, 0x21, 0x90, 0x40}, ""},
      {" JMP SHORT %F", "EBFE", "F NOP\r\n", {0xEB, 0x02, 0x90, 0x40, 0x90}, ""},
      {" IN AL,%PORT", "E480", "PORT = 60\r\n", {0xE4, 0x60, 0x90, 0x40}, ""},
      {" OUT %PORT,AL", "E680", "PORT = 61\r\n", {0xE6, 0x61, 0x90, 0x40}, ""},
      {" MOV BYTE PTR [BX],%C", "C60780", "C = 7F\r\n", {0xC6, 0x07, 0x7F, 0x90, 0x40}, ""},
      // A displacement still takes a word, as the final one may need.
      {" MOV BYTE PTR [BX+%D],%C",
       "C687800080",
       "D = 1234\r\nC = 5\r\n",
       {0xC6, 0x87, 0x34, 0x12, 0x05, 0x90, 0x40},
       ""},
      {" ADD AL,%C", "0480", "C = FF\r\n", {0x04, 0xFF, 0x90, 0x40}, ""},
      {" MOV AL,%C",
       "B080",
       "C = 1234\r\n",
       {0x90, 0x90, 0x90, 0x40},
       "**** ERROR AT  0100: OPERANDS CANNOT BE MATCHED IN LINE 1 ****"},
      {" JMP SHORT %F", "EBFE", far + "F NOP\r\n", Padded({0x90, 0x90, 0x90, 0x40}, 0x200, {0x90}),
       "**** ERROR AT  0100: BRANCH OUT OF RANGE IN LINE 1 ****"},
  };
  for (const Case& c : cases) {
    Harness h;
    h.Assemble(c.Statement + "\r\n NOP\r\n INC AX\r\n" + c.Definition, {"-O"});
    std::string dump = h.Dump();
    Lines listing = ListingOf(dump);
    ASSERT_FALSE(listing.empty()) << c.Statement;
    EXPECT_EQ(listing[0], Row("0100", c.FirstBytes, c.Statement, '*')) << dump;
    EXPECT_EQ(h.Object(), c.Object) << c.Statement;
    EXPECT_EQ(h.Errors(), c.Message.empty() ? 0 : 1) << dump;
    if (!c.Message.empty()) {
      EXPECT_NE(dump.find(c.Message), std::string::npos) << dump;
    }
    EXPECT_EQ(h.ReferencesWaiting(), 0) << c.Statement;
  }
}

// Tried with placeholders that fit a byte, a displacement still takes the word its final value
// may need, whichever part of a later label it holds: C is known first, S only after the
// statement's room, so S lies where that room ends. The final bytes are those NASM gives for
// the statement with the values put in, then the NOPs that fill the room.
TEST(ForwardReferences, ADisplacementWithAByteElsewhereKeepsTheRoomOfAWord) {
  struct Case {
    std::string Statement;
    Bytes Object;  // the statement's room, then S (a NOP)
  };
  const Case cases[] = {
      {" MOV BYTE PTR [BX+%>S],%C", {0xC6, 0x47, 0x01, 0x05, 0x90, 0x90}},
      {" MOV BYTE PTR [BP+%>S],%C", {0xC6, 0x46, 0x01, 0x05, 0x90, 0x90}},
      {" MOV BYTE PTR [BX+%<S],%C", {0xC6, 0x47, 0x05, 0x05, 0x90, 0x90}},
      {" MOV BYTE PTR [BP+%<S],%C", {0xC6, 0x46, 0x05, 0x05, 0x90, 0x90}},
      {" MOV BYTE PTR [BX+%S],%C", {0xC6, 0x87, 0x05, 0x01, 0x05, 0x90}},
      {" MOV BYTE PTR [BX+%>S+%<S],%C", {0xC6, 0x47, 0x06, 0x05, 0x90, 0x90}},
  };
  for (const Case& c : cases) {
    Harness h;
    int status = h.Assemble(c.Statement + "\r\nC = 5\r\nS NOP\r\n", {"-O"});
    EXPECT_EQ(h.Object(), c.Object) << c.Statement << "\n" << h.Dump();
    EXPECT_EQ(status, 0) << c.Statement;
    EXPECT_EQ(h.Errors(), 0) << c.Statement;
    EXPECT_EQ(h.LabelValue("S"), 0x0105) << c.Statement;
  }
}

// Statements the encoder refuses with a byte placeholder as well keep their first message and
// take no room, as any refused statement; and the byte placeholder stands in only there.
TEST(ForwardReferences, OnlyAStatementRefusedWithItsPlaceholderIsTriedWithAByte) {
  testing::RecordingService service;
  Harness h;
  h.Service = &service;
  h.Assemble(
      " MOV AL,%C+%D\r\n SHL AL,%C\r\n MOV AX,%C\r\n MOV CL,%<C\r\n NOP\r\nC = 1\r\n"
      "D = 2\r\n",
      {"-O"});
  EXPECT_EQ(service.Statements,
            (std::vector<std::string>{"MOV AL,8080+8080", "MOV AL,0080+0080", "SHL AL,8080",
                                      "SHL AL,0080", "MOV AX,8080", "MOV CL,80", "NOP",
                                      // C is known, D is not: tried with a byte once more.
                                      "MOV AL,0001+8080", "MOV AL,0001+0080", "SHL AL,0001",
                                      "MOV AX,0001", "MOV CL,01", "MOV AL,0001+0002"}));
  std::string dump = h.Dump();
  for (const char* message : {"**** OPERANDS CANNOT BE MATCHED  (LINE 1) ****",
                              "**** OPERANDS CANNOT BE MATCHED  (LINE 2) ****",
                              "**** ERROR AT  0100: CODE DOES NOT FIT IN LINE 1 ****",
                              "**** ERROR AT  0100: CODE DOES NOT FIT IN LINE 2 ****"}) {
    EXPECT_NE(dump.find(message), std::string::npos) << message << "\n" << dump;
  }
  EXPECT_EQ(h.Errors(), 4);
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x01, 0x00, 0xB1, 0x01, 0x90}));
}

// A statement whose other label never comes keeps the bytes of its last re-assembly, made with
// a placeholder that fits a byte, and is reported at the end.
TEST(ForwardReferences, AnIntermediateReassemblyKeepsTheRoomOfAByte) {
  Harness h;
  h.Assemble(" MOV BYTE PTR [BX+%D],%C\r\n NOP\r\nD = 2\r\n", {"-O"});
  EXPECT_EQ(h.Object(), (Bytes{0xC6, 0x47, 0x02, 0x80, 0x90, 0x90}));
  std::string dump = h.Dump();
  EXPECT_NE(dump.find("UNKNOWN LABEL USED IN LINE 1 AT 0100:  MOV BYTE PTR [BX+%D],%C"),
            std::string::npos)
      << dump;
  EXPECT_EQ(h.Errors(), 1);
}

// A statement assembled without error the first time can fail when assembled again: that is
// reported and counted, once for the statement, however many entries it waited with.
TEST(ForwardReferences, AnErrorFoundOnReassemblyIsReportedOnceForItsStatement) {
  struct Case {
    std::string Source;
    Lines Messages;
    Bytes Head;  // the first bytes of the object
  };
  const Case cases[] = {
      {" MOV AL,%END-%TABLE\r\nTABLE .DB 0 R 120\r\nEND NOP\r\n",
       {"**** ERROR AT  0100: OPERANDS CANNOT BE MATCHED IN LINE 1 ****"},
       {0x90, 0x90, 0x00}},
      {" JNZ %A+%A-%A\r\n .DB 0 R 100\r\nA NOP\r\n",
       {"**** ERROR AT  0100: BRANCH OUT OF RANGE IN LINE 1 ****"},
       {0x90, 0x90, 0x00}},
      {" SHL AL,%C+%C-%C\r\n NOP\r\nC = 1\r\n",
       {"**** OPERANDS CANNOT BE MATCHED  (LINE 1) ****",
        "**** ERROR AT  0100: CODE DOES NOT FIT IN LINE 1 ****"},
       {0x90}},
      {" MOV AL,%B-%A+%B-%B\r\nA .DB 0 R 120\r\nB NOP\r\n",
       {"**** ERROR AT  0100: OPERANDS CANNOT BE MATCHED IN LINE 1 ****"},
       {0x90, 0x90, 0x00}},
  };
  for (const Case& c : cases) {
    Harness h;
    h.Assemble(c.Source, {"-O"});
    Lines messages;
    for (const std::string& row : ListingOf(h.Dump())) {
      if (row.starts_with("****")) messages.push_back(row);
    }
    EXPECT_EQ(messages, c.Messages) << h.Dump();
    EXPECT_EQ(h.Errors(), c.Messages.size()) << c.Source;
    Bytes object = h.Object();
    object.resize(std::min(object.size(), c.Head.size()));
    EXPECT_EQ(object, c.Head) << c.Source;
  }
}

// One pass cannot place the code after an ORG whose value comes later, nor after data repeated a
// number of times that comes later: the statement is refused at its line and leaves the location
// where it was; nothing waits for its label.
TEST(ForwardReferences, AnOrgOrARepeatCountOfALabelDefinedLaterIsRefusedAtItsLine) {
  struct Case {
    std::string Source;
    Bytes Object;
    std::string Message;
  };
  const std::string org = "FORWARD REFERENCE IN ORG";
  const std::string count = "FORWARD REFERENCE IN REPEAT COUNT";
  const Case cases[] = {
      {" .ORG %<Y\r\n NOP\r\nY = 20\r\n", {0x90}, org},
      {" .ORG %L\r\n NOP\r\nL = 200\r\n", {0x90}, org},
      {" .org %L\r\n NOP\r\n", {0x90}, org},
      {" .ORG %<L+100\r\n NOP\r\n .ORG 100\r\n MOV AX,1234\r\nL = FF\r\n", {0xB8, 0x34, 0x12}, org},
      {"X = %Y+1\r\n .ORG %X\r\n NOP\r\nY = 300\r\n", {0x90}, org},
      {" .DB 0 R %N\r\n NOP\r\nN NOP\r\n", {0x90, 0x90}, count},
      {" .DB 0 R %N\r\n NOP\r\n", {0x90}, count},
      {" .DW 1,2 r 1+%<N\r\n NOP\r\nN = 3\r\n", {0x90}, count},
      {" .DB %<N R %<N\r\n NOP\r\nN = 3\r\n", {0x90}, count},
      {"X = %Y+1\r\n .DB 5 R %X\r\n NOP\r\nY = 2\r\n", {0x90}, count},
  };
  for (const Case& c : cases) {
    Harness h(60);
    h.Assemble(c.Source, {"-O"});
    EXPECT_EQ(h.Object(), c.Object) << c.Source;
    EXPECT_NE(h.ScreenText().find("**** " + c.Message + "  (LINE "), std::string::npos)
        << h.ScreenText();
    EXPECT_EQ(h.Errors(), 1) << h.ScreenText();
    EXPECT_EQ(h.StartOffset(), 0x0100) << c.Source;
    EXPECT_EQ(h.ReferencesWaiting(), 0) << c.Source;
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
  EXPECT_EQ(h.Errors(), 1);

  Harness same;
  same.Assemble(" MOV [BX],%N\r\nN = 1234\r\n");
  EXPECT_EQ(same.Object(), (Bytes{0xC7, 0x07, 0x34, 0x12}));
  EXPECT_EQ(same.Errors(), 0);
}

TEST(ForwardReferences, AMalformedLineLeavesNothingWaiting) {
  Harness h;
  h.Assemble(" JMP %LATER %\r\n NOP\r\nLATER NOP\r\n", {"-O"});
  EXPECT_EQ(h.Object(), (Bytes{0x90, 0x90}));
  EXPECT_EQ(h.Errors(), 1);
  EXPECT_EQ(h.ReferencesWaiting(), 0);
  EXPECT_EQ(h.KeptTextUsed(), 0);  // nothing of it was kept
}

TEST(ForwardReferences, AnEleventhReferenceInOneStatementIsRefused) {
  Harness h;
  h.Assemble(" .DW %A,%B,%C,%D,%E,%F,%G,%H,%I,%J,%K\r\n NOP\r\nA\r\nK\r\n", {"-O"});
  EXPECT_EQ(h.Object(), (Bytes{0x90}));
  EXPECT_EQ(h.Errors(), 1);
  EXPECT_NE(h.Dump().find("**** TOO MANY FORWARD REFERENCES  (LINE 1) ****"), std::string::npos);
  EXPECT_EQ(h.ReferencesWaiting(), 0);

  Harness ten;
  ten.Assemble(
      " .DW %A,%B,%C,%D,%E,%F,%G,%H,%I,%J\r\nA\r\nB\r\nC\r\nD\r\nE\r\nF\r\nG\r\nH\r\nI\r\nJ\r\n");
  EXPECT_EQ(ten.Errors(), 0);
  EXPECT_EQ(ten.Object().size(), 20u);
  EXPECT_EQ(ten.Object()[18], 0x14);  // J, at 0114h
}

TEST(ForwardReferences, FullTablesEndTheRunAtTheirLimit) {
  std::string refs = " .DW %L,%L,%L,%L,%L,%L,%L,%L,%L,%L\r\n";
  std::string pending;
  for (int i = 0; i < 101; ++i) pending += refs;
  Harness h;
  h.Assemble(pending);
  EXPECT_EQ(h.ExitStatus, LimitStatus);
  EXPECT_EQ(h.LastLine(), 101);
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
