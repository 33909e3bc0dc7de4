#include "assembly/label_like_numbers.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "assembly/expression.h"
#include "labels/label_table.h"
#include "listing/listing.h"
#include "listing/messages.h"
#include "syntax/line_syntax.h"

namespace asm88 {

namespace {

// The line's statement as written: its kept text, with what did not fit there any more.
std::string_view KeptStatement(const StatementAsRead& asRead, std::string& joined) {
  if (asRead.Beyond.empty()) return asRead.Kept;
  joined.assign(asRead.Kept);
  joined.append(asRead.Beyond);
  return joined;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

char NextNonBlank(std::string_view text, std::size_t from) {
  while (from < text.size() && IsBlank(text[from])) ++from;
  return from < text.size() ? text[from] : '\0';
}

// A word, then ":" (blanks may stand between): a segment override.
bool OverrideAt(std::string_view text, std::size_t from) {
  while (from < text.size() && IsBlank(text[from])) ++from;
  std::size_t end = from;
  while (end < text.size() && IsWordChar(text[end])) ++end;
  return end > from && NextNonBlank(text, end) == ':';
}

bool IsPrefix(std::string_view word) {
  constexpr std::array<std::string_view, 6> Prefixes = {"LOCK", "REP",   "REPE",
                                                        "REPZ", "REPNE", "REPNZ"};
  return std::ranges::any_of(Prefixes, [word](std::string_view prefix) {
    return std::ranges::equal(word, prefix, {}, [](char c) { return UpperCase(c); });
  });
}

// Digits, and in a .DB/.DW list the R of a repeat count: 2R3 is two numbers.
bool ReadAsNumber(std::string_view word, bool dataList) {
  bool digit = false;
  for (char c : word) {
    if (IsHexDigit(c)) {
      digit = true;
    } else if (!dataList || (c != 'R' && c != 'r')) {
      return false;
    }
  }
  return digit && word.size() <= static_cast<std::size_t>(NameLength);
}

// Which words of a statement are operands, by its kind.
class OperandWords {
 public:
  explicit OperandWords(std::string_view text) : Text(text) {
    if (text.empty() || text[0] == '=') return;
    if (text[0] != '.') {
      Instruction = true;
      return;
    }
    // The keyword is a word of its own only up to its length: .DB1 holds the number 1.
    std::string keyword = UpperCase(text.substr(1, 3));
    if (keyword == "ORG") {
      KeywordLength = 3;
    } else if (keyword.starts_with("DB") || keyword.starts_with("DW")) {
      KeywordLength = 2;
      DataList = true;
    } else {
      Unknown = true;
    }
  }

  // The statement's first character, "." or "=", belongs to no word.
  std::size_t FirstWordPosition() const { return Instruction ? 0 : 1; }

  bool Checked() const { return !Unknown; }
  bool InDataList() const { return DataList; }

  // Whether Number needs to see a word: one that may be a number, and every word up to the
  // keyword or mnemonic, which tells the words after it.
  bool Wants(bool mayBeNumber) const {
    return mayBeNumber || KeywordLength > 0 || (Instruction && !MnemonicSeen);
  }

  // The part of the word from `start` to `end` that the statement reads as a number, if any.
  std::string_view Number(std::size_t start, std::size_t end) {
    std::string_view word = Text.substr(start, end - start);
    if (KeywordLength > 0) {
      std::size_t keyword = start == 1 ? static_cast<std::size_t>(KeywordLength) : 0;
      KeywordLength = 0;
      word.remove_prefix(std::min(keyword, word.size()));
    }
    if (Instruction && !MnemonicSeen) {
      if (!IsPrefix(word) && NextNonBlank(Text, end) != ':') MnemonicSeen = true;
      return {};
    }
    if (Instruction && (word == "B" || word == "b") &&
        (NextNonBlank(Text, end) == '[' || OverrideAt(Text, end))) {
      return {};
    }
    return ReadAsNumber(word, DataList) ? word : std::string_view();
  }

 private:
  std::string_view Text;
  bool Instruction = false;
  bool MnemonicSeen = false;
  bool DataList = false;
  bool Unknown = false;
  int KeywordLength = 0;
};

}  // namespace

std::vector<std::string> LabelLikeNumbers(const LabelTable& labels, const StatementAsRead& asRead) {
  std::string joined;
  std::string_view text = KeptStatement(asRead, joined);
  std::vector<std::string> found;
  OperandWords words(text);
  if (!words.Checked()) return found;
  if (labels.HexNames == 0 && (labels.HexNamesWithR == 0 || !words.InDataList())) return found;
  auto check = [&](std::size_t start, std::size_t end) {
    std::string_view number = words.Number(start, end);
    if (number.empty() || std::find(found.begin(), found.end(), number) != found.end()) return;
    if (FindLabel(labels, MakeName(number)).Index != NoEntry) found.emplace_back(number);
  };
  // The statement is read as the scanner read it, so that quotes and references are skipped. A
  // word runs over every name character, so that A.B is no number A and B.
  ScannerState state = ScannerState::AfterLabel;
  std::uint8_t openQuote = 0;
  std::size_t wordStart = 0;
  bool inWord = false;
  bool mayBeNumber = false;  // the word so far holds only what a number may
  auto end = [&](std::size_t at) {
    if (words.Wants(mayBeNumber)) check(wordStart, at);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto c = static_cast<std::uint8_t>(text[i]);
    state = NextState(state, ClassInState(state, openQuote, c));
    bool bare = state == ScannerState::InStatement && openQuote == 0 && IsNameChar(c) &&
                i >= words.FirstWordPosition();
    if (bare) {
      bool digit = IsHexDigit(static_cast<char>(c)) ||
                   (inWord && words.InDataList() && (c == 'R' || c == 'r'));
      mayBeNumber = (inWord ? mayBeNumber : true) && digit;
      if (!inWord) wordStart = i;
    } else if (inWord) {
      end(i);
    }
    inWord = bare;
    if (c == CR) break;
  }
  if (inWord) end(text.size());
  return found;
}

}  // namespace asm88
