#pragma once

// Every message of the listing in one catalogue, with its kind and its frame, and the one way into
// each frame; the one place errors are counted and the lines for standard error are made.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "common/types.h"

namespace asm88 {

struct ListingState;

// What a message tells. An error is counted; it and a warning are about a line of the source.
// A limit ends the run, and so does a fatal message (a failed file operation, a refusal to
// write a file); a note is only shown.
enum class MessageKind : std::uint8_t { Error, Warning, Limit, Fatal, Note };

// How a message stands in the listing. Every message is shown in high intensity and leaves the
// normal attribute behind it.
enum class Frame : std::uint8_t {
  // Below the listing row of a statement, which it ends: "**** TEXT  (LINE n) ****", a warning
  // "---- TEXT  (LINE n) ----". In fast mode an error's row first gets the statement as read,
  // from column 8. Shown while a later line is read (a re-assembly), every statement message is
  // an error: "**** ERROR AT  llll: TEXT IN LINE n ****".
  Statement,
  // As Statement, but fast mode shows no statement.
  Directive,
  // Below the row of a line whose label field is refused: "**** TEXT ****"; fast mode, which
  // shows no source, adds the line: "**** TEXT   (LINE n) ****".
  LabelField,
  // Below the row of a malformed line: "**** TEXT ****", in fast mode "**** TEXT  (LINE n) ****".
  Line,
  // An end-phase report on a row of its own: "**** TEXT ****".
  Report,
  // As Report, with the label it names in the normal attribute.
  LabelReport,
  // An end-phase line "TEXT" without stars, the statement it ends with in the normal attribute
  // and never beyond column 78.
  StatementReport,
  // "##### TEXT #####" on a row of its own, in no dump; the run ends at once.
  LimitRow,
  // As LimitRow, the row left open.
  OpenLimitRow,
  // A failed file operation: "**** TEXT ****" on a row of its own, in no dump.
  Failure,
};

// Every message of the listing. Its text, kind and frame stand in one table (messages.cc).
enum class MessageId : std::uint8_t {
  // The results of the line-assembly service.
  UnknownInstruction,
  InvalidOperandFormat,
  OperandsCannotBeMatched,
  BranchOutOfRange,
  UntoldError,  // an error code the service gives no text for
  ByteAssumed,
  WordAssumed,
  // Statements refused by the assembler itself.
  LabelExpected,
  StatementTooLong,
  TooManyForwardReferences,
  OrgExpected,
  DbOrDwExpected,
  CodeDoesNotFit,
  ForwardReferenceInOrg,
  ForwardReferenceInCount,
  // Directive operands not understood.
  OperandExpected,
  EmptyItem,
  RepeatCountExpected,
  StringNotClosed,
  NotAHexadecimalNumber,
  NumberTooLarge,
  BlankInsideANumber,
  ValueDoesNotFitAByte,
  DivisionByZero,
  NumberExpectedAfter,
  NumberExpectedBefore,
  UnexpectedCharacter,
  // A number spelled as a label known before it, which was likely meant.
  AlsoALabel,
  // Lines.
  DuplicateLabel,
  LineFormatError,
  // The end phase.
  UnknownLabel,
  UnknownLabelUsed,
  ImageCut,
  // The limits of a run.
  TooManyLabels,
  ObjectCodePointerTooLarge,
  KeptSourceTextTooLarge,
  TooManyReferencesWaiting,
  // Failed file operations.
  RunTimeError,
  IncompleteRemoved,
  Incomplete,
  SameFile,
  EarlierObjectRemoved,
  EarlierObjectKept,
};

struct Message {
  MessageId Id;
  MessageKind Kind;
  Frame Shape;
  std::string_view Text;  // each "<...>" stands for a value given when the message is shown
};

// Every message, in MessageId order: the list that documentation is checked against.
std::span<const Message> MessageCatalogue();

// The text of a message, its "<...>" filled in order by `values`.
std::string MessageText(MessageId id, std::initializer_list<std::string_view> values = {});

// The statement of the line being read as it was written, which fast mode shows on a row with a
// message since it shows no source: the line's kept text, and what did not fit there any more.
struct StatementAsRead {
  std::string_view Kept;
  std::string_view Beyond;
};

// Each frame has one way in, below; a message given to another throws std::logic_error, and
// nothing is shown, counted or delivered.

// Shows a message in its frame, at the line `line` of the source (0: none), and counts it when
// it is an error: every frame but those of statements and limits.
void ShowMessage(ListingState& listing, MessageId id, SourceLine line,
                 std::initializer_list<std::string_view> values = {});

// A message of the Statement or Directive frame, about the statement of the line being read,
// `asRead`.
void ShowStatementMessage(ListingState& listing, MessageId id, SourceLine line,
                          const StatementAsRead& asRead,
                          std::initializer_list<std::string_view> values = {});

// A message of the Statement or Directive frame found when the statement at `location`, of line
// `line`, is assembled again while a later line is being read; counted. The interrupted line goes
// on below it at its own columns, after the listing pause.
void ShowReassemblyMessage(ListingState& listing, MessageId id, std::uint16_t location,
                           SourceLine line, std::initializer_list<std::string_view> values = {});

// Ends the run at one of its limits (a LimitRow or OpenLimitRow message), reached in line `line`:
// no end phase.
[[noreturn]] void StopAtLimit(ListingState& listing, MessageId id, SourceLine line,
                              std::initializer_list<std::string_view> values);

// Fast mode shows no source, so a row with a message gets the statement as read from `column`
// on.
void ShowKeptStatement(ListingState& listing, int column, const StatementAsRead& asRead);

}  // namespace asm88
