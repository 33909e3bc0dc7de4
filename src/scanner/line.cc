#include "scanner/line.h"

#include <optional>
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
void KeepStatementChar(LineRecord& line, const ReassemblyParts& parts) {
  if (parts.References.Text.Keep(static_cast<char>(line.CurrentChar))) return;
  line.SourceTextFull = true;
  if (line.KeptBeyondLength < line.KeptBeyond.size()) {
    line.KeptBeyond[line.KeptBeyondLength++] = static_cast<char>(line.CurrentChar);
  }
  CheckSourceTextRoom(line, parts);
}

// Past 80 positions the statement is marked too long instead of written beyond its buffer.
void CollectStatement(LineRecord& line) {
  if (!line.Statement.Append(static_cast<char>(line.CurrentChar))) line.StatementTooLong = true;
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
    std::optional<RebuiltStatement> byteForm = ByteForm(
        parts.Labels, parts.References.Text,
        {parts.References.Text.Start, parts.Image.Location, line.LabelIndex}, kind, allLabelsKnown);
    StatementResult result = AssembleStatement(
        parts, {.Text = line.Statement.View(),
                .Location = parts.Image.Location,
                .LineNumber = line.Number,
                .FirstAssembly = true,
                .EquateLabel = line.LabelIndex,
                .AllLabelsKnown = allLabelsKnown,
                .Placeholders = line.Statement.Placeholders,
                .ByteText = byteForm ? std::optional(byteForm->Text.View()) : std::nullopt,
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

// For each character read in `state`, the one that entered it included. From the statement on,
// a well-formed line keeps its characters as written.
void ReadInState(LineRecord& line, SourceReader& source, const ReassemblyParts& parts,
                 ScannerState state) {
  switch (state) {
    case ScannerState::InLabel: CollectLabelName(line); break;
    case ScannerState::InStatement:
      KeepStatementChar(line, parts);
      CollectStatement(line);
      break;
    case ScannerState::AfterPercent: KeepStatementChar(line, parts); break;
    case ScannerState::AfterSelector:
      KeepStatementChar(line, parts);
      NoteByteSelector(line);
      break;
    case ScannerState::InOperandLabel:
      KeepStatementChar(line, parts);
      CollectOperandLabel(line);
      break;
    case ScannerState::EndOfLine:
      KeepStatementChar(line, parts);
      // Most lines hold no statement (comments, blank lines, labels alone): nothing more to do.
      if (line.Statement.Length > 0) EndStatement(line, parts);
      break;
    case ScannerState::FormatError:
      ReportLineFormatError(line, source, parts.Listing, parts.References.Text);
      break;
    case ScannerState::LineStart:
    case ScannerState::AfterLabel:
    case ScannerState::InComment: break;
  }
}

}  // namespace

void StopAtLabelLimit(ListingState& listing, const LabelTable& labels, SourceLine line) {
  StopAtLimit(listing, MessageId::TooManyLabels, line, {std::to_string(labels.Count + 1)});
}

void ScannerStep(LineRecord& line, SourceReader& source, const ReassemblyParts& parts) {
  std::uint8_t c = line.CurrentChar;
  const CharacterClass cls = ClassInState(line.State, line.OpenQuote, c);
  // A tab that separates words is read as the blank it stands for, in the statement and in its
  // kept text alike; a quoted one stays a tab.
  if (cls == CharacterClass::Blank) line.CurrentChar = ' ';
  line.State = NextState(line.State, cls);
  if (line.State != line.PrevState) {
    LeaveState(line, parts, line.PrevState);
    line.IndexInState = 0;
  }
  // 1Ah takes part in the transition, and so in a leaving call, but is never read in a state.
  // One that ends a reference name is kept, so that the rebuild ends the name there too.
  if (c != EndOfFileMark) {
    ReadInState(line, source, parts, line.State);
  } else if (line.PrevState == ScannerState::InOperandLabel) {
    KeepStatementChar(line, parts);
  }
  if (line.IndexInState < INT16_MAX) ++line.IndexInState;
  line.PrevState = line.State;
}

}  // namespace asm88
