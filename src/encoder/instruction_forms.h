#pragma once

// The table of instruction forms the encoder matches statements against: each form's mnemonic,
// operand classes and encoding, and the index of the mnemonics.

#include <cstdint>
#include <span>
#include <string_view>

#include "encoder/operand_class.h"

namespace asm88::encoder {

// What goes into the reg field of the ModR/M byte.
enum class RegField : std::uint8_t {
  None,       // no ModR/M byte
  Register,   // /r: the register operand
  Digit,      // /0 ... /7
  EscNumber,  // /e: the low three bits of ESC's number
};

// What follows the opcode and the ModR/M byte with its displacement.
enum class Trailer : std::uint8_t {
  None,
  Ib,          // low byte of the value
  Iw,          // the value, low byte first
  Disp16,      // the displacement of a bare-displacement memory operand
  Rel8,        // target minus the end of the instruction, one byte, in short reach
  Rel16,       // target minus the end of the instruction, modulo 10000h
  FarPointer,  // cd: offset, then segment
};

inline constexpr int MaxOperands = 2;

// One encoding of one mnemonic: its operand classes and how the bytes are built.
struct Form {
  std::string_view Mnemonic;
  std::uint8_t OperandCount = 0;
  OperandClass Operands[MaxOperands] = {OperandClass::None, OperandClass::None};
  std::uint8_t Opcode[2] = {0, 0};
  std::uint8_t OpcodeLength = 0;
  bool PlusRegister = false;  // +r: the register operand's number is added to the opcode
  bool PlusEscGroup = false;  // +e: ESC's number divided by 8 is added to the opcode
  RegField Reg = RegField::None;
  std::uint8_t Digit = 0;
  Trailer Tail = Trailer::None;
  // Which operand plays which part; -1 when none.
  std::int8_t RegOperand = -1;    // reg field or +r
  std::int8_t RmOperand = -1;     // r/m field, or the displacement of moffs
  std::int8_t ValueOperand = -1;  // immediate, branch target, far pointer, ESC number
};

namespace forms_detail {

constexpr bool IsRegisterRole(OperandClass c) {
  return c == OperandClass::R8 || c == OperandClass::R16 || c == OperandClass::Sreg ||
         c == OperandClass::SregNoCs;
}

constexpr bool IsRmRole(OperandClass c) {
  switch (c) {
    case OperandClass::Rm8:
    case OperandClass::Rm16:
    case OperandClass::M8:
    case OperandClass::M16:
    case OperandClass::Moffs8:
    case OperandClass::Moffs16:
    case OperandClass::Mem:
    case OperandClass::RegOrMem:
    case OperandClass::MemFar:
    case OperandClass::Rm16Near: return true;
    default: return false;
  }
}

constexpr bool IsValueRole(OperandClass c) {
  switch (c) {
    case OperandClass::Imm8:
    case OperandClass::Simm8:
    case OperandClass::Imm16:
    case OperandClass::U8:
    case OperandClass::One:
    case OperandClass::Three:
    case OperandClass::Esc6:
    case OperandClass::Rel8:
    case OperandClass::Rel16:
    case OperandClass::FarPtr: return true;
    default: return false;
  }
}

constexpr int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw "opcode bytes are two upper-case hexadecimal digits";
}

constexpr OperandClass ClassNamed(std::string_view name) {
  for (const ClassNaming& n : ClassNames) {
    if (n.Name == name) return n.Class;
  }
  throw "unknown operand class in a form";
}

// Splits `text` at `separator`; returns the piece before it and moves past it.
constexpr std::string_view NextPiece(std::string_view& text, char separator) {
  std::size_t end = text.find(separator);
  std::string_view piece = text.substr(0, end);
  text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  return piece;
}

constexpr void SetTail(Form& f, Trailer t) {
  if (f.Tail != Trailer::None) throw "a form has one trailer at most";
  f.Tail = t;
}

}  // namespace forms_detail

// Compiles one row of the form table, written in the processor manual's
// notation, e.g. Row("ADD", "rm16,simm8", "83 /0 ib"). A malformed row stops
// the build.
consteval Form Row(std::string_view mnemonic, std::string_view operands,
                   std::string_view encoding) {
  using namespace forms_detail;
  Form f;
  f.Mnemonic = mnemonic;
  while (!operands.empty()) {
    if (f.OperandCount == MaxOperands) throw "too many operands in a form";
    OperandClass c = ClassNamed(NextPiece(operands, ','));
    int k = f.OperandCount++;
    f.Operands[k] = c;
    if (IsRegisterRole(c)) f.RegOperand = static_cast<std::int8_t>(k);
    if (IsRmRole(c)) f.RmOperand = static_cast<std::int8_t>(k);
    if (IsValueRole(c)) f.ValueOperand = static_cast<std::int8_t>(k);
  }
  while (!encoding.empty()) {
    std::string_view token = NextPiece(encoding, ' ');
    if (token == "/r") {
      f.Reg = RegField::Register;
    } else if (token == "/e") {
      f.Reg = RegField::EscNumber;
    } else if (token.size() == 2 && token[0] == '/' && token[1] >= '0' && token[1] <= '7') {
      f.Reg = RegField::Digit;
      f.Digit = static_cast<std::uint8_t>(token[1] - '0');
    } else if (token == "ib") {
      SetTail(f, Trailer::Ib);
    } else if (token == "iw") {
      SetTail(f, Trailer::Iw);
    } else if (token == "disp16") {
      SetTail(f, Trailer::Disp16);
    } else if (token == "rel8") {
      SetTail(f, Trailer::Rel8);
    } else if (token == "rel16") {
      SetTail(f, Trailer::Rel16);
    } else if (token == "cd") {
      SetTail(f, Trailer::FarPointer);
    } else {
      if (f.OpcodeLength == 2 || f.Reg != RegField::None || f.Tail != Trailer::None) {
        throw "opcode bytes come first, two at most";
      }
      if (token.size() != 2 && token.size() != 4) throw "bad opcode byte";
      f.Opcode[f.OpcodeLength++] =
          static_cast<std::uint8_t>(HexValue(token[0]) * 16 + HexValue(token[1]));
      if (token.size() == 4) {
        if (token.substr(2) == "+r") {
          f.PlusRegister = true;
        } else if (token.substr(2) == "+e") {
          f.PlusEscGroup = true;
        } else {
          throw "an opcode byte takes +r or +e";
        }
      }
    }
  }
  if (f.OpcodeLength == 0) throw "a form needs an opcode";
  if ((f.Reg == RegField::Register || f.PlusRegister) && f.RegOperand < 0) {
    throw "no register operand";
  }
  if (f.Reg != RegField::None && f.RmOperand < 0) throw "no r/m operand";
  if (f.Reg == RegField::None && f.RmOperand >= 0 && f.Tail != Trailer::Disp16) {
    throw "r/m operand unused";
  }
  if ((f.Reg == RegField::EscNumber || f.PlusEscGroup) &&
      (f.ValueOperand < 0 || f.Operands[f.ValueOperand] != OperandClass::Esc6)) {
    throw "+e and /e need an esc6 operand";
  }
  bool needsValue = f.Tail == Trailer::Ib || f.Tail == Trailer::Iw || f.Tail == Trailer::Rel8 ||
                    f.Tail == Trailer::Rel16 || f.Tail == Trailer::FarPointer;
  if (needsValue && f.ValueOperand < 0) throw "trailer without a value operand";
  if (f.Tail == Trailer::Disp16 && f.RmOperand < 0) throw "disp16 without a memory operand";
  return f;
}

// A mnemonic as written (aliases included) and the rows it uses.
struct MnemonicEntry {
  std::string_view Name;
  std::uint16_t First = 0;  // index of its first row in AllForms()
  std::uint16_t Count = 0;
  std::uint8_t OperandCounts = 0;  // bit n set: some row takes n operands
};

std::span<const Form> AllForms();

// nullptr when `word` is no mnemonic.
const MnemonicEntry* FindMnemonic(std::string_view word);
// The same for a word given by its WordKey.
const MnemonicEntry* FindMnemonic(std::uint64_t wordKey);

// Every mnemonic and alias, in alphabetical order.
std::span<const MnemonicEntry> AllMnemonics();

}  // namespace asm88::encoder
