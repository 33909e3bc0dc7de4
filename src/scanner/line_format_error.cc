#include "scanner/line_format_error.h"

#include "console/listing.h"
#include "scanner/source_reader.h"

namespace asm88 {

void ReportLineFormatError(RunState& run) {
  Console& screen = run.Io.Screen;
  AssemblyPass& pass = run.Pass;
  if (run.FastMode) {
    screen.MoveCursor(8, screen.CursorRow());
    for (int k = run.SourceTextStart; k < run.SourceTextNext && screen.CursorColumn() < 79; ++k) {
      screen.WriteChar(static_cast<std::uint8_t>(run.SourceText[k]));
    }
  }
  while (pass.CurrentChar != CR && !SourceAtEnd(run)) {
    pass.CurrentChar = ReadSourceByte(run);
    if (screen.CursorColumn() < 79) screen.WriteChar(pass.CurrentChar);
  }
  screen.EndLine();
  CaptureScreenLine(run);
  screen.HighIntensity();
  screen.Write("**** LINE FORMAT ERROR ");
  if (run.FastMode) {
    screen.Write(" (LINE ");
    screen.WriteDecimal(run.LineNumber);
    screen.Write(") ****");
  } else {
    screen.Write("****");
  }
  screen.EndLine();
  CaptureScreenLine(run);
  ++run.ErrorCount;
  screen.NormalIntensity();
}

}  // namespace asm88
