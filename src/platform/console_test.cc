#include "platform/console.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/run_stop.h"

namespace asm88 {
namespace {

std::string Trimmed(const Console& screen, int row) {
  std::string text = screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Records the observer calls, to check that a terminal is told of every change.
struct Recorder : ScreenObserver {
  std::vector<std::string> Calls;
  void Cleared() override { Calls.push_back("clear"); }
  void CellWritten(int column, int row, Cell cell) override {
    Calls.push_back("cell " + std::to_string(column) + "," + std::to_string(row) + " " +
                    static_cast<char>(cell.Char));
  }
  void CursorMoved(int column, int row) override {
    Calls.push_back("at " + std::to_string(column) + "," + std::to_string(row));
  }
  void Scrolled() override { Calls.push_back("scroll"); }
  void Bell() override { Calls.push_back("bell"); }
  void Flush() override { Calls.push_back("flush"); }
};

TEST(ScreenModel, WritesWrapAfterColumn80AndScrollAtTheLastRow) {
  Console screen(3);
  screen.ClearScreen();
  screen.Write(std::string(79, 'a'));
  EXPECT_EQ(screen.CursorColumn(), 80);
  screen.Write("bc");
  EXPECT_EQ(screen.ReadScreenChar(80, 1), 'b');
  EXPECT_EQ(screen.ReadScreenChar(1, 2), 'c');
  EXPECT_EQ(screen.CursorColumn(), 2);
  EXPECT_EQ(screen.CursorRow(), 2);

  // Filling the last row to column 80 wraps into a scroll: the top row is
  // lost, the new last row is blank and the cursor stays on it.
  screen.MoveCursor(1, 3);
  screen.Write(std::string(80, 'z'));
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(Trimmed(screen, 1), "c");
  EXPECT_EQ(Trimmed(screen, 2), std::string(80, 'z'));
  EXPECT_EQ(Trimmed(screen, 3), "");
  EXPECT_EQ(screen.Rows(), 3);
}

struct ControlCase {
  const char* Name;
  std::string Text;  // written from column 5 of row 2 on a blank 3-row screen
  int Column;
  int Row;
  std::vector<std::string> Rows;  // expected rows 1 to 3, trailing blanks dropped
};

class ScreenControlCodes : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ScreenControlCodes, ActOrAreStored) {
  const ControlCase& c = GetParam();
  Console screen(3);
  screen.ClearScreen();
  screen.MoveCursor(5, 2);
  screen.Write(c.Text);
  EXPECT_EQ(screen.CursorColumn(), c.Column);
  EXPECT_EQ(screen.CursorRow(), c.Row);
  for (int row = 1; row <= 3; ++row) EXPECT_EQ(Trimmed(screen, row), c.Rows[row - 1]) << row;
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ScreenControlCodes,
    ::testing::Values(
        ControlCase{"BellChangesNoCell", "ab\x07", 7, 2, {"", "    ab", ""}},
        ControlCase{"BackspaceMovesLeft", "ab\x08X", 7, 2, {"", "    aX", ""}},
        ControlCase{"BackspaceStopsAtColumn1", "\r\x08\x08X", 2, 2, {"", "X", ""}},
        ControlCase{"LineFeedKeepsTheColumn", "ab\nc", 8, 3, {"", "    ab", "      c"}},
        ControlCase{"LineFeedScrollsAtTheLastRow", "a\n\nb", 7, 3, {"    a", "", "     b"}},
        ControlCase{"CarriageReturnGoesToColumn1", "abc\rX", 2, 2, {"", "X   abc", ""}},
        ControlCase{"EndLineIsCrThenLf", "ab\r\nc", 2, 3, {"", "    ab", "c"}},
        ControlCase{"TabIsStored", "a\tb", 8, 2, {"", "    a\tb", ""}},
        ControlCase{"EndOfFileMarkIsStored", "\x1a", 6, 2, {"", "    \x1a", ""}},
        ControlCase{"NulIsStored", std::string("a\0b", 3), 8, 2, {"", std::string("    a\0b", 7), ""}},
        ControlCase{"HighBytesAreStored", "\xb3\xff", 7, 2, {"", "    \xb3\xff", ""}},
        ControlCase{"EscapeIsStored", "\x1b[", 7, 2, {"", "    \x1b[", ""}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(ScreenModel, KeepsTheAttributeOfEachCellAndReadsAnyCellBack) {
  Console screen(25);
  screen.ClearScreen();
  screen.Write("n");
  screen.HighIntensity();
  screen.Write("h");
  screen.LowIntensity();
  screen.Write("l");
  screen.NormalIntensity();
  screen.Write("n");
  EXPECT_EQ(screen.CellAt(1, 1), (Cell{'n', Intensity::Normal}));
  EXPECT_EQ(screen.CellAt(2, 1), (Cell{'h', Intensity::High}));
  EXPECT_EQ(screen.CellAt(3, 1), (Cell{'l', Intensity::Low}));
  EXPECT_EQ(screen.CellAt(4, 1), (Cell{'n', Intensity::Normal}));

  screen.MoveCursor(80, 25);
  screen.HighIntensity();
  screen.WriteChar('Q');  // the bottom right corner, then a scroll
  EXPECT_EQ(screen.ReadScreenChar(80, 24), 'Q');
  EXPECT_EQ(screen.CellAt(80, 24).Attr, Intensity::High);
  EXPECT_EQ(screen.ReadScreenChar(80, 25), ' ');
  EXPECT_EQ(screen.ReadScreenChar(2, 1), ' ');  // row 1 scrolled away

  // Outside the screen there is nothing but blanks, and nothing is disturbed.
  EXPECT_EQ(screen.ReadScreenChar(0, 1), ' ');
  EXPECT_EQ(screen.ReadScreenChar(81, 1), ' ');
  EXPECT_EQ(screen.ReadScreenChar(1, 26), ' ');
  EXPECT_EQ(screen.RowText(0), std::string(80, ' '));
  EXPECT_EQ(screen.RowText(24).size(), 80u);

  screen.ClearScreen();
  EXPECT_EQ(screen.CellAt(80, 24), Cell{});
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
}

TEST(ScreenModel, MoveCursorStaysOnTheScreenAndDecimalsHaveNoPadding) {
  Console screen(5);
  screen.MoveCursor(0, 9);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 5);
  screen.MoveCursor(200, -3);
  EXPECT_EQ(screen.CursorColumn(), 80);
  EXPECT_EQ(screen.CursorRow(), 1);
  screen.MoveCursor(1, 2);
  screen.WriteDecimal(0);
  screen.Write(" ");
  screen.WriteDecimal(1989);
  screen.Write(" ");
  screen.WriteDecimal(4294967295UL);
  EXPECT_EQ(Trimmed(screen, 2), "0 1989 4294967295");
  EXPECT_EQ(Console(1).Rows(), 2);
}

TEST(ScreenModel, TellsTheObserverOfEveryChange) {
  Console screen(2);
  Recorder seen;
  screen.SetObserver(&seen);
  screen.ClearScreen();
  screen.MoveCursor(80, 2);
  screen.Write("x\x07");
  screen.Flush();
  std::vector<std::string> expected = {"clear",   "at 1,1", "at 80,2", "cell 80,2 x",
                                       "scroll",  "at 1,2", "bell",    "flush"};
  EXPECT_EQ(seen.Calls, expected);
}

struct BreakAfter : BreakCheck {
  int Left;
  explicit BreakAfter(int left) : Left(left) {}
  bool BreakRequested() override { return Left-- == 0; }
};

TEST(ScreenModel, ABreakShowsCaretCEndsTheLineAndStopsWith255) {
  Console screen(25);
  screen.ClearScreen();
  BreakAfter breakKey(3);  // three characters pass, the fourth meets the break
  screen.SetBreakCheck(&breakKey);
  try {
    screen.Write("ABCDEF");
    FAIL() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.ExitStatus, 255);
  }
  EXPECT_EQ(Trimmed(screen, 1), "ABC^C");
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 2);
  // Asked once per character, and the break was taken once.
  screen.Write("G");
  EXPECT_EQ(Trimmed(screen, 2), "G");
}

}  // namespace
}  // namespace asm88
