#include "platform/screen.h"

#include <algorithm>
#include <cstring>

#include "platform/run_stop.h"

namespace asm88 {

namespace {

// The codes that act; WriteChar knows them too.
constexpr std::uint8_t Bell = 0x07;
constexpr std::uint8_t Backspace = 0x08;
constexpr std::uint8_t LineFeedCode = 0x0A;
constexpr std::uint8_t CarriageReturnCode = 0x0D;

}  // namespace

Screen::Screen(int rows)
    : RowCount(std::max(rows, 2)),
      Chars(static_cast<std::size_t>(RowCount) * Columns, ' '),
      Attrs(static_cast<std::size_t>(RowCount) * Columns, Intensity::Normal),
      RowDamage(RowCount),
      Wrapped(RowCount, 0),
      Extent(RowCount, 0) {
  Locate();
}

void Screen::ClearScreen() {
  std::fill(Chars.begin(), Chars.end(), ' ');
  std::fill(Attrs.begin(), Attrs.end(), Intensity::Normal);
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
  LineChars = &Chars[static_cast<std::size_t>(index) * Columns];
  LineAttrs = &Attrs[static_cast<std::size_t>(index) * Columns];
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
  LineChars[Column - 1] = static_cast<char>(c);
  LineAttrs[Column - 1] = Attr;
  Written(Column, Column);
  if (Column < Columns) {
    ++Column;
  } else {
    Column = 1;
    Wrapped[Index(Row)] = 1;
    LineFeed();
  }
}

void Screen::Write(std::string_view text) { WriteStretches<false>(text); }

void Screen::WritePrintable(std::string_view text) { WriteStretches<true>(text); }

template <bool Printable>
void Screen::WriteStretches(std::string_view text) {
  while (!text.empty()) {
    std::string_view stretch = text.substr(0, Columns - Column);
    if constexpr (Printable) {
      Store(stretch);
    } else {
      stretch = stretch.substr(0, StoreStretch(stretch));
    }
    text.remove_prefix(stretch.size());
    // A code that acts, or the character for column 80, which wraps.
    if (text.empty()) return;
    WriteChar(static_cast<std::uint8_t>(text.front()));
    text.remove_prefix(1);
  }
}

std::size_t Screen::StoreStretch(std::string_view chars) {
  // The codes that act are all below 0Eh, which most text has none of.
  std::size_t count = 0;
  for (;;) {
    count += LengthAtOrAbove(chars.substr(count), CarriageReturnCode + 1);
    if (count == chars.size() || Acts(static_cast<std::uint8_t>(chars[count]))) break;
    ++count;
  }
  Store(chars.substr(0, count));
  return count;
}

void Screen::Store(std::string_view chars) {
  // Asked once for the stretch, which is at most the rest of one row.
  CheckBreak();
  if (chars.empty()) return;
  std::memcpy(LineChars + (Column - 1), chars.data(), chars.size());
  std::memset(LineAttrs + (Column - 1), static_cast<int>(Attr), chars.size());
  const int last = Column + static_cast<int>(chars.size()) - 1;
  Written(Column, last);
  Column = last + 1;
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

std::string_view Screen::RowChars(int row) const {
  return {&Chars[static_cast<std::size_t>(Index(std::clamp(row, 1, RowCount))) * Columns], Columns};
}

std::span<const Intensity, Screen::Columns> Screen::RowAttributes(int row) const {
  return std::span<const Intensity, Columns>(
      &Attrs[static_cast<std::size_t>(Index(std::clamp(row, 1, RowCount))) * Columns], Columns);
}

std::string_view Screen::TrimmedRow(int row) const {
  const int index = Index(std::clamp(row, 1, RowCount));
  const char* const chars = &Chars[static_cast<std::size_t>(index) * Columns];
  // Nothing was written beyond the row's extent since it was blank.
  int length = Extent[index];
  while (length > 0 && chars[length - 1] == ' ') --length;
  return {chars, static_cast<std::size_t>(length)};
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
    if (LineChars[column - 1] != ' ') return true;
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
  std::memset(&Chars[static_cast<std::size_t>(Top) * Columns], ' ', Columns);
  std::memset(&Attrs[static_cast<std::size_t>(Top) * Columns], static_cast<int>(Intensity::Normal),
              Columns);
  RowDamage[Top] = Damage{};
  Wrapped[Top] = 0;
  Extent[Top] = 0;
  Top = Top + 1 == RowCount ? 0 : Top + 1;
  Locate();
}

}  // namespace asm88
