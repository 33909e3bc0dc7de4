// The program as a script or a service manager may start it: with standard descriptors closed,
// in a process of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "support/pty_child.h"
#include "support/scratch_dir.h"

namespace asm88 {
namespace {

using testing::ChildEnd;
using testing::ChildSetup;
using testing::PtyChild;
using testing::ScratchDir;

bool HaveProgram() { return ::access(ASM88_BINARY, X_OK) == 0; }

struct ClosedCase {
  const char* Name;
  std::vector<int> Closed;
  const char* Source;
  int ExitStatus;
};

void PrintTo(const ClosedCase& c, std::ostream* out) { *out << c.Name; }

class ClosedAtStart : public ::testing::TestWithParam<ClosedCase> {};

// A descriptor closed at start is a number the program's own files and pipes would take: the
// listing would then go into one of them, or wait for it for ever. Closed, it goes nowhere,
// and the run ends as it would with the descriptor on /dev/null.
TEST_P(ClosedAtStart, IsNowhereAndTheRunEndsAsUsual) {
  const ClosedCase& c = GetParam();
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  dir.Write("TEST.ASM", c.Source);
  ChildSetup setup;
  setup.Terminal = false;
  setup.Closed = c.Closed;
  PtyChild child({ASM88_BINARY, "-O", "TEST"}, dir.Path(), setup);
  ASSERT_TRUE(child.Started());
  // The fault waits for ever; the bound leaves room for a loaded machine.
  ChildEnd end = child.Wait(std::chrono::seconds(20));
  ASSERT_TRUE(end.Ended) << "still running";
  EXPECT_EQ(end.Signal, 0);
  EXPECT_EQ(end.ExitStatus, c.ExitStatus);
  EXPECT_EQ(dir.Read("TEST.COM"), "\x90");
  // Nothing meant for another descriptor went into the dump, which the program opened itself.
  std::string dump = dir.Read("TEST.DMP");
  EXPECT_EQ(dump.rfind("ASSEMBLY OF  \"TEST.ASM\"", 0), 0u) << dump;
  EXPECT_EQ(dump.find("error:"), std::string::npos) << dump;
  EXPECT_NE(
      dump.find("\r\n          ERRORS:  " + std::to_string(c.ExitStatus == 0 ? 0 : 1) + "\r\n"),
      std::string::npos)
      << dump;
}

INSTANTIATE_TEST_SUITE_P(
    Descriptors, ClosedAtStart,
    ::testing::Values(ClosedCase{"StandardOutput", {1}, " NOP\r\n", 0},
                      ClosedCase{"StandardInput", {0}, " NOP\r\n", 0},
                      ClosedCase{
                          "StandardErrorWithAnErrorToReport", {2}, " NOP\r\n NOP AX\r\n", 200},
                      ClosedCase{"InputAndError", {0, 2}, " NOP\r\n NOP AX\r\n", 200},
                      ClosedCase{"AllThree", {0, 1, 2}, " NOP\r\n NOP AX\r\n", 200}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Under an address-space limit (ulimit -v) too tight for what it allocates, the program says so
// and ends with the system's number for it. Tighter still, the kernel cannot even load it and
// ends it by SIGSEGV before any of it runs; looser, it runs.
TEST(AddressSpaceLimit, MemoryThatRunsOutIsSaidAndGivesItsStatus) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' runtime needs far more address space";
#endif
  if (!HaveProgram()) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  ScratchDir dir;
  dir.Write("TEST.ASM", " NOP\r\n");
  bool said = false;
  bool ran = false;
  for (long kilobytes = 1024; kilobytes <= 65536 && !ran; kilobytes += 32) {
    SCOPED_TRACE(std::to_string(kilobytes) + " KB");
    ChildSetup setup;
    setup.Terminal = false;
    setup.AddressSpaceLimit = kilobytes * 1024;
    PtyChild child({ASM88_BINARY, "TEST"}, dir.Path(), setup);
    ASSERT_TRUE(child.Started());
    ChildEnd end = child.Wait(std::chrono::seconds(20));
    ASSERT_TRUE(end.Ended);
    std::string errors = child.Errors();
    if (end.Signal != 0) {
      // Not loaded: nothing of the program ran, and no looser limit may end it so.
      EXPECT_TRUE(child.Output().empty() && errors.empty()) << "signal " << end.Signal << errors;
      EXPECT_FALSE(said || ran) << "signal " << end.Signal;
      continue;
    }
    if (end.ExitStatus == 127) continue;  // not started: the loader, or exec, had no room
    if (end.ExitStatus == 0) {
      ran = true;
      EXPECT_EQ(dir.Read("TEST.COM"), "\x90");
      continue;
    }
    EXPECT_EQ(end.ExitStatus, ENOMEM) << errors;
    EXPECT_TRUE(EndsWith(errors, "asm88: cannot allocate memory\n")) << errors;
    said = true;
  }
  EXPECT_TRUE(ran) << "the program never ran";
  if (!said) GTEST_SKIP() << "no limit here under which the program starts and runs short";
}

}  // namespace
}  // namespace asm88
