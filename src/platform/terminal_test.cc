#include "platform/terminal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/run_stop.h"

namespace asm88 {
namespace {

struct KeyCase {
  const char* Name;
  std::string Bytes;
  int Keys;
  bool Hold;
  int Breaks;
};

class KeyInputCases : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyInputCases, CountsKeyPressesAndSwitchesTheHold) {
  const KeyCase& c = GetParam();
  KeyInput input;
  input.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(c.Bytes.data()),
                                           c.Bytes.size()));
  EXPECT_EQ(input.Keys(), c.Keys);
  EXPECT_EQ(input.Hold(), c.Hold);
  EXPECT_EQ(input.BreaksTyped(), c.Breaks);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, KeyInputCases,
    ::testing::Values(KeyCase{"Letters", "ab", 2, false, 0},
                      KeyCase{"CtrlSIsASwitchNotAKey", "\x13", 0, true, 0},
                      KeyCase{"CtrlQSwitchesOff", "\x13x\x11", 1, false, 0},
                      KeyCase{"KeysAroundTheSwitch", "a\x13" "b", 2, true, 0},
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
  void SetUp() override {
    ASSERT_EQ(::openpty(&Master, &Slave, nullptr, nullptr, nullptr), 0);
  }
  void TearDown() override {
    if (Master >= 0) ::close(Master);
    ::close(Slave);
  }
  void Type(const std::string& bytes) {
    ASSERT_EQ(::write(Master, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    // The line discipline hands bytes on asynchronously: wait until they arrive.
    for (int n = 0; n < 200; ++n) {
      int waiting = 0;
      ::ioctl(Slave, FIONREAD, &waiting);
      if (waiting >= static_cast<int>(bytes.size())) return;
      ::usleep(5000);
    }
  }
  termios Mode() const {
    termios mode{};
    ::tcgetattr(Slave, &mode);
    return mode;
  }
  int Master = -1;
  int Slave = -1;
};

TEST_F(PseudoTerminal, RawModeLastsWhileItLivesAndTheHoldFollowsCtrlSAndCtrlQ) {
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

    TerminalKeyboard keys(Slave);
    EXPECT_FALSE(keys.HoldOn());
    EXPECT_FALSE(keys.KeyAvailable());
    Type("\x13");
    EXPECT_TRUE(keys.HoldOn());
    EXPECT_FALSE(keys.KeyAvailable());
    Type("x\x1b[B");
    EXPECT_TRUE(keys.KeyAvailable());
    keys.TakeKey();
    EXPECT_TRUE(keys.KeyAvailable());
    keys.TakeKey();
    EXPECT_FALSE(keys.KeyAvailable());
    Type("\x11");
    EXPECT_FALSE(keys.HoldOn());
    keys.Wait();  // returns by itself with nothing typed
    Type("left over");
  }
  termios after = Mode();
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  int waiting = -1;
  ::ioctl(Slave, FIONREAD, &waiting);
  EXPECT_EQ(waiting, 0) << "keys not taken reach the shell";
}

TEST_F(PseudoTerminal, SizeAndKindOfTerminal) {
  winsize size{};
  size.ws_row = 43;
  size.ws_col = 100;
  ASSERT_EQ(::ioctl(Master, TIOCSWINSZ, &size), 0);
  EXPECT_EQ(TerminalRows(Slave), 43);
  EXPECT_TRUE(IsTerminal(Slave));
  EXPECT_FALSE(IsLinuxConsole(Slave));
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  EXPECT_EQ(TerminalRows(pipeEnds[1]), 25);
  EXPECT_FALSE(IsTerminal(pipeEnds[0]));
  RawInputMode none(pipeEnds[0], false);
  EXPECT_FALSE(none.Active());
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
}

TEST_F(PseudoTerminal, AHungUpTerminalNeverHolds) {
  RawInputMode raw(Slave, false);
  TerminalKeyboard keys(Slave);
  Type("\x13");
  ::close(Master);
  Master = -1;
  EXPECT_FALSE(keys.HoldOn());
}

TEST(SignalBreak, CtrlCMarksABreakThatTheConsoleShowsOnce) {
  SignalHandlers handlers;
  SignalBreak breakKey;
  EXPECT_FALSE(breakKey.BreakRequested());
  std::raise(SIGINT);
  Console screen(25);
  screen.SetBreakCheck(&breakKey);
  screen.ClearScreen();
  EXPECT_THROW(screen.Write("line"), RunStop);
  EXPECT_EQ(screen.RowText(1).substr(0, 3), "^C ");
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_FALSE(breakKey.BreakRequested());
  // A closed pipe is no signal that ends the run.
  EXPECT_EQ(std::raise(SIGPIPE), 0);
}

}  // namespace
}  // namespace asm88
