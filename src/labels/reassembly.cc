#include "labels/reassembly.h"

#include <algorithm>
#include <cstring>

#include "assembly/statement.h"
#include "console/messages.h"
#include "driver/run_state.h"
#include "labels/label_table.h"
#include "labels/operand_label.h"
#include "scanner/character_scanner.h"

namespace asm88 {

namespace {

constexpr std::uint8_t Nop = 0x90;

struct Rebuilt {
  StatementBuffer Text{};
  std::uint16_t Length = 0;
  bool AllLabelsKnown = true;
  bool TooLong = false;
};

// The statement again from its kept text, with the values known by now. Names
// are read as the scanner read them, so a reference finds the same label.
Rebuilt Rebuild(RunState& run, const PendingEntry& entry) {
  Rebuilt out;
  // Kept text ends with its CR; reading stops at the last character kept in
  // any case, so text without one can never lead beyond it.
  const int last = std::min<int>(run.SourceTextNext - 1, SourceTextSize);
  int position = entry.TextPosition;
  bool inQuotes = false;
  bool afterName = false;
  const bool statementIsEquate = position <= last && run.SourceText[position] == '=';
  while (position <= last) {
    char c = run.SourceText[position++];
    if (c == static_cast<char>(CR)) break;
    // A quote right after a reference name was never a quote to the scanner either.
    if ((c == '\'' || c == '"') && !afterName) inQuotes = !inQuotes;
    afterName = false;
    if (c != '%' || inQuotes) {
      if (out.Length >= StatementTextSize) {
        out.TooLong = true;
      } else {
        out.Text[++out.Length] = c;
      }
      continue;
    }
    std::int16_t selector = 0;
    if (position <= last && run.SourceText[position] == '<') {
      selector = 1;
      ++position;
    } else if (position <= last && run.SourceText[position] == '>') {
      selector = 2;
      ++position;
    }
    LabelName8 name = BlankName();
    for (int k = 1; position <= last && IsNameChar(static_cast<std::uint8_t>(run.SourceText[position]));
         ++k, ++position) {
      if (k < 9) name[k - 1] = run.SourceText[position];
    }
    LabelLookup found = FindLabel(run, name);
    std::uint16_t value;
    bool present = found.Index < run.NextLabelIndex;
    if (present && run.LabelTable[found.Index].Known()) {
      value = run.LabelTable[found.Index].Value;
    } else if (present && found.Index == entry.LineLabel && statementIsEquate) {
      // A "=" naming its own label: as when the line was read, that is the
      // line's location.
      value = entry.Location;
    } else {
      value = ChoosePlaceholder(out.Text.data(), out.Length, entry.Location);
      out.AllLabelsKnown = false;
    }
    if (!WriteHex(value, out.Text.data(), out.Length, selector)) out.TooLong = true;
    afterName = true;
  }
  return out;
}

void Fill(RunState& run, std::uint16_t from, std::uint16_t to) {
  for (int at = from; at < to && at < ObjectCodeSize; ++at) run.ObjectCode[at] = Nop;
}

void Reassemble(RunState& run, const PendingEntry& entry) {
  Rebuilt statement = Rebuild(run, entry);
  std::uint16_t roomEnd = std::max(entry.EndLocation, entry.Location);
  if (statement.TooLong) {
    Fill(run, entry.Location, roomEnd);
    if (statement.AllLabelsKnown) {
      ShowReassemblyMessage(run, MessageId::StatementTooLong, entry.Location, entry.Line);
    }
    return;
  }

  // What follows the statement's room is kept aside: a longer encoding must not
  // overwrite the statements after it.
  std::size_t guardSize = ObjectCodeSize - std::min<std::size_t>(roomEnd, ObjectCodeSize);
  std::memcpy(run.ReassemblyGuard.data(), run.ObjectCode.data() + (ObjectCodeSize - guardSize),
              guardSize);
  std::uint16_t highest = run.HighestPointer;

  std::uint16_t location = entry.Location;
  AssumedSize assumed = AssembleStatement(run, {.Text = statement.Text.data(),
                                                .Length = statement.Length,
                                                .Location = location,
                                                .LineNumber = entry.Line,
                                                .FirstAssembly = false,
                                                .EquateLabel = entry.LineLabel,
                                                .AllLabelsKnown = statement.AllLabelsKnown});

  if (location > roomEnd) {
    std::memcpy(run.ObjectCode.data() + (ObjectCodeSize - guardSize), run.ReassemblyGuard.data(),
                guardSize);
    run.HighestPointer = highest;
    Fill(run, entry.Location, roomEnd);
    if (statement.AllLabelsKnown) {
      ShowReassemblyMessage(run, MessageId::CodeDoesNotFit, entry.Location, entry.Line);
    }
    return;
  }
  Fill(run, location, entry.EndLocation);
  // The listing told of one assumed size; the code now holds the other.
  if (statement.AllLabelsKnown && assumed != AssumedSize::None &&
      entry.FirstAssumed != AssumedSize::None && assumed != entry.FirstAssumed) {
    ShowReassemblyMessage(run,
                          assumed == AssumedSize::Byte ? MessageId::ByteAssumed
                                                       : MessageId::WordAssumed,
                          entry.Location, entry.Line);
  }

  // A "=" that now has its value passes it on to the statements waiting for its label.
  if (statement.Text[1] == '=' && entry.LineLabel != None) {
    const LabelEntry& label = run.LabelTable[entry.LineLabel];
    if (label.Known() && label.FirstPending != None) ResolvePending(run, entry.LineLabel);
  }
}

}  // namespace

void ResolvePending(RunState& run, std::int16_t labelIndex) {
  LabelEntry& label = run.LabelTable[labelIndex];
  std::int16_t p = label.FirstPending;
  label.FirstPending = None;
  while (p != None) {
    PendingEntry& entry = run.PendingTable[p];
    std::int16_t next = entry.Next;
    entry.InUse = false;
    Reassemble(run, entry);
    p = next;
  }
}

}  // namespace asm88
