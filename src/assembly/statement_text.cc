#include "assembly/statement_text.h"

#include "listing/listing.h"

namespace asm88 {

namespace {

// The first four characters of the mnemonic, upper case, blank padded.
std::array<char, 4> MnemonicStart(std::string_view statement) {
  std::array<char, 4> mnemonic = {' ', ' ', ' ', ' '};
  for (std::size_t i = 0; i < mnemonic.size() && i < statement.size(); ++i) {
    char c = statement[i];
    if (c == ' ' || c == '\t') break;
    mnemonic[i] = UpperCase(c);
  }
  return mnemonic;
}

}  // namespace

bool StatementText::AppendHex(std::uint16_t value, Selector& selector, bool placeholder) {
  int digits = selector == Selector::Plain ? 4 : 2;
  unsigned v = selector == Selector::High ? value >> 8 : value;
  selector = Selector::Plain;
  if (Length + digits > StatementTextSize) return false;
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    if (placeholder) Placeholders.set(Length);
    Chars[Length++] = HexDigit(v >> shift);
  }
  return true;
}

StatementKind KindOf(std::string_view statement) {
  if (statement.empty()) return StatementKind::Empty;
  if (statement[0] == '.') return StatementKind::Directive;
  return statement[0] == '=' ? StatementKind::Equate : StatementKind::Instruction;
}

bool IsOrgDirective(std::string_view statement) {
  return statement.size() >= 4 && statement[0] == '.' && UpperCase(statement[1]) == 'O' &&
         UpperCase(statement[2]) == 'R' && UpperCase(statement[3]) == 'G';
}

std::uint16_t ChoosePlaceholder(std::string_view statementSoFar, std::uint16_t location,
                                Placeholders kind, Selector selector) {
  std::array<char, 4> mnemonic = MnemonicStart(statementSoFar);
  std::string_view word(mnemonic.data(), mnemonic.size());
  const bool byte = kind == Placeholders::Byte;
  if (word == "LOOP" || (word[0] == 'J' && (byte || word != "JMP "))) return location;
  return byte && selector == Selector::Plain ? BytePlaceholder : Placeholder;
}

}  // namespace asm88
