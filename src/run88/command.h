#pragma once

// run88 [--trace[=FILE]] [--limit=N] [--dir=FOLDER] PROG.COM [ARGUMENTS...]: one run of a
// .COM program, from its command line to its exit status, on the devices given.

#include <string>
#include <vector>

#include "run88/devices.h"

namespace asm88::run88 {

// run88's own status for a run it cannot carry out to the program's end.
inline constexpr int CannotRunStatus = 125;
// A command line not understood, as asm88 tells one.
inline constexpr int CommandLineStatus = 64;
// A program ended by Ctrl-C or Ctrl-Break, as a shell tells a program that SIGINT ended.
inline constexpr int BreakStatus = 130;

struct CommandEnd {
  int Status = 0;
  int Signal = 0;  // SIGTERM, SIGHUP or SIGPIPE: the program is to end by it
};

CommandEnd RunCommand(const std::vector<std::string>& arguments, Devices& devices);

}  // namespace asm88::run88
