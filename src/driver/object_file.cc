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
#include "platform/screen.h"

namespace asm88 {

namespace {

// The object file line names the file up to the first blank of the path name.
void WriteObjectFileLine(ListingState& listing, const std::string& pathName) {
  Screen& screen = listing.Display;
  std::string shown = UpperCase(pathName);
  shown = shown.substr(0, shown.find(' '));
  screen.Write(shown);
  screen.Write(".COM");
  screen.EndLine();
  CaptureScreenLine(listing);
}

// Only the buffer has bytes to give: a range the last line's ORG carried beyond
// it is cut there, counted as an error and said so, rather than filled with
// bytes no statement stored.
void CutRangeToBuffer(ListingState& listing, ObjectImage& image, SourceLine lastLine) {
  if (image.Highest <= ObjectCodeSize) return;
  std::uint16_t end = image.StartOffset > ObjectCodeSize
                          ? image.StartOffset
                          : static_cast<std::uint16_t>(ObjectCodeSize);
  unsigned long leftOut = static_cast<unsigned long>(image.Highest - end);
  image.Highest = end;
  if (leftOut == 0) return;
  // Only an ORG in the last line carries the range that far.
  ShowMessage(listing, MessageId::ImageCut, lastLine,
              {HexWord(static_cast<std::uint16_t>(ObjectCodeSize - 1)), std::to_string(leftOut)});
}

// A failed write of the object file ends the run, and the user is told what became of the file
// cut short: `removed`, or left as it is when it is no plain file of ours to remove (a device,
// say).
[[noreturn]] void StopAfterFailedObjectWrite(ListingState& listing, const FileError& error,
                                             const std::string& path, bool removed) {
  int status = FailureStatus(listing, error);
  // A break while this is shown must not change what happened to the file.
  ShowUnbroken([&] {
    ShowRunTimeError(listing, error);
    ShowMessage(listing, removed ? MessageId::IncompleteRemoved : MessageId::Incomplete, 0, {path});
  });
  throw RunStop{status};
}

// A file cut short would look like a whole program: it goes, unless it is no plain file of ours.
bool RemoveCutFile(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ignored)) &&
         std::filesystem::remove(path, ignored);
}

void WriteObjectImage(ListingState& listing, ObjectImage& image, RunFiles& files,
                      const SourceReader& source, SourceLine lastLine) {
  std::string path = files.PathName + ".COM";
  auto objectFile = std::make_unique<OutputFile>(path);
  // Checked at the start by name; opened, it is checked again as the file it is.
  RefuseIfAnotherFile(listing, *objectFile, OpenFilesOf(listing, source));
  if (image.StartOffset == 0xFFFF) image.StartOffset = 0x0100;
  if (image.Highest < image.StartOffset) image.Highest = image.StartOffset;
  try {
    CutRangeToBuffer(listing, image, lastLine);
  } catch (const RunStop&) {
    // A break while the cut is shown: nothing is written, and a file the opening made goes.
    objectFile->Abandon();
    throw;
  }
  std::span<const std::uint8_t> bytes(image.Code.data() + image.StartOffset,
                                      image.Highest - image.StartOffset);
  // Written beside the old file and put in its place when whole, the object file is never
  // seen cut short, whatever ends the run: the old one stays until then.
  bool replaced = false;
  try {
    replaced = ReplaceWhole(path, bytes);
  } catch (const FileError& error) {
    // The new file is gone; the old one is this run's no more, which the end of the run sees to.
    objectFile->Abandon();
    objectFile.reset();
    StopAfterFailedObjectWrite(listing, error, path, true);
  }
  if (replaced) {
    objectFile->Abandon();
    files.ObjectReplaced = true;
    return;
  }
  // In place (a device, a file with other names, a folder that takes no new file): nothing is
  // shown between cutting the file and closing it, so that no break comes in between.
  objectFile->Empty();
  files.ObjectReplaced = true;
  try {
    objectFile->Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    objectFile->Close();
  } catch (const FileError& error) {
    objectFile.reset();
    StopAfterFailedObjectWrite(listing, error, path, RemoveCutFile(path));
  }
}

void WriteSummary(ListingState& listing, const ObjectImage& image) {
  Screen& screen = listing.Display;
  screen.Write("    START OFFSET:  ");
  screen.Write(HexWord(image.StartOffset));
  screen.Write(" H  ");
  if (image.StartOffset != 0x0100) screen.Write("- CANNOT BE RUN AS A .COM FILE");
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.Write("          LENGTH:  ");
  screen.WriteDecimal(static_cast<unsigned long>(image.Highest - image.StartOffset));
  screen.Write(" bytes");
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.Write("          ERRORS:  ");
  screen.WriteDecimal(listing.ErrorCount);
  screen.EndLine();
  CaptureScreenLine(listing);
}

}  // namespace

void WriteObjectAndSummary(ListingState& listing, ObjectImage& image, RunFiles& files,
                           const SourceReader& source, SourceLine lastLine) {
  Screen& screen = listing.Display;
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.Write("OBJECT CODE FILE:  ");
  // Taken before the line ends, so the empty row above goes to the dump twice.
  CaptureScreenLine(listing);
  WriteObjectFileLine(listing, files.PathName);
  WriteObjectImage(listing, image, files, source, lastLine);
  WriteSummary(listing, image);
  if (listing.OutputMode) {
    screen.EndLine();
    screen.Write("OUTPUT DUMP FILE:  ");
    screen.Write(UpperCase(files.PathName));
    screen.Write(".DMP");
    screen.EndLine();
    if (listing.DumpFile) {
      listing.DumpFile->Close();
      listing.DumpFile.reset();
    }
  }
}

}  // namespace asm88
