#include "support/run_harness.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "driver/command_line.h"
#include "driver/driver.h"
#include "labels/label_table.h"

namespace asm88::testing {

bool BreakWhenShown::BreakRequested() {
  if (Done || Display.RowText(Display.CursorRow()).find(Text) == std::string::npos) return false;
  Done = true;
  return true;
}

Harness::Harness(int rows) : Display(rows), DiagnosticsFd(::memfd_create("asm88-diagnostics", 0)) {
  if (DiagnosticsFd < 0) throw std::runtime_error("memfd_create failed");
}

Harness::~Harness() { ::close(DiagnosticsFd); }

std::string Harness::DiagnosticLines() const {
  struct stat status {};
  if (::fstat(DiagnosticsFd, &status) != 0) return "<fstat failed>";
  std::string text(static_cast<std::size_t>(status.st_size), '\0');
  ssize_t got = ::pread(DiagnosticsFd, text.data(), text.size(), 0);
  text.resize(got < 0 ? 0 : static_cast<std::size_t>(got));
  return text;
}

int Harness::Assemble(const std::string& source, const std::vector<std::string>& options,
                      const std::string& name) {
  Dir.Write(name + ".ASM", source);
  std::vector<std::string> parameters = options;
  parameters.push_back(Dir.File(name));
  return RunWith(parameters);
}

int Harness::RunWith(const std::vector<std::string>& parameters) {
  CommandLine line = ReadCommandLine(parameters);
  if (line.Wanted != CommandLine::Request::Assemble) {
    throw std::invalid_argument("the command line asks for no assembly: " + UsageText(line));
  }
  if (::ftruncate(DiagnosticsFd, 0) != 0 || ::lseek(DiagnosticsFd, 0, SEEK_SET) != 0) {
    throw std::runtime_error("cannot empty the diagnostics file");
  }
  Run = std::make_unique<RunState>(MakePlatform());
  ExitStatus = RunProgram(*Run, line.Assembly);
  return ExitStatus;
}

std::vector<std::uint8_t> Harness::Object(const std::string& name) const {
  std::string bytes = Dir.Read(name + ".COM");
  return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

std::uint16_t Harness::Errors() const { return Run->Listing.ErrorCount; }
std::uint16_t Harness::Location() const { return Run->Image.Location; }
std::uint16_t Harness::StartOffset() const { return Run->Image.StartOffset; }
SourceLine Harness::LastLine() const { return Run->Pass.Line.Number; }
std::uint8_t Harness::ObjectByte(std::uint16_t location) const {
  return Run->Image.Code.at(location);
}
int Harness::KeptTextUsed() const { return Run->References.Text.Start; }
int Harness::LabelsEntered() const { return Run->Labels.Count; }
bool Harness::FastMode() const { return Run->Listing.FastMode; }
bool Harness::DumpOpen() const { return Run->Listing.DumpFile != nullptr; }

std::optional<std::uint16_t> Harness::LabelValue(const std::string& name) const {
  LabelLookup found = FindLabel(Run->Labels, MakeName(name));
  if (found.Index == NoEntry || !Run->Labels.Entries[found.Index].Defined) return {};
  return Run->Labels.Entries[found.Index].Value;
}

int Harness::ReferencesWaiting() const {
  int count = 0;
  for (const PendingEntry& entry : Run->References.Entries) count += entry.InUse;
  return count;
}

std::vector<std::string> Harness::ScreenLines() const {
  std::vector<std::string> rows;
  for (int row = 1; row <= Display.Rows(); ++row) {
    std::string text = Display.RowText(row);
    text.erase(text.find_last_not_of(' ') + 1);
    rows.push_back(text);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::size_t first = 0;
  while (first < rows.size() && rows[first].empty()) ++first;
  return std::vector<std::string>(rows.begin() + static_cast<long>(first), rows.end());
}

std::string Harness::ScreenText() const {
  std::string text;
  for (const std::string& row : ScreenLines()) text += row + "\n";
  return text;
}

std::string Harness::RowsSideBySide() const {
  std::string text;
  for (int row = 1; row <= Display.Rows(); ++row) text += Display.RowText(row);
  return text;
}

}  // namespace asm88::testing
