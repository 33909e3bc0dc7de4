#include "support/mini_terminal.h"

#include <algorithm>
#include <charconv>

#include "platform/screen_renderer.h"

namespace asm88::testing {

namespace {

int Number(std::string_view text, int absent) {
  int n = absent;
  if (!text.empty()) std::from_chars(text.data(), text.data() + text.size(), n);
  return n;
}

bool IsParameterChar(char c) { return (c >= '0' && c <= '9') || c == ';' || c == '?'; }

}  // namespace

MiniTerminal::MiniTerminal(int width, int height, bool onlcr)
    : Width(width),
      Height(height),
      Onlcr(onlcr),
      Glyphs(height, std::vector<std::string>(width, " ")),
      Attrs(height, std::vector<Intensity>(width, Intensity::Normal)),
      Colours(height, std::vector<TerminalColour>(width)) {}

std::string MiniTerminal::RowText(int row) const {
  std::string text;
  for (const std::string& glyph : Glyphs[row - 1]) text += glyph;
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

void MiniTerminal::EraseLine(int from, int to) {
  for (int column = from; column <= to; ++column) {
    Glyphs[Row - 1][column - 1] = ' ';
    Attrs[Row - 1][column - 1] = Intensity::Normal;
    Colours[Row - 1][column - 1] = Colour;
  }
}

bool MiniTerminal::Feed(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && Fault.empty()) {
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b == 0x1b) {
      i = Escape(bytes, i);
    } else if (b == '\r') {
      Column = 1;
      PendingWrap = false;
      ++i;
    } else if (b == '\n') {
      LineFeed();
      if (Onlcr) Column = 1;
      PendingWrap = false;
      ++i;
    } else if (b == '\a') {
      ++Bells;
      ++i;
    } else if (b < 0x20) {
      Fail("raw control code " + std::to_string(b) + " at " + std::to_string(i));
    } else {
      std::size_t length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
      Put(bytes.substr(i, length));
      i += length;
    }
  }
  return Fault.empty();
}

std::string MiniTerminal::Mismatch(const Screen& screen) const {
  std::string expected;
  for (int row = 1; row <= Height; ++row) {
    for (int column = 1; column <= Width; ++column) {
      expected.assign(1, ' ');
      Intensity attr = Intensity::Normal;
      if (column <= Screen::Columns) {
        expected.clear();
        AppendGlyph(expected, screen.ReadScreenChar(column, row));
        attr = screen.CellAt(column, row).Attr;
      }
      const std::string& shown = Glyphs[row - 1][column - 1];
      bool same = shown == expected && (expected == " " || Attrs[row - 1][column - 1] == attr);
      if (!same) {
        return "\"" + shown + "\" instead of \"" + expected + "\" or another attribute at " +
               std::to_string(column) + "," + std::to_string(row);
      }
    }
  }
  int column = std::min(screen.CursorColumn(), Width);
  if (Column != column || Row != screen.CursorRow()) {
    return "cursor at " + std::to_string(Column) + "," + std::to_string(Row) + " instead of " +
           std::to_string(column) + "," + std::to_string(screen.CursorRow());
  }
  return "";
}

// A control sequence ESC [ parameters final; gives the position after it.
std::size_t MiniTerminal::Escape(std::string_view bytes, std::size_t at) {
  if (at + 1 >= bytes.size() || bytes[at + 1] != '[') {
    Fail("escape not understood at " + std::to_string(at));
    return bytes.size();
  }
  std::size_t end = at + 2;
  while (end < bytes.size() && IsParameterChar(bytes[end])) ++end;
  if (end >= bytes.size()) {
    Fail("control sequence cut off at " + std::to_string(at));
    return bytes.size();
  }
  Control(bytes.substr(at + 2, end - at - 2), bytes[end]);
  return end + 1;
}

void MiniTerminal::Control(std::string_view parameters, char final) {
  int n = parameters.starts_with('?') ? 1 : Number(parameters, 1);
  switch (final) {
    case 'A': Row = std::max(1, Row - n); break;
    case 'B': Row = std::min(Height, Row + n); break;
    case 'C': Column = std::min(Width, Column + n); break;
    case 'G': Column = std::min(Width, n); break;
    case 'H': Row = Column = 1; break;
    case 'J':
      for (auto& row : Glyphs) {
        for (std::string& glyph : row) glyph = ' ';
      }
      break;
    case 'K': {
      const int mode = Number(parameters, 0);
      EraseLine(mode == 0 ? Column : 1, mode == 1 ? Column : Width);
      break;
    }
    case 'h':
    case 'l':
      if (parameters == "?7") {
        AutoWrap = final == 'h';
      } else if (parameters == "?25") {
        CursorShown = final == 'h';
      } else {
        std::string what = "mode not understood: ";
        what += parameters;
        what += final;
        Fail(what);
      }
      break;
    case 'm': SetAttribute(parameters); break;
    default: {
      std::string what = "control not understood: ";
      what += parameters;
      what += final;
      Fail(what);
    }
  }
  PendingWrap = false;
}

void MiniTerminal::SetAttribute(std::string_view parameters) {
  for (std::size_t at = 0; at <= parameters.size();) {
    std::size_t semi = std::min(parameters.find(';', at), parameters.size());
    int code = Number(parameters.substr(at, semi - at), 0);
    Attr = code == 1 ? Intensity::High : code == 2 ? Intensity::Low : Intensity::Normal;
    if (code == 0) Colour = TerminalColour{};
    if (code >= 30 && code <= 37) Colour.Foreground = code - 30;
    if (code >= 90 && code <= 97) Colour.Foreground = code - 90 + 8;
    if (code >= 40 && code <= 47) Colour.Background = code - 40;
    if (code == 39) Colour.Foreground = -1;
    if (code == 49) Colour.Background = -1;
    if (code == 5 || code == 25) Colour.Blink = code == 5;
    at = semi + 1;
  }
}

void MiniTerminal::LineFeed() {
  if (Row < Height) {
    ++Row;
    return;
  }
  ScrolledOff.push_back(RowText(1));
  Glyphs.erase(Glyphs.begin());
  Glyphs.emplace_back(Width, " ");
  Attrs.erase(Attrs.begin());
  Attrs.emplace_back(Width, Intensity::Normal);
  Colours.erase(Colours.begin());
  Colours.emplace_back(Width);
}

void MiniTerminal::Put(std::string_view glyph) {
  if (PendingWrap && AutoWrap) {
    Column = 1;
    LineFeed();
  }
  PendingWrap = false;
  Glyphs[Row - 1][Column - 1] = glyph;
  Attrs[Row - 1][Column - 1] = Attr;
  Colours[Row - 1][Column - 1] = Colour;
  if (Column < Width) {
    ++Column;
  } else {
    PendingWrap = true;
  }
}

void MiniTerminal::Fail(std::string what) {
  if (Fault.empty()) Fault = std::move(what);
}

}  // namespace asm88::testing
