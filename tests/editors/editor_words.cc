// Prints the words the encoder knows, one a line after its kind, for tools/update-editors,
// which makes the editors' highlighting from them.

#include <cstdio>
#include <span>
#include <string_view>

#include "encoder/instruction_forms.h"
#include "encoder/statement_parser.h"

namespace {

void PrintAll(const char* kind, std::span<const std::string_view> words) {
  for (std::string_view word : words) {
    std::printf("%s %.*s\n", kind, static_cast<int>(word.size()), word.data());
  }
}

}  // namespace

int main() {
  using namespace asm88::encoder;
  for (const MnemonicEntry& m : AllMnemonics()) {
    std::printf("mnemonic %.*s\n", static_cast<int>(m.Name.size()), m.Name.data());
  }
  PrintAll("register", RegisterNames());
  PrintAll("prefix", PrefixNames());
  PrintAll("keyword", OperandKeywords());
  return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
