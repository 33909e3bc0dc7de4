#include "driver/driver.h"

#include <cstring>
#include <string>

#include "console/listing.h"
#include "console/messages.h"
#include "driver/labels_report.h"
#include "driver/object_file.h"
#include "driver/run_state.h"
#include "platform/clock.h"
#include "platform/run_stop.h"
#include "scanner/assembly_pass.h"

namespace asm88 {

namespace {

void ShowBanner(Console& screen) {
  screen.ClearScreen();
  screen.EndLine();
  screen.Write("   8088 ASSEMBLER  -  3/5/89  QLV");
  screen.EndLine();
  screen.Write("   ------------------------------");
  screen.EndLine();
  screen.EndLine();
  screen.EndLine();
}

void ShowUsage(Console& screen) {
  screen.HighIntensity();
  screen.Write("COMMAND LINE FORMAT IS:   [-O]  [-F]  PATHNAME");
  screen.EndLine();
  screen.NormalIntensity();
  screen.EndLine();
  screen.Write("You may not use the -O (Output) and -F (Fast) modes together.");
  screen.EndLine();
  screen.Write("The file name (and/or path name) must be specified");
  screen.EndLine();
  screen.Write("Do NOT specify the file suffix (.ASM) in the pathname.");
  screen.EndLine();
  screen.EndLine();
}

// Options are matched whole and case as typed; anything else is the path name,
// the last one given winning.
void ReadParameters(RunState& run, const std::vector<std::string>& parameters) {
  for (const std::string& parameter : parameters) {
    if (parameter == "-o" || parameter == "-O") {
      run.OutputMode = true;
    } else if (parameter == "-f" || parameter == "-F") {
      run.FastMode = true;
    } else {
      run.PathName = parameter.substr(0, PathNameMax);
    }
  }
  if (run.OutputMode) run.FastMode = false;
}

void WriteHeader(RunState& run) {
  Console& screen = run.Io.Screen;
  LocalTime now = run.Io.Time.Now();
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
  CaptureScreenLine(run);
  // The pass opens each listed line with a line end of its own; fast mode needs
  // the same empty row made here.
  if (run.FastMode) screen.EndLine();
}

void CloseListing(RunState& run) {
  Console& screen = run.Io.Screen;
  // The reports are in the start-up attribute, also after a last line with a "*".
  screen.NormalIntensity();
  if (!run.FastMode) {
    screen.EndLine();
    CaptureScreenLine(run);
  }
  screen.EndLine();
  CaptureScreenLine(run);
}

// Whatever was captured before a stop stays in the dump file. A second failure
// while saving it must not hide the first, so it is not reported.
void SaveDumpQuietly(RunState& run) {
  if (!run.DumpFile) return;
  try {
    run.DumpFile->Close();
  } catch (const FileError&) {
  }
  run.DumpFile.reset();
}

// The start-up values of everything a run keeps, so that a state can serve run after run.
void ResetAssemblyState(RunState& run) {
  run.ErrorCount = 0;
  run.ObjectCodePointer = 0x0100;
  run.SourceTextStart = 1;
  run.SourceTextNext = 1;
  ResetLabelTables(run);
  // Bytes of the image that no statement stores (gaps an ORG skipped) are 00h.
  run.ObjectCode.fill(0);
}

void RunSteps(RunState& run, const std::vector<std::string>& parameters) {
  Console& screen = run.Io.Screen;
  ShowBanner(screen);
  run.PathName.clear();
  run.OutputMode = false;
  run.FastMode = false;
  if (parameters.empty() || parameters.size() > 2) {
    ShowUsage(screen);
    return;
  }
  ReadParameters(run, parameters);
  if (run.OutputMode) run.DumpFile = std::make_unique<OutputFile>(run.PathName + ".DMP");
  WriteHeader(run);
  run.StartOffset = 0xFFFF;
  run.HighestPointer = 0;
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

void ShowRunTimeError(RunState& run, const FileError& error) {
  ShowMessage(
      run, MessageId::RunTimeError, 0,
      {std::to_string(error.ErrorNumber < 0 ? 0 : error.ErrorNumber), UpperCase(error.Operation),
       error.Path, error.ErrorNumber > 0 ? std::strerror(error.ErrorNumber) : "Unknown error"});
}

int RunProgram(RunState& run, const std::vector<std::string>& parameters) {
  int status = 0;
  ResetAssemblyState(run);
  try {
    RunSteps(run, parameters);
  } catch (const RunStop& stop) {
    status = stop.ExitStatus;
  } catch (const FileError& error) {
    status = RunTimeErrorStatus(error);
    // A break while the report is shown ends it; the failure keeps its status.
    try {
      ShowRunTimeError(run, error);
    } catch (const RunStop&) {
    }
  }
  SaveDumpQuietly(run);
  run.Io.Screen.Flush();
  return status;
}

}  // namespace asm88
