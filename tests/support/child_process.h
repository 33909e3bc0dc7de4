#pragma once

// Running programs (asm88 itself, nasm, dosrun) as a user runs them: in a folder of their own,
// with nothing behind standard input.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace asm88::testing {

struct ChildResult {
  bool Started = false;
  bool TimedOut = false;
  int ExitStatus = -1;  // when it ended normally
  int Signal = 0;       // when a signal ended it
  std::string Output;
  std::string Errors;

  bool Succeeded() const { return Started && !TimedOut && Signal == 0 && ExitStatus == 0; }
  // How it ended, with its error output, for a test's failure message.
  std::string Describe() const;
};

// Runs program (looked up in PATH when it has no slash) with the arguments, in workDir, stdin
// from /dev/null; kills it when it outlives the timeout.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& workDir, std::chrono::seconds timeout);

}  // namespace asm88::testing
