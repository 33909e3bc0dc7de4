#include "driver/driver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "driver/labels_report.h"
#include "driver/object_file.h"
#include "driver/run_state.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/clock.h"
#include "platform/run_stop.h"
#include "platform/screen.h"
#include "scanner/assembly_pass.h"

namespace asm88 {

namespace {

void ShowBanner(Screen& screen) {
  screen.ClearScreen();
  screen.EndLine();
  screen.Write("   8088 ASSEMBLER  -  3/5/89  QLV");
  screen.EndLine();
  screen.Write("   ------------------------------");
  screen.EndLine();
  screen.EndLine();
  screen.EndLine();
}

void TakeRequest(RunFiles& files, ListingState& listing, const AssemblyRequest& request) {
  SourceChoice source = ChooseSource(request.PathName);
  files.PathName = source.PathName;
  listing.SourceName = source.SourceName;
  listing.OutputMode = request.OutputMode;
  // The command line never asks for both; the dump is the whole listing.
  listing.FastMode = request.FastMode && !request.OutputMode;
}

void WriteHeader(ListingState& listing, Clock& time, const std::string& pathName) {
  Screen& screen = listing.Display;
  LocalTime now = time.Now();
  screen.Write("ASSEMBLY OF  \"");
  screen.Write(UpperCase(pathName));
  screen.Write(".ASM\"  AT ");
  screen.WriteDecimal(static_cast<unsigned long>(now.Hour));
  screen.Write(":");
  screen.WriteDecimal(static_cast<unsigned long>(now.Minute));
  screen.Write(":");
  screen.WriteDecimal(static_cast<unsigned long>(now.Second));
  screen.Write("  ON ");
  screen.WriteDecimal(static_cast<unsigned long>(now.Day));
  screen.Write("/");
  screen.WriteDecimal(static_cast<unsigned long>(now.Month));
  screen.Write("/");
  screen.WriteDecimal(static_cast<unsigned long>(now.Year));
  screen.EndLine();
  CaptureScreenLine(listing);
  // The pass opens each listed line with a line end of its own; fast mode needs
  // the same empty row made here.
  if (listing.FastMode) screen.EndLine();
}

void CloseListing(ListingState& listing) {
  Screen& screen = listing.Display;
  // The reports are in the start-up attribute, also after a last line with a "*".
  screen.NormalIntensity();
  if (!listing.FastMode) {
    screen.EndLine();
    CaptureScreenLine(listing);
  }
  screen.EndLine();
  CaptureScreenLine(listing);
}

[[noreturn]] void RefuseToReplace(ListingState& listing, const std::string& output,
                                  const std::string& other) {
  ShowMessage(listing, MessageId::SameFile, 0, {output, other});
  throw RunStop{RefusedStatus};
}

// Before anything is cut, no output may be another file of the run: replacing it would destroy
// the source or the other output. The dump is opened (not cut) before the names are compared,
// since through a link to no file yet its opening makes the file another name stands for.
void OpenOutputs(ListingState& listing, const RunFiles& files) {
  const std::string& source = listing.SourceName;
  const std::string object = files.PathName + ".COM";
  std::unique_ptr<OutputFile> dump;
  if (listing.OutputMode) dump = std::make_unique<OutputFile>(files.PathName + ".DMP");
  std::optional<FileIdentity> sourceId = IdentityOf(source);
  std::optional<FileIdentity> objectId = IdentityOf(object);
  if (dump) RefuseIfAnotherFile(listing, *dump, {{source, sourceId}, {object, objectId}});
  if (objectId && SameFile(*objectId, sourceId)) {
    if (dump) dump->Abandon();
    RefuseToReplace(listing, object, source);
  }
  if (dump) {
    dump->Empty();
    listing.DumpFile = std::move(dump);
  }
}

// Whatever was captured before a stop goes to the dump file. A failure to save it is the
// failure the run ends with (the lines came before the stop), unless one was reported
// already, which it must not hide; either way the dump is said to be incomplete.
int SaveDump(ListingState& listing, int status, bool failureShown) {
  if (!listing.DumpFile) return status;
  std::unique_ptr<OutputFile> dump = std::move(listing.DumpFile);
  try {
    dump->Close();
  } catch (const FileError& error) {
    if (!failureShown) {
      // Cut short by the request that ended the run, which gave its status.
      bool byRequest = error.ErrorNumber == EINTR && status != 0 && status != ErrorsCountedStatus;
      if (!byRequest) status = FailureStatus(listing, error);
      ShowUnbroken([&] { ShowRunTimeError(listing, error); });
    }
  }
  if (dump->Incomplete()) {
    ShowUnbroken([&] { ShowMessage(listing, MessageId::Incomplete, 0, {dump->Name()}); });
  }
  return status;
}

void RunSteps(RunState& run, const AssemblyRequest& request) {
  ShowBanner(run.Listing.Display);
  TakeRequest(run.Files, run.Listing, request);
  OpenOutputs(run.Listing, run.Files);
  WriteHeader(run.Listing, run.Time, run.Files.PathName);
  RunAssemblyPass(run.Pass, run.Parts(), run.Listing.SourceName);
  CloseListing(run.Listing);
  ReportLabels(run.Listing, run.Labels, run.References);
  WriteObjectAndSummary(run.Listing, run.Image, run.Files, run.Pass.Source, run.Pass.Line.Number);
}

}  // namespace

int RunTimeErrorStatus(const FileError& error) {
  // An error number that is no status of its own (none given, or beyond what an
  // exit status holds) must still end the run as a failure.
  if (error.ErrorNumber > 0 && error.ErrorNumber < 255) return error.ErrorNumber;
  return 1;
}

int FailureStatus(ListingState& listing, const FileError& error) {
  if (error.ErrorNumber == EINTR) {
    try {
      listing.Display.CheckBreak();
    } catch (const RunStop& stop) {
      return stop.ExitStatus;
    }
  }
  return RunTimeErrorStatus(error);
}

void ShowRunTimeError(ListingState& listing, const FileError& error) {
  ShowMessage(
      listing, MessageId::RunTimeError, 0,
      {std::to_string(error.ErrorNumber < 0 ? 0 : error.ErrorNumber), UpperCase(error.Operation),
       error.Path, error.ErrorNumber > 0 ? std::strerror(error.ErrorNumber) : "Unknown error"});
}

bool SameFile(const FileIdentity& output, const std::optional<FileIdentity>& other) {
  return output.Regular && output == other;
}

std::vector<NamedIdentity> OpenFilesOf(const ListingState& listing, const SourceReader& source) {
  std::vector<NamedIdentity> files;
  if (source.File()) files.push_back({listing.SourceName, source.File()->Identity()});
  if (listing.DumpFile) files.push_back({listing.DumpFile->Name(), listing.DumpFile->Identity()});
  return files;
}

void RefuseIfAnotherFile(ListingState& listing, OutputFile& output,
                         const std::vector<NamedIdentity>& others) {
  for (const NamedIdentity& other : others) {
    if (!SameFile(output.Identity(), other.Identity)) continue;
    output.Abandon();
    RefuseToReplace(listing, output.Name(), other.Name);
  }
}

void RemoveStaleObject(ListingState& listing, const RunFiles& files, const SourceReader& source) {
  if (!source.File() || files.ObjectReplaced) return;
  const std::string path = files.PathName + ".COM";
  std::optional<FileIdentity> object = IdentityOf(path);
  if (!object) return;
  // Never the source or the dump under another name, never a device or a folder.
  for (const NamedIdentity& file : OpenFilesOf(listing, source)) {
    if (SameFile(*object, file.Identity)) return;
  }
  std::error_code ignored;
  namespace fs = std::filesystem;
  fs::file_status status = fs::status(path, ignored);
  if (!fs::is_regular_file(status)) return;
  // A link leads to a file kept elsewhere, and a write-protected file is kept from change:
  // neither is removed, and the user is told what it is.
  bool writable = (status.permissions() & fs::perms::owner_write) != fs::perms::none;
  bool removed = writable && fs::is_regular_file(fs::symlink_status(path, ignored)) &&
                 fs::remove(path, ignored);
  ShowUnbroken([&] {
    ShowMessage(listing, removed ? MessageId::EarlierObjectRemoved : MessageId::EarlierObjectKept,
                0, {path});
  });
}

int RunProgram(RunState& run, const AssemblyRequest& request) {
  int status = 0;
  bool failureShown = false;
  try {
    RunSteps(run, request);
    status = run.Listing.ErrorCount > 0 ? ErrorsCountedStatus : 0;
  } catch (const RunStop& stop) {
    status = stop.ExitStatus;
    // Any other stop comes after a failure that was reported, or from a signal.
    failureShown = status != LimitStatus && status != BreakStatus && status != RefusedStatus;
  } catch (const FileError& error) {
    status = FailureStatus(run.Listing, error);
    failureShown = true;
    ShowUnbroken([&] { ShowRunTimeError(run.Listing, error); });
  }
  if (status != 0 && status != ErrorsCountedStatus && status != RefusedStatus) {
    RemoveStaleObject(run.Listing, run.Files, run.Pass.Source);
  }
  status = SaveDump(run.Listing, status, failureShown);
  run.Listing.Display.Flush();
  return status;
}

}  // namespace asm88
