// Small programs assembled with NASM, an independent assembler, run on run88's PC in this
// process: the loading, the console functions, the ends and the stops, proved without
// asm88's own output.

#include <fcntl.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/dos_folder.h"
#include "run88/memory_devices.h"
#include "run88/pc.h"
#include "run88/pc_layout.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace asm88::run88 {
namespace {

using namespace std::chrono_literals;
using testing::ChildResult;
using testing::ReadBytes;
using testing::RunChild;
using testing::ScratchDir;
using testing::WriteBytes;

struct Outcome {
  RunResult Result;
  std::string Output;
  std::string Errors;
};

class NasmPrograms : public ::testing::Test {
 protected:
  NasmPrograms() : Dir("run88-nasm") {}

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

  Outcome Run(const std::vector<std::uint8_t>& image, std::uint64_t limit = 100'000) {
    MemoryDevices memory;
    Devices devices = memory.All();
    DosFolder folder(::open(Dir.Path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Pc pc(devices, folder);
    pc.Load(ProgramImage{image, {}, "PROG.COM"});
    pc.SetLimit(limit);
    RunResult result = pc.Run();
    return Outcome{result, memory.Out.Text, memory.Err.Text};
  }

  ScratchDir Dir;
};

// A failed check inside a program ends it with exit code 1, so that the test sees which way
// the program went.
const std::string Fail = "\nbad: mov ax,4C01h\nint 21h\n";

struct RunCase {
  const char* Name;
  std::string Source;
  RunEnd::Kind End;
  int ExitCode;
  std::string Output;
  std::string ErrorOutput;
  std::string What;  // what the emulation cannot do, when it stops the program
  std::string At;    // and where, as its line tells it
};

void PrintTo(const RunCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<RunCase> RunCases = {
    {"CharacterOutputReturnsTheCharacter",
     "mov dl,'A'\nmov ah,2\nint 21h\ncmp al,'A'\njne bad\nmov ax,4C00h\nint 21h" + Fail,
     RunEnd::Kind::Exited, 0, "A", "", "", ""},
    {"DollarStringStopsAtTheDollar",
     "mov dx,msg\nmov ah,9\nint 21h\ncmp al,'$'\njne bad\nint 20h\nmsg db 'Hi there',13,10,'$X'" +
         Fail,
     RunEnd::Kind::Exited, 0, "Hi there\r\n", "", "", ""},
    {"HandleOneWritesCountBytesToStandardOutput",
     "mov bx,1\nmov cx,5\nmov dx,msg\nmov ah,40h\nstc\nint 21h\njc bad\ncmp ax,5\njne bad\n"
     "int 20h\nmsg db 'hello world'" +
         Fail,
     RunEnd::Kind::Exited, 0, "hello", "", "", ""},
    {"HandleTwoWritesToErrorOutput",
     "mov bx,2\nmov cx,4\nmov dx,msg\nmov ah,40h\nint 21h\nint 20h\nmsg db 'oops'",
     RunEnd::Kind::Exited, 0, "", "oops", "", ""},
    {"HandleWriteOfZeroBytes",
     "mov bx,1\nxor cx,cx\nmov dx,0\nmov ah,40h\nint 21h\ncmp ax,0\njne bad\nint 20h" + Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    {"OutputOfAllFunctionsInOrder",
     "mov dl,'A'\nmov ah,2\nint 21h\nmov dx,bc\nmov ah,9\nint 21h\nmov bx,1\nmov cx,1\n"
     "mov dx,d\nmov ah,40h\nint 21h\nmov ax,4C00h\nint 21h\nbc db 'BC$'\nd db 'D'",
     RunEnd::Kind::Exited, 0, "ABCD", "", "", ""},
    {"WriteToAHandleNotOpenIsRefused",
     "mov bx,5\nmov cx,1\nmov dx,0\nmov ah,40h\nint 21h\njnc bad\ncmp ax,6\njne bad\nint 20h" +
         Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    {"ExitCodeOfFunction4C", "mov ax,4C2Ah\nint 21h", RunEnd::Kind::Exited, 42, "", "", "", ""},
    {"Function00EndsWithZero", "mov ax,0007h\nint 21h\nmov ax,4C01h\nint 21h", RunEnd::Kind::Exited,
     0, "", "", "", ""},
    {"Interrupt20EndsWithZero", "mov al,7\nint 20h\nmov ax,4C01h\nint 21h", RunEnd::Kind::Exited, 0,
     "", "", "", ""},
    // DOS starts a .COM with all segments alike, INT 20h at offset 0 of the prefix and a zero
    // word on the stack, so a plain RET ends the program.
    {"RetEndsThroughThePrefix",
     "mov ax,cs\nmov bx,ds\ncmp ax,bx\njne bad\nmov bx,es\ncmp ax,bx\njne bad\nmov bx,ss\n"
     "cmp ax,bx\njne bad\ncmp sp,0FFFEh\njne bad\nmov bx,sp\ncmp word [bx],0\njne bad\n"
     "cmp word [0],20CDh\njne bad\npushf\npop ax\ntest ax,400h\njnz bad\n"
     "mov dl,'R'\nmov ah,2\nint 21h\nret" +
         Fail,
     RunEnd::Kind::Exited, 0, "R", "", "", ""},
    {"EndlessLoopHitsTheLimit", "mov dl,'x'\nmov ah,2\nint 21h\nhere: jmp here",
     RunEnd::Kind::Failed, 0, "x", "", "the limit of 100000 instructions is reached", "0106"},
    {"InterruptNotProvidedStopsAndKeepsOutput",
     "mov dl,'x'\nmov ah,2\nint 21h\nmov ah,0\nint 13h\nint 20h", RunEnd::Kind::Failed, 0, "x", "",
     "INT 13h is not provided", "0108"},
    {"BreakpointIsNoDosCall", "int3\nint 20h", RunEnd::Kind::Failed, 0, "", "",
     "INT 03h is not provided", "0100"},
    {"DivideErrorEndsTheProgram", "xor ax,ax\ndiv al\nint 20h", RunEnd::Kind::Failed, 0, "", "",
     "a divide overflow", "0102"},
    {"DosFunctionNotProvided", "mov ah,5Bh\nint 21h\nint 20h", RunEnd::Kind::Failed, 0, "", "",
     "INT 21h function 5Bh is not provided", "0102"},
    // Nothing in the segment is a '$': code, prefix and stack hold no 24h.
    {"DollarStringWithoutDollar", "mov ah,9\nmov dx,200h\nint 21h\nint 20h", RunEnd::Kind::Failed,
     0, "", "", "INT 21h function 09h finds no '$' in the segment after 1000:0200", "0105"},
    {"InvalidOpcode", "db 0Fh,0FFh\nint 20h", RunEnd::Kind::Failed, 0, "", "",
     "an invalid opcode (0F FF)", "0100"},
    {"JumpOutOfTheProgramsMemory", "jmp 0:0", RunEnd::Kind::Failed, 0, "", "",
     "execution left the program's memory for 0000:0000", "0100"},
    {"HaltWithInterruptsOff", "cli\nhlt\nint 20h", RunEnd::Kind::Failed, 0, "", "",
     "a halt with interrupts off", "0101"},
    {"HaltWithInterruptsOnWaitsAndGoesOn", "sti\nhlt\nmov ax,4C05h\nint 21h", RunEnd::Kind::Exited,
     5, "", "", "", ""},
    // An 8088 keeps every offset within its segment: what runs past FFFFh goes on at 0000h of
    // the same segment, for data and for code alike.
    {"WordReadAtFFFFTakesItsHighByteFromOffset0",
     "mov byte [0FFFFh],41h\nmov ax,[0FFFFh]\ncmp ax,0CD41h\njne bad\nint 20h" + Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    {"WordWriteAtFFFFPutsItsHighByteAtOffset0",
     "mov ax,2000h\nmov es,ax\nmov byte [es:0],77h\nmov word [0FFFFh],4443h\n"
     "cmp byte [0FFFFh],43h\njne bad\ncmp byte [0],44h\njne bad\ncmp byte [es:0],77h\njne bad\n"
     "mov ax,4C00h\nint 21h" +
         Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    {"StringWordsWrap",
     "mov di,0FFFBh\nmov cx,3\nmov ax,4142h\nrep stosw\ncmp di,1\njne bad\n"
     "cmp word [0FFFDh],4142h\njne bad\ncmp byte [0],41h\njne bad\nmov si,0FFFFh\nlodsw\n"
     "cmp ax,4142h\njne bad\nmov ax,4C00h\nint 21h" +
         Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    {"StackWordsWrap",
     "mov sp,1\nmov ax,4142h\npush ax\ncmp sp,0FFFFh\njne bad\ncmp byte [0FFFFh],42h\njne bad\n"
     "cmp byte [0],41h\njne bad\npop bx\ncmp bx,4142h\njne bad\nmov ax,4C00h\nint 21h" +
         Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    {"FarPointerAtFFFETakesItsSegmentFromOffset0",
     "mov word [0FFFEh],1234h\nles bx,[0FFFEh]\ncmp bx,1234h\njne bad\nmov ax,es\n"
     "cmp ax,20CDh\njne bad\nint 20h" +
         Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    // ES = 1001h reaches the same byte at offset FFEFh, where a word does not wrap: the
    // instruction tells which segment it goes through.
    {"TheSegmentOfTheOperandDecides",
     "mov ax,1001h\nmov es,ax\nmov word [es:0FFEFh],4443h\ncmp byte [0],0CDh\njne bad\n"
     "mov ax,[es:0FFEFh]\ncmp ax,4443h\njne bad\nmov ax,[0FFFFh]\ncmp ax,0CD43h\njne bad\n"
     "mov ax,2000h\nmov es,ax\ncmp byte [es:0],44h\njne bad\nint 20h" +
         Fail,
     RunEnd::Kind::Exited, 0, "", "", "", ""},
    // NOPs up to FFFFh, then "mov ax,4C07h; int 21h" at 0000h, where the 8088's IP goes on.
    {"ExecutionWrapsToOffset0",
     "mov word [0],07B8h\nmov word [2],0CD4Ch\nmov byte [4],21h\nmov di,0FFF0h\nmov cx,16\n"
     "mov al,90h\nrep stosb\njmp 0FFF0h",
     RunEnd::Kind::Exited, 7, "", "", "", ""},
    {"InstructionAcrossTheEndOfItsSegment", "mov byte [0FFFEh],0B8h\njmp 0FFFEh",
     RunEnd::Kind::Failed, 0, "", "",
     "an instruction across the end of its segment is not provided", "FFFE"},
    {"RunningOnPastTheProgramsMemory",
     "mov ax,9F00h\nmov es,ax\nmov di,0FF0h\nmov cx,16\nmov al,90h\nrep stosb\n"
     "jmp 9F00h:0FF0h",
     RunEnd::Kind::Failed, 0, "", "", "execution left the program's memory for 9F00:1000",
     "9F00:0FFF"},
    {"FarReturnPopsOffsetSegmentAndCount",
     "mov [ptr+2],cs\nmov ax,7\npush ax\ncall far [ptr]\ncmp sp,0FFFEh\njne bad\n"
     "mov ax,4C03h\nint 21h\nback: retf 2\nptr: dw back,0" +
         Fail,
     RunEnd::Kind::Exited, 3, "", "", "", ""},
    {"WideFarReturnIsNotProvided", "db 66h,0CBh", RunEnd::Kind::Failed, 0, "", "",
     "a far return with a 32-bit operand is not provided", "0100"},
};

class DosRuns : public NasmPrograms, public ::testing::WithParamInterface<RunCase> {};

TEST_P(DosRuns, Runs) {
  const RunCase& c = GetParam();
  const std::vector<std::uint8_t> image = Assemble(c.Source);
  ASSERT_FALSE(image.empty());
  const Outcome run = Run(image);
  EXPECT_EQ(run.Result.End.How, c.End) << run.Result.End.What;
  EXPECT_EQ(run.Output, c.Output);
  EXPECT_EQ(run.Errors, c.ErrorOutput);
  if (c.End == RunEnd::Kind::Exited) {
    EXPECT_EQ(run.Result.End.ExitCode, c.ExitCode);
  } else {
    EXPECT_EQ(run.Result.End.What, c.What);
    EXPECT_EQ(Where(run.Result.End.At, ProgramSegment), c.At);
  }
}

INSTANTIATE_TEST_SUITE_P(Harness, DosRuns, ::testing::ValuesIn(RunCases),
                         [](const ::testing::TestParamInfo<RunCase>& test) {
                           return std::string(test.param.Name);
                         });

// The limit counts instructions exactly: a program of two instructions runs with a limit of
// two and is stopped before its second with a limit of one.
TEST_F(NasmPrograms, LimitIsExact) {
  const std::vector<std::uint8_t> image = Assemble("mov ax,4C00h\nint 21h");
  ASSERT_FALSE(image.empty());
  const Outcome enough = Run(image, 2);
  EXPECT_EQ(enough.Result.End.How, RunEnd::Kind::Exited) << enough.Result.End.What;
  EXPECT_EQ(enough.Result.Instructions, 2u);
  const Outcome shortOfIt = Run(image, 1);
  EXPECT_EQ(shortOfIt.Result.End.How, RunEnd::Kind::Failed);
  EXPECT_EQ(shortOfIt.Result.Instructions, 1u);
  EXPECT_EQ(shortOfIt.Result.End.At.Offset, 0x0103);
}

// Runs are independent: nothing of one program is seen by the next.
TEST_F(NasmPrograms, EachRunStartsAfresh) {
  const std::vector<std::uint8_t> writer = Assemble("mov byte [300h],'$'\nint 20h");
  const std::vector<std::uint8_t> reader = Assemble("mov dx,300h\nmov ah,9\nint 21h\nint 20h");
  ASSERT_FALSE(writer.empty());
  ASSERT_FALSE(reader.empty());
  EXPECT_EQ(Run(writer).Result.End.How, RunEnd::Kind::Exited);
  const Outcome second = Run(reader);
  EXPECT_EQ(second.Result.End.How, RunEnd::Kind::Failed) << second.Output;
}

TEST_F(NasmPrograms, LargestImageRuns) {
  // INT 20h first, then zeros up to just below the stack word.
  std::vector<std::uint8_t> image(MaxImageSize, 0);
  image[0] = 0xCD;
  image[1] = 0x20;
  EXPECT_EQ(Run(image).Result.End.How, RunEnd::Kind::Exited);
}

// 00 00 is ADD [BX+SI],AL: an empty program runs through the zeros of its segment, the stack
// word at FFFEh the last of them, and goes on at offset 0, the INT 20h of its prefix.
TEST_F(NasmPrograms, EmptyImageRunsOnToTheIntTwentyOfItsPrefix) {
  const Outcome run = Run({}, 1'000'000);
  EXPECT_EQ(run.Result.End.How, RunEnd::Kind::Exited) << run.Result.End.What;
  EXPECT_EQ(run.Result.End.ExitCode, 0);
  EXPECT_GT(run.Result.Instructions, (0x10000u - LoadOffset) / 2);
}

}  // namespace
}  // namespace asm88::run88
