#include "assembly/statement.h"

#include <algorithm>
#include <string_view>

#include "assembly/directives.h"
#include "assembly/line_assembly_service.h"
#include "console/listing.h"
#include "console/messages.h"
#include "driver/run_state.h"

namespace asm88 {

namespace {

AssumedSize AssumedSizeOf(const encoder::LineResult& result) {
  if (result.WarningCode == encoder::NoWarning) return AssumedSize::NotAssumed;
  return result.WarningCode == encoder::ByteAssumed ? AssumedSize::Byte : AssumedSize::Word;
}

// A warning's text wins over an error's: its bytes stand.
MessageId ResultMessage(const encoder::LineResult& result) {
  switch (AssumedSizeOf(result)) {
    case AssumedSize::Byte: return MessageId::ByteAssumed;
    case AssumedSize::Word: return MessageId::WordAssumed;
    case AssumedSize::NotAssumed: break;
  }
  switch (result.ErrorCode) {
    case encoder::UnknownInstruction: return MessageId::UnknownInstruction;
    case encoder::InvalidOperandFormat: return MessageId::InvalidOperandFormat;
    case encoder::OperandsCannotBeMatched: return MessageId::OperandsCannotBeMatched;
    case encoder::BranchOutOfRange: return MessageId::BranchOutOfRange;
    default: return MessageId::UntoldError;
  }
}

void ListBytes(RunState& run, std::uint16_t location, std::uint16_t count) {
  Console& screen = run.Io.Screen;
  screen.MoveCursor(6, screen.CursorRow());
  for (int i = 0; i < count; ++i) screen.Write(HexByte(run.ObjectCode[location + i]));
}

AssumedSize AssembleInstruction(RunState& run, const StatementCall& call) {
  char* text = call.Text;
  for (int i = 1; i <= call.Length; ++i) text[i] = UpperCase(text[i]);
  std::uint16_t trimmed = call.Length;
  while (trimmed > 0 && static_cast<unsigned char>(text[trimmed]) < 0x21) --trimmed;

  std::uint16_t& location = call.Location;
  encoder::LineResult result = run.Io.Service.AssembleLine(std::string_view(text + 1, trimmed),
                                                           location, run.ObjectCode, location);
  auto count = static_cast<std::uint16_t>(
      std::min<int>(result.ByteCount, ObjectCodeSize - static_cast<int>(location)));
  AssumedSize assumed = AssumedSizeOf(result);
  bool warning = assumed != AssumedSize::NotAssumed;

  if (result.ErrorCode == encoder::NoError && !warning) {
    if (call.FirstAssembly && !run.FastMode) ListBytes(run, location, count);
    location = static_cast<std::uint16_t>(location + count);
    return assumed;
  }
  if (!call.FirstAssembly) {
    if (warning) location = static_cast<std::uint16_t>(location + count);
    // Only a branch out of reach is news on re-assembly; the rest was shown the first time.
    if (result.ErrorCode == encoder::BranchOutOfRange && call.AllLabelsKnown) {
      ShowReassemblyMessage(run, ResultMessage(result), location, call.LineNumber);
    } else {
      // Like one that is shown, a message kept back leaves the normal attribute.
      run.Io.Screen.NormalIntensity();
    }
    return assumed;
  }
  if (warning) {
    if (run.FastMode) ShowKeptStatement(run, 20);
    ListBytes(run, location, count);
    location = static_cast<std::uint16_t>(location + count);
  }
  ShowMessage(run, ResultMessage(result), call.LineNumber);
  return assumed;
}

}  // namespace

AssumedSize AssembleStatement(RunState& run, const StatementCall& call) {
  AssumedSize assumed = AssumedSize::NotAssumed;
  if (call.Length > 0) {
    if (call.Text[1] == '.') {
      AssembleDirective(run, call);
    } else if (call.Text[1] == '=') {
      AssignEquate(run, call);
    } else {
      assumed = AssembleInstruction(run, call);
    }
  }
  if (call.Location > run.HighestPointer) run.HighestPointer = call.Location;
  return assumed;
}

}  // namespace asm88
