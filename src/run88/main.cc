// run88 [--trace[=FILE]] [--limit=N] [--dir=FOLDER] PROG.COM [ARGUMENTS...]: runs a .COM
// program on an emulated 8088 with DOS and the BIOS. At a terminal the program's screen is
// the terminal and its keys the terminal's; otherwise its output goes to standard output as
// bytes and its input comes from standard input.

#include <unistd.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/diagnostics.h"
#include "platform/signals.h"
#include "platform/terminal.h"
#include "run88/command.h"
#include "run88/host_devices.h"
#include "run88/terminal_display.h"

namespace {

using namespace asm88;
using namespace asm88::run88;

// The terminal display, shown afresh when the program goes on after a stop (the terminal
// was the shell's meanwhile).
class LiveDisplay : public TerminalDisplay {
 public:
  using TerminalDisplay::TerminalDisplay;
  void Show(const ScreenView& screen) override {
    if (const int continued = ContinuedCount(); continued != Continued) {
      Continued = continued;
      Restart();
    }
    TerminalDisplay::Show(screen);
  }

 private:
  int Continued = ContinuedCount();
};

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const bool screenIsTerminal = IsTerminal(STDOUT_FILENO);
  const bool keysFromTerminal = screenIsTerminal && IsTerminal(STDIN_FILENO);

  SignalHandlers signals;
  DescriptorInput in(STDIN_FILENO);
  DescriptorOutput out(STDOUT_FILENO, false);
  DescriptorOutput err(STDERR_FILENO, false);
  SystemClocks clock;
  SignalRequests requests;

  std::unique_ptr<LiveDisplay> display;
  if (screenIsTerminal) {
    const TerminalTraits traits = TraitsOf(STDOUT_FILENO);
    display = std::make_unique<LiveDisplay>(out, TerminalRows(STDOUT_FILENO), traits.Columns);
    SetScreenResetOnSignal(STDOUT_FILENO, true);
  }
  std::unique_ptr<RawKeys> raw;
  if (keysFromTerminal) raw = std::make_unique<RawKeys>(STDIN_FILENO);

  // Standard error on the very terminal that shows the screen is no place for a trace.
  const bool errorsOnScreen = screenIsTerminal && !DiagnosticsWanted(STDOUT_FILENO, STDERR_FILENO);
  Devices devices{in, keysFromTerminal, out, err, clock, requests, display.get(), errorsOnScreen};
  CommandEnd end;
  try {
    end = RunCommand(arguments, devices);
  } catch (const std::exception& error) {
    err.Write(std::string("run88: ") + error.what() + "\n");
    end.Status = CannotRunStatus;
  }
  SetScreenResetOnSignal(-1);
  if (raw) raw->Restore();
  if (display && display->Cut() && errorsOnScreen) {
    err.Write(
        "run88: the terminal is smaller than the screen's 80 columns and 25 rows: part of "
        "it was not shown\n");
  }
  if (end.Signal != 0) EndBySignal(end.Signal);
  return end.Status;
}
