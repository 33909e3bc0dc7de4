#pragma once

namespace asm88 {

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
