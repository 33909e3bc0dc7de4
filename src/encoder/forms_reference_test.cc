#include "encoder/forms_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "encoder/line_assembler.h"

namespace asm88::encoder {
namespace {

struct WrittenRow {
  std::string_view Mnemonic;
  std::string_view Operands;
  std::string_view Encoding;
};

// Rows written as the form table writes them: every kind of opcode, reg
// field, trailer and class name, with and without operands.
constexpr WrittenRow Written[] = {
    {"ADD", "rm16,simm8", "83 /0 ib"},
    {"ADD", "ax,imm16", "05 iw"},
    {"MOV", "r16,imm16", "B8+r iw"},
    {"MOV", "al,moffs8", "A0 disp16"},
    {"MOV", "sreg_nocs,rm16", "8E /r"},
    {"XCHG", "ax,r16", "90+r"},
    {"ESC", "esc6,rm", "D8+e /e"},
    {"AAM", "", "D4 0A"},
    {"AAM", "u8", "D4 ib"},
    {"JMP", "rel8|short", "EB rel8"},
    {"CALL", "rel16|near", "E8 rel16"},
    {"JMP", "ptr16:16|far", "EA cd"},
    {"JMP", "rm16|near", "FF /4"},
    {"CALL", "mfar", "FF /3"},
    {"ROL", "rm8,1", "D0 /0"},
    {"SHR", "rm16,cl", "D3 /5"},
    {"INT", "3", "CC"},
    {"PUSH", "es", "06"},
    {"LEA", "r16,m", "8D /r"},
    {"TEST", "r8,m8", "84 /r"},
};

consteval std::array<Form, std::size(Written)> CompileWritten() {
  std::array<Form, std::size(Written)> forms{};
  for (std::size_t i = 0; i < forms.size(); ++i) {
    forms[i] = Row(Written[i].Mnemonic, Written[i].Operands, Written[i].Encoding);
  }
  return forms;
}

TEST(FormsReference, RowsReadBackAsTheTableWritesThem) {
  constexpr std::array<Form, std::size(Written)> Compiled = CompileWritten();
  for (std::size_t i = 0; i < Compiled.size(); ++i) {
    EXPECT_EQ(OperandNotation(Compiled[i]), Written[i].Operands) << Written[i].Mnemonic;
    EXPECT_EQ(EncodingNotation(Compiled[i]), Written[i].Encoding)
        << Written[i].Mnemonic << " " << Written[i].Operands;
  }
}

// A row whose example another row encodes is shadowed by that row, or its
// example is wrong: either way the reference would mislead.
TEST(FormsReference, EveryRowHasAnExampleThatItEncodes) {
  for (std::size_t row = 0; row < AllForms().size(); ++row) {
    const Form& form = AllForms()[row];
    FormExample example = ExampleOf(row);
    EXPECT_EQ(example.EncodedByRow, static_cast<int>(row))
        << form.Mnemonic << " " << OperandNotation(form) << ": " << example.Statement;
    EXPECT_EQ(int{example.WarningCode}, int{NoWarning}) << example.Statement;
    EXPECT_FALSE(example.Bytes.empty()) << example.Statement;
  }
}

bool UpdateGolden() {
  const char* value = std::getenv("ASM88_UPDATE_GOLDEN");
  return value != nullptr && std::string(value) == "1";
}

// docs/instruction-forms.md is the table as users read it; it must say what
// the encoder does now.
TEST(FormsReference, DocumentIsInStepWithTheTable) {
  const std::string path = std::string(ASM88_DOCS_DIR) + "/instruction-forms.md";
  const std::string rendered = FormsReferenceMarkdown();
  std::ifstream in(path, std::ios::binary);
  const bool exists = in.is_open();
  const std::string recorded{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (UpdateGolden()) {
    if (!exists || recorded != rendered) {
      std::ofstream(path, std::ios::binary) << rendered;
      std::cout << "rewrote " << path << " from the form table\n";
    }
    return;
  }
  // Not EXPECT_EQ: a diff of the whole page would bury the advice.
  EXPECT_TRUE(exists && recorded == rendered)
      << path << (exists ? " is out of step with the form table" : " is missing")
      << "; after a deliberate change of the table run\n"
      << "  ASM88_UPDATE_GOLDEN=1 ctest --test-dir build -R FormsReference\n"
      << "and review the difference";
}

}  // namespace
}  // namespace asm88::encoder
