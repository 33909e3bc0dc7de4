#include "assembly/statement.h"

#include <algorithm>

#include "assembly/directives.h"
#include "console/listing.h"

namespace asm88 {

namespace {

std::string_view ErrorText(std::uint8_t code) {
  switch (code) {
    case 1: return "UNKNOWN INSTRUCTION";
    case 2: return "INVALID OPERAND FORMAT";
    case 3: return "OPERANDS CANNOT BE MATCHED";
    case 4: return "BRANCH OUT OF RANGE";
    default: return "";
  }
}


// Ends the statement's listing row and writes the message row below it.
void ShowStatementMessage(RunState& run, bool warning, std::string_view message,
                          std::uint16_t lineNumber) {
  Console& screen = run.Io.Screen;
  screen.HighIntensity();
  screen.EndLine();
  CaptureScreenLine(run);
  screen.Write(warning ? "---- " : "**** ");
  screen.Write(message);
  screen.Write("  (LINE ");
  screen.WriteDecimal(lineNumber);
  screen.Write(warning ? ") ----" : ") ****");
  screen.EndLine();
  CaptureScreenLine(run);
  screen.NormalIntensity();
}

void ListBytes(RunState& run, std::uint16_t location, std::uint16_t count) {
  Console& screen = run.Io.Screen;
  screen.MoveCursor(6, screen.CursorRow());
  for (int i = 0; i < count; ++i) WriteHexByte(screen, run.ObjectCode[location + i]);
}

std::uint8_t AssembleInstruction(RunState& run, char* text, std::uint16_t length,
                                 std::uint16_t& location, std::uint16_t lineNumber,
                                 bool firstAssembly, bool allLabelsKnown) {
  Console& screen = run.Io.Screen;
  for (int i = 1; i <= length; ++i) {
    if (text[i] >= 'a' && text[i] <= 'z') text[i] = static_cast<char>(text[i] - 'a' + 'A');
  }
  std::uint16_t trimmed = length;
  while (trimmed > 0 && static_cast<unsigned char>(text[trimmed]) < 0x21) --trimmed;

  encoder::LineResult result = run.Io.Service.AssembleLine(
      std::string_view(text + 1, trimmed), location, run.ObjectCode, location);
  std::uint16_t count = static_cast<std::uint16_t>(
      std::min<int>(result.ByteCount, ObjectCodeSize - static_cast<int>(location)));
  bool listing = firstAssembly && !run.FastMode;

  if (result.ErrorCode == 0 && result.WarningCode == 0) {
    if (listing) ListBytes(run, location, count);
    location = static_cast<std::uint16_t>(location + count);
    return 0;
  }

  bool warning = result.WarningCode != 0;
  std::string_view message = warning ? WarningText(result.WarningCode) : ErrorText(result.ErrorCode);
  if (!firstAssembly) {
    if (warning) location = static_cast<std::uint16_t>(location + count);
    // Only a branch out of reach is news on re-assembly; the rest was shown the first time.
    if (result.ErrorCode == 4 && allLabelsKnown) {
      ReportReassemblyError(run, location, message, lineNumber);
    } else {
      screen.HighIntensity();
      screen.NormalIntensity();
    }
    return result.WarningCode;
  }

  if (!warning) CountError(run);
  if (run.FastMode) ShowKeptStatement(run, warning ? 20 : 8);
  if (warning) {
    ListBytes(run, location, count);
    location = static_cast<std::uint16_t>(location + count);
  }
  ShowStatementMessage(run, warning, message, lineNumber);
  return result.WarningCode;
}

}  // namespace

void ShowKeptStatement(RunState& run, int column) {
  Console& screen = run.Io.Screen;
  screen.MoveCursor(column, screen.CursorRow());
  for (int k = run.SourceTextStart; k < run.SourceTextNext && screen.CursorColumn() < 79; ++k) {
    screen.WriteChar(static_cast<std::uint8_t>(run.SourceText[k]));
  }
  const AssemblyPass& pass = run.Pass;
  for (int k = 0; k < pass.KeptBeyondLength && screen.CursorColumn() < 79; ++k) {
    screen.WriteChar(static_cast<std::uint8_t>(pass.KeptBeyond[k]));
  }
}

void WriteMessageTail(RunState& run, std::string_view fastLead) {
  Console& screen = run.Io.Screen;
  if (run.FastMode) {
    screen.Write(fastLead);
    screen.Write("(LINE ");
    screen.WriteDecimal(run.LineNumber);
    screen.Write(") ****");
  } else {
    screen.Write("****");
  }
}

std::string_view WarningText(std::uint8_t code) {
  return code == 1 ? "B/W EXPECTED - BYTE ASSUMED" : "B/W EXPECTED - WORD ASSUMED";
}

std::uint8_t AssembleStatement(RunState& run, char* text, std::uint16_t length,
                               std::uint16_t& location, std::uint16_t lineNumber,
                               bool FirstAssembly, bool allLabelsKnown) {
  std::uint8_t warning = 0;
  if (length > 0) {
    if (text[1] == '.') {
      StatementCall call{text, length, location, lineNumber, FirstAssembly, allLabelsKnown};
      AssembleDirective(run, call);
    } else if (text[1] == '=') {
      StatementCall call{text, length, location, lineNumber, FirstAssembly, allLabelsKnown};
      AssignEquate(run, call);
    } else {
      warning =
          AssembleInstruction(run, text, length, location, lineNumber, FirstAssembly, allLabelsKnown);
    }
  }
  if (location > run.HighestPointer) run.HighestPointer = location;
  return warning;
}

void ReportStatementError(RunState& run, std::string_view message, std::uint16_t lineNumber) {
  CountError(run);
  if (run.FastMode) ShowKeptStatement(run, 8);
  ShowStatementMessage(run, false, message, lineNumber);
}

void ReportReassemblyError(RunState& run, std::uint16_t location, std::string_view message,
                           std::uint16_t lineNumber) {
  Console& screen = run.Io.Screen;
  CountError(run);
  // The message interrupts the echo of the line being read. Its last echoed
  // character moves below the message, so the rest of the line keeps its columns.
  int column = screen.CursorColumn();
  int takenColumn = 0;
  std::uint8_t taken = ' ';
  if (!run.FastMode && column > 21) {
    takenColumn = column - 1;
    taken = screen.ReadScreenChar(takenColumn, screen.CursorRow());
    screen.MoveCursor(takenColumn, screen.CursorRow());
    screen.WriteChar(' ');
  }
  screen.HighIntensity();
  screen.EndLine();
  CaptureScreenLine(run);
  screen.Write("**** ERROR AT  ");
  WriteHexWord(screen, location);
  screen.Write(": ");
  screen.Write(message);
  screen.Write(" IN LINE ");
  screen.WriteDecimal(lineNumber);
  screen.Write(" ****");
  screen.EndLine();
  screen.NormalIntensity();
  if (takenColumn > 0) {
    screen.MoveCursor(takenColumn, screen.CursorRow());
    screen.WriteChar(taken);
  }
  CaptureScreenLine(run);
  ScrollLockPause(run);
}

}  // namespace asm88
