/*
 * Runs a child program with its output captured, and provides the scratch folder and file helpers
 * around it. RunChild makes two pipes and forks; the child redirects itself and becomes the
 * program, while the parent drains both pipes until they close or the deadline passes, then
 * collects the exit status. Failures to start come back in the ChildResult, while the folder and
 * file helpers throw.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace asm88::dos {
namespace {

// Runs in the forked child, so it leaves by _exit: exit would run the parent's exit handlers and
// flush its copied stdio buffers a second time. Once stderr is redirected, the text reaches
// ChildResult::Errors and the status is 127.
[[noreturn]] void ChildFails(const char* what) {
  const std::string text = std::string("cannot ") + what + ": " + std::strerror(errno) + "\n";
  (void)!write(STDERR_FILENO, text.data(), text.size());
  _exit(127);
}

void StartChild(const std::string& program, const std::vector<std::string>& arguments,
                const std::filesystem::path& work_dir, int out_pipe[2], int err_pipe[2]) {
  // The folder is changed before execvp, so a relative program path with a slash is resolved from
  // work_dir.
  if (chdir(work_dir.c_str()) != 0) ChildFails("enter the work folder");
  const int null_input = open("/dev/null", O_RDONLY);
  if (null_input < 0 || dup2(null_input, STDIN_FILENO) < 0) ChildFails("open /dev/null");
  if (dup2(out_pipe[1], STDOUT_FILENO) < 0 || dup2(err_pipe[1], STDERR_FILENO) < 0) {
    ChildFails("redirect the output");
  }
  close(out_pipe[0]);
  close(err_pipe[0]);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  // execvp finds the end of the arguments by this null pointer.
  argv.push_back(nullptr);
  execvp(program.c_str(), argv.data());
  // Reached only when execvp fails, since on success it does not return.
  ChildFails(("run " + program).c_str());
}

// Reads both pipes until both are closed or the deadline passes.
bool Drain(int out_fd, int err_fd, ChildResult& result,
           std::chrono::steady_clock::time_point deadline) {
  // Both pipes are watched together. Reading one to its end first could block for ever while the
  // child waits for room in the other.
  std::array<pollfd, 2> fds{{{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}}};
  std::array<std::string*, 2> sinks{&result.Output, &result.Errors};
  int open_count = 2;
  std::array<char, 4096> buffer{};
  while (open_count > 0) {
    // The time left is worked out anew on each round, so output that keeps arriving does not
    // extend the deadline.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    const int ready = poll(fds.data(), fds.size(), static_cast<int>(left.count()));
    // A signal may interrupt poll; the loop then goes on with whatever time is left.
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      // A closed pipe shows up as POLLHUP, not always POLLIN, so any event leads to a read, which
      // then returns 0.
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = read(fds[i].fd, buffer.data(), buffer.size());
      if (got > 0) {
        sinks[i]->append(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        // poll ignores negative descriptors, so the finished pipe drops out while the other is
        // still read.
        fds[i].fd = -1;
        --open_count;
      }
    }
  }
  return true;
}

}  // namespace

// The order matters: a child killed at the deadline is described as timed out, not by a signal or
// by its unset exit status of -1.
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
                     const std::filesystem::path& work_dir, std::chrono::seconds timeout) {
  ChildResult result;
  int out_pipe[2];
  int err_pipe[2];
  if (pipe(out_pipe) != 0) return result;
  if (pipe(err_pipe) != 0) {
    close(out_pipe[0]);
    close(out_pipe[1]);
    return result;
  }
  const pid_t pid = fork();
  if (pid == 0) StartChild(program, arguments, work_dir, out_pipe, err_pipe);
  // The parent must give up its write ends, or the pipes would never report their end after the
  // child exits.
  close(out_pipe[1]);
  close(err_pipe[1]);
  if (pid < 0) {
    close(out_pipe[0]);
    close(err_pipe[0]);
    return result;
  }
  result.Started = true;
  const bool drained =
      Drain(out_pipe[0], err_pipe[0], result, std::chrono::steady_clock::now() + timeout);
  close(out_pipe[0]);
  close(err_pipe[0]);
  if (!drained) {
    result.TimedOut = true;
    kill(pid, SIGKILL);
  }
  int status = 0;
  // Waiting also reaps the child, including one just killed; an interrupted wait is repeated.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) result.ExitStatus = WEXITSTATUS(status);
  // After a timeout the signal is the SIGKILL sent above, so it is not recorded as the child's own
  // end.
  if (WIFSIGNALED(status) && !result.TimedOut) result.Signal = WTERMSIG(status);
  return result;
}

ScratchDir::ScratchDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  // mkdtemp replaces the six X's in place, so pattern afterwards holds the name of the folder
  // created.
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  Dir = pattern;
}

ScratchDir::~ScratchDir() {
  if (Kept) return;
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(Dir, ignored);
}

// An empty file gives an empty vector; one that cannot be opened throws.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace asm88::dos
