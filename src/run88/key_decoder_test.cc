// The bytes of a terminal, or of a file, as the keys of a PC keyboard.

#include "run88/key_decoder.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace asm88::run88 {
namespace {

std::vector<std::uint16_t> Decode(const std::vector<std::string>& reads, bool terminal) {
  KeyDecoder decoder(terminal);
  std::vector<PcKey> keys;
  for (const std::string& read : reads) {
    decoder.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(read.data()),
                                               read.size()),
                 keys);
  }
  decoder.Flush(keys);
  std::vector<std::uint16_t> words;
  for (const PcKey& key : keys) words.push_back(key.Word());
  return words;
}

struct DecodeCase {
  const char* Name;
  std::vector<std::string> Reads;
  bool Terminal;
  std::vector<std::uint16_t> Keys;
};

void PrintTo(const DecodeCase& c, std::ostream* os) { *os << c.Name; }

const std::vector<DecodeCase> DecodeCases = {
    {"LettersDigitsAndPunctuation", {"aZ5 ;"}, true, {0x1E61, 0x2C5A, 0x0635, 0x3920, 0x273B}},
    {"EnterTabBackspaceAndEscape", {"\r\t\x7f\x08"}, true, {0x1C0D, 0x0F09, 0x0E08, 0x0E08}},
    {"EscapeAloneIsTheEscKey", {"\x1b"}, true, {0x011B}},
    {"TwoEscapes", {"\x1b\x1b"}, true, {0x011B, 0x011B}},
    {"CtrlLetters", {"\x01\x03\x1a"}, true, {0x1E01, 0x2E03, 0x2C1A}},
    {"CtrlEnterFromATerminal", {"\n"}, true, {0x1C0A}},
    {"CursorKeysAreGrey", {"\x1b[A\x1b[B\x1b[C\x1b[D"}, true, {0x48E0, 0x50E0, 0x4DE0, 0x4BE0}},
    {"CursorKeysOfTheApplicationMode", {"\x1bOA\x1bOH\x1bOF"}, true, {0x48E0, 0x47E0, 0x4FE0}},
    {"EditingKeys",
     {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~\x1b[1~\x1b[4~"},
     true,
     {0x52E0, 0x53E0, 0x49E0, 0x51E0, 0x47E0, 0x4FE0}},
    {"FunctionKeys",
     {"\x1bOP\x1bOS\x1b[15~\x1b[21~\x1b[23~\x1b[24~"},
     true,
     {0x3B00, 0x3E00, 0x3F00, 0x4400, 0x8500, 0x8600}},
    {"LinuxConsoleFunctionKeys", {"\x1b[[A\x1b[[E"}, true, {0x3B00, 0x3F00}},
    {"ModifiedKeys",
     {"\x1b[1;5C\x1b[1;2P\x1b[15;5~\x1b[1;3A"},
     true,
     {0x74E0, 0x5400, 0x6200, 0x9800}},
    {"ShiftTab", {"\x1b[Z"}, true, {0x0F00}},
    {"AltLetterAndDigit",
     {"\x1bx\x1b"
      "1\x1b="},
     true,
     {0x2D00, 0x7800, 0x8300}},
    {"SequenceSplitOverReads", {"\x1b", "[", "A"}, true, {0x48E0}},
    {"UnknownSequenceGivesNoKey", {"\x1b[99~x"}, true, {0x2D78}},
    {"PcCharactersFromUtf8", {"\xc3\xa9\xe2\x96\x91"}, true, {0x0082, 0x00B0}},
    {"Utf8ThePcHasNot",
     {"\xe2\x82\xac"
      "a"},
     true,
     {0x1E61}},
    // From a file: every byte is a key, a line ends with LF or CR LF, and ESC is only Esc.
    {"FileLineEnds", {"a\nb\r\nc\r"}, false, {0x1E61, 0x1C0D, 0x3062, 0x1C0D, 0x2E63, 0x1C0D}},
    {"FileCrLfSplitOverReads", {"\r", "\n"}, false, {0x1C0D}},
    {"FileEscapeIsNoSequence", {"\x1b[A"}, false, {0x011B, 0x1A5B, 0x1E41}},
    {"FileBytesAsTheyAre", {"\xe9"}, false, {0x00E9}},
};

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesThePcKeys) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(Decode(c.Reads, c.Terminal), c.Keys);
}

INSTANTIATE_TEST_SUITE_P(Keys, Decoding, ::testing::ValuesIn(DecodeCases),
                         [](const ::testing::TestParamInfo<DecodeCase>& test) {
                           return std::string(test.param.Name);
                         });

// A sequence not yet whole waits for its end: nothing comes out before.
TEST(Decoding, HoldsASequenceCutOff) {
  KeyDecoder decoder(true);
  std::vector<PcKey> keys;
  const std::string start = "x\x1b[1;";
  decoder.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(start.data()),
                                             start.size()),
               keys);
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_TRUE(decoder.Holding());
  const std::string rest = "5D";
  decoder.Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(rest.data()),
                                             rest.size()),
               keys);
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[1].Word(), 0x73E0);
  EXPECT_FALSE(decoder.Holding());
}

}  // namespace
}  // namespace asm88::run88
