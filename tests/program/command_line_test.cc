// The command line as a user meets it: the real program, run as a process in a
// folder of its own, with no terminal and nothing on standard input.

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/command_line.h"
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
  // Source files present before the run, with their text: a clean source unless given.
  std::vector<std::pair<std::string, std::string>> Sources;
  std::vector<std::string> Args;
  int ExitStatus;
  std::vector<std::string> Created;  // files the run adds to the folder
  std::string Errors;                // standard error, whole
  std::string Output = "";           // a piece of standard output ("" to skip)
};

void PrintTo(const CommandLineCase& c, std::ostream* out) {
  *out << "asm88";
  for (const std::string& arg : c.Args) *out << ' ' << arg;
}

class DriverCommandLine : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(DriverCommandLine, StatusMessagesAndFilesCreated) {
  const CommandLineCase& c = GetParam();
  testing::ScratchDir dir;
  std::set<std::string> expected;
  for (const auto& [name, text] : c.Sources) {
    dir.Write(name, text);
    expected.insert(name);
  }
  testing::ChildResult result = RunAsm88(dir.Path(), c.Args);
  EXPECT_EQ(result.ExitStatus, c.ExitStatus) << result.Output << result.Describe();
  expected.insert(c.Created.begin(), c.Created.end());
  EXPECT_EQ(FilesIn(dir.Path()), expected) << result.Output;
  EXPECT_EQ(result.Errors, c.Errors);
  EXPECT_NE(result.Output.find(c.Output), std::string::npos) << result.Output;
}

const std::string Usage =
    "COMMAND LINE FORMAT IS:   [-O]  [-F]  PATHNAME\n"
    "Try 'asm88 --help' for more information.\n";
const std::pair<std::string, std::string> Test{"TEST.ASM", " NOP\r\n"};

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverCommandLine,
    ::testing::Values(
        // What is not understood is named, and nothing is read or made.
        CommandLineCase{
            "NoParameters", {Test}, {}, UsageStatus, {}, "asm88: no path name given\n" + Usage},
        CommandLineCase{"ZeroForO",
                        {Test},
                        {"-0", "TEST"},
                        UsageStatus,
                        {},
                        "asm88: unknown option -0 (a path name that begins with - is written "
                        "./-0)\n" +
                            Usage},
        CommandLineCase{"UnknownOptionAfterThePath",
                        {Test},
                        {"TEST", "-x"},
                        UsageStatus,
                        {},
                        "asm88: unknown option -x (a path name that begins with - is written "
                        "./-x)\n" +
                            Usage},
        CommandLineCase{"JoinedOptions",
                        {Test},
                        {"TEST", "-OF"},
                        UsageStatus,
                        {},
                        "asm88: unknown option -OF (a path name that begins with - is written "
                        "./-OF)\n" +
                            Usage},
        CommandLineCase{"TwoPathNames",
                        {Test},
                        {"TEST", "ERR"},
                        UsageStatus,
                        {},
                        "asm88: more than one path name: TEST, ERR\n" + Usage},
        CommandLineCase{"OutputAndFastAlone",
                        {Test},
                        {"-O", "-F"},
                        UsageStatus,
                        {},
                        "asm88: -O and -F cannot be used together\n" + Usage},
        CommandLineCase{"OutputAndFastWithAPath",
                        {Test},
                        {"-f", "TEST", "-o"},
                        UsageStatus,
                        {},
                        "asm88: -O and -F cannot be used together\n" + Usage},
        CommandLineCase{
            "FastAlone", {Test}, {"-F"}, UsageStatus, {}, "asm88: no path name given\n" + Usage},
        CommandLineCase{"EveryProblemNamed",
                        {Test},
                        {"-x", "A", "", "B"},
                        UsageStatus,
                        {},
                        "asm88: unknown option -x (a path name that begins with - is written "
                        "./-x)\nasm88: an empty path name\n"
                        "asm88: more than one path name: A, B\n" +
                            Usage},
        // Asked for, the help and the version go to standard output, whatever else is given.
        CommandLineCase{"Help",
                        {Test},
                        {"--help"},
                        0,
                        {},
                        "",
                        "COMMAND LINE FORMAT IS:   [-O]  [-F]  PATHNAME\n\n"},
        CommandLineCase{"ShortHelpBeforeAPath",
                        {Test},
                        {"-h", "TEST"},
                        0,
                        {},
                        "",
                        "  -h, --help  show this help and end\n"},
        CommandLineCase{
            "Version", {Test}, {"TEST", "--version"}, 0, {}, "", "asm88 " ASM88_VERSION "\n"},
        // Runs.
        CommandLineCase{"PathAlone", {Test}, {"TEST"}, 0, {"TEST.COM"}, ""},
        CommandLineCase{"OutputFirst", {Test}, {"-O", "TEST"}, 0, {"TEST.COM", "TEST.DMP"}, ""},
        CommandLineCase{"OutputLast", {Test}, {"TEST", "-O"}, 0, {"TEST.COM", "TEST.DMP"}, ""},
        CommandLineCase{"OutputLowerCase", {Test}, {"-o", "TEST"}, 0, {"TEST.COM", "TEST.DMP"}, ""},
        CommandLineCase{"FastFirst", {Test}, {"-F", "TEST"}, 0, {"TEST.COM"}, ""},
        CommandLineCase{"FastLastLowerCase", {Test}, {"TEST", "-f"}, 0, {"TEST.COM"}, ""},
        CommandLineCase{"OptionsCaseAsTyped",
                        {{"test.ASM", ""}},
                        {"-O", "test"},
                        0,
                        {"test.COM", "test.DMP"},
                        ""},
        CommandLineCase{"MissingSource",
                        {},
                        {"-O", "TEST"},
                        2,
                        {"TEST.DMP"},
                        "asm88: error: RUN-TIME ERROR 2: CANNOT OPEN TEST.ASM - No such file or "
                        "directory\n"},
        // The source's suffix: .ASM first, then .asm; typed, it names the source as it is.
        CommandLineCase{"LowerCaseSuffix",
                        {{"prog.asm", " BAD\r\n"}},
                        {"prog"},
                        200,
                        {"prog.COM"},
                        "prog.asm:1: error: UNKNOWN INSTRUCTION\n"},
        CommandLineCase{"UpperCaseSuffixFirst",
                        {{"prog.ASM", " NOP\r\n"}, {"prog.asm", " BAD\r\n"}},
                        {"prog"},
                        0,
                        {"prog.COM"},
                        ""},
        CommandLineCase{"TypedSuffix",
                        {{"PROG.ASM", " BAD\r\n"}},
                        {"-O", "PROG.ASM"},
                        200,
                        {"PROG.COM", "PROG.DMP"},
                        "PROG.ASM:1: error: UNKNOWN INSTRUCTION\n",
                        "ASSEMBLY OF  \"PROG.ASM\"  AT "},
        CommandLineCase{
            "TypedLowerCaseSuffix", {{"prog.asm", ""}}, {"prog.asm"}, 0, {"prog.COM"}, ""},
        CommandLineCase{"TypedSuffixOfAFileNotThere",
                        {},
                        {"-O", "PROG.ASM"},
                        2,
                        {"PROG.DMP"},
                        "asm88: error: RUN-TIME ERROR 2: CANNOT OPEN PROG.ASM - No such file or "
                        "directory\n"},
        // A file named so keeps the old reading of a typed suffix.
        CommandLineCase{"SuffixOnASuffix",
                        {{"TEST.ASM.ASM", ""}, {"TEST.ASM", " BAD\r\n"}},
                        {"TEST.ASM"},
                        0,
                        {"TEST.ASM.COM"},
                        ""},
        CommandLineCase{"PathBeginningWithADash", {{"-N.ASM", ""}}, {"./-N"}, 0, {"-N.COM"}, ""}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return param.param.Name; });

// The help names every option on a line of its own.
TEST(DriverCommandLineText, HelpHasALineForEveryOption) {
  testing::ScratchDir dir;
  testing::ChildResult help = RunAsm88(dir.Path(), {"--help"});
  ASSERT_EQ(help.ExitStatus, 0) << help.Describe();
  for (const char* option :
       {"\n  PATHNAME ", "\n  -O ", "\n  -F ", "\n  -h, --help ", "\n  --version "}) {
    EXPECT_NE(help.Output.find(option), std::string::npos) << option << "\n" << help.Output;
  }
}

TEST(DriverCommandLineText, HelpThatCannotBeWrittenIsAFailure) {
  testing::ScratchDir dir;
  testing::ChildResult help = testing::RunChild(
      "/bin/sh", {"-c", testing::Quoted(ASM88_BINARY) + " --help >/dev/full"}, dir.Path(), 60s);
  EXPECT_EQ(help.ExitStatus, ENOSPC) << help.Describe();
  EXPECT_EQ(help.Errors, "asm88: cannot write to standard output: No space left on device\n");
}

// Usage errors, the help and the version are answered before the screen is touched: no banner,
// the terminal left as it was.
TEST(DriverCommandLineText, AnAnswerLeavesTheTerminalAlone) {
  if (!testing::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  testing::ScratchDir dir;
  testing::TmuxPane pane(dir.Path(), std::string(ASM88_BINARY) + " -x PROG");
  ASSERT_TRUE(testing::Eventually([&] { return pane.Shows("EXIT:"); })) << pane.Text();
  EXPECT_TRUE(pane.Shows("asm88: unknown option -x")) << pane.Text();
  EXPECT_TRUE(pane.Shows("EXIT:64")) << pane.Text();
  EXPECT_FALSE(pane.Shows("8088 ASSEMBLER")) << pane.Text();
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

// A listing into a pipe or a file holds every line of the screen as one line, also one of 80
// columns or more, which the screen wraps.
TEST(DriverCommandLineText, PlainOutputNeverBreaksALine) {
  testing::ScratchDir dir;
  // The report of the missing source is 79, 80 and 81 columns long.
  for (const char* name : {"ABCDEFG", "ABCDEFGH", "ABCDEFGHI"}) {
    testing::ChildResult missing = RunAsm88(dir.Path(), {name});
    std::string report = std::string("**** RUN-TIME ERROR 2: CANNOT OPEN ") + name +
                         ".ASM - No such file or directory ****";
    std::string tail = "\n" + report + "\n";
    ASSERT_GE(missing.Output.size(), tail.size());
    EXPECT_EQ(missing.Output.substr(missing.Output.size() - tail.size()), tail) << missing.Output;
  }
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

// The editor recipe of the README, as it stands there, in vim: every failure reaches the
// quickfix list, listing lines stay out of it, and asm88's status stays in v:shell_error.
std::vector<std::string> VimRecipe() {
  std::ifstream readme(ASM88_SOURCE_DIR "/README.md");
  std::vector<std::string> recipe;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("    :set ")) recipe.push_back(line.substr(5));
  }
  return recipe;
}

bool VimWithQuickfix() {
  return testing::Shell("vim --version 2>/dev/null").find("+quickfix") != std::string::npos;
}

struct VimCase {
  const char* What;
  std::vector<std::pair<std::string, std::string>> Files;
  std::string Buffer;  // the file edited, whose name makes the path name
  int ExitStatus;
  std::vector<std::string> Entries;  // type|file|line|text of each quickfix entry
  std::string MakeArguments = "";
};

TEST(DriverDiagnostics, TheVimRecipeFillsTheQuickfixListAndKeepsTheStatus) {
  if (!VimWithQuickfix()) GTEST_SKIP() << "no vim with quickfix (tools/install-deps installs it)";
  std::vector<std::string> recipe = VimRecipe();
  ASSERT_EQ(recipe.size(), 3u) << "the README's recipe: makeprg, errorformat, shellpipe";
  const VimCase cases[] = {
      {"errors and a warning of the source",
       {{"PROG.ASM",
         " JZ %FAR\r\n BAD\r\n INC [BX]\r\n MOV AX,%NOWHERE\r\n .ORG 300\r\nFAR NOP\r\n"}},
       "PROG.ASM",
       200,
       {"e|PROG.ASM|2|UNKNOWN INSTRUCTION", "w|PROG.ASM|3|B/W EXPECTED - WORD ASSUMED",
        "e|PROG.ASM|1|BRANCH OUT OF RANGE",
        "e|PROG.ASM|4|UNKNOWN LABEL USED IN LINE 4 AT 0104:  MOV AX,%NOWHERE"}},
      {"a clean source", {{"PROG.ASM", " NOP\r\n"}}, "PROG.ASM", 0, {}},
      {"a source in lower case",
       {{"prog.asm", " BAD\r\n"}},
       "prog.asm",
       200,
       {"e|prog.asm|1|UNKNOWN INSTRUCTION"}},
      {"a missing source",
       {},
       "NONE.ASM",
       2,
       {"e||0|RUN-TIME ERROR 2: CANNOT OPEN NONE.ASM - No such file or directory"}},
      {"a refused output",
       {{"PROG.ASM", " NOP\r\n"}},
       "PROG.ASM",
       202,
       {"e||0|CANNOT REPLACE PROG.COM - IT IS THE SAME FILE AS PROG.ASM"}},
      {"an option not understood",
       {{"PROG.ASM", " NOP\r\n"}},
       "PROG.ASM",
       UsageStatus,
       {"||0|unknown option -x (a path name that begins with - is written ./-x)"},
       " -x"},
  };
  std::string path = std::filesystem::path(ASM88_BINARY).parent_path().string() + ":" +
                     (std::getenv("PATH") != nullptr ? std::getenv("PATH") : "/usr/bin:/bin");
  for (const VimCase& c : cases) {
    testing::ScratchDir dir;
    for (const auto& [name, text] : c.Files) dir.Write(name, text);
    if (c.ExitStatus == 202) std::filesystem::create_symlink("PROG.ASM", dir.File("PROG.COM"));
    std::string script;
    for (const std::string& line : recipe) script += line + "\n";
    script += "edit " + c.Buffer + "\nsilent make!" + c.MakeArguments + "\n";
    script +=
        "call writefile([v:shell_error] + map(getqflist(), {_, e -> e.type . '|' . (e.bufnr ? "
        "bufname(e.bufnr) : '') . '|' . e.lnum . '|' . e.text}), 'quickfix')\n"
        "qall!\n";
    dir.Write("recipe.vim", script);
    testing::ChildResult vim = testing::RunChild(
        "/usr/bin/env",
        {"PATH=" + path, "vim", "-es", "-N", "-u", "NONE", "-i", "NONE", "-S", "recipe.vim"},
        dir.Path(), 60s);
    ASSERT_TRUE(vim.Succeeded()) << c.What << vim.Describe();
    std::vector<std::string> expected = {std::to_string(c.ExitStatus)};
    expected.insert(expected.end(), c.Entries.begin(), c.Entries.end());
    std::vector<std::string> got;
    std::istringstream quickfix(dir.Read("quickfix"));
    for (std::string line; std::getline(quickfix, line);) got.push_back(line);
    EXPECT_EQ(got, expected) << c.What;
  }
}

}  // namespace
}  // namespace asm88
