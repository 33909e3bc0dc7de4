// Whole runs of the pass: what the listing shows on the screen and in the dump,
// and the bytes that reach the object file.
#include "scanner/assembly_pass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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
using Lines = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;
using Statements = std::vector<std::string>;

TEST(ListingMode, ShowsLocationBytesAndSourceOfEveryLine) {
  Harness h;
  h.Assemble(
      "START MOV AX,1234 ;load\r\n"
      "      NOP\r\n"
      "; just a comment\r\n"
      "\r\n"
      " .DB 1,2,3\r\n"
      "END\r\n",
      {"-O"});
  EXPECT_EQ(h.ExitStatus, 0);
  EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                     Row("0100", "B83412", "START MOV AX,1234 ;load"),
                                     Row("0103", "90", "      NOP"),
                                     Row("0104", "", "; just a comment"),
                                     Row("0104", "", ""),
                                     Row("0104", "", " .DB 1,2,3"),
                                     Row("0107", "", "END"),
                                 }));
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x34, 0x12, 0x90, 1, 2, 3}));
  EXPECT_EQ(h.Errors(), 0);
}

TEST(ListingMode, ReportsErrorsAndWarningsBelowTheirLine) {
  Harness h;
  h.Assemble(
      " MOV AL,BX\r\n"
      " MOV [BX],5\r\n"
      " FOO AX\r\n"
      " INC AX\r\n",
      {"-O"});
  EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                     Row("0100", "", " MOV AL,BX"),
                                     "**** OPERANDS CANNOT BE MATCHED  (LINE 1) ****",
                                     "",
                                     Row("0100", "C60705", " MOV [BX],5"),
                                     "---- B/W EXPECTED - BYTE ASSUMED  (LINE 2) ----",
                                     "",
                                     Row("0103", "", " FOO AX"),
                                     "**** UNKNOWN INSTRUCTION  (LINE 3) ****",
                                     "",
                                     Row("0103", "40", " INC AX"),
                                 }));
}

TEST(ListingMode, ReportsMalformedLinesAndDirectiveErrors) {
  Harness h;
  h.Assemble(
      "START: MOV AX,BX\r\n"
      " .ORX 100\r\n"
      " .DX 1\r\n"
      " MOV AX,%\r\n"
      " NOP\r\n",
      {"-O"});
  // Each message is followed by an empty row: the next line begins by ending
  // the row the message left. The dump keeps every message the count counts.
  EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                     Row("0100", "", "START: MOV AX,BX"),
                                     "**** LINE FORMAT ERROR ****",
                                     "",
                                     Row("0100", "", " .ORX 100"),
                                     "**** ORG EXPECTED  (LINE 2) ****",
                                     "",
                                     Row("0100", "", " .DX 1"),
                                     "**** DB OR DW EXPECTED  (LINE 3) ****",
                                     "",
                                     Row("0100", "", " MOV AX,%"),
                                     "**** LINE FORMAT ERROR ****",
                                     "",
                                     Row("0100", "90", " NOP"),
                                 }));
  EXPECT_EQ(h.Errors(), 4);
  std::string screen = h.ScreenText();
  EXPECT_NE(screen.find("**** ORG EXPECTED  (LINE 2) ****"), std::string::npos) << screen;
  // START is still defined by the malformed line.
  EXPECT_EQ(h.LabelValue("START"), 0x0100);
}

TEST(FastMode, KeepsOnlyRowsWithMessages) {
  Harness h;
  h.Assemble(
      " MOV AX,1\r\n"
      " BAD\r\n"
      " MOV [BX],1234\r\n"
      "X: NOP\r\n"
      " NOP\r\n",
      {"-F"});
  Lines screen = h.ScreenLines();
  // Banner (2 rows), two empty rows, the header, an empty row, then the rows the pass leaves.
  ASSERT_GE(screen.size(), 13u);
  Lines pass(screen.begin() + 6, screen.begin() + 13);
  EXPECT_EQ(pass, (Lines{
                      "0103:  BAD",
                      "**** UNKNOWN INSTRUCTION  (LINE 2) ****",
                      "0103:C7073412      MOV [BX],1234",
                      "---- B/W EXPECTED - WORD ASSUMED  (LINE 3) ----",
                      "0107:   NOP",
                      "**** LINE FORMAT ERROR  (LINE 4) ****",
                      "0107:",
                  }));
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x01, 0x00, 0xC7, 0x07, 0x34, 0x12, 0x90}));
}

// Fast mode shows a malformed statement as written, the byte that made it malformed included;
// a label field's fault shows the rest of the line after it.
TEST(FastMode, ShowsAMalformedStatementAsWritten) {
  const std::pair<std::string, std::string> cases[] = {
      {" MOV AL,%%M", "0100:  MOV AL,%%M"}, {" MOV AL,%<%M", "0100:  MOV AL,%<%M"},
      {" MOV AL,%", "0100:  MOV AL,%"},     {" ,X", "0100:  ,X"},
      {"START\t,X ;c", "0100:  ,X ;c"},     {"X: NOP", "0100:   NOP"},
  };
  for (const auto& [line, shown] : cases) {
    Harness h;
    h.Assemble(line + "\r\n", {"-F"});
    Lines screen = h.ScreenLines();
    ASSERT_GE(screen.size(), 8u) << line;
    EXPECT_EQ(Lines(screen.begin() + 6, screen.begin() + 8),
              (Lines{shown, "**** LINE FORMAT ERROR  (LINE 1) ****"}))
        << line;
  }
}

TEST(LineEnds, EveryKindOfFileListsTheSameLines) {
  const std::string lines[] = {"A NOP", " INC AX", "", " DEC AX"};
  const std::pair<std::string, const char*> separators[] = {
      {"\r\n", "CR LF"},
      {"\n", "LF"},
      {"\r", "CR"},
  };
  for (const auto& [end, name] : separators) {
    std::string source;
    for (const std::string& line : lines) source += line + end;
    Harness h;
    h.Assemble(source, {"-O"});
    EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                       Row("0100", "90", "A NOP"),
                                       Row("0101", "40", " INC AX"),
                                       Row("0102", "", ""),
                                       Row("0102", "48", " DEC AX"),
                                   }))
        << "line end " << name;
    EXPECT_EQ(h.LastLine(), 4);
  }
}

TEST(LineEnds, ALastLineWithoutEndAndOddBytesAreStillRead) {
  Harness h;
  // NUL, a byte from 80h up and 1Ah inside a comment; a 1Ah after the last line
  // forms one more line that reports nothing; a CR LF CR makes an empty line.
  const char source[] = " NOP ;\0\x80\x1A x\r\n\r\n\r INC AX\r\n\x1A";
  h.Assemble(std::string(source, sizeof source - 1), {"-O"});
  EXPECT_EQ(h.LastLine(), 5);
  EXPECT_EQ(h.Errors(), 0);
  EXPECT_EQ(h.Object(), (Bytes{0x90, 0x40}));

  Harness last;
  last.Assemble(" NOP\r\n INC AX");
  EXPECT_EQ(last.Object(), (Bytes{0x90, 0x40}));
}

// The source is read in blocks of 16 KiB: a comment, its tabs and control codes and its line
// end show and count alike wherever a block ends among them.
TEST(LineEnds, ACommentReadsTheSameWhereverTheReadBlockEnds) {
  for (const char* end : {"\r\n", "\n", "\r"}) {
    const std::string comment = std::string("A ;\tB\001C\tD") + end;
    for (std::size_t split = 0; split <= comment.size(); ++split) {
      // The first line ends `split` bytes before the block does, inside the comment line.
      std::string source = ";";
      source.append(16 * 1024 - split - 3, 'y');
      source += "\r\n";
      source += comment + " NOP" + end;
      Harness h;
      h.Assemble(source, {"-O"});
      EXPECT_EQ(ListingOf(h.Dump()), (Lines{
                                         Row("0100", "", ";" + std::string(57, 'y')),
                                         Row("0100", "", "A ;     BC      D"),
                                         Row("0100", "90", " NOP"),
                                     }))
          << "split " << split << ", line end " << int(end[std::strlen(end) - 1]);
      EXPECT_EQ(h.LastLine(), 3) << "split " << split;
      EXPECT_EQ(h.Object(), (Bytes{0x90})) << "split " << split;
    }
  }
}

// Sources from everyday editors: tabs where blanks separate the fields, shown as the editor
// shows them (stops every eight columns from the first source column), and a byte-order mark.
struct EditorSourceCase {
  const char* What;
  std::string Source;
  std::vector<std::string> Options;
  Lines Rows;  // the listing in the dump; in fast mode the screen rows the pass leaves
  Bytes Object;
  int Errors;
  Statements Handed;          // every statement the encoder got, the re-assembled ones included
  std::string Reported = "";  // a row of the reports at the end
};

const EditorSourceCase EditorSourceCases[] = {
    {"a tab after the label",
     "START\tMOV AX,1\r\n",
     {"-O"},
     {Row("0100", "B80100", "START   MOV AX,1")},
     {0xB8, 0x01, 0x00},
     0,
     {"MOV AX,1"}},
    {"tabs before the statement, between mnemonic and operands and before a comment",
     "\tMOV\tBX,2\t; c\r\n",
     {"-O"},
     {Row("0100", "BB0200", "        MOV     BX,2    ; c")},
     {0xBB, 0x02, 0x00},
     0,
     {"MOV BX,2"}},
    {"a quoted tab is the byte 09",
     " MOV AL,'\t'\r\n",
     {"-O"},
     {Row("0100", "B009", " MOV AL,'       '")},
     {0xB0, 0x09},
     0,
     {"MOV AL,'\t'"}},
    {"a tab's blanks end at column 78 like any echo",
     ";" + std::string(50, 'c') + "\tXYZ\r\n",
     {"-O"},
     {Row("0100", "", ";" + std::string(50, 'c') + "     XY")},
     {},
     0,
     {}},
    {"a statement waiting for a label is rebuilt with blanks for its tabs",
     "\tMOV\tBX,%L\t;c\r\nL\tNOP\r\n",
     {"-O"},
     {Row("0100", "BB8080", "        MOV     BX,%L   ;c", '*'), Row("0103", "90", "L       NOP")},
     {0xBB, 0x03, 0x01, 0x90},
     0,
     {"MOV BX,8080", "MOV BX,0103", "NOP"}},
    {"an unresolved reference is reported as the statement reads with blanks",
     "\tMOV\tAX,%NONE\r\n",
     {"-O"},
     {Row("0100", "B88080", "        MOV     AX,%NONE", '*')},
     {0xB8, 0x80, 0x80},
     1,
     {"MOV AX,8080"},
     "UNKNOWN LABEL USED IN LINE 1 AT 0100:  MOV AX,%NONE"},
    {"the echo goes on in its column below a duplicate label ended by a tab",
     "A NOP\r\nA\tNOP ;x\r\n",
     {"-O"},
     {Row("0100", "90", "A NOP"), Row("0101", "", "A"), "**** DUPLICATE LABEL: A        ****",
      "     90                     NOP ;x"},
     {0x90, 0x90},
     1,
     {"NOP", "NOP"}},
    {"the rest of a malformed line shows its tabs as blanks",
     "X: NOP\t;c\r\n",
     {"-O"},
     {Row("0100", "", "X: NOP  ;c"), "**** LINE FORMAT ERROR ****", ""},
     {},
     1,
     {}},
    {"fast mode counts the stops from the column where the statement is shown",
     " BAD\t'\t'\r\nX: NOP\t;c\r\n",
     {"-F"},
     {"0100:  BAD '   '", "**** UNKNOWN INSTRUCTION  (LINE 1) ****", "0100:   NOP    ;c",
      "**** LINE FORMAT ERROR  (LINE 2) ****"},
     {},
     2,
     {"BAD '\t'"}},
    {"a byte-order mark at the start is passed over",
     "\xEF\xBB\xBFSTART NOP\r\n",
     {"-O"},
     {Row("0100", "90", "START NOP")},
     {0x90},
     0,
     {"NOP"}},
    {"a byte-order mark alone is an empty source", "\xEF\xBB\xBF", {"-O"}, {}, {}, 0, {}},
    {"a byte-order mark begun but not finished is the line's first bytes",
     "\xEF\xBB\r\n NOP\r\n",
     {"-O"},
     {Row("0100", "", "\xEF\xBB"), "**** LINE FORMAT ERROR ****", "", Row("0100", "90", " NOP")},
     {0x90},
     1,
     {"NOP"}},
    {"a byte-order mark in a later line is no mark",
     " NOP\r\n\xEF\xBB\xBF NOP\r\n",
     {"-O"},
     {Row("0100", "90", " NOP"), Row("0101", "", "\xEF\xBB\xBF NOP"), "**** LINE FORMAT ERROR ****",
      ""},
     {0x90},
     1,
     {"NOP"}},
};

TEST(EditorSources, TabsAndAByteOrderMarkReadAndShowAsTheEditorMeantThem) {
  for (const EditorSourceCase& c : EditorSourceCases) {
    testing::RecordingService service;
    Harness h;
    h.Service = &service;
    h.Assemble(c.Source, c.Options);
    Lines rows;
    if (c.Options[0] == "-F") {
      Lines screen = h.ScreenLines();
      // After the banner, the header and its empty row, up to the row that closes the pass.
      for (std::size_t i = 6; i < screen.size() && !screen[i].empty(); ++i) {
        rows.push_back(screen[i]);
      }
    } else {
      rows = ListingOf(h.Dump());
    }
    EXPECT_EQ(rows, c.Rows) << c.What;
    EXPECT_EQ(h.Object(), c.Object) << c.What;
    EXPECT_EQ(h.Errors(), c.Errors) << c.What;
    EXPECT_EQ(h.ExitStatus, c.Errors > 0 ? ErrorsCountedStatus : 0) << c.What;
    EXPECT_EQ(service.Statements, c.Handed) << c.What;
    if (!c.Reported.empty()) {
      Lines dump = testing::DumpLines(h.Dump());
      EXPECT_NE(std::find(dump.begin(), dump.end(), c.Reported), dump.end()) << c.What;
    }
  }
}

TEST(Limits, ObjectCodePointerAt5000hStopsTheRunWithoutObjectFile) {
  Harness h;
  h.Assemble(" .ORG 4FFF\r\n NOP\r\n NOP\r\n", {"-O"});
  EXPECT_EQ(h.ExitStatus, LimitStatus);
  EXPECT_FALSE(h.Dir.Exists("TEST.COM"));
  std::string screen = h.ScreenText();
  EXPECT_NE(screen.find("##### OBJECT CODE POINTER IS TOO LARGE: MAXIMUM VALUE IS  5000H #####"),
            std::string::npos)
      << screen;
  // The line at 4FFFh was still assembled; the message is not in the dump.
  EXPECT_EQ(h.LastLine(), 2);
  EXPECT_EQ(h.Dump().find("#####"), std::string::npos);
}

TEST(Limits, TooManyLabelsStopsBeforeTheNextLine) {
  std::string source;
  for (int i = 1; i <= 1200; ++i) source.append("L").append(std::to_string(i)).append("\r\n");
  Harness h;
  h.Assemble(source);
  EXPECT_EQ(h.ExitStatus, LimitStatus);
  EXPECT_EQ(h.LastLine(), 1199);
  EXPECT_FALSE(h.Dir.Exists("TEST.COM"));
  EXPECT_NE(h.ScreenText().find("##### TOO MANY LABELS USED: 1200 LABELS #####"),
            std::string::npos);
}

TEST(Limits, ALineThatNeedsMoreLabelEntriesThanRemainStopsAtOnce) {
  std::string source;
  for (int i = 1; i <= 1198; ++i) source.append("L").append(std::to_string(i)).append("\r\n");
  source += "LAST MOV AX,%A+%B+%C\r\n";
  Harness h;
  h.Assemble(source);
  EXPECT_EQ(h.ExitStatus, LimitStatus);
  EXPECT_EQ(h.LabelsEntered(), 1200);
  EXPECT_NE(h.ScreenText().find("##### TOO MANY LABELS USED: 1201 LABELS #####"),
            std::string::npos);
}

TEST(FastMode, ShowsTheWholeStatementAlsoWhenKeptTextIsFull) {
  // Lines with forward references keep their text as written, long names in
  // full: 47 of 209 characters and one of 172 leave 5 of the 10,000 positions
  // for the faulty line.
  std::string source;
  for (int i = 0; i < 47; ++i) source += " MOV AX,%" + std::string(200, 'A') + "\r\n";
  source += " MOV AX,%" + std::string(163, 'A') + "\r\n";
  source += " MOVV AX,BX\r\n MOV [BX],1\r\n";
  Harness h(200);
  h.Assemble(source, {"-F"});
  EXPECT_EQ(h.KeptTextUsed(), 9995);
  std::string screen = h.ScreenText();
  EXPECT_NE(screen.find("0190:  MOVV AX,BX\n**** UNKNOWN INSTRUCTION  (LINE 49) ****"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("0190:C60701        MOV [BX],1\n"), std::string::npos) << screen;
}

TEST(StatementBuffer, AStatementBeyond80CharactersIsRefusedAndCounted) {
  std::string longStatement = " .DB " + std::string(60, '1') + "," + std::string(30, '2');
  Harness h;
  h.Assemble(longStatement + "\r\n NOP\r\n", {"-O"});
  Lines listing = ListingOf(h.Dump());
  ASSERT_EQ(listing.size(), 4u);
  EXPECT_EQ(listing[1], "**** STATEMENT TOO LONG  (LINE 1) ****");
  EXPECT_EQ(h.Object(), (Bytes{0x90}));
  EXPECT_EQ(h.Errors(), 1);
}

TEST(StatementBuffer, AHugeLineIsScannedWhole) {
  Harness h;
  h.Assemble(" NOP ;" + std::string(70000, 'x') + "\r\n INC AX\r\n", {"-O"});
  EXPECT_EQ(h.Object(), (Bytes{0x90, 0x40}));
  Lines listing = ListingOf(h.Dump());
  ASSERT_EQ(listing.size(), 2u);
  EXPECT_EQ(listing[0].size(), 78u);  // the echo stops at column 78
}

// Every message names its line right, however long the source: in the line, at a re-assembly
// and at the end.
TEST(LineNumbers, StayRightBeyond65535Lines) {
  std::string source;
  for (int i = 0; i < 0x10000; ++i) source += "\r\n";
  source += " FOO\r\n JMP %NOWHERE\r\n JZ %FAR\r\n .DB 0 R 100\r\nFAR NOP\r\n";
  Harness h(60);
  h.Assemble(source, {"-O"});
  std::string dump = h.Dump();
  for (const char* message : {"**** UNKNOWN INSTRUCTION  (LINE 65537) ****",
                              "**** ERROR AT  0103: BRANCH OUT OF RANGE IN LINE 65539 ****",
                              "UNKNOWN LABEL USED IN LINE 65538 AT 0100:  JMP %NOWHERE"}) {
    EXPECT_NE(dump.find(message), std::string::npos) << message;
  }
  EXPECT_EQ(h.LastLine(), 65541u);
  EXPECT_EQ(h.Errors(), 3);
}

}  // namespace
}  // namespace asm88
