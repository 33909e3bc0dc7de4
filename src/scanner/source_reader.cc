/*
 * Supplies the scanner with source bytes in which CR is the one line end. One byte of lookahead,
 * held in the pass, lets the reader test for the LF of a CR LF pair and give back anything else.
 */
#include "scanner/source_reader.h"

#include <memory>

#include "console/listing.h"
#include "driver/run_state.h"
#include "scanner/line_syntax.h"

namespace asm88 {

namespace {

// The user may look at the dump, as at the screen, while the source is late.
class ListingWait : public InputWaitObserver {
 public:
  explicit ListingWait(RunState& run) : Run(run) {}
  void BeforeWaiting() override {
    FlushDump(Run);
    Run.Io.Screen.Flush();
  }
  void Woken() override { Run.Io.Screen.CheckBreak(); }

 private:
  RunState& Run;
};

}  // namespace

void OpenSourceFile(RunState& run) {
  run.SourceFile =
      std::make_unique<InputFile>(run.PathName + ".ASM", std::make_unique<ListingWait>(run));
}

// A held byte is still to be read, even when the file itself is exhausted.
bool SourceAtEnd(RunState& run) { return !run.Pass.HasHeldByte && run.SourceFile->AtEnd(); }

static std::uint8_t NextRawByte(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.HasHeldByte) {
    pass.HasHeldByte = false;
    return pass.HeldByte;
  }
  return run.SourceFile->ReadByte();
}

std::uint8_t ReadSourceByte(RunState& run) {
  std::uint8_t byte = NextRawByte(run);
  // The raw byte is noted, not the result: a lone LF returns CR but leaves this false, so two LFs
  // end two lines.
  run.Pass.LastByteWasCR = byte == CR;
  return byte == LF ? CR : byte;
}

void SkipLineFeedAfterCR(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (!pass.LastByteWasCR || SourceAtEnd(run)) return;
  pass.LastByteWasCR = false;
  std::uint8_t byte = NextRawByte(run);
  // After CR "X", the X is held for the next read.
  if (byte != LF) {
    pass.HeldByte = byte;
    pass.HasHeldByte = true;
  }
}

}  // namespace asm88
