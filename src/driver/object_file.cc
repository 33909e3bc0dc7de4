#include "driver/object_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "driver/driver.h"
#include "driver/run_state.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/run_stop.h"

namespace asm88 {

namespace {

// The object file line names the file up to the first blank of the path name.
void WriteObjectFileLine(RunState& run) {
  Screen& screen = run.Listing.Display;
  std::string shown = UpperCase(run.PathName);
  shown = shown.substr(0, shown.find(' '));
  screen.Write(shown);
  screen.Write(".COM");
  screen.EndLine();
  CaptureScreenLine(run.Listing);
}

// Only the buffer has bytes to give: a range the last line's ORG carried beyond
// it is cut there, counted as an error and said so, rather than filled with
// bytes no statement stored.
void CutRangeToBuffer(RunState& run) {
  if (run.Image.Highest <= ObjectCodeSize) return;
  std::uint16_t end = run.Image.StartOffset > ObjectCodeSize
                          ? run.Image.StartOffset
                          : static_cast<std::uint16_t>(ObjectCodeSize);
  unsigned long leftOut = static_cast<unsigned long>(run.Image.Highest - end);
  run.Image.Highest = end;
  if (leftOut == 0) return;
  // Only an ORG in the last line carries the range that far.
  ShowMessage(run.Listing, MessageId::ImageCut, run.LineNumber,
              {HexWord(static_cast<std::uint16_t>(ObjectCodeSize - 1)), std::to_string(leftOut)});
}

// A failed write of the object file ends the run, and the user is told what became of the file
// cut short: `removed`, or left as it is when it is no plain file of ours to remove (a device,
// say).
[[noreturn]] void StopAfterFailedObjectWrite(RunState& run, const FileError& error,
                                             const std::string& path, bool removed) {
  int status = FailureStatus(run, error);
  // A break while this is shown must not change what happened to the file.
  ShowUnbroken([&] {
    ShowRunTimeError(run, error);
    ShowMessage(run.Listing, removed ? MessageId::IncompleteRemoved : MessageId::Incomplete, 0,
                {path});
  });
  throw RunStop{status};
}

// A file cut short would look like a whole program: it goes, unless it is no plain file of ours.
bool RemoveCutFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)) &&
         std::filesystem::remove(path, ignored);
}

void WriteObjectImage(RunState& run) {
  std::string path = run.PathName + ".COM";
  auto objectFile = std::make_unique<OutputFile>(path);
  // Checked at the start by name; opened, it is checked again as the file it is.
  RefuseIfAnotherFile(run, *objectFile, OpenFilesOf(run));
  if (run.Image.StartOffset == 0xFFFF) run.Image.StartOffset = 0x0100;
  if (run.Image.Highest < run.Image.StartOffset) run.Image.Highest = run.Image.StartOffset;
  try {
    CutRangeToBuffer(run);
  } catch (const RunStop&) {
    // A break while the cut is shown: nothing is written, and a file the opening made goes.
    objectFile->Abandon();
    throw;
  }
  std::span<const std::uint8_t> image(run.Image.Code.data() + run.Image.StartOffset,
                                      run.Image.Highest - run.Image.StartOffset);
  // Written beside the old file and put in its place when whole, the object file is never
  // seen cut short, whatever ends the run: the old one stays until then.
  bool replaced = false;
  try {
    replaced = ReplaceWhole(path, image);
  } catch (const FileError& error) {
    // The new file is gone; the old one is this run's no more, which the end of the run sees to.
    objectFile->Abandon();
    objectFile.reset();
    StopAfterFailedObjectWrite(run, error, path, true);
  }
  if (replaced) {
    objectFile->Abandon();
    run.ObjectReplaced = true;
    return;
  }
  // In place (a device, a file with other names, a folder that takes no new file): nothing is
  // shown between cutting the file and closing it, so that no break comes in between.
  objectFile->Empty();
  run.ObjectReplaced = true;
  try {
    objectFile->Write(std::string_view(reinterpret_cast<const char*>(image.data()), image.size()));
    objectFile->Close();
  } catch (const FileError& error) {
    objectFile.reset();
    StopAfterFailedObjectWrite(run, error, path, RemoveCutFile(path));
  }
}

void WriteSummary(RunState& run) {
  Screen& screen = run.Listing.Display;
  screen.Write("    START OFFSET:  ");
  screen.Write(HexWord(run.Image.StartOffset));
  screen.Write(" H  ");
  if (run.Image.StartOffset != 0x0100) screen.Write("- CANNOT BE RUN AS A .COM FILE");
  screen.EndLine();
  CaptureScreenLine(run.Listing);
  screen.Write("          LENGTH:  ");
  screen.WriteDecimal(static_cast<unsigned long>(run.Image.Highest - run.Image.StartOffset));
  screen.Write(" bytes");
  screen.EndLine();
  CaptureScreenLine(run.Listing);
  screen.Write("          ERRORS:  ");
  screen.WriteDecimal(run.Listing.ErrorCount);
  screen.EndLine();
  CaptureScreenLine(run.Listing);
}

}  // namespace

void WriteObjectAndSummary(RunState& run) {
  Screen& screen = run.Listing.Display;
  screen.EndLine();
  CaptureScreenLine(run.Listing);
  screen.Write("OBJECT CODE FILE:  ");
  // Taken before the line ends, so the empty row above goes to the dump twice.
  CaptureScreenLine(run.Listing);
  WriteObjectFileLine(run);
  WriteObjectImage(run);
  WriteSummary(run);
  if (run.Listing.OutputMode) {
    screen.EndLine();
    screen.Write("OUTPUT DUMP FILE:  ");
    screen.Write(UpperCase(run.PathName));
    screen.Write(".DMP");
    screen.EndLine();
    if (run.Listing.DumpFile) {
      run.Listing.DumpFile->Close();
      run.Listing.DumpFile.reset();
    }
  }
}

}  // namespace asm88
