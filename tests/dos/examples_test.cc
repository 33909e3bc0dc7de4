// Every examples/NAME.ASM is assembled by the real asm88 binary, as a user
// runs it (asm88 -O NAME in the program's folder, no keyboard), and then:
//   - the listing must report no errors and no warnings,
//   - NAME.COM, run by run88's library as `run88 NAME.COM` runs it without a
//     terminal, must exit with code 0 and print exactly the bytes of
//     examples/expected/NAME.out, and nothing on standard error,
//   - the listing NAME.DMP must equal examples/expected/NAME.DMP, except for
//     the time and date in its header line.
// The recorded files stand in a folder of their own, where a user's
// `asm88 -O examples/NAME` cannot overwrite them.
//
// After a deliberate change of the listing, run the tests with
// ASM88_UPDATE_GOLDEN=1 in the environment: examples/expected/NAME.DMP is then
// rewritten from the run (only when more than the time and date changed), so
// that the change shows in review. The .out files are never rewritten: they
// say what each program must print.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/command.h"
#include "run88/memory_devices.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace asm88::run88 {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ChildResult;
using testing::ReadBytes;
using testing::RunChild;
using testing::ScratchDir;
using testing::WriteBytes;

const fs::path ExamplesDir = DOS_TEST_EXAMPLES;
const fs::path ExpectedDir = ExamplesDir / "expected";
const std::string Asm88 = DOS_TEST_ASM88;

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(ExamplesDir, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".ASM") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The header line holds the time and date of the run:
// ASSEMBLY OF  "NAME.ASM"  AT h:m:s  ON d/m/yyyy
std::string MaskHeader(const std::string& dump) {
  const std::size_t line_end = std::min(dump.find("\r\n"), dump.size());
  const std::string header = dump.substr(0, line_end);
  const std::size_t at = header.rfind("\"  AT ");
  if (header.rfind("ASSEMBLY OF  \"", 0) != 0 || at == std::string::npos) return dump;
  const std::string when = header.substr(at + 6);
  const std::size_t on = when.find("  ON ");
  const auto numbers = [](const std::string& text, char separator) {
    int count = 0;
    bool digit = false;
    for (char c : text) {
      if (c >= '0' && c <= '9') {
        digit = true;
      } else if (c == separator && digit) {
        ++count;
        digit = false;
      } else {
        return false;
      }
    }
    return digit && count == 2;
  };
  if (on == std::string::npos || !numbers(when.substr(0, on), ':') ||
      !numbers(when.substr(on + 5), '/')) {
    return dump;
  }
  return header.substr(0, at + 6) + "h:m:s  ON d/m/yyyy" + dump.substr(line_end);
}

// The first differing line, for a failure message that reads at a glance.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  const std::vector<std::string> want = Lines(expected);
  const std::vector<std::string> got = Lines(actual);
  std::ostringstream text;
  for (std::size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string* w = i < want.size() ? &want[i] : nullptr;
    const std::string* g = i < got.size() ? &got[i] : nullptr;
    if (w != nullptr && g != nullptr && *w == *g) continue;
    text << "first difference at line " << i + 1
         << ":\n  recorded: " << (w != nullptr ? "\"" + *w + "\"" : "(no line)")
         << "\n  this run: " << (g != nullptr ? "\"" + *g + "\"" : "(no line)") << "\n";
    break;
  }
  text << "(" << want.size() << " lines recorded, " << got.size() << " in this run)";
  return text.str();
}

bool UpdateGolden() {
  const char* value = std::getenv("ASM88_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// The message lines of a listing: errors begin with "**** ", warnings with "---- ".
std::string MessageLines(const std::string& dump) {
  std::string messages;
  for (const std::string& line : Lines(dump)) {
    if (line.rfind("**** ", 0) == 0 || line.rfind("---- ", 0) == 0) messages += line + "\n";
  }
  return messages;
}

TEST(ExamplesFolder, EveryExampleSaysWhatItPrints) {
  const std::vector<std::string> names = ExampleNames();
  ASSERT_FALSE(names.empty()) << "no NAME.ASM in " << ExamplesDir;
  EXPECT_NE(std::find(names.begin(), names.end(), "HELLO"), names.end());
  for (const std::string& name : names) {
    EXPECT_TRUE(fs::exists(ExpectedDir / (name + ".out")))
        << "examples/expected/" << name << ".out";
  }
}

// Keeps a failing run's files and says where they are; declared after the
// folder, so that it acts before the folder is removed.
class KeepOnFailure {
 public:
  explicit KeepOnFailure(ScratchDir& dir) : Dir(dir) {}
  ~KeepOnFailure() {
    if (!::testing::Test::HasFailure()) return;
    Dir.Keep();
    std::cout << "files of this run kept in " << Dir.Path().string() << "\n";
  }
  KeepOnFailure(const KeepOnFailure&) = delete;
  KeepOnFailure& operator=(const KeepOnFailure&) = delete;

 private:
  ScratchDir& Dir;
};

class Example : public ::testing::TestWithParam<std::string> {};

TEST_P(Example, AssemblesRunsAndListsAsRecorded) {
  const std::string name = GetParam();
  ScratchDir scratch("asm88-example-" + name);
  const KeepOnFailure keep(scratch);
  const fs::path& dir = scratch.Path();
  fs::copy_file(ExamplesDir / (name + ".ASM"), dir / (name + ".ASM"));

  // A relative name in the program's own folder, so that the header shows
  // just NAME.ASM.
  const ChildResult assembly = RunChild(Asm88, {"-O", name}, dir, 120s);
  ASSERT_TRUE(assembly.Succeeded()) << "asm88 -O " << name << " " << assembly.Describe();
  ASSERT_TRUE(fs::exists(dir / (name + ".DMP"))) << "asm88 wrote no " << name << ".DMP";
  ASSERT_TRUE(fs::exists(dir / (name + ".COM"))) << "asm88 wrote no " << name << ".COM";
  const std::string dump = Text(ReadBytes(dir / (name + ".DMP")));

  const std::vector<std::string> lines = Lines(dump);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "          ERRORS:  0"), lines.end())
      << "the listing of " << name << " does not report 0 errors; its messages:\n"
      << MessageLines(dump);
  EXPECT_EQ(MessageLines(dump), "") << "the listing of " << name << " has messages";

  MemoryDevices memory;
  Devices devices = memory.All();
  const CommandEnd run = RunCommand(
      {"--limit=50000000", "--dir=" + dir.string(), (dir / (name + ".COM")).string()}, devices);
  EXPECT_EQ(run.Status, 0) << name << ".COM: " << memory.Err.Text;
  EXPECT_EQ(memory.Err.Text, "");
  const fs::path expected_output = ExpectedDir / (name + ".out");
  ASSERT_TRUE(fs::exists(expected_output)) << "examples/expected/" << name << ".out is missing";
  EXPECT_EQ(memory.Out.Text, Text(ReadBytes(expected_output)))
      << "the output of " << name << ".COM";

  const fs::path golden = ExpectedDir / (name + ".DMP");
  const bool recorded = fs::exists(golden);
  const std::string recorded_dump = recorded ? Text(ReadBytes(golden)) : "";
  const bool same = recorded && MaskHeader(recorded_dump) == MaskHeader(dump);
  if (UpdateGolden()) {
    if (!same) {
      WriteBytes(golden, dump);
      std::cout << "rewrote examples/expected/" << name << ".DMP from this run\n";
    }
  } else if (!recorded) {
    ADD_FAILURE() << "examples/expected/" << name << ".DMP is missing: run this test with "
                  << "ASM88_UPDATE_GOLDEN=1 to create it from this run, then review it";
  } else if (!same) {
    ADD_FAILURE() << "the listing of " << name << " differs from examples/expected/" << name
                  << ".DMP\n"
                  << FirstDifference(MaskHeader(recorded_dump), MaskHeader(dump))
                  << "\nthis run's listing: " << (dir / (name + ".DMP")).string()
                  << "\nif the change is meant, run with ASM88_UPDATE_GOLDEN=1 and review it";
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(ExampleNames()),
                         [](const ::testing::TestParamInfo<std::string>& test) {
                           return test.param;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Example);

}  // namespace
}  // namespace asm88::run88
