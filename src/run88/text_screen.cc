#include "run88/text_screen.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/screen_renderer.h"

namespace asm88::run88 {

namespace {

constexpr std::uint8_t NormalAttribute = 0x07;
constexpr std::uint8_t HiddenCursor = 0x20;

}  // namespace

TextScreen::TextScreen(Machine& machine, Display* display) : Pc(machine), Shown(display) {}

std::uint32_t TextScreen::PageBase(int page) const {
  return Linear(VideoSegment, static_cast<std::uint32_t>(page & (VideoPages - 1)) * VideoPageBytes);
}

void TextScreen::SetMode(bool clear) {
  Pc.WriteByte(Linear(BiosDataSegment, bda::VideoMode), 3);
  Pc.WriteWord(Linear(BiosDataSegment, bda::VideoColumns), ScreenColumns);
  Pc.WriteWord(Linear(BiosDataSegment, bda::VideoPageSize), VideoPageBytes);
  Pc.WriteWord(Linear(BiosDataSegment, bda::VideoPageStart), 0);
  Pc.WriteByte(Linear(BiosDataSegment, bda::ActivePage), 0);
  Pc.WriteWord(Linear(BiosDataSegment, bda::CrtPort), 0x3D4);
  Pc.WriteByte(Linear(BiosDataSegment, bda::VideoRows), ScreenRows - 1);
  for (int page = 0; page < VideoPages; ++page) SetCursor(page, {});
  SetCursorShape(6, 7);
  if (!clear) return;
  Sync();
  std::vector<std::uint8_t> blank(VideoPages * VideoPageBytes);
  for (std::size_t i = 0; i < blank.size(); i += 2) {
    blank[i] = ' ';
    blank[i + 1] = NormalAttribute;
  }
  Pc.Write(PageBase(0), blank);
  Keep(0);
}

int TextScreen::ActivePage() const {
  return Pc.Byte(BiosDataSegment, bda::ActivePage) & (VideoPages - 1);
}

CursorPosition TextScreen::Cursor(int page) const {
  const auto offset = static_cast<std::uint16_t>(bda::CursorPositions + (page & 7) * 2);
  const std::uint16_t word = Pc.Word(BiosDataSegment, offset);
  // A program may poke any value there; the BIOS keeps to the screen.
  return {std::min<int>(word >> 8, ScreenRows - 1), std::min<int>(word & 0xFF, ScreenColumns - 1)};
}

void TextScreen::SetCursor(int page, CursorPosition at) {
  const auto offset = static_cast<std::uint16_t>(bda::CursorPositions + (page & 7) * 2);
  Pc.WriteWord(BiosDataSegment, offset, static_cast<std::uint16_t>(at.Row << 8 | at.Column));
}

void TextScreen::SetCursorShape(std::uint8_t start, std::uint8_t end) {
  Pc.WriteWord(BiosDataSegment, bda::CursorShape, static_cast<std::uint16_t>(start << 8 | end));
}

std::uint16_t TextScreen::CursorShape() const { return Pc.Word(BiosDataSegment, bda::CursorShape); }

bool TextScreen::CursorShown() const { return ((CursorShape() >> 8) & HiddenCursor) == 0; }

void TextScreen::Sync() {
  if (Direct) return;
  if (std::memcmp(Pc.Memory() + PageBase(0), Shadow.data(), Shadow.size()) != 0) Direct = true;
}

void TextScreen::Keep(int page) {
  if (page == 0 && !Direct) std::memcpy(Shadow.data(), Pc.Memory() + PageBase(0), Shadow.size());
}

void TextScreen::PutCell(int page, int row, int column, std::uint8_t c,
                         std::optional<std::uint8_t> attr) {
  const std::uint32_t at =
      PageBase(page) + static_cast<std::uint32_t>((row * ScreenColumns + column) * 2);
  Pc.WriteByte(at, c);
  if (attr) Pc.WriteByte(at + 1, *attr);
  if (page == 0 && !Direct) {
    const std::size_t index = at - PageBase(0);
    Shadow[index] = c;
    if (attr) Shadow[index + 1] = *attr;
  }
}

void TextScreen::LineFeed(int page, CursorPosition& at) {
  if (at.Row < ScreenRows - 1) {
    ++at.Row;
    return;
  }
  // The new row takes the attribute of the cell the cursor is on.
  const std::uint32_t cell =
      PageBase(page) + static_cast<std::uint32_t>((at.Row * ScreenColumns + at.Column) * 2);
  ScrollPage(page, 1, Pc.Byte(cell + 1), 0, 0, ScreenRows - 1, ScreenColumns - 1);
}

void TextScreen::Teletype(std::uint8_t c, int page) {
  CursorPosition at = Cursor(page);
  switch (c) {
    case 0x07:
      if (Shown != nullptr) Shown->Bell();
      return;
    case 0x08:
      if (at.Column > 0) --at.Column;
      break;
    case 0x0A: LineFeed(page, at); break;
    case 0x0D: at.Column = 0; break;
    default:
      PutCell(page, at.Row, at.Column, c, std::nullopt);
      if (++at.Column == ScreenColumns) {
        at.Column = 0;
        LineFeed(page, at);
      }
  }
  SetCursor(page, at);
}

void TextScreen::WriteRepeated(int page, std::uint8_t c, std::optional<std::uint8_t> attribute,
                               int count) {
  const CursorPosition at = Cursor(page);
  int cell = at.Row * ScreenColumns + at.Column;
  for (int i = 0; i < count && cell < ScreenRows * ScreenColumns; ++i, ++cell) {
    PutCell(page, cell / ScreenColumns, cell % ScreenColumns, c, attribute);
  }
}

std::uint16_t TextScreen::ReadCell(int page) const {
  const CursorPosition at = Cursor(page);
  const std::uint32_t cell =
      PageBase(page) + static_cast<std::uint32_t>((at.Row * ScreenColumns + at.Column) * 2);
  return Pc.Word(cell);
}

void TextScreen::Scroll(int lines, std::uint8_t attribute, int top, int left, int bottom,
                        int right) {
  ScrollPage(ActivePage(), lines, attribute, top, left, std::min(bottom, ScreenRows - 1),
             std::min(right, ScreenColumns - 1));
}

void TextScreen::ScrollPage(int page, int lines, std::uint8_t attribute, int top, int left,
                            int bottom, int right) {
  if (top > bottom || left > right) return;
  // What the program wrote itself is moved with the rest: it must be seen before.
  Sync();
  const int height = bottom - top + 1;
  if (lines >= height || -lines >= height) lines = 0;
  const std::uint32_t base = PageBase(page);
  std::vector<std::uint8_t> cells(Pc.Memory() + base, Pc.Memory() + base + ScreenBytes);
  const std::vector<std::uint8_t> before = cells;
  const auto cellAt = [&](int row, int column) {
    return static_cast<std::size_t>((row * ScreenColumns + column) * 2);
  };
  const int width = (right - left + 1) * 2;
  for (int i = 0; i < height; ++i) {
    // Up: rows go from the bottom of the window to the top; down the other way.
    const int row = lines >= 0 ? top + i : bottom - i;
    const int from = lines == 0 ? -1 : row + lines;
    std::uint8_t* to = cells.data() + cellAt(row, left);
    if (from >= top && from <= bottom) {
      std::memcpy(to, before.data() + cellAt(from, left), static_cast<std::size_t>(width));
    } else {
      for (int b = 0; b < width; b += 2) {
        to[b] = ' ';
        to[b + 1] = attribute;
      }
    }
  }
  Pc.Write(base, cells);
  Keep(page);
  const bool wholeScreen =
      top == 0 && left == 0 && bottom == ScreenRows - 1 && right == ScreenColumns - 1;
  if (page == 0 && Shown != nullptr && wholeScreen && lines > 0) {
    Shown->ScrolledUp(before.data(), lines);
  }
}

ScreenView TextScreen::View() const {
  const CursorPosition at = Cursor(0);
  return ScreenView{Pc.Memory() + PageBase(0), at.Row, at.Column, CursorShown()};
}

bool TextScreen::WasUsed() {
  Sync();
  return Used || Direct;
}

std::string TextScreen::PlainRows() const {
  const std::uint8_t* cells = Pc.Memory() + PageBase(0);
  std::vector<std::string> rows;
  std::size_t used = 0;
  for (int row = 0; row < ScreenRows; ++row) {
    int end = ScreenColumns;
    const auto blank = [&](int column) {
      std::uint8_t c = cells[(row * ScreenColumns + column) * 2];
      return c == ' ' || c == 0;
    };
    while (end > 0 && blank(end - 1)) --end;
    std::string text;
    for (int column = 0; column < end; ++column) {
      AppendGlyph(text, cells[(row * ScreenColumns + column) * 2]);
    }
    if (end > 0) used = static_cast<std::size_t>(row) + 1;
    rows.push_back(std::move(text));
  }
  std::string out;
  for (std::size_t i = 0; i < used; ++i) out += rows[i] + "\n";
  return out;
}

}  // namespace asm88::run88
