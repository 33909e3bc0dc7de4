#include "encoder/statement_parser.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "encoder/line_assembler.h"
#include "encoder/word_table.h"

namespace asm88::encoder {

namespace {

// ---- Words of the operand syntax -------------------------------------------

struct RegisterName {
  std::string_view Name;
  OperandKind Kind;
  std::uint8_t Number;
};

constexpr RegisterName Registers[] = {
    {"AL", OperandKind::Reg8, 0},   {"CL", OperandKind::Reg8, 1},   {"DL", OperandKind::Reg8, 2},
    {"BL", OperandKind::Reg8, 3},   {"AH", OperandKind::Reg8, 4},   {"CH", OperandKind::Reg8, 5},
    {"DH", OperandKind::Reg8, 6},   {"BH", OperandKind::Reg8, 7},   {"AX", OperandKind::Reg16, 0},
    {"CX", OperandKind::Reg16, 1},  {"DX", OperandKind::Reg16, 2},  {"BX", OperandKind::Reg16, 3},
    {"SP", OperandKind::Reg16, 4},  {"BP", OperandKind::Reg16, 5},  {"SI", OperandKind::Reg16, 6},
    {"DI", OperandKind::Reg16, 7},  {"ES", OperandKind::SegReg, 0}, {"CS", OperandKind::SegReg, 1},
    {"SS", OperandKind::SegReg, 2}, {"DS", OperandKind::SegReg, 3},
};

// The index in a list of each of its names.
template <std::size_t Slots, typename Entry, std::size_t N>
constexpr WordTable<Slots> TableOfNames(const Entry (&entries)[N]) {
  WordTable<Slots> table;
  for (std::size_t i = 0; i < N; ++i) table.Add(entries[i].Name, static_cast<std::uint8_t>(i));
  return table;
}

constexpr auto RegisterTable = TableOfNames<64>(Registers);

const RegisterName* FindRegister(std::uint64_t wordKey) {
  int i = RegisterTable.Find(wordKey);
  return i == RegisterTable.NotFound ? nullptr : &Registers[i];
}

// The base and index registers of a memory operand, as bits: BX 1, BP 2, SI 4, DI 8.
int BaseIndexBit(const RegisterName& r) {
  if (r.Kind != OperandKind::Reg16) return 0;
  switch (r.Number) {
    case 3: return 1;
    case 5: return 2;
    case 6: return 4;
    case 7: return 8;
    default: return 0;
  }
}

// The r/m field of each register set; -1 where the chip has none. Index: the bits above.
constexpr std::int8_t RmOfRegisterSet[16] = {
    // none  BX  BP  BX+BP  SI  BX+SI  BP+SI  -   DI  BX+DI  BP+DI  -   -   -   -   -
    -1, 7, 6, -1, 4, 0, 2, -1, 5, 1, 3, -1, -1, -1, -1, -1,
};

struct PrefixName {
  std::string_view Name;
  std::uint8_t Byte;
  std::uint8_t Kind;  // 0 the REP family, 1 LOCK
};

constexpr PrefixName Prefixes[] = {
    {"REP", 0xF3, 0},   {"REPE", 0xF3, 0},  {"REPZ", 0xF3, 0},
    {"REPNE", 0xF2, 0}, {"REPNZ", 0xF2, 0}, {"LOCK", 0xF0, 1},
};

constexpr auto PrefixTable = TableOfNames<16>(Prefixes);

// The names of a list, as a list of their own.
template <typename Entry, std::size_t N>
constexpr std::array<std::string_view, N> NamesOf(const Entry (&entries)[N]) {
  std::array<std::string_view, N> names{};
  for (std::size_t i = 0; i < N; ++i) names[i] = entries[i].Name;
  return names;
}

constexpr auto RegisterNameList = NamesOf(Registers);
constexpr auto PrefixNameList = NamesOf(Prefixes);

const PrefixName* FindPrefix(std::uint64_t wordKey) {
  int i = PrefixTable.Find(wordKey);
  return i == PrefixTable.NotFound ? nullptr : &Prefixes[i];
}

// The override prefix of each segment register, ES CS SS DS.
constexpr std::uint8_t SegmentPrefix[4] = {0x26, 0x2E, 0x36, 0x3E};
constexpr std::int8_t NoSegment = -1;

// Every other word of the operand syntax: the distances before a branch target and the sizes
// before memory. The editors' highlighting is made from this list, so Keyword refuses a word
// that is not in it.
constexpr std::string_view OperandKeywordList[] = {"SHORT", "NEAR", "FAR", "BYTE", "WORD",
                                                   "DWORD", "PTR",  "W",   "B"};

// A word the parser asks for, made into its key when the program is compiled.
struct Keyword {
  template <std::size_t N>
  consteval Keyword(const char (&name)[N]) : Key(WordKey({name, N - 1})) {  // implicit on purpose
    if (Key == 0) throw "a keyword of one to eight characters";
    if (std::find(std::begin(OperandKeywordList), std::end(OperandKeywordList),
                  std::string_view(name, N - 1)) == std::end(OperandKeywordList)) {
      throw "a keyword of the operand syntax is in OperandKeywordList";
    }
  }
  std::uint64_t Key;
};

// ---- Tokens ----------------------------------------------------------------

enum class TokenKind : std::uint8_t { End, Word, Char, Punct, Bad };

// Written whole by the tokenizer for each token it makes. The list is not
// cleared beforehand, as nothing reads past its end (see EndList).
struct Token {
  TokenKind Kind;
  char Punct;           // 0 but for punctuation
  std::uint16_t Value;  // a character constant
  std::uint32_t Start;  // where a word starts in the text
  std::uint64_t Key;    // a word: its WordKey; 0 for every other token
};

// More than any 80-character statement can hold; a longer text ends in Bad.
constexpr int MaxTokens = 96;

// What each character can be in a statement, so that the tokenizer looks
// each one up once.
enum CharClass : std::uint8_t {
  DigitValue = 0x0F,  // of a hex digit
  HexDigit = 0x10,
  WordChar = 0x20,  // A-Z, 0-9
  PunctChar = 0x40,
  Blank = 0x80,
};

constexpr auto CharClasses = [] {
  std::array<std::uint8_t, 256> classes{};
  for (int c = '0'; c <= '9'; ++c) {
    classes[c] = static_cast<std::uint8_t>(WordChar | HexDigit | (c - '0'));
  }
  for (int c = 'A'; c <= 'F'; ++c) {
    classes[c] = static_cast<std::uint8_t>(WordChar | HexDigit | (c - 'A' + 10));
  }
  for (int c = 'G'; c <= 'Z'; ++c) classes[c] = WordChar;
  for (char c : std::string_view(",:[]+-*/()")) classes[static_cast<unsigned char>(c)] = PunctChar;
  classes[' '] = classes['\t'] = Blank;
  return classes;
}();

unsigned ClassOf(char c) { return CharClasses[static_cast<unsigned char>(c)]; }

// The key of the word starting at text[i], and where the word ends.
std::size_t ScanWord(std::string_view text, std::size_t i, Token& t) {
  const std::size_t start = i;
  std::uint64_t key = 0;
  for (; i < text.size() && (ClassOf(text[i]) & WordChar) != 0; ++i) {
    key = key << 8 | static_cast<unsigned char>(text[i]);
  }
  t = Token{TokenKind::Word, 0, 0, static_cast<std::uint32_t>(start), i - start <= 8 ? key : 0};
  return i;
}

// The number a word of hex digits starting at text[i] stands for; false for
// a word with other characters (a register or an unknown word) or beyond FFFF.
bool HexNumber(std::string_view text, std::size_t i, std::uint16_t& value) {
  std::uint32_t number = 0;
  for (; i < text.size() && (ClassOf(text[i]) & WordChar) != 0; ++i) {
    const unsigned c = ClassOf(text[i]);
    if ((c & HexDigit) == 0) return false;
    number = number * 16 + (c & DigitValue);
    if (number > 0xFFFF) return false;
  }
  value = static_cast<std::uint16_t>(number);
  return true;
}

// The character constant whose opening quote is at text[i]: one or two characters up to the
// same quote, a doubled quote inside standing for that quote ('''' is 27h). Two characters
// make a word whose low byte is the first, as they lie in memory. Leaves i after the closing
// quote; false for an empty, longer or unclosed constant.
bool ScanCharacterConstant(std::string_view text, std::size_t& i, std::uint16_t& value) {
  const char quote = text[i];
  unsigned word = 0;
  int length = 0;
  for (std::size_t j = i + 1; j < text.size(); ++j) {
    if (text[j] == quote) {
      if (j + 1 == text.size() || text[j + 1] != quote) {
        i = j + 1;
        value = static_cast<std::uint16_t>(word);
        return length >= 1;
      }
      ++j;  // the first of a doubled quote
    }
    if (++length > 2) return false;
    word |= static_cast<unsigned>(static_cast<unsigned char>(text[j])) << (8 * (length - 1));
  }
  return false;
}

// Ends the list with an End or Bad token at tokens[last]; returns the count of
// tokens. The parser looks past a token only when it is a word, and the list
// ends in a token that is none, so it never reads past that last token.
int EndList(Token* tokens, int last, TokenKind kind) {
  tokens[last] = Token{kind, 0, 0, 0, 0};
  return last + 1;
}

// Splits the text into tokens; the list ends with End, or with Bad at the
// first character that no token can hold. tokens holds MaxTokens.
int Tokenize(std::string_view text, Token* tokens) {
  int count = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  for (; count < MaxTokens - 1; ++count) {
    while (i < n && (ClassOf(text[i]) & Blank) != 0) ++i;
    if (i == n) return EndList(tokens, count, TokenKind::End);
    Token& t = tokens[count];
    const char c = text[i];
    if ((ClassOf(c) & WordChar) != 0) {
      i = ScanWord(text, i, t);
    } else if (c == '\'' || c == '"') {
      std::uint16_t value = 0;
      if (!ScanCharacterConstant(text, i, value)) return EndList(tokens, count, TokenKind::Bad);
      t = Token{TokenKind::Char, 0, value, 0, 0};
    } else if ((ClassOf(c) & PunctChar) != 0) {
      t = Token{TokenKind::Punct, c, 0, 0, 0};
      ++i;
    } else {
      return EndList(tokens, count, TokenKind::Bad);
    }
  }
  return EndList(tokens, count, TokenKind::Bad);
}

// ---- Parser ----------------------------------------------------------------

// Bounds the recursion. No statement of 80 characters nests this deep, so
// every expression the syntax allows is accepted.
constexpr int MaxNesting = 96;

class Parser {
 public:
  explicit Parser(std::string_view text) : Text(text), TokenCount(Tokenize(text, Tokens)) {}

  ParsedStatement Parse() {
    ParsedStatement s;
    bool repeated = false;
    bool kindSeen[3] = {false, false, false};  // REP family, LOCK, segment
    for (;;) {
      int kind = -1;
      std::uint8_t byte = 0;
      const PrefixName* p = Peek().Kind == TokenKind::Word ? FindPrefix(Peek().Key) : nullptr;
      if (p != nullptr) {
        kind = p->Kind;
        byte = p->Byte;
        Advance();
      } else if (const RegisterName* r = SegmentOverrideHere()) {
        kind = 2;
        byte = SegmentPrefix[r->Number];
        Advance(2);
      } else {
        break;
      }
      if (kindSeen[kind]) {
        repeated = true;
      } else {
        kindSeen[kind] = true;
        s.Prefixes[s.PrefixCount++] = byte;
      }
    }
    if (Peek().Kind == TokenKind::End) {
      if (s.PrefixCount == 0 || repeated) s.ErrorCode = InvalidOperandFormat;
      return s;
    }
    if (Peek().Kind == TokenKind::Word) s.Mnemonic = FindMnemonic(Peek().Key);
    if (s.Mnemonic == nullptr) {
      s.ErrorCode = UnknownInstruction;
      return s;
    }
    Advance();
    if (repeated || !ParseOperands(s, kindSeen[2]) ||
        (s.Mnemonic->OperandCounts & (1u << s.OperandCount)) == 0) {
      s.ErrorCode = InvalidOperandFormat;
    }
    return s;
  }

 private:
  // Position never passes the last token.
  const Token& Peek(int ahead = 0) const { return Tokens[Position + ahead]; }
  void Advance(int by = 1) { Position = std::min(Position + by, TokenCount - 1); }

  // Only punctuation has a Punct and only a word a Key.
  bool IsSymbol(char c, int ahead = 0) const { return Peek(ahead).Punct == c; }
  bool IsWord(Keyword w, int ahead = 0) const { return Peek(ahead).Key == w.Key; }

  bool AtOperandEnd() const { return Peek().Kind == TokenKind::End || IsSymbol(','); }

  // A segment register followed by ":" at the current token.
  const RegisterName* SegmentOverrideHere(int ahead = 0) const {
    if (Peek(ahead).Kind != TokenKind::Word || !IsSymbol(':', ahead + 1)) return nullptr;
    const RegisterName* r = FindRegister(Peek(ahead).Key);
    return r != nullptr && r->Kind == OperandKind::SegReg ? r : nullptr;
  }

  bool ParseOperands(ParsedStatement& s, bool segmentPrefix) {
    if (Peek().Kind == TokenKind::End) return true;
    for (;;) {
      if (s.OperandCount == MaxOperands) return false;  // no form takes more
      std::int8_t segment = NoSegment;
      if (!ParseOperand(s.Operands[s.OperandCount++], segment)) return false;
      if (segment != NoSegment) {
        // One override per statement, as a prefix or in one operand.
        if (segmentPrefix || s.OperandSegmentPrefix != 0) return false;
        s.OperandSegmentPrefix = SegmentPrefix[segment];
      }
      if (Peek().Kind == TokenKind::End) return true;
      if (!IsSymbol(',')) return false;
      Advance();
    }
  }

  // A register standing alone as an operand.
  bool ParseRegister(Operand& op) {
    if (Peek().Kind != TokenKind::Word || !(Peek(1).Kind == TokenKind::End || IsSymbol(',', 1))) {
      return false;
    }
    const RegisterName* r = FindRegister(Peek().Key);
    if (r == nullptr) return false;
    op.Kind = r->Kind;
    op.Register = r->Number;
    Advance();
    return true;
  }

  bool ParseOperand(Operand& op, std::int8_t& segment) {
    if (ParseRegister(op)) return true;  // the commonest operand, and none of the words below
    Distance dist = Distance::None;
    for (;;) {
      Distance d = IsWord("SHORT")  ? Distance::Short
                   : IsWord("NEAR") ? Distance::Near
                   : IsWord("FAR")  ? Distance::Far
                                    : Distance::None;
      if (d == Distance::None) break;
      if (dist != Distance::None) return false;
      dist = d;
      Advance();
    }
    MemorySize size = ParseSizeQualifier();
    if (const RegisterName* r = SegmentOverrideHere()) {
      segment = static_cast<std::int8_t>(r->Number);
      Advance(2);
      if (!IsSymbol('[')) return false;  // ES:1234 is no memory operand
    }
    op.Dist = dist;
    if (IsSymbol('[')) {
      if (!ParseMemory(op, segment)) return false;
      op.Size = size;
      // FAR before memory is its size: a far pointer lies there.
      if (dist == Distance::Far && (size == MemorySize::None || size == MemorySize::Far)) {
        op.Size = MemorySize::Far;
        op.Dist = Distance::None;
      }
      return AtOperandEnd();
    }
    if (size != MemorySize::None) return false;  // a qualifier belongs to memory
    if (ParseRegister(op)) return true;          // after NEAR, SHORT or FAR
    std::uint16_t value = 0;
    if (!ParseExpression(value, 0)) return false;
    op.Kind = OperandKind::Immediate;
    op.Value = value;
    if (IsSymbol(':')) {
      Advance();
      std::uint16_t offset = 0;
      if (!ParseExpression(offset, 0)) return false;
      op.Kind = OperandKind::FarPointer;
      op.Segment = value;
      op.Value = offset;
    }
    return AtOperandEnd();
  }

  MemorySize ParseSizeQualifier() {
    MemorySize size = IsWord("BYTE")    ? MemorySize::Byte
                      : IsWord("WORD")  ? MemorySize::Word
                      : IsWord("DWORD") ? MemorySize::Far
                                        : MemorySize::None;
    if (size != MemorySize::None) {
      Advance();
      if (IsWord("PTR")) Advance();
      return size;
    }
    if (IsWord("W")) {
      Advance();
      return MemorySize::Word;
    }
    // B is the number 0Bh unless memory follows it.
    if (IsWord("B") && (IsSymbol('[', 1) || SegmentOverrideHere(1) != nullptr)) {
      Advance();
      return MemorySize::Byte;
    }
    return MemorySize::None;
  }

  // One or more bracket groups, which add up: [BX][SI+2] is [BX+SI+2].
  bool ParseMemory(Operand& op, std::int8_t& segment) {
    int registers = 0;
    std::uint16_t displacement = 0;
    while (IsSymbol('[')) {
      Advance();
      if (const RegisterName* r = SegmentOverrideHere()) {
        if (segment != NoSegment) return false;
        segment = static_cast<std::int8_t>(r->Number);
        Advance(2);
      }
      if (IsSymbol(']')) return false;
      for (bool first = true;; first = false) {
        bool subtract = false;
        if (!first) {
          if (IsSymbol(']')) {
            Advance();
            break;
          }
          if (!IsSymbol('+') && !IsSymbol('-')) return false;
          subtract = IsSymbol('-');
          Advance();
        }
        // A register may stand only as a whole added term.
        const RegisterName* r = Peek().Kind == TokenKind::Word ? FindRegister(Peek().Key) : nullptr;
        if (r != nullptr && !subtract &&
            (IsSymbol('+', 1) || IsSymbol('-', 1) || IsSymbol(']', 1))) {
          int bit = BaseIndexBit(*r);
          if (bit == 0 || (registers & bit) != 0) return false;
          registers |= bit;
          Advance();
          continue;
        }
        std::uint16_t term = 0;
        if (!ParseTerm(term, 0)) return false;
        displacement =
            static_cast<std::uint16_t>(subtract ? displacement - term : displacement + term);
      }
    }
    op.Kind = OperandKind::Memory;
    op.Value = displacement;
    op.HasRegisters = registers != 0;
    if (op.HasRegisters) {
      if (RmOfRegisterSet[registers] < 0) return false;
      op.RmCode = static_cast<std::uint8_t>(RmOfRegisterSet[registers]);
    }
    return true;
  }

  // Constant expressions: 16-bit arithmetic that wraps; "/" divides signed values.
  bool ParseExpression(std::uint16_t& value, int depth) {
    if (!ParseTerm(value, depth)) return false;
    while (IsSymbol('+') || IsSymbol('-')) {
      bool subtract = IsSymbol('-');
      Advance();
      std::uint16_t term = 0;
      if (!ParseTerm(term, depth)) return false;
      value = static_cast<std::uint16_t>(subtract ? value - term : value + term);
    }
    return true;
  }

  bool ParseTerm(std::uint16_t& value, int depth) {
    if (!ParseUnary(value, depth)) return false;
    while (IsSymbol('*') || IsSymbol('/')) {
      bool divide = IsSymbol('/');
      Advance();
      std::uint16_t factor = 0;
      if (!ParseUnary(factor, depth)) return false;
      if (divide) {
        if (factor == 0) return false;
        std::int32_t quotient =
            std::int32_t{static_cast<std::int16_t>(value)} / static_cast<std::int16_t>(factor);
        value = static_cast<std::uint16_t>(quotient);
      } else {
        value = static_cast<std::uint16_t>(std::uint32_t{value} * factor);
      }
    }
    return true;
  }

  bool ParseUnary(std::uint16_t& value, int depth) {
    if (depth > MaxNesting) return false;
    if (IsSymbol('-') || IsSymbol('+')) {
      bool negate = IsSymbol('-');
      Advance();
      if (!ParseUnary(value, depth + 1)) return false;
      if (negate) value = static_cast<std::uint16_t>(0u - value);
      return true;
    }
    return ParsePrimary(value, depth);
  }

  bool ParsePrimary(std::uint16_t& value, int depth) {
    const Token& t = Peek();
    if (t.Kind == TokenKind::Char) {
      value = t.Value;
      Advance();
      return true;
    }
    if (IsSymbol('(')) {
      Advance();
      if (!ParseExpression(value, depth + 1) || !IsSymbol(')')) return false;
      Advance();
      return true;
    }
    if (t.Kind != TokenKind::Word || !HexNumber(Text, t.Start, value)) return false;
    Advance();
    return true;
  }

  std::string_view Text;
  Token Tokens[MaxTokens];
  int TokenCount;
  int Position = 0;
};

}  // namespace

ParsedStatement ParseStatement(std::string_view text) { return Parser(text).Parse(); }

std::span<const std::string_view> RegisterNames() { return RegisterNameList; }
std::span<const std::string_view> PrefixNames() { return PrefixNameList; }
std::span<const std::string_view> OperandKeywords() { return OperandKeywordList; }

}  // namespace asm88::encoder
