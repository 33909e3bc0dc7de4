// dosrun [--limit=N] FILE.COM: runs a .COM program under the emulated DOS,
// its standard output on stdout and handle 2 on stderr. The exit status is
// the program's exit code; when the program cannot be run to its end, the
// reason goes to stderr and the status is 125.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "dos_machine.h"

namespace {

constexpr int CannotRun = 125;

int Usage() {
  std::cerr << "usage: dosrun [--limit=INSTRUCTIONS] FILE.COM\n";
  return CannotRun;
}

}  // namespace

int main(int argc, char** argv) {
  asm88::dos::DosRunOptions options;
  options.InstructionLimit = 100'000'000;
  std::string path;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--limit=", 0) == 0) {
      char* end = nullptr;
      const unsigned long long limit = std::strtoull(arg.c_str() + 8, &end, 10);
      if (end == arg.c_str() + 8 || *end != '\0' || limit == 0) return Usage();
      options.InstructionLimit = limit;
    } else if (path.empty()) {
      path = arg;
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();

  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "dosrun: cannot open " << path << "\n";
    return CannotRun;
  }
  const std::vector<std::uint8_t> image((std::istreambuf_iterator<char>(file)),
                                        std::istreambuf_iterator<char>());

  const asm88::dos::DosRunResult result = asm88::dos::RunComImage(image, options);
  std::fwrite(result.Output.data(), 1, result.Output.size(), stdout);
  std::fflush(stdout);
  std::fwrite(result.ErrorOutput.data(), 1, result.ErrorOutput.size(), stderr);
  if (result.Stop != asm88::dos::DosStop::Exited) {
    std::cerr << "dosrun: " << path << ": " << asm88::dos::DosStopName(result.Stop) << ": "
              << result.Message << "\n";
    return CannotRun;
  }
  return result.ExitCode;
}
