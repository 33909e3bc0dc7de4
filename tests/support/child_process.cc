/*
 * Runs a program to its end or a timeout through PtyChild with the terminal turned off, and
 * gathers how it ended and what it wrote into one ChildResult, which can then be put into words
 * for a test's failure message.
 */
#include "support/child_process.h"

#include "support/pty_child.h"

namespace asm88::testing {

// The order of the checks matters: the exit status is reported only once a failed start, a timeout
// and a signal are ruled out, so status 3 with no error output gives "ended with status 3".
std::string ChildResult::Describe() const {
  std::string text;
  if (!Started) {
    text = "could not be started";
  } else if (TimedOut) {
    text = "did not end in time and was killed";
  } else if (Signal != 0) {
    text = "was ended by signal " + std::to_string(Signal);
  } else {
    text = "ended with status " + std::to_string(ExitStatus);
  }
  if (!Errors.empty()) text += "; its error output:\n" + Errors;
  return text;
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& arguments,
                     const std::filesystem::path& workDir, std::chrono::seconds timeout) {
  std::vector<std::string> command{program};
  command.insert(command.end(), arguments.begin(), arguments.end());
  ChildSetup setup;
  setup.Terminal = false;
  PtyChild child(command, workDir, setup);
  ChildResult result;
  // An early return leaves Started as ChildResult initialises it, and Describe looks at that
  // before any other field.
  if (!child.Started()) return result;
  result.Started = true;
  ChildEnd end = child.Wait(timeout);
  // A child that outlives the timeout is killed when `child` goes.
  result.TimedOut = !end.Ended;
  result.ExitStatus = end.ExitStatus;
  result.Signal = end.Signal;
  result.Output = child.Output();
  result.Errors = child.Errors();
  return result;
}

}  // namespace asm88::testing
