#include "scanner/assembly_pass.h"

#include <algorithm>
#include <array>
#include <string>

#include "assembly/object_image.h"
#include "assembly/reassembly.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/layout.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "platform/screen.h"

namespace asm88 {

namespace {

void ResetLineState(LineRecord& line, ForwardReferences& references) {
  line.State = ScannerState::LineStart;
  line.PrevState = ScannerState::LineStart;
  line.IndexInState = 0;
  line.LabelName = BlankName();
  line.OperandLabel = BlankName();
  line.LabelIndex = NoEntry;
  line.Statement.Clear();
  BeginLine(references);
  line.ByteSelector = Selector::Plain;
  line.DefinesPendingLabel = false;
  line.StatementTooLong = false;
  line.TooManyReferences = false;
  line.SourceTextFull = false;
  line.KeptBeyondLength = 0;
}

void WriteLinePrefix(ListingState& listing, std::uint16_t location) {
  Screen& screen = listing.Display;
  // Low intensity after a "*" marks what the line shows as provisional; the
  // next line is in the start-up attribute again.
  screen.NormalIntensity();
  // The location, then the mark and the blanks before the source; fast mode shows the ":" alone.
  // Hexadecimal digits and blanks hold no code that acts.
  std::array<char, 4 + MarkAndBlanks.size()> prefix;
  for (int i = 0; i < 4; ++i) prefix[i] = HexDigit(location >> (12 - 4 * i));
  std::copy(MarkAndBlanks.begin(), MarkAndBlanks.end(), prefix.begin() + 4);
  if (listing.FastMode) {
    screen.CarriageReturn();
    screen.WritePrintable({prefix.data(), 5});
  } else {
    screen.EndLine();
    CaptureScreenLine(listing);
    screen.WritePrintable({prefix.data(), prefix.size()});
  }
}

void CheckLimits(ListingState& listing, const LabelTable& labels, const ObjectImage& image,
                 SourceLine line) {
  // A line may define a label: one entry must be left for it.
  if (labels.Count + 1 >= LabelTableSize) StopAtLabelLimit(listing, labels, line);
  if (image.Location >= ObjectCodeLimit) {
    StopAtLimit(listing, MessageId::ObjectCodePointerTooLarge, line, {HexWord(ObjectCodeLimit)});
  }
}

}  // namespace

void RunAssemblyPass(PassState& pass, const ReassemblyParts& parts, const std::string& sourcePath) {
  SourceReader& source = pass.Source;
  LineRecord& line = pass.Line;
  ListingState& listing = parts.Listing;
  source.Open(sourcePath, listing);
  line.Number = 0;
  while (!source.AtEnd()) {
    CheckLimits(listing, parts.Labels, parts.Image, line.Number);
    ResetLineState(line, parts.References);
    ++line.Number;
    WriteLinePrefix(listing, parts.Image.Location);
    ReadLine(line, source, parts);
    // The hold switch holds the listing after each well-formed line, before a line end that may
    // have to wait for its LF.
    if (line.State == ScannerState::EndOfLine) ScrollLockPause(listing);
    // A malformed line's statement is never assembled, so nothing may wait to be
    // assembled in its place.
    if (line.State == ScannerState::FormatError) {
      DiscardLinePending(parts.References, parts.Labels);
    }
    EndLine(parts.References);
    source.SkipLineFeedAfterCR();
  }
}

}  // namespace asm88
