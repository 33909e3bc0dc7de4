#include "assembly/reassembly.h"

#include <algorithm>

#include "assembly/statement.h"
#include "assembly/statement_text.h"
#include "labels/label_table.h"
#include "listing/messages.h"
#include "platform/files.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

constexpr std::uint8_t Nop = 0x90;

void Append(RebuiltStatement& out, char c) {
  if (!out.Text.Append(c)) out.TooLong = true;
}

// The value of a reference in the rebuild: the label's own when it is known by now.
void Splice(const LabelTable& labels, const RebuildSite& site, bool statementIsEquate,
            Placeholders placeholders, const LabelName8& name, Selector& selector,
            RebuiltStatement& out) {
  LabelLookup found = FindLabel(labels, name);
  bool present = found.Index != NoEntry;
  std::uint16_t value;
  bool placeholder = false;
  if (present && labels.Entries[found.Index].Known()) {
    value = labels.Entries[found.Index].Value;
  } else if (present && found.Index == site.LineLabel && statementIsEquate) {
    // A "=" naming its own label: as when the line was read, that is the line's location.
    value = site.Location;
  } else {
    value = ChoosePlaceholder(out.Text.View(), site.Location, placeholders, selector);
    out.AllLabelsKnown = false;
    placeholder = true;
  }
  if (!out.Text.AppendHex(value, selector, placeholder)) out.TooLong = true;
}

void Fill(ObjectImage& image, std::uint16_t from, std::uint16_t to) {
  for (int at = from; at < to && at < ObjectCodeSize; ++at) image.Code[at] = Nop;
}

// What the last assembly of a statement found, at the statement's location. An error is news
// unless the first assembly reported one; a branch out of reach is told in any case, now with its
// real target. An assumed size is news when the listing told of the other.
void ReportReassembly(ListingState& listing, const PendingEntry& entry,
                      const StatementResult& result) {
  if (const auto* refused = std::get_if<Refused>(&result.Outcome)) {
    if (!entry.FirstErrorShown || refused->Message == MessageId::BranchOutOfRange) {
      ShowReassemblyMessage(listing, refused->Message, entry.Location, entry.Line);
    }
  } else if (const auto* error = std::get_if<StoredWithError>(&result.Outcome)) {
    if (!entry.FirstErrorShown) {
      ShowReassemblyMessage(listing, error->Message, entry.Location, entry.Line, {error->Named});
    }
  } else if (const auto* warned = std::get_if<StoredWithWarning>(&result.Outcome)) {
    if (entry.FirstAssumed != AssumedSize::NotAssumed && warned->Assumed != entry.FirstAssumed) {
      ShowReassemblyMessage(
          listing,
          warned->Assumed == AssumedSize::Byte ? MessageId::ByteAssumed : MessageId::WordAssumed,
          entry.Location, entry.Line);
    }
  }
}

void Reassemble(const ReassemblyParts& parts, const PendingEntry& entry) {
  const RebuildSite site{entry.TextPosition, entry.Location, entry.LineLabel};
  RebuiltStatement statement = RebuildStatement(parts.Labels, parts.References.Text, site);
  const StatementKind kind = KindOf(statement.Text.View());
  std::uint16_t roomEnd = std::max(entry.EndLocation, entry.Location);
  // A statement with several entries is assembled for each; what is wrong with it is told once,
  // when the last of them has its label.
  bool final =
      statement.AllLabelsKnown && StatementWaiting(parts.References, entry.TextPosition) == 0;
  if (statement.TooLong) {
    Fill(parts.Image, entry.Location, roomEnd);
    if (final) {
      ShowReassemblyMessage(parts.Listing, MessageId::StatementTooLong, entry.Location, entry.Line);
    }
    return;
  }
  // While other labels of the statement are still to come, it keeps the room it took.
  const ByteFormSource byteForm{parts.Labels, parts.References.Text, site};

  std::uint16_t highest = parts.Image.Highest;
  StatementResult result = AssembleStatement(parts, {.Text = statement.Text.View(),
                                                     .Location = entry.Location,
                                                     .LineNumber = entry.Line,
                                                     .FirstAssembly = false,
                                                     .EquateLabel = entry.LineLabel,
                                                     .AllLabelsKnown = statement.AllLabelsKnown,
                                                     .Placeholders = statement.Text.Placeholders,
                                                     .RoomEnd = roomEnd,
                                                     .ByteFormFrom = &byteForm});

  if (result.End > roomEnd) {
    // Nothing was stored: the statements after the room stay as they are.
    parts.Image.Highest = highest;
    Fill(parts.Image, entry.Location, roomEnd);
    if (final) {
      ShowReassemblyMessage(parts.Listing, MessageId::CodeDoesNotFit, entry.Location, entry.Line);
    }
    return;
  }
  Fill(parts.Image, result.End, entry.EndLocation);
  if (final) ReportReassembly(parts.Listing, entry, result);

  PassOnEquate(parts, kind, entry.LineLabel);
}

}  // namespace

RebuiltStatement RebuildStatement(const LabelTable& labels, const KeptText& kept,
                                  const RebuildSite& site, Placeholders placeholders) {
  RebuiltStatement out;
  // Kept text ends with its CR; reading stops at the last character kept in any case, so text
  // without one can never lead beyond it.
  const std::size_t end = kept.Next;
  const bool statementIsEquate = site.TextPosition < end && kept.Chars[site.TextPosition] == '=';
  ScannerState state = ScannerState::AfterLabel;  // the kept text begins with the statement
  std::uint8_t openQuote = 0;
  int indexInState = 0;  // of the character in its state, from 0
  LabelName8 name = BlankName();
  Selector selector = Selector::Plain;
  for (std::size_t position = site.TextPosition; position < end; ++position) {
    auto c = static_cast<std::uint8_t>(kept.Chars[position]);
    ScannerState next = NextState(state, ClassInState(state, openQuote, c));
    if (next != state) {
      if (state == ScannerState::InOperandLabel) {
        Splice(labels, site, statementIsEquate, placeholders, name, selector, out);
        name = BlankName();
      }
      indexInState = 0;
    }
    state = next;
    const int index = indexInState++;
    if (c == CR) break;
    // A kept 1Ah ended a name; like the scanner, the statement takes nothing of it.
    if (c == EndOfFileMark) continue;
    if (state == ScannerState::InStatement) Append(out, static_cast<char>(c));
    if (state == ScannerState::AfterSelector) selector = SelectorOf(c);
    if (state == ScannerState::InOperandLabel) PutNameChar(name, index, c);
  }
  return out;
}

std::optional<RebuiltStatement> ByteForm(const ByteFormSource& source) {
  RebuiltStatement byteForm =
      RebuildStatement(source.Labels, source.Kept, source.Site, Placeholders::Byte);
  if (byteForm.TooLong) return std::nullopt;
  return byteForm;
}

void PassOnEquate(const ReassemblyParts& parts, StatementKind kind, EntryIndex lineLabel) {
  if (kind != StatementKind::Equate || lineLabel == NoEntry) return;
  const LabelEntry& label = parts.Labels.Entries[lineLabel];
  if (label.Known() && label.FirstPending != NoEntry) ResolvePending(parts, lineLabel);
}

void ResolvePending(const ReassemblyParts& parts, EntryIndex labelIndex) {
  LabelEntry& label = parts.Labels.Entries[labelIndex];
  EntryIndex p = label.FirstPending;
  label.FirstPending = NoEntry;
  label.LastPending = NoEntry;
  while (p != NoEntry) {
    PendingEntry& entry = parts.References.Entries[p];
    EntryIndex next = entry.Next;
    FreePending(parts.References, p);
    Reassemble(parts, entry);
    p = next;
  }
}

}  // namespace asm88
