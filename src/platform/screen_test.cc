#include "platform/screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "platform/run_stop.h"

namespace asm88 {
namespace {

std::string Trimmed(const Screen& screen, int row) {
  std::string text = screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Records the observer calls, and at a scroll what the model held just before.
struct Recorder : ScreenObserver {
  explicit Recorder(const Screen& screen) : Display(screen) {}
  const Screen& Display;
  std::vector<std::string> Calls;
  void Cleared() override { Calls.push_back("clear"); }
  void CursorRowChanged(int row) override { Calls.push_back("row " + std::to_string(row)); }
  void Scrolling() override {
    Screen::Damage last = Display.DamageOf(Display.Rows());
    Calls.push_back("scrolling, last row " + Trimmed(Display, Display.Rows()) + " damaged " +
                    std::to_string(last.From) + "-" + std::to_string(last.To));
  }
  void CarriageReturned() override { Calls.push_back("return"); }
  void Bell() override { Calls.push_back("bell"); }
  void Flush() override { Calls.push_back("flush"); }
};

TEST(ScreenModel, WritesWrapAfterColumn80AndScrollAtTheLastRow) {
  Screen screen(3);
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

void PrintTo(const ControlCase& c, std::ostream* out) {
  *out << "writes " << ::testing::PrintToString(c.Text);
}

class ScreenControlCodes : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ScreenControlCodes, ActOrAreStored) {
  const ControlCase& c = GetParam();
  Screen screen(3);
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
        ControlCase{
            "NulIsStored", std::string("a\0b", 3), 8, 2, {"", std::string("    a\0b", 7), ""}},
        ControlCase{"HighBytesAreStored", "\xb3\xff", 7, 2, {"", "    \xb3\xff", ""}},
        ControlCase{"EscapeIsStored", "\x1b[", 7, 2, {"", "    \x1b[", ""}}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(ScreenModel, KeepsTheAttributeOfEachCellAndReadsAnyCellBack) {
  Screen screen(25);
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
  Screen screen(5);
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
  EXPECT_EQ(Screen(1).Rows(), 2);
}

TEST(ScreenModel, TellsTheObserverWhatItCannotReadFromTheCells) {
  Screen screen(2);
  Recorder seen(screen);
  screen.SetObserver(&seen);
  screen.ClearScreen();
  screen.MoveCursor(79, 2);
  screen.MoveCursor(78, 2);  // the same row: nothing to tell
  screen.Write("xyz\x07\r");
  screen.MoveCursor(1, 1);
  screen.EndLine();
  screen.Flush();
  std::vector<std::string> expected = {
      "clear",  "row 2",  "scrolling, last row " + std::string(77, ' ') + "xyz damaged 78-80",
      "bell",   "return", "row 1",
      "return", "row 2",  "flush"};
  EXPECT_EQ(seen.Calls, expected);
}

// The damage of each row as "from-to", or "." for none.
std::string Damages(const Screen& screen) {
  std::string text;
  for (int row = 1; row <= screen.Rows(); ++row) {
    Screen::Damage damage = screen.DamageOf(row);
    if (!text.empty()) text += ' ';
    text += damage.From > damage.To ? "."
                                    : std::to_string(damage.From) + "-" + std::to_string(damage.To);
  }
  return text;
}

TEST(ScreenModel, DamageTellsWhichCellsWereWrittenAndMovesWithItsRow) {
  Screen screen(3);
  screen.ClearScreen();
  EXPECT_FALSE(screen.Damaged());
  screen.MoveCursor(3, 1);
  screen.Write("abc");
  screen.MoveCursor(10, 2);
  screen.Write(" ");  // a blank written is a change too
  screen.MoveCursor(1, 1);
  screen.Write("\x07\x08\r");  // codes that act change no cell
  EXPECT_TRUE(screen.Damaged());
  EXPECT_EQ(Damages(screen), "3-5 10-10 .");

  screen.ClearDamage();
  EXPECT_FALSE(screen.Damaged());
  EXPECT_EQ(Damages(screen), ". . .");
  screen.MoveCursor(5, 3);
  screen.Write("q\n");  // a scroll: row 3 moves up with its damage
  EXPECT_EQ(Trimmed(screen, 2), "    q");
  EXPECT_EQ(Damages(screen), ". 5-5 .");
  screen.ClearScreen();
  EXPECT_FALSE(screen.Damaged());
  EXPECT_EQ(Damages(screen), ". . .");
}

// A row trims to its last character that is not blank, however its cells were written: a
// character at a time, as a stretch, over text again, after a wrap or a clear.
TEST(ScreenModel, ARowTrimsToItsLastCharacterWhateverWroteIt) {
  struct Case {
    const char* What;
    void (*Write)(Screen&);
    std::string Row1;
  };
  const Case cases[] = {
      {"a stretch", [](Screen& s) { s.Write("AB CD  "); }, "AB CD"},
      {"characters one by one",
       [](Screen& s) {
         for (char c : std::string("xy z ")) s.WriteChar(static_cast<std::uint8_t>(c));
       },
       "xy z"},
      {"blanks written over the end of the text",
       [](Screen& s) {
         s.Write("ABCDEF");
         s.MoveCursor(3, 1);
         s.Write("    ");
       },
       "AB"},
      {"a backspace and a character over the last one",
       [](Screen& s) {
         s.Write("ABC");
         s.WriteChar(0x08);
         s.WriteChar(' ');
       },
       "AB"},
      {"text beyond the cursor's column, moved to",
       [](Screen& s) {
         s.MoveCursor(70, 1);
         s.Write("Q");
         s.MoveCursor(2, 1);
         s.Write("P");
       },
       " P" + std::string(67, ' ') + "Q"},
      {"a whole row, wrapped", [](Screen& s) { s.Write(std::string(81, 'w')); },
       std::string(80, 'w')},
      {"a clear after text",
       [](Screen& s) {
         s.Write("gone");
         s.ClearScreen();
         s.Write("ok");
       },
       "ok"},
  };
  for (const Case& c : cases) {
    Screen screen(3);
    screen.ClearScreen();
    c.Write(screen);
    EXPECT_EQ(screen.TrimmedRow(1), c.Row1) << c.What;
  }
}

// However often the rows have scrolled, each reads back what was written to it, whole or trimmed.
TEST(ScreenModel, RowsReadBackAfterAnyNumberOfScrolls) {
  for (int rows : {2, 3, 25}) {
    for (int lines : {rows - 1, rows, rows + 1, 3 * rows + 2}) {
      Screen screen(rows);
      screen.ClearScreen();
      for (int line = 1; line <= lines; ++line) {
        screen.Write("line " + std::to_string(line));
        screen.EndLine();
      }
      // The cursor stands on the row after the last line, and a mended row keeps its place.
      int last = std::min(lines, rows - 1);
      screen.MoveCursor(80, last);
      screen.Write("!");
      screen.MoveCursor(1, rows);
      for (int row = 1; row <= rows; ++row) {
        int line = lines - last + row;
        std::string expected = row <= last ? "line " + std::to_string(line) : "";
        if (row == last) expected += std::string(80 - expected.size() - 1, ' ') + "!";
        EXPECT_EQ(Trimmed(screen, row), expected)
            << rows << " rows, " << lines << " lines, row " << row;
        // As a listing file takes it, without the trailing blanks.
        EXPECT_EQ(screen.TrimmedRow(row), expected)
            << rows << " rows, " << lines << " lines, row " << row;
        EXPECT_EQ(screen.ReadScreenChar(1, row), row <= last ? 'l' : ' ');
      }
      EXPECT_EQ(screen.CursorRow(), rows);
    }
  }
}

struct BreakAfter : BreakCheck {
  int Left;
  explicit BreakAfter(int left) : Left(left) {}
  bool BreakRequested() override { return Left-- == 0; }
};

TEST(ScreenModel, ABreakShowsCaretCEndsTheLineAndStopsWith255) {
  Screen screen(25);
  screen.ClearScreen();
  // Asked once before each stretch of characters: the first passes, the second meets the break.
  BreakAfter breakKey(1);
  screen.SetBreakCheck(&breakKey);
  screen.Write("ABC");
  try {
    screen.Write("DEF");
    FAIL() << "no stop";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.ExitStatus, 255);
  }
  EXPECT_EQ(Trimmed(screen, 1), "ABC^C");
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 2);
  // The break was taken once.
  screen.Write("G");
  EXPECT_EQ(Trimmed(screen, 2), "G");
}

// A stretch ends with its row: a break waiting meets the text of the next row before it shows.
TEST(ScreenModel, ABreakIsAskedForEachRowOfALongWrite) {
  Screen screen(25);
  screen.ClearScreen();
  BreakAfter breakKey(2);  // columns 1 to 79, then column 80, which wraps
  screen.SetBreakCheck(&breakKey);
  EXPECT_THROW(screen.Write(std::string(100, 'x')), RunStop);
  EXPECT_EQ(Trimmed(screen, 1), std::string(80, 'x'));
  EXPECT_EQ(Trimmed(screen, 2), "^C");
}

// Against the plain count: the byte below the bound at every place of texts as long as two
// words and more, among bytes just at the bound and at the top of the range, which a word-wise
// test could take for smaller ones.
TEST(ScreenModel, LengthAtOrAboveStopsAtTheFirstByteBelowTheBound) {
  for (int bound : {0x01, 0x0E, 0x20, 0x80}) {
    for (int fill : {bound, bound + 1, 0x7F, 0x80, 0xFF}) {
      if (fill < bound || fill > 0xFF) continue;
      for (int below : {0, bound - 1}) {
        for (std::size_t length = 0; length <= 19; ++length) {
          for (std::size_t at = 0; at <= length; ++at) {
            std::string text(length, static_cast<char>(fill));
            if (at < length) text[at] = static_cast<char>(below);
            EXPECT_EQ(LengthAtOrAbove(text, static_cast<std::uint8_t>(bound)), at)
                << "bound " << bound << ", fill " << fill << ", " << below << " at " << at << " of "
                << length;
          }
        }
      }
    }
  }
  EXPECT_EQ(LengthAtOrAbove("\x20\x1F\x7F\x80\xFF\x0E\x0D", 0x0E), 6u);
}

// Counts the questions and never has a break.
struct CountingBreaks : BreakCheck {
  int Asked = 0;
  bool BreakRequested() override {
    ++Asked;
    return false;
  }
};

// Text known to hold no code that acts goes in as Write would put it: the same cells and
// attributes, cursor, damage, wraps and scrolls, and the break asked as often.
TEST(ScreenModel, PrintableTextIsStoredAsWriteStoresIt) {
  struct Case {
    int Column;
    std::string Text;
  };
  const Case cases[] = {
      {1, ""},
      {1, "abc"},
      {40, std::string(40, 'r')},
      {79, "xy"},
      {80, "z"},
      {5, std::string(81, 'w')},
      {1, std::string(250, 'l') + "\x7F\xFF"},
  };
  for (const Case& c : cases) {
    Screen written(3);
    Screen copied(3);
    CountingBreaks writtenBreaks;
    CountingBreaks copiedBreaks;
    Recorder writtenCalls(written);
    Recorder copiedCalls(copied);
    for (auto [screen, breaks, calls] : {std::tuple{&written, &writtenBreaks, &writtenCalls},
                                         std::tuple{&copied, &copiedBreaks, &copiedCalls}}) {
      screen->ClearScreen();
      screen->Write("before");
      screen->MoveCursor(c.Column, 2);
      screen->HighIntensity();
      screen->SetBreakCheck(breaks);
      screen->SetObserver(calls);
    }
    written.Write(c.Text);
    copied.WritePrintable(c.Text);
    const std::string what = std::to_string(c.Column) + ": " + c.Text;
    for (int row = 1; row <= 3; ++row) {
      for (int column = 1; column <= Screen::Columns; ++column)
        EXPECT_EQ(copied.CellAt(column, row), written.CellAt(column, row)) << what;
      EXPECT_EQ(copied.RowWrapped(row), written.RowWrapped(row)) << what;
      EXPECT_EQ(copied.TrimmedRow(row), written.TrimmedRow(row)) << what;
    }
    EXPECT_EQ(Damages(copied), Damages(written)) << what;
    EXPECT_EQ(copied.CursorColumn(), written.CursorColumn()) << what;
    EXPECT_EQ(copied.CursorRow(), written.CursorRow()) << what;
    EXPECT_EQ(copiedBreaks.Asked, writtenBreaks.Asked) << what;
    EXPECT_EQ(copiedCalls.Calls, writtenCalls.Calls) << what;
  }
}

// A break that comes with the cursor back in a finished row (after a line's bytes, the source
// text beyond) leaves the row as it was and shows on the next.
TEST(ScreenModel, ABreakInsideAFinishedRowShowsOnARowOfItsOwn) {
  Screen screen(25);
  screen.ClearScreen();
  screen.Write("0101:                NOP");
  screen.MoveCursor(6, 1);
  BreakAfter breakKey(1);
  screen.SetBreakCheck(&breakKey);
  screen.Write("90");
  EXPECT_THROW(screen.Write("CC"), RunStop);
  EXPECT_EQ(Trimmed(screen, 1), "0101:90              NOP");
  EXPECT_EQ(Trimmed(screen, 2), "^C");
  EXPECT_EQ(screen.CursorRow(), 3);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

}  // namespace
}  // namespace asm88
