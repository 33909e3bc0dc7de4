#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// Running the tools the end-to-end tests drive (nasm, asm88) as a user runs
// them: in a folder of their own, with no keyboard behind standard input.
namespace asm88::dos {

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

// Runs program (looked up in PATH when it has no slash) with the arguments,
// in work_dir, stdin from /dev/null; kills it when it outlives the timeout.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& work_dir, std::chrono::seconds timeout);

// A fresh folder under the system's temporary folder, removed at the end
// unless Keep() was called (so that a failing test leaves its files to look at).
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return Dir; }
  void Keep() { Kept = true; }

 private:
  std::filesystem::path Dir;
  bool Kept = false;
};

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace asm88::dos
