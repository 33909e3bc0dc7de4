// asm88 [-O] [-F] PATHNAME: the program entry, which reads the command line and builds the real
// platform around one run.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "assembly/line_assembly_service.h"
#include "driver/command_line.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "listing/listing.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/run_stop.h"
#include "platform/screen.h"
#include "platform/screen_renderer.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace {

// The statuses of a run that went to its end, which a listing that could not
// be written replaces; a cause that ended the run keeps its own.
bool WentToItsEnd(int status) { return status == 0 || status == asm88::ErrorsCountedStatus; }

// A failed write of the listing, said once; a closed pipe is the reader's
// choice (head, a pager quit early) and no failure.
int ListingFailureStatus(int status, int failure) {
  if (failure == 0 || failure == EPIPE) return status;
  std::string said = "asm88: cannot write the listing to standard output: ";
  asm88::WriteBounded(STDERR_FILENO, said + std::strerror(failure) + "\n");
  return WentToItsEnd(status) ? failure : status;
}

// The help, the version and a usage error are answered before the terminal is touched.
int Answer(const asm88::CommandLine& line) {
  using Request = asm88::CommandLine::Request;
  if (line.Wanted == Request::Usage) {
    std::fputs(asm88::UsageText(line).c_str(), stderr);
    return asm88::UsageStatus;
  }
  std::string text = line.Wanted == Request::Help ? asm88::HelpText() : asm88::VersionLine();
  if (std::fputs(text.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
    int failure = errno;
    std::fprintf(stderr, "asm88: cannot write to standard output: %s\n", std::strerror(failure));
    return failure > 0 && failure < 255 ? failure : 1;
  }
  return 0;
}

constexpr char OutOfMemory[] = "asm88: cannot allocate memory\n";

int Assemble(int argc, char** argv) {
  using namespace asm88;
  CommandLine line = ReadCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.Wanted != CommandLine::Request::Assemble) return Answer(line);

  const bool screenIsTerminal = IsTerminal(STDOUT_FILENO);
  const TerminalTraits terminal = TraitsOf(STDOUT_FILENO);
  // The hold switch belongs to the live listing: a listing sent elsewhere (to
  // a pager, say) leaves the terminal as its other reader wants it. Keys step
  // a held listing only on a Linux console that is standard input too.
  const bool stepKeys =
      screenIsTerminal && terminal.LinuxConsole && SameTerminal(STDIN_FILENO, STDOUT_FILENO);

  SignalHandlers signals;
  ListingTerminalMode listingMode(screenIsTerminal ? STDOUT_FILENO : -1, true, stepKeys);
  SystemMonotonicClock monotonic;

  Screen screen(screenIsTerminal ? TerminalRows(STDOUT_FILENO) : 25);
  std::unique_ptr<TerminalRenderer> live;
  std::unique_ptr<PlainRenderer> plain;
  if (screenIsTerminal) {
    live = std::make_unique<TerminalRenderer>(screen, STDOUT_FILENO, monotonic, terminal, true);
    screen.SetObserver(live.get());
    SetScreenResetOnSignal(STDOUT_FILENO, live->LineWrapSwitchedOff());
  } else {
    plain = std::make_unique<PlainRenderer>(screen, STDOUT_FILENO, monotonic);
    screen.SetObserver(plain.get());
  }
  SignalBreak breakKey;
  screen.SetBreakCheck(&breakKey);

  std::unique_ptr<Keyboard> keys;
  if (stepKeys) {
    keys = std::make_unique<TerminalKeyboard>(STDIN_FILENO, monotonic);
  } else {
    keys = std::make_unique<NoKeyboard>();
  }
  SystemClock clock;
  EncoderService service;
  DiagnosticsOutput diagnostics(STDERR_FILENO);
  const bool diagnosticsWanted = DiagnosticsWanted(STDOUT_FILENO, STDERR_FILENO);

  int status = 0;
  const char* failure = nullptr;
  std::string failureText;
  {
    // Large: it holds every table of the run.
    auto run = std::make_unique<RunState>(
        Platform{screen, *keys, clock, service, diagnosticsWanted ? &diagnostics : nullptr});
    // While the listing's output holds the run (Ctrl-S, a pager that reads no more), the user
    // may look at the dump.
    auto flushDump = [&run] {
      try {
        FlushDump(run->Listing);
      } catch (const FileError&) {
        // Kept: the next write of the dump, or its close, reports the failure.
      }
    };
    if (live) live->OnStall(flushDump);
    if (plain) plain->OnStall(flushDump);
    try {
      status = RunProgram(*run, line.Assembly);
    } catch (const RunStop& stop) {
      // A break while a failure was being reported.
      status = stop.ExitStatus;
    } catch (const std::bad_alloc&) {
      failure = OutOfMemory;
      status = ENOMEM;
    } catch (const std::exception& error) {
      failureText = error.what();
      failure = failureText.c_str();
      status = 1;
    }
    // The run's files are flushed and closed as it goes, also when a break
    // or a signal stopped it.
    if (live) live->OnStall(nullptr);
    if (plain) plain->OnStall(nullptr);
  }

  // However the run ended, what it showed goes out and the terminal is given
  // back; a signal that ended it, or came since, then ends the program. A
  // request not yet acted on is taken now, so that writing the rest of the
  // listing is bounded in time instead of cut short.
  breakKey.BreakRequested();
  screen.SetBreakCheck(nullptr);
  if (live) {
    live->Finish();
    NoticeCutRows(terminal.Columns, STDOUT_FILENO, STDERR_FILENO);
  }
  if (plain) plain->Finish();
  SetScreenResetOnSignal(-1);
  listingMode.Restore();
  // Standard error may be the terminal that took nothing more.
  if (failure == OutOfMemory) {
    WriteBounded(STDERR_FILENO, OutOfMemory);
  } else if (failure != nullptr) {
    WriteBounded(STDERR_FILENO, std::string("asm88: internal error: ") + failure + "\n");
  }
  status = ListingFailureStatus(status, live ? live->WriteFailure() : plain->WriteFailure());
  if (int signal = breakKey.EndingSignal(); signal != 0) EndBySignal(signal);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  asm88::OpenClosedStandardDescriptors();
  try {
    return Assemble(argc, argv);
  } catch (const std::bad_alloc&) {
    // Memory that runs out before the run (under an address-space limit) ends it with the
    // system's number for it; the program's own objects are gone, the terminal put back.
    std::fputs(OutOfMemory, stderr);
    return ENOMEM;
  }
}
