#include "platform/screen_renderer.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/terminal.h"

namespace asm88 {

namespace {

constexpr std::size_t FlushSize = 8 * 1024;

// Code points of the PC character set for the codes that are not printable ASCII.
constexpr std::array<char16_t, 32> LowGlyphs = {
    u' ',    u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

constexpr std::array<char16_t, 128> HighGlyphs = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0'};

void AppendUtf8(std::string& out, char16_t code) {
  unsigned c = code;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

}  // namespace

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) {
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, 1000);
      continue;
    }
    return false;
  }
  return true;
}

void AppendGlyph(std::string& out, std::uint8_t c) {
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (c < 0x20) {
    AppendUtf8(out, LowGlyphs[c]);
  } else if (c == 0x7F) {
    AppendUtf8(out, u'\u2302');
  } else {
    AppendUtf8(out, HighGlyphs[c - 0x80]);
  }
}

TerminalRenderer::TerminalRenderer(int fd, int rows, bool linuxConsole)
    : Descriptor(fd), RowCount(rows), LinuxConsole(linuxConsole) {
  // Without line wrap a terminal narrower than the listing cuts rows instead of
  // breaking them, so its rows stay those of the screen model.
  Out = "\x1b[?7l";
}

void TerminalRenderer::Cleared() {
  Out += "\x1b[0m\x1b[H\x1b[2J";
  AttributeKnown = true;
  TermAttribute = Intensity::Normal;
  TermColumn = 1;
  TermRow = 1;
  WantColumn = 1;
  WantRow = 1;
}

void TerminalRenderer::CellWritten(int column, int row, Cell cell) {
  MoveTo(column, row);
  SetAttribute(cell.Attr);
  AppendGlyph(Out, cell.Char);
  TermColumn = column < Console::Columns ? column + 1 : 0;
  FlushIfFull();
}

void TerminalRenderer::CursorMoved(int column, int row) {
  WantColumn = column;
  WantRow = row;
}

void TerminalRenderer::Scrolled() {
  MoveTo(TermColumn == 0 ? 1 : TermColumn, RowCount);
  // A line feed on the last row scrolls the terminal as it scrolled the model.
  Out += '\n';
  TermColumn = 0;
  FlushIfFull();
}

void TerminalRenderer::Bell() { Out += '\a'; }

void TerminalRenderer::Flush() {
  MoveTo(WantColumn, WantRow);
  WriteOut();
}

void TerminalRenderer::Finish() {
  if (Finished) return;
  Finished = true;
  MoveTo(WantColumn, WantRow);
  Out += TerminalResetSequence;
  WriteOut();
}

void TerminalRenderer::MoveTo(int column, int row) {
  if (row == TermRow + 1 && column == 1) {
    Out += "\r\n";
    TermRow = row;
    TermColumn = 1;
    return;
  }
  if (row > TermRow) {
    Out += "\x1b[";
    AppendNumber(Out, row - TermRow);
    Out += 'B';
  } else if (row < TermRow) {
    Out += "\x1b[";
    AppendNumber(Out, TermRow - row);
    Out += 'A';
  }
  TermRow = row;
  if (column == TermColumn) return;
  if (column == 1) {
    Out += '\r';
  } else {
    Out += "\x1b[";
    AppendNumber(Out, column);
    Out += 'G';
  }
  TermColumn = column;
}

void TerminalRenderer::SetAttribute(Intensity attr) {
  if (AttributeKnown && attr == TermAttribute) return;
  switch (attr) {
    case Intensity::Normal:
      Out += "\x1b[0m";
      break;
    case Intensity::High:
      Out += "\x1b[0;1m";
      break;
    case Intensity::Low:
      Out += "\x1b[0;2m";
      break;
  }
  AttributeKnown = true;
  TermAttribute = attr;
}

void TerminalRenderer::FlushIfFull() {
  if (Out.size() >= FlushSize) WriteOut();
}

void TerminalRenderer::WriteOut() {
  if (Out.empty()) return;
  if (!Broken) {
    // Scroll Lock on a Linux console stops the output itself; each write is let
    // through and the stop put back, so that a key shows one more line.
    bool stopped = LinuxConsole && ScrollLockLit(Descriptor);
    if (stopped) ::tcflow(Descriptor, TCOON);
    Broken = !WriteAll(Descriptor, Out);
    if (stopped) ::tcflow(Descriptor, TCOOFF);
  }
  Out.clear();
}

PlainRenderer::PlainRenderer(const Console& screen, int fd) : Screen(screen), Descriptor(fd) {}

void PlainRenderer::Cleared() { NextRow = 1; }

void PlainRenderer::CursorMoved(int column, int row) {
  (void)column;
  EmitRowsBefore(row);
}

void PlainRenderer::Scrolled() {
  // Every row moved up: the row the cursor just left is now the one above it.
  if (NextRow > 1) --NextRow;
  EmitRowsBefore(Screen.CursorRow());
}

void PlainRenderer::Flush() { WriteOut(); }

void PlainRenderer::Finish() {
  if (Finished) return;
  Finished = true;
  int last = Screen.Rows();
  while (last >= NextRow && Screen.RowText(last).find_first_not_of(' ') == std::string::npos) {
    --last;
  }
  EmitRowsBefore(last + 1);
  WriteOut();
}

void PlainRenderer::EmitRowsBefore(int row) {
  while (NextRow < row) EmitRow(NextRow++);
  if (Out.size() >= FlushSize) WriteOut();
}

void PlainRenderer::EmitRow(int row) {
  std::string text = Screen.RowText(row);
  text.erase(text.find_last_not_of(' ') + 1);
  Out += text;
  Out += '\n';
}

void PlainRenderer::WriteOut() {
  if (Out.empty()) return;
  if (!Broken) Broken = !WriteAll(Descriptor, Out);
  Out.clear();
}

}  // namespace asm88
