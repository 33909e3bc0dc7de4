/*
 * Reports a malformed line after reading the rest of it, so that scanning can go on with the next
 * line.
 */
#include "scanner/line_format_error.h"

#include "console/messages.h"
#include "driver/run_state.h"
#include "scanner/source_reader.h"

namespace asm88 {

void ReportLineFormatError(RunState& run) {
  Console& screen = run.Io.Screen;
  AssemblyPass& pass = run.Pass;
  if (run.FastMode) ShowKeptStatement(run, 8);
  // A line broken by its own CR, such as one ending in "%", reads nothing further; otherwise the
  // next line would be swallowed.
  while (pass.CurrentChar != CR && !SourceAtEnd(run)) {
    pass.CurrentChar = ReadSourceByte(run);
    if (screen.CursorColumn() < 79) screen.WriteChar(pass.CurrentChar);
  }
  ShowMessage(run, MessageId::LineFormatError, run.LineNumber);
}

}  // namespace asm88
