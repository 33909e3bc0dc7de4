#pragma once

// The colour text screen of the BIOS, mode 3: 80 by 25 cells of character and attribute in
// video memory at B800:0000, eight pages of them, the cursor of each page in the BIOS's data.
// Video memory is ordinary memory that programs may write; only page 0 is shown.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "run88/devices.h"
#include "run88/machine.h"
#include "run88/pc_layout.h"

namespace asm88::run88 {

struct CursorPosition {
  int Row = 0;
  int Column = 0;
};

class TextScreen {
 public:
  TextScreen(Machine& machine, Display* display);

  void SetMode(bool clear);  // mode 3, page 0, the cursor at the top left
  int ActivePage() const;
  CursorPosition Cursor(int page) const;
  void SetCursor(int page, CursorPosition at);
  void SetCursorShape(std::uint8_t start, std::uint8_t end);
  std::uint16_t CursorShape() const;  // start line in the high byte
  bool CursorShown() const;

  // Function 0Eh: 07h rings, 08h backs up, 0Ah goes down, 0Dh returns; every other code is
  // put in the cell, whose attribute stays. Wraps at the end of a row and scrolls at the end
  // of the screen.
  void Teletype(std::uint8_t c, int page);
  // Functions 09h and 0Ah: `count` cells from the cursor on, without moving it.
  void WriteRepeated(int page, std::uint8_t c, std::optional<std::uint8_t> attribute, int count);
  std::uint16_t ReadCell(int page) const;  // attribute in the high byte
  // Functions 06h and 07h on the active page: `lines` up (down when negative) in the window,
  // 0 blanks it; the rows brought in get `attribute`.
  void Scroll(int lines, std::uint8_t attribute, int top, int left, int bottom, int right);

  ScreenView View() const;
  // The program wrote page 0 itself or used the BIOS's screen functions.
  void MarkUsed() { Used = true; }
  bool WasUsed();
  // Page 0 as text: its rows up to the last one that is not blank, each without its trailing
  // blanks and ended by a line feed.
  std::string PlainRows() const;

 private:
  std::uint32_t PageBase(int page) const;
  void PutCell(int page, int row, int column, std::uint8_t c, std::optional<std::uint8_t> attr);
  void LineFeed(int page, CursorPosition& at);
  void ScrollPage(int page, int lines, std::uint8_t attribute, int top, int left, int bottom,
                  int right);
  // Video memory that does not hold what this screen put there was written directly; seen
  // before the screen moves it and at the end.
  void Sync();
  void Keep(int page);

  Machine& Pc;
  Display* Shown;
  bool Used = false;
  bool Direct = false;
  std::array<std::uint8_t, ScreenBytes> Shadow{};
};

}  // namespace asm88::run88
