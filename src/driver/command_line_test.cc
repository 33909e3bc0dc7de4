// The command line as a user meets it: the real program, run as a process in a
// folder of its own, with no terminal and nothing on standard input.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_harness.h"

namespace asm88 {
namespace {

struct ProcessResult {
  int ExitStatus = -1;  // the status, or -1 when the program did not exit by itself
  std::string Output;
};

ProcessResult RunAsm88(const std::filesystem::path& cwd, const std::vector<std::string>& args) {
  if (!std::filesystem::exists(ASM88_BINARY)) {
    ADD_FAILURE() << "no program at " << ASM88_BINARY;
    return {};
  }
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  pid_t child = fork();
  if (child == 0) {
    int nullInput = open("/dev/null", O_RDONLY);
    if (nullInput < 0 || dup2(nullInput, 0) < 0 || dup2(pipeEnds[1], 1) < 0 ||
        dup2(pipeEnds[1], 2) < 0 || chdir(cwd.c_str()) != 0) {
      _exit(127);
    }
    close(pipeEnds[0]);
    std::vector<char*> argv;
    std::string program = ASM88_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  ProcessResult result;
  char buffer[4096];
  ssize_t got;
  while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
    result.Output.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeEnds[0]);
  int status = 0;
  if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    result.ExitStatus = WEXITSTATUS(status);
  }
  return result;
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
  ProcessResult result = RunAsm88(dir.Path(), c.Args);
  EXPECT_EQ(result.ExitStatus, c.ExitStatus) << result.Output;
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
        CommandLineCase{"OutputLowerCase", {"TEST.ASM"}, {"-o", "TEST"}, 0,
                        {"TEST.COM", "TEST.DMP"}},
        CommandLineCase{"FastFirst", {"TEST.ASM"}, {"-F", "TEST"}, 0, {"TEST.COM"}},
        CommandLineCase{"FastLastLowerCase", {"TEST.ASM"}, {"TEST", "-f"}, 0, {"TEST.COM"}},
        // Both options and no path name: the files are named by their suffixes alone.
        CommandLineCase{"OutputAndFast", {"TEST.ASM"}, {"-O", "-F"}, 2, {".DMP"}},
        CommandLineCase{"FastAndOutput", {"TEST.ASM"}, {"-f", "-o"}, 2, {".DMP"}},
        CommandLineCase{"FastAlone", {"TEST.ASM"}, {"-F"}, 2, {}},
        CommandLineCase{"LaterPathWins", {"FOO.ASM", "BAR.ASM"}, {"FOO", "BAR"}, 0, {"BAR.COM"}},
        CommandLineCase{"UnknownOptionIsPath", {"TEST.ASM"}, {"-X", "TEST"}, 0, {"TEST.COM"}},
        CommandLineCase{"JoinedOptionsArePath", {"TEST.ASM"}, {"TEST", "-OF"}, 2, {}},
        CommandLineCase{"OptionsCaseAsTyped", {"test.ASM"}, {"-O", "test"}, 0,
                        {"test.COM", "test.DMP"}},
        CommandLineCase{"SuffixIsAppended", {"TEST.ASM.ASM"}, {"TEST.ASM"}, 0, {"TEST.ASM.COM"}},
        CommandLineCase{"MissingSource", {}, {"-O", "TEST"}, 2, {"TEST.DMP"}}),
    [](const ::testing::TestParamInfo<CommandLineCase>& param) { return param.param.Name; });

TEST(DriverCommandLineText, UsageNamesTheFormatAndMissingSourceNamesTheFile) {
  testing::ScratchDir dir;
  ProcessResult usage = RunAsm88(dir.Path(), {});
  EXPECT_NE(usage.Output.find("COMMAND LINE FORMAT IS:   [-O]  [-F]  PATHNAME"), std::string::npos)
      << usage.Output;
  EXPECT_NE(usage.Output.find("Do NOT specify the file suffix (.ASM) in the pathname."),
            std::string::npos);

  ProcessResult missing = RunAsm88(dir.Path(), {"TEST"});
  EXPECT_EQ(missing.ExitStatus, 2);
  EXPECT_NE(missing.Output.find("CANNOT OPEN TEST.ASM - No such file or directory"),
            std::string::npos)
      << missing.Output;
}

TEST(DriverCommandLineText, LowerCasePathIsShownInUpperCaseInTheDump) {
  testing::ScratchDir dir;
  dir.Write("prog.ASM", "");
  ProcessResult result = RunAsm88(dir.Path(), {"prog", "-o"});
  ASSERT_EQ(result.ExitStatus, 0) << result.Output;
  std::string dump = dir.Read("prog.DMP");
  EXPECT_EQ(dump.rfind("ASSEMBLY OF  \"PROG.ASM\"  AT ", 0), 0u) << dump;
  EXPECT_NE(dump.find("OBJECT CODE FILE:  PROG.COM\r\n"), std::string::npos) << dump;
}

}  // namespace
}  // namespace asm88
