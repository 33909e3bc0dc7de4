// The program's screen on a terminal: programs run in this process, their screen rendered
// and the bytes replayed through a small terminal, which is then read back.

#include "run88/terminal_display.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/test_support.h"
#include "support/mini_terminal.h"

namespace asm88::run88 {
namespace {

using namespace testing;
using asm88::testing::MiniTerminal;
using asm88::testing::TerminalColour;

constexpr char Prompt[] = "$ run88 PROG.COM\r\n";

struct Shown {
  MiniTerminal Terminal;
  ProgramRun Run;
  bool Cut = false;
  std::string Bytes;
};

// The program run with its screen on a terminal of `rows` and `columns`, on which a shell's
// command line stands before.
Shown OnTerminal(const std::string& body, int rows = 30, int columns = 80,
                 const std::vector<std::string>& keys = {}) {
  ScratchDir dir("run88-display");
  const std::vector<std::uint8_t> image = Asm88(dir, "PROG", "        .ORG 100\n" + body);
  StringOutput bytes;
  TerminalDisplay display(bytes, rows, columns);
  RunSetup setup;
  setup.Screen = &display;
  setup.Terminal = true;
  setup.Input = keys;
  Shown shown{MiniTerminal(columns, rows, true), RunImage(image, dir, setup), display.Cut(),
              bytes.Text};
  shown.Terminal.Feed(Prompt);
  shown.Terminal.Feed(bytes.Text);
  EXPECT_EQ(shown.Terminal.Fault, "");
  return shown;
}

TEST(Display, APrintedLineTakesALineOfTheTerminal) {
  const Shown shown = OnTerminal(R"(        MOV  DX,%MSG
        MOV  AH,9
        INT  21
        INT  20
MSG     .DB  'Hello, world!',0D,0A,'$'
)");
  ASSERT_TRUE(shown.Run.Exited()) << shown.Run.Describe();
  EXPECT_EQ(shown.Terminal.RowText(1), "$ run88 PROG.COM");
  EXPECT_EQ(shown.Terminal.RowText(2), "Hello, world!");
  EXPECT_EQ(shown.Terminal.RowText(3), "");
  // The shell's prompt comes next, on the line below.
  EXPECT_EQ(shown.Terminal.Row, 3);
  EXPECT_EQ(shown.Terminal.Column, 1);
  EXPECT_TRUE(shown.Terminal.AutoWrap);
  EXPECT_TRUE(shown.Terminal.CursorShown);
  EXPECT_EQ(shown.Terminal.Colours[1][0], TerminalColour{});
}

TEST(Display, WithoutNewLineThePromptGoesBelow) {
  const Shown shown = OnTerminal("        MOV  AX,0E41\n        INT  10\n        INT  20\n");
  EXPECT_EQ(shown.Terminal.RowText(2), "A");
  EXPECT_EQ(shown.Terminal.Row, 3);
  EXPECT_EQ(shown.Terminal.Column, 1);
}

TEST(Display, AProgramThatShowsNothingLeavesTheTerminalAlone) {
  const Shown shown = OnTerminal("        INT  20\n");
  EXPECT_EQ(shown.Bytes, "");
}

// The attribute's colours, in ANSI's order; the PC's light grey on black is the terminal's
// own, and the blink bit blinks.
TEST(Display, AttributesAreAnsiColours) {
  const Shown shown = OnTerminal(R"(        MOV  AX,0958
        MOV  BX,001E      ; yellow on blue
        MOV  CX,1
        INT  10
        MOV  AH,2
        MOV  DX,0001
        INT  10
        MOV  AX,095A
        MOV  BL,CC        ; light red on red, blinking
        INT  10
        MOV  AH,2
        MOV  DX,0002
        INT  10
        MOV  AX,0959
        MOV  BL,07
        INT  10
        MOV  AH,2
        MOV  DX,0003
        INT  10
        MOV  AX,09C9      ; a box corner of the PC's characters
        MOV  BL,70
        INT  10
        MOV  AH,2
        MOV  DX,0100
        INT  10
        INT  20
)");
  ASSERT_TRUE(shown.Run.Exited()) << shown.Run.Describe();
  const auto& row = shown.Terminal.Colours[1];
  EXPECT_EQ(row[0], (TerminalColour{11, 4, false}));
  EXPECT_EQ(row[1], (TerminalColour{9, 1, true}));
  EXPECT_EQ(row[2], TerminalColour{});
  EXPECT_EQ(row[3], (TerminalColour{0, 7, false}));
  EXPECT_EQ(shown.Terminal.RowText(2), "XZY\u2554");
}

TEST(Display, RowsScrolledOffGoToTheScrollback) {
  const Shown shown = OnTerminal(R"(        MOV  CX,1E        ; thirty numbered lines
        MOV  BX,0
LINE    PUSH CX
        MOV  AX,BX
        AAM
        ADD  AX,3030
        XCHG AH,AL
        MOV  [%NUMBER],AX
        MOV  DX,%NUMBER
        MOV  AH,9
        INT  21
        INC  BX
        POP  CX
        LOOP %LINE
        INT  20
NUMBER  .DB  '00',0D,0A,'$'
)",
                                 25);
  ASSERT_TRUE(shown.Run.Exited()) << shown.Run.Describe();
  std::vector<std::string> lines = shown.Terminal.ScrolledOff;
  for (int row = 1; row <= 25; ++row) lines.push_back(shown.Terminal.RowText(row));
  ASSERT_GE(lines.size(), 31u);
  EXPECT_EQ(lines[0], "$ run88 PROG.COM");
  for (int n = 0; n < 30; ++n) {
    const std::string number = {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
    EXPECT_EQ(lines[1 + static_cast<std::size_t>(n)], number);
  }
  EXPECT_EQ(shown.Terminal.Row, 25);
}

TEST(Display, ClearingTheScreenClearsTheArea) {
  const Shown shown = OnTerminal(R"(        MOV  AX,0E61
        INT  10
        MOV  AX,0003
        INT  10
        MOV  AH,2
        MOV  BH,0
        MOV  DX,0305
        INT  10
        MOV  AX,0E7A
        INT  10
        INT  20
)");
  EXPECT_EQ(shown.Terminal.RowText(1), "$ run88 PROG.COM");
  EXPECT_EQ(shown.Terminal.RowText(2), "");
  EXPECT_EQ(shown.Terminal.RowText(5), "     z");
  EXPECT_EQ(shown.Terminal.Row, 6);
}

TEST(Display, AHiddenCursorIsShownAgainAtTheEnd) {
  const Shown shown = OnTerminal(R"(        MOV  AH,1
        MOV  CX,2000
        INT  10
        MOV  AX,0E61
        INT  10
        INT  20
)");
  EXPECT_NE(shown.Bytes.find("\x1b[?25l"), std::string::npos);
  EXPECT_TRUE(shown.Terminal.CursorShown);
}

// A terminal smaller than the screen shows the rows that reach the cursor, cut at its edge.
TEST(Display, ASmallTerminalShowsWhatFits) {
  const Shown shown = OnTerminal(R"(        MOV  AH,2
        MOV  BH,0
        MOV  DX,1400      ; row 20
        INT  10
        MOV  DX,%FAR
        MOV  AH,9
        INT  21
        INT  20
FAR     .DB  'row twenty and more than forty columns of it',0D,0A,'$'
)",
                                 10, 40);
  ASSERT_TRUE(shown.Run.Exited()) << shown.Run.Describe();
  EXPECT_TRUE(shown.Cut);
  bool found = false;
  for (int row = 1; row <= 10; ++row) {
    if (shown.Terminal.RowText(row) == "row twenty and more than forty columns o") found = true;
  }
  EXPECT_TRUE(found);
}

// Keys typed come to the program as it shows what it does with them.
TEST(Display, KeysAndEchoes) {
  const Shown shown = OnTerminal(R"(KEY     MOV  AH,10
        INT  16
        CMP  AL,71        ; q ends
        JE   %DONE
        MOV  AH,0E
        INT  10
        JMP  %KEY
DONE    INT  20
)",
                                 30, 80, {"ab", "\x1b[A", "q"});
  ASSERT_TRUE(shown.Run.Exited()) << shown.Run.Describe();
  EXPECT_EQ(shown.Terminal.RowText(2), "ab\u03b1");  // E0h of the cursor key shows as alpha
}

}  // namespace
}  // namespace asm88::run88
