// The real run88 in a pseudo-terminal, as a user runs it: keys typed in, the screen read back,
// and the terminal given back as it was after every end. And without a terminal, with pipes.

#include <signal.h>
#include <termios.h>

#include <string>

#include <gtest/gtest.h>

#include "run88/command.h"
#include "run88/test_support.h"
#include "support/mini_terminal.h"
#include "support/pty_child.h"

namespace asm88::run88 {
namespace {

using namespace testing;
using asm88::testing::ChildEnd;
using asm88::testing::ChildSetup;
using asm88::testing::MiniTerminal;
using asm88::testing::PtyChild;
using asm88::testing::TerminalColour;

// The program has the terminal's keys: no signals from them, no line editing.
bool KeysTaken(const PtyChild& child) {
  const termios mode = child.Mode();
  return (mode.c_lflag & (ISIG | ICANON | ECHO)) == 0;
}

class RealTerminal : public ::testing::Test {
 protected:
  RealTerminal() : Dir("run88-pty") {}
  void Assemble(const std::string& name, const std::string& body) {
    ASSERT_FALSE(Asm88(Dir, name, "        .ORG 100\n" + body).empty());
  }
  ScratchDir Dir;
};

TEST_F(RealTerminal, AnInteractiveProgramOnTheTerminal) {
  Assemble("ASK", R"(        MOV  DX,%PROMPT
        MOV  AH,9
        INT  21
        MOV  DX,%BUF
        MOV  AH,0A
        INT  21
        MOV  DX,%HELLO
        MOV  AH,9
        INT  21
        MOV  BX,1
        MOV  CL,[%BUF+1]
        MOV  CH,0
        MOV  DX,%BUF+2
        MOV  AH,40
        INT  21
        MOV  AX,0921      ; a yellow ! on blue
        MOV  BX,001E
        MOV  CX,1
        INT  10
        MOV  AX,4C03
        INT  21
PROMPT  .DB  'Name? $'
HELLO   .DB  0A,'Hi $'
BUF     .DB  14,0
        .DB  0 R 14
)");
  PtyChild child({RUN88_BINARY, "ASK.COM"}, Dir.Path());
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.WaitForOutput("Name?")) << child.Output();
  ASSERT_TRUE(child.WaitUntil([&] { return KeysTaken(child); }));
  child.Type("Ann\r");
  const ChildEnd end = child.Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitStatus, 3);
  EXPECT_EQ(child.ModeChange(), "");
  MiniTerminal terminal(80, 25, true);
  terminal.Feed(child.Output());
  EXPECT_EQ(terminal.Fault, "");
  EXPECT_EQ(terminal.RowText(1), "Name? Ann");
  EXPECT_EQ(terminal.RowText(2), "Hi Ann!");
  EXPECT_EQ(terminal.Colours[1][6], (TerminalColour{11, 4, false}));
  EXPECT_EQ(terminal.Row, 3);
  EXPECT_TRUE(terminal.AutoWrap);
}

TEST_F(RealTerminal, CtrlCEndsAProgramAsDosDoes) {
  Assemble("WAIT", "        MOV  AH,8\n        INT  21\n        INT  20\n");
  PtyChild child({RUN88_BINARY, "WAIT.COM"}, Dir.Path());
  ASSERT_TRUE(child.WaitUntil([&] { return KeysTaken(child); }));
  child.Type("\x03");
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitStatus, BreakStatus);
  EXPECT_EQ(child.ModeChange(), "");
  MiniTerminal terminal(80, 25, true);
  terminal.Feed(child.Output());
  EXPECT_EQ(terminal.RowText(1), "^C");
}

// A program that takes no keys is ended by a second Ctrl-C while the first waits.
TEST_F(RealTerminal, TwoCtrlCsEndAProgramThatTakesNoKeys) {
  Assemble("LOOP", "HERE    JMP  %HERE\n");
  PtyChild child({RUN88_BINARY, "LOOP.COM"}, Dir.Path());
  ASSERT_TRUE(child.WaitUntil([&] { return KeysTaken(child); }));
  child.Type("\x03");
  child.Type("\x03");
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitStatus, BreakStatus);
  EXPECT_EQ(child.ModeChange(), "");
}

TEST_F(RealTerminal, SignalsPutTheTerminalBack) {
  Assemble("LOOP", R"(        MOV  AX,0958
        MOV  BX,001E
        MOV  CX,1
        INT  10
HERE    JMP  %HERE
)");
  for (int signal : {SIGTERM, SIGHUP}) {
    PtyChild child({RUN88_BINARY, "LOOP.COM"}, Dir.Path());
    ASSERT_TRUE(child.WaitUntil([&] { return KeysTaken(child); }));
    ASSERT_TRUE(child.WaitForOutput("X")) << child.Output();
    child.Signal(signal);
    const ChildEnd end = child.Wait();
    EXPECT_EQ(end.Signal, signal);
    EXPECT_EQ(child.ModeChange(), "");
    MiniTerminal terminal(80, 25, true);
    terminal.Feed(child.Output());
    EXPECT_TRUE(terminal.AutoWrap);
    EXPECT_TRUE(terminal.CursorShown);
  }
}

// With pipes: the program's bytes on standard output, its failure on standard error.
TEST_F(RealTerminal, WithoutATerminal) {
  Assemble("HELLO", R"(        MOV  DX,%MSG
        MOV  AH,9
        INT  21
        MOV  AH,5B
        INT  21
MSG     .DB  'Hello, world!',0D,0A,'$'
)");
  ChildSetup pipes;
  pipes.Terminal = false;
  PtyChild child({RUN88_BINARY, "HELLO.COM"}, Dir.Path(), pipes);
  const ChildEnd end = child.Wait();
  EXPECT_EQ(end.ExitStatus, CannotRunStatus);
  EXPECT_EQ(child.Output(), "Hello, world!\r\n");
  EXPECT_EQ(child.Errors(), "run88: HELLO.COM: INT 21h function 5Bh is not provided, at 0109\n");
}

}  // namespace
}  // namespace asm88::run88
