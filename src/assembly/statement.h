#pragma once

// The assembly of one statement, the first time or again: a directive, an equate, or an
// instruction for the line-assembly service, with what it may change and what became of it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "assembly/object_image.h"
#include "assembly/statement_text.h"
#include "common/types.h"
#include "listing/messages.h"

namespace asm88 {

class LineAssemblyService;
struct ByteFormSource;
struct LabelTable;
struct ListingState;

// What assembling a statement may change: the listing, the object image and the labels (a "="),
// with the service that encodes instructions.
struct StatementParts {
  ListingState& Listing;
  ObjectImage& Image;
  LabelTable& Labels;
  LineAssemblyService& Service;
};

// One call of statement assembly.
struct StatementCall {
  std::string_view Text;   // as written
  std::uint16_t Location;  // where the statement starts
  SourceLine LineNumber;   // shown in messages
  bool FirstAssembly;      // false: assembled again while a later line is being read
  // The label a "=" statement gives its value to: the label field of the statement's own line
  // (-1: the line has none).
  EntryIndex EquateLabel;
  // Every label reference had its value. When not, a re-assembly stays quiet about a branch out
  // of reach (the statement will be assembled again), and a "=" gives its label a provisional
  // value only.
  bool AllLabelsKnown;
  // Which characters of Text are a placeholder's digits: a directive tells at once what does not
  // depend on them.
  PlaceholderDigits Placeholders = {};
  // Assembled again: the end of the room the first assembly took. Nothing is stored from there
  // on; a statement that needs more stores nothing, its end as far as it would reach, for the
  // caller to see.
  std::uint16_t RoomEnd = 0;
  // Where the same instruction with placeholders that fit a byte (a branch to its own location)
  // is rebuilt from, or none. It is rebuilt and tried only when the encoder refuses Text with its
  // placeholders, while labels are still to come.
  const ByteFormSource* ByteFormFrom = nullptr;
  // First assembly: the statement as the line wrote it, for its messages.
  StatementAsRead AsRead = {};
};

// What became of a statement. An error or a warning has been shown in first assembly (an error
// of a directive whose labels are still to come only when their values cannot change it);
// assembled again, nothing is shown, for the caller to decide.
struct Stored {};
struct StoredWithWarning {
  AssumedSize Assumed;  // the operand size the service assumed; the bytes stand
};
// An instruction the service refused: it took no room.
struct Refused {
  MessageId Message;
};
// A directive whose operands hold what is not understood: it still had its effect.
struct StoredWithError {
  MessageId Message;
  std::string Named;  // the value the message names
};
struct StatementResult {
  std::uint16_t End;  // the location after the statement: where the next one starts
  std::variant<Stored, StoredWithWarning, Refused, StoredWithError> Outcome;

  AssumedSize Assumed() const {
    const auto* warned = std::get_if<StoredWithWarning>(&Outcome);
    return warned ? warned->Assumed : AssumedSize::NotAssumed;
  }
  bool HasError() const {
    return std::holds_alternative<Refused>(Outcome) ||
           std::holds_alternative<StoredWithError>(Outcome);
  }
};

// Assembles one statement: "." and "=" statements are directives, every other statement goes
// to the line-assembly service.
StatementResult AssembleStatement(const StatementParts& parts, const StatementCall& call);

}  // namespace asm88
