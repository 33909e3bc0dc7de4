#include "platform/diagnostics.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace asm88 {
namespace {

// A pseudo-terminal: its controlling side and the name of the terminal side, each opening of
// which is one more descriptor of the same terminal.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    Master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (Master >= 0 && ::grantpt(Master) == 0 && ::unlockpt(Master) == 0) {
      Name = ::ptsname(Master);
    }
  }
  ~PseudoTerminal() {
    if (Master >= 0) ::close(Master);
  }
  PseudoTerminal(const PseudoTerminal&) = delete;
  PseudoTerminal& operator=(const PseudoTerminal&) = delete;
  int OpenTerminal() const { return ::open(Name.c_str(), O_RDWR | O_NOCTTY); }
  bool Usable() const { return !Name.empty(); }

 private:
  int Master = -1;
  std::string Name;
};

// Descriptors closed at the end of a test.
struct Descriptors {
  ~Descriptors() {
    for (int fd : Open) ::close(fd);
  }
  int Keep(int fd) {
    Open.push_back(fd);
    return fd;
  }
  std::vector<int> Open;
};

TEST(Diagnostics, WantedUnlessStandardErrorIsTheTerminalOfTheListing) {
  PseudoTerminal one;
  PseudoTerminal other;
  if (!one.Usable() || !other.Usable()) GTEST_SKIP() << "no pseudo-terminals";
  testing::ScratchDir dir;
  Descriptors fds;
  int terminal = fds.Keep(one.OpenTerminal());
  int sameAgain = fds.Keep(one.OpenTerminal());  // another opening of the one terminal
  int duplicate = fds.Keep(::dup(terminal));
  int otherTerminal = fds.Keep(other.OpenTerminal());
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  fds.Keep(pipeEnds[0]);
  int pipe = fds.Keep(pipeEnds[1]);
  int file = fds.Keep(::open(dir.File("errors").c_str(), O_WRONLY | O_CREAT, 0666));
  int closed = fds.Keep(::dup(file));
  ::close(closed);
  fds.Open.pop_back();

  struct Case {
    const char* Name;
    int Screen;
    int Error;
    bool Wanted;
  };
  const Case cases[] = {
      {"the same descriptor", terminal, terminal, false},
      {"a duplicate", terminal, duplicate, false},
      {"another opening of the terminal", terminal, sameAgain, false},
      {"another terminal", terminal, otherTerminal, true},
      {"a pipe beside the terminal", terminal, pipe, true},
      {"a file beside the terminal", terminal, file, true},
      {"the terminal beside a listing in a file", file, terminal, true},
      {"a pipe beside a pipe", pipe, pipe, true},
      {"a closed standard error", terminal, closed, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DiagnosticsWanted(c.Screen, c.Error), c.Wanted) << c.Name;
  }
}

}  // namespace
}  // namespace asm88
