#include "scanner/source_reader.h"

#include <cstddef>

#include "listing/listing.h"
#include "platform/screen.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

// The user may look at the dump, as at the screen, while the source is late.
class ListingWait : public InputWaitObserver {
 public:
  explicit ListingWait(ListingState& listing) : Listing(listing) {}
  void BeforeWaiting() override {
    FlushDump(Listing);
    Listing.Display.Flush();
  }
  void Woken() override { Listing.Display.CheckBreak(); }

 private:
  ListingState& Listing;
};

}  // namespace

std::uint8_t SourceReader::NextRawByte() {
  if (HeldCount > 0) return HeldBytes[--HeldCount];
  return Source->ReadByte();
}

void SourceReader::Open(const std::string& path, ListingState& listing) {
  Source = std::make_unique<InputFile>(path, std::make_unique<ListingWait>(listing));
  Display = &listing.Display;
  HeldCount = 0;
  LastByteWasCR = false;
  // Only the whole mark goes; bytes of one begun are the source's first bytes.
  constexpr std::array<std::uint8_t, 3> ByteOrderMark = {0xEF, 0xBB, 0xBF};
  std::array<std::uint8_t, 3> read{};
  std::size_t count = 0;
  bool matching = true;
  while (matching && count < read.size() && !Source->AtEnd()) {
    read[count] = Source->ReadByte();
    matching = read[count] == ByteOrderMark[count];
    ++count;
  }
  if (matching && count == read.size()) return;
  while (count > 0) GiveBack(read[--count]);
}

std::uint8_t SourceReader::ReadByte() {
  // Bytes that are not shown (a line beyond column 78, a control code) ask for a break too, so
  // that a line without an end (a device, a huge file) can be broken off.
  Display->CheckBreak();
  std::uint8_t byte = NextRawByte();
  LastByteWasCR = byte == CR;
  return byte == LF ? CR : byte;
}

std::span<const std::uint8_t> SourceReader::BufferedBytes() {
  if (HeldCount > 0) return {};
  std::span<const std::uint8_t> bytes = Source->Buffered();
  if (bytes.empty()) return {};
  Display->CheckBreak();
  return bytes;
}

void SourceReader::PassOver(std::size_t count) {
  if (count == 0) return;
  LastByteWasCR = Source->Buffered()[count - 1] == CR;
  Source->Take(count);
}

void SourceReader::SkipLineFeedAfterCR() {
  if (!LastByteWasCR || AtEnd()) return;
  LastByteWasCR = false;
  std::uint8_t byte = NextRawByte();
  if (byte != LF) GiveBack(byte);
}

}  // namespace asm88
