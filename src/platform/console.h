#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace asm88 {

enum class Intensity : std::uint8_t { Normal, High, Low };

struct Cell {
  std::uint8_t Char = ' ';
  Intensity Attr = Intensity::Normal;
  bool operator==(const Cell&) const = default;
};

// Told of every change of the screen model, so that a terminal can follow it.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  virtual void Cleared() {}
  virtual void CellWritten(int column, int row, Cell cell) { (void)column; (void)row; (void)cell; }
  virtual void CursorMoved(int column, int row) { (void)column; (void)row; }
  virtual void Scrolled() {}  // every row moved up by one; the last row is blank
  virtual void Bell() {}
  virtual void Flush() {}  // the program is about to wait or to end
};

// Asked before each character is shown; a break shows ^C, ends the line and stops the run.
class BreakCheck {
 public:
  virtual ~BreakCheck() = default;
  virtual bool BreakRequested() = 0;  // true once per break; clears it
};

// The 80-column text screen of the listing: cells with a character and an
// attribute, a cursor, wrap after column 80 and scroll at the last row.
// Columns and rows count from 1.
class Console {
 public:
  static constexpr int Columns = 80;

  // At least two rows, so that a finished line always has a row above the cursor.
  explicit Console(int rows = 25);

  void SetObserver(ScreenObserver* observer) { Observer = observer; }
  void SetBreakCheck(BreakCheck* check) { Break = check; }
  int Rows() const { return RowCount; }

  void ClearScreen();
  void MoveCursor(int column, int row);
  int CursorColumn() const { return Column; }
  int CursorRow() const { return Row; }
  void HighIntensity() { Attr = Intensity::High; }
  void LowIntensity() { Attr = Intensity::Low; }
  void NormalIntensity() { Attr = Intensity::Normal; }
  Intensity CurrentIntensity() const { return Attr; }

  // 07h rings, 08h backs up, 0Ah moves down, 0Dh returns; every other code is stored.
  void WriteChar(std::uint8_t c);
  void Write(std::string_view text);
  void WriteDecimal(unsigned long value);
  void EndLine();  // 0Dh then 0Ah
  void CarriageReturn();

  std::uint8_t ReadScreenChar(int column, int row) const;
  Cell CellAt(int column, int row) const;
  std::string RowText(int row) const;  // all 80 characters of a row
  void Flush();

  // A break pending shows ^C, ends the line and throws RunStop{255}. Called
  // before every character written and between the polls of a waiting pause.
  void CheckBreak();

 private:
  void LineFeed();
  void NotifyCursor();

  int RowCount;
  int Column = 1;
  int Row = 1;
  Intensity Attr = Intensity::Normal;
  std::vector<std::array<Cell, Columns>> Cells;
  ScreenObserver* Observer = nullptr;
  BreakCheck* Break = nullptr;
  bool InBreak = false;
};

}  // namespace asm88
