#include "driver/object_file.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "console/listing.h"
#include "console/messages.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "platform/run_stop.h"

namespace asm88 {

namespace {

// The object file line names the file up to the first blank of the path name.
void WriteObjectFileLine(RunState& run) {
  Console& screen = run.Io.Screen;
  std::string shown = UpperCase(run.PathName);
  shown = shown.substr(0, shown.find(' '));
  screen.Write(shown);
  screen.Write(".COM");
  screen.EndLine();
  CaptureScreenLine(run);
}

// Only the buffer has bytes to give: a range the last line's ORG carried beyond
// it is cut there, counted as an error and said so, rather than filled with
// bytes no statement stored.
void CutRangeToBuffer(RunState& run) {
  if (run.HighestPointer <= ObjectCodeSize) return;
  std::uint16_t end = run.StartOffset > ObjectCodeSize ? run.StartOffset
                                                       : static_cast<std::uint16_t>(ObjectCodeSize);
  unsigned long leftOut = static_cast<unsigned long>(run.HighestPointer - end);
  run.HighestPointer = end;
  if (leftOut == 0) return;
  // Only an ORG in the last line carries the range that far.
  ShowMessage(run, MessageId::ImageCut, run.LineNumber,
              {HexWord(static_cast<std::uint16_t>(ObjectCodeSize - 1)), std::to_string(leftOut)});
}

// A file cut short by a failed write would look like a whole program: it goes,
// unless it is no plain file of ours to remove (a device, say), and the user is
// told which.
[[noreturn]] void StopAfterFailedObjectWrite(RunState& run, const FileError& error,
                                             const std::string& path) {
  std::error_code ignored;
  bool removed = std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)) &&
                 std::filesystem::remove(path, ignored);
  int status = FailureStatus(run, error);
  // A break while this is shown must not change what happened to the file.
  try {
    ShowRunTimeError(run, error);
    ShowMessage(run, removed ? MessageId::IncompleteRemoved : MessageId::Incomplete, 0, {path});
  } catch (const RunStop&) {
  }
  throw RunStop{status};
}

void WriteObjectImage(RunState& run) {
  std::string path = run.PathName + ".COM";
  auto objectFile = std::make_unique<OutputFile>(path);
  // Checked at the start by name; opened, it is checked again as the file it is.
  if (run.SourceFile && SameFile(objectFile->Identity(), run.SourceFile->Identity())) {
    RefuseOutput(run, *objectFile, run.SourceName);
  }
  if (run.DumpFile && SameFile(objectFile->Identity(), run.DumpFile->Identity())) {
    RefuseOutput(run, *objectFile, run.DumpFile->Name());
  }
  objectFile->Empty();
  run.ObjectReplaced = true;
  if (run.StartOffset == 0xFFFF) run.StartOffset = 0x0100;
  if (run.HighestPointer < run.StartOffset) run.HighestPointer = run.StartOffset;
  CutRangeToBuffer(run);
  try {
    for (int location = run.StartOffset; location < run.HighestPointer; ++location) {
      objectFile->WriteByte(run.ObjectCode[location]);
    }
    objectFile->Close();
  } catch (const FileError& error) {
    objectFile.reset();
    StopAfterFailedObjectWrite(run, error, path);
  }
}

void WriteSummary(RunState& run) {
  Console& screen = run.Io.Screen;
  screen.Write("    START OFFSET:  ");
  screen.Write(HexWord(run.StartOffset));
  screen.Write(" H  ");
  if (run.StartOffset != 0x0100) screen.Write("- CANNOT BE RUN AS A .COM FILE");
  screen.EndLine();
  CaptureScreenLine(run);
  screen.Write("          LENGTH:  ");
  screen.WriteDecimal(static_cast<unsigned long>(run.HighestPointer - run.StartOffset));
  screen.Write(" bytes");
  screen.EndLine();
  CaptureScreenLine(run);
  screen.Write("          ERRORS:  ");
  screen.WriteDecimal(run.ErrorCount);
  screen.EndLine();
  CaptureScreenLine(run);
}

}  // namespace

void WriteObjectAndSummary(RunState& run) {
  Console& screen = run.Io.Screen;
  screen.EndLine();
  CaptureScreenLine(run);
  screen.Write("OBJECT CODE FILE:  ");
  // Taken before the line ends, so the empty row above goes to the dump twice.
  CaptureScreenLine(run);
  WriteObjectFileLine(run);
  WriteObjectImage(run);
  WriteSummary(run);
  if (run.OutputMode) {
    screen.EndLine();
    screen.Write("OUTPUT DUMP FILE:  ");
    screen.Write(UpperCase(run.PathName));
    screen.Write(".DMP");
    screen.EndLine();
    if (run.DumpFile) {
      run.DumpFile->Close();
      run.DumpFile.reset();
    }
  }
}

}  // namespace asm88
