#include "assembly/directives.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "assembly/expression.h"
#include "labels/label_table.h"
#include "listing/listing.h"
#include "listing/messages.h"

namespace asm88 {

namespace {

// The operand of .ORG, "=" or R: the statement from `offset` to its end.
std::uint16_t EvaluateRest(const StatementCall& call, std::size_t offset, OperandFaults& faults) {
  return EvaluateOperand(call.Text.substr(offset), faults, call.Placeholders >> offset);
}

// Tells what the operands held that was not understood, once for the statement. In first
// assembly that is the first fault; while labels are still to come, only one that their values
// cannot change, the others waiting for the statement to be assembled again with the values.
// Assembled again, the fault goes to the caller, who tells it when it is news.
StatementResult Tell(const StatementParts& parts, const StatementCall& call,
                     const OperandFaults& faults) {
  const std::optional<OperandFault>& told =
      !call.FirstAssembly || call.AllLabelsKnown ? faults.First : faults.FirstInText;
  if (!told) return {call.Location, Stored{}};
  if (call.FirstAssembly) {
    ShowStatementMessage(parts.Listing, told->Id, call.LineNumber, call.AsRead, {told->Named});
  }
  return {call.Location, StoredWithError{told->Id, told->Named}};
}

StatementResult ReportDirectiveError(const StatementParts& parts, const StatementCall& call,
                                     MessageId message) {
  OperandFaults faults;
  faults.Note(message);
  return Tell(parts, call, faults);
}

// Gives the new location.
std::uint16_t Org(const StatementParts& parts, const StatementCall& call, OperandFaults& faults) {
  std::uint16_t location = EvaluateRest(call, 4, faults);
  if (location < parts.Image.StartOffset) parts.Image.StartOffset = location;
  if (location > parts.Image.Highest) parts.Image.Highest = location;
  return location;
}

bool EndsItem(char c) { return IsBlank(c) || c == ',' || c == 'R' || c == 'r'; }

// Signs, then a digit: a number with its sign starts at p.
bool SignedNumberAt(std::string_view text, std::size_t p) {
  while (p < text.size() && (text[p] == '+' || text[p] == '-')) ++p;
  return p < text.size() && IsHexDigit(text[p]);
}

bool FitsByte(std::uint16_t v) { return v <= 0x00FF || v >= 0xFF80; }

// A character of an item list that starts no item and separates none.
void NoteStray(std::string_view text, std::size_t p, OperandFaults& faults) {
  char c = text[p];
  if (c == '+' || c == '-') {
    faults.Note(MessageId::NumberExpectedAfter, std::string(1, c));
  } else if (IsWordChar(c)) {
    // A letter beyond F starts a word that no number can be.
    std::size_t end = p;
    while (end < text.size() && IsWordChar(text[end])) ++end;
    faults.Note(MessageId::NotAHexadecimalNumber, NamedWord(text.substr(p, end - p)));
  } else {
    faults.Note(MessageId::UnexpectedCharacter, ShownCharacter(c));
  }
}

// The items of .DB and .DW (numbers and strings separated by "," or blanks) as the bytes they
// store, and where the repeat count begins, after an R.
struct DataItems {
  std::array<std::uint8_t, DataBytesSize> Bytes{};
  int Count = 0;
  std::optional<std::size_t> CountAt;
};

DataItems ReadItems(std::string_view text, const PlaceholderDigits& placeholders,
                    OperandFaults& faults) {
  DataItems items;
  auto append = [&items](std::uint8_t byte) {
    if (items.Count < DataBytesSize) items.Bytes[items.Count++] = byte;
  };
  const bool word = UpperCase(text[2]) == 'W';
  bool anyItem = false;
  bool itemDue = false;  // a "," wants an item after it
  std::size_t p = 3;
  while (p < text.size() && !items.CountAt) {
    char c = text[p];
    if (IsHexDigit(c) || (c == '-' && SignedNumberAt(text, p))) {
      // A number runs to the first blank, "," or R, whatever it holds.
      std::size_t end = p;
      while (end < text.size() && !EndsItem(text[end])) ++end;
      std::uint16_t v = EvaluateOperand(text.substr(p, end - p), faults, placeholders >> p);
      if (!word && !FitsByte(v)) {
        faults.Note(MessageId::ValueDoesNotFitAByte, HexWord(v),
                    HoldsPlaceholder(placeholders, p, end));
      }
      append(static_cast<std::uint8_t>(v & 0xFF));
      if (word) append(static_cast<std::uint8_t>(v >> 8));
      anyItem = true;
      itemDue = false;
      p = end;
    } else if (c == '\'' || c == '"') {
      // A string ends at the quote that opened it; a doubled one inside stands for it.
      bool closed = false;
      for (++p; p < text.size(); ++p) {
        if (text[p] == c) {
          if (p + 1 == text.size() || text[p + 1] != c) {
            closed = true;
            ++p;
            break;
          }
          ++p;
        }
        append(static_cast<std::uint8_t>(text[p]));
        if (word) append(' ');
      }
      if (!closed) faults.Note(MessageId::StringNotClosed);
      anyItem = true;
      itemDue = false;
    } else if (c == 'R' || c == 'r') {
      items.CountAt = ++p;
    } else if (c == ',') {
      if (itemDue || !anyItem) faults.Note(MessageId::EmptyItem);
      itemDue = true;
      ++p;
    } else {
      // A "+" before a number only says what the number is.
      if (!IsBlank(c) && !(c == '+' && SignedNumberAt(text, p))) NoteStray(text, p, faults);
      ++p;
    }
  }
  if (itemDue) {
    faults.Note(MessageId::EmptyItem);
  } else if (!anyItem) {
    faults.Note(MessageId::OperandExpected);
  }
  return items;
}

bool IsDataDirective(std::string_view text) {
  return text.size() >= 3 && text[0] == '.' && UpperCase(text[1]) == 'D' &&
         (UpperCase(text[2]) == 'B' || UpperCase(text[2]) == 'W');
}

// .DB and .DW: the items, optionally followed by R and a repeat count. Gives the location after
// them.
std::uint16_t DefineData(const StatementParts& parts, const StatementCall& call,
                         OperandFaults& faults) {
  const DataItems items = ReadItems(call.Text, call.Placeholders, faults);
  std::uint16_t repeatCount = 1;
  if (items.CountAt) {
    std::string_view count = call.Text.substr(*items.CountAt);
    if (std::all_of(count.begin(), count.end(), IsBlank)) {
      faults.Note(MessageId::RepeatCountExpected);
      repeatCount = 0;
    } else {
      repeatCount = EvaluateRest(call, *items.CountAt, faults);
    }
  }

  // Only what fits the object code buffer is stored; the location still moves
  // on by the whole amount (at most to FFFFh), which stops the run at its limit.
  long total = static_cast<long>(items.Count) * repeatCount;
  long end = std::min<long>(call.Location + total, 0xFFFF);
  long storeEnd = std::min<long>(end, ObjectCodeSize);
  // Assembled again, data that no longer fits its room is not stored at all.
  if (!call.FirstAssembly && end > call.RoomEnd) storeEnd = call.Location;
  for (long at = call.Location, i = 0; at < storeEnd; ++at, ++i) {
    parts.Image.Code[static_cast<std::size_t>(at)] =
        items.Bytes[static_cast<std::size_t>(i % items.Count)];
  }
  return static_cast<std::uint16_t>(end);
}

}  // namespace

bool RepeatCountWaits(const StatementText& statement) {
  if (!IsDataDirective(statement.View())) return false;
  OperandFaults told;  // at the line's own assembly
  const DataItems items = ReadItems(statement.View(), statement.Placeholders, told);
  return items.CountAt &&
         HoldsPlaceholder(statement.Placeholders, *items.CountAt, statement.Length);
}

StatementResult AssembleDirective(const StatementParts& parts, const StatementCall& call) {
  const std::string_view text = call.Text;
  char c2 = text.size() >= 2 ? UpperCase(text[1]) : ' ';
  OperandFaults faults;
  std::uint16_t end;
  if (c2 == 'O') {
    if (!IsOrgDirective(text)) {
      return ReportDirectiveError(parts, call, MessageId::OrgExpected);
    }
    end = Org(parts, call, faults);
  } else if (IsDataDirective(text)) {
    end = DefineData(parts, call, faults);
  } else {
    return ReportDirectiveError(parts, call, MessageId::DbOrDwExpected);
  }
  StatementResult result = Tell(parts, call, faults);
  result.End = end;
  return result;
}

StatementResult AssignEquate(const StatementParts& parts, const StatementCall& call) {
  OperandFaults faults;
  std::uint16_t value = EvaluateRest(call, 1, faults);
  if (call.EquateLabel == NoEntry) {
    return ReportDirectiveError(parts, call, MessageId::LabelExpected);
  }
  StatementResult result = Tell(parts, call, faults);
  // Assembled again, the "=" only finishes a value it gave; a later definition
  // of the label (reported as a duplicate) has replaced it otherwise.
  if (!call.FirstAssembly && !parts.Labels.Entries[call.EquateLabel].Provisional) return result;
  // A value built on a placeholder is not final: statements that use the
  // label wait for it as for the labels it is made of.
  GiveEquateValue(parts.Labels, call.EquateLabel, value, !call.AllLabelsKnown);
  return result;
}

}  // namespace asm88
