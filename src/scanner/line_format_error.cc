#include "scanner/line_format_error.h"

#include "assembly/statement.h"
#include "console/listing.h"
#include "scanner/source_reader.h"

namespace asm88 {

void ReportLineFormatError(RunState& run) {
  Console& screen = run.Io.Screen;
  AssemblyPass& pass = run.Pass;
  if (run.FastMode) ShowKeptStatement(run, 8);
  while (pass.CurrentChar != CR && !SourceAtEnd(run)) {
    pass.CurrentChar = ReadSourceByte(run);
    if (screen.CursorColumn() < 79) screen.WriteChar(pass.CurrentChar);
  }
  screen.EndLine();
  CaptureScreenLine(run);
  screen.HighIntensity();
  screen.Write("**** LINE FORMAT ERROR ");
  WriteMessageTail(run, " ");
  screen.EndLine();
  CaptureScreenLine(run);
  CountError(run);
  screen.NormalIntensity();
}

}  // namespace asm88
