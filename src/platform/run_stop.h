#pragma once

// The exit statuses of a run, and RunStop, which ends a run at once with one of them.

namespace asm88 {

// The exit statuses of a run besides 0 (a clean run) and the system's error
// numbers (1 to 133, a failed file operation): none of them is an error number.
inline constexpr int ErrorsCountedStatus = 200;  // errors in the source; the object file written
inline constexpr int LimitStatus = 201;          // a limit of the pass ended the run
inline constexpr int RefusedStatus = 202;        // an output is the source or the other output
inline constexpr int BreakStatus = 255;          // Ctrl-C

// Thrown to end a run at once (a pass limit, a failed file operation after its
// report, a break from the keyboard, a terminating signal). The driver catches
// it and returns the status.
struct RunStop {
  int ExitStatus;
  // SIGTERM or SIGHUP: once the run has put everything away, the program ends
  // by that signal, so that its parent sees it.
  int Signal = 0;
};

}  // namespace asm88
