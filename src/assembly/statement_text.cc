#include "assembly/statement_text.h"

#include <string_view>

#include "listing/listing.h"

namespace asm88 {

namespace {

// The first four characters of the mnemonic, upper case, blank padded.
std::array<char, 4> MnemonicStart(const char* text, std::uint16_t length) {
  std::array<char, 4> mnemonic = {' ', ' ', ' ', ' '};
  for (int i = 1; i <= 4 && i <= length; ++i) {
    char c = text[i];
    if (c == ' ' || c == '\t') break;
    mnemonic[static_cast<std::size_t>(i - 1)] = UpperCase(c);
  }
  return mnemonic;
}

}  // namespace

StatementKind KindOf(const char* text, std::uint16_t length) {
  if (length == 0) return StatementKind::Empty;
  if (text[1] == '.') return StatementKind::Directive;
  return text[1] == '=' ? StatementKind::Equate : StatementKind::Instruction;
}

bool IsOrgDirective(const char* text, std::uint16_t length) {
  return length >= 4 && text[1] == '.' && UpperCase(text[2]) == 'O' && UpperCase(text[3]) == 'R' &&
         UpperCase(text[4]) == 'G';
}

bool WriteHex(std::uint16_t value, char* text, std::uint16_t& length, Selector& selector) {
  int digits = selector == Selector::Plain ? 4 : 2;
  unsigned v = selector == Selector::High ? value >> 8 : value;
  selector = Selector::Plain;
  if (length + digits > StatementTextSize) return false;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    text[++length] = HexDigit(v >> shift);
  }
  return true;
}

std::uint16_t ChoosePlaceholder(const char* text, std::uint16_t length, std::uint16_t location,
                                Placeholders kind, Selector selector) {
  std::array<char, 4> mnemonic = MnemonicStart(text, length);
  std::string_view word(mnemonic.data(), mnemonic.size());
  const bool byte = kind == Placeholders::Byte;
  if (word == "LOOP" || (word[0] == 'J' && (byte || word != "JMP "))) return location;
  return byte && selector == Selector::Plain ? BytePlaceholder : Placeholder;
}

}  // namespace asm88
