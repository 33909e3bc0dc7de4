#include "encoder/statement_parser.h"

#include <algorithm>

#include "encoder/line_assembler.h"

namespace asm88::encoder {

namespace {

// ---- Words of the operand syntax -------------------------------------------

struct RegisterName {
  std::string_view Name;
  OperandKind Kind;
  std::uint8_t Number;
};

constexpr RegisterName kRegisters[] = {
    {"AL", OperandKind::Reg8, 0},   {"CL", OperandKind::Reg8, 1},   {"DL", OperandKind::Reg8, 2},
    {"BL", OperandKind::Reg8, 3},   {"AH", OperandKind::Reg8, 4},   {"CH", OperandKind::Reg8, 5},
    {"DH", OperandKind::Reg8, 6},   {"BH", OperandKind::Reg8, 7},   {"AX", OperandKind::Reg16, 0},
    {"CX", OperandKind::Reg16, 1},  {"DX", OperandKind::Reg16, 2},  {"BX", OperandKind::Reg16, 3},
    {"SP", OperandKind::Reg16, 4},  {"BP", OperandKind::Reg16, 5},  {"SI", OperandKind::Reg16, 6},
    {"DI", OperandKind::Reg16, 7},  {"ES", OperandKind::SegReg, 0}, {"CS", OperandKind::SegReg, 1},
    {"SS", OperandKind::SegReg, 2}, {"DS", OperandKind::SegReg, 3},
};

const RegisterName* FindRegister(std::string_view word) {
  if (word.size() != 2) return nullptr;
  for (const RegisterName& r : kRegisters) {
    if (r.Name == word) return &r;
  }
  return nullptr;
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
constexpr std::int8_t kRmOfRegisterSet[16] = {
    // none  BX  BP  BX+BP  SI  BX+SI  BP+SI  -   DI  BX+DI  BP+DI  -   -   -   -   -
    -1, 7, 6, -1, 4, 0, 2, -1, 5, 1, 3, -1, -1, -1, -1, -1,
};

struct PrefixName {
  std::string_view Name;
  std::uint8_t Byte;
  std::uint8_t Kind;  // 0 the REP family, 1 LOCK
};

constexpr PrefixName kPrefixes[] = {
    {"REP", 0xF3, 0}, {"REPE", 0xF3, 0}, {"REPZ", 0xF3, 0}, {"REPNE", 0xF2, 0},
    {"REPNZ", 0xF2, 0}, {"LOCK", 0xF0, 1},
};

constexpr std::uint8_t kSegmentPrefix[4] = {0x26, 0x2E, 0x36, 0x3E};

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// ---- Tokens ----------------------------------------------------------------

enum class TokenKind : std::uint8_t { End, Word, Char, Punct, Bad };

struct Token {
  TokenKind Kind = TokenKind::End;
  char Punct = 0;
  std::uint16_t Value = 0;  // a character constant
  std::string_view Text;    // a word
};

// More than any 80-character statement can hold; a longer text ends in Bad.
constexpr int kMaxTokens = 96;

bool IsWordChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool IsPunct(char c) {
  switch (c) {
    case ',': case ':': case '[': case ']': case '+': case '-': case '*': case '/': case '(': case ')':
      return true;
    default:
      return false;
  }
}

// Splits the text into tokens; the list ends with End, or with Bad at the
// first character that no token can hold.
int Tokenize(std::string_view text, Token* tokens) {
  int count = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (count < kMaxTokens - 1) {
    while (i < n && (text[i] == ' ' || text[i] == '\t')) ++i;
    Token& t = tokens[count++];
    if (i == n) {
      t.Kind = TokenKind::End;
      return count;
    }
    char c = text[i];
    if (IsWordChar(c)) {
      std::size_t j = i;
      while (j < n && IsWordChar(text[j])) ++j;
      t.Kind = TokenKind::Word;
      t.Text = text.substr(i, j - i);
      i = j;
    } else if (c == '\'' || c == '"') {
      std::size_t close = text.find(c, i + 1);
      std::size_t length = close == std::string_view::npos ? 0 : close - i - 1;
      if (length < 1 || length > 2) {
        t.Kind = TokenKind::Bad;
        return count;
      }
      // Two characters make a word whose low byte is the first, as they lie in memory.
      t.Kind = TokenKind::Char;
      t.Value = static_cast<unsigned char>(text[i + 1]);
      if (length == 2) t.Value = static_cast<std::uint16_t>(t.Value | static_cast<unsigned char>(text[i + 2]) << 8);
      i = close + 1;
    } else if (IsPunct(c)) {
      t.Kind = TokenKind::Punct;
      t.Punct = c;
      ++i;
    } else {
      t.Kind = TokenKind::Bad;
      return count;
    }
  }
  tokens[count++].Kind = TokenKind::Bad;
  return count;
}

// ---- Parser ----------------------------------------------------------------

// Bounds the recursion. No statement of 80 characters nests this deep, so
// every expression the syntax allows is accepted.
constexpr int kMaxNesting = 96;

class Parser {
 public:
  explicit Parser(std::string_view text) { count_ = Tokenize(text, tokens_); }

  ParsedStatement Parse() {
    ParsedStatement s;
    bool repeated = false;
    bool kindSeen[3] = {false, false, false};  // REP family, LOCK, segment
    for (;;) {
      int kind = -1;
      std::uint8_t byte = 0;
      if (const PrefixName* p = FindPrefix(Peek().Text); p != nullptr && Peek().Kind == TokenKind::Word) {
        kind = p->Kind;
        byte = p->Byte;
        Advance();
      } else if (const RegisterName* r = SegmentOverrideHere()) {
        kind = 2;
        byte = kSegmentPrefix[r->Number];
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
    if (Peek().Kind == TokenKind::Word) s.Mnemonic = FindMnemonic(Peek().Text);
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
  const Token& Peek(int ahead = 0) const { return tokens_[std::min(pos_ + ahead, count_ - 1)]; }
  void Advance(int by = 1) { pos_ = std::min(pos_ + by, count_ - 1); }

  bool IsSymbol(char c, int ahead = 0) const {
    const Token& t = Peek(ahead);
    return t.Kind == TokenKind::Punct && t.Punct == c;
  }

  bool IsWord(std::string_view w, int ahead = 0) const {
    const Token& t = Peek(ahead);
    return t.Kind == TokenKind::Word && t.Text == w;
  }

  bool AtOperandEnd() const { return Peek().Kind == TokenKind::End || IsSymbol(','); }

  static const PrefixName* FindPrefix(std::string_view word) {
    for (const PrefixName& p : kPrefixes) {
      if (p.Name == word) return &p;
    }
    return nullptr;
  }

  // A segment register followed by ":" at the current token.
  const RegisterName* SegmentOverrideHere(int ahead = 0) const {
    if (Peek(ahead).Kind != TokenKind::Word || !IsSymbol(':', ahead + 1)) return nullptr;
    const RegisterName* r = FindRegister(Peek(ahead).Text);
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
        if (segmentPrefix || s.OperandSegment != NoSegment) return false;
        s.OperandSegment = segment;
      }
      if (Peek().Kind == TokenKind::End) return true;
      if (!IsSymbol(',')) return false;
      Advance();
    }
  }

  bool ParseOperand(Operand& op, std::int8_t& segment) {
    Distance dist = Distance::None;
    for (;;) {
      Distance d = IsWord("SHORT") ? Distance::Short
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
    if (Peek().Kind == TokenKind::Word && (Peek(1).Kind == TokenKind::End || IsSymbol(',', 1))) {
      if (const RegisterName* r = FindRegister(Peek().Text)) {
        op.Kind = r->Kind;
        op.Register = r->Number;
        Advance();
        return true;
      }
    }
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
        const RegisterName* r = Peek().Kind == TokenKind::Word ? FindRegister(Peek().Text) : nullptr;
        if (r != nullptr && !subtract && (IsSymbol('+', 1) || IsSymbol('-', 1) || IsSymbol(']', 1))) {
          int bit = BaseIndexBit(*r);
          if (bit == 0 || (registers & bit) != 0) return false;
          registers |= bit;
          Advance();
          continue;
        }
        std::uint16_t term = 0;
        if (!ParseTerm(term, 0)) return false;
        displacement = static_cast<std::uint16_t>(subtract ? displacement - term : displacement + term);
      }
    }
    op.Kind = OperandKind::Memory;
    op.Value = displacement;
    op.HasRegisters = registers != 0;
    if (op.HasRegisters) {
      if (kRmOfRegisterSet[registers] < 0) return false;
      op.RmCode = static_cast<std::uint8_t>(kRmOfRegisterSet[registers]);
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
        std::int32_t quotient = std::int32_t{static_cast<std::int16_t>(value)} / static_cast<std::int16_t>(factor);
        value = static_cast<std::uint16_t>(quotient);
      } else {
        value = static_cast<std::uint16_t>(std::uint32_t{value} * factor);
      }
    }
    return true;
  }

  bool ParseUnary(std::uint16_t& value, int depth) {
    if (depth > kMaxNesting) return false;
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
    if (t.Kind != TokenKind::Word) return false;
    std::uint32_t v = 0;
    for (char c : t.Text) {
      if (!IsHexDigit(c)) return false;  // a register or an unknown word
      v = v * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'A' + 10);
      if (v > 0xFFFF) return false;
    }
    value = static_cast<std::uint16_t>(v);
    Advance();
    return true;
  }

  Token tokens_[kMaxTokens];
  int count_ = 0;
  int pos_ = 0;
};

}  // namespace

ParsedStatement ParseStatement(std::string_view text) { return Parser(text).Parse(); }

}  // namespace asm88::encoder
