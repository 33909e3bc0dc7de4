// A whole run on any source, in each mode: fast (-F), listing, and listing
// with the dump (-O). The modes differ only in what they show, so they must
// agree on the object code, the exit status, the error count and the lines
// for standard error, one for each error counted; the summary
// must tell the object file's true length and count, and the dump must hold
// the listing's rows exactly as the screen showed them.
//
// Input: the bytes of the source file.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/line_assembly_service.h"
#include "capture.h"
#include "check.h"
#include "driver/driver.h"
#include "driver/run_state.h"
#include "listing/messages.h"
#include "platform/clock.h"
#include "platform/diagnostics.h"
#include "platform/keyboard.h"
#include "platform/run_stop.h"
#include "platform/screen.h"
#include "platform/screen_renderer.h"
#include "support/fakes.h"
#include "support/scratch_dir.h"

namespace asm88::fuzz {
namespace {

std::optional<std::string> ReadFile(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Outcome {
  int Status = 0;
  unsigned Errors = 0;
  std::optional<std::string> Object;
  std::optional<std::string> Dump;
  std::vector<std::string> Screen;  // every row as the plain renderer wrote it
  std::string Diagnostics;          // the lines for standard error
};

std::vector<std::string> Split(std::string_view text, std::string_view end) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    std::size_t at = text.find(end);
    Check(at != std::string_view::npos, "a line without its line end");
    lines.emplace_back(text.substr(0, at));
    text.remove_prefix(at + end.size());
  }
  return lines;
}

Outcome Assemble(const std::string& option, const testing::ScratchDir& folder, Capture& screenOut,
                 Capture& diagnosticsOut) {
  std::filesystem::remove(folder.File("T.COM"));
  std::filesystem::remove(folder.File("T.DMP"));
  screenOut.Clear();
  diagnosticsOut.Clear();
  DiagnosticsOutput diagnostics(diagnosticsOut.Fd);
  Screen screen(25);
  // Time stands still: the rows go out at the run's end, not as they are due.
  ManualClock time;
  PlainRenderer renderer(screen, screenOut.Fd, time);
  screen.SetObserver(&renderer);
  NoKeyboard keys;
  FixedClock clock(LocalTime{14, 3, 9, 5, 3, 1989});
  EncoderService encoder;
  auto run = std::make_unique<RunState>(Platform{screen, keys, clock, encoder, &diagnostics});
  AssemblyRequest request{folder.File("T"), option == "-O", option == "-F"};
  Outcome outcome;
  try {
    outcome.Status = RunProgram(*run, request);
  } catch (const RunStop& stop) {
    Fail("a run stop left the run, status " + std::to_string(stop.ExitStatus));
  } catch (const std::exception& error) {
    Fail(std::string("an exception left the run: ") + error.what());
  }
  renderer.Finish();
  outcome.Errors = run->Listing.ErrorCount;
  outcome.Object = ReadFile(folder.File("T.COM"));
  outcome.Dump = ReadFile(folder.File("T.DMP"));
  outcome.Screen = Split(screenOut.Text(), "\n");
  outcome.Diagnostics = diagnosticsOut.Text();
  return outcome;
}

// The listing's rows without the two that name the dump file, which -O adds
// at the very end.
std::vector<std::string> WithoutDumpLine(std::vector<std::string> rows) {
  if (rows.size() >= 2 && rows.back().starts_with("OUTPUT DUMP FILE:  ") &&
      rows[rows.size() - 2].empty()) {
    rows.resize(rows.size() - 2);
  }
  return rows;
}

// The rows are found by where they stand, not by their text alone: a source
// line can make a row of the listing read like any other (backspaces take its
// echo back over the location, and 08h is the only byte that moves it left).
constexpr std::string_view LengthHead = "          LENGTH:  ";
constexpr std::string_view ErrorsHead = "          ERRORS:  ";

struct Summary {
  std::string Length;
  std::string Errors;
};

// The summary is the last thing a run shows that wrote its object file.
std::optional<Summary> SummaryOf(const Outcome& outcome) {
  std::vector<std::string> rows = WithoutDumpLine(outcome.Screen);
  if (rows.size() < 2) return std::nullopt;
  const std::string& length = rows[rows.size() - 2];
  const std::string& errors = rows.back();
  if (!length.starts_with(LengthHead) || !errors.starts_with(ErrorsHead)) return std::nullopt;
  return Summary{length.substr(LengthHead.size()), errors.substr(ErrorsHead.size())};
}

void CheckSummary(const Outcome& outcome, const std::string& mode) {
  std::optional<Summary> summary = SummaryOf(outcome);
  Check(summary.has_value() == outcome.Object.has_value(),
        "object file and summary do not go together in " + mode);
  if (summary) {
    Check(summary->Length == std::to_string(outcome.Object->size()) + " bytes",
          "LENGTH is not the object file's size in " + mode);
    Check(summary->Errors == std::to_string(outcome.Errors), "ERRORS is not the count in " + mode);
  }
}

// The rows of the listing that the dump keeps: from the header to the ERRORS
// line, without the empty row that opens the report of unresolved references;
// the empty row above "OBJECT CODE FILE:" is captured twice. A run stopped at a
// limit keeps neither the limit's message, its last row, nor the row above it,
// the last listed line, which the message ended.
std::vector<std::string> CapturedRows(const Outcome& outcome) {
  const std::vector<std::string> rows = WithoutDumpLine(outcome.Screen);
  auto header = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
    return row.starts_with("ASSEMBLY OF  \"");
  });
  Check(header != rows.end(), "no header in the listing");
  auto end = rows.end();
  auto object = end;
  if (SummaryOf(outcome)) {
    // Only the end phase follows the object file's row.
    auto last =
        std::find_if(rows.rbegin(), std::make_reverse_iterator(header),
                     [](const std::string& row) { return row.starts_with("OBJECT CODE FILE:  "); });
    Check(last.base() != header, "a summary without the object file's row");
    object = last.base() - 1;
  } else {
    Check(rows.back().starts_with("#####"), "a run ends with neither a summary nor a limit");
    auto limit = rows.end() - 1;
    end = limit == header ? limit : limit - 1;
  }
  auto reportOpening = end;
  if (object != end && object - header >= 2) {
    reportOpening = object - 2;
    while (reportOpening != header && reportOpening->starts_with("UNKNOWN LABEL USED IN LINE ")) {
      --reportOpening;
    }
  }
  std::vector<std::string> captured;
  for (auto row = header; row != end; ++row) {
    if (row == reportOpening) continue;
    if (row == object) captured.push_back(*(row - 1));
    captured.push_back(*row);
  }
  return captured;
}

// The dump holds the captured rows, each as the plain listing shows it (a line
// that wraps past column 80 whole, in both).
void CheckDump(const Outcome& outcome) {
  Check(outcome.Dump.has_value(), "no dump file with -O");
  std::vector<std::string> dump = Split(*outcome.Dump, "\r\n");
  std::vector<std::string> captured = CapturedRows(outcome);
  for (std::size_t n = 0; n < std::max(dump.size(), captured.size()); ++n) {
    if (n >= dump.size() || n >= captured.size() || dump[n] != captured[n]) {
      Fail("dump line " + std::to_string(n + 1) + " is not the screen's row: \"" +
           (n < dump.size() ? dump[n] : "(none)") + "\" for \"" +
           (n < captured.size() ? captured[n] : "(none)") + "\"");
    }
  }
}

void CheckSameResult(const Outcome& a, const Outcome& b, const std::string& modes) {
  Check(a.Status == b.Status, "exit status differs between " + modes);
  Check(a.Errors == b.Errors, "error count differs between " + modes);
  Check(a.Object == b.Object, "object file differs between " + modes);
  Check(a.Diagnostics == b.Diagnostics, "the lines for standard error differ between " + modes);
}

// A limit's message, which ends the run with a line of its own but is no
// error counted.
bool IsLimitText(std::string_view text) {
  for (const Message& message : MessageCatalogue()) {
    if (message.Kind == MessageKind::Limit &&
        text.starts_with(message.Text.substr(0, message.Text.find('<')))) {
      return true;
    }
  }
  return false;
}

// Each counted error has its line "PATH.ASM:LINE: error: TEXT" (no LINE for
// one about no line), until the count stops.
void CheckErrorLines(const Outcome& outcome, const std::string& source) {
  const std::string head = source + ":";
  constexpr std::string_view Error = " error: ";
  unsigned lines = 0;
  for (const std::string& line : Split(outcome.Diagnostics, "\n")) {
    if (!line.starts_with(head)) continue;
    std::size_t at = line.find_first_not_of("0123456789", head.size());
    if (at > head.size() && at < line.size() && line[at] == ':') ++at;
    if (line.compare(at, Error.size(), Error) != 0) continue;
    if (!IsLimitText(std::string_view(line).substr(at + Error.size()))) ++lines;
  }
  Check(outcome.Errors == UINT16_MAX ? lines >= outcome.Errors : lines == outcome.Errors,
        "the error lines for standard error are not the count");
}

// Keeping the dump changes nothing on the screen but the line that names it.
void CheckSameListing(const Outcome& listing, const Outcome& dumped) {
  Check(WithoutDumpLine(dumped.Screen) == listing.Screen,
        "the listing differs between listing and -O mode");
}

}  // namespace
}  // namespace asm88::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace asm88::fuzz;
  static asm88::testing::ScratchDir folder("asm88-f");
  static Capture screenOut;
  static Capture diagnosticsOut;
  {
    std::ofstream source(folder.File("T.ASM"), std::ios::binary | std::ios::trunc);
    source.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    Check(source.good(), "cannot write the source");
  }
  Outcome fast = Assemble("-F", folder, screenOut, diagnosticsOut);
  Outcome listing = Assemble("", folder, screenOut, diagnosticsOut);
  Outcome dumped = Assemble("-O", folder, screenOut, diagnosticsOut);
  CheckSummary(fast, "fast mode");
  CheckSummary(listing, "listing mode");
  CheckSummary(dumped, "-O mode");
  CheckSameResult(fast, listing, "fast and listing mode");
  CheckSameResult(listing, dumped, "listing and -O mode");
  CheckSameListing(listing, dumped);
  Check(!fast.Dump && !listing.Dump, "a dump file without -O");
  CheckDump(dumped);
  CheckErrorLines(listing, folder.File("T.ASM"));
  return 0;
}
