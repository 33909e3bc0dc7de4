#pragma once

// Keys as a PC keyboard gives them to INT 16h: an ASCII code and a scan code, or 00h (E0h
// for the grey cursor keys) and the scan code of a key that has no character. The bytes come
// from a terminal in raw mode (Enter as CR, cursor and function keys as escape sequences,
// UTF-8 characters) or from a file or a pipe, where a line ends with LF.

#include <cstdint>
#include <span>
#include <vector>

namespace asm88::run88 {

struct PcKey {
  std::uint8_t Ascii = 0;
  std::uint8_t Scan = 0;
  std::uint16_t Word() const { return static_cast<std::uint16_t>(Scan << 8 | Ascii); }
  bool operator==(const PcKey&) const = default;
};

inline constexpr PcKey CtrlCKey{0x03, 0x2E};

class KeyDecoder {
 public:
  explicit KeyDecoder(bool terminal) : Terminal(terminal) {}

  // Appends the keys the bytes make. A sequence cut off at the end of the bytes waits for
  // the next ones.
  void Feed(std::span<const std::uint8_t> bytes, std::vector<PcKey>& keys);
  bool Holding() const { return !Held.empty(); }
  // Nothing more came: what is held is taken as it stands (ESC alone is the Esc key).
  void Flush(std::vector<PcKey>& keys);

 private:
  // Decodes one key from the front of `bytes`; gives the bytes used, 0 when more are needed.
  std::size_t DecodeOne(std::span<const std::uint8_t> bytes, bool final, std::vector<PcKey>& keys);
  std::size_t Escape(std::span<const std::uint8_t> bytes, bool final, std::vector<PcKey>& keys);
  std::size_t Utf8(std::span<const std::uint8_t> bytes, bool final, std::vector<PcKey>& keys);
  void Plain(std::uint8_t byte, std::vector<PcKey>& keys);

  bool Terminal;
  bool AfterCarriageReturn = false;
  std::vector<std::uint8_t> Held;
};

// The key a PC gives for a character typed: its scan code on a US keyboard.
PcKey KeyForCharacter(std::uint8_t c);

}  // namespace asm88::run88
