#include "listing/messages.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "listing/layout.h"
#include "listing/listing.h"
#include "platform/diagnostics.h"
#include "platform/files.h"
#include "platform/run_stop.h"
#include "platform/screen.h"

namespace asm88 {

namespace {

using enum MessageKind;
using enum Frame;
using Id = MessageId;

// clang-format off
constexpr Message Catalogue[] = {
    {Id::UnknownInstruction,        Error,   Statement,       "UNKNOWN INSTRUCTION"},
    {Id::InvalidOperandFormat,      Error,   Statement,       "INVALID OPERAND FORMAT"},
    {Id::OperandsCannotBeMatched,   Error,   Statement,       "OPERANDS CANNOT BE MATCHED"},
    {Id::BranchOutOfRange,          Error,   Statement,       "BRANCH OUT OF RANGE"},
    {Id::UntoldError,               Error,   Statement,       ""},
    {Id::ByteAssumed,               Warning, Statement,       "B/W EXPECTED - BYTE ASSUMED"},
    {Id::WordAssumed,               Warning, Statement,       "B/W EXPECTED - WORD ASSUMED"},
    {Id::LabelExpected,             Error,   Statement,       "LABEL EXPECTED"},
    {Id::StatementTooLong,          Error,   Statement,       "STATEMENT TOO LONG"},
    {Id::TooManyForwardReferences,  Error,   Statement,       "TOO MANY FORWARD REFERENCES"},
    {Id::OrgExpected,               Error,   Directive,       "ORG EXPECTED"},
    {Id::DbOrDwExpected,            Error,   Directive,       "DB OR DW EXPECTED"},
    {Id::CodeDoesNotFit,            Error,   Statement,       "CODE DOES NOT FIT"},
    {Id::ForwardReferenceInOrg,     Error,   Directive,       "FORWARD REFERENCE IN ORG"},
    {Id::ForwardReferenceInCount,   Error,   Directive,       "FORWARD REFERENCE IN REPEAT COUNT"},
    {Id::OperandExpected,           Error,   Directive,       "OPERAND EXPECTED"},
    {Id::EmptyItem,                 Error,   Directive,       "EMPTY ITEM"},
    {Id::RepeatCountExpected,       Error,   Directive,       "REPEAT COUNT EXPECTED"},
    {Id::StringNotClosed,           Error,   Directive,       "STRING NOT CLOSED"},
    {Id::NotAHexadecimalNumber,     Error,   Directive,       "NOT A HEXADECIMAL NUMBER: <word>"},
    {Id::NumberTooLarge,            Error,   Directive,       "NUMBER TOO LARGE: <word>"},
    {Id::BlankInsideANumber,        Error,   Directive,       "BLANK INSIDE A NUMBER: <number>"},
    {Id::ValueDoesNotFitAByte,      Error,   Directive,       "VALUE DOES NOT FIT A BYTE: <value>H"},
    {Id::DivisionByZero,            Error,   Directive,       "DIVISION BY ZERO"},
    {Id::NumberExpectedAfter,       Error,   Directive,       "NUMBER EXPECTED AFTER <operator>"},
    {Id::NumberExpectedBefore,      Error,   Directive,       "NUMBER EXPECTED BEFORE <operator>"},
    {Id::UnexpectedCharacter,       Error,   Directive,       "UNEXPECTED CHARACTER: <character>"},
    {Id::AlsoALabel,                Warning, Statement,       "<label> IS ALSO A LABEL: %<label> MEANT?"},
    {Id::DuplicateLabel,            Error,   LabelField,      "DUPLICATE LABEL: <label>"},
    {Id::LineFormatError,           Error,   Line,            "LINE FORMAT ERROR"},
    {Id::UnknownLabel,              Note,    LabelReport,     "UNKNOWN LABEL:  <label>"},
    {Id::UnknownLabelUsed,          Error,   StatementReport, "UNKNOWN LABEL USED IN LINE <line> AT <location>:  <statement>"},
    {Id::ImageCut,                  Error,   Report,          "OBJECT CODE ENDS AT <last>H: IMAGE CUT, <count> BYTES LEFT OUT"},
    {Id::TooManyLabels,             Limit,   LimitRow,        "TOO MANY LABELS USED: <count> LABELS"},
    {Id::ObjectCodePointerTooLarge, Limit,   OpenLimitRow,    "OBJECT CODE POINTER IS TOO LARGE: MAXIMUM VALUE IS  <limit>H"},
    {Id::KeptSourceTextTooLarge,    Limit,   LimitRow,        "KEPT SOURCE TEXT IS TOO LARGE: MAXIMUM IS <count> CHARACTERS"},
    {Id::TooManyReferencesWaiting,  Limit,   LimitRow,        "TOO MANY FORWARD REFERENCES WAITING: MAXIMUM IS <count>"},
    {Id::RunTimeError,              Fatal,   Failure,         "RUN-TIME ERROR <number>: CANNOT <operation> <file> - <reason>"},
    {Id::IncompleteRemoved,         Note,    Failure,         "<file> IS INCOMPLETE AND HAS BEEN REMOVED"},
    {Id::Incomplete,                Note,    Failure,         "<file> IS INCOMPLETE"},
    {Id::SameFile,                  Fatal,   Failure,         "CANNOT REPLACE <file> - IT IS THE SAME FILE AS <other>"},
    {Id::EarlierObjectRemoved,      Note,    Failure,         "<file> OF AN EARLIER RUN HAS BEEN REMOVED"},
    {Id::EarlierObjectKept,         Note,    Failure,         "<file> IS FROM AN EARLIER RUN"},
};
// clang-format on

constexpr bool InIdOrder() {
  for (std::size_t i = 0; i < std::size(Catalogue); ++i) {
    if (static_cast<std::size_t>(Catalogue[i].Id) != i) return false;
  }
  return true;
}
static_assert(InIdOrder(), "the catalogue lists every message once, in MessageId order");

const Message& Find(MessageId id) { return Catalogue[static_cast<std::size_t>(id)]; }

bool AboutAStatement(const Message& message) {
  return message.Shape == Statement || message.Shape == Directive;
}

bool EndsTheRun(const Message& message) {
  return message.Shape == LimitRow || message.Shape == OpenLimitRow;
}

// Each frame has one way in; a message given to another would be shown in a frame not its own,
// so it is refused before anything is shown, counted or delivered.
const Message& Take(MessageId id, bool taken, const char* entry) {
  const Message& message = Find(id);
  if (!taken) {
    throw std::logic_error(std::string(entry) + " does not show \"" + std::string(message.Text) +
                           "\"");
  }
  return message;
}

// Every message passes here once, with its kind and the line it is about: errors are counted,
// the count never wrapping (a wrapped count would read as none), and errors, warnings and what
// ends a run go to the diagnostics, in the form editors jump to: "PATH.ASM:LINE: error: TEXT"
// (without the line for a message about no line), a fatal one as "asm88: error: TEXT". So do
// the notes of what became of a file (`shape` Failure), as "asm88: note: TEXT", which a build
// log should show beside the failure.
void Deliver(ListingState& listing, MessageKind kind, SourceLine line, std::string_view text,
             Frame shape = Statement) {
  if (kind == Error && listing.ErrorCount < UINT16_MAX) ++listing.ErrorCount;
  if ((kind == Note && shape != Failure) || listing.Diagnostics == nullptr) return;
  std::string diagnostic = "asm88:";
  if (kind != Fatal && kind != Note) {
    diagnostic = listing.SourceName + ":";
    if (line > 0) diagnostic += std::to_string(line) + ":";
  }
  diagnostic += kind == Warning ? " warning: " : kind == Note ? " note: " : " error: ";
  diagnostic += text.empty() ? std::string_view("UNNAMED ERROR") : text;
  // A label name padded to its field, or a statement as written, may end in blanks that an
  // editor would keep as part of the message.
  diagnostic.erase(diagnostic.find_last_not_of(' ') + 1);
  listing.Diagnostics->Line(diagnostic);
}

void ShowBelowStatement(ListingState& listing, const Message& message, SourceLine line,
                        std::string_view text, const StatementAsRead& asRead) {
  Screen& screen = listing.Display;
  bool warning = message.Kind == Warning;
  bool statement = message.Shape == Statement;
  // A second message on the statement stands right below the first, which ended its row.
  bool follows = line != 0 && listing.StatementMessageLine == line;
  if (listing.FastMode && statement && !warning && !follows)
    ShowKeptStatement(listing, FastStatementColumn, asRead);
  screen.HighIntensity();
  if (!follows) {
    screen.EndLine();
    CaptureScreenLine(listing);
  }
  screen.Write(warning ? "---- " : "**** ");
  screen.Write(text);
  screen.Write("  (LINE ");
  screen.WriteDecimal(line);
  screen.Write(warning ? ") ----" : ") ****");
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.NormalIntensity();
  listing.StatementMessageLine = line;
}

void ShowBelowLine(ListingState& listing, const Message& message, SourceLine line,
                   std::string_view text) {
  Screen& screen = listing.Display;
  screen.HighIntensity();
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.Write("**** ");
  screen.Write(text);
  if (listing.FastMode) {
    screen.Write(message.Shape == LabelField ? "   (LINE " : "  (LINE ");
    screen.WriteDecimal(line);
    screen.Write(") ****");
  } else {
    screen.Write(" ****");
  }
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.NormalIntensity();
}

// `normalEnd` is the end of the text that stands in the normal attribute.
void ShowReport(ListingState& listing, const Message& message, std::string_view text,
                std::string_view normalEnd) {
  Screen& screen = listing.Display;
  bool framed = message.Shape != StatementReport;
  screen.HighIntensity();
  if (framed) screen.Write("**** ");
  screen.Write(text.substr(0, text.size() - normalEnd.size()));
  screen.NormalIntensity();
  int firstColumn = screen.CursorColumn();
  for (char c : normalEnd) ShowSourceChar(screen, static_cast<std::uint8_t>(c), firstColumn);
  screen.HighIntensity();
  if (framed) screen.Write(" ****");
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.NormalIntensity();
}

void ShowFailure(Screen& screen, std::string_view text) {
  if (screen.CursorColumn() != 1) screen.EndLine();
  screen.HighIntensity();
  screen.Write("**** ");
  screen.Write(text);
  screen.Write(" ****");
  screen.EndLine();
  screen.NormalIntensity();
}

}  // namespace

std::span<const Message> MessageCatalogue() { return Catalogue; }

std::string MessageText(MessageId id, std::initializer_list<std::string_view> values) {
  std::string_view pattern = Find(id).Text;
  std::string text;
  const std::string_view* value = values.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    std::size_t close = pattern.find('>', i);
    if (pattern[i] == '<' && close != std::string_view::npos && value != values.end()) {
      text += *value++;
      i = close;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

void ShowMessage(ListingState& listing, MessageId id, SourceLine line,
                 std::initializer_list<std::string_view> values) {
  const Message& message =
      Take(id, !AboutAStatement(Find(id)) && !EndsTheRun(Find(id)), "ShowMessage");
  std::string text = MessageText(id, values);
  Deliver(listing, message.Kind, line, text, message.Shape);
  listing.StatementMessageLine = 0;
  switch (message.Shape) {
    case LabelField:
    case Line: ShowBelowLine(listing, message, line, text); break;
    case Report: ShowReport(listing, message, text, ""); break;
    case LabelReport:
    case StatementReport:
      ShowReport(listing, message, text, values.size() > 0 ? *(values.end() - 1) : "");
      break;
    case Failure: ShowFailure(listing.Display, text); break;
    case Statement:
    case Directive:
    case LimitRow:
    case OpenLimitRow: break;  // taken by the entry points of their own
  }
}

void ShowStatementMessage(ListingState& listing, MessageId id, SourceLine line,
                          const StatementAsRead& asRead,
                          std::initializer_list<std::string_view> values) {
  const Message& message = Take(id, AboutAStatement(Find(id)), "ShowStatementMessage");
  std::string text = MessageText(id, values);
  Deliver(listing, message.Kind, line, text, message.Shape);
  ShowBelowStatement(listing, message, line, text, asRead);
}

void ShowReassemblyMessage(ListingState& listing, MessageId id, std::uint16_t location,
                           SourceLine line, std::initializer_list<std::string_view> values) {
  Take(id, AboutAStatement(Find(id)), "ShowReassemblyMessage");
  Screen& screen = listing.Display;
  std::string text = MessageText(id, values);
  Deliver(listing, Error, line, text);
  listing.StatementMessageLine = 0;
  // The message interrupts the echo of the line being read. Its last echoed character moves
  // below the message, so the rest of the line keeps its columns.
  int column = screen.CursorColumn();
  int takenColumn = 0;
  std::uint8_t taken = ' ';
  if (!listing.FastMode && column > SourceColumn) {
    takenColumn = column - 1;
    taken = screen.ReadScreenChar(takenColumn, screen.CursorRow());
    screen.MoveCursor(takenColumn, screen.CursorRow());
    screen.WriteChar(' ');
  }
  screen.HighIntensity();
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.Write("**** ERROR AT  ");
  screen.Write(HexWord(location));
  screen.Write(": ");
  screen.Write(text);
  screen.Write(" IN LINE ");
  screen.WriteDecimal(line);
  screen.Write(" ****");
  screen.EndLine();
  screen.NormalIntensity();
  if (takenColumn > 0) {
    screen.MoveCursor(takenColumn, screen.CursorRow());
    screen.WriteChar(taken);
  }
  CaptureScreenLine(listing);
  ScrollLockPause(listing);
}

void StopAtLimit(ListingState& listing, MessageId id, SourceLine line,
                 std::initializer_list<std::string_view> values) {
  const Message& message = Take(id, EndsTheRun(Find(id)), "StopAtLimit");
  Screen& screen = listing.Display;
  std::string text = MessageText(id, values);
  Deliver(listing, Limit, line, text);
  screen.HighIntensity();
  screen.EndLine();
  screen.Write("##### ");
  screen.Write(text);
  screen.Write(" #####");
  if (message.Shape != OpenLimitRow) screen.EndLine();
  screen.NormalIntensity();
  throw RunStop{LimitStatus};
}

// A 1Ah is kept only where it ends a reference name; it was never shown as part of the line.
void ShowKeptStatement(ListingState& listing, int column, const StatementAsRead& asRead) {
  Screen& screen = listing.Display;
  auto show = [&screen, column](char c) {
    if (c != EndOfFileMark) ShowSourceChar(screen, static_cast<std::uint8_t>(c), column);
  };
  screen.MoveCursor(column, screen.CursorRow());
  for (char c : asRead.Kept) show(c);
  for (char c : asRead.Beyond) show(c);
}

}  // namespace asm88
