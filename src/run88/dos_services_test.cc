// DOS as run88 gives it to a .COM program: how the program is loaded, and each INT 21h
// function that is not about files or memory, run as small programs that asm88 assembles,
// with the bytes they print and the registers they leave.

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/pc_layout.h"
#include "run88/test_support.h"

namespace asm88::run88 {
namespace {

using namespace testing;

std::string Program(const std::string& body) { return "        .ORG 100\n" + body; }

TEST(Loading, ProgramSegmentPrefixAndRegistersAreAsDosLeavesThem) {
  ScratchDir dir("run88-load");
  const std::vector<std::uint8_t> image = Asm88(dir, "LOAD", Program("        INT  20\n"));
  RunSetup setup;
  setup.Arguments = {"a*.txt", "B:X"};
  const ProgramRun run = RunImage(image, dir, setup);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  const std::uint16_t psp = ProgramSegment;
  for (Register r : {Register::CS, Register::DS, Register::ES, Register::SS}) {
    EXPECT_EQ(run.Reg(r), psp) << RegisterName(r);
  }
  // The first FCB's drive is the current one, the second names B:, which is not there.
  EXPECT_EQ(run.Reg(Register::AX), 0xFF00);
  EXPECT_EQ(run.Reg(Register::BX), 0x0000);
  EXPECT_EQ(run.Reg(Register::CX), 0x00FF);
  EXPECT_EQ(run.Reg(Register::DX), psp);
  EXPECT_EQ(run.Reg(Register::SI), 0x0100);
  EXPECT_EQ(run.Reg(Register::DI), 0xFFFE);
  EXPECT_EQ(run.Reg(Register::SP), 0xFFFE);
  EXPECT_EQ(run.Word(psp, 0xFFFE), 0x0000);
  EXPECT_EQ(run.Word(psp, 0x00), 0x20CD);
  EXPECT_EQ(run.Word(psp, 0x02), 0xA000);
  EXPECT_EQ(run.Word(psp, 0x2C), EnvironmentSegment);
  EXPECT_EQ(run.Byte(psp, 0x80), 11);
  EXPECT_EQ(run.Text(psp, 0x81, 12), " a*.txt B:X\r");
  EXPECT_EQ(run.Text(psp, 0x5C, 12), std::string("\0A???????TXT", 12));
  EXPECT_EQ(run.Text(psp, 0x6C, 12), std::string("\2X          ", 12));
  // The environment holds no variables, then the program's own name.
  EXPECT_EQ(run.Text(EnvironmentSegment, 0, 16), std::string("\0\1\0C:\\PROG.COM\0", 16));
  // Memory blocks: the environment's and the program's, which reaches the video area.
  EXPECT_EQ(run.Byte(EnvironmentSegment - 1, 0), 'M');
  EXPECT_EQ(run.Byte(psp - 1, 0), 'Z');
  EXPECT_EQ(run.Word(psp - 1, 1), psp);
  EXPECT_EQ(run.Word(psp - 1, 3), 0x9000);
}

TEST(Loading, EmptyCommandLine) {
  ScratchDir dir("run88-load");
  const ProgramRun run = RunImage(Asm88(dir, "LOAD", Program("        INT  20\n")), dir);
  EXPECT_EQ(run.Byte(ProgramSegment, 0x80), 0);
  EXPECT_EQ(run.Byte(ProgramSegment, 0x81), 0x0D);
  EXPECT_EQ(run.Reg(Register::AX), 0x0000);
}

struct ServiceCase {
  const char* Name;
  std::string Body;  // the program after .ORG 100
  std::vector<std::string> Input;
  bool Terminal;
  std::string Out;
  std::vector<std::pair<Register, std::uint16_t>> Registers;
  std::optional<bool> Carry;
  std::optional<bool> Zero;
  int Exit;  // -1: the emulation stops with `What`
  std::string What;
};

void PrintTo(const ServiceCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<ServiceCase> ServiceCases = {
    {"Output02GivesTheCharacterBack",
     "        MOV  DL,41\n        MOV  AH,2\n        INT  21\n        INT  20\n",
     {},
     false,
     "A",
     {{Register::AX, 0x0241}},
     {},
     {},
     0,
     ""},
    {"Output06",
     "        MOV  DL,7A\n        MOV  AH,6\n        INT  21\n        INT  20\n",
     {},
     false,
     "z",
     {{Register::AX, 0x067A}},
     {},
     {},
     0,
     ""},
    {"Input06TakesAKeyWithoutWaiting",
     "        MOV  DL,FF\n        MOV  AH,6\n        INT  21\n        INT  20\n",
     {"k"},
     false,
     "",
     {{Register::AX, 0x066B}},
     {},
     false,
     0,
     ""},
    {"Input06WithNoKeySetsZero",
     "        MOV  DL,FF\n        MOV  AH,6\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x0600}},
     {},
     true,
     0,
     ""},
    {"Input01Echoes",
     "        MOV  AH,1\n        INT  21\n        INT  20\n",
     {"q"},
     false,
     "q",
     {{Register::AX, 0x0171}},
     {},
     {},
     0,
     ""},
    {"Input07DoesNotEcho",
     "        MOV  AH,7\n        INT  21\n        INT  20\n",
     {"q"},
     false,
     "",
     {{Register::AX, 0x0771}},
     {},
     {},
     0,
     ""},
    {"Input08DoesNotEcho",
     "        MOV  AH,8\n        INT  21\n        INT  20\n",
     {"q"},
     false,
     "",
     {{Register::AX, 0x0871}},
     {},
     {},
     0,
     ""},
    // A key without a character comes as 00h and then its scan code.
    {"Input07OfACursorKey",
     "        MOV  AH,7\n        INT  21\n        MOV  BL,AL\n        MOV  AH,7\n        INT  21\n"
     "        INT  20\n",
     {"\x1b[A"},
     true,
     "",
     {{Register::AX, 0x0748}, {Register::BX, 0x0000}},
     {},
     {},
     0,
     ""},
    {"Input07TakesCtrlCAsAKey",
     "        MOV  AH,7\n        INT  21\n        INT  20\n",
     {"\x03"},
     false,
     "",
     {{Register::AX, 0x0703}},
     {},
     {},
     0,
     ""},
    {"Input08EndsTheProgramAtCtrlC",
     "        MOV  AH,8\n        INT  21\n        INT  20\n",
     {"\x03"},
     false,
     "^C\r\n",
     {},
     {},
     {},
     -2,
     ""},
    {"Input01AfterTheEndOfInput",
     "        MOV  AH,1\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {},
     {},
     {},
     -1,
     "INT 21h function 01h waits for a key after the end of standard input"},
    // A line of a file ends with LF or CR LF; either is one Enter.
    {"InputOfLineEndsOfAFile",
     "        MOV  AH,8\n        INT  21\n        MOV  BL,AL\n        MOV  AH,8\n        INT  21\n"
     "        MOV  BH,AL\n        MOV  AH,8\n        INT  21\n        INT  20\n",
     {"\r\n\nx"},
     false,
     "",
     {{Register::BX, 0x0D0D}, {Register::AX, 0x0878}},
     {},
     {},
     0,
     ""},
    {"Status0BWithAKeyWaiting",
     "        MOV  AH,0B\n        INT  21\n        INT  20\n",
     {"x"},
     false,
     "",
     {{Register::AX, 0x0BFF}},
     {},
     {},
     0,
     ""},
    {"Status0BWithNone",
     "        MOV  AH,0B\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x0B00}},
     {},
     {},
     0,
     ""},
    // 0Ch drops the key 0Bh looked at and reads the next.
    {"Flush0CThenRead",
     "        MOV  AH,0B\n        INT  21\n        MOV  AX,0C01\n        INT  21\n        INT  "
     "20\n",
     {"zy"},
     false,
     "y",
     {{Register::AX, 0x0C79}},
     {},
     {},
     0,
     ""},
    {"SelectDisk0E",
     "        MOV  DL,2\n        MOV  AH,0E\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x0E03}},
     {},
     {},
     0,
     ""},
    {"CurrentDisk19",
     "        MOV  AH,19\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x1902}},
     {},
     {},
     0,
     ""},
    {"TransferArea1AAnd2F",
     "        MOV  DX,200\n        MOV  AH,1A\n        INT  21\n        MOV  AH,2F\n        INT  "
     "21\n"
     "        INT  20\n",
     {},
     false,
     "",
     {{Register::ES, ProgramSegment}, {Register::BX, 0x0200}},
     {},
     {},
     0,
     ""},
    {"Vectors25And35",
     "        MOV  AX,1234\n        MOV  DS,AX\n        MOV  DX,5678\n        MOV  AX,2560\n"
     "        INT  21\n        MOV  AX,3560\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::ES, 0x1234}, {Register::BX, 0x5678}},
     {},
     {},
     0,
     ""},
    {"DefaultVectorIsTheRom",
     "        MOV  AX,3521\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::ES, 0xF000}, {Register::BX, 0x0084}},
     {},
     {},
     0,
     ""},
    {"Date2A",
     "        MOV  AH,2A\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::CX, 2026}, {Register::DX, 0x0C18}, {Register::AX, 0x2A04}},
     {},
     {},
     0,
     ""},
    {"Time2C",
     "        MOV  AH,2C\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::CX, 0x0D2D}, {Register::DX, 0x1E19}},
     {},
     {},
     0,
     ""},
    {"Version30",
     "        MOV  AH,30\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x1E03}, {Register::BX, 0xFF00}, {Register::CX, 0}},
     {},
     {},
     0,
     ""},
    {"CurrentFolder47IsTheRoot",
     "        MOV  B[200],55\n        MOV  SI,200\n        MOV  DL,0\n        MOV  AH,47\n"
     "        INT  21\n        MOV  AL,B[200]\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x0100}},
     false,
     {},
     0,
     ""},
    {"CurrentFolder47OfADriveNotThere",
     "        MOV  SI,200\n        MOV  DL,1\n        MOV  AH,47\n        INT  21\n        INT  "
     "20\n",
     {},
     false,
     "",
     {{Register::AX, 0x000F}},
     true,
     {},
     0,
     ""},
    {"ProgramSegment62",
     "        MOV  AH,62\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {{Register::BX, ProgramSegment}},
     {},
     {},
     0,
     ""},
    {"Exit4CWithItsCode",
     "        MOV  AX,4C07\n        INT  21\n",
     {},
     false,
     "",
     {},
     {},
     {},
     7,
     ""},
    {"Interrupt23EndsTheProgramAsCtrlCDoes",
     "        INT  23\n        INT  20\n",
     {},
     false,
     "",
     {},
     {},
     {},
     -2,
     ""},
    {"Interrupt24FailsTheCall",
     "        MOV  AX,0\n        INT  24\n        INT  20\n",
     {},
     false,
     "",
     {{Register::AX, 0x0003}},
     {},
     {},
     0,
     ""},
    {"FunctionNotProvided",
     "        MOV  AH,99\n        INT  21\n        INT  20\n",
     {},
     false,
     "",
     {},
     {},
     {},
     -1,
     "INT 21h function 99h is not provided"},
    // Tabs become blanks on the screen only: standard output gets them as they are.
    {"String09WithTab",
     "        MOV  DX,%MSG\n        MOV  AH,9\n        INT  21\n        INT  20\n"
     "MSG     .DB  'a',9,'b$'\n",
     {},
     false,
     "a\tb",
     {{Register::AX, 0x0924}},
     {},
     {},
     0,
     ""},
};

class Services : public ::testing::TestWithParam<ServiceCase> {};

TEST_P(Services, GiveWhatDosGives) {
  const ServiceCase& c = GetParam();
  ScratchDir dir("run88-service");
  const std::vector<std::uint8_t> image = Asm88(dir, "PROG", Program(c.Body));
  ASSERT_FALSE(image.empty());
  RunSetup setup;
  setup.Input = c.Input;
  setup.Terminal = c.Terminal;
  const ProgramRun run = RunImage(image, dir, setup);
  EXPECT_EQ(run.Out, c.Out);
  if (c.Exit >= 0) {
    ASSERT_TRUE(run.Exited(c.Exit)) << run.Describe();
  } else if (c.Exit == -2) {
    EXPECT_EQ(run.Result.End.How, RunEnd::Kind::Broken) << run.Describe();
  } else {
    EXPECT_EQ(run.Result.End.What, c.What) << run.Describe();
  }
  for (const auto& [r, value] : c.Registers) {
    EXPECT_EQ(run.Reg(r), value) << RegisterName(r) << " is " << Hex(run.Reg(r), 4);
  }
  if (c.Carry) {
    EXPECT_EQ(run.Carry(), *c.Carry);
  }
  if (c.Zero) {
    EXPECT_EQ(run.Zero(), *c.Zero);
  }
}

INSTANTIATE_TEST_SUITE_P(Dos, Services, ::testing::ValuesIn(ServiceCases),
                         [](const ::testing::TestParamInfo<ServiceCase>& test) {
                           return std::string(test.param.Name);
                         });

// Function 0Ah: the buffer's first byte says how much it holds with the CR.
struct LineCase {
  const char* Name;
  std::vector<std::string> Input;
  std::string Line;  // what the buffer gets before the CR
  std::string Echo;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<LineCase> LineCases = {
    {"ALine", {"hi\n"}, "hi", "hi\r"},
    {"TooLongRingsForTheRest", {"hello\n"}, "hell", "hell\a\r"},
    {"BackspaceTakesBack",
     {"ab\x08"
      "c\r"},
     "ac",
     "ab\b \bc\r"},
    {"ControlCharacterShowsWithItsLetter",
     {"a\x01\x08"
      "b\n"},
     "ab",
     "a^A\b \b\b \bb\r"},
    {"EscapeStartsAgain",
     {"ab\x1b"
      "cd\n"},
     "cd",
     "ab\\\r\ncd\r"},
    {"LastLineOfAFileWithoutItsEnd", {"xyz"}, "xyz", "xyz\r"},
};

class LineInput : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineInput, EditsAsDosDoes) {
  const LineCase& c = GetParam();
  ScratchDir dir("run88-line");
  const std::vector<std::uint8_t> image = Asm88(dir, "LINE", Program(R"(        MOV  B[200],5
        MOV  DX,200
        MOV  AH,0A
        INT  21
        INT  20
)"));
  RunSetup setup;
  setup.Input = c.Input;
  const ProgramRun run = RunImage(image, dir, setup);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Byte(ProgramSegment, 0x201), c.Line.size());
  EXPECT_EQ(run.Text(ProgramSegment, 0x202, c.Line.size() + 1), c.Line + "\r");
  EXPECT_EQ(run.Out, c.Echo);
}

INSTANTIATE_TEST_SUITE_P(Dos, LineInput, ::testing::ValuesIn(LineCases),
                         [](const ::testing::TestParamInfo<LineCase>& test) {
                           return std::string(test.param.Name);
                         });

TEST(LineInputEnd, NothingAfterTheEndOfInputStopsTheProgram) {
  ScratchDir dir("run88-line");
  const ProgramRun run =
      RunImage(Asm88(dir, "LINE",
                     Program("        MOV  DX,200\n        MOV  B[200],5\n        MOV  AH,0A\n"
                             "        INT  21\n        INT  20\n")),
               dir);
  EXPECT_EQ(run.Result.End.What,
            "INT 21h function 0Ah waits for a line after the end of standard input");
}

// Reads of handle 0 take the bytes of a file as they are; at a terminal, a line as 0Ah edits
// it, with CR LF.
TEST(HandleZero, ReadsTheBytesOfAFileAndTheLinesOfATerminal) {
  ScratchDir dir("run88-stdin");
  const std::vector<std::uint8_t> image = Asm88(dir, "READ", Program(R"(        MOV  BX,0
        MOV  CX,40
        MOV  DX,200
        MOV  AH,3F
        INT  21
        MOV  SI,AX
        MOV  AH,3F
        INT  21
        INT  20
)"));
  RunSetup file;
  file.Input = {"ab\ncd", "ef"};
  const ProgramRun fromFile = RunImage(image, dir, file);
  ASSERT_TRUE(fromFile.Exited()) << fromFile.Describe();
  EXPECT_EQ(fromFile.Reg(Register::SI), 5);  // a read gives what one read of the pipe gives
  EXPECT_EQ(fromFile.Reg(Register::AX), 2);
  EXPECT_EQ(fromFile.Text(ProgramSegment, 0x200, 2), "ef");

  RunSetup terminal;
  terminal.Terminal = true;
  terminal.Input = {
      "ab\x08"
      "c\r",
      "x\r"};
  const ProgramRun fromTerminal = RunImage(image, dir, terminal);
  ASSERT_TRUE(fromTerminal.Exited()) << fromTerminal.Describe();
  EXPECT_EQ(fromTerminal.Reg(Register::SI), 4);
  EXPECT_EQ(fromTerminal.Reg(Register::AX), 3);
  EXPECT_EQ(fromTerminal.Text(ProgramSegment, 0x200, 3), "x\r\n");

  // At the end of the input a read gives nothing, and no error.
  const ProgramRun atEnd = RunImage(image, dir);
  ASSERT_TRUE(atEnd.Exited()) << atEnd.Describe();
  EXPECT_EQ(atEnd.Reg(Register::SI), 0);
  EXPECT_EQ(atEnd.Reg(Register::AX), 0);
  EXPECT_FALSE(atEnd.Carry());
}

// A prompt written before the read, by each way of output, leaves the first bytes of a file or
// a pipe to the read: the check of output for a Ctrl-C takes none of them.
TEST(HandleZero, OutputBeforeTheReadTakesNoByteOfAFile) {
  ScratchDir dir("run88-stdin");
  const std::vector<std::uint8_t> image = Asm88(dir, "PROMPT", Program(R"(        MOV  DL,3E
        MOV  AH,2
        INT  21
        MOV  DX,%PROMPT
        MOV  AH,9
        INT  21
        MOV  BX,1
        MOV  CX,1
        MOV  AH,40
        INT  21
        MOV  BX,0
        MOV  CX,40
        MOV  DX,200
        MOV  AH,3F
        INT  21
        INT  20
PROMPT  .DB  '>$'
)"));
  RunSetup file;
  file.Input = {"typed\r\n"};
  const ProgramRun run = RunImage(image, dir, file);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Out, ">>>");
  EXPECT_EQ(run.Reg(Register::AX), 7);
  EXPECT_EQ(run.Text(ProgramSegment, 0x200, 7), "typed\r\n");
}

// AUX and PRN write to standard error, which tells them from the program's output.
TEST(Devices, AuxAndPrinterWriteToStandardError) {
  ScratchDir dir("run88-devices");
  const ProgramRun run = RunImage(Asm88(dir, "DEV", Program(R"(        MOV  BX,3
        MOV  CX,1
        MOV  DX,%A
        MOV  AH,40
        INT  21
        MOV  BX,4
        MOV  DX,%P
        MOV  AH,40
        INT  21
        INT  20
A       .DB  'a'
P       .DB  'p'
)")),
                                  dir);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Err, "ap");
  EXPECT_EQ(run.Out, "");
}

// A Ctrl-C handler of the program's own is called, and the function asked for again when it
// returns.
TEST(CtrlC, TheProgramsHandlerRunsAndTheFunctionGoesOn) {
  ScratchDir dir("run88-ctrlc");
  RunSetup setup;
  setup.Input = {"\x03x"};
  const ProgramRun run = RunImage(Asm88(dir, "CTRLC", Program(R"(        MOV  DX,%HANDLER
        MOV  AX,2523
        INT  21
        MOV  AH,8
        INT  21
        INT  20
HANDLER PUSH AX
        PUSH DX
        MOV  DL,48
        MOV  AH,2
        INT  21
        POP  DX
        POP  AX
        IRET
)")),
                                  dir, setup);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Out, "^C\r\nH");
  EXPECT_EQ(run.Reg(Register::AX), 0x0878);
}

// A program's handler that goes on to DOS's own gets its results, flags included.
TEST(Chaining, AHandlerThatCallsTheOldVectorGetsDosResults) {
  ScratchDir dir("run88-chain");
  const ProgramRun run = RunImage(Asm88(dir, "CHAIN", Program(R"(        MOV  AX,3521
        INT  21
        MOV  [%OLD],BX
        MOV  [%OLD+2],ES
        MOV  DX,%HANDLER
        MOV  AX,2521
        INT  21
        MOV  AH,30
        INT  21
        MOV  AH,47      ; a drive not there: the carry comes back
        MOV  DL,7
        MOV  SI,200
        INT  21
        MOV  DI,[%CALLS]
        INT  20
HANDLER INC  W[%CALLS]
        PUSHF
        CALL FAR [%OLD]
        RETF 2
OLD     .DW  0,0
CALLS   .DW  0
)")),
                                  dir);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::AX), 0x000F);
  EXPECT_TRUE(run.Carry());
  EXPECT_EQ(run.Reg(Register::DI), 2);  // functions 30h and 47h went through the handler
}

}  // namespace
}  // namespace asm88::run88
