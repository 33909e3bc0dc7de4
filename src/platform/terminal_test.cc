#include "platform/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/seccomp.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>

#include "platform/run_stop.h"
#include "support/fakes.h"

namespace asm88 {
namespace {

// Keys is the count left after the whole string was fed, so the cap applies to it. Name becomes
// part of the test's name and must be unique among the cases.
struct KeyCase {
  const char* Name;
  std::string Bytes;
  int Keys;
  bool Hold;
  int Breaks;
};

// Googletest finds this by argument type; it shows control bytes escaped, so a failure does not
// send raw escape sequences to the screen.
void PrintTo(const KeyCase& c, std::ostream* out) {
  *out << "types " << ::testing::PrintToString(c.Bytes);
}

class KeyInputCases : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyInputCases, CountsKeyPressesAndSwitchesTheHold) {
  const KeyCase& c = GetParam();
  KeyInput input;
  // The string goes in as a single read, so no case here splits an escape sequence or a UTF-8
  // character between two calls.
  input.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(c.Bytes.data()),
                                           c.Bytes.size()));
  EXPECT_EQ(input.Keys(), c.Keys);
  EXPECT_EQ(input.Hold(), c.Hold);
  EXPECT_EQ(input.BreaksTyped(), c.Breaks);
}

// "\x1b[15~\x1bOP" is eight bytes but two keys, five bytes and then three; the UTF-8 case is a
// two-byte and a three-byte character. "a\x13" and "b" are separate literals because the hex
// escape would otherwise take the b as a digit.
INSTANTIATE_TEST_SUITE_P(
    Bytes, KeyInputCases,
    ::testing::Values(KeyCase{"Letters", "ab", 2, false, 0},
                      KeyCase{"CtrlSIsASwitchNotAKey", "\x13", 0, true, 0},
                      KeyCase{"CtrlQSwitchesOff", "\x13x\x11", 1, false, 0},
                      KeyCase{"KeysAroundTheSwitch",
                              "a\x13"
                              "b",
                              2, true, 0},
                      KeyCase{"CursorKeyIsOneKey", "\x1b[A", 1, false, 0},
                      KeyCase{"FunctionKeyIsOneKey", "\x1b[15~\x1bOP", 2, false, 0},
                      KeyCase{"EscapeAloneIsAKey", "\x1b", 1, false, 0},
                      KeyCase{"AltLetterIsOneKey", "\x1bx", 1, false, 0},
                      KeyCase{"Utf8CharacterIsOneKey", "\xc3\xa9\xe2\x82\xac", 2, false, 0},
                      KeyCase{"EnterAndSpace", "\r ", 2, false, 0},
                      KeyCase{"CtrlCByteIsABreak", "\x03", 0, false, 1},
                      KeyCase{"AtMostFifteenKeysAreKept", std::string(40, 'k'), 15, false, 0}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

// A pseudo terminal stands in for the user's.
class PseudoTerminal : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::openpty(&Master, &Slave, nullptr, nullptr, nullptr), 0); }
  void TearDown() override {
    if (Master >= 0) ::close(Master);
    ::close(Slave);
  }
  // `waitingAfter`: what waits for the reader once they have arrived; by default the bytes.
  void Type(const std::string& bytes, int waitingAfter = -1) {
    ASSERT_EQ(::write(Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    if (waitingAfter < 0) waitingAfter = static_cast<int>(bytes.size());
    // The line discipline hands bytes on asynchronously: wait until they
    // arrive, and a moment more for the signal that tells of them.
    for (int n = 0; n < 200; ++n) {
      int waiting = 0;
      ::ioctl(Slave, FIONREAD, &waiting);
      if (waiting >= waitingAfter) break;
      ::usleep(5000);
    }
    ::usleep(20000);
  }
  termios Mode() const {
    termios mode{};
    ::tcgetattr(Slave, &mode);
    return mode;
  }
  int Master = -1;
  int Slave = -1;
  ManualClock Time;
};

int Waiting(int fd) {
  int waiting = -1;
  ::ioctl(fd, FIONREAD, &waiting);
  return waiting;
}

TEST_F(PseudoTerminal, RawModeLastsWhileItLivesAndKeysNotReadStayForTheShell) {
  termios before = Mode();
  ASSERT_TRUE(before.c_lflag & ICANON);
  {
    RawInputMode raw(Slave, false);
    ASSERT_TRUE(raw.Active());
    termios mode = Mode();
    EXPECT_FALSE(mode.c_lflag & ICANON);
    EXPECT_FALSE(mode.c_lflag & ECHO);
    EXPECT_FALSE(mode.c_iflag & IXON);
    EXPECT_TRUE(mode.c_lflag & ISIG);  // Ctrl-C stays a signal
    Type("left over");
  }
  termios after = Mode();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(Waiting(Slave), 9) << "keys not read are the shell's";
}

struct ListingModeCase {
  const char* Name;
  bool FlowControlBefore;  // the user's own setting, IXON
  bool KeysOneByOne;
};

void PrintTo(const ListingModeCase& c, std::ostream* out) { *out << c.Name; }

class ListingTerminal : public PseudoTerminal,
                        public ::testing::WithParamInterface<ListingModeCase> {};

// While the listing owns the terminal, keys typed neither show in it nor are taken from the
// shell, also by a break, and Ctrl-S and Ctrl-Q are the terminal's own (IXON), whatever the user
// set before.
TEST_P(ListingTerminal, EchoesNothingTakesNoKeyAndHoldsByFlowControl) {
  const ListingModeCase& c = GetParam();
  termios before = Mode();
  if (c.FlowControlBefore) {
    before.c_iflag |= IXON;
  } else {
    before.c_iflag &= static_cast<tcflag_t>(~IXON);
  }
  ASSERT_EQ(::tcsetattr(Slave, TCSANOW, &before), 0);
  {
    ListingTerminalMode listing(Slave, false, c.KeysOneByOne);
    ASSERT_TRUE(listing.Active());
    termios mode = Mode();
    EXPECT_FALSE(mode.c_lflag & (ECHO | ECHONL));
    EXPECT_TRUE(mode.c_iflag & IXON);
    EXPECT_TRUE(mode.c_lflag & ISIG);
    EXPECT_EQ((mode.c_lflag & ICANON) != 0, !c.KeysOneByOne);
    Type("dosrun PROG.COM\r");
    // Ctrl-C is a signal (to no one here) that flushes nothing; the empty line after it shows
    // when it has been dealt with.
    Type("\x03\r", 17);
  }
  termios after = Mode();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(Waiting(Slave), 17) << "typed ahead for the shell";
  std::string typed;
  char line[32] = {};
  for (ssize_t count; Waiting(Slave) > 0 && (count = ::read(Slave, line, sizeof line)) > 0;) {
    typed.append(line, static_cast<std::size_t>(count));
  }
  EXPECT_EQ(typed, "dosrun PROG.COM\n\n");
}

INSTANTIATE_TEST_SUITE_P(Modes, ListingTerminal,
                         ::testing::Values(ListingModeCase{"Terminal", true, false},
                                           ListingModeCase{"TerminalWithoutFlowControl", false,
                                                           false},
                                           ListingModeCase{"LinuxConsoleKeys", true, true}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST_F(PseudoTerminal, SizeAndKindOfTerminal) {
  winsize size{};
  size.ws_row = 43;
  size.ws_col = 100;
  ASSERT_EQ(::ioctl(Master, TIOCSWINSZ, &size), 0);
  EXPECT_EQ(TerminalRows(Slave), 43);
  EXPECT_TRUE(IsTerminal(Slave));
  EXPECT_FALSE(IsLinuxConsole(Slave));
  TerminalTraits traits = TraitsOf(Slave);
  EXPECT_EQ(traits.Columns, 100);
  EXPECT_FALSE(traits.LinuxConsole);
  EXPECT_TRUE(traits.LineFeedReturns);
  // The same terminal is asked again after ONLCR is cleared, which shows that the traits follow
  // the current mode.
  termios mode = Mode();
  mode.c_oflag &= static_cast<tcflag_t>(~ONLCR);
  ASSERT_EQ(::tcsetattr(Slave, TCSANOW, &mode), 0);
  EXPECT_FALSE(TraitsOf(Slave).LineFeedReturns);
  // A pipe has no size to tell: rows fall back to 25, but columns to 0, which means unknown.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_EQ(TerminalRows(pipeEnds[1]), 25);
  EXPECT_EQ(TraitsOf(pipeEnds[1]).Columns, 0);
  EXPECT_FALSE(IsTerminal(pipeEnds[0]));
  RawInputMode none(pipeEnds[0], false);
  EXPECT_FALSE(none.Active());
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

// A child that the kernel kills at its first system call other than read,
// write and exit runs `body` with the keyboard; gives how the child ended.
template <typename Body>
int InStrictChild(int slave, Body body) {
  pid_t child = ::fork();
  if (child == 0) {
    ManualClock time;
    TerminalKeyboard keys(slave, time);
    keys.HoldOn();  // the first ask may look at the terminal
    if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_STRICT) != 0) ::syscall(SYS_exit, 2);
    body(keys);
    ::syscall(SYS_exit, 0);
  }
  int status = 0;
  // Bounded: a child that never ends is ended.
  for (int n = 0; n < 500 && ::waitpid(child, &status, WNOHANG) == 0; ++n) ::usleep(10000);
  if (::waitpid(child, &status, WNOHANG) == 0) {
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return -1;
  }
  return status;
}

// Only a Linux console's Scroll Lock holds the listing by keyboard: elsewhere the hold is the
// terminal's flow control, and a pause point neither makes a system call nor takes a key, also
// with keys and Ctrl-S typed.
TEST_F(PseudoTerminal, APausePointElsewhereMakesNoSystemCallAndTakesNoKey) {
  RawInputMode raw(Slave, false);
  Type("a\x13\x11x");
  int quiet = InStrictChild(Slave, [](TerminalKeyboard& keys) {
    for (int n = 0; n < 100000; ++n) {
      if (keys.HoldOn() || keys.KeyAvailable()) ::syscall(SYS_exit, 3);
    }
  });
  if (WIFEXITED(quiet) && WEXITSTATUS(quiet) == 2) GTEST_SKIP() << "no strict seccomp here";
  EXPECT_TRUE(WIFEXITED(quiet) && WEXITSTATUS(quiet) == 0)
      << "status " << quiet << ": a pause point made a system call, or held";
  EXPECT_EQ(Waiting(Slave), 4) << "a key was taken";
}

struct NoticeCase {
  const char* Name;
  int Columns;
  bool ErrorOnTheSameTerminal;
  std::string Notice;
};

void PrintTo(const NoticeCase& c, std::ostream* out) {
  *out << c.Columns << " columns, standard error "
       << (c.ErrorOnTheSameTerminal ? "on the same terminal" : "a pipe");
}

class CutRowsNotice : public ::testing::TestWithParam<NoticeCase> {};

TEST_P(CutRowsNotice, IsWrittenOnlyToTheTerminalThatShowsTheListing) {
  const NoticeCase& c = GetParam();
  int master = -1;
  int slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // The pipe's write end is closed next, so reading an unused pipe gives end of file.
  NoticeCutRows(c.Columns, slave, c.ErrorOnTheSameTerminal ? slave : pipeEnds[1]);
  ::close(pipeEnds[1]);
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  ::fcntl(pipeEnds[0], F_SETFL, O_NONBLOCK);
  char buffer[512];
  ::usleep(20000);
  ssize_t shown = ::read(master, buffer, sizeof buffer);
  // The master reads what the line discipline put out, hence the "\r\n" at the end of the expected
  // notice.
  EXPECT_EQ(shown > 0 ? std::string(buffer, static_cast<std::size_t>(shown)) : "", c.Notice);
  EXPECT_LE(::read(pipeEnds[0], buffer, sizeof buffer), 0) << "the notice went elsewhere";
  ::close(pipeEnds[0]);
  ::close(master);
  ::close(slave);
}

// Exactly 80 columns is wide enough, and 0 is an untold width, not a narrow one.
INSTANTIATE_TEST_SUITE_P(
    Widths, CutRowsNotice,
    ::testing::Values(
        NoticeCase{
            "Narrow", 60, true,
            "asm88: the terminal has 60 columns, the listing 80: its rows were cut at column "
            "60 (-O keeps the whole listing in the .DMP file)\r\n"},
        NoticeCase{"NarrowButErrorsGoElsewhere", 60, false, ""},
        NoticeCase{"WideEnough", 80, true, ""}, NoticeCase{"WidthUntold", 0, true, ""}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace asm88
