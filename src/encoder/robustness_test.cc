// Bad input of any kind gives a result code, never a crash, and nothing is
// written outside the statement's own bytes. Run under ASan/UBSan as well.

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "encoder/line_assembler.h"

namespace asm88::encoder {
namespace {

constexpr std::size_t BufferSize = 0x5010;
constexpr std::size_t Guard = 64;
constexpr std::uint8_t Fill = 0xA5;

// The object code buffer of the program with guard bytes on both sides.
class GuardedBuffer {
 public:
  GuardedBuffer() : Memory(Guard + BufferSize + Guard, Fill), Clean(Memory) {}

  std::span<std::uint8_t> Buffer() { return {Memory.data() + Guard, BufferSize}; }

  // Checks that only [index, index + count) of the buffer changed, then
  // restores the fill.
  void ExpectOnlyWritten(std::size_t index, std::size_t count, const std::string& statement) {
    // Whatever the result claims, nothing may change outside the buffer.
    std::size_t from = Guard + std::min(index, BufferSize);
    std::size_t to = Guard + std::min(index + count, BufferSize);
    bool clean = std::memcmp(Memory.data(), Clean.data(), from) == 0 &&
                 std::memcmp(Memory.data() + to, Clean.data() + to, Memory.size() - to) == 0;
    if (!clean) {
      ADD_FAILURE() << "bytes outside [" << index << ", " << index + count << ") written by \""
                    << Printable(statement) << "\"";
      Memory = Clean;
    }
    std::fill(Memory.begin() + static_cast<long>(from), Memory.begin() + static_cast<long>(to),
              Fill);
  }

  static std::string Printable(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
      if (c >= 0x20 && c < 0x7F) {
        out += static_cast<char>(c);
      } else {
        out += "\\x" + std::string(1, "0123456789ABCDEF"[c >> 4]) + "0123456789ABCDEF"[c & 15];
      }
    }
    return out;
  }

 private:
  std::vector<std::uint8_t> Memory;
  const std::vector<std::uint8_t> Clean;
};

// Calls the encoder with the text in a block of exactly its length, so that a
// read past the end is caught by the address sanitizer.
void Exercise(GuardedBuffer& guarded, const std::string& statement, std::size_t index,
              std::uint16_t location) {
  auto text = std::make_unique<char[]>(std::max<std::size_t>(statement.size(), 1));
  std::copy(statement.begin(), statement.end(), text.get());
  std::string_view view(text.get(), statement.size());

  LineResult r = AssembleLine(view, location, guarded.Buffer(), index);
  EXPECT_LE(r.ErrorCode, NoRoomForBytes) << GuardedBuffer::Printable(statement);
  EXPECT_LE(r.WarningCode, WordAssumed) << GuardedBuffer::Printable(statement);
  EXPECT_LE(r.ByteCount, MaxStatementBytes) << GuardedBuffer::Printable(statement);
  if (r.ErrorCode != NoError && r.WarningCode == NoWarning) {
    EXPECT_EQ(r.ByteCount, 0) << GuardedBuffer::Printable(statement);
  }
  // The same text at the same place gives the same answer (re-assembly relies on it).
  Encoding again = EncodeStatement(view, location);
  if (r.ErrorCode != NoRoomForBytes) {
    EXPECT_EQ(again.Result.ErrorCode, r.ErrorCode);
    EXPECT_EQ(again.Result.WarningCode, r.WarningCode);
    if (r.ByteCount > 0) {
      EXPECT_TRUE(std::equal(again.Bytes, again.Bytes + r.ByteCount,
                             guarded.Buffer().begin() + static_cast<long>(index)))
          << GuardedBuffer::Printable(statement);
    }
  }
  guarded.ExpectOnlyWritten(index, r.ByteCount, statement);
}

// Indexes at the end of the buffer, where a long instruction no longer fits.
std::size_t IndexNearTheEnd(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> pick(BufferSize - 20, BufferSize + 2);
  return pick(random);
}

using namespace std::string_view_literals;

constexpr std::string_view Pieces[] = {
    "MOV",  "ADD",       "JMP", "CALL", "JZ",   "LOOP",  "ESC",  "INT",  "SHL",    "LEA",   "REP",
    "LOCK", "ES:",       "CS:", "IN",   "OUT",  "XCHG",  "PUSH", "POP",  "RETF",   "AX",    "AL",
    "BX",   "BP",        "SI",  "DI",   "CL",   "DX",    "ES",   "CS",   "B",      "W",     "BYTE",
    "WORD", "DWORD",     "PTR", "FAR",  "NEAR", "SHORT", "[",    "]",    "[BX+SI", "]",     "(",
    ")",    "'",         "\"",  "'A'",  "'AB'", ",",     ":",    "+",    "-",      "*",     "/",
    " ",    " ",         "1",   "7F",   "80",   "FF",    "FF80", "FFFF", "8080",   "10000", "0",
    "3",    "1234:5678", "\t",  "mov",  "\x80", "\xFF",  "\0"sv,
};

std::string RandomPieces(std::mt19937& random) {
  std::uniform_int_distribution<std::size_t> piece(0, std::size(Pieces) - 1);
  std::uniform_int_distribution<int> count(0, 14);
  std::string s;
  for (int n = count(random); n > 0 && s.size() < 80; --n) s.append(Pieces[piece(random)]);
  return s.substr(0, 80);
}

std::string RandomBytes(std::mt19937& random) {
  std::uniform_int_distribution<int> length(0, 90), byte(0, 255);
  std::string s(static_cast<std::size_t>(length(random)), ' ');
  for (char& c : s) c = static_cast<char>(byte(random));
  return s;
}

// A valid statement with a few characters replaced, inserted or removed.
std::string Mutated(std::mt19937& random) {
  static const char* const valid[] = {
      "MOV B[BX+SI+2],FF",
      "ADD WORD PTR ES:[BP+DI-2],-1",
      "JMP 8080",
      "CALL 1234:5678",
      "LOCK ADD ES:[BX],AX",
      "ESC 3F,[BX]",
      "MOV AL,'A'",
      "SHL W[BX],CL",
      "LDS SI,[1234]",
      "REP ES: MOVSB",
      "CALL FAR [BX]",
      "MOV AX,(1+2)*-3/2",
      "JZ SHORT 0110",
      "IN AL,DX",
  };
  std::uniform_int_distribution<std::size_t> pick(0, std::size(valid) - 1);
  std::string s = valid[pick(random)];
  std::uniform_int_distribution<int> edits(1, 3), kind(0, 2), byte(0x20, 0x7E);
  for (int n = edits(random); n > 0 && !s.empty(); --n) {
    std::uniform_int_distribution<std::size_t> at(0, s.size() - 1);
    std::size_t i = at(random);
    switch (kind(random)) {
      case 0: s[i] = static_cast<char>(byte(random)); break;
      case 1: s.insert(i, 1, static_cast<char>(byte(random))); break;
      default: s.erase(i, 1); break;
    }
  }
  return s;
}

TEST(EncoderRobustness, RandomAndAdversarialTextNeverWritesOutsideItsBytes) {
  GuardedBuffer guarded;
  std::mt19937 random(20240601);
  std::uniform_int_distribution<unsigned> location(0, 0xFFFF);
  for (int i = 0; i < 30000; ++i) {
    std::uint16_t at = static_cast<std::uint16_t>(location(random));
    Exercise(guarded, RandomPieces(random), IndexNearTheEnd(random), at);
    Exercise(guarded, RandomBytes(random), IndexNearTheEnd(random), at);
    Exercise(guarded, Mutated(random), IndexNearTheEnd(random), at);
    if (HasFailure()) return;
  }
}

TEST(EncoderRobustness, HandWrittenExtremes) {
  std::vector<std::string> texts = {
      "",
      std::string(80, '['),
      std::string(80, ']'),
      std::string(80, '\''),
      std::string(80, '"'),
      std::string(80, ','),
      std::string(80, '-'),
      std::string(80, '('),
      "MOV AX," + std::string(73, '('),
      "MOV AX," + std::string(36, '(') + "1" + std::string(36, ')'),
      "MOV AX," + std::string(73, '-') + "1",
      "MOV AX," + std::string(73, '9'),
      "MOV AX," + std::string(69, '0') + "FFFF",
      "MOV AX,[" + std::string(71, '1') + "]",
      "MOV AX," + std::string(36, '[') + std::string(36, ']'),
      "MOV AX,[BX]" + std::string(69, ']'),
      "JMP " + std::string(76, 'F'),
      std::string(80, ' '),
      std::string(80, '\t'),
      std::string(80, '\0'),
      std::string(80, '\xFF'),
      std::string("MOV AL,'\0'", 10),
      "MOV AL,'\xFF'",
      std::string("MOV\0AX,BX", 9),
      "REP REP REP REP REP REP REP REP REP REP REP REP REP REP REP REP REP REP REP",
      "ES: CS: SS: DS: ES: CS: SS: DS: ES: CS: SS: DS: ES: CS: SS: DS: ES: CS:",
      "LOCK REP ES: LOCK REP ES:",
      "LOCK REP ES: MOV W[BX+SI+1234],5678",  // the longest statement: 9 bytes
      "MOV AX,1,2,3,4,5,6,7,8,9,A,B,C,D,E,F,10,11,12,13,14,15,16,17,18,19,1A,1B",
      std::string(200, 'A'),
      "MOV AX," + std::string(300, '+') + "1",
      "MOV AX," + std::string(300, '('),
  };
  std::string allPunctuation;
  for (int c = 0x21; c < 0x7F; ++c) {
    if (!std::isalnum(c)) allPunctuation += static_cast<char>(c);
  }
  texts.push_back(allPunctuation.substr(0, 80));
  texts.push_back("MOV AX," + allPunctuation.substr(0, 73));
  GuardedBuffer guarded;
  for (const std::string& t : texts) {
    for (std::size_t index : {std::size_t{0x100}, BufferSize - 16, BufferSize - 9, BufferSize - 8,
                              BufferSize - 1, BufferSize, BufferSize + 1}) {
      Exercise(guarded, t, index, 0xFFFF);
    }
  }
  // The nine bytes of the longest statement fit at 5007h, not at 5008h.
  EXPECT_EQ(AssembleLine("LOCK REP ES: MOV W[BX+SI+1234],5678", 0, guarded.Buffer(), BufferSize - 9)
                .ByteCount,
            9);
  guarded.ExpectOnlyWritten(BufferSize - 9, 9, "longest");
  EXPECT_EQ(AssembleLine("LOCK REP ES: MOV W[BX+SI+1234],5678", 0, guarded.Buffer(), BufferSize - 8)
                .ErrorCode,
            NoRoomForBytes);
  guarded.ExpectOnlyWritten(0, 0, "longest, no room");
}

}  // namespace
}  // namespace asm88::encoder
