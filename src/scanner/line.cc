#include "scanner/line.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "assembly/directives.h"
#include "assembly/reassembly.h"
#include "assembly/statement.h"
#include "assembly/statement_text.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/layout.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "scanner/source_reader.h"

namespace asm88 {

namespace {

// The statement of the line as it was written, for its messages.
StatementAsRead AsRead(const LineRecord& line, const KeptText& kept) {
  return {kept.OfThisLine(), {line.KeptBeyond.data(), line.KeptBeyondLength}};
}

// ---- The label field ------------------------------------------------------------------------

// A character of the label's name.
void CollectLabelName(LineRecord& line) {
  PutNameChar(line.LabelName, line.IndexInState, line.CurrentChar);
}

void ReportDuplicateLabel(LineRecord& line, const ReassemblyParts& parts) {
  Screen& screen = parts.Listing.Display;
  std::string_view name(line.LabelName.data(), line.LabelName.size());
  // The echo has reached the byte that ended the label field (a tab among them, shown as
  // blanks); below the message it goes on in the same column.
  int echoColumn = screen.CursorColumn();
  if (parts.Listing.FastMode) {
    screen.MoveCursor(FastStatementColumn, screen.CursorRow());
    screen.Write(name);
  }
  ShowMessage(parts.Listing, MessageId::DuplicateLabel, line.Number, {name});
  screen.LowIntensity();
  screen.MoveCursor(echoColumn, screen.CursorRow());
}

// The line's label takes the location of its statement. Statements waiting for
// it (referred to before, or while a "=" gave it a value not final yet) follow.
void GiveLocation(LineRecord& line, const ReassemblyParts& parts) {
  DefineLabel(parts.Labels, line.LabelIndex, parts.Image.Location);
  if (parts.Labels.Entries[line.LabelIndex].FirstPending != NoEntry) {
    ResolvePending(parts, line.LabelIndex);
  }
}

// A new label with the table full ends the run.
EntryIndex EnterNewLabel(LineRecord& line, const ReassemblyParts& parts, const LabelName8& name,
                         bool defined, std::uint16_t value, std::uint16_t slot) {
  EntryIndex label = AddLabel(parts.Labels, name, defined, value, slot);
  if (label == NoEntry) StopAtLabelLimit(parts.Listing, parts.Labels, line.Number);
  return label;
}

// The label field is done: a new name is entered, a name only referred to so far is defined by
// this line, a name defined before is a duplicate. Unless a blank follows, the label takes its
// location at once.
void EnterLabel(LineRecord& line, const ReassemblyParts& parts) {
  LabelLookup found = FindLabel(parts.Labels, line.LabelName);
  line.LabelIndex = found.Index;
  if (found.Index == NoEntry) {
    line.LabelIndex =
        EnterNewLabel(line, parts, line.LabelName, true, parts.Image.Location, found.Slot);
  } else if (!parts.Labels.Entries[found.Index].Defined) {
    line.DefinesPendingLabel = true;
  } else {
    ReportDuplicateLabel(line, parts);
  }
  if (line.State != ScannerState::AfterLabel && line.DefinesPendingLabel) GiveLocation(line, parts);
}

// The blanks after the label field are done: the label takes its location, unless a "=" is to
// give it a value.
void CompleteLabelDefinition(LineRecord& line, const ReassemblyParts& parts) {
  if (line.CurrentChar == '=' || line.LabelIndex == NoEntry) return;
  GiveLocation(line, parts);
}

// ---- The statement --------------------------------------------------------------------------

// Kept text that no longer fits SourceText is lost; that only matters for a line
// with forward references, whose text must be kept: such a line ends the run.
void CheckSourceTextRoom(LineRecord& line, const ReassemblyParts& parts) {
  if (line.SourceTextFull && parts.References.ThisLine.Count > 0) {
    StopAtLimit(parts.Listing, MessageId::KeptSourceTextTooLarge, line.Number,
                {std::to_string(KeptTextSize)});
  }
}

// The statement as written goes to the line's kept text. Past its end the start of the rest is
// still held for the line's own messages.
void KeepBeyond(LineRecord& line, const ReassemblyParts& parts, char c) {
  line.SourceTextFull = true;
  if (line.KeptBeyondLength < line.KeptBeyond.size()) line.KeptBeyond[line.KeptBeyondLength++] = c;
  CheckSourceTextRoom(line, parts);
}

void KeepStatementChar(LineRecord& line, const ReassemblyParts& parts, std::uint8_t c) {
  if (!parts.References.Text.Keep(static_cast<char>(c)))
    KeepBeyond(line, parts, static_cast<char>(c));
}

// Past 80 positions the statement is marked too long instead of written beyond its buffer.
void CollectStatement(LineRecord& line, std::uint8_t c) {
  if (!line.Statement.Append(static_cast<char>(c))) line.StatementTooLong = true;
}

// The bytes from `next` on that the statement only keeps and collects, up to the first that does
// more (a line end, ";", "%", 1Ah) or fills either text: taken in one go, as a step of each
// would take them. Gives where it stopped.
const std::uint8_t* TakeStatementBytes(LineRecord& line, KeptText& kept, std::uint8_t& openQuote,
                                       const std::uint8_t* next, const std::uint8_t* end) {
  const std::size_t room =
      std::min({static_cast<std::size_t>(KeptTextSize - kept.Next),
                static_cast<std::size_t>(StatementTextSize - line.Statement.Length),
                static_cast<std::size_t>(end - next)});
  const std::uint8_t* const from = next;
  const std::uint8_t* const last = next + room;
  // Locals, not the texts' fields, while characters are stored.
  char* const keptAt = kept.Chars.data() + kept.Next;
  char* const collectedAt = line.Statement.Chars.data() + line.Statement.Length;
  std::uint8_t quote = openQuote;
  for (; next != last; ++next) {
    std::uint8_t c = *next;
    if (c == LF || c == EndOfFileMark) break;
    std::uint8_t quoteAfter = quote;
    const CharacterClass cls = ClassInState(ScannerState::InStatement, quoteAfter, c);
    if (NextState(ScannerState::InStatement, cls) != ScannerState::InStatement) break;
    quote = quoteAfter;
    if (cls == CharacterClass::Blank) c = ' ';
    keptAt[next - from] = static_cast<char>(c);
    collectedAt[next - from] = static_cast<char>(c);
  }
  openQuote = quote;
  const auto taken = static_cast<std::uint16_t>(next - from);
  kept.Next = static_cast<std::uint16_t>(kept.Next + taken);
  line.Statement.Length = static_cast<std::uint16_t>(line.Statement.Length + taken);
  return next;
}

// The name characters from `next` on in `state`, a label field or a reference, up to the one
// that ends the name: the first eight put in `name` from `index` on, and a reference's kept as
// well (up to the kept text's room), as a step of each would. Gives where it stopped.
const std::uint8_t* TakeNameChars(ScannerState state, LabelName8& name, KeptText* kept,
                                  std::int16_t index, const std::uint8_t* next,
                                  const std::uint8_t* end) {
  std::size_t room = static_cast<std::size_t>(end - next);
  if (kept != nullptr) room = std::min(room, static_cast<std::size_t>(KeptTextSize - kept->Next));
  const std::uint8_t* const from = next;
  const std::uint8_t* const last = next + room;
  for (; next != last && NextState(state, ClassOfByte[*next]) == state; ++next) {
    PutNameChar(name, static_cast<int>(index + (next - from)), *next);
  }
  if (kept != nullptr) {
    std::copy(from, next, kept->Chars.begin() + kept->Next);
    kept->Next = static_cast<std::uint16_t>(kept->Next + (next - from));
  }
  return next;
}

// Where the blanks from `next` on end, which in AfterLabel neither leave it nor are read there.
const std::uint8_t* BlanksAfterLabel(const std::uint8_t* next, const std::uint8_t* end) {
  while (next != end &&
         NextState(ScannerState::AfterLabel, ClassOfByte[*next]) == ScannerState::AfterLabel) {
    ++next;
  }
  return next;
}

// The "<" or ">" after "%".
void NoteByteSelector(LineRecord& line) { line.ByteSelector = SelectorOf(line.CurrentChar); }

// ---- Label references -----------------------------------------------------------------------

// A character of the name a reference gives.
void CollectOperandLabel(LineRecord& line) {
  PutNameChar(line.OperandLabel, line.IndexInState, line.CurrentChar);
}

// A reference to a label without its final value yet waits for it, at the statement's own
// location.
void RecordForwardReference(LineRecord& line, const ReassemblyParts& parts, EntryIndex labelIndex) {
  if (parts.References.ThisLine.Count >= LinePendingMax) {
    // The line cannot remember this reference; its statement is refused at the line's end.
    line.TooManyReferences = true;
    return;
  }
  MarkForwardReference(parts.Listing.Display);
  if (RecordReference(parts.References, parts.Labels, labelIndex, parts.Image.Location, line.Number,
                      line.LabelIndex) == NoEntry) {
    StopAtLimit(parts.Listing, MessageId::TooManyReferencesWaiting, line.Number,
                {std::to_string(PendingTableSize)});
  }
}

// The name is done: the statement gets the label's value, or a placeholder while the label
// waits for one.
void ResolveOperandLabel(LineRecord& line, const ReassemblyParts& parts) {
  LabelLookup found = FindLabel(parts.Labels, line.OperandLabel);
  std::uint16_t value = ChoosePlaceholder(line.Statement.View(), parts.Image.Location);
  const bool known = found.Index != NoEntry && parts.Labels.Entries[found.Index].Known();
  if (found.Index == NoEntry) {
    RecordForwardReference(line, parts,
                           EnterNewLabel(line, parts, line.OperandLabel, false, 0, found.Slot));
  } else if (known) {
    value = parts.Labels.Entries[found.Index].Value;
  } else {
    RecordForwardReference(line, parts, found.Index);
  }
  line.OperandLabel.fill(' ');
  if (!line.Statement.AppendHex(value, line.ByteSelector, !known)) {
    line.StatementTooLong = true;
  }
}

// ---- The end of a well-formed line ----------------------------------------------------------

// A statement that cannot be held as it stands: it takes no room and nothing waits for it.
void RefuseStatement(LineRecord& line, const ReassemblyParts& parts, MessageId message) {
  ShowStatementMessage(parts.Listing, message, line.Number, AsRead(line, parts.References.Text));
  DiscardLinePending(parts.References, parts.Labels);
}

// The CR of a well-formed line with a statement: the statement is assembled, and waiting
// statements follow a "=" that gave its label a value.
void EndStatement(LineRecord& line, const ReassemblyParts& parts) {
  if (line.TooManyReferences) {
    RefuseStatement(line, parts, MessageId::TooManyForwardReferences);
  } else if (line.StatementTooLong) {
    RefuseStatement(line, parts, MessageId::StatementTooLong);
  } else if (parts.References.ThisLine.Count > 0 && IsOrgDirective(line.Statement.View())) {
    // One pass cannot place the code that follows an ORG whose value comes later: the location
    // stays where it is.
    RefuseStatement(line, parts, MessageId::ForwardReferenceInOrg);
  } else if (parts.References.ThisLine.Count > 0 && RepeatCountWaits(line.Statement)) {
    // Nor the code that follows data repeated a number of times still to come.
    RefuseStatement(line, parts, MessageId::ForwardReferenceInCount);
  } else {
    const StatementKind kind = KindOf(line.Statement.View());
    const bool allLabelsKnown = parts.References.ThisLine.Count == 0;
    const ByteFormSource byteForm{
        parts.Labels,
        parts.References.Text,
        {parts.References.Text.Start, parts.Image.Location, line.LabelIndex}};
    StatementResult result =
        AssembleStatement(parts, {.Text = line.Statement.View(),
                                  .Location = parts.Image.Location,
                                  .LineNumber = line.Number,
                                  .FirstAssembly = true,
                                  .EquateLabel = line.LabelIndex,
                                  .AllLabelsKnown = allLabelsKnown,
                                  .Placeholders = line.Statement.Placeholders,
                                  .ByteFormFrom = &byteForm,
                                  .AsRead = AsRead(line, parts.References.Text)});
    parts.Image.Location = result.End;
    PassOnEquate(parts, kind, line.LabelIndex);
    RecordFirstAssembly(parts.References, parts.Image.Location, result.Assumed(),
                        result.HasError());
  }
}

// ---- A malformed line -----------------------------------------------------------------------

// The rest of the line is read and shown as it is, and the line is reported.
void ReportLineFormatError(LineRecord& line, SourceReader& source, ListingState& listing,
                           const KeptText& kept) {
  Screen& screen = listing.Display;
  // Fast mode shows the statement read so far, then the rest.
  int firstColumn = listing.FastMode ? FastStatementColumn : SourceColumn;
  if (listing.FastMode) {
    ShowKeptStatement(listing, firstColumn, AsRead(line, kept));
    // The byte that made the statement malformed (a second "%") is no part of its kept text.
    const bool inStatement =
        line.PrevState != ScannerState::LineStart && line.PrevState != ScannerState::InLabel;
    if (inStatement && line.CurrentChar != CR) {
      ShowSourceChar(screen, line.CurrentChar, firstColumn);
    }
  }
  while (line.CurrentChar != CR && !source.AtEnd()) {
    line.CurrentChar = source.ReadByte();
    ShowSourceChar(screen, line.CurrentChar, firstColumn);
  }
  ShowMessage(listing, MessageId::LineFormatError, line.Number);
}

// ---- The steps ------------------------------------------------------------------------------

// Whether LeaveState does anything for `state`.
constexpr bool HasLeaveAction(ScannerState state) {
  return state == ScannerState::InLabel || state == ScannerState::AfterLabel ||
         state == ScannerState::InOperandLabel;
}

// Once, with the character that leaves `state`. A reference just recorded makes the line one
// whose text must be kept whole.
void LeaveState(LineRecord& line, const ReassemblyParts& parts, ScannerState state) {
  switch (state) {
    case ScannerState::InLabel: EnterLabel(line, parts); break;
    case ScannerState::AfterLabel: CompleteLabelDefinition(line, parts); break;
    case ScannerState::InOperandLabel: ResolveOperandLabel(line, parts); break;
    default: return;
  }
  CheckSourceTextRoom(line, parts);
}

// Whether ReadInState does anything in `state`: most bytes of most lines need nothing but the
// state change.
constexpr bool HasReadAction(ScannerState state) {
  return state != ScannerState::LineStart && state != ScannerState::AfterLabel &&
         state != ScannerState::InComment;
}

// For each character read in `state`, the one that entered it included. From the statement on,
// a well-formed line keeps its characters as written.
void ReadInState(LineRecord& line, const ReassemblyParts& parts, ScannerState state) {
  switch (state) {
    case ScannerState::InLabel: CollectLabelName(line); break;
    case ScannerState::InStatement:
      KeepStatementChar(line, parts, line.CurrentChar);
      CollectStatement(line, line.CurrentChar);
      break;
    case ScannerState::AfterPercent: KeepStatementChar(line, parts, line.CurrentChar); break;
    case ScannerState::AfterSelector:
      KeepStatementChar(line, parts, line.CurrentChar);
      NoteByteSelector(line);
      break;
    case ScannerState::InOperandLabel:
      KeepStatementChar(line, parts, line.CurrentChar);
      CollectOperandLabel(line);
      break;
    case ScannerState::EndOfLine:
      KeepStatementChar(line, parts, line.CurrentChar);
      // Most lines hold no statement (comments, blank lines, labels alone): nothing more to do.
      if (line.Statement.Length > 0) EndStatement(line, parts);
      break;
    case ScannerState::FormatError:  // ReadLine reports it, once the bytes read are taken
    case ScannerState::LineStart:
    case ScannerState::AfterLabel:
    case ScannerState::InComment: break;
  }
}

// What a character does beyond the state change: the record takes the scanner's place, for the
// actions to read.
void Act(LineRecord& line, const ReassemblyParts& parts, ScannerState prev, ScannerState state,
         std::uint8_t c, std::int16_t index) {
  line.PrevState = prev;
  line.State = state;
  line.CurrentChar = c;
  line.IndexInState = index;
  if (state != prev && HasLeaveAction(prev)) LeaveState(line, parts, prev);
  // 1Ah takes part in the transition, and so in a leaving call, but is never read in a state.
  // One that ends a reference name is kept, so that the rebuild ends the name there too.
  if (c != EndOfFileMark) {
    if (HasReadAction(state)) ReadInState(line, parts, state);
  } else if (prev == ScannerState::InOperandLabel) {
    KeepStatementChar(line, parts, line.CurrentChar);
  }
}

// The first line end (a CR or a LF) from `next` on, or `end`. No byte above CR is one, so the
// few at or below it (a tab, say) are the only ones looked at twice.
const std::uint8_t* LineEndIn(const std::uint8_t* next, const std::uint8_t* end) {
  for (;; ++next) {
    while (next != end && *next > CR) ++next;
    if (next == end || *next == CR || *next == LF) return next;
  }
}

}  // namespace

void StopAtLabelLimit(ListingState& listing, const LabelTable& labels, SourceLine line) {
  StopAtLimit(listing, MessageId::TooManyLabels, line, {std::to_string(labels.Count + 1)});
}

void ReadLine(LineRecord& line, SourceReader& source, const ReassemblyParts& parts) {
  ListingState& listing = parts.Listing;
  Screen& screen = listing.Display;
  const bool echo = !listing.FastMode;
  // The scanner's place stays here while bytes are read; the record gets it only for an action
  // (a byte store into the record could be any of its fields, to be read again after it).
  ScannerState state = ScannerState::LineStart;
  ScannerState prev = state;
  std::uint8_t openQuote = 0;
  std::int16_t index = 0;
  for (;;) {
    // The buffered bytes are read in place, up to the line's end, where every state gives way to
    // a final one; a byte given back and the end of the source one at a time.
    std::span<const std::uint8_t> bytes = source.BufferedBytes();
    const std::uint8_t* next = bytes.data();
    const std::uint8_t* const end = next + bytes.size();
    // The echo of these bytes is written as stretches: up to `shown` it is on the screen, and the
    // rest goes there before anything else may write to it, an action or the next bytes.
    const std::uint8_t* shown = next;
    auto showRead = [&] {
      if (echo && shown != next) ShowSourceText(screen, {shown, next}, SourceColumn);
      shown = next;
    };
    // In a comment nothing but the line end has an effect: the rest is shown and passed over as
    // it is buffered, without a scanner step for each byte.
    if (state == ScannerState::InComment) {
      next = LineEndIn(next, end);
      showRead();
      if (next == end && !bytes.empty()) {
        source.PassOver(bytes.size());
        continue;
      }
    }
    do {
      std::uint8_t c;
      if (next != end) {
        c = *next++;
      } else {
        // A byte given back, or the end of the source: a last line without its end ends as if
        // it had one, as a CR leads every state to a final one.
        c = source.AtEnd() ? CR : source.ReadByte();
        if (echo && (c >= 0x20 || c == '\t')) ShowSourceChar(screen, c, SourceColumn);
      }
      if (c == LF) c = CR;
      const CharacterClass cls = ClassInState(state, openQuote, c);
      // A tab that separates words is read as the blank it stands for, in the statement and in
      // its kept text alike; a quoted one stays a tab.
      if (cls == CharacterClass::Blank) c = ' ';
      state = NextState(state, cls);
      if (state != prev) {
        index = 0;
        if (HasLeaveAction(prev) || HasReadAction(state)) {
          showRead();
          Act(line, parts, prev, state, c, index);
        }
        if (state == ScannerState::InComment) {
          next = LineEndIn(next, end);
          showRead();
        }
      } else if (state == ScannerState::InStatement && c != EndOfFileMark &&
                 parts.References.Text.Keep(static_cast<char>(c))) {
        // Most bytes of a statement are only kept, and need nothing of the record but that.
        CollectStatement(line, c);
      } else if (HasReadAction(state)) {
        showRead();
        Act(line, parts, prev, state, c, index);
      }
      if (index < INT16_MAX) ++index;
      prev = state;
      // Runs of bytes that do nothing but stay in their state are taken at once: most of a
      // statement, the blanks before it, and names.
      const std::uint8_t* const from = next;
      if (state == ScannerState::InStatement) {
        next = TakeStatementBytes(line, parts.References.Text, openQuote, next, end);
      } else if (state == ScannerState::AfterLabel) {
        next = BlanksAfterLabel(next, end);
      } else if (state == ScannerState::InOperandLabel) {
        next = TakeNameChars(state, line.OperandLabel, &parts.References.Text, index, next, end);
      } else if (state == ScannerState::InLabel) {
        next = TakeNameChars(state, line.LabelName, nullptr, index, next, end);
      }
      index = static_cast<std::int16_t>(std::min<std::ptrdiff_t>(INT16_MAX, index + (next - from)));
    } while (next != end && state != ScannerState::FormatError && state != ScannerState::EndOfLine);
    showRead();
    source.PassOver(static_cast<std::size_t>(next - bytes.data()));
    if (state == ScannerState::FormatError) {
      // Like every state, it is not read for a 1Ah: one that makes a line malformed ends it
      // unreported.
      if (line.CurrentChar != EndOfFileMark) {
        ReportLineFormatError(line, source, listing, parts.References.Text);
      }
      return;
    }
    if (state == ScannerState::EndOfLine) return;
  }
}

}  // namespace asm88
