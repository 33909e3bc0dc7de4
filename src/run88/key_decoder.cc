#include "run88/key_decoder.h"

#include <array>
#include <string>

#include "platform/screen_renderer.h"

namespace asm88::run88 {

namespace {

constexpr std::uint8_t EscapeByte = 0x1B;

// Scan codes of the characters 20h to 7Eh on a US keyboard.
constexpr std::array<std::uint8_t, 95> CharacterScans = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34,
    0x35,                                                        // space to /
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,  // 0 to 9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                    // : to @
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // A to Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                // [ to `
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32, 0x31, 0x18,
    0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,  // a to z
    0x1A, 0x2B, 0x1B, 0x29};                                           // { to ~

enum class Special { Up, Down, Left, Right, Home, End, PageUp, PageDown, Insert, Delete, F1 };
constexpr int FunctionKeys = 12;

// The scan codes of a special key plain, with Shift, with Ctrl and with Alt.
struct SpecialScans {
  std::array<std::uint8_t, 4> Scan;
};

constexpr std::array<SpecialScans, 10> CursorKeys = {{
    {{0x48, 0x48, 0x8D, 0x98}},  // Up
    {{0x50, 0x50, 0x91, 0xA0}},  // Down
    {{0x4B, 0x4B, 0x73, 0x9B}},  // Left
    {{0x4D, 0x4D, 0x74, 0x9D}},  // Right
    {{0x47, 0x47, 0x77, 0x97}},  // Home
    {{0x4F, 0x4F, 0x75, 0x9F}},  // End
    {{0x49, 0x49, 0x84, 0x99}},  // Page Up
    {{0x51, 0x51, 0x76, 0xA1}},  // Page Down
    {{0x52, 0x52, 0x92, 0xA2}},  // Insert
    {{0x53, 0x53, 0x93, 0xA3}},  // Delete
}};

// xterm's modifier parameter: 1 plus Shift 1, Alt 2, Ctrl 4. Alt wins, then Ctrl.
int ModifierColumn(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  if ((bits & 2) != 0) return 3;
  if ((bits & 4) != 0) return 2;
  if ((bits & 1) != 0) return 1;
  return 0;
}

PcKey SpecialKey(int key, int modifier) {
  const int column = ModifierColumn(modifier);
  if (key < static_cast<int>(Special::F1)) {
    // The grey keys: E0h with the scan code, but 00h with Alt, as an enhanced keyboard gives.
    return PcKey{static_cast<std::uint8_t>(column == 3 ? 0x00 : 0xE0),
                 CursorKeys[static_cast<std::size_t>(key)].Scan[static_cast<std::size_t>(column)]};
  }
  const int f = key - static_cast<int>(Special::F1);
  if (f < 10) {
    static constexpr std::array<std::uint8_t, 4> Base = {0x3B, 0x54, 0x5E, 0x68};
    return PcKey{0, static_cast<std::uint8_t>(Base[static_cast<std::size_t>(column)] + f)};
  }
  static constexpr std::array<std::uint8_t, 4> F11 = {0x85, 0x87, 0x89, 0x8B};
  return PcKey{0, static_cast<std::uint8_t>(F11[static_cast<std::size_t>(column)] + (f - 10))};
}

int FunctionKey(int n) { return static_cast<int>(Special::F1) + n - 1; }

// The key of a CSI sequence's final byte, or -1.
int FinalKey(char final) {
  switch (final) {
    case 'A': return static_cast<int>(Special::Up);
    case 'B': return static_cast<int>(Special::Down);
    case 'C': return static_cast<int>(Special::Right);
    case 'D': return static_cast<int>(Special::Left);
    case 'H': return static_cast<int>(Special::Home);
    case 'F': return static_cast<int>(Special::End);
    case 'P': return FunctionKey(1);
    case 'Q': return FunctionKey(2);
    case 'R': return FunctionKey(3);
    case 'S': return FunctionKey(4);
    default: return -1;
  }
}

// The key of "CSI n ~", or -1.
int TildeKey(int n) {
  switch (n) {
    case 1:
    case 7: return static_cast<int>(Special::Home);
    case 2: return static_cast<int>(Special::Insert);
    case 3: return static_cast<int>(Special::Delete);
    case 4:
    case 8: return static_cast<int>(Special::End);
    case 5: return static_cast<int>(Special::PageUp);
    case 6: return static_cast<int>(Special::PageDown);
    default: break;
  }
  static constexpr std::array<int, FunctionKeys> Functions = {11, 12, 13, 14, 15, 17,
                                                              18, 19, 20, 21, 23, 24};
  for (std::size_t i = 0; i < FunctionKeys; ++i) {
    if (Functions[i] == n) return FunctionKey(static_cast<int>(i) + 1);
  }
  return -1;
}

// The PC character a UTF-8 code point shows, when the PC's set has it.
int PcCharacter(const std::string& utf8) {
  if (utf8.size() == 1) return static_cast<std::uint8_t>(utf8[0]);
  for (int c = 0x80; c <= 0xFF; ++c) {
    std::string glyph;
    AppendGlyph(glyph, static_cast<std::uint8_t>(c));
    if (glyph == utf8) return c;
  }
  return -1;
}

}  // namespace

PcKey KeyForCharacter(std::uint8_t c) {
  if (c >= 0x20 && c < 0x7F) return PcKey{c, CharacterScans[c - 0x20]};
  switch (c) {
    case 0x00: return PcKey{0x00, 0x03};
    case 0x08:
    case 0x7F: return PcKey{0x08, 0x0E};
    case 0x09: return PcKey{0x09, 0x0F};
    case 0x0A: return PcKey{0x0A, 0x1C};  // Ctrl-Enter
    case 0x0D: return PcKey{0x0D, 0x1C};
    case EscapeByte: return PcKey{EscapeByte, 0x01};
    case 0x1C: return PcKey{0x1C, 0x2B};
    case 0x1D: return PcKey{0x1D, 0x1B};
    case 0x1E: return PcKey{0x1E, 0x07};
    case 0x1F: return PcKey{0x1F, 0x0C};
    default: break;
  }
  // Ctrl with a letter gives its position in the alphabet.
  if (c >= 0x01 && c <= 0x1A) return PcKey{c, CharacterScans['A' - 0x20 + c - 1]};
  return PcKey{c, 0};
}

void KeyDecoder::Feed(std::span<const std::uint8_t> bytes, std::vector<PcKey>& keys) {
  Held.insert(Held.end(), bytes.begin(), bytes.end());
  std::size_t at = 0;
  while (at < Held.size()) {
    std::size_t used = DecodeOne(std::span<const std::uint8_t>(Held).subspan(at), false, keys);
    if (used == 0) break;
    at += used;
  }
  Held.erase(Held.begin(), Held.begin() + static_cast<std::ptrdiff_t>(at));
}

void KeyDecoder::Flush(std::vector<PcKey>& keys) {
  std::size_t at = 0;
  while (at < Held.size()) {
    at += DecodeOne(std::span<const std::uint8_t>(Held).subspan(at), true, keys);
  }
  Held.clear();
}

void KeyDecoder::Plain(std::uint8_t byte, std::vector<PcKey>& keys) {
  if (!Terminal) {
    // A line of a file ends with LF, or CR LF: either is one Enter.
    const bool afterReturn = AfterCarriageReturn;
    AfterCarriageReturn = byte == 0x0D;
    if (byte == 0x0A) {
      if (!afterReturn) keys.push_back(KeyForCharacter(0x0D));
      return;
    }
  }
  keys.push_back(KeyForCharacter(byte));
}

std::size_t KeyDecoder::DecodeOne(std::span<const std::uint8_t> bytes, bool final,
                                  std::vector<PcKey>& keys) {
  const std::uint8_t b = bytes[0];
  if (Terminal && b == EscapeByte) return Escape(bytes, final, keys);
  if (Terminal && b >= 0x80) return Utf8(bytes, final, keys);
  Plain(b, keys);
  return 1;
}

std::size_t KeyDecoder::Utf8(std::span<const std::uint8_t> bytes, bool final,
                             std::vector<PcKey>& keys) {
  const std::uint8_t b = bytes[0];
  const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
  std::size_t have = 1;
  while (have < length && have < bytes.size() && (bytes[have] & 0xC0) == 0x80) ++have;
  if (have < length && have == bytes.size() && !final) return 0;
  if (have == length && length > 1) {
    const int c = PcCharacter(
        std::string(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length)));
    if (c >= 0) keys.push_back(PcKey{static_cast<std::uint8_t>(c), 0});
  }
  // A character the PC cannot show, or a broken sequence, gives no key.
  return have;
}

std::size_t KeyDecoder::Escape(std::span<const std::uint8_t> bytes, bool final,
                               std::vector<PcKey>& keys) {
  if (bytes.size() == 1) {
    if (!final) return 0;
    keys.push_back(KeyForCharacter(EscapeByte));
    return 1;
  }
  const std::uint8_t next = bytes[1];
  if (next == '[' || next == 'O') {
    // CSI: parameters, intermediates, a final byte; SS3: one final byte. The Linux console
    // sends F1 to F5 as ESC [ [ A to E.
    std::size_t at = 2;
    if (next == '[' && at < bytes.size() && bytes[at] == '[') {
      if (at + 1 >= bytes.size()) {
        if (!final) return 0;
        keys.push_back(KeyForCharacter(EscapeByte));
        return 1;
      }
      const std::uint8_t letter = bytes[at + 1];
      if (letter >= 'A' && letter <= 'E')
        keys.push_back(SpecialKey(FunctionKey(letter - 'A' + 1), 1));
      return at + 2;
    }
    std::string parameters;
    while (next == '[' && at < bytes.size() && bytes[at] >= 0x20 && bytes[at] <= 0x3F) {
      parameters += static_cast<char>(bytes[at++]);
    }
    if (at >= bytes.size()) {
      if (!final) return 0;
      keys.push_back(KeyForCharacter(EscapeByte));
      return 1;
    }
    const char finalByte = static_cast<char>(bytes[at]);
    int first = 0;
    int modifier = 1;
    const std::size_t semicolon = parameters.find(';');
    try {
      if (!parameters.empty() && parameters[0] != ';') first = std::stoi(parameters);
      if (semicolon != std::string::npos) modifier = std::stoi(parameters.substr(semicolon + 1));
    } catch (const std::exception&) {
      return at + 1;
    }
    int key = finalByte == '~' ? TildeKey(first) : FinalKey(finalByte);
    if (key >= 0) {
      keys.push_back(SpecialKey(key, modifier));
    } else if (finalByte == 'Z') {
      keys.push_back(PcKey{0x00, 0x0F});  // Shift-Tab
    }
    return at + 1;
  }
  if (next == EscapeByte) {
    keys.push_back(KeyForCharacter(EscapeByte));
    return 1;
  }
  // Alt with a key: 00h and the key's scan code; Alt with a digit row key has codes of its own.
  PcKey key = KeyForCharacter(next);
  if (next >= '1' && next <= '9') key.Scan = static_cast<std::uint8_t>(0x78 + next - '1');
  if (next == '0') key.Scan = 0x81;
  if (next == '-') key.Scan = 0x82;
  if (next == '=') key.Scan = 0x83;
  if (key.Scan != 0) keys.push_back(PcKey{0x00, key.Scan});
  return 2;
}

}  // namespace asm88::run88
