#pragma once

// The lines for editors and build jobs on standard error, and whether standard error wants them.

#include <string_view>

namespace asm88 {

// Lines for editors and build jobs, one for each message they should see, on a descriptor of
// their own (standard error). Each goes out at once in one write; a line that cannot be written
// is dropped, since the listing holds the message too. A reader that stops taking (a pipe, a
// terminal) holds a line only as long as WaitToWrite lets output wait.
class DiagnosticsOutput {
 public:
  explicit DiagnosticsOutput(int fd);
  ~DiagnosticsOutput();
  DiagnosticsOutput(const DiagnosticsOutput&) = delete;
  DiagnosticsOutput& operator=(const DiagnosticsOutput&) = delete;
  void Line(std::string_view text);  // without its line end

 private:
  int Own = -1;  // a non-blocking description of the descriptor's file, when there is one
  int Descriptor;
};

// Whether the lines are wanted on `errorFd`: not when it is the very terminal that shows the
// listing on `screenFd` (the same device, whatever descriptor or name it was opened by), where
// they would break into the screen. A file, a pipe or another terminal takes them.
bool DiagnosticsWanted(int screenFd, int errorFd);

}  // namespace asm88
