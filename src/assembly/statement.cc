#include "assembly/statement.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "assembly/directives.h"
#include "assembly/label_like_numbers.h"
#include "assembly/line_assembly_service.h"
#include "assembly/reassembly.h"
#include "listing/layout.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/screen.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

MessageId WarningMessage(AssumedSize assumed) {
  return assumed == AssumedSize::Byte ? MessageId::ByteAssumed : MessageId::WordAssumed;
}

MessageId ErrorMessage(const EncoderError& error) {
  switch (error.Code) {
    case encoder::UnknownInstruction: return MessageId::UnknownInstruction;
    case encoder::InvalidOperandFormat: return MessageId::InvalidOperandFormat;
    case encoder::OperandsCannotBeMatched: return MessageId::OperandsCannotBeMatched;
    case encoder::BranchOutOfRange: return MessageId::BranchOutOfRange;
    default: return MessageId::UntoldError;
  }
}

void ListBytes(Screen& screen, const ObjectImage& image, std::uint16_t location,
               std::uint16_t count) {
  screen.MoveCursor(BytesColumn, screen.CursorRow());
  // A statement's few bytes in one write; more, as from a long directive, in several.
  std::array<char, 16> digits;
  for (int i = 0; i < count;) {
    std::size_t length = 0;
    for (; i < count && length < digits.size(); ++i) {
      std::uint8_t byte = image.Code[location + i];
      digits[length++] = HexDigit(byte >> 4u);
      digits[length++] = HexDigit(byte);
    }
    screen.Write({digits.data(), length});
  }
}

// The refusals a placeholder can cause: 8080h fits no byte and is out of a short branch's reach.
bool PlaceholderMayBeTheCause(const ServiceResult& result) {
  const auto* error = std::get_if<EncoderError>(&result);
  return error != nullptr && (error->Code == encoder::OperandsCannotBeMatched ||
                              error->Code == encoder::BranchOutOfRange);
}

// A statement as the service takes it, in `prepared`: upper case outside quotes (a quoted
// character is the byte written), without trailing blanks and control characters.
using PreparedText = std::array<char, StatementTextSize>;
std::string_view Prepare(std::string_view text, PreparedText& prepared) {
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.remove_suffix(1);
  const std::size_t length = std::min(text.size(), prepared.size());
  std::size_t i = 0;
  while (i < length) {
    for (; i < length && !IsQuote(static_cast<std::uint8_t>(text[i])); ++i) {
      prepared[i] = UpperCase(text[i]);
    }
    if (i == length) break;
    // Quoted: as written up to the quote that opened it (a doubled one opens it again).
    const char quote = text[i];
    prepared[i++] = quote;
    for (; i < length && text[i] != quote; ++i) prepared[i] = text[i];
    if (i < length) prepared[i++] = quote;
  }
  return {prepared.data(), length};
}

// In first assembly the bytes go straight into the object code. Assembled again, a statement is
// encoded aside and its bytes are copied in only when they fit its room, so that the code after
// it stays as it is.
ServiceResult Encode(const StatementParts& parts, const StatementCall& call,
                     std::string_view text) {
  std::span<std::uint8_t> target = call.FirstAssembly ? std::span<std::uint8_t>(parts.Image.Code)
                                                      : parts.Image.ReassemblyScratch;
  return parts.Service.AssembleLine(text, call.Location, target, call.Location);
}

StatementResult AssembleInstruction(const StatementParts& parts, const StatementCall& call) {
  PreparedText prepared;
  ServiceResult result = Encode(parts, call, Prepare(call.Text, prepared));
  // A placeholder that fits no byte must not cost the statement its room: with placeholders that
  // fit one it takes the room its final value will need, and is assembled again with that value.
  if (PlaceholderMayBeTheCause(result) && !call.AllLabelsKnown && call.ByteFormFrom) {
    if (std::optional<RebuiltStatement> byteForm = ByteForm(*call.ByteFormFrom)) {
      ServiceResult retry = Encode(parts, call, Prepare(byteForm->Text.View(), prepared));
      if (!std::holds_alternative<EncoderError>(retry)) result = retry;
    }
  }

  if (const auto* error = std::get_if<EncoderError>(&result)) {
    // Whether or not the caller shows a message for it, an error leaves the normal attribute,
    // as a shown message does.
    if (!call.FirstAssembly) {
      parts.Listing.Display.NormalIntensity();
    } else {
      ShowStatementMessage(parts.Listing, ErrorMessage(*error), call.LineNumber, call.AsRead);
    }
    return {call.Location, Refused{ErrorMessage(*error)}};
  }
  const auto* warned = std::get_if<EncodedWithWarning>(&result);
  const std::uint16_t stored = warned ? warned->Count : std::get<EncodedBytes>(result).Count;
  const std::uint16_t location = call.Location;
  auto count = static_cast<std::uint16_t>(
      std::min<int>(stored, ObjectCodeSize - static_cast<int>(location)));
  StatementResult outcome{static_cast<std::uint16_t>(location + count), Stored{}};
  if (warned) outcome.Outcome = StoredWithWarning{warned->Assumed};

  if (!call.FirstAssembly) {
    if (warned) parts.Listing.Display.NormalIntensity();
    if (location + count <= call.RoomEnd) {
      std::copy_n(parts.Image.ReassemblyScratch.begin() + location, count,
                  parts.Image.Code.begin() + location);
    }
    return outcome;
  }
  if (!warned) {
    if (!parts.Listing.FastMode) ListBytes(parts.Listing.Display, parts.Image, location, count);
    return outcome;
  }
  if (parts.Listing.FastMode) ShowKeptStatement(parts.Listing, FastWarningColumn, call.AsRead);
  ListBytes(parts.Listing.Display, parts.Image, location, count);
  ShowStatementMessage(parts.Listing, WarningMessage(warned->Assumed), call.LineNumber,
                       call.AsRead);
  return outcome;
}

// A bare number spelled as a label known by now was most likely meant as that label: said, not
// counted, the bytes as they are. In fast mode the row first gets the statement and its bytes,
// as for any warning, unless a message on the statement has ended it already.
void WarnOfLabelLikeNumbers(const StatementParts& parts, const StatementCall& call,
                            std::uint16_t end) {
  std::vector<std::string> numbers = LabelLikeNumbers(parts.Labels, call.AsRead);
  if (numbers.empty()) return;
  if (parts.Listing.FastMode && parts.Listing.StatementMessageLine != call.LineNumber) {
    ShowKeptStatement(parts.Listing, FastWarningColumn, call.AsRead);
    if (KindOf(call.Text) == StatementKind::Instruction) {
      ListBytes(parts.Listing.Display, parts.Image, call.Location,
                static_cast<std::uint16_t>(end - call.Location));
    }
  }
  for (const std::string& number : numbers) {
    ShowStatementMessage(parts.Listing, MessageId::AlsoALabel, call.LineNumber, call.AsRead,
                         {number, number});
  }
}

// Returned straight from each kind's assembly, which spares moving the outcome.
StatementResult AssembleOfKind(const StatementParts& parts, const StatementCall& call,
                               StatementKind kind) {
  switch (kind) {
    case StatementKind::Directive: return AssembleDirective(parts, call);
    case StatementKind::Equate: return AssignEquate(parts, call);
    case StatementKind::Instruction: return AssembleInstruction(parts, call);
    case StatementKind::Empty: break;
  }
  return {call.Location, Stored{}};
}

}  // namespace

StatementResult AssembleStatement(const StatementParts& parts, const StatementCall& call) {
  const StatementKind kind = KindOf(call.Text);
  StatementResult result = AssembleOfKind(parts, call, kind);
  if (call.FirstAssembly && kind != StatementKind::Empty) {
    WarnOfLabelLikeNumbers(parts, call, result.End);
  }
  if (result.End > parts.Image.Highest) parts.Image.Highest = result.End;
  return result;
}

}  // namespace asm88
