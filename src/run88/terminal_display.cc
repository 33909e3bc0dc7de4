#include "run88/terminal_display.h"

#include <algorithm>
#include <cstring>

#include "platform/screen_renderer.h"

namespace asm88::run88 {

namespace {

constexpr std::uint8_t NormalAttribute = 0x07;
// The PC's colour numbers in ANSI's order of red, green and blue bits.
constexpr std::array<int, 8> AnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};
// Rows scrolled off that wait for the next show, at most.
constexpr std::size_t LostMax = 1000;

bool Blank(const std::uint8_t* cell) {
  return (cell[0] == ' ' || cell[0] == 0) && cell[1] == NormalAttribute;
}

TerminalDisplay::Row BlankRow() {
  TerminalDisplay::Row blank{};
  for (std::size_t i = 0; i < blank.size(); i += 2) {
    blank[i] = ' ';
    blank[i + 1] = NormalAttribute;
  }
  return blank;
}

int LastUsedRow(const std::uint8_t* cells) {
  for (int row = ScreenRows - 1; row >= 0; --row) {
    for (int column = 0; column < ScreenColumns; ++column) {
      if (!Blank(cells + (row * ScreenColumns + column) * 2)) return row;
    }
  }
  return -1;
}

}  // namespace

TerminalDisplay::TerminalDisplay(Output& out, int rows, int columns)
    : Out(out),
      Height(std::clamp(rows > 0 ? rows : ScreenRows, 1, ScreenRows)),
      Width(std::clamp(columns > 0 ? columns : ScreenColumns, 1, ScreenColumns)) {}

void TerminalDisplay::SetAttribute(std::uint8_t attribute) {
  if (Attribute == attribute) return;
  Attribute = attribute;
  if (attribute == NormalAttribute) {
    Text += "\x1b[0m";
    return;
  }
  const int foreground = attribute & 0x0F;
  const int background = (attribute >> 4) & 0x07;
  Text += "\x1b[0;";
  Text +=
      std::to_string(foreground < 8 ? 30 + AnsiColour[static_cast<std::size_t>(foreground)]
                                    : 90 + AnsiColour[static_cast<std::size_t>(foreground - 8)]);
  Text += ';';
  Text += std::to_string(40 + AnsiColour[static_cast<std::size_t>(background)]);
  if ((attribute & 0x80) != 0) Text += ";5";
  Text += 'm';
}

void TerminalDisplay::Control(int n, char final) {
  Text += "\x1b[";
  Text += std::to_string(n);
  Text += final;
}

void TerminalDisplay::MoveTo(int row, int column) {
  if (row < TermRow) Control(TermRow - row, 'A');
  if (row > TermRow) Control(row - TermRow, 'B');
  TermRow = row;
  if (column != TermColumn) {
    if (column == 0) {
      Text += '\r';
    } else {
      Control(column + 1, 'G');
    }
    TermColumn = column;
  }
}

// A new row of the terminal below the area, or the line the cursor is on for the first:
// blank, in the terminal's colours.
void TerminalDisplay::NewRow(bool below) {
  if (!Started) {
    // Rows are cut at the edge, never wrapped, whatever the terminal's width.
    Text += "\x1b[?7l";
    Started = true;
  }
  Text += below ? "\r\n" : "\r";
  SetAttribute(NormalAttribute);
  Text += "\x1b[2K";
  TermColumn = 0;
}

void TerminalDisplay::AddRow() {
  if (Area > 0) MoveTo(Area - 1, 0);
  NewRow(Area > 0);
  Shown[static_cast<std::size_t>(Area)] = BlankRow();
  TermRow = Area;
  ++Area;
}

void TerminalDisplay::DrawRow(int areaRow, const std::uint8_t* cells) {
  Row& shown = Shown[static_cast<std::size_t>(areaRow)];
  for (int column = 0; column < Width; ++column) {
    const std::uint8_t* cell = cells + column * 2;
    std::uint8_t* was = shown.data() + column * 2;
    if (cell[0] == was[0] && cell[1] == was[1]) continue;
    MoveTo(areaRow, column);
    SetAttribute(cell[1]);
    AppendGlyph(Text, cell[0]);
    was[0] = cell[0];
    was[1] = cell[1];
    // Past the last column the terminal's cursor stays where it is.
    TermColumn = column + 1 < Width ? column + 1 : -1;
  }
  for (int column = Width; column < ScreenColumns; ++column) {
    if (!Blank(cells + column * 2)) WasCut = true;
  }
}

// Each row scrolled off takes the area's first row and goes above the area, into the
// terminal's scrollback when the area is at its bottom.
void TerminalDisplay::PrintLost() {
  while (!Lost.empty()) {
    if (Area == 0) AddRow();
    DrawRow(0, Lost.front().data());
    Lost.pop_front();
    MoveTo(Area - 1, 0);
    NewRow(true);
    std::rotate(Shown.begin(), Shown.begin() + 1, Shown.begin() + Area);
    Shown[static_cast<std::size_t>(Area - 1)] = BlankRow();
    TermRow = Area - 1;
  }
}

void TerminalDisplay::ScrolledUp(const std::uint8_t* before, int rows) {
  for (int i = 0; i < rows && Top + i < ScreenRows; ++i) {
    Row row{};
    std::memcpy(row.data(), before + (Top + i) * ScreenColumns * 2, row.size());
    Lost.push_back(row);
  }
  if (Lost.size() >= LostMax) {
    PrintLost();
    Send();
  }
}

void TerminalDisplay::Draw(const ScreenView& screen) {
  PrintLost();
  const int used = std::max(LastUsedRow(screen.Cells), screen.CursorRow) + 1;
  // Nothing to show yet: the terminal is left as it is.
  if (Area == 0 && used == 1 && LastUsedRow(screen.Cells) < 0 && screen.CursorColumn == 0) return;
  const int top = std::max(0, used - Height);
  if (top != Top) {
    // Another part of the screen: every row of the area is drawn again.
    Top = top;
    for (int r = 0; r < Area; ++r) Shown[static_cast<std::size_t>(r)].fill(0xFF);
  }
  if (Top > 0) WasCut = true;
  while (Area < std::min(used - Top, Height)) AddRow();
  for (int r = 0; r < Area; ++r) DrawRow(r, screen.Cells + (Top + r) * ScreenColumns * 2);
  const int cursorRow = screen.CursorRow - Top;
  const bool hidden =
      !screen.CursorShown || cursorRow < 0 || cursorRow >= Area || screen.CursorColumn >= Width;
  if (!hidden) MoveTo(cursorRow, screen.CursorColumn);
  if (hidden != CursorHidden) {
    Text += hidden ? "\x1b[?25l" : "\x1b[?25h";
    CursorHidden = hidden;
  }
}

void TerminalDisplay::Show(const ScreenView& screen) {
  Draw(screen);
  Send();
}

void TerminalDisplay::Bell() { Text += "\a"; }

void TerminalDisplay::Finish(const ScreenView& screen) {
  Draw(screen);
  if (Started) {
    // The shell's prompt goes to the first row below what the program left, and not above the
    // cursor's.
    const int last = LastUsedRow(screen.Cells) - Top;
    const int cursorRow = screen.CursorRow - Top;
    const int below = std::max(last + 1, screen.CursorColumn > 0 ? cursorRow + 1 : cursorRow);
    if (below >= Area) {
      MoveTo(Area - 1, 0);
      Text += "\r\n";
    } else {
      MoveTo(std::max(below, 0), 0);
    }
    Text += "\x1b[0m\x1b[?7h";
    if (CursorHidden) Text += "\x1b[?25h";
    Started = false;
  }
  Send();
}

void TerminalDisplay::Restart() {
  Area = 0;
  Top = 0;
  TermRow = 0;
  TermColumn = -1;
  Attribute = -1;
  Started = false;
}

void TerminalDisplay::Send() {
  if (Text.empty()) return;
  // A terminal that went away takes no more; the run goes on regardless.
  Out.Write(Text);
  Text.clear();
}

}  // namespace asm88::run88
