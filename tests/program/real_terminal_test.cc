// The real program in a real terminal: tmux runs asm88 in a pane of 80 x 25,
// and its capture of the pane is compared with what the screen model holds.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/fifo_source.h"
#include "support/run_harness.h"
#include "support/tmux_pane.h"

namespace asm88 {
namespace {

using asm88::testing::Eventually;
using asm88::testing::FifoSource;
using asm88::testing::Harness;
using asm88::testing::HasMode;
using asm88::testing::ScratchDir;
using asm88::testing::TmuxPane;

// The source comes through a pipe, so that the program is surely running and
// owns the terminal when Ctrl-S is typed. Keys typed after it tell when the
// terminal has taken it: they stay for the shell. Lines " NOP" then follow.
void HoldAtTheStart(const ScratchDir& dir, const TmuxPane& pane, int lineCount) {
  ASSERT_TRUE(Eventually([&] { return HasMode(pane.Modes(), "-echo"); }))
      << pane.StartOutput() << pane.Modes();
  pane.Keys("C-s");
  pane.Keys("x Enter");
  ASSERT_TRUE(Eventually([&] { return pane.BytesTyped() == 2; }, 5)) << pane.BytesTyped();
  int source = -1;
  ASSERT_TRUE(Eventually([&] {
    source = ::open(dir.File("HOLD.ASM").c_str(), O_WRONLY | O_NONBLOCK);
    return source >= 0;
  })) << pane.Text();
  std::string lines;
  for (int n = 0; n < lineCount; ++n) lines += " NOP\r\n";
  ASSERT_EQ(::write(source, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  ::close(source);
}

TEST(RealTerminal, ShowsTheScreenModelAndCtrlSHoldsTheListingCtrlQGoesOnCtrlCBreaks) {
  if (!asm88::testing::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
  if (::access(ASM88_BINARY, X_OK) != 0) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;

  // Banner, header and a run-time error: the pane holds row for row what the model holds, but
  // for the time and date of the header.
  {
    ScratchDir dir;
    TmuxPane pane(dir.Path(), std::string(ASM88_BINARY) + " NONE");
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:"); }))
        << pane.StartOutput() << pane.Text();
    Harness model;
    {
      asm88::testing::CurrentFolder inside(model.Dir.Path());
      ASSERT_EQ(model.RunWith({"NONE"}), 2);
    }
    std::vector<std::string> rows = pane.Rows();
    ASSERT_EQ(rows.size(), 25u) << pane.Text();
    for (int row = 1; row <= 25; ++row) {
      std::string expected = model.Display.RowText(row);
      expected.erase(expected.find_last_not_of(' ') + 1);
      if (row == model.Display.CursorRow()) expected = "EXIT:2";
      if (expected.starts_with("ASSEMBLY OF  \"NONE.ASM\"  AT ")) {
        EXPECT_TRUE(rows[row - 1].starts_with("ASSEMBLY OF  \"NONE.ASM\"  AT ")) << rows[row - 1];
      } else {
        EXPECT_EQ(rows[row - 1], expected) << "row " << row;
      }
    }
    // The message stands out in high intensity, the rows before it do not.
    std::string shown;
    for (const std::string& row : pane.Rows(true)) shown += row + "\n";
    std::size_t message = shown.find("**** RUN-TIME ERROR 2:");
    ASSERT_NE(message, std::string::npos);
    std::size_t bold = shown.rfind("\x1b[1m", message);
    std::size_t reset = shown.rfind("\x1b[0m", message);
    ASSERT_NE(bold, std::string::npos) << shown;
    EXPECT_TRUE(reset == std::string::npos || reset < bold) << shown;
    EXPECT_NE(shown.find("\x1b[0m", message), std::string::npos);
    std::string modes = pane.Modes();
    EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
        << modes;
  }

  // Ctrl-S holds the listing (the terminal's own flow control stops its
  // output), and what is typed stays for the shell; Ctrl-Q lets it go on.
  {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.File("HOLD.ASM").c_str(), 0600), 0);
    TmuxPane pane(dir.Path(), std::string(ASM88_BINARY) + " HOLD");
    HoldAtTheStart(dir, pane, 6);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_FALSE(pane.Shows("0100:")) << pane.Text();
    EXPECT_FALSE(pane.Shows("EXIT:")) << pane.Text();

    pane.Keys("C-q");
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:0"); })) << pane.Text();
    EXPECT_TRUE(pane.Shows("0105:90              NOP")) << pane.Text();
    EXPECT_TRUE(pane.Shows("LENGTH:  6 bytes")) << pane.Text();
    EXPECT_EQ(pane.BytesTyped(), 2) << "the keys typed ahead are the shell's";
    std::string modes = pane.Modes();
    EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
        << modes;
  }

  // Ctrl-C while held, with more to show than the run keeps waiting for the
  // terminal: status 255, the dump keeps what was captured, no object file, and
  // the terminal as it was.
  {
    ScratchDir dir;
    ASSERT_EQ(::mkfifo(dir.File("HOLD.ASM").c_str(), 0600), 0);
    TmuxPane pane(dir.Path(), std::string(ASM88_BINARY) + " -O HOLD");
    HoldAtTheStart(dir, pane, 2000);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    pane.Keys("C-c");
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:"); })) << pane.Text();
    EXPECT_TRUE(pane.Shows("EXIT:255")) << pane.Text();
    EXPECT_EQ(dir.Read("HOLD.DMP").rfind("ASSEMBLY OF  \"HOLD.ASM\"  AT ", 0), 0u)
        << dir.Read("HOLD.DMP");
    EXPECT_FALSE(dir.Exists("HOLD.COM"));
    std::string modes = pane.Modes();
    EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
        << modes;
  }
}

class RealTerminalRun : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!asm88::testing::TmuxInstalled()) GTEST_SKIP() << "tmux is not installed";
    if (::access(ASM88_BINARY, X_OK) != 0) GTEST_SKIP() << "no asm88 binary at " << ASM88_BINARY;
  }
  ScratchDir Dir;
};

TEST_F(RealTerminalRun, AListingSentElsewhereLeavesTheTerminalToItsOtherReaders) {
  FifoSource source(Dir, "PIPED.ASM");
  ASSERT_TRUE(source.Made());
  TmuxPane pane(Dir.Path(), std::string(ASM88_BINARY) + " PIPED > listing.txt");
  ASSERT_TRUE(Eventually([&] { return source.TryOpen(); })) << pane.Text();
  // The program is running, its listing going to a file: the terminal keeps
  // its modes, and what is typed stays there for the next program.
  std::string modes = pane.Modes();
  EXPECT_TRUE(HasMode(modes, "icanon") && HasMode(modes, "echo") && HasMode(modes, "ixon"))
      << modes;
  pane.Keys("x Enter");
  ASSERT_TRUE(Eventually([&] { return pane.BytesTyped() == 2; }, 5)) << pane.BytesTyped();
  ASSERT_TRUE(source.Send(" NOP\r\n NOP\r\n"));
  source.Close();
  ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:0"); })) << pane.Text();
  EXPECT_EQ(pane.BytesTyped(), 2);
  EXPECT_NE(Dir.Read("listing.txt").find("0101:90              NOP"), std::string::npos)
      << Dir.Read("listing.txt");
}

TEST_F(RealTerminalRun, LinesFromASlowSourceShowAsTheyCome) {
  FifoSource source(Dir, "SLOW.ASM");
  ASSERT_TRUE(source.Made());
  TmuxPane pane(Dir.Path(), std::string(ASM88_BINARY) + " SLOW");
  ASSERT_TRUE(Eventually([&] { return source.TryOpen(); })) << pane.Text();
  // Far less than a write's worth: what waits shows at the first line end
  // after a moment has passed, here at the start of each next line.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(source.Send(" NOP\r\n"));
  EXPECT_TRUE(Eventually([&] { return pane.Shows("ASSEMBLY OF  \"SLOW.ASM\""); }, 5))
      << pane.Text();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(source.Send(" INC AX\r\n"));
  EXPECT_TRUE(Eventually([&] { return pane.Shows("0100:90              NOP"); }, 5)) << pane.Text();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  ASSERT_TRUE(source.Send(" NOP\r\n"));
  EXPECT_TRUE(Eventually([&] { return pane.Shows("0101:40              INC AX"); }, 5))
      << pane.Text();
  EXPECT_FALSE(pane.Shows("EXIT:"));
  source.Close();
  ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:0"); })) << pane.Text();
}

// Five labels: the table's first row holds four cells, the last one beyond
// column 60.
constexpr char LabelsSource[] =
    "NAMES    NOP\r\nFIRST    NOP\r\nSECOND   NOP\r\nTHIRD    NOP\r\nFOURTH   NOP\r\n";

TEST_F(RealTerminalRun, ANarrowTerminalCutsRowsCleanlyAndSaysSoAfterTheRun) {
  Dir.Write("LABELS.ASM", LabelsSource);
  Harness model;
  ASSERT_EQ(model.Assemble(LabelsSource, {}, "LABELS"), 0);
  std::string tableRow;
  for (const std::string& row : model.ScreenLines()) {
    if (row.rfind("NAMES    = ", 0) == 0) tableRow = row;
  }
  ASSERT_GT(tableRow.size(), 60u) << model.ScreenText();
  std::string cut = tableRow.substr(0, 60);
  cut.erase(cut.find_last_not_of(' ') + 1);
  const std::string notice = "asm88: the terminal has 60 columns, the listing 80: its rows we";

  {
    TmuxPane pane(Dir.Path(), std::string(ASM88_BINARY) + " -O LABELS", 60);
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:0"); })) << pane.Text();
    std::vector<std::string> rows = pane.Rows();
    EXPECT_NE(std::find(rows.begin(), rows.end(), cut), rows.end()) << "no row " << cut << " in\n"
                                                                    << pane.Text();
    // The notice stands after the summary, on the terminal alone.
    std::string text = pane.Text();
    EXPECT_LT(text.find("ERRORS:  0"), text.find(notice)) << text;
    std::string dump = Dir.Read("LABELS.DMP");
    EXPECT_NE(dump.find(tableRow + "\r\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("asm88:"), std::string::npos) << dump;
  }
  {
    TmuxPane pane(Dir.Path(), std::string(ASM88_BINARY) + " LABELS 2>errors.txt", 60);
    ASSERT_TRUE(Eventually([&] { return pane.Shows("EXIT:0"); })) << pane.Text();
    EXPECT_FALSE(pane.Shows("asm88:")) << pane.Text();
    EXPECT_EQ(Dir.Read("errors.txt"), "");
  }
}

}  // namespace
}  // namespace asm88
