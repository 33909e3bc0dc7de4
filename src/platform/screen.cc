#include "platform/screen.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "platform/run_stop.h"

namespace asm88 {

namespace {

// The codes that act; WriteChar knows them too.
constexpr std::uint8_t Bell = 0x07;
constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t LineFeedCode = 0x0A;
constexpr std::uint8_t CarriageReturnCode = 0x0D;

// Four cells as one word, so that the blanks that end most rows are passed over four at a time.
using FourCells = std::array<Cell, 4>;
static_assert(sizeof(FourCells) == sizeof(std::uint64_t));
constexpr std::uint64_t AsWord(Cell cell) {
  return std::bit_cast<std::uint64_t>(FourCells{cell, cell, cell, cell});
}
constexpr std::uint64_t CharBits = AsWord(Cell{0xFF, Intensity{}});
constexpr std::uint64_t FourBlanks = AsWord(Cell{' ', Intensity{}});

// What a scroll brings in, copied as a whole rather than cell by cell.
constexpr std::array<Cell, Screen::Columns> BlankRow = [] {
  std::array<Cell, Screen::Columns> row;
  row.fill(Cell{});
  return row;
}();

}  // namespace

Screen::Screen(int rows)
    : RowCount(std::max(rows, 2)),
      Cells(RowCount * Columns),
      RowDamage(RowCount),
      Wrapped(RowCount, 0),
      Extent(RowCount, 0) {
  Locate();
}

void Screen::ClearScreen() {
  std::fill(Cells.begin(), Cells.end(), Cell{});
  std::fill(Wrapped.begin(), Wrapped.end(), 0);
  std::fill(Extent.begin(), Extent.end(), 0);
  Top = 0;
  Column = 1;
  Row = 1;
  Locate();
  ClearDamage();
  if (Observer != nullptr) Observer->Cleared();
}

void Screen::MoveCursor(int column, int row) {
  Column = std::clamp(column, 1, Columns);
  row = std::clamp(row, 1, RowCount);
  if (row == Row) return;
  Row = row;
  Locate();
  if (Observer != nullptr) Observer->CursorRowChanged(Row);
}

void Screen::Locate() {
  int index = Index(Row);
  Line = &Cells[index * Columns];
  LineDamage = &RowDamage[index];
  LineExtent = &Extent[index];
}

void Screen::Control(std::uint8_t c) {
  switch (c) {
    case Bell:
      if (Observer != nullptr) Observer->Bell();
      break;
    case Backspace:
      if (Column > 1) --Column;
      break;
    case LineFeedCode: LineFeed(); break;
    default:
      Column = 1;
      if (Observer != nullptr) Observer->CarriageReturned();
      break;
  }
}

void Screen::WriteCharSlowly(std::uint8_t c) {
  if (Acts(c)) {
    Control(c);
    return;
  }
  Line[Column - 1] = Cell{c, Attr};
  if (Column < LineDamage->From) LineDamage->From = Column;
  if (Column > LineDamage->To) LineDamage->To = Column;
  if (Column > *LineExtent) *LineExtent = Column;
  AnyDamage = true;
  if (Column < Columns) {
    ++Column;
  } else {
    Column = 1;
    Wrapped[Index(Row)] = 1;
    LineFeed();
  }
}

void Screen::Write(std::string_view text) {
  while (!text.empty()) {
    text.remove_prefix(StoreStretch(text.substr(0, Columns - Column)));
    // A code that acts, or the character for column 80, which wraps.
    if (text.empty()) return;
    WriteChar(static_cast<std::uint8_t>(text.front()));
    text.remove_prefix(1);
  }
}

std::size_t Screen::StoreStretch(std::string_view chars) {
  // Asked once for the stretch, which is at most the rest of one row.
  CheckBreak();
  const Intensity attr = Attr;
  Cell* const cells = Line + (Column - 1);
  std::size_t count = 0;
  for (; count < chars.size(); ++count) {
    const auto c = static_cast<std::uint8_t>(chars[count]);
    if (Acts(c)) break;
    cells[count] = Cell{c, attr};
  }
  if (count == 0) return 0;
  const int last = Column + static_cast<int>(count) - 1;
  if (Column < LineDamage->From) LineDamage->From = Column;
  if (last > LineDamage->To) LineDamage->To = last;
  if (last > *LineExtent) *LineExtent = last;
  AnyDamage = true;
  Column = last + 1;
  return count;
}

void Screen::WriteDecimal(unsigned long value) {
  char digits[24];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  while (count > 0) WriteChar(static_cast<std::uint8_t>(digits[--count]));
}

// As WriteChar does for codes that act.
void Screen::EndLine() {
  CheckBreak();
  Control(CarriageReturnCode);
  CheckBreak();
  Control(LineFeedCode);
}

void Screen::CarriageReturn() {
  CheckBreak();
  Control(CarriageReturnCode);
}

Screen::RowView Screen::RowCells(int row) const {
  return RowView(Cells.data() + Index(std::clamp(row, 1, RowCount)) * Columns, Columns);
}

std::string Screen::RowText(int row) const {
  std::string text(Columns, ' ');
  if (row < 1 || row > RowCount) return text;
  RowView cells = RowCells(row);
  for (int column = 0; column < Columns; ++column)
    text[column] = static_cast<char>(cells[column].Char);
  return text;
}

std::string_view Screen::TrimmedRow(int row, std::array<char, Columns>& text) const {
  RowView cells = RowCells(row);
  // Nothing was written beyond the row's extent since it was blank.
  int length = Extent[Index(std::clamp(row, 1, RowCount))];
  for (std::uint64_t four; length >= 4; length -= 4) {
    std::memcpy(&four, &cells[length - 4], sizeof four);
    if ((four & CharBits) != FourBlanks) break;
  }
  while (length > 0 && cells[length - 1].Char == ' ') --length;
  // Four cells a step as well; the rest one by one.
  int column = 0;
  for (; column + 4 <= length; column += 4) {
    text[column] = static_cast<char>(cells[column].Char);
    text[column + 1] = static_cast<char>(cells[column + 1].Char);
    text[column + 2] = static_cast<char>(cells[column + 2].Char);
    text[column + 3] = static_cast<char>(cells[column + 3].Char);
  }
  for (; column < length; ++column) text[column] = static_cast<char>(cells[column].Char);
  return {text.data(), static_cast<std::size_t>(length)};
}

void Screen::Flush() {
  if (Observer != nullptr) Observer->Flush();
}

void Screen::ClearDamage() {
  std::fill(RowDamage.begin(), RowDamage.end(), Damage{});
  AnyDamage = false;
}

void Screen::DamageAll() {
  std::fill(RowDamage.begin(), RowDamage.end(), Damage{1, Columns});
  AnyDamage = true;
}

void Screen::StopForBreak() {
  int signal = Break->RequestSignal();
  // The ^C and its line end are written through the ordinary path, without
  // asking again, so that a break shows exactly once. A signal sent from
  // elsewhere echoes nothing; the row it stopped is only ended.
  InBreak = true;
  if (signal == 0) {
    // At the cursor, unless that would write into the row's text (the cursor stands back in
    // a finished row): then on a row of its own.
    if (HoldsFromCursor()) EndLine();
    Write("^C");
    EndLine();
  } else if (Column != 1) {
    EndLine();
  }
  Flush();
  InBreak = false;
  if (signal != 0) throw RunStop{128 + signal, signal};
  throw RunStop{BreakStatus};
}

bool Screen::HoldsFromCursor() const {
  for (int column = Column; column <= Columns; ++column) {
    if (Line[column - 1].Char != ' ') return true;
  }
  return false;
}

void Screen::LineFeed() {
  if (Row < RowCount) {
    ++Row;
    Locate();
    if (Observer != nullptr) Observer->CursorRowChanged(Row);
    return;
  }
  if (Observer != nullptr) Observer->Scrolling();
  // The top row becomes the new last row, blank.
  std::copy(BlankRow.begin(), BlankRow.end(), Cells.begin() + Top * Columns);
  RowDamage[Top] = Damage{};
  Wrapped[Top] = 0;
  Extent[Top] = 0;
  Top = Top + 1 == RowCount ? 0 : Top + 1;
  Locate();
}

}  // namespace asm88
