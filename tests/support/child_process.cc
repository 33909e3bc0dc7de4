#include "support/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

namespace asm88::testing {
namespace {

[[noreturn]] void ChildFails(const char* what) {
  const std::string text = std::string("cannot ") + what + ": " + std::strerror(errno) + "\n";
  (void)!write(STDERR_FILENO, text.data(), text.size());
  _exit(127);
}

void StartChild(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& workDir, int outPipe[2], int errPipe[2]) {
  if (chdir(workDir.c_str()) != 0) ChildFails("enter the work folder");
  const int nullInput = open("/dev/null", O_RDONLY);
  if (nullInput < 0 || dup2(nullInput, STDIN_FILENO) < 0) ChildFails("open /dev/null");
  if (dup2(outPipe[1], STDOUT_FILENO) < 0 || dup2(errPipe[1], STDERR_FILENO) < 0) {
    ChildFails("redirect the output");
  }
  close(outPipe[0]);
  close(errPipe[0]);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  execvp(program.c_str(), argv.data());
  ChildFails(("run " + program).c_str());
}

// Reads both pipes until both are closed or the deadline passes.
bool Drain(int outFd, int errFd, ChildResult& result,
           std::chrono::steady_clock::time_point deadline) {
  std::array<pollfd, 2> fds{{{outFd, POLLIN, 0}, {errFd, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.Output, &result.Errors};
  int openCount = 2;
  std::array<char, 4096> buffer{};
  while (openCount > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    const int ready = poll(fds.data(), fds.size(), static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
      if (got > 0) {
        sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        fds[i].fd = -1;
        --openCount;
      }
    }
  }
  return true;
}

}  // namespace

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
  ChildResult result;
  int outPipe[2];
  int errPipe[2];
  if (pipe(outPipe) != 0) return result;
  if (pipe(errPipe) != 0) {
    close(outPipe[0]);
    close(outPipe[1]);
    return result;
  }
  const pid_t pid = fork();
  if (pid == 0) StartChild(program, arguments, workDir, outPipe, errPipe);
  close(outPipe[1]);
  close(errPipe[1]);
  if (pid < 0) {
    close(outPipe[0]);
    close(errPipe[0]);
    return result;
  }
  result.Started = true;
  const bool drained =
      Drain(outPipe[0], errPipe[0], result, std::chrono::steady_clock::now() + timeout);
  close(outPipe[0]);
  close(errPipe[0]);
  if (!drained) {
    result.TimedOut = true;
    kill(pid, SIGKILL);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.ExitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status) && !result.TimedOut) result.Signal = WTERMSIG(status);
  return result;
}

}  // namespace asm88::testing
