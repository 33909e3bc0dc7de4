#include "listing/listing.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/keyboard.h"
#include "platform/screen.h"

namespace asm88 {

char HexDigit(unsigned n) {
  // Only the low four bits are a digit; anything above is the caller's other digits.
  n &= 0xFu;
  return static_cast<char>(n < 10 ? n + 48 : n + 55);
}

std::string HexWord(std::uint16_t value) {
  return {HexDigit(value >> 12u), HexDigit(value >> 8u), HexDigit(value >> 4u), HexDigit(value)};
}

std::string HexByte(std::uint8_t value) { return {HexDigit(value >> 4u), HexDigit(value)}; }

char UpperCase(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = UpperCase(c);
  return upper;
}

void ShowSourceChar(Screen& screen, std::uint8_t c, int firstColumn) {
  if (c != '\t') {
    if (screen.CursorColumn() <= LastEchoColumn) screen.WriteChar(c);
    return;
  }
  do {
    if (screen.CursorColumn() > LastEchoColumn) return;
    screen.WriteChar(' ');
  } while ((screen.CursorColumn() - firstColumn) % TabWidth != 0);
}

void ShowSourceText(Screen& screen, std::span<const std::uint8_t> bytes, int firstColumn) {
  const std::uint8_t* next = bytes.data();
  const std::uint8_t* const end = next + bytes.size();
  while (next != end && screen.CursorColumn() <= LastEchoColumn) {
    // The characters up to a control code, as many as the echo has room for, in one write.
    const std::uint8_t* stretch = next;
    const std::uint8_t* const last =
        next + std::min<std::ptrdiff_t>(end - next, LastEchoColumn + 1 - screen.CursorColumn());
    next += LengthAtOrAbove(
        {reinterpret_cast<const char*>(next), static_cast<std::size_t>(last - next)}, 0x20);
    if (next != stretch) {
      screen.WritePrintable(
          {reinterpret_cast<const char*>(stretch), static_cast<std::size_t>(next - stretch)});
    } else {
      if (*next == '\t') ShowSourceChar(screen, '\t', firstColumn);
      ++next;
    }
  }
}

void CaptureScreenLine(ListingState& listing) {
  if (!listing.OutputMode || !listing.DumpFile) return;
  const Screen& screen = listing.Display;
  int row = screen.CursorRow() - 1;
  // Every call point follows a line end, so row 0 cannot occur; should it, the
  // line is empty rather than read from outside the screen.
  // Buffered: FlushDump puts the lines on disk wherever the run waits or ends.
  if (row >= 1) {
    // A line that wrapped past column 80 (a header with a long path) is kept whole, as far
    // as the screen still holds it.
    int first = row;
    while (first > 1 && screen.RowWrapped(first - 1)) --first;
    for (int wrapped = first; wrapped < row; ++wrapped)
      listing.DumpFile->Write(screen.RowChars(wrapped));
    listing.DumpFile->WriteLine(screen.TrimmedRow(row));
  } else {
    listing.DumpFile->WriteLine({});
  }
}

void FlushDump(ListingState& listing) {
  if (listing.DumpFile) listing.DumpFile->Flush();
}

void MarkForwardReference(Screen& screen) {
  int column = screen.CursorColumn();
  int row = screen.CursorRow();
  screen.MoveCursor(MarkColumn, row);
  screen.HighIntensity();
  screen.WriteChar('*');
  screen.LowIntensity();
  screen.MoveCursor(column, row);
}

void ScrollLockPause(ListingState& listing) {
  Keyboard& keys = listing.Keys;
  if (!keys.HoldOn()) return;
  Screen& screen = listing.Display;
  // The user may look at the dump while the listing is held.
  FlushDump(listing);
  screen.Flush();
  // Switching the hold off while waiting counts as this pause's key press, so
  // that the listing goes on at once.
  while (!keys.KeyAvailable()) {
    if (!keys.HoldOn()) return;
    screen.CheckBreak();
    keys.Wait();
  }
  keys.TakeKey();
}

}  // namespace asm88
