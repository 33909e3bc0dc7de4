#pragma once

// The command line `asm88 [-O] [-F] PATHNAME`, read whole before anything is shown: a run, the
// help, the version, or a usage error that names what was not understood.

#include <string>
#include <vector>

namespace asm88 {

// The usual status of a command line that was not understood.
constexpr int UsageStatus = 64;

// What one assembly is asked to do.
struct AssemblyRequest {
  std::string PathName;  // as typed, a typed ".ASM" suffix included
  bool OutputMode = false;
  bool FastMode = false;
};

struct CommandLine {
  enum class Request : unsigned char { Assemble, Help, Version, Usage };
  Request Wanted = Request::Usage;
  AssemblyRequest Assembly;           // for Assemble
  std::vector<std::string> Problems;  // for Usage: each thing not understood, one line each
};

// Options are matched whole, in either case (-O -o -F -f), before or after the path name; any
// other parameter that begins with "-" is an unknown option. -h or --help, and --version,
// answer instead of a run whatever else is given.
CommandLine ReadCommandLine(const std::vector<std::string>& parameters);

// For standard error after a usage error: each problem, then the format.
std::string UsageText(const CommandLine& line);
// For standard output: the format and one line per option.
std::string HelpText();
std::string VersionLine();

// The source a typed path name stands for and the path name every output and message is named
// by: PATHNAME.ASM, else PATHNAME.asm; when neither is there and the name was typed with its
// suffix (PROG.ASM, prog.asm), that file, and the path name without the suffix.
struct SourceChoice {
  std::string PathName;
  std::string SourceName;
};
SourceChoice ChooseSource(const std::string& typed);

}  // namespace asm88
