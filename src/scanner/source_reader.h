#pragma once

// The source file as the scanner reads it, a byte at a time: a LF alone ends a line as a CR does,
// the LF of a CR LF pair is passed over once the line has ended, and a byte-order mark at the
// start is no part of the source.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/files.h"

namespace asm88 {

class Screen;
struct ListingState;

class SourceReader {
 public:
  // Opens `path` as the run's source and passes over a UTF-8 byte-order mark at its start, which
  // editors may write. While the source keeps the run waiting, the screen shows all written so
  // far and the dump file holds every line captured, and a break or a signal ends the run.
  void Open(const std::string& path, ListingState& listing);

  bool AtEnd() { return HeldCount == 0 && Source->AtEnd(); }
  // A CR for a LF; every byte asks for a break first.
  std::uint8_t ReadByte();
  void SkipLineFeedAfterCR();
  // The bytes buffered now, as they are (a LF is no CR here), which may run past the line's end;
  // empty only at the end and while bytes given back are held. Asks for a break first, once for
  // all of them.
  std::span<const std::uint8_t> BufferedBytes();
  void PassOver(std::size_t count);  // of those bytes

  // The source file, once open.
  const InputFile* File() const { return Source.get(); }

 private:
  std::uint8_t NextRawByte();
  void GiveBack(std::uint8_t byte) { HeldBytes[HeldCount++] = byte; }

  std::unique_ptr<InputFile> Source;
  Screen* Display = nullptr;
  // The last byte read was a real CR, so a LF right after it belongs to the same line end.
  bool LastByteWasCR = false;
  // Bytes read ahead and given back, the next one last: a byte-order mark begun but not
  // finished, or the byte after a CR that was no LF.
  std::array<std::uint8_t, 3> HeldBytes{};
  std::uint8_t HeldCount = 0;
};

}  // namespace asm88
