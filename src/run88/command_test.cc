// The command line of run88, its exit status, and the line it says when it cannot run a
// program to its end.

#include "run88/command.h"

#include <signal.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/pc_layout.h"
#include "run88/terminal_display.h"
#include "run88/test_support.h"

namespace asm88::run88 {
namespace {

using namespace testing;

const std::string UsageLine =
    "usage: run88 [--trace[=FILE]] [--limit=N] [--dir=FOLDER] PROG.COM [ARGUMENTS...]\n";

class Command : public ::testing::Test {
 protected:
  Command() : Dir("run88-command") {}
  std::string Com(const std::string& name, const std::string& body) {
    Asm88(Dir, name, "        .ORG 100\n" + body);
    return Dir.File(name + ".COM");
  }
  CommandRun Run88(std::vector<std::string> arguments, const std::vector<std::string>& input = {}) {
    arguments.insert(arguments.begin(), "--dir=" + Dir.Path().string());
    return RunRun88(arguments, input);
  }
  ScratchDir Dir;
};

const std::string TryHelp = "Try 'run88 --help' for more information.\n";

TEST_F(Command, HelpVersionAndUsage) {
  for (const char* help : {"--help", "-h"}) {
    const CommandRun run = RunRun88({help});
    EXPECT_EQ(run.End.Status, 0);
    EXPECT_EQ(run.Out.substr(0, UsageLine.size()), UsageLine);
    for (const char* option : {"\n  --trace[=FILE] ", "\n  --limit=N ", "\n  --dir=FOLDER ",
                               "\n  -h, --help ", "\n  --version "}) {
      EXPECT_NE(run.Out.find(option), std::string::npos) << option;
    }
  }
  const CommandRun version = RunRun88({"--version"});
  EXPECT_EQ(version.End.Status, 0);
  EXPECT_EQ(version.Out, "run88 " RUN88_VERSION "\n");
  const CommandRun none = RunRun88({});
  EXPECT_EQ(none.End.Status, CommandLineStatus);
  EXPECT_EQ(none.Err, "run88: no program to run\n" + UsageLine + TryHelp);
}

TEST_F(Command, BadOptionsAreNotUnderstood) {
  const struct {
    std::vector<std::string> Arguments;
    std::string Says;
  } cases[] = {
      {{"--limit=0", "P.COM"},
       "run88: --limit takes a number of instructions, at least 1: --limit=0"},
      {{"--limit=12x", "P.COM"},
       "run88: --limit takes a number of instructions, at least 1: --limit=12x"},
      {{"--limit=-5", "P.COM"},
       "run88: --limit takes a number of instructions, at least 1: --limit=-5"},
      {{"--limit=99999999999999999999", "P.COM"},
       "run88: --limit takes a number of instructions, at least 1: --limit=99999999999999999999"},
      {{"--limit", "P.COM"}, "run88: --limit needs =N"},
      {{"--limit", "5", "P.COM"}, "run88: --limit needs =N"},
      {{"--dir", "P.COM"}, "run88: --dir needs =FOLDER"},
      {{"--dir=", "P.COM"}, "run88: --dir needs =FOLDER"},
      {{"--trace=", "P.COM"},
       "run88: --trace= needs a FILE (--trace alone writes to standard error)"},
      // Before the program, whatever begins with - is an option.
      {{"--fast", "P.COM"},
       "run88: unknown option --fast (a program whose name begins with - is written ./--fast "
       "or after --)"},
      {{"--Trace", "P.COM"},
       "run88: unknown option --Trace (a program whose name begins with - is written ./--Trace "
       "or after --)"},
      {{"-x", "P.COM"},
       "run88: unknown option -x (a program whose name begins with - is written ./-x or after "
       "--)"},
      {{"--trace", "-x", "P.COM"},
       "run88: unknown option -x (a program whose name begins with - is written ./-x or after "
       "--)"},
      {{"-", "P.COM"},
       "run88: unknown option - (a program whose name begins with - is written ./- or after "
       "--)"},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunRun88(c.Arguments);
    EXPECT_EQ(run.End.Status, CommandLineStatus) << c.Says;
    EXPECT_EQ(run.Err, c.Says + "\n" + UsageLine + TryHelp);
    EXPECT_EQ(run.Out, "");
  }
}

// A program named -x is run by the two ways out of the options; after the program, -x is one of
// its arguments.
TEST_F(Command, AProgramWhoseNameBeginsWithADash) {
  // MOV AX,4C07h; INT 21h, then the length of its command tail in AL.
  Dir.Write("-x", std::string("\xB8\x07\x4C\xA0\x80\x00\xCD\x21", 8));
  const struct {
    std::vector<std::string> Arguments;
    int Status;
  } cases[] = {
      {{"--", "-x"}, 0},
      {{"./-x"}, 0},
      {{"--limit=100", "--", "-x", "-x"}, 3},
      {{"./-x", "-x", "--"}, 6},
  };
  for (const auto& c : cases) {
    const ChildResult run =
        RunChild(RUN88_BINARY, c.Arguments, Dir.Path(), std::chrono::seconds(60));
    EXPECT_EQ(run.ExitStatus, c.Status) << c.Arguments.back() << ": " << run.Describe();
  }
}

TEST_F(Command, WhatCannotStart) {
  std::string large(MaxImageSize + 1, '\0');
  Dir.Write("LARGE.COM", large);
  Dir.Write("SMALL.COM", std::string("\xCD\x20", 2));
  Dir.Write("SMALL.DMP", "listing");
  const std::string longArgument(126, 'x');
  const struct {
    std::vector<std::string> Arguments;
    std::string Says;
  } cases[] = {
      {{Dir.File("NOPE.COM")},
       "run88: " + Dir.File("NOPE.COM") + ": cannot read: No such file or directory"},
      {{Dir.Path().string()}, "run88: " + Dir.Path().string() + ": cannot read: Is a directory"},
      {{Dir.File("LARGE.COM")},
       "run88: " + Dir.File("LARGE.COM") +
           ": the program does not fit in its segment (at most 65278 bytes)"},
      {{Dir.File("SMALL.COM"), longArgument},
       "run88: the arguments make a command line of 127 characters; DOS takes 126"},
      {{"--dir=" + Dir.File("none"), Dir.File("SMALL.COM")},
       "run88: " + Dir.File("none") + ": cannot open the folder: No such file or directory"},
      {{"--trace=" + Dir.File("none/TRACE"), Dir.File("SMALL.COM")},
       "run88: " + Dir.File("none/TRACE") + ": cannot create the trace: No such file or directory"},
      // The trace is never written over what it is about.
      {{"--trace=" + Dir.File("SMALL.COM"), Dir.File("SMALL.COM")},
       "run88: " + Dir.File("SMALL.COM") + ": the trace would replace " + Dir.File("SMALL.COM")},
      {{"--trace=" + Dir.File("SMALL.DMP"), Dir.File("SMALL.COM")},
       "run88: " + Dir.File("SMALL.DMP") + ": the trace would replace " + Dir.File("SMALL.DMP")},
  };
  for (const auto& c : cases) {
    const CommandRun run = RunRun88(c.Arguments);
    EXPECT_EQ(run.End.Status, CannotRunStatus) << c.Says;
    EXPECT_EQ(run.Err, c.Says + "\n");
  }
  EXPECT_EQ(Dir.Read("SMALL.COM"), std::string("\xCD\x20", 2));
  EXPECT_EQ(Dir.Read("SMALL.DMP"), "listing");
  // Just small enough.
  Dir.Write("LARGEST.COM", std::string("\xCD\x20", 2) + std::string(MaxImageSize - 2, '\0'));
  EXPECT_EQ(RunRun88({Dir.File("LARGEST.COM"), std::string(125, 'x')}).End.Status, 0);
}

TEST_F(Command, ExitStatusIsTheProgramsReturnCode) {
  EXPECT_EQ(Run88({Com("SEVEN", "        MOV  AX,4CFE\n        INT  21\n")}).End.Status, 0xFE);
  EXPECT_EQ(Run88({Com("RET", "        RET\n")}).End.Status, 0);
  const CommandRun broken =
      Run88({Com("BREAK", "        MOV  AH,8\n        INT  21\n        INT  20\n")}, {"\x03"});
  EXPECT_EQ(broken.End.Status, BreakStatus);
  EXPECT_EQ(broken.Out, "^C\r\n");
  EXPECT_EQ(broken.Err, "");
}

// One line on standard error: the program, what was asked, and where.
TEST_F(Command, WhatTheEmulationCannotDoIsSaid) {
  const std::string com = Com("ASKS",
                              "        MOV  DL,41\n        MOV  AH,2\n        INT  21\n"
                              "        MOV  AH,5B\n        INT  21\n        INT  20\n");
  const CommandRun run = Run88({com});
  EXPECT_EQ(run.End.Status, CannotRunStatus);
  EXPECT_EQ(run.Out, "A");
  EXPECT_EQ(run.Err, "run88: " + com + ": INT 21h function 5Bh is not provided, at 0108\n");

  const CommandRun limited = Run88({"--limit=3", com});
  EXPECT_EQ(limited.Err, "run88: " + com + ": the limit of 3 instructions is reached, at 0106\n");
}

// Code runs in a memory block the program allocated; a location there is told whole.
TEST_F(Command, LocationsOutsideTheProgramsSegmentAreWhole) {
  const std::string com = Com("FAR", R"(        MOV  BX,1000
        MOV  AH,4A
        INT  21
        MOV  BX,10
        MOV  AH,48
        INT  21
        MOV  ES,AX
        MOV  [%TARGET+2],AX
        MOV  DI,0
        MOV  W[ES:DI],21CD   ; INT 21h there, with function 5Bh
        MOV  AH,5B
        JMP  FAR [%TARGET]
TARGET  .DW  0,0
)");
  const CommandRun run = Run88({com});
  EXPECT_EQ(run.Err, "run88: " + com + ": INT 21h function 5Bh is not provided, at 2001:0000\n");
}

TEST_F(Command, ArgumentsMakeTheCommandTail) {
  const CommandRun run = Run88({Com("TAIL", R"(        MOV  BX,1
        MOV  CL,[80]
        MOV  CH,0
        MOV  DX,81
        MOV  AH,40
        INT  21
        INT  20
)"),
                                "one", "TWO"});
  EXPECT_EQ(run.End.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, " one TWO");
}

// Without a terminal, the screen is printed after the program's output, once it has used the
// screen itself.
TEST_F(Command, TheScreenFollowsTheOutputWithoutATerminal) {
  const CommandRun ended = Run88({Com("LINE", R"(        MOV  DX,%MSG
        MOV  AH,9
        INT  21
        MOV  AX,0E58
        INT  10
        INT  20
MSG     .DB  'dos',0D,0A,'$'
)")});
  EXPECT_EQ(ended.Out, "dos\r\ndos\nX\n");
  const CommandRun open = Run88({Com("OPEN", R"(        MOV  DX,%MSG
        MOV  AH,9
        INT  21
        MOV  AX,0E63
        INT  10
        INT  20
MSG     .DB  'ab$'
)")});
  EXPECT_EQ(open.Out, "ab\nabc\n");
}

TEST_F(Command, StandardOutputThatCannotBeWritten) {
  const std::string com = Com("OUT",
                              "        MOV  DL,41\n        MOV  AH,2\n        INT  21\n"
                              "        MOV  AH,1\n        INT  21\n        INT  20\n");
  const struct {
    int Error;
    int Status;
    int Signal;
    std::string Says;
  } cases[] = {
      // Nobody reads: the program ends as one that writes into a closed pipe.
      {EPIPE, 128 + SIGPIPE, SIGPIPE, ""},
      {ENOSPC, CannotRunStatus, 0,
       "run88: " + com + ": cannot write standard output: No space left on device, at 010A\n"},
  };
  for (const auto& c : cases) {
    MemoryDevices memory({"k"});
    memory.Out.Error = c.Error;
    Devices devices = memory.All();
    const CommandEnd end = RunCommand({"--dir=" + Dir.Path().string(), com}, devices);
    EXPECT_EQ(end.Status, c.Status);
    EXPECT_EQ(end.Signal, c.Signal);
    EXPECT_EQ(memory.Err.Text, c.Says);
  }
}

// At a terminal whose screen the program has, standard error on it takes neither a trace nor
// what AUX and PRN write.
TEST_F(Command, StandardErrorOnTheScreen) {
  const std::string com = Com("AUX", R"(        MOV  BX,3
        MOV  CX,3
        MOV  DX,%A
        MOV  AH,40
        INT  21
        INT  20
A       .DB  'aux'
)");
  StringOutput screenBytes;
  TerminalDisplay display(screenBytes, 25, 80);
  const CommandRun trace =
      RunRun88({"--dir=" + Dir.Path().string(), "--trace", com}, {}, &display, true);
  EXPECT_EQ(trace.End.Status, CannotRunStatus);
  EXPECT_EQ(trace.Err,
            "run88: --trace would write into the program's screen: give it a file (--trace=FILE) "
            "or send standard error elsewhere\n");
  const CommandRun aux = RunRun88({"--dir=" + Dir.Path().string(), com}, {}, &display, true);
  EXPECT_EQ(aux.End.Status, 0);
  EXPECT_EQ(aux.Err, "");
  const CommandRun traced = RunRun88(
      {"--dir=" + Dir.Path().string(), "--trace=" + Dir.File("T"), com}, {}, &display, true);
  EXPECT_EQ(traced.End.Status, 0);
  EXPECT_NE(Dir.Read("T").find("mov bx, 3"), std::string::npos);
}

struct RequestCase {
  const char* Name;
  int Signal;
  RunEnd::Kind End;
  std::string Out;
};

// Signals end a program that never asks DOS for anything; SIGINT is Ctrl-Break.
TEST(Requests, EndAProgramInALoop) {
  ScratchDir dir("run88-requests");
  const std::vector<std::uint8_t> image =
      Asm88(dir, "LOOP", "        .ORG 100\nHERE    JMP  %HERE\n");
  const RequestCase cases[] = {
      {"Break", SIGINT, RunEnd::Kind::Broken, "^C\r\n"},
      {"Terminate", SIGTERM, RunEnd::Kind::Signalled, ""},
      {"HangUp", SIGHUP, RunEnd::Kind::Signalled, ""},
  };
  for (const RequestCase& c : cases) {
    RunSetup setup;
    setup.Limit = 100'000'000;
    setup.Requests = {{3, c.Signal}};
    const ProgramRun run = RunImage(image, dir, setup);
    EXPECT_EQ(run.Result.End.How, c.End) << c.Name;
    EXPECT_EQ(run.Out, c.Out) << c.Name;
    if (c.End == RunEnd::Kind::Signalled) {
      EXPECT_EQ(run.Result.End.Signal, c.Signal) << c.Name;
    }
  }
}

// Ctrl-C at a terminal is a key; one the program does not take, or three in a second, end it.
TEST(Requests, CtrlCThatTheProgramDoesNotTake) {
  ScratchDir dir("run88-requests");
  RunSetup loop;
  loop.Terminal = true;
  loop.Limit = 100'000'000;
  loop.Input = {"\x03", "\x03"};
  const ProgramRun ignored =
      RunImage(Asm88(dir, "LOOP", "        .ORG 100\nHERE    JMP  %HERE\n"), dir, loop);
  EXPECT_EQ(ignored.Result.End.How, RunEnd::Kind::Broken) << ignored.Describe();

  RunSetup keys;
  keys.Terminal = true;
  keys.Input = {"\x03", "\x03", "\x03", "x"};
  const ProgramRun taken = RunImage(Asm88(dir, "KEYS", R"(        .ORG 100
KEY     MOV  AH,0
        INT  16
        CMP  AL,78
        JNE  %KEY
        INT  20
)"),
                                    dir, keys);
  EXPECT_EQ(taken.Result.End.How, RunEnd::Kind::Broken) << taken.Describe();
  EXPECT_EQ(taken.Out, "^C\r\n");
}

}  // namespace
}  // namespace asm88::run88
