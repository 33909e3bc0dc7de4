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
  const DataCase cases[] = {
      {".DB 1,2,0D", {0x01, 0x02, 0x0D}},
      {".DB 'Ab',0", {0x41, 0x62, 0x00}},
      {".DW 1234,5", {0x34, 0x12, 0x05, 0x00}},
      {".DW 'AB'", {0x41, 0x20, 0x42, 0x20}},
      {".DB 0 R 10", Bytes(16, 0x00)},
      {".DB 1,2R3", {1, 2, 1, 2, 1, 2}},
      {".DB '*'R3", {'*', '*', '*'}},
      {".DB 1+2*3", {0x07}},
      {".DB 1 +2", {0x01, 0x02}},
      {".DB 1 -1", {0x01, 0xFF}},
      {".DB --1,+1", {0x01, 0x01}},
      {".DB 0-1", {0xFF}},
      {".DB -80,FF80", {0x80, 0x80}},
      {".db 0a,0B", {0x0A, 0x0B}},
      {".DW 0000FFFF", {0xFF, 0xFF}},
      {".DB \"AB\"", {0x41, 0x42}},
      {".DB \"a'b\",'a\"b'", {'a', '\'', 'b', 'a', '"', 'b'}},
      {".DB ''''", {'\''}},
      {".DB \"\"\"\"", {'"'}},
      {".DW 'A'", {0x41, 0x20}},
      {".DW 'a'''", {0x61, 0x20, 0x27, 0x20}},
      {".DB ''", {}},
      {".DB 1,2 R 0", {}},
      {".DB 5 r 3", {5, 5, 5}},
      {".DB\t1\t2", {0x01, 0x02}},
      {".DB 'a;b'", {'a', ';', 'b'}},
      {".DB 1 , 2", {0x01, 0x02}},
  };
  for (const DataCase& c : cases) {
    Harness h;
    h.Assemble(" " + c.Statement + "\r\n");
    EXPECT_EQ(h.Object(), c.Stored) << c.Statement;
    EXPECT_EQ(h.Errors(), 0) << c.Statement << "\n" << h.ScreenText();
  }
}

// A directive line read as the user wrote it, or told: each case is a source after "MSG .DB 0",
// so that its line is 2. The bytes and the location stay what they always were, whatever is not
// understood, so that the rest of the program lies where it did; only the message, the count and
// the status are new.
struct ReadingCase {
  std::string Lines;
  Bytes Object;
  std::string Message;  // told at line 2; empty when the line is understood
};

void ExpectReading(const ReadingCase& c) {
  for (const bool fast : {false, true}) {
    Harness h(60);
    int status = h.Assemble("MSG .DB 0\r\n" + c.Lines,
                            fast ? std::vector<std::string>{"-F"} : std::vector<std::string>{});
    std::string what = c.Lines + (fast ? " (fast)" : "");
    EXPECT_EQ(h.Object(), c.Object) << what;
    EXPECT_EQ(status, c.Message.empty() ? 0 : 200) << what << "\n" << h.ScreenText();
    EXPECT_EQ(h.Errors(), c.Message.empty() ? 0 : 1) << what;
    std::string diagnostic =
        c.Message.empty() ? "" : h.PathOf("TEST") + ".ASM:2: error: " + c.Message + "\n";
    EXPECT_EQ(h.DiagnosticLines(), diagnostic) << what;
    if (!c.Message.empty()) {
      EXPECT_NE(h.ScreenText().find("\n**** " + c.Message + "  (LINE 2) ****\n"), std::string::npos)
          << what << "\n"
          << h.ScreenText();
    }
  }
}

TEST(DirectiveOperands, AreReadAsWrittenOrTold) {
  const ReadingCase cases[] = {
      {" .DB \"Error\",0\r\n", {0x00, 0x45, 0x72, 0x72, 0x6F, 0x72, 0x00}, ""},
      {" .DB \"lower\",0D,0A,24\r\n", {0x00, 'l', 'o', 'w', 'e', 'r', 0x0D, 0x0A, 0x24}, ""},
      {" .DB 'ab\r\n", {0x00, 0x61, 0x62}, "STRING NOT CLOSED"},
      {" .DW MSG\r\n", {0x00}, "NOT A HEXADECIMAL NUMBER: MSG"},
      {" .DW TABLE\r\n", {0x00, 0x5E, 0xAC}, "NOT A HEXADECIMAL NUMBER: TABLE"},
      {" .DW 100H\r\n", {0x00, 0x11, 0x10}, "NOT A HEXADECIMAL NUMBER: 100H"},
      {"X = 5Z\r\n MOV AL,%X\r\n", {0x00, 0xB0, 0x73}, "NOT A HEXADECIMAL NUMBER: 5Z"},
      {" .ORG 100G\r\n .DB 1\r\n", {0x01}, "NOT A HEXADECIMAL NUMBER: 100G"},
      {" .DB 12345\r\n", {0x00, 0x45}, "NUMBER TOO LARGE: 12345"},
      {" .DW 12345\r\n", {0x00, 0x45, 0x23}, "NUMBER TOO LARGE: 12345"},
      {" .DB 100\r\n", {0x00, 0x00}, "VALUE DOES NOT FIT A BYTE: 0100H"},
      {" .DB 1FF\r\n", {0x00, 0xFF}, "VALUE DOES NOT FIT A BYTE: 01FFH"},
      {" .DB -81\r\n", {0x00, 0x7F}, "VALUE DOES NOT FIT A BYTE: FF7FH"},
      {"BIG .DB %BIG\r\n", {0x00, 0x01}, "VALUE DOES NOT FIT A BYTE: 0101H"},
      {" .DB -1\r\n", {0x00, 0xFF}, ""},
      {" .DW -1\r\n", {0x00, 0xFF, 0xFF}, ""},
      {" .DB 10/0\r\n", {0x00, 0x00}, "DIVISION BY ZERO"},
      {" .DB 1,,2\r\n", {0x00, 0x01, 0x02}, "EMPTY ITEM"},
      {" .DB ,1\r\n", {0x00, 0x01}, "EMPTY ITEM"},
      {" .DB 1,\r\n", {0x00, 0x01}, "EMPTY ITEM"},
      {" .DB 1,2 R\r\n", {0x00}, "REPEAT COUNT EXPECTED"},
      {" .DB R 2\r\n", {0x00}, "OPERAND EXPECTED"},
      {" .DB 1+\r\n", {0x00, 0x01}, "NUMBER EXPECTED AFTER +"},
      {" .DB 1 + 2\r\n", {0x00, 0x01, 0x02}, "NUMBER EXPECTED AFTER +"},
      {" .DB -\r\n", {0x00}, "NUMBER EXPECTED AFTER -"},
      {" .DB 2*/3\r\n", {0x00, 0x06}, "NUMBER EXPECTED AFTER *"},
      {" .DB (1)\r\n", {0x00, 0x01}, "UNEXPECTED CHARACTER: ("},
      {" .DB 1 R 2,3\r\n", {0x00, 0x01, 0x01, 0x01, 0x01, 0x01}, "UNEXPECTED CHARACTER: ,"},
      {" .ORG\r\n", Bytes(0x0101, 0x00), "OPERAND EXPECTED"},
      {"X =\r\n MOV AL,%X\r\n", {0x00, 0xB0, 0x00}, "OPERAND EXPECTED"},
      {" .DB\r\n", {0x00}, "OPERAND EXPECTED"},
      {" .DB X1\r\n", {0x00, 0x01}, "NOT A HEXADECIMAL NUMBER: X1"},
      {" .DB 1 2\r\n", {0x00, 0x01, 0x02}, ""},
      {" .DB 0A,0D ; crlf\r\n", {0x00, 0x0A, 0x0D}, ""},
      {" .db 1\r\n", {0x00, 0x01}, ""},
      {" .DB 'a'\r\n", {0x00, 0x61}, ""},
      {" .org 1ff\r\n .DB 1\r\n", {0x01}, ""},
      // A blank inside the value of .ORG, "=" or a repeat count: the digits still run together.
      {" .ORG 1 01\r\n .DB 1\r\n", {0x01}, "BLANK INSIDE A NUMBER: 1 01"},
      {"X = 1 2\r\n MOV AX,%X\r\n", {0x00, 0xB8, 0x12, 0x00}, "BLANK INSIDE A NUMBER: 1 2"},
      {" .DB 5 R 1 0\r\n",
       {0x00, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
       "BLANK INSIDE A NUMBER: 1 0"},
      {"X = 10 20\r\n MOV AX,%X\r\n", {0x00, 0xB8, 0x20, 0x10}, "BLANK INSIDE A NUMBER: 10 20"},
      {"X = 1 + 2\r\n MOV AX,%X\r\n", {0x00, 0xB8, 0x03, 0x00}, ""},
      {" .DB 7 R 1 + 1 ; two\r\n", {0x00, 0x07, 0x07}, ""},
      {" .DB 'r',%<N R 2\r\nN = 5\r\n", {0x00, 'r', 0x05, 'r', 0x05}, ""},
      {"X = 1f\r\n MOV AL,%X\r\n", {0x00, 0xB0, 0x1F}, ""},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// Each string ends at the quote that opened it, on every reader of the line, and a doubled quote
// inside it stands for that quote.
TEST(DirectiveOperands, EndAStringAtTheQuoteThatOpenedIt) {
  const ReadingCase cases[] = {
      {" .DB '\"' ; c\r\n", {0x00, 0x22}, ""},
      {" .DB '\"',0 ; comment\r\nL .DB %<L\r\n", {0x00, 0x22, 0x00, 0x03}, ""},
      {" .DW '\"' ; 12\r\n", {0x00, 0x22, 0x20}, ""},
      {"LBL = 41\r\n .DB '\"',%LBL\r\n", {0x00, 0x22, 0x41}, ""},
      {" CMP AL,'\"' ; double quotes?\r\n", {0x00, 0x3C, 0x22}, ""},
      {" .DB 'it''s'\r\n", {0x00, 'i', 't', '\'', 's'}, ""},
      {" .DB \"say \"\"hi\"\"\"\r\n", {0x00, 's', 'a', 'y', ' ', '"', 'h', 'i', '"'}, ""},
      // Assembled again once the label is known, rebuilt from the line as written.
      {" .DB '\"',%<L ; c\r\nL = 41\r\n", {0x00, 0x22, 0x41}, ""},
      {" .DB 'it''s;',%<L ; '\r\nL = 41\r\n", {0x00, 'i', 't', '\'', 's', ';', 0x41}, ""},
      {" CMP AL,%<L-'\"'+'\"' ; '\r\nL = 41\r\n", {0x00, 0x3C, 0x41}, ""},
      {" .DB 'ab,%<L\r\nL = 41\r\n", {0x00, 'a', 'b', ',', '%', '<', 'L'}, "STRING NOT CLOSED"},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// Quoted characters keep their case in instructions, when the line is read and when it is
// assembled again.
TEST(DirectiveOperands, QuotedCharactersKeepTheirCase) {
  const ReadingCase cases[] = {
      {" CMP AL,'a'\r\n", {0x00, 0x3C, 0x61}, ""},
      {" mov ax,\"ab\"\r\n", {0x00, 0xB8, 0x61, 0x62}, ""},
      {" MOV BYTE PTR [BX+%L],'a'\r\nL = 2\r\n", {0x00, 0xC6, 0x47, 0x02, 0x61, 0x90}, ""},
      {" .DB 'Ab'\r\n", {0x00, 0x41, 0x62}, ""},
  };
  for (const ReadingCase& c : cases) ExpectReading(c);
}

// What only the labels' values show is told when the last of them is known, in the re-assembly
// style and once; what the text shows is told at the line, and not again, also a value of an
// item without a label, or a divisor written as 0.
TEST(DirectiveOperands, AssembledAgainAreToldOnce) {
  struct Case {
    std::string Lines;  // after "MSG .DB 0", the directive on line 2 at 0101h
    Bytes Object;
    std::string Message;  // counted once
    bool Reassembled;     // told when assembled again, else at its line
  };
  const Case cases[] = {
      {" .DB %L\r\nL = 100\r\n", {0x00, 0x00}, "VALUE DOES NOT FIT A BYTE: 0100H", true},
      {" .DB 100,%<L\r\nL = 41\r\n", {0x00, 0x00, 0x41}, "VALUE DOES NOT FIT A BYTE: 0100H", false},
      {" .DB 10/0,%<L\r\nL = 41\r\n", {0x00, 0x00, 0x41}, "DIVISION BY ZERO", false},
      {" .DB %<L/0\r\nL = 41\r\n", {0x00, 0x00}, "DIVISION BY ZERO", false},
      {"X = 10/0+%Z\r\nZ = 1\r\n MOV AL,%X\r\n", {0x00, 0xB0, 0x01}, "DIVISION BY ZERO", false},
      {" .DB %A+%B\r\nA = 80\r\nB = 80\r\n",
       {0x00, 0x00},
       "VALUE DOES NOT FIT A BYTE: 0100H",
       true},
      {" .DW 10/%Z\r\nZ = 0\r\n", {0x00, 0x00, 0x00}, "DIVISION BY ZERO", true},
      {"X = 10/%Z\r\nZ = 0\r\n MOV AL,%X\r\n", {0x00, 0xB0, 0x00}, "DIVISION BY ZERO", true},
      {" .DB %L,,2\r\nL = 1\r\n", {0x00, 0x01, 0x02}, "EMPTY ITEM", false},
      // A value for a byte waits for the labels in it, not for those of other items.
      {" .DB %<L,100\r\nL = 1\r\n", {0x00, 0x01, 0x00}, "VALUE DOES NOT FIT A BYTE: 0100H", false},
      {" .DB %L-%L+100\r\nL = 1\r\n", {0x00, 0x00}, "VALUE DOES NOT FIT A BYTE: 0100H", true},
      {" .DB %<L,100H\r\nL = 1\r\n", {0x00, 0x01, 0x11}, "NOT A HEXADECIMAL NUMBER: 100H", false},
  };
  for (const Case& c : cases) {
    Harness h(60);
    int status = h.Assemble("MSG .DB 0\r\n" + c.Lines);
    std::string screen = h.ScreenText();
    std::string row = c.Reassembled ? "**** ERROR AT  0101: " + c.Message + " IN LINE 2 ****"
                                    : "**** " + c.Message + "  (LINE 2) ****";
    EXPECT_EQ(h.Object(), c.Object) << c.Lines;
    EXPECT_EQ(status, 200) << c.Lines;
    EXPECT_EQ(h.Errors(), 1) << c.Lines << "\n" << screen;
    EXPECT_NE(screen.find("\n" + row + "\n"), std::string::npos) << c.Lines << "\n" << screen;
    EXPECT_EQ(h.DiagnosticLines(), h.PathOf("TEST") + ".ASM:2: error: " + c.Message + "\n")
        << c.Lines;
  }

  // A value for a byte waits for its label, with whose value it may fit after all; one never
  // defined is told as such, not as too large for a byte.
  Harness fits(60);
  EXPECT_EQ(fits.Assemble("MSG .DB 0\r\n .DB %L+100\r\nL = FF00\r\n"), 0) << fits.ScreenText();
  EXPECT_EQ(fits.Object(), (Bytes{0x00, 0x00}));
  Harness never(60);
  never.Assemble("MSG .DB 0\r\n .DB %NEVER\r\n");
  EXPECT_EQ(never.Errors(), 1);
  EXPECT_EQ(never.ScreenText().find("FIT A BYTE"), std::string::npos) << never.ScreenText();

  // What the text alone shows is told at the line also when the label never comes.
  Harness nowhere(60);
  nowhere.Assemble("MSG .DB 0\r\n .DB 100,%NOWHERE\r\n .DB 10/0,%NOWHERE\r\n");
  EXPECT_EQ(nowhere.Errors(), 4) << nowhere.ScreenText();
  const std::string told = nowhere.DiagnosticLines();
  EXPECT_NE(told.find(".ASM:2: error: VALUE DOES NOT FIT A BYTE: 0100H\n"), std::string::npos)
      << told;
  EXPECT_NE(told.find(".ASM:3: error: DIVISION BY ZERO\n"), std::string::npos) << told;
  EXPECT_EQ(nowhere.Object(), (Bytes{0x00, 0x00, 0x80, 0x00, 0x80}));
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
  EXPECT_EQ(h.Location(), 0xFFFF);
  EXPECT_EQ(h.ObjectByte(0x500F), 4);
  EXPECT_NE(h.ScreenText().find("OBJECT CODE POINTER IS TOO LARGE"), std::string::npos);
}

TEST(Org, SetsTheLocationAndTheImageBounds) {
  struct OrgCase {
    std::string Source;
    std::uint16_t Location;
    std::uint16_t StartOffset;
  };
  const OrgCase cases[] = {
      {" .ORG 100\r\n", 0x0100, 0x0100},        {" .org 200\r\n", 0x0200, 0x0200},
      {" .Org 1ff\r\n", 0x01FF, 0x01FF},        {" .ORG100\r\n", 0x0100, 0x0100},
      {" NOP\r\n .ORG 80\r\n", 0x0080, 0x0080}, {" .ORG 300\r\n .ORG 100\r\n", 0x0100, 0x0100},
  };
  for (const OrgCase& c : cases) {
    Harness h;
    h.Assemble(c.Source);
    EXPECT_EQ(h.Location(), c.Location) << c.Source;
    EXPECT_EQ(h.StartOffset(), c.StartOffset) << c.Source;
  }
  // The first .ORG raised the end of the image: going back does not lower it.
  Harness raised;
  raised.Assemble(" .ORG 200\r\n .ORG 100\r\n NOP\r\n");
  Bytes image(0x100, 0x00);
  image[0] = 0x90;
  EXPECT_EQ(raised.Object(), image);
}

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
    EXPECT_EQ(h.Errors(), 1) << statement;
  }
}

TEST(Equates, GiveTheLineLabelAValue) {
  Harness h;
  h.Assemble("LBL = 20*2\r\nONE = 1f\r\n MOV AX,%LBL\r\n");
  EXPECT_EQ(h.LabelValue("LBL"), 0x0040);
  EXPECT_EQ(h.LabelValue("ONE"), 0x001F);
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x40, 0x00}));
}

TEST(Equates, WithoutALabelAreAnErrorAndChangeNothing) {
  Harness h;
  h.Assemble("X = 5\r\n = 7\r\n MOV AX,%X\r\n", {"-O"});
  EXPECT_EQ(h.Errors(), 1);
  EXPECT_NE(h.Dump().find("**** LABEL EXPECTED  (LINE 2) ****"), std::string::npos) << h.Dump();
  EXPECT_EQ(h.Object(), (Bytes{0xB8, 0x05, 0x00}));
}

}  // namespace
}  // namespace asm88
