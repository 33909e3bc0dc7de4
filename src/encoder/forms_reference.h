#pragma once

// The user's reference of the instruction forms, rendered from the form table
// itself, so that docs/instruction-forms.md can never tell another story than
// the encoder.

#include <cstddef>
#include <cstdint>
#include <string>

#include "encoder/instruction_forms.h"

namespace asm88::encoder {

// The operands of a form as its row writes them: "rm16,simm8".
std::string OperandNotation(const Form& form);

// The encoding of a form as its row writes it: "83 /0 ib".
std::string EncodingNotation(const Form& form);

// A statement that the form at `row` of AllForms() encodes, with its bytes at 0100h.
struct FormExample {
  std::string Statement;
  std::string Bytes;      // "83 07 FE"; empty when the statement is refused
  int EncodedByRow = -1;  // the row that encoded it; -1 when it is refused
  std::uint8_t WarningCode = 0;
};

FormExample ExampleOf(std::size_t row);

// The whole of docs/instruction-forms.md. Throws std::logic_error when a row's
// example is encoded by another row or with an assumed size, or an operand
// class has no description, so that the document never shows a wrong example.
std::string FormsReferenceMarkdown();

}  // namespace asm88::encoder
