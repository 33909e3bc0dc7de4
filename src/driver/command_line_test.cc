// The command line as a user meets it: the real program, run as a process in a
// folder of its own, with no terminal and nothing on standard input.

#include <unistd.h>

#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/scratch_dir.h"
#include "support/tmux_pane.h"

namespace asm88 {
namespace {

using namespace std::chrono_literals;

testing::ChildResult RunAsm88(const std::filesystem::path& dir,
                              const std::vector<std::string>& args) {
  return testing::RunChild(ASM88_BINARY, args, dir, 60s);
}

std::set<std::string> FilesIn(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

struct CommandLineCase {
  const char* Name;
  std::vector<std::string> Sources;  // source files present before the run
  std::vector<std::string> Args;
  int ExitStatus;
  std::vector<std::string> Created;  // files the run adds to the folder
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
  *out << "asm88";
  for (const std::string& arg : c.Args) *out << ' ' << arg;
}

class DriverCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(DriverCommandLine, ExitStatusAndFilesCreated) {
  const CommandLineCase& c = GetParam();
  testing::ScratchDir dir;
  for (const std::string& source : c.Sources) dir.Write(source, "");
  testing::ChildResult result = RunAsm88(dir.Path(), c.Args);
  EXPECT_EQ(result.ExitStatus, c.ExitStatus) << result.Output << result.Describe();
  std::set<std::string> expected(c.Sources.begin(), c.Sources.end());
  expected.insert(c.Created.begin(), c.Created.end());
  EXPECT_EQ(FilesIn(dir.Path()), expected) << result.Output;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverCommandLine,
    ::testing::Values(
        CommandLineCase{"NoParameters", {"TEST.ASM"}, {}, 0, {}},
        CommandLineCase{"ThreeParameters", {"TEST.ASM"}, {"-O", "-F", "TEST"}, 0, {}},
        CommandLineCase{"PathAlone", {"TEST.ASM"}, {"TEST"}, 0, {"TEST.COM"}},
        CommandLineCase{"OutputFirst", {"TEST.ASM"}, {"-O", "TEST"}, 0, {"TEST.COM", "TEST.DMP"}},
        CommandLineCase{"OutputLast", {"TEST.ASM"}, {"TEST", "-O"}, 0, {"TEST.COM", "TEST.DMP"}},
        CommandLineCase{
            "OutputLowerCase", {"TEST.ASM"}, {"-o", "TEST"}, 0, {"TEST.COM", "TEST.DMP"}},
        CommandLineCase{"FastFirst", {"TEST.ASM"}, {"-F", "TEST"}, 0, {"TEST.COM"}},
        CommandLineCase{"FastLastLowerCase", {"TEST.ASM"}, {"TEST", "-f"}, 0, {"TEST.COM"}},
        // Both options and no path name: the files are named by their suffixes alone.
        CommandLineCase{"OutputAndFast", {"TEST.ASM"}, {"-O", "-F"}, 2, {".DMP"}},
        CommandLineCase{"FastAndOutput", {"TEST.ASM"}, {"-f", "-o"}, 2, {".DMP"}},
        CommandLineCase{"FastAlone", {"TEST.ASM"}, {"-F"}, 2, {}},
        CommandLineCase{"LaterPathWins", {"FOO.ASM", "BAR.ASM"}, {"FOO", "BAR"}, 0, {"BAR.COM"}},
        CommandLineCase{"UnknownOptionIsPath", {"TEST.ASM"}, {"-X", "TEST"}, 0, {"TEST.COM"}},
        CommandLineCase{"JoinedOptionsArePath", {"TEST.ASM"}, {"TEST", "-OF"}, 2, {}},
        CommandLineCase{
            "OptionsCaseAsTyped", {"test.ASM"}, {"-O", "test"}, 0, {"test.COM", "test.DMP"}},
        CommandLineCase{"SuffixIsAppended", {"TEST.ASM.ASM"}, {"TEST.ASM"}, 0, {"TEST.ASM.COM"}},
        CommandLineCase{"MissingSource", {}, {"-O", "TEST"}, 2, {"TEST.DMP"}}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return param.param.Name; });

TEST(DriverCommandLineText, UsageNamesTheFormatAndMissingSourceNamesTheFile) {
  testing::ScratchDir dir;
  testing::ChildResult usage = RunAsm88(dir.Path(), {});
  EXPECT_NE(usage.Output.find("COMMAND LINE FORMAT IS:   [-O]  [-F]  PATHNAME"), std::string::npos)
      << usage.Output;
  EXPECT_NE(usage.Output.find("Do NOT specify the file suffix (.ASM) in the pathname."),
            std::string::npos);

  testing::ChildResult missing = RunAsm88(dir.Path(), {"TEST"});
  EXPECT_EQ(missing.ExitStatus, 2);
  EXPECT_NE(missing.Output.find("CANNOT OPEN TEST.ASM - No such file or directory"),
            std::string::npos)
      << missing.Output;
}

TEST(DriverCommandLineText, LowerCasePathIsShownInUpperCaseInTheDump) {
  testing::ScratchDir dir;
  dir.Write("prog.ASM", "");
  testing::ChildResult result = RunAsm88(dir.Path(), {"prog", "-o"});
  ASSERT_EQ(result.ExitStatus, 0) << result.Output;
  std::string dump = dir.Read("prog.DMP");
  EXPECT_EQ(dump.rfind("ASSEMBLY OF  \"PROG.ASM\"  AT ", 0), 0u) << dump;
  EXPECT_NE(dump.find("OBJECT CODE FILE:  PROG.COM\r\n"), std::string::npos) << dump;
}

// Errors and warnings for editors and build jobs: one line each on standard error, in the form
// their error parsers jump to, named by the path as given.
TEST(DriverDiagnostics, EveryErrorAndWarningIsALineOnStandardError) {
  testing::ScratchDir dir;
  std::filesystem::create_directory(dir.Path() / "src");
  dir.Write("src/PROG.ASM",
            " JZ %FAR\r\n"            // found out of range when FAR is defined
            " BAD\r\n"                // no such instruction
            " INC [BX]\r\n"           // a warning
            " MOV AX,%NOWHERE  \r\n"  // never defined: reported at the end
            " .ORG 300\r\n"
            "FAR NOP\r\n"
            "FAR NOP\r\n");  // its name padded to the label field in the listing
  testing::ChildResult run = RunAsm88(dir.Path(), {"src/PROG"});
  EXPECT_EQ(run.ExitStatus, 200) << run.Describe();
  EXPECT_EQ(run.Errors,
            "src/PROG.ASM:2: error: UNKNOWN INSTRUCTION\n"
            "src/PROG.ASM:3: warning: B/W EXPECTED - WORD ASSUMED\n"
            "src/PROG.ASM:1: error: BRANCH OUT OF RANGE\n"
            "src/PROG.ASM:7: error: DUPLICATE LABEL: FAR\n"
            "src/PROG.ASM:4: error: UNKNOWN LABEL USED IN LINE 4 AT 0104:  MOV AX,%NOWHERE\n");
  EXPECT_NE(run.Output.find("          ERRORS:  4"), std::string::npos) << run.Output;

  dir.Write("LIMIT.ASM", " NOP\r\n .ORG 5000\r\n NOP\r\n");
  testing::ChildResult limit = RunAsm88(dir.Path(), {"-F", "LIMIT"});
  EXPECT_EQ(limit.ExitStatus, 201) << limit.Describe();
  EXPECT_EQ(limit.Errors,
            "LIMIT.ASM:2: error: OBJECT CODE POINTER IS TOO LARGE: MAXIMUM VALUE IS  5000H\n");

  // What ends a run without a line of the source to name.
  testing::ChildResult missing = RunAsm88(dir.Path(), {"NONE"});
  EXPECT_EQ(missing.ExitStatus, 2) << missing.Describe();
  EXPECT_EQ(missing.Errors,
            "asm88: error: RUN-TIME ERROR 2: CANNOT OPEN NONE.ASM - No such file or directory\n");

  dir.Write("CLEAN.ASM", " NOP\r\n");
  testing::ChildResult clean = RunAsm88(dir.Path(), {"-O", "CLEAN"});
  EXPECT_EQ(clean.ExitStatus, 0) << clean.Describe();
  EXPECT_EQ(clean.Errors, "");
}

// On the terminal that shows the live listing the messages are there already: the lines go
// only to a standard error of its own. script(1) runs asm88 on a terminal of its own and
// passes on every byte written to it.
TEST(DriverDiagnostics, NotOnTheTerminalOfTheListing) {
  if (::access("/usr/bin/script", X_OK) != 0) GTEST_SKIP() << "script(1) is not installed";
  testing::ScratchDir dir;
  dir.Write("T.ASM", " BAD\r\n");
  std::string binary = testing::Quoted(ASM88_BINARY);
  struct Case {
    const char* Command;
    const char* ErrorFile;  // what standard error's file holds afterwards, if it is one
  };
  const Case cases[] = {{" T", nullptr}, {" T 2>errors", "T.ASM:1: error: UNKNOWN INSTRUCTION\n"}};
  for (const Case& c : cases) {
    testing::ChildResult run = testing::RunChild(
        "/usr/bin/script", {"-q", "-e", "-c", binary + c.Command, "/dev/null"}, dir.Path(), 60s);
    EXPECT_EQ(run.ExitStatus, 200) << c.Command << run.Describe();
    EXPECT_NE(run.Output.find("**** UNKNOWN INSTRUCTION  (LINE 1) ****"), std::string::npos)
        << c.Command << run.Output;
    EXPECT_EQ(run.Output.find("T.ASM:1:"), std::string::npos) << c.Command << run.Output;
    if (c.ErrorFile != nullptr) {
      EXPECT_EQ(dir.Read("errors"), c.ErrorFile);
    }
  }
}

}  // namespace
}  // namespace asm88
