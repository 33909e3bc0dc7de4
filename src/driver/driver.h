#pragma once

// One run of the program from its command line to its exit status, and the checks and reports of
// its files that the end phase shares.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "driver/command_line.h"
#include "driver/run_state.h"
#include "platform/files.h"
#include "platform/run_stop.h"

namespace asm88 {

// One whole run of a command line read (ReadCommandLine) as an assembly, on a state made for
// it: a fresh RunState holds the start-up values. Gives the exit status; never ends the process
// itself.
int RunProgram(RunState& run, const AssemblyRequest& request);

// The report of a failed file operation, on a row of its own in high intensity:
// the error number, what failed on which file and the system's own message.
void ShowRunTimeError(ListingState& listing, const FileError& error);

// The exit status a failed file operation ends the run with: its error number.
int RunTimeErrorStatus(const FileError& error);

// The same for a failure found while the run goes on; a write that a request to end the run cut
// short (EINTR: an output that takes nothing) ends the run as the request does, which is acted
// on first, so that its ^C comes before the report.
int FailureStatus(ListingState& listing, const FileError& error);

// Whether writing `output` would destroy the file `other` names: one plain file under two names.
bool SameFile(const FileIdentity& output, const std::optional<FileIdentity>& other);

// A file of the run that an output must not be: its name as messages give it, and the file it is.
struct NamedIdentity {
  std::string Name;
  std::optional<FileIdentity> Identity;
};

// The files the run holds open: the source, and the dump in -O mode.
std::vector<NamedIdentity> OpenFilesOf(const ListingState& listing, const SourceReader& source);

// Refuses to write `output` when it is one of `others` under another name: it is closed
// unwritten (and taken away again if its opening made it), the refusal is shown, and the run
// ends with its status.
void RefuseIfAnotherFile(ListingState& listing, OutputFile& output,
                         const std::vector<NamedIdentity>& others);

// Ends a report that a break may cut short; what it reports has happened all the same.
template <typename Report>
void ShowUnbroken(Report report) {
  try {
    report();
  } catch (const RunStop&) {
  }
}

// For every end without this run's PATHNAME.COM after the source was opened (a limit, a break,
// a failure, a signal): an older object file goes, so that it is not taken for this run's
// result, and the screen says so. Only a plain file is removed; a link to one is left and said
// to be from an earlier run; anything else, and the source or the dump under that name, is
// left alone.
void RemoveStaleObject(ListingState& listing, const RunFiles& files, const SourceReader& source);

}  // namespace asm88
