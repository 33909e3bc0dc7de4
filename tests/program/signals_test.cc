// The real program under signals, slow sources, full outputs and limits, as a
// user or a script meets it: in a process of its own, in a pseudo-terminal or
// with its listing in a pipe, its source often a FIFO that the test writes as
// it goes.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/run_stop.h"
#include "support/fifo_source.h"
#include "support/listing.h"
#include "support/mini_terminal.h"
#include "support/pty_child.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::ChildEnd;
using testing::ChildSetup;
using testing::DumpLines;
using testing::FifoSource;
using testing::PtyChild;
using testing::Row;
using testing::ScratchDir;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A terminal's output holds the pieces in this order (cursor moves between them).
bool InOrder(const std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t at = 0;
  for (std::string_view piece : pieces) {
    at = text.find(piece, at);
    if (at == std::string::npos) return false;
    at += piece.size();
  }
  return true;
}

// The listing owns the terminal: no echo, the terminal's flow control is the hold switch, and a
// break flushes no key typed ahead.
bool Listing(const termios& mode) {
  return (mode.c_lflag & ECHO) == 0 && (mode.c_iflag & IXON) != 0 && (mode.c_lflag & NOFLSH) != 0;
}

::testing::AssertionResult ModeAsBefore(const PtyChild& child) {
  termios now = child.Mode();
  const termios& before = child.ModeBefore();
  if (now.c_lflag == before.c_lflag && now.c_iflag == before.c_iflag &&
      now.c_oflag == before.c_oflag) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure()
         << std::hex << "local modes " << now.c_lflag << " were " << before.c_lflag
         << ", input modes " << now.c_iflag << " were " << before.c_iflag;
}

// What a terminal shows text in after the output: its line wrap, and whether
// in the normal attributes.
struct ScreenState {
  bool WrapOn = true;
  bool AttributesNormal = true;
};

ScreenState StateAfter(const std::string& output) {
  ScreenState state;
  for (std::size_t at = output.find("\x1b["); at != std::string::npos;
       at = output.find("\x1b[", at + 2)) {
    std::size_t end = at + 2;
    while (end < output.size() && (output[end] < 0x40 || output[end] > 0x7E)) ++end;
    if (end >= output.size()) break;
    std::string parameters = output.substr(at + 2, end - at - 2);
    if (output[end] == 'm') state.AttributesNormal = parameters.empty() || parameters == "0";
    if (parameters == "?7" && output[end] == 'l') state.WrapOn = false;
    if (parameters == "?7" && output[end] == 'h') state.WrapOn = true;
  }
  return state;
}

// Line wrap on and the normal attributes, as a shell expects the terminal.
::testing::AssertionResult ScreenGivenBack(const std::string& output) {
  ScreenState state = StateAfter(output);
  if (state.WrapOn && state.AttributesNormal) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << (state.WrapOn ? "" : "line wrap left off ")
                                       << (state.AttributesNormal ? "" : "attributes left set");
}

bool HaveProgram() { return ::access(ASM88_BINARY, X_OK) == 0; }

std::string ManyNops(int count) {
  std::string source;
  for (int n = 0; n < count; ++n) source += " NOP\r\n";
  return source;
}

// Every line captured in the dump was shown, in the same order, from the header on.
::testing::AssertionResult ShowsAllDumped(const std::vector<std::string>& shown,
                                          const std::string& dumped) {
  std::vector<std::string> dump = DumpLines(dumped);
  if (dump.size() < 3) return ::testing::AssertionFailure() << "the dump holds no listing";
  std::size_t header = 0;
  while (header < shown.size() && shown[header] != dump[0]) ++header;
  for (std::size_t n = 0; n < dump.size(); ++n) {
    if (header + n >= shown.size()) {
      return ::testing::AssertionFailure()
             << "shown up to dump line " << n << " of " << dump.size() << ": " << dump[n];
    }
    if (shown[header + n] != dump[n]) {
      return ::testing::AssertionFailure()
             << "dump line " << n << " is " << dump[n] << ", shown as " << shown[header + n];
    }
  }
  return ::testing::AssertionSuccess();
}

struct BlockedReadCase {
  const char* Name;
  bool Terminal;
  const char* Keys;  // typed at the terminal, or else
  int Signal;        // sent
  int ExitStatus;    // -1: the signal ends the program
};

void PrintTo(const BlockedReadCase& c, std::ostream* out) { *out << c.Name; }

// The rows of what the program showed: the terminal's screen, replayed, or the plain listing's
// lines; the empty rows at the end dropped.
std::vector<std::string> ShownRows(const std::string& output, bool terminal) {
  std::vector<std::string> rows;
  if (!terminal) {
    rows = Lines(output);
  } else {
    testing::MiniTerminal screen(80, 25, true);
    EXPECT_TRUE(screen.Feed(output)) << screen.Fault;
    for (const std::vector<std::string>& cells : screen.Glyphs) {
      std::string row;
      for (const std::string& glyph : cells) row += glyph;
      rows.push_back(row.erase(row.find_last_not_of(' ') + 1));
    }
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

class BlockedSourceRead : public ::testing::TestWithParam<BlockedReadCase> {};

// Two lines arrive, then the source keeps the program waiting: the listing so
// far is shown, and a break or a signal ends the run at once.
TEST_P(BlockedSourceRead, ABreakOrSignalEndsTheWaitingRunWithTheListingShownAndKept) {
  const BlockedReadCase& c = GetParam();
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  FifoSource source(dir, "SLOW.ASM");
  ChildSetup setup;
  setup.Terminal = c.Terminal;
  PtyChild child({ASM88_BINARY, "-O", "SLOW"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(source.Made());
  ASSERT_TRUE(child.WaitUntil([&] { return source.TryOpen(); })) << child.Output();
  // Before any source: banner and header.
  ASSERT_TRUE(child.WaitForOutput("ASSEMBLY OF  \"SLOW.ASM\"")) << child.Output();
  ASSERT_TRUE(source.Send(" NOP\r\n NOP\r\n"));
  ASSERT_TRUE(child.WaitUntil([&] {
    return c.Terminal ? InOrder(child.Output(), {"0100:90", " NOP", "0101:90", " NOP"})
                      : InOrder(child.Output(), {Row("0100", "90", " NOP") + "\n"});
  })) << child.Output();

  if (c.Keys != nullptr) {
    child.Type(c.Keys);
  } else {
    child.Signal(c.Signal);
  }
  // At once: not when more of the source comes, which it never does. The bound
  // leaves room for a loaded machine; the fault it catches waits for ever.
  ChildEnd end = child.Wait(std::chrono::seconds(10));
  ASSERT_TRUE(end.Ended) << "still waiting for the source:\n" << child.Output();
  if (c.ExitStatus >= 0) {
    EXPECT_EQ(end.ExitStatus, c.ExitStatus);
    EXPECT_EQ(end.Signal, 0);
  } else {
    EXPECT_EQ(end.Signal, c.Signal);
  }

  std::string shown = child.Output();
  if (c.Terminal) {
    EXPECT_TRUE(ModeAsBefore(child));
    EXPECT_TRUE(ScreenGivenBack(shown));
  }
  // The row the run waited after stays as it was listed; a break shows on a row of its own.
  std::vector<std::string> rows = ShownRows(shown, c.Terminal);
  std::vector<std::string> last = {Row("0101", "90", " NOP")};
  if (c.ExitStatus == 255) last.push_back("^C");
  ASSERT_GE(rows.size(), last.size()) << shown;
  EXPECT_EQ(std::vector<std::string>(rows.end() - static_cast<long>(last.size()), rows.end()), last)
      << shown;
  // The dump keeps every finished line; no object file.
  std::vector<std::string> dump = DumpLines(dir.Read("SLOW.DMP"));
  ASSERT_EQ(dump.size(), 3u) << dir.Read("SLOW.DMP");
  EXPECT_EQ(dump[0].rfind("ASSEMBLY OF  \"SLOW.ASM\"  AT ", 0), 0u) << dump[0];
  EXPECT_EQ(dump[1], "");
  EXPECT_EQ(dump[2], Row("0100", "90", " NOP"));
  EXPECT_FALSE(dir.Exists("SLOW.COM"));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BlockedSourceRead,
    ::testing::Values(BlockedReadCase{"CtrlCAtTheTerminal", true, "\x03", 0, 255},
                      BlockedReadCase{"TerminateAtTheTerminal", true, nullptr, SIGTERM, -1},
                      BlockedReadCase{"HangUpAtTheTerminal", true, nullptr, SIGHUP, -1},
                      BlockedReadCase{"InterruptIntoAPipe", false, nullptr, SIGINT, 255},
                      BlockedReadCase{"TerminateIntoAPipe", false, nullptr, SIGTERM, -1}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A shell that runs asm88 on a source that comes slowly, in a pseudo-terminal, as a user types
// at it.
class TypeAhead : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  }
  // Starts `shellBefore` asm88 SLOW; `shellAfter`, and waits until the first line is listed.
  void ListFirstLine(const std::string& shellBefore, const std::string& shellAfter) {
    std::string script = shellBefore + ASM88_BINARY + " SLOW; " + shellAfter;
    Child = std::make_unique<PtyChild>(std::vector<std::string>{"sh", "-c", script}, Dir.Path());
    ASSERT_TRUE(Child->Started());
    ASSERT_TRUE(Source.Made());
    ASSERT_TRUE(Child->WaitUntil([&] { return Source.TryOpen(); })) << Child->Output();
    ASSERT_TRUE(Source.Send(" NOP\r\n"));
    ASSERT_TRUE(Child->WaitUntil([&] { return Listing(Child->Mode()); }));
    ASSERT_TRUE(Child->WaitForOutput("0100:90")) << Child->Output();
  }
  ScratchDir Dir;
  FifoSource Source{Dir, "SLOW.ASM"};
  std::unique_ptr<PtyChild> Child;
};

// Keys typed while the listing runs (the next command, say) are left for the
// shell that reads after it, unseen in the listing; Ctrl-S and Ctrl-Q among
// them hold the listing and let it go on, and are no keys.
TEST_F(TypeAhead, KeysTypedDuringTheRunReachTheShellAfterIt) {
  ASSERT_NO_FATAL_FAILURE(ListFirstLine("", "IFS= read -r line; printf '\\nGOT:%s\\n' \"$line\""));
  Child->Type("dos\x13run\x11 SLOW.COM\r");
  // Taken in by the terminal, while the listing owns it.
  ASSERT_TRUE(Child->WaitUntil([&] { return Child->TypedWaiting() == 16; }))
      << Child->TypedWaiting();
  ASSERT_TRUE(Source.Send(" INC AX\r\n"));
  Source.Close();
  ChildEnd end = Child->Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitStatus, 0);
  std::string shown = Child->Output();
  std::size_t got = shown.find("GOT:dosrun SLOW.COM\r\n");
  EXPECT_NE(got, std::string::npos) << shown;
  EXPECT_EQ(shown.find("dosrun"), got + 4) << "echoed into the listing:\n" << shown;
  EXPECT_NE(shown.find("LENGTH:  2 bytes"), std::string::npos) << shown;
}

// Keys typed before a break are the shell's too: the break ends the run without a flush of what
// was typed ahead, and the terminal is given back as it was.
TEST_F(TypeAhead, KeysTypedBeforeABreakReachTheShellAfterIt) {
  // The shell outlives the break, as an interactive one does.
  ASSERT_NO_FATAL_FAILURE(ListFirstLine(
      "trap : INT; ", "echo \"END:$?\"; IFS= read -r line; printf 'GOT:%s\\n' \"$line\""));
  Child->Type("dosrun SLOW.COM\r");
  ASSERT_TRUE(Child->WaitUntil([&] { return Child->TypedWaiting() == 16; }))
      << Child->TypedWaiting();
  Child->Type("\x03");
  ASSERT_TRUE(Child->WaitForOutput("END:255")) << Child->Output();
  Child->Type("typed after\r");
  ChildEnd end = Child->Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitStatus, 0);
  EXPECT_NE(Child->Output().find("GOT:dosrun SLOW.COM\r\n"), std::string::npos) << Child->Output();
  EXPECT_TRUE(ModeAsBefore(*Child));
}

// While the source keeps the run waiting, the dump on disk already holds the
// lines finished so far, as the screen shows them; the run then goes on.
TEST(LateSource, TheDumpHoldsTheFinishedLinesWhileTheRunWaits) {
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  FifoSource source(dir, "SLOW.ASM");
  ChildSetup setup;
  setup.Terminal = false;
  PtyChild child({ASM88_BINARY, "-O", "SLOW"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(source.Made());
  ASSERT_TRUE(child.WaitUntil([&] { return source.TryOpen(); })) << child.Output();
  ASSERT_TRUE(source.Send(" NOP\r\n INC AX\r\n"));
  std::vector<std::string> dump;
  ASSERT_TRUE(child.WaitUntil(
      [&] {
        dump = DumpLines(dir.Read("SLOW.DMP"));
        return dump.size() >= 3;
      },
      std::chrono::seconds(10)))
      << "the dump holds:\n"
      << dir.Read("SLOW.DMP");
  EXPECT_EQ(dump[2], Row("0100", "90", " NOP"));

  ASSERT_TRUE(source.Send(" NOP\r\n"));
  source.Close();
  ChildEnd end = child.Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitStatus, 0);
  EXPECT_EQ(dir.Read("SLOW.COM"), "\x90\x40\x90");
}

// A break (SIGINT) ends the run with its status; a terminating signal ends the program by it.
::testing::AssertionResult EndedAsRequested(const ChildEnd& end, int signal) {
  bool asRequested =
      signal == SIGINT ? end.Signal == 0 && end.ExitStatus == BreakStatus : end.Signal == signal;
  if (asRequested) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "ended by signal " << end.Signal << ", status " << end.ExitStatus;
}

// Whether the process has a descriptor open on `path` (the same file, whatever the name).
bool HasOpen(pid_t pid, const std::filesystem::path& path) {
  struct stat wanted {};
  if (::stat(path.c_str(), &wanted) != 0) return false;
  std::error_code ignored;
  std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(fds, ignored)) {
    struct stat open {};
    if (::stat(entry.path().c_str(), &open) == 0 && open.st_dev == wanted.st_dev &&
        open.st_ino == wanted.st_ino) {
      return true;
    }
  }
  return false;
}

struct EndlessLineCase {
  const char* Name;
  bool Device;  // the source is a link to /dev/zero, or else a huge sparse file of one line
  const char* Option;
  int Signal;
};

void PrintTo(const EndlessLineCase& c, std::ostream* out) { *out << c.Name; }

class EndlessLine : public ::testing::TestWithParam<EndlessLineCase> {};

// A source line that does not end shows nothing after column 78; the first
// break or signal ends the run all the same.
TEST_P(EndlessLine, TheFirstRequestEndsTheRun) {
  const EndlessLineCase& c = GetParam();
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  std::filesystem::path source = dir.File("ENDLESS.ASM");
  if (c.Device) {
    std::filesystem::create_symlink("/dev/zero", source);
  } else {
    // A comment, then zero bytes for far longer than the test waits: no disk holds them.
    dir.Write("ENDLESS.ASM", " NOP  ; ");
    std::error_code error;
    std::filesystem::resize_file(source, std::uintmax_t{1} << 36, error);
    if (error) GTEST_SKIP() << "no sparse file here: " << error.message();
  }
  ChildSetup setup;
  setup.Terminal = false;
  PtyChild child({ASM88_BINARY, c.Option, "ENDLESS"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  ASSERT_TRUE(child.WaitUntil([&] { return HasOpen(child.ProcessId(), source); }))
      << child.Output();

  child.Signal(c.Signal);
  ChildEnd end = child.Wait(std::chrono::seconds(20));
  ASSERT_TRUE(end.Ended) << "still reading the line";
  EXPECT_TRUE(EndedAsRequested(end, c.Signal));
  EXPECT_FALSE(dir.Exists("ENDLESS.COM"));
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EndlessLine,
    ::testing::Values(EndlessLineCase{"InterruptAZeroDevice", true, "-O", SIGINT},
                      EndlessLineCase{"TerminateAZeroDeviceInFastMode", true, "-F", SIGTERM},
                      EndlessLineCase{"InterruptAHugeComment", false, "-O", SIGINT},
                      EndlessLineCase{"HangUpAHugeCommentInFastMode", false, "-F", SIGHUP}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

struct BlockedWriteCase {
  const char* Name;
  bool Terminal;  // a terminal whose other side nobody reads, or a pipe
  int Signal;
  int Second;              // sent right after the first; 0: none
  bool ReaderComes;        // the listing is read once the signal is sent
  int ExitStatus;          // -1: a signal ends the program
  bool ErrorsToo = false;  // standard error goes to the same output, a line for each line
  int Columns = 80;        // of the terminal: a narrower one is told of after the run
};

void PrintTo(const BlockedWriteCase& c, std::ostream* out) { *out << c.Name; }

class BlockedListingWrite : public ::testing::TestWithParam<BlockedWriteCase> {};

// The listing's output is full and nobody reads it (a pipe, or a terminal that
// is stopped, frozen or paused): a break or a signal still ends the run, and
// whatever a reader then takes is the listing as the dump has it.
TEST_P(BlockedListingWrite, ABreakOrSignalEndsTheRunAndTheListingShownIsWhole) {
  const BlockedWriteCase& c = GetParam();
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  std::string source;
  for (int n = 0; n < 6000; ++n) source += c.ErrorsToo ? " NOP AX\r\n" : " NOP\r\n";
  dir.Write("LONG.ASM", source);
  ChildSetup setup;
  setup.Terminal = c.Terminal;
  setup.Columns = c.Columns;
  setup.ErrorsToOutput = c.ErrorsToo;
  // A sanitizer would take the quit signal for its own report.
  setup.Environment = {"ASAN_OPTIONS=handle_abort=0:handle_sigquit=0"};
  PtyChild child({ASM88_BINARY, "-O", "LONG"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  // Full: what waits in the pipe or the terminal no longer grows.
  int waiting = -1;
  int sameFor = 0;
  ASSERT_TRUE(child.WaitUntil(
      [&] {
        int before = waiting;
        waiting = child.OutputWaiting();
        sameFor = waiting == before ? sameFor + 1 : 0;
        return waiting > (c.Terminal ? 2048 : 16384) && sameFor >= 5;
      },
      std::chrono::seconds(20), false))
      << "the output never filled: " << child.OutputWaiting();

  child.Signal(c.Signal);
  if (c.Second != 0) child.Signal(c.Second);
  // The bound leaves room for a loaded machine; the fault it catches waits for ever.
  ChildEnd end = child.Wait(std::chrono::seconds(20), c.ReaderComes);
  ASSERT_TRUE(end.Ended) << "held by the full output";
  if (c.ExitStatus >= 0) {
    EXPECT_EQ(end.ExitStatus, c.ExitStatus);
    EXPECT_EQ(end.Signal, 0);
  } else if (c.Second != 0) {
    // Which of two signals sent at once comes second is the kernel's choice.
    EXPECT_TRUE(end.Signal == c.Signal || end.Signal == c.Second) << "signal " << end.Signal;
  } else {
    EXPECT_EQ(end.Signal, c.Signal) << "status " << end.ExitStatus;
  }
  EXPECT_FALSE(dir.Exists("LONG.COM"));
  if (c.Terminal) {
    EXPECT_TRUE(ModeAsBefore(child));
  }
  if (!c.ReaderComes) return;

  std::vector<std::string> shown = Lines(child.Output());
  if (!c.ErrorsToo) {
    EXPECT_TRUE(ShowsAllDumped(shown, dir.Read("LONG.DMP")));
  }
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().find("^C") != std::string::npos, c.Signal == SIGINT) << shown.back();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, BlockedListingWrite,
    ::testing::Values(
        BlockedWriteCase{"TerminateWhileTheReaderIsSlow", false, SIGTERM, 0, true, -1},
        BlockedWriteCase{"HangUpWhileTheReaderIsSlow", false, SIGHUP, 0, true, -1},
        BlockedWriteCase{"TerminateWhileNobodyReads", false, SIGTERM, 0, false, -1},
        BlockedWriteCase{"InterruptWhileTheReaderIsSlow", false, SIGINT, 0, true, 255},
        BlockedWriteCase{"InterruptWhileNobodyReads", false, SIGINT, 0, false, 255},
        // The lines for standard error wait for the same reader.
        BlockedWriteCase{"InterruptWhileNobodyReadsTheErrorsEither", false, SIGINT, 0, false, 255,
                         true},
        BlockedWriteCase{"TerminateWhileNobodyReadsTheErrorsEither", false, SIGTERM, 0, false, -1,
                         true},
        BlockedWriteCase{"TerminateAStoppedTerminal", true, SIGTERM, 0, false, -1},
        BlockedWriteCase{"HangUpAStoppedTerminal", true, SIGHUP, 0, false, -1},
        BlockedWriteCase{"InterruptANarrowStoppedTerminal", true, SIGINT, 0, false, 255, false, 60},
        BlockedWriteCase{"InterruptAStoppedTerminal", true, SIGINT, 0, false, 255},
        // The second request ends the program in its handler, which puts the terminal back
        // without waiting for it; so does a fatal signal's.
        BlockedWriteCase{"TerminateTwiceAStoppedTerminal", true, SIGTERM, SIGTERM, false, -1},
        BlockedWriteCase{"HangUpThenInterruptAStoppedTerminal", true, SIGHUP, SIGINT, false, -1},
        BlockedWriteCase{"QuitAStoppedTerminal", true, SIGQUIT, 0, false, -1}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

class StoppedDumpReader : public ::testing::TestWithParam<int> {};

// The dump is a FIFO whose reader has stopped taking: the first break or
// signal ends the run all the same, and the screen says why the dump is cut.
TEST_P(StoppedDumpReader, TheFirstRequestEndsTheRunAndTheDumpIsSaidToBeCut) {
  const int signal = GetParam();
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  dir.Write("LONG.ASM", ManyNops(6000));
  ASSERT_EQ(::mkfifo(dir.File("LONG.DMP").c_str(), 0600), 0);
  int reader = ::open(dir.File("LONG.DMP").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  ChildSetup setup;
  setup.Terminal = false;
  PtyChild child({ASM88_BINARY, "-O", "LONG"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  int waiting = -1;
  int sameFor = 0;
  EXPECT_TRUE(child.WaitUntil(
      [&] {
        int before = waiting;
        ::ioctl(reader, FIONREAD, &waiting);
        sameFor = waiting == before ? sameFor + 1 : 0;
        return waiting > 0 && sameFor >= 5;
      },
      std::chrono::seconds(20)))
      << "the FIFO never filled: " << waiting;

  child.Signal(signal);
  // The bound leaves room for a loaded machine; the fault it catches waits for ever.
  ChildEnd end = child.Wait(std::chrono::seconds(20));
  ::close(reader);
  ASSERT_TRUE(end.Ended) << "held by the dump's reader";
  EXPECT_TRUE(EndedAsRequested(end, signal));
  std::string shown = child.Output();
  EXPECT_NE(shown.find("**** RUN-TIME ERROR 4: CANNOT WRITE LONG.DMP - Interrupted system call"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("**** LONG.DMP IS INCOMPLETE ****"), std::string::npos) << shown;
  EXPECT_NE(child.Errors().find("asm88: note: LONG.DMP IS INCOMPLETE\n"), std::string::npos)
      << child.Errors();
  EXPECT_EQ(shown.find("^C") != std::string::npos, signal == SIGINT) << shown;
  EXPECT_FALSE(dir.Exists("LONG.COM"));
}

INSTANTIATE_TEST_SUITE_P(Requests, StoppedDumpReader, ::testing::Values(SIGINT, SIGTERM),
                         [](const auto& testCase) {
                           return std::string(testCase.param == SIGINT ? "Interrupt" : "Terminate");
                         });

struct ListingOutputCase {
  const char* Name;
  const char* OutputFile;
  bool OutputClosed;
  int ExitStatus;
  const char* Errors;
};

void PrintTo(const ListingOutputCase& c, std::ostream* out) { *out << c.Name; }

class ListingOutputFailure : public ::testing::TestWithParam<ListingOutputCase> {};

TEST_P(ListingOutputFailure, IsReportedUnlessThePipeWasClosedAndTheFilesAreStillWritten) {
  const ListingOutputCase& c = GetParam();
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  dir.Write("TEST.ASM", " NOP\r\n");
  ChildSetup setup;
  setup.Terminal = false;
  setup.OutputFile = c.OutputFile;
  setup.OutputClosed = c.OutputClosed;
  PtyChild child({ASM88_BINARY, "-O", "TEST"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  ChildEnd end = child.Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitStatus, c.ExitStatus);
  EXPECT_EQ(child.Errors(), c.Errors);
  EXPECT_EQ(dir.Read("TEST.COM"), "\x90");
  std::string dump = dir.Read("TEST.DMP");
  EXPECT_NE(dump.find("\r\n          ERRORS:  0\r\n"), std::string::npos) << dump;
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, ListingOutputFailure,
    ::testing::Values(
        ListingOutputCase{"FullDevice", "/dev/full", false, ENOSPC,
                          "asm88: cannot write the listing to standard output: No space left on "
                          "device\n"},
        ListingOutputCase{"PipeNobodyReads", "", true, 0, ""}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(FileSizeLimit, TheObjectFileThatDoesNotFitIsReportedAndRemoved) {
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  dir.Write("TEST.ASM", " .DB 0 R 64\r\n");  // 100 bytes
  ChildSetup setup;
  setup.Terminal = false;
  setup.FileSizeLimit = 16;
  PtyChild child({ASM88_BINARY, "TEST"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  ChildEnd end = child.Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.Signal, 0);
  EXPECT_EQ(end.ExitStatus, EFBIG);
  std::string shown = child.Output();
  EXPECT_NE(shown.find("**** RUN-TIME ERROR 27: CANNOT WRITE TEST.COM - File too large ****"),
            std::string::npos)
      << shown;
  EXPECT_NE(shown.find("**** TEST.COM IS INCOMPLETE AND HAS BEEN REMOVED ****"), std::string::npos)
      << shown;
  EXPECT_FALSE(dir.Exists("TEST.COM"));
}

// A dump cut short by a file-size limit stops the run (a failed file
// operation), and both the screen and standard error say so and why.
TEST(FileSizeLimit, TheDumpThatDoesNotFitIsSaidToBeIncomplete) {
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  dir.Write("TEST.ASM", ManyNops(3000));  // a dump of some 80 KB
  ChildSetup setup;
  setup.Terminal = false;
  setup.FileSizeLimit = 20000;
  PtyChild child({ASM88_BINARY, "-O", "TEST"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  ChildEnd end = child.Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.Signal, 0);
  EXPECT_EQ(end.ExitStatus, EFBIG);
  std::string shown = child.Output();
  std::size_t failure =
      shown.find("**** RUN-TIME ERROR 27: CANNOT WRITE TEST.DMP - File too large ****");
  EXPECT_NE(failure, std::string::npos) << shown;
  EXPECT_GT(shown.find("**** TEST.DMP IS INCOMPLETE ****"), failure) << shown;
  EXPECT_NE(shown.find("**** TEST.DMP IS INCOMPLETE ****"), std::string::npos) << shown;
  EXPECT_EQ(child.Errors(),
            "asm88: error: RUN-TIME ERROR 27: CANNOT WRITE TEST.DMP - File too large\n"
            "asm88: note: TEST.DMP IS INCOMPLETE\n");
  EXPECT_FALSE(dir.Exists("TEST.COM"));
}

// The run is waiting for its source in a terminal that the listing owns, its
// last row a warning in high intensity.
class WaitingAtTheTerminal : public ::testing::Test {
 protected:
  void Start(int columns) {
    if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
    ChildSetup setup;
    setup.Columns = columns;
    // A sanitizer would take a segmentation fault for its own report.
    setup.Environment = {"ASAN_OPTIONS=handle_segv=0"};
    Child = std::make_unique<PtyChild>(std::vector<std::string>{ASM88_BINARY, "SLOW"}, Dir.Path(),
                                       setup);
    ASSERT_TRUE(Child->Started());
    ASSERT_TRUE(Source.Made());
    ASSERT_TRUE(Child->WaitUntil([&] { return Source.TryOpen(); })) << Child->Output();
    ASSERT_TRUE(Source.Send(" JMP %LATER\r\n INC [BX]\r\n"));
    ASSERT_TRUE(Child->WaitUntil([&] {
      return InOrder(Child->Output(), {"0100", "JMP %LATER", "WORD ASSUMED  (LINE 2)"});
    })) << Child->Output();
    ASSERT_TRUE(Child->WaitUntil([&] { return Listing(Child->Mode()); }));
    ASSERT_FALSE(StateAfter(Child->Output()).AttributesNormal) << Child->Output();
    ASSERT_EQ(StateAfter(Child->Output()).WrapOn, columns >= 80) << Child->Output();
  }
  ScratchDir Dir;
  FifoSource Source{Dir, "SLOW.ASM"};
  std::unique_ptr<PtyChild> Child;
};

class StoppedAndContinued : public WaitingAtTheTerminal,
                            public ::testing::WithParamInterface<int> {};

TEST_P(StoppedAndContinued, GivesTheTerminalBackAndThenTakesItAgainAndGoesOn) {
  const int columns = GetParam();
  Start(columns);
  if (IsSkipped() || HasFatalFailure()) return;
  Child->Type("\x1a");
  ASSERT_TRUE(Child->WaitUntil([&] { return Child->Stopped(); })) << Child->Output();
  EXPECT_TRUE(ModeAsBefore(*Child));
  EXPECT_TRUE(ScreenGivenBack(Child->Output()));
  std::size_t stoppedAt = Child->Output().size();

  // Going on: the listing's mode again, the screen painted afresh, line wrap as
  // the listing had it.
  Child->Signal(SIGCONT);
  EXPECT_TRUE(Child->WaitUntil([&] { return Listing(Child->Mode()); }));
  EXPECT_TRUE(Child->WaitUntil([&] {
    return InOrder(Child->Output().substr(stoppedAt), {"\x1b[2J", "JMP %LATER", "WORD ASSUMED"});
  })) << Child->Output().substr(stoppedAt);
  EXPECT_EQ(StateAfter(Child->Output()).WrapOn, columns >= 80);

  ASSERT_TRUE(Source.Send("LATER    NOP\r\n"));
  Source.Close();
  ChildEnd end = Child->Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.ExitStatus, 0);
  EXPECT_TRUE(InOrder(Child->Output().substr(stoppedAt), {"LENGTH:  6 bytes"})) << Child->Output();
  EXPECT_TRUE(ModeAsBefore(*Child));
  EXPECT_TRUE(ScreenGivenBack(Child->Output()));
}

INSTANTIATE_TEST_SUITE_P(Widths, StoppedAndContinued, ::testing::Values(80, 60),
                         [](const auto& testCase) {
                           return std::to_string(testCase.param) + "Columns";
                         });

TEST_F(WaitingAtTheTerminal, TwoRequestsBeforeTheFirstIsSeenEndTheProgramAtOnce) {
  Start(80);
  if (IsSkipped() || HasFatalFailure()) return;
  // Stopped, the program sees both only when it goes on.
  Child->Signal(SIGSTOP);
  ASSERT_TRUE(Child->WaitUntil([&] { return Child->Stopped(); }));
  Child->Signal(SIGINT);
  Child->Signal(SIGTERM);
  Child->Signal(SIGCONT);
  ChildEnd end = Child->Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.Signal, SIGTERM) << "status " << end.ExitStatus;
  EXPECT_TRUE(ModeAsBefore(*Child));
}

struct FatalCase {
  const char* Name;
  int Columns;
  const char* Keys;  // typed at the terminal, or else
  int Signal;        // sent
};

void PrintTo(const FatalCase& c, std::ostream* out) { *out << c.Name; }

class FatalSignal : public WaitingAtTheTerminal, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalSignal, EndsTheProgramByItWithTheTerminalGivenBack) {
  const FatalCase& c = GetParam();
  Start(c.Columns);
  if (IsSkipped() || HasFatalFailure()) return;
  if (c.Keys != nullptr) {
    Child->Type(c.Keys);
  } else {
    Child->Signal(c.Signal);
  }
  ChildEnd end = Child->Wait();
  ASSERT_TRUE(end.Ended);
  EXPECT_EQ(end.Signal, c.Signal) << "status " << end.ExitStatus;
  EXPECT_TRUE(ModeAsBefore(*Child));
  EXPECT_TRUE(ScreenGivenBack(Child->Output()));
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalSignal,
                         ::testing::Values(FatalCase{"Terminate", 80, nullptr, SIGTERM},
                                           FatalCase{"TerminateNarrow", 60, nullptr, SIGTERM},
                                           FatalCase{"HangUpNarrow", 60, nullptr, SIGHUP},
                                           FatalCase{"QuitKeyNarrow", 60, "\x1c", SIGQUIT},
                                           FatalCase{"Abort", 80, nullptr, SIGABRT},
                                           FatalCase{"SegmentationFaultNarrow", 60, nullptr,
                                                     SIGSEGV}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace asm88
