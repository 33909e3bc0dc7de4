#include "encoder/instruction_forms.h"

#include <algorithm>
#include <array>

#include "encoder/word_table.h"

namespace asm88::encoder {

namespace {

// The 8086/8088 instruction forms, one row each: mnemonic, operand classes,
// encoding in the manual's notation.
//
// Order rule: the rows of a mnemonic stand together, and the first row whose
// classes cover the operands is the one encoded. So within a mnemonic the
// preferred encoding comes first: a register pair takes the r/m,reg opcode
// (MOV AX,BX is 89 D8), a 16-bit operand with a value that fits a signed byte
// takes 83 before the accumulator's short form, a register the one-byte +r
// form before the ModR/M form, a branch the short form before the near one.
//
// Encoding notation: two hex digits are an opcode byte; "+r" adds the
// register operand's number, "+e" adds ESC's number divided by 8; "/r" puts
// the register operand in the reg field and the r/m operand in the r/m field;
// "/0".."/7" is a fixed reg field; "/e" the low three bits of ESC's number;
// "ib"/"iw" an immediate byte/word; "disp16" the displacement of a moffs
// operand; "rel8"/"rel16" the distance from the end of the instruction to the
// target; "cd" a far pointer, offset then segment.
constexpr Form Forms[] = {
    // Arithmetic and logic.
    Row("ADD", "rm8,r8", "00 /r"),
    Row("ADD", "rm16,r16", "01 /r"),
    Row("ADD", "r8,rm8", "02 /r"),
    Row("ADD", "r16,rm16", "03 /r"),
    Row("ADD", "rm16,simm8", "83 /0 ib"),
    Row("ADD", "al,imm8", "04 ib"),
    Row("ADD", "ax,imm16", "05 iw"),
    Row("ADD", "rm8,imm8", "80 /0 ib"),
    Row("ADD", "rm16,imm16", "81 /0 iw"),

    Row("OR", "rm8,r8", "08 /r"),
    Row("OR", "rm16,r16", "09 /r"),
    Row("OR", "r8,rm8", "0A /r"),
    Row("OR", "r16,rm16", "0B /r"),
    Row("OR", "rm16,simm8", "83 /1 ib"),
    Row("OR", "al,imm8", "0C ib"),
    Row("OR", "ax,imm16", "0D iw"),
    Row("OR", "rm8,imm8", "80 /1 ib"),
    Row("OR", "rm16,imm16", "81 /1 iw"),

    Row("ADC", "rm8,r8", "10 /r"),
    Row("ADC", "rm16,r16", "11 /r"),
    Row("ADC", "r8,rm8", "12 /r"),
    Row("ADC", "r16,rm16", "13 /r"),
    Row("ADC", "rm16,simm8", "83 /2 ib"),
    Row("ADC", "al,imm8", "14 ib"),
    Row("ADC", "ax,imm16", "15 iw"),
    Row("ADC", "rm8,imm8", "80 /2 ib"),
    Row("ADC", "rm16,imm16", "81 /2 iw"),

    Row("SBB", "rm8,r8", "18 /r"),
    Row("SBB", "rm16,r16", "19 /r"),
    Row("SBB", "r8,rm8", "1A /r"),
    Row("SBB", "r16,rm16", "1B /r"),
    Row("SBB", "rm16,simm8", "83 /3 ib"),
    Row("SBB", "al,imm8", "1C ib"),
    Row("SBB", "ax,imm16", "1D iw"),
    Row("SBB", "rm8,imm8", "80 /3 ib"),
    Row("SBB", "rm16,imm16", "81 /3 iw"),

    Row("AND", "rm8,r8", "20 /r"),
    Row("AND", "rm16,r16", "21 /r"),
    Row("AND", "r8,rm8", "22 /r"),
    Row("AND", "r16,rm16", "23 /r"),
    Row("AND", "rm16,simm8", "83 /4 ib"),
    Row("AND", "al,imm8", "24 ib"),
    Row("AND", "ax,imm16", "25 iw"),
    Row("AND", "rm8,imm8", "80 /4 ib"),
    Row("AND", "rm16,imm16", "81 /4 iw"),

    Row("SUB", "rm8,r8", "28 /r"),
    Row("SUB", "rm16,r16", "29 /r"),
    Row("SUB", "r8,rm8", "2A /r"),
    Row("SUB", "r16,rm16", "2B /r"),
    Row("SUB", "rm16,simm8", "83 /5 ib"),
    Row("SUB", "al,imm8", "2C ib"),
    Row("SUB", "ax,imm16", "2D iw"),
    Row("SUB", "rm8,imm8", "80 /5 ib"),
    Row("SUB", "rm16,imm16", "81 /5 iw"),

    Row("XOR", "rm8,r8", "30 /r"),
    Row("XOR", "rm16,r16", "31 /r"),
    Row("XOR", "r8,rm8", "32 /r"),
    Row("XOR", "r16,rm16", "33 /r"),
    Row("XOR", "rm16,simm8", "83 /6 ib"),
    Row("XOR", "al,imm8", "34 ib"),
    Row("XOR", "ax,imm16", "35 iw"),
    Row("XOR", "rm8,imm8", "80 /6 ib"),
    Row("XOR", "rm16,imm16", "81 /6 iw"),

    Row("CMP", "rm8,r8", "38 /r"),
    Row("CMP", "rm16,r16", "39 /r"),
    Row("CMP", "r8,rm8", "3A /r"),
    Row("CMP", "r16,rm16", "3B /r"),
    Row("CMP", "rm16,simm8", "83 /7 ib"),
    Row("CMP", "al,imm8", "3C ib"),
    Row("CMP", "ax,imm16", "3D iw"),
    Row("CMP", "rm8,imm8", "80 /7 ib"),
    Row("CMP", "rm16,imm16", "81 /7 iw"),

    Row("TEST", "rm8,r8", "84 /r"),
    Row("TEST", "rm16,r16", "85 /r"),
    Row("TEST", "r8,m8", "84 /r"),
    Row("TEST", "r16,m16", "85 /r"),
    Row("TEST", "al,imm8", "A8 ib"),
    Row("TEST", "ax,imm16", "A9 iw"),
    Row("TEST", "rm8,imm8", "F6 /0 ib"),
    Row("TEST", "rm16,imm16", "F7 /0 iw"),

    // Moves and exchanges.
    Row("MOV", "al,moffs8", "A0 disp16"),
    Row("MOV", "ax,moffs16", "A1 disp16"),
    Row("MOV", "moffs8,al", "A2 disp16"),
    Row("MOV", "moffs16,ax", "A3 disp16"),
    Row("MOV", "rm8,r8", "88 /r"),
    Row("MOV", "rm16,r16", "89 /r"),
    Row("MOV", "r8,rm8", "8A /r"),
    Row("MOV", "r16,rm16", "8B /r"),
    Row("MOV", "rm16,sreg", "8C /r"),
    Row("MOV", "sreg_nocs,rm16", "8E /r"),
    Row("MOV", "r8,imm8", "B0+r ib"),
    Row("MOV", "r16,imm16", "B8+r iw"),
    Row("MOV", "rm8,imm8", "C6 /0 ib"),
    Row("MOV", "rm16,imm16", "C7 /0 iw"),

    Row("XCHG", "ax,r16", "90+r"),
    Row("XCHG", "r16,ax", "90+r"),
    Row("XCHG", "r8,rm8", "86 /r"),
    Row("XCHG", "rm8,r8", "86 /r"),
    Row("XCHG", "r16,rm16", "87 /r"),
    Row("XCHG", "rm16,r16", "87 /r"),

    Row("LEA", "r16,m", "8D /r"),
    Row("LDS", "r16,m", "C5 /r"),
    Row("LES", "r16,m", "C4 /r"),

    Row("PUSH", "r16", "50+r"),
    Row("PUSH", "es", "06"),
    Row("PUSH", "cs", "0E"),
    Row("PUSH", "ss", "16"),
    Row("PUSH", "ds", "1E"),
    Row("PUSH", "rm16", "FF /6"),

    Row("POP", "r16", "58+r"),
    Row("POP", "es", "07"),
    Row("POP", "ss", "17"),
    Row("POP", "ds", "1F"),
    Row("POP", "rm16", "8F /0"),

    // One operand.
    Row("INC", "r16", "40+r"),
    Row("INC", "rm8", "FE /0"),
    Row("INC", "rm16", "FF /0"),
    Row("DEC", "r16", "48+r"),
    Row("DEC", "rm8", "FE /1"),
    Row("DEC", "rm16", "FF /1"),
    Row("NOT", "rm8", "F6 /2"),
    Row("NOT", "rm16", "F7 /2"),
    Row("NEG", "rm8", "F6 /3"),
    Row("NEG", "rm16", "F7 /3"),
    Row("MUL", "rm8", "F6 /4"),
    Row("MUL", "rm16", "F7 /4"),
    Row("IMUL", "rm8", "F6 /5"),
    Row("IMUL", "rm16", "F7 /5"),
    Row("DIV", "rm8", "F6 /6"),
    Row("DIV", "rm16", "F7 /6"),
    Row("IDIV", "rm8", "F6 /7"),
    Row("IDIV", "rm16", "F7 /7"),

    // Shifts and rotates: the 8088 shifts by 1 or by CL only.
    Row("ROL", "rm8,1", "D0 /0"),
    Row("ROL", "rm16,1", "D1 /0"),
    Row("ROL", "rm8,cl", "D2 /0"),
    Row("ROL", "rm16,cl", "D3 /0"),
    Row("ROR", "rm8,1", "D0 /1"),
    Row("ROR", "rm16,1", "D1 /1"),
    Row("ROR", "rm8,cl", "D2 /1"),
    Row("ROR", "rm16,cl", "D3 /1"),
    Row("RCL", "rm8,1", "D0 /2"),
    Row("RCL", "rm16,1", "D1 /2"),
    Row("RCL", "rm8,cl", "D2 /2"),
    Row("RCL", "rm16,cl", "D3 /2"),
    Row("RCR", "rm8,1", "D0 /3"),
    Row("RCR", "rm16,1", "D1 /3"),
    Row("RCR", "rm8,cl", "D2 /3"),
    Row("RCR", "rm16,cl", "D3 /3"),
    Row("SHL", "rm8,1", "D0 /4"),
    Row("SHL", "rm16,1", "D1 /4"),
    Row("SHL", "rm8,cl", "D2 /4"),
    Row("SHL", "rm16,cl", "D3 /4"),
    Row("SHR", "rm8,1", "D0 /5"),
    Row("SHR", "rm16,1", "D1 /5"),
    Row("SHR", "rm8,cl", "D2 /5"),
    Row("SHR", "rm16,cl", "D3 /5"),
    Row("SAR", "rm8,1", "D0 /7"),
    Row("SAR", "rm16,1", "D1 /7"),
    Row("SAR", "rm8,cl", "D2 /7"),
    Row("SAR", "rm16,cl", "D3 /7"),

    // Ports and interrupts.
    Row("IN", "al,u8", "E4 ib"),
    Row("IN", "ax,u8", "E5 ib"),
    Row("IN", "al,dx", "EC"),
    Row("IN", "ax,dx", "ED"),
    Row("OUT", "u8,al", "E6 ib"),
    Row("OUT", "u8,ax", "E7 ib"),
    Row("OUT", "dx,al", "EE"),
    Row("OUT", "dx,ax", "EF"),

    Row("INT", "3", "CC"),
    Row("INT", "u8", "CD ib"),
    Row("INTO", "", "CE"),
    Row("IRET", "", "CF"),

    // Branches.
    Row("JO", "rel8|short", "70 rel8"),
    Row("JNO", "rel8|short", "71 rel8"),
    Row("JB", "rel8|short", "72 rel8"),
    Row("JAE", "rel8|short", "73 rel8"),
    Row("JE", "rel8|short", "74 rel8"),
    Row("JNE", "rel8|short", "75 rel8"),
    Row("JBE", "rel8|short", "76 rel8"),
    Row("JA", "rel8|short", "77 rel8"),
    Row("JS", "rel8|short", "78 rel8"),
    Row("JNS", "rel8|short", "79 rel8"),
    Row("JP", "rel8|short", "7A rel8"),
    Row("JNP", "rel8|short", "7B rel8"),
    Row("JL", "rel8|short", "7C rel8"),
    Row("JGE", "rel8|short", "7D rel8"),
    Row("JLE", "rel8|short", "7E rel8"),
    Row("JG", "rel8|short", "7F rel8"),
    Row("LOOPNE", "rel8|short", "E0 rel8"),
    Row("LOOPE", "rel8|short", "E1 rel8"),
    Row("LOOP", "rel8|short", "E2 rel8"),
    Row("JCXZ", "rel8|short", "E3 rel8"),

    Row("JMP", "rel8|short", "EB rel8"),
    Row("JMP", "rel16|near", "E9 rel16"),
    Row("JMP", "ptr16:16|far", "EA cd"),
    Row("JMP", "rm16|near", "FF /4"),
    Row("JMP", "mfar", "FF /5"),

    Row("CALL", "rel16|near", "E8 rel16"),
    Row("CALL", "ptr16:16|far", "9A cd"),
    Row("CALL", "rm16|near", "FF /2"),
    Row("CALL", "mfar", "FF /3"),

    Row("RET", "", "C3"),
    Row("RET", "imm16", "C2 iw"),
    Row("RETF", "", "CB"),
    Row("RETF", "imm16", "CA iw"),

    // Decimal adjustment; AAM and AAD take another base in place of 0A.
    Row("AAA", "", "37"),
    Row("AAS", "", "3F"),
    Row("DAA", "", "27"),
    Row("DAS", "", "2F"),
    Row("AAM", "", "D4 0A"),
    Row("AAM", "u8", "D4 ib"),
    Row("AAD", "", "D5 0A"),
    Row("AAD", "u8", "D5 ib"),

    // The coprocessor escape: ESC n,operand is D8+n/8 with n%8 in the reg field.
    Row("ESC", "esc6,rm", "D8+e /e"),

    // String instructions.
    Row("MOVSB", "", "A4"),
    Row("MOVSW", "", "A5"),
    Row("CMPSB", "", "A6"),
    Row("CMPSW", "", "A7"),
    Row("STOSB", "", "AA"),
    Row("STOSW", "", "AB"),
    Row("LODSB", "", "AC"),
    Row("LODSW", "", "AD"),
    Row("SCASB", "", "AE"),
    Row("SCASW", "", "AF"),
    Row("XLAT", "", "D7"),

    // One byte, no operands.
    Row("CBW", "", "98"),
    Row("CWD", "", "99"),
    Row("CLC", "", "F8"),
    Row("STC", "", "F9"),
    Row("CMC", "", "F5"),
    Row("CLI", "", "FA"),
    Row("STI", "", "FB"),
    Row("CLD", "", "FC"),
    Row("STD", "", "FD"),
    Row("HLT", "", "F4"),
    Row("LAHF", "", "9F"),
    Row("SAHF", "", "9E"),
    Row("PUSHF", "", "9C"),
    Row("POPF", "", "9D"),
    Row("NOP", "", "90"),
    Row("WAIT", "", "9B"),
};

// Other names of the same instructions.
struct Alias {
  std::string_view Name;
  std::string_view Means;
};

constexpr Alias Aliases[] = {
    {"JC", "JB"},         {"JNAE", "JB"}, {"JNB", "JAE"},    {"JNC", "JAE"},  {"JZ", "JE"},
    {"JNZ", "JNE"},       {"JNA", "JBE"}, {"JNBE", "JA"},    {"JPE", "JP"},   {"JPO", "JNP"},
    {"JNGE", "JL"},       {"JNL", "JGE"}, {"JNG", "JLE"},    {"JNLE", "JG"},  {"LOOPZ", "LOOPE"},
    {"LOOPNZ", "LOOPNE"}, {"SAL", "SHL"}, {"XLATB", "XLAT"}, {"RETN", "RET"},
};

constexpr std::size_t FormCount = std::size(Forms);

constexpr std::size_t CountMnemonics() {
  std::size_t n = 0;
  for (std::size_t i = 0; i < FormCount; ++i) {
    if (i == 0 || Forms[i].Mnemonic != Forms[i - 1].Mnemonic) ++n;
  }
  return n;
}

constexpr std::size_t MnemonicCount = CountMnemonics() + std::size(Aliases);

constexpr bool RowsOfAMnemonicStandTogether() {
  for (std::size_t i = 1; i < FormCount; ++i) {
    if (Forms[i].Mnemonic == Forms[i - 1].Mnemonic) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (Forms[j].Mnemonic == Forms[i].Mnemonic) return false;
    }
  }
  return true;
}
static_assert(RowsOfAMnemonicStandTogether(), "rows of one mnemonic must stand together");

constexpr std::array<MnemonicEntry, MnemonicCount> BuildIndex() {
  std::array<MnemonicEntry, MnemonicCount> index{};
  std::size_t n = 0;
  for (std::size_t i = 0; i < FormCount; ++i) {
    if (i == 0 || Forms[i].Mnemonic != Forms[i - 1].Mnemonic) {
      index[n].Name = Forms[i].Mnemonic;
      index[n].First = static_cast<std::uint16_t>(i);
      ++n;
    }
    MnemonicEntry& e = index[n - 1];
    ++e.Count;
    e.OperandCounts = static_cast<std::uint8_t>(e.OperandCounts | (1u << Forms[i].OperandCount));
  }
  std::size_t canonical = n;
  for (const Alias& a : Aliases) {
    std::size_t k = 0;
    while (k < canonical && index[k].Name != a.Means) ++k;
    if (k == canonical) throw "alias of an unknown mnemonic";
    index[n] = index[k];
    index[n].Name = a.Name;
    ++n;
  }
  std::sort(index.begin(), index.end(),
            [](const MnemonicEntry& x, const MnemonicEntry& y) { return x.Name < y.Name; });
  for (std::size_t i = 1; i < n; ++i) {
    if (index[i].Name == index[i - 1].Name) throw "mnemonic named twice";
  }
  return index;
}

constexpr std::array<MnemonicEntry, MnemonicCount> Index = BuildIndex();

// Every statement looks up its mnemonic: by hash, not by comparing names.
static_assert(MnemonicCount <= 255);
constexpr auto MnemonicTable = [] {
  WordTable<256> table;
  for (std::size_t i = 0; i < MnemonicCount; ++i) {
    table.Add(Index[i].Name, static_cast<std::uint8_t>(i));
  }
  return table;
}();

}  // namespace

std::span<const Form> AllForms() { return Forms; }

std::span<const MnemonicEntry> AllMnemonics() { return Index; }

const MnemonicEntry* FindMnemonic(std::uint64_t wordKey) {
  int i = MnemonicTable.Find(wordKey);
  return i == MnemonicTable.NotFound ? nullptr : &Index[static_cast<std::size_t>(i)];
}

const MnemonicEntry* FindMnemonic(std::string_view word) { return FindMnemonic(WordKey(word)); }

}  // namespace asm88::encoder
