#include "platform/console.h"

#include <algorithm>

#include "platform/run_stop.h"

namespace asm88 {

namespace {

constexpr std::uint8_t Bell = 0x07;
constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t LineFeedCode = 0x0A;
constexpr std::uint8_t CarriageReturnCode = 0x0D;
constexpr std::uint8_t Blank = ' ';

std::array<Cell, Console::Columns> BlankRow() {
  std::array<Cell, Console::Columns> row;
  row.fill(Cell{});
  return row;
}

}  // namespace

Console::Console(int rows) : RowCount(std::max(rows, 2)), Cells(RowCount, BlankRow()) {}

void Console::ClearScreen() {
  std::fill(Cells.begin(), Cells.end(), BlankRow());
  Column = 1;
  Row = 1;
  if (Observer != nullptr) Observer->Cleared();
  NotifyCursor();
}

void Console::MoveCursor(int column, int row) {
  Column = std::clamp(column, 1, Columns);
  Row = std::clamp(row, 1, RowCount);
  NotifyCursor();
}

void Console::WriteChar(std::uint8_t c) {
  CheckBreak();
  switch (c) {
    case Bell:
      if (Observer != nullptr) Observer->Bell();
      return;
    case Backspace:
      if (Column > 1) --Column;
      NotifyCursor();
      return;
    case LineFeedCode:
      LineFeed();
      return;
    case CarriageReturnCode:
      Column = 1;
      NotifyCursor();
      return;
    default:
      break;
  }
  Cell cell{c, Attr};
  Cells[Row - 1][Column - 1] = cell;
  if (Observer != nullptr) Observer->CellWritten(Column, Row, cell);
  if (Column < Columns) {
    ++Column;
    NotifyCursor();
  } else {
    Column = 1;
    LineFeed();
  }
}

void Console::Write(std::string_view text) {
  for (char c : text) WriteChar(static_cast<std::uint8_t>(c));
}

void Console::WriteDecimal(unsigned long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) WriteChar(static_cast<std::uint8_t>(digits[--count]));
}

void Console::EndLine() {
  WriteChar(CarriageReturnCode);
  WriteChar(LineFeedCode);
}

void Console::CarriageReturn() { WriteChar(CarriageReturnCode); }

std::uint8_t Console::ReadScreenChar(int column, int row) const { return CellAt(column, row).Char; }

Cell Console::CellAt(int column, int row) const {
  if (column < 1 || column > Columns || row < 1 || row > RowCount) return Cell{};
  return Cells[row - 1][column - 1];
}

std::string Console::RowText(int row) const {
  std::string text(Columns, static_cast<char>(Blank));
  if (row < 1 || row > RowCount) return text;
  for (int column = 0; column < Columns; ++column) {
    text[column] = static_cast<char>(Cells[row - 1][column].Char);
  }
  return text;
}

void Console::Flush() {
  if (Observer != nullptr) Observer->Flush();
}

void Console::CheckBreak() {
  if (Break == nullptr || InBreak || !Break->BreakRequested()) return;
  // The ^C and its line end are written through the ordinary path, without
  // asking again, so that a break shows exactly once.
  InBreak = true;
  Write("^C");
  EndLine();
  Flush();
  InBreak = false;
  throw RunStop{255};
}

void Console::LineFeed() {
  if (Row < RowCount) {
    ++Row;
  } else {
    std::rotate(Cells.begin(), Cells.begin() + 1, Cells.end());
    Cells.back() = BlankRow();
    if (Observer != nullptr) Observer->Scrolled();
  }
  NotifyCursor();
}

void Console::NotifyCursor() {
  if (Observer != nullptr) Observer->CursorMoved(Column, Row);
}

}  // namespace asm88
