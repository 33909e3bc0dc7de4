#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace asm88 {

// Writes all of `bytes` to fd; false once the output is gone (a closed pipe).
bool WriteAll(int fd, std::string_view bytes);

// A cell's character as a UTF-8 terminal shows it: the PC's own character set,
// so that control codes and bytes from 80h on keep one column each.
void AppendGlyph(std::string& out, std::uint8_t c);

// Follows the screen model on a terminal as it changes: one write per flush,
// cursor moves relative to the row so that the screen never flickers.
class TerminalRenderer : public ScreenObserver {
 public:
  // `linuxConsole`: output stopped by Scroll Lock is let through for each write.
  TerminalRenderer(int fd, int rows, bool linuxConsole = false);

  void Cleared() override;
  void CellWritten(int column, int row, Cell cell) override;
  void CursorMoved(int column, int row) override;
  void Scrolled() override;
  void Bell() override;
  void Flush() override;
  // The last flush: the cursor where the model has it, attributes and line wrap back.
  void Finish();

 private:
  void MoveTo(int column, int row);
  void SetAttribute(Intensity attr);
  void WriteOut();
  void FlushIfFull();

  int Descriptor;
  int RowCount;
  bool LinuxConsole;
  bool Broken = false;
  bool Finished = false;
  std::string Out;
  int TermColumn = 0;  // 0: not known, after column 80 or a bare line feed
  int TermRow = 1;
  int WantColumn = 1;
  int WantRow = 1;
  bool AttributeKnown = false;
  Intensity TermAttribute = Intensity::Normal;
};

// The screen as plain text for output that is no terminal: each row once the
// cursor has left it (line feed, wrap, scroll), trailing blanks dropped, and
// the rows still open at the end. A row rewritten in place shows as it was left.
class PlainRenderer : public ScreenObserver {
 public:
  PlainRenderer(const Console& screen, int fd);

  void Cleared() override;
  void CursorMoved(int column, int row) override;
  void Scrolled() override;
  void Flush() override;
  void Finish();

 private:
  void EmitRowsBefore(int row);
  void EmitRow(int row);
  void WriteOut();

  const Console& Screen;
  int Descriptor;
  bool Broken = false;
  bool Finished = false;
  int NextRow = 1;  // rows above it have been written
  std::string Out;
};

}  // namespace asm88
