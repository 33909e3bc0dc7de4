#include "dos_machine.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace asm88::dos {
namespace {

using namespace std::chrono_literals;
using testing::ChildResult;
using testing::ReadBytes;
using testing::RunChild;
using testing::ScratchDir;
using testing::WriteBytes;

// Tiny programs are assembled with NASM, an independent assembler, so that
// the harness is proved before asm88's own output runs on it.
class NasmPrograms : public ::testing::Test {
 protected:
  NasmPrograms() : Dir("dos-harness") {}

  std::vector<std::uint8_t> Assemble(const std::string& body) {
    WriteBytes(Dir.Path() / "prog.asm", "cpu 8086\norg 100h\n" + body + "\n");
    const ChildResult nasm =
        RunChild(DOS_TEST_NASM, {"-f", "bin", "-o", "prog.com", "prog.asm"}, Dir.Path(), 60s);
    if (!nasm.Succeeded()) {
      ADD_FAILURE() << "nasm " << nasm.Describe() << "\nsource:\n" << body;
      return {};
    }
    return ReadBytes(Dir.Path() / "prog.com");
  }

  std::filesystem::path ComFile(const std::string& body) {
    Assemble(body);
    return Dir.Path() / "prog.com";
  }

  ScratchDir Dir;
};

// A failed check inside a program ends it with exit code 1, so that the test
// sees which way the program went.
const std::string Fail = "\nbad: mov ax,4C01h\nint 21h\n";

struct RunCase {
  const char* Name;
  std::string Source;
  DosStop Stop;
  int ExitCode;
  std::string Output;
  std::string ErrorOutput;
  std::string MessagePart;  // a piece of the stop message, when it did not exit
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<RunCase> RunCases = {
    {"CharacterOutputReturnsTheCharacter",
     "mov dl,'A'\nmov ah,2\nint 21h\ncmp al,'A'\njne bad\nmov ax,4C00h\nint 21h" + Fail,
     DosStop::Exited, 0, "A", "", ""},
    {"DollarStringStopsAtTheDollar",
     "mov dx,msg\nmov ah,9\nint 21h\ncmp al,'$'\njne bad\nint 20h\nmsg db 'Hi there',13,10,'$X'" +
         Fail,
     DosStop::Exited, 0, "Hi there\r\n", "", ""},
    {"HandleOneWritesCountBytesToStandardOutput",
     "mov bx,1\nmov cx,5\nmov dx,msg\nmov ah,40h\nstc\nint 21h\njc bad\ncmp ax,5\njne bad\n"
     "int 20h\nmsg db 'hello world'" +
         Fail,
     DosStop::Exited, 0, "hello", "", ""},
    {"HandleTwoWritesToErrorOutput",
     "mov bx,2\nmov cx,4\nmov dx,msg\nmov ah,40h\nint 21h\nint 20h\nmsg db 'oops'", DosStop::Exited,
     0, "", "oops", ""},
    {"HandleWriteOfZeroBytes",
     "mov bx,1\nxor cx,cx\nmov dx,0\nmov ah,40h\nint 21h\ncmp ax,0\njne bad\nint 20h" + Fail,
     DosStop::Exited, 0, "", "", ""},
    {"OutputOfAllFunctionsInOrder",
     "mov dl,'A'\nmov ah,2\nint 21h\nmov dx,bc\nmov ah,9\nint 21h\nmov bx,1\nmov cx,1\n"
     "mov dx,d\nmov ah,40h\nint 21h\nmov ax,4C00h\nint 21h\nbc db 'BC$'\nd db 'D'",
     DosStop::Exited, 0, "ABCD", "", ""},
    {"ExitCodeOfFunction4C", "mov ax,4C2Ah\nint 21h", DosStop::Exited, 42, "", "", ""},
    {"Interrupt20EndsWithZero", "mov al,7\nint 20h\nmov ax,4C01h\nint 21h", DosStop::Exited, 0, "",
     "", ""},
    // DOS starts a .COM with all segments alike, INT 20h at offset 0 of the
    // prefix and a zero word on the stack, so a plain RET ends the program.
    {"RetEndsThroughThePrefix",
     "mov ax,cs\nmov bx,ds\ncmp ax,bx\njne bad\nmov bx,es\ncmp ax,bx\njne bad\nmov bx,ss\n"
     "cmp ax,bx\njne bad\ncmp sp,0FFFEh\njne bad\nmov bx,sp\ncmp word [bx],0\njne bad\n"
     "cmp word [0],20CDh\njne bad\npushf\npop ax\ntest ax,400h\njnz bad\n"
     "mov dl,'R'\nmov ah,2\nint 21h\nret" +
         Fail,
     DosStop::Exited, 0, "R", "", ""},
    {"EndlessLoopHitsTheLimit", "mov dl,'x'\nmov ah,2\nint 21h\nhere: jmp here",
     DosStop::InstructionLimit, 0, "x", "", "more than 100000 instructions"},
    {"OtherInterruptStopsAndKeepsOutput",
     "mov dl,'x'\nmov ah,2\nint 21h\nmov ah,0\nint 10h\nint 20h", DosStop::UnsupportedInterrupt, 0,
     "x", "", "interrupt 10h"},
    {"BreakpointIsNoDosCall", "int3\nint 20h", DosStop::UnsupportedInterrupt, 0, "", "",
     "interrupt 03h"},
    {"DivideErrorStops", "xor ax,ax\ndiv al\nint 20h", DosStop::UnsupportedInterrupt, 0, "", "",
     "interrupt 00h"},
    {"OtherDosFunctionStops", "mov ah,1\nint 21h\nint 20h", DosStop::UnsupportedFunction, 0, "", "",
     "function 01h"},
    {"WriteToAHandleNotOpen", "mov bx,5\nmov cx,1\nmov dx,0\nmov ah,40h\nint 21h\nint 20h",
     DosStop::UnsupportedFunction, 0, "", "", "handle 5"},
    // Nothing in the segment is a '$': code, prefix and stack hold no 24h.
    {"DollarStringWithoutDollar", "mov ah,9\nmov dx,200h\nint 21h\nint 20h",
     DosStop::UnsupportedFunction, 0, "", "", "no '$'"},
    {"MemoryOutsideTheSegmentFaults", "xor ax,ax\nmov es,ax\nmov al,[es:0]\nint 20h",
     DosStop::CpuFault, 0, "", "", "read"},
    {"DollarStringOutsideTheSegmentFaults",
     "mov ax,2000h\nmov ds,ax\nmov dx,0\nmov ah,9\nint 21h\nint 20h", DosStop::CpuFault, 0, "", "",
     "unmapped memory at 2000:0000"},
    {"HaltStops", "hlt\nint 20h", DosStop::CpuFault, 0, "", "", "stopped"},
};

class DosRuns : public NasmPrograms, public ::testing::WithParamInterface<RunCase> {};

TEST_P(DosRuns, Runs) {
  const RunCase& c = GetParam();
  const std::vector<std::uint8_t> image = Assemble(c.Source);
  ASSERT_FALSE(image.empty());
  const DosRunResult result = RunComImage(image, {.InstructionLimit = 100'000});
  EXPECT_EQ(DosStopName(result.Stop), std::string(DosStopName(c.Stop))) << result.Message;
  EXPECT_EQ(result.Output, c.Output);
  EXPECT_EQ(result.ErrorOutput, c.ErrorOutput);
  if (c.Stop == DosStop::Exited) {
    EXPECT_EQ(result.ExitCode, c.ExitCode);
    EXPECT_EQ(result.Message, "");
  } else {
    EXPECT_NE(result.Message.find(c.MessagePart), std::string::npos) << result.Message;
  }
}

INSTANTIATE_TEST_SUITE_P(Harness, DosRuns, ::testing::ValuesIn(RunCases),
                         [](const ::testing::TestParamInfo<RunCase>& test) {
                           return std::string(test.param.Name);
                         });

// The limit counts instructions exactly: a program of two instructions runs
// with a limit of two and is stopped before its second with a limit of one.
TEST_F(NasmPrograms, LimitIsExact) {
  const std::vector<std::uint8_t> image = Assemble("mov ax,4C00h\nint 21h");
  ASSERT_FALSE(image.empty());
  const DosRunResult enough = RunComImage(image, {.InstructionLimit = 2});
  EXPECT_EQ(enough.Stop, DosStop::Exited) << enough.Message;
  EXPECT_EQ(enough.Instructions, 2u);
  const DosRunResult short_of_it = RunComImage(image, {.InstructionLimit = 1});
  EXPECT_EQ(short_of_it.Stop, DosStop::InstructionLimit);
  EXPECT_EQ(short_of_it.Instructions, 1u);
}

// Runs are independent: nothing of one program is seen by the next.
TEST_F(NasmPrograms, EachRunStartsAfresh) {
  const std::vector<std::uint8_t> writer = Assemble("mov byte [300h],'$'\nint 20h");
  const std::vector<std::uint8_t> reader = Assemble("mov dx,300h\nmov ah,9\nint 21h\nint 20h");
  ASSERT_FALSE(writer.empty());
  ASSERT_FALSE(reader.empty());
  EXPECT_EQ(RunComImage(writer).Stop, DosStop::Exited);
  const DosRunResult second = RunComImage(reader);
  EXPECT_EQ(second.Stop, DosStop::UnsupportedFunction) << second.Output;
}

TEST(ImageSize, LargestImageRunsAndOneByteMoreIsRefused) {
  // INT 20h first, then zeros up to just below the stack word.
  std::vector<std::uint8_t> image(MaxImageSize, 0);
  image[0] = 0xCD;
  image[1] = 0x20;
  EXPECT_EQ(RunComImage(image).Stop, DosStop::Exited);
  image.push_back(0);
  const DosRunResult too_large = RunComImage(image);
  EXPECT_EQ(too_large.Stop, DosStop::ImageTooLarge);
  EXPECT_NE(too_large.Message.find(std::to_string(image.size())), std::string::npos);
}

TEST(ImageSize, EmptyImageRunsIntoTheZeroWord) {
  // 00 00 is ADD [BX+SI],AL: an empty program runs through zeros and is
  // caught by the limit instead of hanging the test.
  const DosRunResult result = RunComImage({}, {.InstructionLimit = 1000});
  EXPECT_EQ(result.Stop, DosStop::InstructionLimit);
}

// dosrun passes the output through and the exit code on.
TEST_F(NasmPrograms, DosrunGivesOutputAndExitCode) {
  const std::filesystem::path com =
      ComFile("mov dx,msg\nmov ah,9\nint 21h\nmov ax,4C03h\nint 21h\nmsg db 'hi',13,10,'$'");
  const ChildResult run = RunChild(DOS_TEST_DOSRUN, {com.string()}, Dir.Path(), 60s);
  EXPECT_EQ(run.Output, "hi\r\n");
  EXPECT_EQ(run.ExitStatus, 3) << run.Describe();
}

TEST_F(NasmPrograms, DosrunReportsAProgramThatCannotEnd) {
  const std::filesystem::path com = ComFile("mov dl,'x'\nmov ah,2\nint 21h\nint 10h");
  const ChildResult run = RunChild(DOS_TEST_DOSRUN, {com.string()}, Dir.Path(), 60s);
  EXPECT_EQ(run.Output, "x");
  EXPECT_EQ(run.ExitStatus, 125);
  EXPECT_NE(run.Errors.find("interrupt 10h"), std::string::npos) << run.Errors;

  const ChildResult endless = RunChild(
      DOS_TEST_DOSRUN, {"--limit=50", ComFile("here: jmp here").string()}, Dir.Path(), 60s);
  EXPECT_EQ(endless.ExitStatus, 125);
  EXPECT_NE(endless.Errors.find("more than 50 instructions"), std::string::npos) << endless.Errors;
}

TEST_F(NasmPrograms, DosrunRefusesBadCommandLines) {
  for (const std::vector<std::string>& arguments : std::vector<std::vector<std::string>>{
           {}, {"a.com", "b.com"}, {"--limit=x", "a.com"}, {"missing.com"}}) {
    const ChildResult run = RunChild(DOS_TEST_DOSRUN, arguments, Dir.Path(), 60s);
    EXPECT_EQ(run.ExitStatus, 125) << run.Describe();
    EXPECT_FALSE(run.Errors.empty());
  }
}

}  // namespace
}  // namespace asm88::dos
