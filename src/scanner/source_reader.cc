#include "scanner/source_reader.h"

#include <array>
#include <cstddef>
#include <memory>

#include "driver/run_state.h"
#include "listing/listing.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

// The user may look at the dump, as at the screen, while the source is late.
class ListingWait : public InputWaitObserver {
 public:
  explicit ListingWait(RunState& run) : Run(run) {}
  void BeforeWaiting() override {
    FlushDump(Run.Listing);
    Run.Listing.Display.Flush();
  }
  void Woken() override { Run.Listing.Display.CheckBreak(); }

 private:
  RunState& Run;
};

}  // namespace

static std::uint8_t NextRawByte(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.HeldCount > 0) return pass.HeldBytes[--pass.HeldCount];
  return run.SourceFile->ReadByte();
}

static void GiveBack(AssemblyPass& pass, std::uint8_t byte) {
  pass.HeldBytes[pass.HeldCount++] = byte;
}

void OpenSourceFile(RunState& run) {
  run.SourceFile =
      std::make_unique<InputFile>(run.Listing.SourceName, std::make_unique<ListingWait>(run));
  AssemblyPass& pass = run.Pass;
  pass.HeldCount = 0;
  pass.LastByteWasCR = false;
  // Only the whole mark goes; bytes of one begun are the source's first bytes.
  constexpr std::array<std::uint8_t, 3> ByteOrderMark = {0xEF, 0xBB, 0xBF};
  std::array<std::uint8_t, 3> read{};
  std::size_t count = 0;
  bool matching = true;
  while (matching && count < read.size() && !run.SourceFile->AtEnd()) {
    read[count] = run.SourceFile->ReadByte();
    matching = read[count] == ByteOrderMark[count];
    ++count;
  }
  if (matching && count == read.size()) return;
  while (count > 0) GiveBack(pass, read[--count]);
}

bool SourceAtEnd(RunState& run) { return run.Pass.HeldCount == 0 && run.SourceFile->AtEnd(); }

std::uint8_t ReadSourceByte(RunState& run) {
  // Bytes that are not shown (a line beyond column 78, a control code) ask for a break too, so
  // that a line without an end (a device, a huge file) can be broken off.
  run.Listing.Display.CheckBreak();
  std::uint8_t byte = NextRawByte(run);
  run.Pass.LastByteWasCR = byte == CR;
  return byte == LF ? CR : byte;
}

void SkipLineFeedAfterCR(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (!pass.LastByteWasCR || SourceAtEnd(run)) return;
  pass.LastByteWasCR = false;
  std::uint8_t byte = NextRawByte(run);
  if (byte != LF) GiveBack(pass, byte);
}

}  // namespace asm88
