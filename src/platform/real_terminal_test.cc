// The real program in a real terminal: tmux runs asm88 in a pane of 80 x 25,
// and its capture of the pane is compared with what the screen model holds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/run_harness.h"

namespace asm88 {
namespace {

using asm88::testing::Harness;
using asm88::testing::ScratchDir;

std::string Shell(const std::string& command) {
  std::string output;
  // Every call is bounded, so that a stuck tmux cannot hang the tests.
  std::FILE* pipe = ::popen(("timeout 10 " + command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool Eventually(const std::function<bool()>& condition, double seconds = 10) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

// One tmux server of its own (its own socket), killed at the end.
class TmuxPane {
 public:
  TmuxPane(const ScratchDir& dir, const std::string& command)
      : Tmux("env -u TMUX tmux -S " + Quoted(dir.File("tmux.socket")) + " -f /dev/null ") {
    Started = Shell(Tmux + "new-session -d -s run -x 80 -y 25 -c " + Quoted(dir.Path().string()) +
                    " " + Quoted(command + "; echo EXIT:$?; sleep 60"));
  }
  ~TmuxPane() { Shell(Tmux + "kill-server"); }

  const std::string& StartOutput() const { return Started; }
  std::vector<std::string> Rows(bool withAttributes = false) const {
    std::string text = Shell(Tmux + "capture-pane -p " + (withAttributes ? "-e " : "") + "-t run");
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
      std::string row = text.substr(start, end - start);
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  std::string Text() const {
    std::string text;
    for (const std::string& row : Rows()) text += row + "\n";
    return text;
  }
  bool Shows(const std::string& piece) const { return Text().find(piece) != std::string::npos; }
  void Keys(const std::string& keys) const { Shell(Tmux + "send-keys -t run " + keys); }
  std::string Tty() const {
    std::string tty = Shell(Tmux + "display -p -t run '#{pane_tty}'");
    while (!tty.empty() && (tty.back() == '\n' || tty.back() == ' ')) tty.pop_back();
    return tty;
  }
  std::string Modes() const { return " " + Shell("stty -F " + Quoted(Tty()) + " -a") + " "; }
  int BytesTyped() const {
    int fd = ::open(Tty().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    int waiting = -1;
    ::ioctl(fd, FIONREAD, &waiting);
    ::close(fd);
    return waiting;
  }

 private:
  std::string Tmux;
  std::string Started;
};

bool HasMode(const std::string& modes, const std::string& mode) {
  return modes.find(" " + mode + " ") != std::string::npos ||
         modes.find(" " + mode + "\n") != std::string::npos;
}

// The source comes through a pipe, so that the program is surely running, its
// keyboard raw, when Ctrl-S is typed; six lines " NOP" then follow.
void HoldAtTheFirstPause(const ScratchDir& dir, const TmuxPane& pane) {
  ASSERT_TRUE(Eventually([&] { return HasMode(pane.Modes(), "-icanon"); }))
      << pane.StartOutput() << pane.Modes();
  pane.Keys("C-s");
  ASSERT_TRUE(Eventually([&] { return pane.BytesTyped() >= 1; }, 5));
  int source = -1;
  ASSERT_TRUE(Eventually([&] {
    source = ::open(dir.File("HOLD.ASM").c_str(), O_WRONLY | O_NONBLOCK);
    return source >= 0;
  })) << pane.Text();
  std::string lines;
  for (int n = 0; n < 6; ++n) lines += " NOP\r\n";
  ASSERT_EQ(::write(source, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ::close(source);
  ASSERT_TRUE(Eventually([&] { return pane.Shows("0100:90"); })) << pane.Text();
}

TEST(RealTerminal, ShowsTheScreenModelAndCtrlSHoldsTheListingOneKeyAPauseAndCtrlCBreaks) {
  if (Shell("command -v tmux").empty()) GTEST_SKIP() << "tmux is not installed";
  if (::access(ASM88_BINARY, X_OK) != 0) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;

  // Banner and usage: the pane holds row for row what the model holds.
  {
    ScratchDir dir;
    TmuxPane pane(dir, ASM88_BINARY);
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:"); }))
        << pane.StartOutput() << pane.Text();
    Harness model;
    ASSERT_EQ(model.RunWith({}), 0);
    std::vector<std::string> rows = pane.Rows();
    ASSERT_EQ(rows.size(), 25u) << pane.Text();
    for (int row = 1; row <= 25; ++row) {
      std::string expected = model.Screen.RowText(row);
      expected.erase(expected.find_last_not_of(' ') + 1);
      if (row == model.Screen.CursorRow()) expected = "EXIT:0";
      EXPECT_EQ(rows[row - 1], expected) << "row " << row;
    }
    // The first usage line stands out in high intensity, the rest does not.
    std::string shown;
    for (const std::string& row : pane.Rows(true)) shown += row + "\n";
    std::size_t usage = shown.find("COMMAND LINE FORMAT IS:");
    ASSERT_NE(usage, std::string::npos);
    std::size_t bold = shown.rfind("\x1b[1m", usage);
    std::size_t reset = shown.rfind("\x1b[0m", usage);
    ASSERT_NE(bold, std::string::npos) << shown;
    EXPECT_TRUE(reset == std::string::npos || reset < bold) << shown;
    EXPECT_NE(shown.find("\x1b[0m", usage), std::string::npos);
    std::string modes = pane.Modes();
    EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
        << modes;
  }

  // Ctrl-S holds the listing; each key press lets it go one pause point on.
  {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.File("HOLD.ASM").c_str(), 0600), 0);
    TmuxPane pane(dir, std::string(ASM88_BINARY) + " HOLD");
    HoldAtTheFirstPause(dir, pane);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    // Held: the first line is shown and no more.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(pane.Shows("0101:")) << pane.Text();
    EXPECT_FALSE(pane.Shows("EXIT:")) << pane.Text();

    // One key press: one pause point further, one more line.
    pane.Keys("x");
    ASSERT_TRUE(Eventually([&] { return pane.Shows("0101:90"); })) << pane.Text();
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(pane.Shows("0102:")) << pane.Text();

    // Ctrl-Q switches the hold off: the waiting pause still takes its key,
    // then the run goes to its end.
    pane.Keys("C-q");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(pane.Shows("0102:")) << pane.Text();
    pane.Keys("x");
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:0"); })) << pane.Text();
    EXPECT_TRUE(pane.Shows("0105:90              NOP")) << pane.Text();
    EXPECT_TRUE(pane.Shows("LENGTH:  6 bytes")) << pane.Text();
    std::string modes = pane.Modes();
    EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
        << modes;
  }

  // Ctrl-C while held: ^C, status 255, the dump keeps what was captured, no
  // object file, and the terminal as it was.
  {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.File("HOLD.ASM").c_str(), 0600), 0);
    TmuxPane pane(dir, std::string(ASM88_BINARY) + " -O HOLD");
    HoldAtTheFirstPause(dir, pane);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    pane.Keys("C-c");
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:"); })) << pane.Text();
    // The break shows where the cursor stood, after the first line's bytes.
    EXPECT_TRUE(pane.Shows("0100:90^C            NOP\nEXIT:255")) << pane.Text();
    EXPECT_EQ(dir.Read("HOLD.DMP").rfind("ASSEMBLY OF  \"HOLD.ASM\"  AT ", 0), 0u)
        << dir.Read("HOLD.DMP");
    EXPECT_FALSE(dir.Exists("HOLD.COM"));
    std::string modes = pane.Modes();
    EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
        << modes;
  }
}

}  // namespace
}  // namespace asm88
