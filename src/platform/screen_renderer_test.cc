#include "platform/screen_renderer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/signals.h"
#include "support/fakes.h"
#include "support/mini_terminal.h"

namespace asm88 {
namespace {

// An unnamed file to render into, read back whole.
class OutputCapture {
 public:
  OutputCapture() : File(std::tmpfile()) {}
  ~OutputCapture() { std::fclose(File); }
  // The renderers write to this descriptor directly, past the FILE's own buffer, so there is
  // nothing to flush on the stdio side.
  int Fd() const { return fileno(File); }
  // Reads through the descriptor the renderer writes to, so both share one file offset. Reading to
  // the end leaves the offset there and the next write appends; a background write running
  // meanwhile would land in the wrong place, hence a flush or drain must come first.
  std::string Text() const {
    std::string text;
    char buffer[4096];
    ::lseek(Fd(), 0, SEEK_SET);
    for (ssize_t n; (n = ::read(Fd(), buffer, sizeof buffer)) > 0;) {
      text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
  }

 private:
  std::FILE* File;
};

struct PlainScreen {
  explicit PlainScreen(int rows) : Display(rows), Renderer(Display, Out.Fd(), Time) {
    Display.SetObserver(&Renderer);
    Display.ClearScreen();
  }
  OutputCapture Out;
  ManualClock Time;
  Screen Display;
  PlainRenderer Renderer;
};

// A screen rendered live into a file, with time that moves only when told.
struct LiveScreen {
  explicit LiveScreen(TerminalTraits traits = {}) : Renderer(Display, Out.Fd(), Time, traits) {
    Display.SetObserver(&Renderer);
    Display.ClearScreen();
  }
  OutputCapture Out;
  ManualClock Time;
  Screen Display{25};
  TerminalRenderer Renderer;
};

TEST(PlainRenderer, WritesEachRowOnceWhenTheCursorLeavesIt) {
  PlainScreen plain(25);
  Screen& screen = plain.Display;
  screen.Write("first   ");
  screen.EndLine();
  screen.Flush();
  EXPECT_EQ(plain.Out.Text(), "first\n");

  // A row rewritten in place (the fast mode's running counter) shows once, as
  // it was last shown; the row being written is not out yet.
  for (const char* counter : {"0100:", "0101:", "0102:"}) {
    screen.CarriageReturn();
    screen.Write(counter);
    screen.Flush();
  }
  EXPECT_EQ(plain.Out.Text(), "first\n");
  screen.MoveCursor(7, screen.CursorRow());
  screen.Write("x");
  screen.EndLine();
  screen.EndLine();
  // A row left by a wrap goes on in the next: a line longer than the screen is one line, with
  // the blank in its column 80; one of 80 columns has no empty row after it.
  std::string wrapped = std::string(79, 'w') + " tail";
  screen.Write(wrapped);
  screen.EndLine();
  screen.Write(std::string(80, 'e'));
  screen.EndLine();
  screen.Write("last");
  screen.Flush();
  std::string before = "first\n0102: x\n\n";
  EXPECT_EQ(plain.Out.Text(), before + wrapped + "\n" + std::string(80, 'e') + "\n");
  plain.Renderer.Finish();
  EXPECT_EQ(plain.Out.Text(), before + wrapped + "\n" + std::string(80, 'e') + "\nlast\n");
  plain.Renderer.Finish();
  EXPECT_EQ(plain.Out.Text(), before + wrapped + "\n" + std::string(80, 'e') + "\nlast\n");
}

TEST(PlainRenderer, ALastLineThatWrapsEndsWithItsLineEnd) {
  for (int length : {80, 85}) {
    PlainScreen plain(25);
    plain.Display.Write(std::string(length, 'x'));
    plain.Renderer.Finish();
    EXPECT_EQ(plain.Out.Text(), std::string(length, 'x') + "\n") << length;
  }
}

TEST(PlainRenderer, ScrollingLosesNoRowAndRowsAboveAreNotWrittenTwice) {
  PlainScreen plain(3);
  Screen& screen = plain.Display;
  std::string expected;
  for (int n = 1; n <= 7; ++n) {
    screen.Write("line " + std::to_string(n));
    screen.EndLine();
    expected += "line " + std::to_string(n) + "\n";
  }
  // Going back up to mend a row already written does not repeat it.
  screen.MoveCursor(1, 1);
  screen.Write("MENDED");
  screen.MoveCursor(1, 3);
  screen.Write("last");
  plain.Renderer.Finish();
  EXPECT_EQ(plain.Out.Text(), expected + "last\n");
}

TEST(PlainRenderer, AnEmptyLastRowIsNotWrittenAndBytesPassAsStored) {
  PlainScreen plain(25);
  Screen& screen = plain.Display;
  screen.Write("tab\there \xb3\x1a");
  screen.EndLine();
  plain.Renderer.Finish();
  EXPECT_EQ(plain.Out.Text(), "tab\there \xb3\x1a\n");
}

// With TellsItsWidth false the renderer is told a width of 0, while the emulated terminal keeps
// its real Width.
struct TerminalShape {
  int Width;
  bool Onlcr;
  bool Background = false;
  bool TellsItsWidth = true;
};

// The test framework finds this overload by the argument's type and uses it to describe a failing
// case.
void PrintTo(const TerminalShape& shape, std::ostream* out) {
  *out << shape.Width << " columns" << (shape.Onlcr ? ", CR LF" : ", bare line feed")
       << (shape.Background ? ", in the background" : "")
       << (shape.TellsItsWidth ? "" : ", width untold");
}

class TerminalRendererReplay : public ::testing::TestWithParam<TerminalShape> {};

// The listing's own moves: lines ended, a counter rewritten in place, bytes and
// a marker written back into a row, attributes, a wrap, scrolling, odd codes.
// `check` compares the terminal with the model, before and after scrolling.
void DriveLikeAListing(Screen& screen, const std::function<void()>& check) {
  screen.ClearScreen();
  screen.EndLine();
  screen.Write("   8088 ASSEMBLER");
  screen.EndLine();
  screen.HighIntensity();
  screen.Write("COMMAND LINE FORMAT IS:");
  screen.EndLine();
  screen.NormalIntensity();
  check();
  screen.Write(std::string(85, 'h'));  // wraps
  screen.EndLine();
  check();
  for (int line = 0; line < 40; ++line) {
    if (line == 3 || line == 5) check();
    screen.Write("01" + std::to_string(10 + line) + ":");
    screen.Write(std::string(15, ' '));
    screen.Write(" NOP ; comment");
    screen.MoveCursor(6, screen.CursorRow());
    screen.Write("90");
    if (line % 7 == 3) {
      screen.MoveCursor(5, screen.CursorRow());
      screen.HighIntensity();
      screen.Write("*");
      screen.LowIntensity();
    }
    screen.NormalIntensity();
    screen.EndLine();
  }
  for (const char* counter : {"0200:", "0201:", "0202:"}) {
    screen.CarriageReturn();
    screen.Write(counter);
  }
  check();
  screen.Write(std::string_view("\t\xb3\x1b\x00\x7f\xe1\x07 end\x08\x08X", 14));
  check();
  screen.MoveCursor(70, screen.Rows());
  screen.Write(std::string(15, 'q'));  // wraps on the last row, so scrolls
  screen.MoveCursor(3, screen.Rows() - 4);
  screen.Write("up");
  check();
  // Blanks over text must reach the terminal; blanks on a blank row need not.
  screen.MoveCursor(1, screen.Rows() - 4);
  screen.Write("   ");
  screen.MoveCursor(20, 2);
  screen.Write(std::string(30, ' ') + "x" + std::string(30, ' '));
  check();
  screen.MoveCursor(40, screen.Rows() - 1);
}

TEST_P(TerminalRendererReplay, TheTerminalShowsWhatTheModelHolds) {
  const TerminalShape shape = GetParam();
  const int rows = 12;
  OutputCapture out;
  ManualClock time;
  Screen screen(rows);
  const int told = shape.TellsItsWidth ? shape.Width : 0;
  TerminalRenderer renderer(screen, out.Fd(), time, {told, false, shape.Onlcr}, shape.Background);
  screen.SetObserver(&renderer);
  testing::MiniTerminal terminal(shape.Width, rows, shape.Onlcr);
  std::size_t fed = 0;
  int checks = 0;
  auto compare = [&] {
    ++checks;
    std::string text = out.Text();
    ASSERT_TRUE(terminal.Feed(std::string_view(text).substr(fed))) << terminal.Fault;
    fed = text.size();
    EXPECT_EQ(terminal.Mismatch(screen), "") << "check " << checks;
  };
  DriveLikeAListing(screen, [&] {
    screen.Flush();
    compare();
  });
  renderer.Finish();
  compare();
  EXPECT_EQ(terminal.Bells, 1);
  // Line wrap is switched off only where rows would break, and back on at the
  // end; the way out leaves normal text.
  bool narrow = told < Screen::Columns;
  EXPECT_EQ(out.Text().starts_with("\x1b[?7l"), narrow);
  EXPECT_EQ(out.Text().find("\x1b[?7l", 1), std::string::npos);
  EXPECT_TRUE(out.Text().ends_with(narrow ? "\x1b[0m\x1b[?7h" : "\x1b[0m"));
  EXPECT_TRUE(terminal.AutoWrap);
}

INSTANTIATE_TEST_SUITE_P(Shapes, TerminalRendererReplay,
                         ::testing::Values(TerminalShape{80, true}, TerminalShape{80, false},
                                           TerminalShape{132, true}, TerminalShape{132, false},
                                           TerminalShape{60, true},
                                           TerminalShape{80, true, false, false},
                                           TerminalShape{80, true, true}),
                         [](const auto& testCase) {
                           // Test names must be unique and free of punctuation. Three shapes start
                           // with "80Onlcr", so the suffixes for background and untold width keep
                           // them apart.
                           const TerminalShape& shape = testCase.param;
                           return std::to_string(shape.Width) +
                                  (shape.Onlcr ? "Onlcr" : "BareLineFeed") +
                                  (shape.Background ? "InTheBackground" : "") +
                                  (shape.TellsItsWidth ? "" : "WidthUntold");
                         });

TEST(TerminalRenderer, WritesOnlyAtFlushPointsOrWhenMuchIsWaiting) {
  LiveScreen live;
  Screen& screen = live.Display;
  OutputCapture& out = live.Out;
  screen.Write("held back");
  EXPECT_EQ(out.Text(), "");
  screen.Flush();
  std::string flushed = out.Text();
  EXPECT_NE(flushed.find("held back"), std::string::npos);
  for (int line = 0; line < 1000; ++line) {
    screen.Write("0100:90              NOP");
    screen.EndLine();
  }
  // A long run without a pause still reaches the terminal as it goes.
  EXPECT_GT(out.Text().size(), flushed.size() + 10000);
}

// One listing line as the pass writes it: the location, blanks, the source
// from column 21, then the bytes put in from column 6 and perhaps a marker.
void WriteListingLine(Screen& screen, int line, bool marked) {
  screen.EndLine();
  screen.Write("01" + std::to_string(10 + line) + ":");
  screen.Write(std::string(15, ' '));
  screen.Write("MOV  AX,%LABEL       ; comment " + std::to_string(line));
  if (marked) {
    screen.MoveCursor(5, screen.CursorRow());
    screen.HighIntensity();
    screen.Write("*");
    screen.LowIntensity();
  }
  screen.MoveCursor(6, screen.CursorRow());
  screen.Write("B80001");
  screen.NormalIntensity();
}

TEST(TerminalRenderer, AnOrdinaryListingRowGoesOutAsItsTextAndALineEnd) {
  for (bool lineFeedReturns : {true, false}) {
    LiveScreen live({80, false, lineFeedReturns});
    Screen& screen = live.Display;
    OutputCapture& out = live.Out;
    for (int line = 0; line < 30; ++line) WriteListingLine(screen, line, false);
    screen.Flush();
    std::size_t start = out.Text().size();
    std::string expected;
    const std::string end = lineFeedReturns ? "\n" : "\r\n";
    for (int line = 30; line < 60; ++line) {
      WriteListingLine(screen, line, line == 40);
      expected += end + screen.RowText(screen.CursorRow()).substr(0, 53);
    }
    screen.EndLine();
    screen.Flush();
    expected += end;
    std::string stream = out.Text().substr(start);
    // The marked line alone brings attributes: high for the "*", low after it,
    // normal again before the text that follows the blanks.
    std::size_t marked = expected.find("0150*");
    ASSERT_NE(marked, std::string::npos);
    expected.replace(marked, 5, "0150\x1b[0;1m*\x1b[0;2m");
    expected.insert(expected.find("MOV", marked), "\x1b[0m");
    EXPECT_EQ(stream, expected) << (lineFeedReturns ? "onlcr" : "bare line feed");
  }
}

TEST(TerminalRenderer, OutputWaitingSomeFortyMillisecondsGoesOutAtTheNextLineEnd) {
  LiveScreen live;
  Screen& screen = live.Display;
  OutputCapture& out = live.Out;
  ManualClock& time = live.Time;
  screen.Write("banner");
  time.Advance(39000);
  screen.EndLine();
  EXPECT_EQ(out.Text(), "") << "a fast run writes in large pieces";
  time.Advance(1000);
  screen.Write("0100:90");  // the line in progress goes too, without a line end
  EXPECT_EQ(out.Text(), "");
  screen.CarriageReturn();
  EXPECT_NE(out.Text().find("banner\r\n0100:90\r"), std::string::npos) << out.Text();
  std::size_t written = out.Text().size();
  // The clock starts again with that write.
  time.Advance(30000);
  screen.EndLine();
  screen.Write("0101:90");
  screen.EndLine();
  EXPECT_EQ(out.Text().size(), written);
  time.Advance(10000);
  screen.EndLine();
  EXPECT_NE(out.Text().find("0101:90", written), std::string::npos);
}

TEST(PlainRenderer, RowsWaitingSomeFortyMillisecondsGoOutAtTheNextLineEnd) {
  PlainScreen plain(25);
  plain.Display.Write("first");
  plain.Time.Advance(39000);
  plain.Display.EndLine();
  EXPECT_EQ(plain.Out.Text(), "");
  plain.Time.Advance(1000);
  plain.Display.Write("second");
  plain.Display.EndLine();
  EXPECT_EQ(plain.Out.Text(), "first\nsecond\n");
}

TEST(BackgroundWriter, WritesEveryChunkWholeAndInOrder) {
  OutputCapture out;
  std::string expected;
  {
    BackgroundWriter writer(out.Fd(), false);
    for (int n = 0; n < 200; ++n) {
      // The lengths climb in steps of 37 and start over past 5,000, so short and long chunks
      // follow each other.
      std::string chunk = "chunk " + std::to_string(n) + std::string(n * 37 % 5000, '.') + "\n";
      expected += chunk;
      writer.Hand(chunk);
      EXPECT_TRUE(chunk.empty());
    }
    // Needed before the file is read, as reading moves the offset that the writer's thread uses.
    writer.Drain();
    EXPECT_EQ(out.Text(), expected);
    std::string last = "last\n";
    // Not drained on purpose: leaving the scope must write it.
    writer.Hand(last);
  }
  EXPECT_EQ(out.Text(), expected + "last\n") << "the writer's end waits for what it was handed";
}

TEST(BackgroundWriter, AnOutputThatIsGoneDropsTheRestWithoutHanging) {
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  BackgroundWriter writer(ends[1], false);
  for (int n = 0; n < 3; ++n) {
    // More than a pipe usually holds, so a writer that waited for room would never return.
    std::string chunk(100000, 'x');
    writer.Hand(chunk);
  }
  writer.Drain();
  ::close(ends[1]);
}

// A terminal that takes nothing (a stopped terminal, a frozen session): its other side is never
// read, unless a wait that should end by itself does not, after long enough to fail the test.
class StoppedTerminal {
 public:
  StoppedTerminal() {
    EXPECT_EQ(::openpty(&Master, &Slave, nullptr, nullptr, nullptr), 0);
    Own = OpenOwnDescription(Slave, O_WRONLY | O_NONBLOCK);
    Rescue = std::thread([this] {
      for (int n = 0; n < 1000 && !Done; ++n) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
      char bytes[4096];
      while (!Done) {
        if (::read(Master, bytes, sizeof bytes) > 0) Rescued = true;
      }
    });
  }
  ~StoppedTerminal() {
    Done = true;
    ::close(Own);
    ::close(Slave);
    Rescue.join();
    ::close(Master);
  }
  int Own = -1;
  std::atomic<bool> Rescued = false;

 private:
  int Master = -1;
  int Slave = -1;
  std::atomic<bool> Done = false;
  std::thread Rescue;
};

TEST(BackgroundWriter, AStoppedTerminalHoldsItOnlyUntilASecondAfterARequest) {
  SignalHandlers handlers;
  SignalBreak requests;
  StoppedTerminal terminal;
  ASSERT_GE(terminal.Own, 0);
  {
    BackgroundWriter writer(terminal.Own, false);
    std::string chunk(65536, 'x');
    writer.Hand(chunk);  // the writer waits for the terminal with it
    std::thread sender([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ::kill(::getpid(), SIGTERM);
    });
    chunk.assign(100, 'y');
    writer.Hand(chunk);  // waits for the first, until the request's second is over
    sender.join();
    EXPECT_TRUE(chunk.empty());
    EXPECT_FALSE(terminal.Rescued) << "the wait held on after the request";
    chunk.assign(100, 'z');
    writer.Hand(chunk);  // dropped at once from now on
    writer.Drain();
    EXPECT_EQ(writer.Failure(), 0) << "a listing given up is no failed output";
  }
  EXPECT_FALSE(terminal.Rescued) << "the writer's end waited for the terminal";
  EXPECT_TRUE(requests.BreakRequested());
}

class StalledOutput : public ::testing::TestWithParam<bool> {};

// An output that takes nothing for a while (a terminal held by Ctrl-S) is told of once, so that
// the dump can be put on disk while the listing is held; the wait then goes on.
TEST_P(StalledOutput, IsToldOfOnceAndTheWaitGoesOn) {
  const bool background = GetParam();
  SignalHandlers handlers;
  SignalBreak requests;
  StoppedTerminal terminal;
  ASSERT_GE(terminal.Own, 0);
  ManualClock time;
  int told = 0;
  {
    OutputBuffer out(terminal.Own, time, false, background);
    // Told while nothing else would end the wait: the request that then bounds it comes from here.
    out.Stalled = [&] {
      ++told;
      std::raise(SIGTERM);
    };
    for (int n = 0; n < 3; ++n) {
      out.Text = std::string(65536, 'x');
      out.WriteOut();
    }
    out.Drain();
  }
  EXPECT_FALSE(terminal.Rescued) << "never told, the wait held on";
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(requests.BreakRequested());
}

INSTANTIATE_TEST_SUITE_P(Writers, StalledOutput, ::testing::Values(false, true),
                         [](const auto& testCase) {
                           return std::string(testCase.param ? "FromTheWriterThread"
                                                             : "FromTheRunsThread");
                         });

struct OutputFailureCase {
  const char* Name;
  bool Background;
  bool ClosedPipe;  // else /dev/full
  int Failure;
};

void PrintTo(const OutputFailureCase& c, std::ostream* out) { *out << c.Name; }

class OutputFailure : public ::testing::TestWithParam<OutputFailureCase> {};

TEST_P(OutputFailure, IsKeptAndTheRestDropped) {
  const OutputFailureCase& c = GetParam();
  // With SIGPIPE ignored, a write to the closed pipe returns EPIPE.
  SignalHandlers handlers;  // a closed pipe is no signal that ends the program
  int fd = -1;
  int ends[2] = {-1, -1};
  if (c.ClosedPipe) {
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    fd = ends[1];
  } else {
    // Opening this device succeeds, but writes to it fail with ENOSPC.
    fd = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
  }
  ManualClock time;
  {
    // The inner scope ends the buffer, and with it any writer thread, before the descriptor is
    // closed.
    OutputBuffer out(fd, time, false, c.Background);
    EXPECT_EQ(out.Failure(), 0);
    // The first round meets the error; the later ones show that it is kept and that new text is
    // dropped. Draining makes a failure in the writer's thread known before it is asked for.
    for (int n = 0; n < 3; ++n) {
      out.Text = "listing\n";
      out.Drain();
      EXPECT_TRUE(out.Text.empty());
      EXPECT_EQ(out.Failure(), c.Failure);
    }
  }
  ::close(fd);
}

INSTANTIATE_TEST_SUITE_P(
    Outputs, OutputFailure,
    ::testing::Values(OutputFailureCase{"FullDevice", false, false, ENOSPC},
                      OutputFailureCase{"FullDeviceFromTheWriterThread", true, false, ENOSPC},
                      OutputFailureCase{"ClosedPipe", false, true, EPIPE},
                      OutputFailureCase{"ClosedPipeFromTheWriterThread", true, true, EPIPE}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(OutputBuffer, ARequestToEndTheRunBoundsTheWaitForAFullPipeAndTheTextIsKept) {
  SignalHandlers handlers;
  SignalBreak requests;
  int ends[2];
  ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  char block[4096] = {};
  while (::write(ends[1], block, sizeof block) > 0) {
  }
  ::fcntl(ends[1], F_SETFL, 0);
  ManualClock time;
  OutputBuffer out(ends[1], time);
  out.Text = std::string(5000, 'x');
  ASSERT_EQ(std::raise(SIGTERM), 0);
  out.WriteOut();
  EXPECT_EQ(out.Text.size(), 5000u) << "written despite the full pipe";
  // Once the pipe has room, the text goes out whole.
  ASSERT_TRUE(requests.BreakRequested());
  std::string read(16384, '\0');
  ASSERT_EQ(::read(ends[0], read.data(), read.size()), 16384);
  out.WriteOut();
  EXPECT_TRUE(out.Text.empty());
  EXPECT_EQ(out.Failure(), 0);
  ::close(ends[0]);
  ::close(ends[1]);
}

TEST(TerminalRenderer, ShowsThePcCharacterSet) {
  struct Case {
    std::uint8_t Code;
    const char* Glyph;
  };
  // The codes 09h, 1Ah and 1Bh must appear as pictures: sent raw, a tab or an escape would act on
  // the terminal instead of filling one column.
  for (Case c :
       {Case{'A', "A"}, Case{0x00, " "}, Case{0x09, "\u25CB"}, Case{0x1A, "\u2192"},
        Case{0x1B, "\u2190"}, Case{0x7F, "\u2302"}, Case{0x80, "\u00C7"}, Case{0xB3, "\u2502"},
        Case{0xDB, "\u2588"}, Case{0xE1, "\u00DF"}, Case{0xFF, "\u00A0"}}) {
    std::string glyph;
    AppendGlyph(glyph, c.Code);
    // The cast makes a failure show the code as a number instead of a character.
    EXPECT_EQ(glyph, c.Glyph) << int(c.Code);
  }
}

}  // namespace
}  // namespace asm88
