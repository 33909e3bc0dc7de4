#include "assembly/directives.h"

#include <algorithm>

#include "assembly/expression.h"
#include "console/listing.h"
#include "console/messages.h"
#include "driver/run_state.h"

namespace asm88 {

namespace {

// Every character but blanks from `from` to the end, evaluated.
std::uint16_t GatherOperand(const StatementCall& call, int from) {
  StatementBuffer operand{};
  std::uint16_t kept = 0;
  for (int p = from; p <= call.Length; ++p) {
    if (call.Text[p] == ' ') continue;
    operand[++kept] = call.Text[p];
  }
  return EvaluateExpression(operand.data(), static_cast<std::uint16_t>(kept + 1));
}

void ReportDirectiveError(RunState& run, const StatementCall& call, MessageId message) {
  if (call.FirstAssembly) ShowMessage(run, message, call.LineNumber);
}

void Org(RunState& run, const StatementCall& call) {
  call.Location = GatherOperand(call, 5);
  if (call.Location < run.StartOffset) run.StartOffset = call.Location;
  if (call.Location > run.HighestPointer) run.HighestPointer = call.Location;
}

void DefineData(RunState& run, const StatementCall& call) {
  StatementBuffer item{};
  std::array<std::uint8_t, DataBytesSize> dataBytes{};
  int byteCount = 0;
  auto append = [&](std::uint8_t byte) {
    if (byteCount < DataBytesSize) dataBytes[byteCount++] = byte;
  };
  bool word = UpperCase(call.Text[3]) == 'W';
  int p = 4;
  char current = ' ';
  while (p <= call.Length && current != 'R') {
    current = UpperCase(call.Text[p]);
    if ((current >= '0' && current <= '9') || (current >= 'A' && current <= 'F')) {
      // The item runs to the first blank, "," or R, whatever it holds.
      std::uint16_t index = 1;
      while (p <= call.Length && current != ',' && current != 'R' && current != ' ') {
        current = UpperCase(call.Text[p]);
        item[index] = current;
        if (current != ' ' && current != ',' && current != 'R') ++index;
        ++p;
      }
      --p;
      std::uint16_t v = EvaluateExpression(item.data(), index);
      append(static_cast<std::uint8_t>(v & 0xFF));
      if (word) append(static_cast<std::uint8_t>(v >> 8));
    } else if (current == '\'') {
      ++p;
      while (p <= call.Length && call.Text[p] != '\'') {
        append(static_cast<std::uint8_t>(call.Text[p]));
        if (word) append(' ');
        ++p;
      }
      current = '\'';
    }
    ++p;
  }
  std::uint16_t repeatCount = current == 'R' ? GatherOperand(call, p) : 1;

  // Only what fits the object code buffer is stored; the location still moves
  // on by the whole amount (at most to FFFFh), which stops the run at its limit.
  long total = static_cast<long>(byteCount) * repeatCount;
  long end = std::min<long>(call.Location + total, 0xFFFF);
  long storeEnd = std::min<long>(end, ObjectCodeSize);
  // Assembled again, data that no longer fits its room is not stored at all.
  if (!call.FirstAssembly && end > call.RoomEnd) storeEnd = call.Location;
  for (long at = call.Location, i = 0; at < storeEnd; ++at, ++i) {
    run.ObjectCode[static_cast<std::size_t>(at)] =
        dataBytes[static_cast<std::size_t>(i % byteCount)];
  }
  call.Location = static_cast<std::uint16_t>(end);
}

}  // namespace

bool IsOrgDirective(const char* text, std::uint16_t length) {
  return length >= 4 && text[1] == '.' && UpperCase(text[2]) == 'O' && UpperCase(text[3]) == 'R' &&
         UpperCase(text[4]) == 'G';
}

void AssembleDirective(RunState& run, const StatementCall& call) {
  char c2 = call.Length >= 2 ? UpperCase(call.Text[2]) : ' ';
  char c3 = call.Length >= 3 ? UpperCase(call.Text[3]) : ' ';
  if (c2 == 'O') {
    if (IsOrgDirective(call.Text, call.Length)) {
      Org(run, call);
    } else {
      ReportDirectiveError(run, call, MessageId::OrgExpected);
    }
  } else if (call.Length >= 3 && c2 == 'D' && (c3 == 'B' || c3 == 'W')) {
    DefineData(run, call);
  } else {
    ReportDirectiveError(run, call, MessageId::DbOrDwExpected);
  }
}

void AssignEquate(RunState& run, const StatementCall& call) {
  std::uint16_t value = GatherOperand(call, 2);
  if (call.EquateLabel == None) {
    if (call.FirstAssembly) ShowMessage(run, MessageId::LabelExpected, call.LineNumber);
    return;
  }
  LabelEntry& label = run.LabelTable[call.EquateLabel];
  // Assembled again, the "=" only finishes a value it gave; a later definition
  // of the label (reported as a duplicate) has replaced it otherwise.
  if (!call.FirstAssembly && !label.Provisional) return;
  label.Value = value;
  label.Defined = true;
  // A value built on a placeholder is not final: statements that use the
  // label wait for it as for the labels it is made of.
  label.Provisional = !call.AllLabelsKnown;
}

}  // namespace asm88
