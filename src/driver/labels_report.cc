#include "driver/labels_report.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "driver/run_state.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/files.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

constexpr int CellsPerRow = 4;

void WriteName(Screen& screen, const LabelName8& name) {
  screen.Write(std::string_view(name.data(), name.size()));
}

void ListLabelsUsed(RunState& run) {
  Screen& screen = run.Listing.Display;
  screen.Write("LABELS USED:");
  screen.EndLine();
  CaptureScreenLine(run.Listing);
  screen.Write("-----------");
  screen.EndLine();
  CaptureScreenLine(run.Listing);
  int cells = 0;
  for (const LabelEntry& label : run.Labels.InOrder()) {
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
      CaptureScreenLine(run.Listing);
      ScrollLockPause(run.Listing);
      cells = 0;
    }
  }
  if (cells > 0) {
    screen.EndLine();
    CaptureScreenLine(run.Listing);
  }
  screen.EndLine();
  CaptureScreenLine(run.Listing);
}

void ListUnknownLabels(RunState& run) {
  for (const LabelEntry& label : run.Labels.InOrder()) {
    if (label.Known()) continue;
    ShowMessage(run.Listing, MessageId::UnknownLabel, 0,
                {std::string_view(label.Name.data(), label.Name.size())});
    ScrollLockPause(run.Listing);
  }
}

// The statement as written, up to its CR. A code that would ring or move the cursor would spoil
// the row, so it stands as a blank; every other byte stands in its cell as it was written.
std::string KeptStatement(const KeptText& kept, int position) {
  std::string text;
  for (int k = position; k >= 1 && k <= KeptTextSize; ++k) {
    auto c = static_cast<std::uint8_t>(kept.Chars[k]);
    if (c == CR) break;
    if (c == EndOfFileMark) continue;  // kept only where it ended a reference name
    bool acts = c == 0x07 || c == 0x08 || c == LF;
    text += acts ? ' ' : static_cast<char>(c);
  }
  return text;
}

void ReportPendingReferences(RunState& run) {
  Screen& screen = run.Listing.Display;
  screen.EndLine();
  ScrollLockPause(run.Listing);
  for (const PendingEntry& entry : run.References.Entries) {
    if (!entry.InUse) continue;
    ShowMessage(run.Listing, MessageId::UnknownLabelUsed, entry.Line,
                {std::to_string(entry.Line), HexWord(entry.Location),
                 KeptStatement(run.References.Text, entry.TextPosition)});
    ScrollLockPause(run.Listing);
  }
}

}  // namespace

void ReportLabels(RunState& run) {
  if (run.Listing.FastMode) {
    ListUnknownLabels(run);
  } else {
    ListLabelsUsed(run);
  }
  ReportPendingReferences(run);
}

}  // namespace asm88
