#include "encoder/forms_reference.h"

#include <cstdio>
#include <stdexcept>
#include <string_view>

#include "encoder/line_assembler.h"

namespace asm88::encoder {

namespace {

// What a class takes, told to the user, and the operand its examples write.
// A memory class that no other operand gives a size is written with its size.
struct ClassHelp {
  OperandClass Class;
  std::string_view Takes;
  std::string_view Example;
  std::string_view SizedExample = {};
};

constexpr ClassHelp Help[] = {
    {OperandClass::Al, "the register AL", "AL"},
    {OperandClass::Ax, "the register AX", "AX"},
    {OperandClass::Cl, "the register CL, as a shift count", "CL"},
    {OperandClass::Dx, "the register DX, as a port number", "DX"},
    {OperandClass::R8, "a byte register: AL CL DL BL AH CH DH BH", "CL"},
    {OperandClass::R16, "a word register: AX CX DX BX SP BP SI DI", "CX"},
    {OperandClass::Sreg, "a segment register: ES CS SS DS", "DS"},
    {OperandClass::SregNoCs, "a segment register that can be loaded: ES SS DS", "DS"},
    {OperandClass::Es, "the register ES", "ES"},
    {OperandClass::Cs, "the register CS", "CS"},
    {OperandClass::Ss, "the register SS", "SS"},
    {OperandClass::Ds, "the register DS", "DS"},
    {OperandClass::Rm8, "a byte register, or memory of byte size", "[BX]", "BYTE PTR [BX]"},
    {OperandClass::Rm16, "a word register, or memory of word size", "[BX]", "WORD PTR [BX]"},
    {OperandClass::M8, "memory of byte size", "[BX]", "BYTE PTR [BX]"},
    {OperandClass::M16, "memory of word size", "[BX]", "WORD PTR [BX]"},
    {OperandClass::Moffs8, "memory at a bare address, of byte size", "[1234]"},
    {OperandClass::Moffs16, "memory at a bare address, of word size", "[1234]"},
    {OperandClass::Mem, "memory of any size; none is needed", "[BX+SI+2]"},
    {OperandClass::RegOrMem, "any byte or word register, or memory of any size", "[BX]"},
    {OperandClass::MemFar, "memory holding a far address: FAR or DWORD before it", "FAR [BX]"},
    {OperandClass::Rm16Near, "a word register or memory; NEAR may stand before it", "[BX]"},
    {OperandClass::Imm8, "a value that fits a byte: 00-FF, or FF80-FFFF (-80 to -1)", "12"},
    {OperandClass::Simm8, "a value whose low byte, sign-extended, gives it: 0000-007F or FF80-FFFF",
     "-2"},
    {OperandClass::Imm16, "any value, 0000-FFFF", "1234"},
    {OperandClass::U8, "a value 00-FF: a port, an interrupt number, a number base", "10"},
    {OperandClass::One, "the value 1, as a shift count", "1"},
    {OperandClass::Three, "the value 3", "3"},
    {OperandClass::Esc6, "the number of an ESC instruction, 00-3F", "3F"},
    {OperandClass::Rel8,
     "a branch target in short reach: -80h to +7Fh from the end of the instruction; "
     "SHORT may stand before it",
     "0120"},
    {OperandClass::Rel16, "any branch target; NEAR may stand before it", "1234"},
    {OperandClass::FarPtr, "a segment:offset address; FAR may stand before it", "1234:5678"},
};

const ClassHelp& HelpFor(OperandClass c) {
  for (const ClassHelp& h : Help) {
    if (h.Class == c) return h;
  }
  throw std::logic_error("the operand class " + std::string(ClassName(c)) +
                         " has no description in forms_reference.cc");
}

bool GivesMemorySize(OperandClass c) {
  return c == OperandClass::Al || c == OperandClass::Ax || c == OperandClass::R8 ||
         c == OperandClass::R16 || c == OperandClass::Sreg || c == OperandClass::SregNoCs;
}

std::string HexByte(unsigned byte) {
  char text[3];
  std::snprintf(text, sizeof text, "%02X", byte & 0xFFu);
  return text;
}

std::string RegFieldNotation(const Form& form) {
  switch (form.Reg) {
    case RegField::None: return "";
    case RegField::Register: return "/r";
    case RegField::Digit: return std::string("/").append(std::to_string(form.Digit));
    case RegField::EscNumber: return "/e";
  }
  return "";
}

std::string_view TrailerNotation(Trailer tail) {
  switch (tail) {
    case Trailer::None: return "";
    case Trailer::Ib: return "ib";
    case Trailer::Iw: return "iw";
    case Trailer::Disp16: return "disp16";
    case Trailer::Rel8: return "rel8";
    case Trailer::Rel16: return "rel16";
    case Trailer::FarPointer: return "cd";
  }
  return "";
}

std::string ExampleStatement(const Form& form) {
  bool sized = true;
  for (int k = 0; k < form.OperandCount; ++k) sized = sized && !GivesMemorySize(form.Operands[k]);
  std::string text(form.Mnemonic);
  for (int k = 0; k < form.OperandCount; ++k) {
    const ClassHelp& help = HelpFor(form.Operands[k]);
    text += k == 0 ? " " : ",";
    text += sized && !help.SizedExample.empty() ? help.SizedExample : help.Example;
  }
  return text;
}

// Inside a table cell a "|" would end the cell, also within a code span.
std::string Cell(std::string_view text) {
  std::string cell = "`";
  for (char c : text) {
    if (c == '|') cell += '\\';
    cell += c;
  }
  return cell + "`";
}

constexpr std::string_view Introduction = R"(# Instruction forms

<!-- Generated from the encoder's form table (src/encoder/instruction_forms.cc)
     by src/encoder/forms_reference.cc; do not edit. The encoder tests fail when
     this file is out of step; rewrite it with
     ASM88_UPDATE_GOLDEN=1 ctest --test-dir build -R FormsReference -->

Every form of an 8088 instruction that asm88 encodes, one row each, in the
order in which the encoder tries them. For a statement, the rows of its
mnemonic are tried from the top, and the first row whose operand classes
cover the operands is the one encoded: so `ADD AX,5` takes the row
`rm16,simm8` and is `83 C0 05`, and `ADD AX,1234` takes `ax,imm16`.

Each example was assembled at location 0100h by the encoder when this page
was made, and is encoded by the row it stands in. How operands are written
(registers, memory, sizes and `PTR`, `SHORT`, `NEAR`, `FAR`, segment
overrides, prefixes) is told in [the language reference](language.md#instructions).

## Operand classes

A class covers the operands it names and those of the classes inside it:
`al` is also an `r8`, which is also an `rm8`; the value 1 is also a `simm8`,
which is also an `imm8` and an `imm16`.

| Class | Takes | Written in the examples |
|---|---|---|
)";

constexpr std::string_view EncodingLegend = R"(
## Encoding notation

| Notation | Meaning |
|---|---|
| `00` to `FF` | an opcode byte |
| `+r` | the number of the register operand is added to the opcode byte: AX or AL 0, CX or CL 1, DX or DL 2, BX or BL 3, SP or AH 4, BP or CH 5, SI or DH 6, DI or BH 7 |
| `+e` | the number of the ESC instruction divided by 8 is added to the opcode byte |
| `/r` | a ModR/M byte: the register operand in its reg field (segment registers ES 0, CS 1, SS 2, DS 3), the register or memory operand in its r/m field, the displacement after it |
| `/0` to `/7` | a ModR/M byte with that number in its reg field |
| `/e` | a ModR/M byte with the low three bits of the ESC number in its reg field |
| `ib` | an immediate byte |
| `iw` | an immediate word, low byte first |
| `disp16` | the address of the memory operand, low byte first |
| `rel8` | the distance from the end of the instruction to the target, one byte |
| `rel16` | the distance from the end of the instruction to the target, modulo 10000h, low byte first |
| `cd` | a far address: the offset, then the segment, each low byte first |

## Forms

| Mnemonic | Operands | Encoding | Example | Bytes |
|---|---|---|---|---|
)";

constexpr std::string_view AliasHead = R"(
## Other names

These mnemonics are other names of the forms above.

| Written | Same as |
|---|---|
)";

std::string ClassRows() {
  std::string rows;
  for (const ClassNaming& naming : ClassNames) {
    const ClassHelp& help = HelpFor(naming.Class);
    std::string example(help.Example);
    if (!help.SizedExample.empty()) example += "` or `" + std::string(help.SizedExample);
    rows += "| " + Cell(naming.Name) + " | " + std::string(help.Takes) + " | `" + example + "` |\n";
  }
  return rows;
}

std::string FormRows() {
  std::string rows;
  std::span<const Form> forms = AllForms();
  for (std::size_t row = 0; row < forms.size(); ++row) {
    const Form& form = forms[row];
    FormExample example = ExampleOf(row);
    if (example.EncodedByRow != static_cast<int>(row) || example.WarningCode != NoWarning) {
      throw std::logic_error("the example " + example.Statement + " of the row " +
                             std::string(form.Mnemonic) + " " + OperandNotation(form) +
                             " is not encoded by that row as it stands");
    }
    rows += "| " + std::string(form.Mnemonic) + " | " + Cell(OperandNotation(form)) + " | " +
            Cell(EncodingNotation(form)) + " | " + Cell(example.Statement) + " | " +
            Cell(example.Bytes) + " |\n";
  }
  return rows;
}

std::string AliasRows() {
  std::string rows;
  std::span<const Form> forms = AllForms();
  for (const MnemonicEntry& entry : AllMnemonics()) {
    std::string_view means = forms[entry.First].Mnemonic;
    if (entry.Name != means) {
      rows += "| " + std::string(entry.Name) + " | " + std::string(means) + " |\n";
    }
  }
  return rows;
}

}  // namespace

std::string OperandNotation(const Form& form) {
  std::string text;
  for (int k = 0; k < form.OperandCount; ++k) {
    if (k > 0) text += ',';
    text += ClassName(form.Operands[k]);
  }
  return text;
}

std::string EncodingNotation(const Form& form) {
  std::string text;
  for (int i = 0; i < form.OpcodeLength; ++i) {
    if (i > 0) text += ' ';
    text += HexByte(form.Opcode[i]);
    if (i == 0 && form.PlusRegister) text += "+r";
    if (i == 0 && form.PlusEscGroup) text += "+e";
  }
  std::string reg = RegFieldNotation(form);
  if (!reg.empty()) text.append(" ").append(reg);
  std::string_view tail = TrailerNotation(form.Tail);
  if (!tail.empty()) text.append(" ").append(tail);
  return text;
}

FormExample ExampleOf(std::size_t row) {
  FormExample example;
  example.Statement = ExampleStatement(AllForms()[row]);
  Encoding e = EncodeStatement(example.Statement, 0x0100);
  if (e.Result.ErrorCode != NoError) return example;
  example.EncodedByRow = e.FormIndex;
  example.WarningCode = e.Result.WarningCode;
  for (int i = 0; i < e.Result.ByteCount; ++i) {
    if (i > 0) example.Bytes += ' ';
    example.Bytes += HexByte(e.Bytes[i]);
  }
  return example;
}

std::string FormsReferenceMarkdown() {
  return std::string(Introduction) + ClassRows() + std::string(EncodingLegend) + FormRows() +
         std::string(AliasHead) + AliasRows();
}

}  // namespace asm88::encoder
