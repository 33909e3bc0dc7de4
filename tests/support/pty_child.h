#pragma once

// A child process in a pseudo-terminal (as a shell's foreground job) or with pipes, its output,
// terminal modes and signals watched.

#include <sys/types.h>
#include <termios.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace asm88::testing {

// How a program ended.
struct ChildEnd {
  bool Ended = false;   // false: still running when the wait gave up
  int ExitStatus = -1;  // when it exited
  int Signal = 0;       // when a signal ended it
};

struct ChildSetup {
  // A pseudo-terminal of 25 rows on standard input, output and error, the
  // program the foreground job of a session whose leader waits for it, as an
  // interactive shell runs it (so that Ctrl-Z stops it). Otherwise standard
  // input is /dev/null and standard output and error are pipes.
  bool Terminal = true;
  int Columns = 80;                      // of the terminal
  std::string OutputFile;                // without a terminal: standard output to this file
  bool OutputClosed = false;             // without a terminal: nobody ever reads standard output
  bool ErrorsToOutput = false;           // without a terminal: standard error is standard output
  long FileSizeLimit = -1;               // RLIMIT_FSIZE in bytes; -1: as inherited
  long AddressSpaceLimit = -1;           // RLIMIT_AS in bytes; -1: as inherited
  std::vector<int> Closed;               // without a terminal: of 0, 1 and 2, those closed
  std::vector<std::string> Environment;  // NAME=VALUE given to the program as well
};

// A program run in a process of its own (looked up in PATH when its name has
// no slash), watched while it runs: what it writes, its terminal's mode, keys
// typed at it and signals sent to it. Every wait is bounded; a program still
// running at the end is killed.
class PtyChild {
 public:
  PtyChild(const std::vector<std::string>& command, const std::filesystem::path& workDir,
           const ChildSetup& setup = {});
  ~PtyChild();
  PtyChild(const PtyChild&) = delete;
  PtyChild& operator=(const PtyChild&) = delete;

  bool Started() const { return Pid > 0; }
  pid_t ProcessId() const { return Pid; }
  // All the program wrote to its terminal or standard output, and to its
  // standard error (without a terminal), up to now.
  const std::string& Output();
  const std::string& Errors();
  bool WaitForOutput(std::string_view piece,
                     std::chrono::milliseconds limit = std::chrono::seconds(30));
  // Waits until the condition holds, reading the output meanwhile unless
  // `readOutput` is false.
  bool WaitUntil(const std::function<bool()>& condition,
                 std::chrono::milliseconds limit = std::chrono::seconds(30),
                 bool readOutput = true);

  void Type(std::string_view keys) const;
  void Signal(int number) const;
  termios Mode() const;  // as the program has set it
  const termios& ModeBefore() const { return Initial; }
  // How the terminal's local, input and output modes differ from those before; empty when
  // they are the same.
  std::string ModeChange() const;
  bool Stopped() const;       // by job control
  int OutputWaiting() const;  // written to the output pipe and not yet read
  // Typed at the terminal and not yet read by the program (on a terminal in line mode, the
  // complete lines only).
  int TypedWaiting() const;

  // Waits for the end, reading the output meanwhile unless `readOutput` is false.
  ChildEnd Wait(std::chrono::milliseconds limit = std::chrono::seconds(30), bool readOutput = true);

 private:
  void StartInTerminal(const std::vector<char*>& argv, const std::vector<char*>& env,
                       const std::filesystem::path& workDir, const ChildSetup& setup);
  void StartWithPipes(const std::vector<char*>& argv, const std::vector<char*>& env,
                      const std::filesystem::path& workDir, const ChildSetup& setup);
  void Collect(int timeoutMs);
  void Pause(bool readOutput);
  bool CheckEnd();

  pid_t Pid = -1;     // the program
  pid_t Direct = -1;  // our child: the program, or the session leader that waits for it
  int OutputFd = -1;  // the terminal's master side, or the output pipe
  int ErrorFd = -1;
  int ReportFd = -1;  // from the session leader: the program's wait status
  bool OutputOpen = false;
  bool ErrorOpen = false;
  termios Initial{};
  std::string Out;
  std::string Err;
  ChildEnd End;
};

}  // namespace asm88::testing
