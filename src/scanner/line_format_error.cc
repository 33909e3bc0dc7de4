#include "scanner/line_format_error.h"

#include "driver/run_state.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "scanner/source_reader.h"

namespace asm88 {

void ReportLineFormatError(RunState& run) {
  Screen& screen = run.Io.Display;
  AssemblyPass& pass = run.Pass;
  // Fast mode shows the statement read so far, then the rest, from column 8.
  int firstColumn = run.FastMode ? 8 : ListingSourceColumn;
  if (run.FastMode) ShowKeptStatement(run, firstColumn);
  while (pass.CurrentChar != CR && !SourceAtEnd(run)) {
    pass.CurrentChar = ReadSourceByte(run);
    ShowSourceChar(screen, pass.CurrentChar, firstColumn);
  }
  ShowMessage(run, MessageId::LineFormatError, run.LineNumber);
}

}  // namespace asm88
