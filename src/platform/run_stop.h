#pragma once

namespace asm88 {

// Thrown to end a run at once (a pass limit, a failed file operation after its
// report, a break from the keyboard). The driver catches it and returns the status.
struct RunStop {
  int ExitStatus;
};

}  // namespace asm88
