#pragma once

// Whole runs in one process for the tests, with a screen that can be read and stand-ins for the
// outside world, and what a run left read through its parts.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "assembly/line_assembly_service.h"
#include "driver/run_state.h"
#include "platform/diagnostics.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "support/fakes.h"
#include "support/scratch_dir.h"

namespace asm88::testing {

// The real encoder, keeping every statement handed to it, as it was handed over.
class RecordingService : public EncoderService {
 public:
  std::vector<std::string> Statements;

  ServiceResult AssembleLine(std::string_view statement, std::uint16_t location,
                             std::span<std::uint8_t> objectCode, std::uint16_t index) override {
    Statements.emplace_back(statement);
    return EncoderService::AssembleLine(statement, location, objectCode, index);
  }
};

// Stands in for the encoder and ends the run from inside the pass, as a break
// or a failed read would.
template <typename Stop>
class StoppingService : public LineAssemblyService {
 public:
  explicit StoppingService(Stop stop) : Thrown(std::move(stop)) {}
  ServiceResult AssembleLine(std::string_view, std::uint16_t, std::span<std::uint8_t>,
                             std::uint16_t) override {
    throw Thrown;
  }

 private:
  Stop Thrown;
};

// A break at a chosen moment of a run: asked before each character is shown, it asks for a
// break once the cursor's row shows `text`, once.
class BreakWhenShown : public BreakCheck {
 public:
  BreakWhenShown(const Screen& screen, std::string text) : Display(screen), Text(std::move(text)) {}
  bool BreakRequested() override;
  bool Fired() const { return Done; }

 private:
  const Screen& Display;
  std::string Text;
  bool Done = false;
};

// Everything a whole run needs, in one process: a screen that can be read, a
// fixed clock (14:03:09 on 5/3/1989 unless set), no keyboard unless given, the
// real encoder unless another service is given, and the lines for standard error kept aside.
struct Harness {
  explicit Harness(int rows = 25);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  Screen Display;
  NoKeyboard NoKeys;
  Keyboard* Keys = &NoKeys;
  FixedClock Time{LocalTime{14, 3, 9, 5, 3, 1989}};
  EncoderService Encoder;
  LineAssemblyService* Service = &Encoder;
  ScratchDir Dir;
  std::unique_ptr<RunState> Run;
  int ExitStatus = -1;
  int DiagnosticsFd;  // a file in memory
  DiagnosticsOutput Diagnostics{DiagnosticsFd};

  Platform MakePlatform() { return Platform{Display, *Keys, Time, *Service, &Diagnostics}; }

  // Writes NAME.ASM with `source` and runs `asm88 options... NAME` (the path
  // inside the scratch folder). Keeps the run state for inspection.
  int Assemble(const std::string& source, const std::vector<std::string>& options = {},
               const std::string& name = "TEST");
  // Runs with the parameters exactly as given (no file written); they must be a command line
  // of an assembly.
  int RunWith(const std::vector<std::string>& parameters);

  std::string PathOf(const std::string& name) const { return Dir.File(name); }
  // The lines for standard error of the last run, each ended by "\n".
  std::string DiagnosticLines() const;
  std::string Dump(const std::string& name = "TEST") const { return Dir.Read(name + ".DMP"); }
  std::vector<std::uint8_t> Object(const std::string& name = "TEST") const;
  // What the last run left, read through these so that tests do not depend on how the run
  // keeps it.
  std::uint16_t Errors() const;       // the errors counted
  std::uint16_t Location() const;     // the location counter
  std::uint16_t StartOffset() const;  // FFFFh until an .ORG or the object file sets it
  SourceLine LastLine() const;        // the number of the last line read
  std::uint8_t ObjectByte(std::uint16_t location) const;  // of the object code buffer
  int KeptTextUsed() const;   // characters of kept text taken by lines with forward references
  int LabelsEntered() const;  // entries of the label table in use
  bool FastMode() const;
  bool DumpOpen() const;  // the dump file is still held open
  // The value of a label after the run; none when it is absent or has no value.
  std::optional<std::uint16_t> LabelValue(const std::string& name) const;
  int ReferencesWaiting() const;  // forward references still in the table
  // The screen rows, trailing blanks dropped, from the first to the last non-empty row.
  std::vector<std::string> ScreenLines() const;
  std::string ScreenText() const;  // the same joined with "\n"
  // All rows side by side, untrimmed, so that a message wrapped at column 80 reads whole.
  std::string RowsSideBySide() const;
};

}  // namespace asm88::testing
