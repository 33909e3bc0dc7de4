// The encoder on any statement text, at any location, with its bytes placed
// anywhere in a buffer that may be too short for them.
//
// Input: two bytes of location (low byte first), one byte choosing where the
// bytes go and how much room follows, then the statement text.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "check.h"
#include "encoder/line_assembler.h"

namespace asm88::fuzz {
namespace {

using encoder::LineResult;

// Room after the index, in bytes; a negative room puts the index past the end.
constexpr std::array<int, 8> Rooms = {-2, -1, 0, 1, 3, 8, 9, 16};

struct Placement {
  std::size_t Index;
  std::size_t Size;  // of the whole buffer
};

Placement PlacementOf(std::uint8_t choice) {
  std::size_t index = choice & 0x1F;
  int size = static_cast<int>(index) + Rooms[choice >> 5];
  return {index, static_cast<std::size_t>(std::max(size, 0))};
}

struct Outcome {
  LineResult Result;
  std::string Bytes;  // those stored at the index
};

// One call into a buffer of exactly its size filled with `fill`: nothing may
// change outside the bytes the result counts.
Outcome Assemble(std::string_view text, std::uint16_t location, Placement at, std::uint8_t fill) {
  auto buffer = std::make_unique<std::uint8_t[]>(std::max<std::size_t>(at.Size, 1));
  std::uint8_t* const begin = buffer.get();
  std::uint8_t* const end = begin + at.Size;
  std::fill(begin, end, fill);
  LineResult r = encoder::AssembleLine(text, location, {begin, at.Size}, at.Index);
  Check(r.ErrorCode <= encoder::NoRoomForBytes, "error code out of range");
  Check(r.WarningCode <= encoder::WordAssumed, "warning code out of range");
  Check(r.ByteCount <= encoder::MaxStatementBytes, "more bytes than any statement needs");
  if (r.ErrorCode != encoder::NoError && r.WarningCode == encoder::NoWarning) {
    Check(r.ByteCount == 0, "bytes counted with an error and no warning");
  } else {
    Check(r.ByteCount > 0, "no bytes for a valid statement");
  }
  Check(r.ByteCount == 0 || (at.Index <= at.Size && at.Size - at.Index >= r.ByteCount),
        "bytes counted beyond the buffer");
  std::uint8_t* const from = begin + std::min(at.Index, at.Size);
  std::uint8_t* const to = from + r.ByteCount;
  auto untouched = [fill](std::uint8_t b) { return b == fill; };
  Check(std::all_of(begin, from, untouched) && std::all_of(to, end, untouched),
        "a byte written outside the statement's own bytes");
  return {r, std::string(from, to)};
}

bool SameOutcome(const Outcome& a, const Outcome& b) {
  return a.Result.ErrorCode == b.Result.ErrorCode && a.Result.WarningCode == b.Result.WarningCode &&
         a.Result.ByteCount == b.Result.ByteCount && a.Bytes == b.Bytes;
}

// The bytes as encoded before they are stored: AssembleLine stores exactly these
// when they fit, and reports no room only when they do not.
void CheckAgainstEncoding(std::string_view text, std::uint16_t location, Placement at,
                          const Outcome& stored) {
  encoder::Encoding e = encoder::EncodeStatement(text, location);
  bool storable = e.Result.ErrorCode == encoder::NoError || e.Result.WarningCode != 0;
  bool fits = at.Index <= at.Size && at.Size - at.Index >= e.Result.ByteCount;
  if (storable && !fits) {
    Check(stored.Result.ErrorCode == encoder::NoRoomForBytes && stored.Result.ByteCount == 0,
          "bytes that do not fit are not reported as no room");
    return;
  }
  Check(stored.Result.ErrorCode != encoder::NoRoomForBytes, "no room reported where they fit");
  Check(stored.Result.ErrorCode == e.Result.ErrorCode &&
            stored.Result.WarningCode == e.Result.WarningCode,
        "stored and encoded results differ");
  if (storable) {
    Check(stored.Bytes == std::string(e.Bytes, e.Bytes + e.Result.ByteCount),
          "stored and encoded bytes differ");
  }
}

// Text as the assembler hands it over: upper case, printable or tabs, trimmed,
// at most 80 characters; and without quotes, so that every blank separates.
bool PlainStatement(std::string_view text) {
  if (text.empty() || text.size() > 80) return false;
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  if (blank(text.front()) || blank(text.back())) return false;
  return std::all_of(text.begin(), text.end(), [](char c) {
    return (c == '\t' || (c >= 0x20 && c < 0x7F)) && !(c >= 'a' && c <= 'z') && c != '\'' &&
           c != '"';
  });
}

// Blanks and tabs only separate words, so their kind and number do not matter,
// nor does a blank after a comma.
void CheckBlankInsensitive(std::string_view text, std::uint16_t location, const Outcome& base) {
  Placement roomy{0, encoder::MaxStatementBytes};
  std::string collapsed;
  for (char c : text) {
    bool blank = c == ' ' || c == '\t';
    if (!blank) {
      collapsed += c;
    } else if (collapsed.back() != ' ') {
      collapsed += ' ';
    }
  }
  Check(SameOutcome(Assemble(collapsed, location, roomy, 0x5A), base),
        "tabs or repeated blanks change the result");
  std::string spaced;
  for (char c : collapsed) {
    spaced += c;
    if (c == ',') spaced += ' ';
  }
  if (spaced.size() <= 80) {
    Check(SameOutcome(Assemble(spaced, location, roomy, 0x5A), base),
          "a blank after a comma changes the result");
  }
}

}  // namespace
}  // namespace asm88::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace asm88::fuzz;
  if (size < 3) return 0;
  auto location = static_cast<std::uint16_t>(data[0] | data[1] << 8);
  Placement at = PlacementOf(data[2]);
  std::string_view text(reinterpret_cast<const char*>(data + 3), size - 3);

  // Two fills, so that a stray byte equal to one of them still shows; the same
  // call twice must also give the same answer, since re-assembly relies on it.
  Outcome first = Assemble(text, location, at, 0x00);
  Outcome second = Assemble(text, location, at, 0xFF);
  Check(SameOutcome(first, second), "the same statement gives another result");
  CheckAgainstEncoding(text, location, at, first);
  if (PlainStatement(text)) {
    Outcome roomy = Assemble(text, location, {0, asm88::encoder::MaxStatementBytes}, 0x00);
    CheckBlankInsensitive(text, location, roomy);
  }
  return 0;
}
