#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"

namespace asm88::testing {

// Enough of a terminal to replay what the terminal renderer sends: the cursor
// moves, attributes, clearing, line wrap on and off, scrolling at the last row.
// Anything else it is sent is a fault of the sender, kept in Fault.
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
  std::string Mismatch(const Console& screen) const;

  const int Width, Height;
  const bool Onlcr;
  std::vector<std::vector<std::string>> Glyphs;  // one UTF-8 glyph per cell
  std::vector<std::vector<Intensity>> Attrs;
  int Column = 1, Row = 1, Bells = 0;
  bool AutoWrap = true;
  std::string Fault;

 private:
  std::size_t Escape(std::string_view bytes, std::size_t at);
  void Control(std::string_view parameters, char final);
  void SetAttribute(std::string_view parameters);
  void LineFeed();
  void Put(std::string_view glyph);
  void Fail(std::string what);

  bool PendingWrap = false;
  Intensity Attr = Intensity::Normal;
};

}  // namespace asm88::testing
