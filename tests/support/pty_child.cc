#include "support/pty_child.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace asm88::testing {

namespace {

using Clock = std::chrono::steady_clock;

// The program starts as from a fresh shell: no signal ignored or blocked that
// the test process happens to have, no core files, the limits asked for.
void PrepareProgram(const std::filesystem::path& workDir, const ChildSetup& setup) {
  for (int number = 1; number < NSIG; ++number) {
    if (number != SIGKILL && number != SIGSTOP) ::signal(number, SIG_DFL);
  }
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  if (setup.FileSizeLimit >= 0) {
    rlimit size{};
    ::getrlimit(RLIMIT_FSIZE, &size);
    size.rlim_cur = static_cast<rlim_t>(setup.FileSizeLimit);
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) ::_exit(126);
  }
  if (setup.AddressSpaceLimit >= 0) {
    rlimit space{};
    ::getrlimit(RLIMIT_AS, &space);
    space.rlim_cur = static_cast<rlim_t>(setup.AddressSpaceLimit);
    if (::setrlimit(RLIMIT_AS, &space) != 0) ::_exit(126);
  }
  if (::chdir(workDir.c_str()) != 0) ::_exit(126);
}

// A program without a slash in its name is looked up in PATH.
[[noreturn]] void Exec(const std::vector<char*>& argv, const std::vector<char*>& env) {
  ::execvpe(argv[0], argv.data(), env.data());
  std::string text = std::string("cannot run ") + argv[0] + ": " + std::strerror(errno) + "\n";
  [[maybe_unused]] ssize_t said = ::write(STDERR_FILENO, text.data(), text.size());
  ::_exit(127);
}

void SetNonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

bool ReadInto(int fd, std::string& text) {
  char buffer[4096];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count > 0) {
      text.append(buffer, static_cast<std::size_t>(count));
      continue;
    }
    // The end, or a terminal whose last user has gone (EIO).
    return count < 0 && (errno == EAGAIN || errno == EINTR);
  }
}

bool ReadFully(int fd, void* data, std::size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    ssize_t count = ::read(fd, bytes, size);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
  return true;
}

ChildEnd Decode(int status) {
  ChildEnd end;
  end.Ended = true;
  if (WIFEXITED(status)) end.ExitStatus = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.Signal = WTERMSIG(status);
  return end;
}

}  // namespace

PtyChild::PtyChild(const std::vector<std::string>& command, const std::filesystem::path& workDir,
                   const ChildSetup& setup) {
  // Everything the child needs is made before the fork.
  std::vector<std::string> words = command;
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = setup.Environment;
  for (char** entry = environ; *entry != nullptr; ++entry) variables.emplace_back(*entry);
  std::vector<char*> env;
  for (std::string& variable : variables) env.push_back(variable.data());
  env.push_back(nullptr);
  if (setup.Terminal) {
    StartInTerminal(argv, env, workDir, setup);
  } else {
    StartWithPipes(argv, env, workDir, setup);
  }
}

void PtyChild::StartInTerminal(const std::vector<char*>& argv, const std::vector<char*>& env,
                               const std::filesystem::path& workDir, const ChildSetup& setup) {
  int master = -1;
  int slave = -1;
  winsize size{};
  size.ws_row = 25;
  size.ws_col = static_cast<unsigned short>(setup.Columns);
  if (::openpty(&master, &slave, nullptr, nullptr, &size) != 0) return;
  ::tcgetattr(slave, &Initial);
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return;
  Direct = ::fork();
  if (Direct == 0) {
    // The session leader, as a shell: the program is a job of its own in the
    // foreground, so that the terminal's stop key stops it.
    ::close(master);
    ::close(report[0]);
    if (::login_tty(slave) != 0) ::_exit(126);
    pid_t program = ::fork();
    if (program == 0) {
      ::setpgid(0, 0);
      ::signal(SIGTTOU, SIG_IGN);
      ::tcsetpgrp(STDIN_FILENO, ::getpid());
      PrepareProgram(workDir, setup);
      Exec(argv, env);
    }
    ::setpgid(program, program);
    [[maybe_unused]] ssize_t sent = ::write(report[1], &program, sizeof program);
    int status = 0;
    while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {
    }
    sent = ::write(report[1], &status, sizeof status);
    ::_exit(0);
  }
  ::close(slave);
  ::close(report[1]);
  ReportFd = report[0];
  OutputFd = master;
  OutputOpen = true;
  if (Direct < 0 || !ReadFully(ReportFd, &Pid, sizeof Pid)) Pid = -1;
  SetNonBlocking(OutputFd);
}

void PtyChild::StartWithPipes(const std::vector<char*>& argv, const std::vector<char*>& env,
                              const std::filesystem::path& workDir, const ChildSetup& setup) {
  int out[2];
  int err[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return;
  if (::pipe2(err, O_CLOEXEC) != 0) return;
  if (setup.OutputClosed) {
    ::close(out[0]);
    out[0] = -1;
  }
  Direct = ::fork();
  if (Direct == 0) {
    int input = ::open("/dev/null", O_RDONLY);
    int output = setup.OutputFile.empty() ? out[1] : ::open(setup.OutputFile.c_str(), O_WRONLY);
    if (input < 0 || output < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 ||
        ::dup2(setup.ErrorsToOutput ? output : err[1], 2) < 0) {
      ::_exit(126);
    }
    for (int fd : setup.Closed) ::close(fd);
    PrepareProgram(workDir, setup);
    Exec(argv, env);
  }
  ::close(out[1]);
  ::close(err[1]);
  Pid = Direct;
  OutputFd = out[0];
  ErrorFd = err[0];
  OutputOpen = OutputFd >= 0;
  ErrorOpen = true;
  if (OutputOpen) SetNonBlocking(OutputFd);
  SetNonBlocking(ErrorFd);
}

PtyChild::~PtyChild() {
  if (Pid > 0 && !End.Ended) {
    ::kill(Pid, SIGKILL);
    Wait(std::chrono::seconds(10), false);
  } else if (Pid <= 0 && Direct > 0) {
    ::kill(Direct, SIGKILL);
  }
  if (Direct > 0) {
    while (::waitpid(Direct, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  for (int fd : {OutputFd, ErrorFd, ReportFd}) {
    if (fd >= 0) ::close(fd);
  }
}

void PtyChild::Collect(int timeoutMs) {
  // The terminal stays open when its program has gone: its mode can still be read.
  pollfd ready[2] = {{OutputOpen ? OutputFd : -1, POLLIN, 0},
                     {ErrorOpen ? ErrorFd : -1, POLLIN, 0}};
  ::poll(ready, 2, timeoutMs);
  if (OutputOpen && !ReadInto(OutputFd, Out)) OutputOpen = false;
  if (ErrorOpen && !ReadInto(ErrorFd, Err)) ErrorOpen = false;
}

const std::string& PtyChild::Output() {
  Collect(0);
  return Out;
}

const std::string& PtyChild::Errors() {
  Collect(0);
  return Err;
}

bool PtyChild::WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit,
                         bool readOutput) {
  auto deadline = Clock::now() + limit;
  while (!condition()) {
    if (Clock::now() >= deadline) return false;
    Pause(readOutput);
  }
  return true;
}

void PtyChild::Pause(bool readOutput) {
  if (readOutput && (OutputOpen || ErrorOpen)) {
    Collect(20);
  } else {
    // Nothing to read: only the end is waited for, and it should be seen soon.
    ::poll(nullptr, 0, readOutput ? 2 : 20);
  }
}

bool PtyChild::WaitForOutput(std::string_view piece, std::chrono::milliseconds limit) {
  return WaitUntil([&] { return Out.find(piece) != std::string::npos; }, limit);
}

void PtyChild::Type(std::string_view keys) const {
  if (ReportFd < 0) return;
  [[maybe_unused]] ssize_t typed = ::write(OutputFd, keys.data(), keys.size());
}

void PtyChild::Signal(int number) const {
  if (Pid > 0 && !End.Ended) ::kill(Pid, number);
}

termios PtyChild::Mode() const {
  termios mode{};
  // The master side answers with the terminal's own mode.
  if (ReportFd >= 0) ::tcgetattr(OutputFd, &mode);
  return mode;
}

std::string PtyChild::ModeChange() const {
  const termios now = Mode();
  std::ostringstream change;
  change << std::hex;
  if (now.c_lflag != Initial.c_lflag) {
    change << "local modes " << now.c_lflag << " were " << Initial.c_lflag << "; ";
  }
  if (now.c_iflag != Initial.c_iflag) {
    change << "input modes " << now.c_iflag << " were " << Initial.c_iflag << "; ";
  }
  if (now.c_oflag != Initial.c_oflag) {
    change << "output modes " << now.c_oflag << " were " << Initial.c_oflag << "; ";
  }
  return change.str();
}

bool PtyChild::Stopped() const {
  std::ifstream stat("/proc/" + std::to_string(Pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t end = text.rfind(')');
  return end != std::string::npos && end + 2 < text.size() && text[end + 2] == 'T';
}

int PtyChild::OutputWaiting() const {
  int waiting = 0;
  if (OutputOpen) ::ioctl(OutputFd, FIONREAD, &waiting);
  return waiting;
}

int PtyChild::TypedWaiting() const {
  if (ReportFd < 0) return -1;
  int terminal = ::open(::ptsname(OutputFd), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (terminal < 0) return -1;
  int waiting = -1;
  ::ioctl(terminal, FIONREAD, &waiting);
  ::close(terminal);
  return waiting;
}

bool PtyChild::CheckEnd() {
  if (End.Ended || Pid <= 0) return End.Ended;
  if (ReportFd >= 0) {
    pollfd ready{ReportFd, POLLIN, 0};
    int status = 0;
    if (::poll(&ready, 1, 0) > 0 && ReadFully(ReportFd, &status, sizeof status)) {
      End = Decode(status);
    }
    return End.Ended;
  }
  int status = 0;
  if (::waitpid(Pid, &status, WNOHANG) == Pid) {
    End = Decode(status);
    Direct = -1;
  }
  return End.Ended;
}

ChildEnd PtyChild::Wait(std::chrono::milliseconds limit, bool readOutput) {
  auto deadline = Clock::now() + limit;
  while (!CheckEnd() && Clock::now() < deadline) Pause(readOutput);
  // What the program left in the pipe or the terminal.
  if (End.Ended && readOutput) {
    for (int round = 0; round < 50 && (OutputOpen || ErrorOpen); ++round) Collect(20);
  }
  return End;
}

}  // namespace asm88::testing
