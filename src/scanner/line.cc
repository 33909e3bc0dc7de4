#include "scanner/line.h"

#include <optional>
#include <string>
#include <string_view>

#include "assembly/reassembly.h"
#include "assembly/statement.h"
#include "assembly/statement_text.h"
#include "driver/run_state.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/files.h"
#include "scanner/source_reader.h"

namespace asm88 {

namespace {

// The statement of the line as it was written, for its messages.
StatementAsRead AsRead(const RunState& run) {
  const AssemblyPass& pass = run.Pass;
  return {run.References.Text.OfThisLine(), {pass.KeptBeyond.data(), pass.KeptBeyondLength}};
}

// ---- The label field ------------------------------------------------------------------------

// A character of the label's name.
void CollectLabelName(RunState& run) {
  AssemblyPass& pass = run.Pass;
  PutNameChar(pass.LabelName, pass.CharsInState, pass.CurrentChar);
}

void ReportDuplicateLabel(RunState& run) {
  Screen& screen = run.Listing.Display;
  AssemblyPass& pass = run.Pass;
  std::string_view name(pass.LabelName.data(), pass.LabelName.size());
  // The echo has reached the byte that ended the label field (a tab among them, shown as
  // blanks); below the message it goes on in the same column.
  int echoColumn = screen.CursorColumn();
  if (run.Listing.FastMode) {
    screen.MoveCursor(8, screen.CursorRow());
    screen.Write(name);
  }
  ShowMessage(run.Listing, MessageId::DuplicateLabel, run.LineNumber, {name});
  screen.LowIntensity();
  screen.MoveCursor(echoColumn, screen.CursorRow());
}

// The line's label takes the location of its statement. Statements waiting for
// it (referred to before, or while a "=" gave it a value not final yet) follow.
void GiveLocation(RunState& run) {
  DefineLabel(run.Labels, run.Pass.LabelIndex, run.Image.Location);
  if (run.Labels.Entries[run.Pass.LabelIndex].FirstPending != NoEntry) {
    ResolvePending(run.Parts(), run.Pass.LabelIndex);
  }
}

// A new label with the table full ends the run.
EntryIndex EnterNewLabel(RunState& run, const LabelName8& name, bool defined, std::uint16_t value,
                         std::uint16_t slot) {
  EntryIndex label = AddLabel(run.Labels, name, defined, value, slot);
  if (label == NoEntry) StopAtLabelLimit(run.Listing, run.Labels, run.LineNumber);
  return label;
}

// The label field is done: a new name is entered, a name only referred to so far is defined by
// this line, a name defined before is a duplicate. Unless a blank follows, the label takes its
// location at once.
void EnterLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  LabelLookup found = FindLabel(run.Labels, pass.LabelName);
  pass.LabelIndex = found.Index;
  if (found.Index == NoEntry) {
    pass.LabelIndex = EnterNewLabel(run, pass.LabelName, true, run.Image.Location, found.Slot);
  } else if (!run.Labels.Entries[found.Index].Defined) {
    pass.DefinesPendingLabel = true;
  } else {
    ReportDuplicateLabel(run);
  }
  if (pass.State != ScannerState::AfterLabel && pass.DefinesPendingLabel) GiveLocation(run);
}

// The blanks after the label field are done: the label takes its location, unless a "=" is to
// give it a value.
void CompleteLabelDefinition(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.CurrentChar == '=' || pass.LabelIndex == NoEntry) return;
  GiveLocation(run);
}

// ---- The statement --------------------------------------------------------------------------

// Kept text that no longer fits SourceText is lost; that only matters for a line
// with forward references, whose text must be kept: such a line ends the run.
void CheckSourceTextRoom(RunState& run) {
  if (run.Pass.SourceTextFull && run.References.ThisLine.Count > 0) {
    StopAtLimit(run.Listing, MessageId::KeptSourceTextTooLarge, run.LineNumber,
                {std::to_string(KeptTextSize)});
  }
}

// The statement as written goes to the line's kept text. Past its end the start of the rest is
// still held for the line's own messages.
void KeepStatementChar(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (run.References.Text.Keep(static_cast<char>(pass.CurrentChar))) return;
  pass.SourceTextFull = true;
  if (pass.KeptBeyondLength < pass.KeptBeyond.size()) {
    pass.KeptBeyond[pass.KeptBeyondLength++] = static_cast<char>(pass.CurrentChar);
  }
  CheckSourceTextRoom(run);
}

// Past 80 positions the statement is marked too long instead of written beyond its buffer.
void CollectStatement(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.StatementLength >= StatementTextSize) {
    pass.StatementTooLong = true;
    return;
  }
  ++pass.StatementLength;
  pass.StatementText[pass.StatementLength] = static_cast<char>(pass.CurrentChar);
}

// The "<" or ">" after "%".
void NoteByteSelector(RunState& run) { run.Pass.ByteSelector = SelectorOf(run.Pass.CurrentChar); }

// ---- Label references -----------------------------------------------------------------------

// A character of the name a reference gives.
void CollectOperandLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  PutNameChar(pass.OperandLabel, pass.CharsInState, pass.CurrentChar);
}

// A reference to a label without its final value yet waits for it, at the statement's own
// location.
void RecordForwardReference(RunState& run, EntryIndex labelIndex) {
  AssemblyPass& pass = run.Pass;
  if (run.References.ThisLine.Count >= LinePendingMax) {
    // The line cannot remember this reference; its statement is refused at the line's end.
    pass.TooManyReferences = true;
    return;
  }
  MarkForwardReference(run.Listing.Display);
  if (RecordReference(run.References, run.Labels, labelIndex, run.Image.Location, run.LineNumber,
                      pass.LabelIndex) == NoEntry) {
    StopAtLimit(run.Listing, MessageId::TooManyReferencesWaiting, run.LineNumber,
                {std::to_string(PendingTableSize)});
  }
}

// The name is done: the statement gets the label's value, or a placeholder while the label
// waits for one.
void ResolveOperandLabel(RunState& run) {
  AssemblyPass& pass = run.Pass;
  LabelLookup found = FindLabel(run.Labels, pass.OperandLabel);
  std::uint16_t value =
      ChoosePlaceholder(pass.StatementText.data(), pass.StatementLength, run.Image.Location);
  if (found.Index == NoEntry) {
    RecordForwardReference(run, EnterNewLabel(run, pass.OperandLabel, false, 0, found.Slot));
  } else if (run.Labels.Entries[found.Index].Known()) {
    value = run.Labels.Entries[found.Index].Value;
  } else {
    RecordForwardReference(run, found.Index);
  }
  pass.OperandLabel.fill(' ');
  if (!WriteHex(value, pass.StatementText.data(), pass.StatementLength, pass.ByteSelector)) {
    pass.StatementTooLong = true;
  }
}

// ---- The end of a well-formed line ----------------------------------------------------------

// A statement that cannot be held as it stands: it takes no room and nothing waits for it.
void RefuseStatement(RunState& run, MessageId message) {
  ShowStatementMessage(run.Listing, message, run.LineNumber, AsRead(run));
  DiscardLinePending(run.References, run.Labels);
}

// The CR of a well-formed line with a statement: the statement is assembled, and waiting
// statements follow a "=" that gave its label a value.
void EndStatement(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.TooManyReferences) {
    RefuseStatement(run, MessageId::TooManyForwardReferences);
  } else if (pass.StatementTooLong) {
    RefuseStatement(run, MessageId::StatementTooLong);
  } else if (run.References.ThisLine.Count > 0 &&
             IsOrgDirective(pass.StatementText.data(), pass.StatementLength)) {
    // One pass cannot place the code that follows an ORG whose value comes later: the location
    // stays where it is.
    RefuseStatement(run, MessageId::ForwardReferenceInOrg);
  } else {
    const StatementKind kind = KindOf(pass.StatementText.data(), pass.StatementLength);
    const bool allLabelsKnown = run.References.ThisLine.Count == 0;
    std::optional<RebuiltStatement> byteForm = ByteForm(
        run.Labels, run.References.Text,
        {run.References.Text.Start, run.Image.Location, pass.LabelIndex}, kind, allLabelsKnown);
    StatementResult result = AssembleStatement(
        run.Parts(), {.Text = pass.StatementText.data(),
                      .Length = pass.StatementLength,
                      .Location = run.Image.Location,
                      .LineNumber = run.LineNumber,
                      .FirstAssembly = true,
                      .EquateLabel = pass.LabelIndex,
                      .AllLabelsKnown = allLabelsKnown,
                      .ByteText = byteForm ? byteForm->Text.data() : nullptr,
                      .ByteLength = byteForm ? byteForm->Length : std::uint16_t{0},
                      .AsRead = AsRead(run)});
    run.Image.Location = result.End;
    PassOnEquate(run.Parts(), kind, pass.LabelIndex);
    RecordFirstAssembly(run.References, run.Image.Location, result.Assumed(), result.HasError());
  }
}

// ---- A malformed line -----------------------------------------------------------------------

// The rest of the line is read and shown as it is, and the line is reported.
void ReportLineFormatError(RunState& run) {
  Screen& screen = run.Listing.Display;
  AssemblyPass& pass = run.Pass;
  // Fast mode shows the statement read so far, then the rest, from column 8.
  int firstColumn = run.Listing.FastMode ? 8 : ListingSourceColumn;
  if (run.Listing.FastMode) ShowKeptStatement(run.Listing, firstColumn, AsRead(run));
  while (pass.CurrentChar != CR && !SourceAtEnd(run)) {
    pass.CurrentChar = ReadSourceByte(run);
    ShowSourceChar(screen, pass.CurrentChar, firstColumn);
  }
  ShowMessage(run.Listing, MessageId::LineFormatError, run.LineNumber);
}

// ---- The steps ------------------------------------------------------------------------------

// Once, with the character that leaves `state`. A reference just recorded makes the line one
// whose text must be kept whole.
void LeaveState(RunState& run, ScannerState state) {
  switch (state) {
    case ScannerState::InLabel: EnterLabel(run); break;
    case ScannerState::AfterLabel: CompleteLabelDefinition(run); break;
    case ScannerState::InOperandLabel: ResolveOperandLabel(run); break;
    default: return;
  }
  CheckSourceTextRoom(run);
}

// For each character read in `state`, the one that entered it included. From the statement on,
// a well-formed line keeps its characters as written.
void ReadInState(RunState& run, ScannerState state) {
  switch (state) {
    case ScannerState::InLabel: CollectLabelName(run); break;
    case ScannerState::InStatement:
      KeepStatementChar(run);
      CollectStatement(run);
      break;
    case ScannerState::AfterPercent: KeepStatementChar(run); break;
    case ScannerState::AfterSelector:
      KeepStatementChar(run);
      NoteByteSelector(run);
      break;
    case ScannerState::InOperandLabel:
      KeepStatementChar(run);
      CollectOperandLabel(run);
      break;
    case ScannerState::EndOfLine:
      KeepStatementChar(run);
      // Most lines hold no statement (comments, blank lines, labels alone): nothing more to do.
      if (run.Pass.StatementLength > 0) EndStatement(run);
      break;
    case ScannerState::FormatError: ReportLineFormatError(run); break;
    case ScannerState::LineStart:
    case ScannerState::AfterLabel:
    case ScannerState::InComment: break;
  }
}

}  // namespace

void StopAtLabelLimit(ListingState& listing, const LabelTable& labels, SourceLine line) {
  StopAtLimit(listing, MessageId::TooManyLabels, line, {std::to_string(labels.Count + 1)});
}

void ScannerStep(RunState& run) {
  AssemblyPass& pass = run.Pass;
  std::uint8_t c = pass.CurrentChar;
  pass.CharClass = ClassInState(pass.State, pass.OpenQuote, c);
  // A tab that separates words is read as the blank it stands for, in the statement and in its
  // kept text alike; a quoted one stays a tab.
  if (pass.CharClass == CharacterClass::Blank) pass.CurrentChar = ' ';
  pass.State = NextState(pass.State, pass.CharClass);
  if (pass.State != pass.PrevState) {
    LeaveState(run, pass.PrevState);
    pass.CharsInState = 0;
  }
  if (pass.CharsInState < INT16_MAX) ++pass.CharsInState;
  // 1Ah takes part in the transition, and so in a leaving call, but is never read in a state.
  // One that ends a reference name is kept, so that the rebuild ends the name there too.
  if (c != EndOfFileMark) {
    ReadInState(run, pass.State);
  } else if (pass.PrevState == ScannerState::InOperandLabel) {
    KeepStatementChar(run);
  }
  pass.PrevState = pass.State;
}

}  // namespace asm88
