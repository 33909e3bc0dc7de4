#pragma once

// The screen model of the listing: 80 columns of cells with a cursor, wrap and scrolling, which
// the renderers show and the dump copies.

#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <span>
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

// How many bytes from the start of `text` are at or above `bound` (at most 80h): the text that
// can go to the screen as it stands before a control code.
inline std::size_t LengthAtOrAbove(std::string_view text, std::uint8_t bound) {
  // Eight bytes a step, as echoing a line's text is most of what a listing of comments costs:
  // (word - bound in each byte) & ~word has a top bit set where a byte is below the bound,
  // and then the bytes of that word are looked at one by one.
  constexpr std::uint64_t Ones = 0x0101010101010101u;
  const std::uint64_t bounds = Ones * bound;
  std::size_t count = 0;
  for (std::uint64_t word; text.size() - count >= sizeof word; count += sizeof word) {
    std::memcpy(&word, text.data() + count, sizeof word);
    if (((word - bounds) & ~word & (Ones * 0x80)) != 0) break;
  }
  while (count < text.size() && static_cast<std::uint8_t>(text[count]) >= bound) ++count;
  return count;
}

// Told of what a renderer cannot read from the screen model. Cells are not
// announced one by one: a renderer reads them where the model's damage says.
class ScreenObserver {
 public:
  virtual ~ScreenObserver() = default;
  virtual void Cleared() {}
  virtual void CursorRowChanged(int row) { (void)row; }  // a line feed, a wrap or a move
  virtual void Scrolling() {}  // every row is about to move up by one, the top row to be lost
  virtual void CarriageReturned() {}  // a row of the listing is done or begins again
  virtual void Bell() {}
  virtual void Flush() {}  // the program is about to wait or to end
};

// Asked before each character is shown, or once before a stretch of them within a row; a break
// shows ^C, ends the line and stops the run. A terminating signal stops it the same way, without
// the ^C.
class BreakCheck {
 public:
  virtual ~BreakCheck() = default;
  virtual bool BreakRequested() = 0;  // true once per request; clears it
  // The request just given: 0 for a break, else the number of the signal.
  virtual int RequestSignal() const { return 0; }

  // False only when no request can be waiting, so that the screen need not ask: it would ask
  // for every character.
  bool MayBeRequested() const { return Raised == nullptr || *Raised != 0; }

 protected:
  BreakCheck() = default;
  // For requests that signal handlers raise: `raised` is set with each, and cleared when it is
  // taken.
  explicit BreakCheck(const volatile std::sig_atomic_t* raised) : Raised(raised) {}

 private:
  const volatile std::sig_atomic_t* Raised = nullptr;
};

// The 80-column text screen of the listing: cells with a character and an
// attribute, a cursor, wrap after column 80 and scroll at the last row.
// Columns and rows count from 1.
class Screen {
 public:
  static constexpr int Columns = 80;

  // Columns From..To of a row written since the damage was last cleared;
  // empty when From > To.
  struct Damage {
    int From = Columns + 1;
    int To = 0;
  };

  // At least two rows, so that a finished line always has a row above the cursor.
  explicit Screen(int rows = 25);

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

  // 07h rings, 08h backs up, 0Ah moves down, 0Dh returns; every other code is
  // stored.
  void WriteChar(std::uint8_t c) {
    CheckBreak();
    if (Acts(c) || Column == Columns) {
      WriteCharSlowly(c);
      return;
    }
    // The cell is stored last: a byte store could be any variable, which would
    // have to be read again.
    int column = Column;
    Damage& damage = *LineDamage;
    if (column < damage.From) damage.From = column;
    if (column > damage.To) damage.To = column;
    if (column > *LineExtent) *LineExtent = column;
    AnyDamage = true;
    Column = column + 1;
    LineAttrs[column - 1] = Attr;
    LineChars[column - 1] = static_cast<char>(c);
  }
  void Write(std::string_view text);
  // As Write, for text that holds no code that acts (the caller has looked): copied as it is.
  void WritePrintable(std::string_view text);
  void WriteDecimal(unsigned long value);
  void EndLine();  // 0Dh then 0Ah
  void CarriageReturn();

  std::uint8_t ReadScreenChar(int column, int row) const { return CellAt(column, row).Char; }
  Cell CellAt(int column, int row) const {
    if (column < 1 || column > Columns || row < 1 || row > RowCount) return Cell{};
    std::size_t at = static_cast<std::size_t>(Index(row)) * Columns + column - 1;
    return Cell{static_cast<std::uint8_t>(Chars[at]), Attrs[at]};
  }
  // A row's characters and their attributes, row from 1 to Rows(); valid until the next write.
  std::string_view RowChars(int row) const;
  std::span<const Intensity, Columns> RowAttributes(int row) const;
  std::string RowText(int row) const { return std::string(RowChars(row)); }  // all 80 characters
  // Whether the row was left by a wrap after its column 80: it and the next row are one line.
  bool RowWrapped(int row) const { return row >= 1 && row <= RowCount && Wrapped[Index(row)]; }
  // The characters of a row up to its last one that is not blank, as a listing file holds the
  // row; valid until the next write.
  std::string_view TrimmedRow(int row) const;
  void Flush();

  // What changed since a renderer last showed the screen. A row keeps its
  // damage when it scrolls; the blank row a scroll brings in has none, as a
  // terminal scrolled the same way shows it blank too. Clearing the screen
  // clears the damage.
  bool Damaged() const { return AnyDamage; }
  Damage DamageOf(int row) const { return RowDamage[Index(row)]; }  // row from 1 to Rows()
  void ClearDamage();
  void DamageAll();  // every cell, for a renderer that shows the screen afresh

  // A break pending shows ^C, ends the line and throws RunStop{BreakStatus}; a signal n
  // ends the line and throws RunStop{128 + n, n}. Called before every
  // character written (once before a stretch of them within a row), between the polls of a
  // waiting pause and when a wait for the source is woken.
  void CheckBreak() {
    if (BreakAsked()) StopForBreak();
  }

 private:
  // The rows are a ring: scrolling moves where the top row is, not the cells.
  int Index(int row) const {
    int index = Top + row - 1;
    return index >= RowCount ? index - RowCount : index;
  }
  void Locate();  // after the cursor's row or the top row moved
  static bool Acts(std::uint8_t c) {
    return c <= 0x0D && (c == 0x07 || c == 0x08 || c == 0x0A || c == 0x0D);
  }
  void WriteCharSlowly(std::uint8_t c);  // a code that acts, or a character in column 80
  // Stores the characters up to the first code that acts, with room for all in the row; gives
  // how many. The break is asked about once before them, and the cursor and the damage move
  // once for all of them.
  std::size_t StoreStretch(std::string_view chars);
  void Store(std::string_view chars);  // as StoreStretch, for characters none of which acts
  // Write, stretch by stretch up to each code that acts (none, when Printable) and the row's end.
  template <bool Printable>
  void WriteStretches(std::string_view text);
  // Columns first to last of the cursor's row were written: the renderers' damage and the row's
  // extent take them in.
  void Written(int first, int last) {
    if (first < LineDamage->From) LineDamage->From = first;
    if (last > LineDamage->To) LineDamage->To = last;
    if (last > *LineExtent) *LineExtent = last;
    AnyDamage = true;
  }
  bool BreakAsked() {
    return Break != nullptr && !InBreak && Break->MayBeRequested() && Break->BreakRequested();
  }
  void Control(std::uint8_t c);
  void LineFeed();
  [[noreturn]] void StopForBreak();
  bool HoldsFromCursor() const;  // anything but blanks from the cursor on in its row

  int RowCount;
  int Column = 1;
  int Row = 1;
  int Top = 0;  // index of the top row
  Intensity Attr = Intensity::Normal;
  // The cells by ring index, a row's characters apart from their attributes, so that a row's
  // text is copied to and from the screen as it stands.
  std::vector<char> Chars;
  std::vector<Intensity> Attrs;
  std::vector<Damage> RowDamage;
  std::vector<std::uint8_t> Wrapped;  // by ring index
  // By ring index: the last column written since the row was blank, 0 for none, where trimming
  // the row starts.
  std::vector<int> Extent;
  char* LineChars = nullptr;  // the cursor's row
  Intensity* LineAttrs = nullptr;
  Damage* LineDamage = nullptr;
  int* LineExtent = nullptr;
  bool AnyDamage = false;
  ScreenObserver* Observer = nullptr;
  BreakCheck* Break = nullptr;
  bool InBreak = false;
};

}  // namespace asm88
