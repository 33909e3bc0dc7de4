#pragma once

// The program's screen on an ANSI terminal: an area of up to 25 rows that begins at the line
// where run88 started and grows as the program uses rows, so that a program that prints two
// lines takes two lines of the terminal. The 16 colours of the text attributes become ANSI
// colours (the PC's light grey on black, 07h, the terminal's own colours); the PC's characters
// are shown as their Unicode glyphs. Rows that scroll off the top of a full screen go to the
// terminal's scrollback. A terminal smaller than 80 by 25 shows what fits: the rows around
// the cursor, cut at its right edge.

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "run88/devices.h"
#include "run88/pc_layout.h"

namespace asm88::run88 {

class TerminalDisplay : public Display {
 public:
  // `rows` and `columns` of the terminal; 0 for one that tells none.
  TerminalDisplay(Output& out, int rows, int columns);

  void Show(const ScreenView& screen) override;
  void ScrolledUp(const std::uint8_t* before, int rows) override;
  void Bell() override;
  void Finish(const ScreenView& screen) override;
  // The terminal was someone else's for a while (the program was stopped): the screen is
  // shown afresh, from the line the cursor is on.
  void Restart();
  // Part of the screen did not fit the terminal.
  bool Cut() const { return WasCut; }

  using Row = std::array<std::uint8_t, ScreenColumns * 2>;

 private:
  void Draw(const ScreenView& screen);
  void PrintLost();
  void NewRow(bool below);
  void AddRow();
  void Control(int n, char final);  // ESC [ n final
  void MoveTo(int row, int column);
  void SetAttribute(std::uint8_t attribute);
  void DrawRow(int areaRow, const std::uint8_t* cells);
  void Send();

  Output& Out;
  int Height;
  int Width;
  int Area = 0;  // rows of the terminal the screen has taken
  int Top = 0;   // the screen's row shown in the area's first
  std::array<Row, ScreenRows> Shown{};
  int TermRow = 0;      // the area's row the terminal's cursor is on
  int TermColumn = -1;  // -1: not known
  int Attribute = -1;
  bool CursorHidden = false;
  bool Started = false;
  bool WasCut = false;
  std::deque<Row> Lost;
  std::string Text;
};

}  // namespace asm88::run88
