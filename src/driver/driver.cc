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

void TakeRequest(RunState& run, const AssemblyRequest& request) {
  SourceChoice source = ChooseSource(request.PathName);
  run.PathName = source.PathName;
  run.Listing.SourceName = source.SourceName;
  run.Listing.OutputMode = request.OutputMode;
  // The command line never asks for both; the dump is the whole listing.
  run.Listing.FastMode = request.FastMode && !request.OutputMode;
}

void WriteHeader(RunState& run) {
  Screen& screen = run.Listing.Display;
  LocalTime now = run.Time.Now();
  screen.Write("ASSEMBLY OF  \"");
  screen.Write(UpperCase(run.PathName));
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
  CaptureScreenLine(run.Listing);
  // The pass opens each listed line with a line end of its own; fast mode needs
  // the same empty row made here.
  if (run.Listing.FastMode) screen.EndLine();
}

void CloseListing(RunState& run) {
  Screen& screen = run.Listing.Display;
  // The reports are in the start-up attribute, also after a last line with a "*".
  screen.NormalIntensity();
  if (!run.Listing.FastMode) {
    screen.EndLine();
    CaptureScreenLine(run.Listing);
  }
  screen.EndLine();
  CaptureScreenLine(run.Listing);
}

[[noreturn]] void RefuseToReplace(RunState& run, const std::string& output,
                                  const std::string& other) {
  ShowMessage(run.Listing, MessageId::SameFile, 0, {output, other});
  throw RunStop{RefusedStatus};
}

// Before anything is cut, no output may be another file of the run: replacing it would destroy
// the source or the other output. The dump is opened (not cut) before the names are compared,
// since through a link to no file yet its opening makes the file another name stands for.
void OpenOutputs(RunState& run) {
  const std::string& source = run.Listing.SourceName;
  const std::string object = run.PathName + ".COM";
  std::unique_ptr<OutputFile> dump;
  if (run.Listing.OutputMode) dump = std::make_unique<OutputFile>(run.PathName + ".DMP");
  std::optional<FileIdentity> sourceId = IdentityOf(source);
  std::optional<FileIdentity> objectId = IdentityOf(object);
  if (dump) RefuseIfAnotherFile(run, *dump, {{source, sourceId}, {object, objectId}});
  if (objectId && SameFile(*objectId, sourceId)) {
    if (dump) dump->Abandon();
    RefuseToReplace(run, object, source);
  }
  if (dump) {
    dump->Empty();
    run.Listing.DumpFile = std::move(dump);
  }
}

// Whatever was captured before a stop goes to the dump file. A failure to save it is the
// failure the run ends with (the lines came before the stop), unless one was reported
// already, which it must not hide; either way the dump is said to be incomplete.
int SaveDump(RunState& run, int status, bool failureShown) {
  if (!run.Listing.DumpFile) return status;
  std::unique_ptr<OutputFile> dump = std::move(run.Listing.DumpFile);
  try {
    dump->Close();
  } catch (const FileError& error) {
    if (!failureShown) {
      // Cut short by the request that ended the run, which gave its status.
      bool byRequest = error.ErrorNumber == EINTR && status != 0 && status != ErrorsCountedStatus;
      if (!byRequest) status = FailureStatus(run, error);
      ShowUnbroken([&] { ShowRunTimeError(run, error); });
    }
  }
  if (dump->Incomplete()) {
    ShowUnbroken([&] { ShowMessage(run.Listing, MessageId::Incomplete, 0, {dump->Name()}); });
  }
  return status;
}

void RunSteps(RunState& run, const AssemblyRequest& request) {
  ShowBanner(run.Listing.Display);
  TakeRequest(run, request);
  OpenOutputs(run);
  WriteHeader(run);
  RunAssemblyPass(run);
  CloseListing(run);
  ReportLabels(run);
  WriteObjectAndSummary(run);
}

}  // namespace

int RunTimeErrorStatus(const FileError& error) {
  // An error number that is no status of its own (none given, or beyond what an
  // exit status holds) must still end the run as a failure.
  if (error.ErrorNumber > 0 && error.ErrorNumber < 255) return error.ErrorNumber;
  return 1;
}

int FailureStatus(RunState& run, const FileError& error) {
  if (error.ErrorNumber == EINTR) {
    try {
      run.Listing.Display.CheckBreak();
    } catch (const RunStop& stop) {
      return stop.ExitStatus;
    }
  }
  return RunTimeErrorStatus(error);
}

void ShowRunTimeError(RunState& run, const FileError& error) {
  ShowMessage(
      run.Listing, MessageId::RunTimeError, 0,
      {std::to_string(error.ErrorNumber < 0 ? 0 : error.ErrorNumber), UpperCase(error.Operation),
       error.Path, error.ErrorNumber > 0 ? std::strerror(error.ErrorNumber) : "Unknown error"});
}

bool SameFile(const FileIdentity& output, const std::optional<FileIdentity>& other) {
  return output.Regular && output == other;
}

std::vector<NamedIdentity> OpenFilesOf(const RunState& run) {
  std::vector<NamedIdentity> files;
  if (run.SourceFile) files.push_back({run.Listing.SourceName, run.SourceFile->Identity()});
  if (run.Listing.DumpFile)
    files.push_back({run.Listing.DumpFile->Name(), run.Listing.DumpFile->Identity()});
  return files;
}

void RefuseIfAnotherFile(RunState& run, OutputFile& output,
                         const std::vector<NamedIdentity>& others) {
  for (const NamedIdentity& other : others) {
    if (!SameFile(output.Identity(), other.Identity)) continue;
    output.Abandon();
    RefuseToReplace(run, output.Name(), other.Name);
  }
}

void RemoveStaleObject(RunState& run) {
  if (!run.SourceFile || run.ObjectReplaced) return;
  const std::string path = run.PathName + ".COM";
  std::optional<FileIdentity> object = IdentityOf(path);
  if (!object) return;
  // Never the source or the dump under another name, never a device or a folder.
  for (const NamedIdentity& file : OpenFilesOf(run)) {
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
    ShowMessage(run.Listing,
                removed ? MessageId::EarlierObjectRemoved : MessageId::EarlierObjectKept, 0,
                {path});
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
    status = FailureStatus(run, error);
    failureShown = true;
    ShowUnbroken([&] { ShowRunTimeError(run, error); });
  }
  if (status != 0 && status != ErrorsCountedStatus && status != RefusedStatus) {
    RemoveStaleObject(run);
  }
  status = SaveDump(run, status, failureShown);
  run.Listing.Display.Flush();
  return status;
}

}  // namespace asm88
