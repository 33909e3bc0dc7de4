// The BIOS services: video on the colour text screen in video memory, the keyboard, the
// timer's ticks, the equipment and memory words.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/pc_layout.h"
#include "run88/test_support.h"

namespace asm88::run88 {
namespace {

using namespace testing;

std::string Program(const std::string& body) {
  return "        .ORG 100\n" + body + "        INT  20\n";
}

ProgramRun RunBody(const std::string& body, RunSetup setup = {}) {
  ScratchDir dir("run88-bios");
  const std::vector<std::uint8_t> image = Asm88(dir, "BIOS", Program(body));
  EXPECT_FALSE(image.empty());
  return RunImage(image, dir, setup);
}

// Character and attribute of the cell at row, column of page 0.
std::pair<char, std::uint8_t> CellOf(const ProgramRun& run, int row, int column) {
  const auto offset = static_cast<std::uint16_t>((row * ScreenColumns + column) * 2);
  return {static_cast<char>(run.Byte(VideoSegment, offset)),
          run.Byte(VideoSegment, static_cast<std::uint16_t>(offset + 1))};
}

TEST(Video, TeletypeWritesAtTheCursorAndMovesIt) {
  const ProgramRun run = RunBody(R"(        MOV  AX,0E41
        INT  10
        MOV  AL,0D
        INT  10
        MOV  AL,0A
        INT  10
        MOV  AL,42
        INT  10
        MOV  AL,8
        INT  10
        MOV  AH,3
        MOV  BH,0
        INT  10
)");
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(CellOf(run, 0, 0), std::make_pair('A', std::uint8_t{0x07}));
  EXPECT_EQ(CellOf(run, 1, 0), std::make_pair('B', std::uint8_t{0x07}));
  EXPECT_EQ(run.Reg(Register::DX), 0x0100);  // back on B
  EXPECT_EQ(run.Reg(Register::CX), 0x0607);  // the cursor's shape
  EXPECT_TRUE(run.Result.ScreenUsed);
  EXPECT_EQ(run.Result.Screen, "A\nB\n");
}

TEST(Video, WriteCharacterAndAttributeAtAPosition) {
  const ProgramRun run = RunBody(R"(        MOV  AH,2
        MOV  BH,0
        MOV  DX,0205      ; row 2, column 5
        INT  10
        MOV  AX,0958
        MOV  BL,1E
        MOV  CX,3
        INT  10
        MOV  AX,0A59      ; the character only, on the first of them
        MOV  CX,1
        INT  10
        MOV  AH,8
        INT  10
)");
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(CellOf(run, 2, 5), std::make_pair('Y', std::uint8_t{0x1E}));
  EXPECT_EQ(CellOf(run, 2, 6), std::make_pair('X', std::uint8_t{0x1E}));
  EXPECT_EQ(CellOf(run, 2, 7), std::make_pair('X', std::uint8_t{0x1E}));
  EXPECT_EQ(CellOf(run, 2, 8), std::make_pair(' ', std::uint8_t{0x07}));
  EXPECT_EQ(run.Reg(Register::AX), 0x1E59);
  EXPECT_EQ(run.Result.Screen, "\n\n     YXX\n");
}

// A row written in every column, then scrolled: up in a window, and down.
TEST(Video, ScrollUpAndDownInAWindow) {
  const ProgramRun run = RunBody(R"(        MOV  CX,50        ; four rows of letters: A, B, C, D
        MOV  AL,41
ROWS    PUSH CX
        MOV  AH,0E
        INT  10
        POP  CX
        LOOP %ROWS
        MOV  AX,0601      ; up one, rows 0 to 2, columns 0 to 9
        MOV  BH,70
        MOV  CX,0000
        MOV  DX,0209
        INT  10
        MOV  AX,0701      ; down one, the whole screen
        MOV  BH,07
        MOV  CX,0000
        MOV  DX,184F
        INT  10
)");
  ASSERT_TRUE(run.Exited()) << run.Describe();
  // The teletype wrote 80 A's on row 0; the window's scroll took the blank row 1 over its
  // first ten, and brought a row of attribute 70h in at its bottom; the screen's scroll down
  // moved all of it a row down.
  EXPECT_EQ(CellOf(run, 0, 10), std::make_pair(' ', std::uint8_t{0x07}));
  EXPECT_EQ(CellOf(run, 1, 0), std::make_pair(' ', std::uint8_t{0x07}));
  EXPECT_EQ(CellOf(run, 1, 10), std::make_pair('A', std::uint8_t{0x07}));
  EXPECT_EQ(CellOf(run, 3, 9), std::make_pair(' ', std::uint8_t{0x70}));
  EXPECT_EQ(CellOf(run, 3, 10), std::make_pair(' ', std::uint8_t{0x07}));
}

TEST(Video, ClearWindowAndMode) {
  const ProgramRun cleared = RunBody(R"(        MOV  AX,0E41
        INT  10
        MOV  AX,0600
        MOV  BH,1F
        MOV  CX,0000
        MOV  DX,184F
        INT  10
)");
  EXPECT_EQ(CellOf(cleared, 0, 0), std::make_pair(' ', std::uint8_t{0x1F}));
  EXPECT_EQ(CellOf(cleared, 24, 79), std::make_pair(' ', std::uint8_t{0x1F}));
  const ProgramRun mode = RunBody(R"(        MOV  AX,0E41
        INT  10
        MOV  AX,0003
        INT  10
        MOV  AX,0500      ; page 0, the one there is
        INT  10
        MOV  AH,0F
        INT  10
)");
  EXPECT_EQ(CellOf(mode, 0, 0), std::make_pair(' ', std::uint8_t{0x07}));
  EXPECT_EQ(mode.Reg(Register::AX), 0x5003);
  EXPECT_EQ(mode.Reg(Register::BX) >> 8, 0);
}

TEST(Video, TeletypeScrollsAtTheBottom) {
  const ProgramRun run = RunBody(R"(        MOV  CX,1A        ; 26 lines: 0 to 9, A to P
        MOV  BL,30
LINE    MOV  AL,BL
        MOV  AH,0E
        INT  10
        MOV  AL,0D
        INT  10
        MOV  AL,0A
        INT  10
        INC  BL
        LOOP %LINE
)");
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(CellOf(run, 0, 0).first, '2');  // '0' and '1' scrolled off
  EXPECT_EQ(CellOf(run, 22, 0).first, 'H');
  EXPECT_EQ(CellOf(run, 23, 0).first, 'I');
  EXPECT_EQ(CellOf(run, 24, 0).first, ' ');
}

// Video memory is ordinary memory: what a program puts there is its screen.
TEST(Video, DirectWritesAreTheScreen) {
  const ProgramRun direct = RunBody(R"(        MOV  AX,B800
        MOV  ES,AX
        MOV  W[ES:00A0],4E48   ; row 1: a yellow H on red
)");
  EXPECT_TRUE(direct.Result.ScreenUsed);
  EXPECT_EQ(direct.Result.Screen, "\nH\n");
  // DOS's own output is on the screen too, but a program that only prints through DOS has
  // not used it.
  const ProgramRun dos = RunBody("        MOV  DL,41\n        MOV  AH,2\n        INT  21\n");
  EXPECT_FALSE(dos.Result.ScreenUsed);
  EXPECT_EQ(CellOf(dos, 0, 0).first, 'A');
}

struct NotProvidedCase {
  const char* Name;
  std::string Body;
  std::string What;
};

TEST(Video, WhatIsNotProvided) {
  const NotProvidedCase cases[] = {
      {"GraphicsMode", "        MOV  AX,0013\n        INT  10\n",
       "INT 10h function 00h with mode 13h is not provided"},
      {"OtherPage", "        MOV  AX,0501\n        INT  10\n",
       "INT 10h function 05h with page 1 is not provided"},
      {"PixelFunction", "        MOV  AH,0C\n        INT  10\n",
       "INT 10h function 0Ch is not provided"},
      {"RealTimeClock", "        MOV  AH,2\n        INT  1A\n",
       "INT 1Ah function 02h is not provided"},
      {"KeyboardFunction", "        MOV  AH,5\n        INT  16\n",
       "INT 16h function 05h is not provided"},
      {"DiskInterrupt", "        INT  13\n", "INT 13h is not provided"},
  };
  for (const NotProvidedCase& c : cases) {
    const ProgramRun run = RunBody(c.Body);
    EXPECT_EQ(run.Result.End.What, c.What) << c.Name;
  }
}

struct KeyCase {
  const char* Name;
  std::string Body;
  std::vector<std::string> Input;
  bool Terminal;
  std::uint16_t Ax;
  std::optional<bool> Zero;
};

TEST(Keyboard, KeysAsThePcGivesThem) {
  const KeyCase cases[] = {
      {"ReadALetter", "        MOV  AH,0\n        INT  16\n", {"a"}, false, 0x1E61, {}},
      {"ReadEnterOfAFile", "        MOV  AH,0\n        INT  16\n", {"\n"}, false, 0x1C0D, {}},
      {"ReadACursorKey", "        MOV  AH,0\n        INT  16\n", {"\x1b[B"}, true, 0x5000, {}},
      {"ReadACursorKeyExtended",
       "        MOV  AH,10\n        INT  16\n",
       {"\x1b[B"},
       true,
       0x50E0,
       {}},
      {"ReadAFunctionKey", "        MOV  AH,0\n        INT  16\n", {"\x1bOQ"}, true, 0x3C00, {}},
      {"LookWithAKeyWaiting", "        MOV  AH,1\n        INT  16\n", {"z"}, false, 0x2C7A, false},
      {"LookAtACursorKeyExtended",
       "        MOV  AH,11\n        INT  16\n",
       {"\x1b[D"},
       true,
       0x4BE0,
       false},
      {"LookWithNone", "        MOV  AX,0100\n        INT  16\n", {}, false, 0x0100, true},
      {"ShiftFlags", "        MOV  AX,02FF\n        INT  16\n", {}, false, 0x0200, {}},
  };
  for (const KeyCase& c : cases) {
    RunSetup setup;
    setup.Input = c.Input;
    setup.Terminal = c.Terminal;
    const ProgramRun run = RunBody(c.Body, setup);
    ASSERT_TRUE(run.Exited()) << c.Name << ": " << run.Describe();
    EXPECT_EQ(run.Reg(Register::AX), c.Ax) << c.Name << ": AX is " << Hex(run.Reg(Register::AX), 4);
    if (c.Zero) {
      EXPECT_EQ(run.Zero(), *c.Zero) << c.Name;
    }
  }
}

TEST(Keyboard, WaitingAfterTheEndOfInputStops) {
  const ProgramRun run = RunBody("        MOV  AH,0\n        INT  16\n");
  EXPECT_EQ(run.Result.End.What,
            "INT 16h function 00h waits for a key after the end of standard input");
}

// The ring in the BIOS's data holds the keys a program may look at itself.
TEST(Keyboard, TypeAheadStandsInTheBiosRing) {
  RunSetup setup;
  setup.Input = {"xy"};
  setup.Terminal = true;
  const ProgramRun run = RunBody(R"(        MOV  AH,1
        INT  16
        MOV  AX,40
        MOV  ES,AX
        MOV  SI,[ES:1A]
        MOV  DI,[ES:1C]
        MOV  AX,[ES:SI]
)",
                                 setup);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::SI), 0x1E);
  EXPECT_EQ(run.Reg(Register::DI), 0x22);  // two keys
  EXPECT_EQ(run.Reg(Register::AX), 0x2D78);
}

TEST(Timer, TicksSinceMidnight) {
  // 13:45:30.25 is 49530.25 seconds, at 1193180/65536 ticks a second 901771 ticks (0DC28Bh).
  const ProgramRun run = RunBody("        MOV  AH,0\n        INT  1A\n");
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::CX), 0x000D);
  EXPECT_EQ(run.Reg(Register::DX), 0xC28B);
  EXPECT_EQ(run.Reg(Register::AX) & 0xFF, 0);
}

// A HLT waits for the next tick; the day's count then starts again, once saying midnight.
TEST(Timer, HaltsPassTimeAndMidnightComes) {
  RunSetup setup;
  setup.Now = WallTime{2026, 12, 31, 4, 23, 59, 59, 90};
  const ProgramRun run = RunBody(R"(        STI
WAIT    HLT
        MOV  AH,0
        INT  1A
        OR   AL,AL
        JZ   %WAIT
        MOV  BX,AX
        MOV  AH,0
        INT  1A
)",
                                 setup);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::BX) & 0xFF, 1);  // midnight, said once
  EXPECT_EQ(run.Reg(Register::AX) & 0xFF, 0);
  EXPECT_EQ(run.Reg(Register::CX), 0);
  EXPECT_LT(run.Reg(Register::DX), 10);
}

TEST(Equipment, EquipmentAndMemoryWords) {
  const ProgramRun run = RunBody("        INT  11\n        MOV  BX,AX\n        INT  12\n");
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::BX), 0x0020);  // 80x25 colour, no diskette drive
  EXPECT_EQ(run.Reg(Register::AX), 640);
}

}  // namespace
}  // namespace asm88::run88
