#pragma once

// A small terminal that replays what the terminal renderer sends, for its tests and the screen
// fuzzer.

#include <string>
#include <string_view>
#include <vector>

#include "platform/screen.h"

namespace asm88::testing {

// Enough of a terminal to replay what the terminal renderers send: the cursor
// moves, attributes and the 16 colours, clearing the screen or a line, line wrap
// and the cursor on and off, scrolling at the last row. Anything else it is sent
// is a fault of the sender, kept in Fault.
// An ANSI colour: 0 to 15 (the bright ones from 8), -1 for the terminal's own.
struct TerminalColour {
  int Foreground = -1;
  int Background = -1;
  bool Blink = false;
  bool operator==(const TerminalColour&) const = default;
};

class MiniTerminal {
 public:
  // `onlcr`: a line feed also returns the cursor, as a tty's output mode does.
  MiniTerminal(int width, int height, bool onlcr);

  // False once anything sent was not understood; the rest is then ignored.
  bool Feed(std::string_view bytes);

  // Where the terminal does not show what the screen model holds (every cell's
  // glyph, the attribute of every cell not blank, the cursor); empty when it does.
  // A terminal narrower than the model shows what fits and keeps its rows;
  // columns past the model's stay blank.
  std::string Mismatch(const Screen& screen) const;

  const int Width, Height;
  const bool Onlcr;
  std::vector<std::vector<std::string>> Glyphs;  // one UTF-8 glyph per cell
  std::vector<std::vector<Intensity>> Attrs;
  std::vector<std::vector<TerminalColour>> Colours;
  std::vector<std::string> ScrolledOff;  // the text of the rows scrolled off the top
  int Column = 1, Row = 1, Bells = 0;
  bool AutoWrap = true;
  bool CursorShown = true;

  std::string RowText(int row) const;  // row from 1, without its trailing blanks
  std::string Fault;

 private:
  std::size_t Escape(std::string_view bytes, std::size_t at);
  void Control(std::string_view parameters, char final);
  void SetAttribute(std::string_view parameters);
  void EraseLine(int from, int to);
  void LineFeed();
  void Put(std::string_view glyph);
  void Fail(std::string what);

  bool PendingWrap = false;
  Intensity Attr = Intensity::Normal;
  TerminalColour Colour;
};

}  // namespace asm88::testing
