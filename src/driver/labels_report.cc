#include "driver/labels_report.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

constexpr int CellsPerRow = 4;

void WriteName(Screen& screen, const LabelName8& name) {
  screen.Write(std::string_view(name.data(), name.size()));
}

void ListLabelsUsed(ListingState& listing, const LabelTable& labels) {
  Screen& screen = listing.Display;
  screen.Write("LABELS USED:");
  screen.EndLine();
  CaptureScreenLine(listing);
  screen.Write("-----------");
  screen.EndLine();
  CaptureScreenLine(listing);
  int cells = 0;
  for (const LabelEntry& label : labels.InOrder()) {
    WriteName(screen, label.Name);
    screen.Write(" = ");
    if (label.Known()) {
      screen.Write(HexWord(label.Value));
    } else {
      screen.HighIntensity();
      screen.Write("????");
      screen.NormalIntensity();
    }
    if (++cells < CellsPerRow) {
      screen.Write("     ");
    } else {
      screen.EndLine();
      CaptureScreenLine(listing);
      ScrollLockPause(listing);
      cells = 0;
    }
  }
  if (cells > 0) {
    screen.EndLine();
    CaptureScreenLine(listing);
  }
  screen.EndLine();
  CaptureScreenLine(listing);
}

void ListUnknownLabels(ListingState& listing, const LabelTable& labels) {
  for (const LabelEntry& label : labels.InOrder()) {
    if (label.Known()) continue;
    ShowMessage(listing, MessageId::UnknownLabel, 0,
                {std::string_view(label.Name.data(), label.Name.size())});
    ScrollLockPause(listing);
  }
}

// The statement as written, up to its CR. A code that would ring or move the cursor would spoil
// the row, so it stands as a blank; every other byte stands in its cell as it was written.
std::string KeptStatement(const KeptText& kept, std::uint16_t position) {
  std::string text;
  for (std::size_t k = position; k < KeptTextSize; ++k) {
    auto c = static_cast<std::uint8_t>(kept.Chars[k]);
    if (c == CR) break;
    if (c == EndOfFileMark) continue;  // kept only where it ended a reference name
    bool acts = c == 0x07 || c == 0x08 || c == LF;
    text += acts ? ' ' : static_cast<char>(c);
  }
  return text;
}

void ReportPendingReferences(ListingState& listing, const ForwardReferences& references) {
  Screen& screen = listing.Display;
  screen.EndLine();
  ScrollLockPause(listing);
  for (const PendingEntry& entry : references.Entries) {
    if (!entry.InUse) continue;
    ShowMessage(listing, MessageId::UnknownLabelUsed, entry.Line,
                {std::to_string(entry.Line), HexWord(entry.Location),
                 KeptStatement(references.Text, entry.TextPosition)});
    ScrollLockPause(listing);
  }
}

}  // namespace

void ReportLabels(ListingState& listing, const LabelTable& labels,
                  const ForwardReferences& references) {
  if (listing.FastMode) {
    ListUnknownLabels(listing, labels);
  } else {
    ListLabelsUsed(listing, labels);
  }
  ReportPendingReferences(listing, references);
}

}  // namespace asm88
