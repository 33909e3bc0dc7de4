// Differential test: every form of the table, generated systematically in our
// syntax and in NASM's, assembled by both; the bytes must agree statement by
// statement.
//
// Deliberate differences from NASM, all of them, and how the NASM side is
// written to express the same instruction:
// - INT 3 is the one-byte CC (NASM: CD 03); NASM is given "int3".
// - Prefixes are stored in the order written; NASM puts REP/LOCK before a
//   segment prefix. Only NASM's order is generated here; the written order
//   is tested in line_assembler_test.cc.
// - A memory operand without size beside an immediate (or alone) is encoded
//   with an assumed size and a warning; NASM refuses it. NASM is given the
//   size that our rule assumes, and the warning is checked.
// - Branch targets are absolute numbers for us; NASM does not relax a jump to
//   an absolute number, so it is given "$$+n", the same location.
// - Jcc/LOOP/JCXZ out of short reach are error 4 for us, a 386 near Jcc for
//   NASM, and reach wraps modulo 10000h for us: neither is generated here.
// - ESC has no NASM mnemonic; NASM is given the coprocessor instruction with
//   the same opcode and reg field.
// - NEAR before a register operand is accepted silently; NASM is given the
//   register alone. NASM refuses the redundant SHORT before the target of
//   LOOP, LOOPE, LOOPNE and JCXZ; it is not given to NASM there.
// - Numbers FF80-FFFF are given to NASM as negative numbers, so that it takes
//   them as the signed bytes they are.
// - The checks NASM does not make (POP CS, MOV CS, shift counts other than 1
//   and CL, ports above FF, ...) are errors here and not generated.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "encoder/instruction_forms.h"
#include "encoder/line_assembler.h"
#include "encoder/test_support.h"

namespace asm88::encoder {
namespace {

namespace fs = std::filesystem;
using C = OperandClass;

// ---- Operand samples -------------------------------------------------------

enum class SampleKind { Register, Memory, Immediate, Target, Other };

struct Sample {
  std::string Ours;
  std::string Nasm;  // memory: the operand without a size keyword
  SampleKind Kind = SampleKind::Other;
  bool Unsized = false;  // memory written without a qualifier by us
  std::string NasmSize;  // memory: the size NASM is given when it needs one
  std::uint16_t Value = 0;
  // Branch targets: relative to the statement's location, or absolute.
  bool AbsoluteTarget = false;
  int TargetFromStart = 0;
};

std::string Hex(unsigned v) {
  char text[8];
  std::snprintf(text, sizeof text, "%X", v);
  return text;
}

std::string NasmNumber(std::uint16_t v) {
  return v >= 0xFF80 ? "-0x" + Hex(0x10000u - v) : "0x" + Hex(v);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return s;
}

const char* const Reg8Names[] = {"AL", "CL", "DL", "BL", "AH", "CH", "DH", "BH"};
const char* const Reg16Names[] = {"AX", "CX", "DX", "BX", "SP", "BP", "SI", "DI"};
const char* const SregNames[] = {"ES", "CS", "SS", "DS"};

Sample Register(std::string name) {
  Sample s;
  s.Kind = SampleKind::Register;
  s.Nasm = Lower(name);
  s.Ours = std::move(name);
  return s;
}

// Memory operands: every register set with no, an 8-bit and a 16-bit
// displacement at the edges, bare displacements, overrides in both spellings.
struct MemoryMode {
  std::string Ours;
  std::string Nasm;
  bool Bare = false;
};

std::vector<MemoryMode> MemoryModes() {
  struct Set {
    const char* Ours;
    const char* Nasm;
  };
  const Set sets[] = {{"BX+SI", "bx+si"}, {"DI+BX", "bx+di"}, {"BP+SI", "bp+si"},
                      {"BP+DI", "bp+di"}, {"SI", "si"},       {"DI", "di"},
                      {"BP", "bp"},       {"BX", "bx"}};
  struct Displacement {
    const char* Ours;
    const char* Nasm;
  };
  const Displacement displacements[] = {{"", ""},         {"+7F", "+0x7F"},     {"-80", "-0x80"},
                                        {"+80", "+0x80"}, {"+1234", "+0x1234"}, {"-81", "-0x81"}};
  std::vector<MemoryMode> modes;
  for (const Set& s : sets) {
    for (const Displacement& d : displacements) {
      modes.push_back(
          {std::string("[") + s.Ours + d.Ours + "]", std::string("[") + s.Nasm + d.Nasm + "]"});
    }
  }
  const MemoryMode extra[] = {
      {"[BP+0]", "[bp+0]"},
      {"[BX+0]", "[bx+0]"},
      {"[SI+FF80]", "[si-0x80]"},
      {"[DI+FFFF]", "[di-1]"},
      {"[BX][SI+2]", "[bx+si+2]"},
      {"[SI+BX-2]", "[bx+si-2]"},
      {"[2+BP]", "[bp+2]"},
      {"[BP][DI][1000]", "[bp+di+0x1000]"},
      {"ES:[BX]", "[es:bx]"},
      {"[CS:BP+2]", "[cs:bp+2]"},
      {"SS:[BP]", "[ss:bp]"},
      {"DS:[BX+DI+80]", "[ds:bx+di+0x80]"},
      {"[ES:SI+FF00]", "[es:si-0x100]"},
  };
  modes.insert(modes.end(), std::begin(extra), std::end(extra));
  const MemoryMode bare[] = {
      {"[0]", "[0]", true},
      {"[7F]", "[0x7F]", true},
      {"[1234]", "[0x1234]", true},
      {"[FFFF]", "[0xFFFF]", true},
      {"ES:[1234]", "[es:0x1234]", true},
      {"[CS:80]", "[cs:0x80]", true},
      {"SS:[12+34]", "[ss:0x46]", true},
  };
  modes.insert(modes.end(), std::begin(bare), std::end(bare));
  return modes;
}

// Each size spelled every way, in turn.
const char* const ByteSpellings[] = {"BYTE PTR ", "BYTE ", "B", "B "};
const char* const WordSpellings[] = {"WORD PTR ", "WORD ", "W", "W "};
const char* const FarSpellings[] = {"FAR ", "DWORD PTR ", "DWORD "};

// Memory samples for a class of the given size ("byte", "word", "far", or ""
// for any). Sized classes get every other mode without qualifier.
std::vector<Sample> MemorySamples(const std::string& size, bool bareOnly) {
  std::vector<Sample> samples;
  int n = 0;
  for (const MemoryMode& m : MemoryModes()) {
    if (bareOnly && !m.Bare) continue;
    Sample s;
    s.Kind = SampleKind::Memory;
    s.Nasm = m.Nasm;
    s.NasmSize = size;
    s.Ours = m.Ours;
    if (size == "far") {
      s.Ours = FarSpellings[n % 3] + m.Ours;
    } else if (!size.empty() && n % 2 == 1) {
      const char* spelling =
          size == "byte" ? ByteSpellings[(n / 2) % 4] : WordSpellings[(n / 2) % 4];
      s.Ours = std::string(spelling) + m.Ours;
    } else if (!size.empty()) {
      s.Unsized = true;
    } else if (n % 3 == 1) {
      s.Ours = std::string(n % 2 ? "BYTE PTR " : "WORD ") + m.Ours;  // any qualifier is accepted
    }
    samples.push_back(s);
    ++n;
  }
  return samples;
}

Sample Immediate(std::uint16_t value, std::string ours = "") {
  Sample s;
  s.Kind = SampleKind::Immediate;
  s.Value = value;
  s.Ours = ours.empty() ? Hex(value) : std::move(ours);
  s.Nasm = NasmNumber(value);
  return s;
}

Sample Target(int fromStart, std::string distance = "") {
  Sample s;
  s.Kind = SampleKind::Target;
  s.TargetFromStart = fromStart;
  s.Ours = distance.empty() ? "" : distance + " ";
  s.Nasm = Lower(s.Ours);
  return s;
}

Sample AbsoluteTarget(std::uint16_t target, std::string distance = "") {
  Sample s = Target(0, std::move(distance));
  s.AbsoluteTarget = true;
  s.Value = target;
  return s;
}

std::vector<Sample> Registers(const char* const (&names)[8]) {
  std::vector<Sample> v;
  for (const char* n : names) v.push_back(Register(n));
  return v;
}

std::vector<Sample> Join(std::vector<Sample> a, const std::vector<Sample>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Sample> SamplesFor(OperandClass c, int branchLength) {
  switch (c) {
    case C::Al: return {Register("AL")};
    case C::Ax: return {Register("AX")};
    case C::Cl: return {Register("CL")};
    case C::Dx: return {Register("DX")};
    case C::R8: return Registers(Reg8Names);
    case C::R16: return Registers(Reg16Names);
    case C::Sreg: return {Register("ES"), Register("CS"), Register("SS"), Register("DS")};
    case C::SregNoCs: return {Register("ES"), Register("SS"), Register("DS")};
    case C::Es: return {Register("ES")};
    case C::Cs: return {Register("CS")};
    case C::Ss: return {Register("SS")};
    case C::Ds: return {Register("DS")};
    case C::Rm8: return Join(Registers(Reg8Names), MemorySamples("byte", false));
    case C::Rm16: return Join(Registers(Reg16Names), MemorySamples("word", false));
    case C::M8: return MemorySamples("byte", false);
    case C::M16: return MemorySamples("word", false);
    case C::Moffs8: return MemorySamples("byte", true);
    case C::Moffs16: return MemorySamples("word", true);
    case C::Mem: return MemorySamples("", false);
    case C::RegOrMem:
      return Join(Join(Registers(Reg16Names), Registers(Reg8Names)), MemorySamples("", false));
    case C::MemFar: return MemorySamples("far", false);
    case C::Rm16Near: {
      std::vector<Sample> v = Join(Registers(Reg16Names), MemorySamples("word", false));
      Sample nearAx = Register("AX");
      nearAx.Ours = "NEAR AX";
      v.push_back(nearAx);
      Sample nearMemory = MemorySamples("word", false)[3];
      nearMemory.Ours = "NEAR " + nearMemory.Ours;
      v.push_back(nearMemory);
      return v;
    }
    case C::Imm8:
      return {Immediate(0),
              Immediate(1),
              Immediate(0x7F),
              Immediate(0x80),
              Immediate(0xFF),
              Immediate(0xFF80, "-80"),
              Immediate(0xFFFF, "-1"),
              Immediate(0x41, "'A'"),
              Immediate(6, "2*3")};
    case C::Simm8:
      return {Immediate(0), Immediate(0x7F), Immediate(0xFF80), Immediate(0xFFFF, "-1"),
              Immediate(0x10)};
    case C::Imm16:
      return {Immediate(0),
              Immediate(0x7F),
              Immediate(0x80),
              Immediate(0xFF),
              Immediate(0x100),
              Immediate(0x1234),
              Immediate(0x7FFF),
              Immediate(0x8000),
              Immediate(0xFF7F),
              Immediate(0xFF80),
              Immediate(0xFFFF),
              Immediate(0x4241, "'AB'"),
              Immediate(0x0100, "8080*2")};
    case C::U8:
      return {Immediate(0), Immediate(1), Immediate(0x7F), Immediate(0x80), Immediate(0xFF)};
    case C::One: return {Immediate(1), Immediate(1, "01")};
    case C::Three: return {Immediate(3)};
    case C::Esc6: {
      std::vector<Sample> v;
      for (unsigned n = 0; n < 0x40; ++n) v.push_back(Immediate(static_cast<std::uint16_t>(n)));
      return v;
    }
    case C::Rel8: {
      // The edges of short reach: -80h and +7Fh from the end of the instruction.
      std::vector<Sample> v;
      for (int d : {0, 0x7F, -0x80, 0x10, -0x10, -2}) {
        v.push_back(Target(branchLength + d));
        v.push_back(Target(branchLength + d, "SHORT"));
      }
      return v;
    }
    case C::Rel16: {
      std::vector<Sample> v;
      // Just out of short reach, for JMP these take the near form.
      for (int d : {0x80, -0x81, 0x100, -0x100}) v.push_back(Target(branchLength + d));
      for (unsigned t : {0x0000u, 0x1234u, 0x8080u, 0xFFFFu}) {
        v.push_back(AbsoluteTarget(static_cast<std::uint16_t>(t)));
      }
      for (int d : {0, 0x7F, -0x80}) v.push_back(Target(3 + d, "NEAR"));
      v.push_back(AbsoluteTarget(0xC000, "NEAR"));
      return v;
    }
    case C::FarPtr: {
      Sample a, b, far;
      a.Kind = b.Kind = far.Kind = SampleKind::Other;
      a.Ours = "1234:5678", a.Nasm = "0x1234:0x5678";
      b.Ours = "0:FFFF", b.Nasm = "0x0:0xFFFF";
      far.Ours = "FAR F000:E05B", far.Nasm = "0xF000:0xE05B";
      return {a, b, far};
    }
    case C::None: break;
  }
  return {};
}

// ---- NASM's spelling of what has none ----------------------------------------

// ESC n,memory as the coprocessor instruction with that opcode and reg field.
struct Coprocessor {
  const char* Mnemonic;  // nullptr: no instruction has this encoding
  const char* Size;
};

const Coprocessor EscMemory[0x40] = {
    {"fadd", "dword"},  {"fmul", "dword"},   {"fcom", "dword"},  {"fcomp", "dword"},
    {"fsub", "dword"},  {"fsubr", "dword"},  {"fdiv", "dword"},  {"fdivr", "dword"},
    {"fld", "dword"},   {nullptr, ""},       {"fst", "dword"},   {"fstp", "dword"},
    {"fldenv", ""},     {"fldcw", "word"},   {"fnstenv", ""},    {"fnstcw", "word"},
    {"fiadd", "dword"}, {"fimul", "dword"},  {"ficom", "dword"}, {"ficomp", "dword"},
    {"fisub", "dword"}, {"fisubr", "dword"}, {"fidiv", "dword"}, {"fidivr", "dword"},
    {"fild", "dword"},  {"fisttp", "dword"}, {"fist", "dword"},  {"fistp", "dword"},
    {nullptr, ""},      {"fld", "tword"},    {nullptr, ""},      {"fstp", "tword"},
    {"fadd", "qword"},  {"fmul", "qword"},   {"fcom", "qword"},  {"fcomp", "qword"},
    {"fsub", "qword"},  {"fsubr", "qword"},  {"fdiv", "qword"},  {"fdivr", "qword"},
    {"fld", "qword"},   {"fisttp", "qword"}, {"fst", "qword"},   {"fstp", "qword"},
    {"frstor", ""},     {nullptr, ""},       {"fnsave", ""},     {"fnstsw", "word"},
    {"fiadd", "word"},  {"fimul", "word"},   {"ficom", "word"},  {"ficomp", "word"},
    {"fisub", "word"},  {"fisubr", "word"},  {"fidiv", "word"},  {"fidivr", "word"},
    {"fild", "word"},   {"fisttp", "word"},  {"fist", "word"},   {"fistp", "word"},
    {"fbld", ""},       {"fild", "qword"},   {"fbstp", ""},      {"fistp", "qword"},
};

// ESC n,register for the numbers whose register form NASM can spell: "%" is st(i).
std::string EscRegister(unsigned n, unsigned i) {
  static const std::pair<unsigned, const char*> forms[] = {
      // The one-operand forms: NASM takes "fadd st0,st0" as DC C0.
      {0x00, "fadd %"}, {0x01, "fmul %"},  {0x02, "fcom %"},      {0x03, "fcomp %"},
      {0x04, "fsub %"}, {0x05, "fsubr %"}, {0x06, "fdiv %"},      {0x07, "fdivr %"},
      {0x08, "fld %"},  {0x09, "fxch %"},  {0x20, "fadd %,st0"},  {0x28, "ffree %"},
      {0x2A, "fst %"},  {0x2B, "fstp %"},  {0x30, "faddp %,st0"}, {0x31, "fmulp %,st0"},
  };
  for (const auto& [number, text] : forms) {
    if (number != n) continue;
    std::string s = text;
    s.replace(s.find('%'), 1, "st" + std::to_string(i));
    return s;
  }
  return "";
}

int RegisterNumber(const std::string& name) {
  for (int i = 0; i < 8; ++i) {
    if (name == Reg8Names[i] || name == Reg16Names[i]) return i;
  }
  return -1;
}

// ---- Cases -----------------------------------------------------------------

struct DiffCase {
  std::string Ours;  // "{T}" stands for the branch target
  std::string Nasm;
  std::uint8_t Warning = NoWarning;
  bool HasTarget = false;
  bool AbsoluteTarget = false;
  int TargetFromStart = 0;
  std::uint16_t Target = 0;
};

bool GivesSize(OperandClass c) {
  return c == C::Al || c == C::Ax || c == C::R8 || c == C::R16 || c == C::Sreg || c == C::SregNoCs;
}

// The size rule, stated here by the classes of the row: a
// register beside the memory operand gives its size, PUSH/POP/JMP/CALL are
// word operations; otherwise byte is assumed for a data immediate of 00-FF,
// word for anything else.
void DecideSize(const Form& f, std::vector<Sample>& ops, DiffCase& c) {
  for (std::size_t k = 0; k < ops.size(); ++k) {
    Sample& m = ops[k];
    if (m.Kind != SampleKind::Memory) continue;
    std::string size = m.NasmSize;
    if (m.Unsized) {
      bool given = f.Mnemonic == "PUSH" || f.Mnemonic == "POP" || f.Mnemonic == "JMP" ||
                   f.Mnemonic == "CALL";
      bool byteData = false;
      for (std::size_t j = 0; j < ops.size(); ++j) {
        if (j == k) continue;
        given = given || GivesSize(f.Operands[j]);
        byteData = byteData || (ops[j].Kind == SampleKind::Immediate &&
                                IsDataImmediate(f.Operands[j]) && ops[j].Value <= 0xFF);
      }
      if (!given) {
        size = byteData ? "byte" : "word";
        c.Warning = byteData ? ByteAssumed : WordAssumed;
      }
    }
    if (!size.empty()) m.Nasm = size + " " + m.Nasm;
  }
}

// The NASM statement for one row and operand samples; empty when NASM has no spelling.
std::string NasmStatement(const Form& f, const std::string& name, const std::vector<Sample>& ops) {
  if (f.Mnemonic == "INT" && f.Operands[0] == C::Three) return "int3";
  if (f.Mnemonic == "XLAT") return "xlatb";
  if (f.Mnemonic == "ESC") {
    unsigned n = ops[0].Value;
    if (ops[1].Kind == SampleKind::Register) {
      return EscRegister(n, static_cast<unsigned>(RegisterNumber(ops[1].Ours)));
    }
    const Coprocessor& x = EscMemory[n];
    if (x.Mnemonic == nullptr) return "";
    std::string size = x.Size;
    return std::string(x.Mnemonic) + " " + (size.empty() ? "" : size + " ") + ops[1].Nasm;
  }
  std::string s = Lower(name);
  for (std::size_t k = 0; k < ops.size(); ++k) {
    s += k == 0 ? " " : ",";
    std::string text = ops[k].Nasm;
    if (text.rfind("near ", 0) == 0 && f.Operands[k] == C::Rm16Near) text = text.substr(5);
    if (text.rfind("short ", 0) == 0 &&
        (f.Mnemonic.substr(0, 4) == "LOOP" || f.Mnemonic == "JCXZ")) {
      text = text.substr(6);
    }
    s += text;
    if (ops[k].Kind == SampleKind::Target) s += "{T}";
  }
  return s;
}

DiffCase MakeCase(const Form& f, const std::string& name, std::vector<Sample> ops) {
  DiffCase c;
  DecideSize(f, ops, c);
  c.Nasm = NasmStatement(f, name, ops);
  c.Ours = name;
  for (std::size_t k = 0; k < ops.size(); ++k) {
    c.Ours += (k == 0 ? " " : ",") + ops[k].Ours;
    if (ops[k].Kind == SampleKind::Target) {
      c.Ours += "{T}";
      c.HasTarget = true;
      c.AbsoluteTarget = ops[k].AbsoluteTarget;
      c.TargetFromStart = ops[k].TargetFromStart;
      c.Target = ops[k].Value;
    }
  }
  return c;
}

std::vector<std::string> NamesOf(std::string_view mnemonic) {
  std::vector<std::string> names;
  const MnemonicEntry* canonical = FindMnemonic(mnemonic);
  for (const MnemonicEntry& m : AllMnemonics()) {
    if (m.First == canonical->First) names.emplace_back(m.Name);
  }
  return names;
}

// Every row with samples of each of its operands: the full product when it is
// small, otherwise every sample of each operand at least once.
std::vector<DiffCase> GenerateFormCases() {
  std::vector<DiffCase> cases;
  for (const Form& f : AllForms()) {
    int branchLength = f.Tail == Trailer::Rel8 ? 2 : 3;
    std::vector<std::vector<Sample>> samples;
    for (int k = 0; k < f.OperandCount; ++k) {
      samples.push_back(SamplesFor(f.Operands[k], branchLength));
    }
    std::vector<std::string> names = NamesOf(f.Mnemonic);
    for (std::size_t a = 0; a < names.size(); ++a) {
      // Aliases get a few cases each; the name the row is written with gets all.
      std::size_t limit = names[a] == f.Mnemonic ? SIZE_MAX : 3;
      std::vector<std::vector<Sample>> combos;
      if (f.OperandCount == 0) {
        combos.push_back({});
      } else if (f.OperandCount == 1) {
        for (const Sample& s : samples[0]) combos.push_back({s});
      } else if (samples[0].size() * samples[1].size() <= 600) {
        for (const Sample& x : samples[0]) {
          for (const Sample& y : samples[1]) combos.push_back({x, y});
        }
      } else {
        std::size_t n = std::max(samples[0].size(), samples[1].size());
        for (std::size_t i = 0; i < n; ++i) {
          combos.push_back(
              {samples[0][i % samples[0].size()], samples[1][(i * 7 + i / 8) % samples[1].size()]});
        }
      }
      for (std::size_t i = 0; i < combos.size() && i < limit; ++i) {
        DiffCase c = MakeCase(f, names[a], combos[i]);
        if (!c.Nasm.empty()) cases.push_back(std::move(c));
      }
    }
  }
  return cases;
}

// Prefixes, in NASM's order: REP or LOCK first, then a segment prefix.
std::vector<DiffCase> GeneratePrefixCases() {
  std::vector<DiffCase> cases;
  const char* const alone[][2] = {{"REP", "rep"}, {"REPNE", "repne"}, {"LOCK", "lock"},
                                  {"ES:", "es"},  {"CS:", "cs"},      {"SS:", "ss"},
                                  {"DS:", "ds"}};
  for (const auto& p : alone) cases.push_back({p[0], p[1]});
  const char* const reps[][2] = {{"REP", "rep"},     {"REPE", "repe"},   {"REPZ", "repz"},
                                 {"REPNE", "repne"}, {"REPNZ", "repnz"}, {"LOCK", "lock"}};
  const char* const strings[] = {"MOVSB", "MOVSW", "CMPSB", "CMPSW", "STOSB",
                                 "STOSW", "LODSB", "LODSW", "SCASB", "SCASW"};
  for (const auto& r : reps) {
    for (const char* s : strings) {
      cases.push_back({std::string(r[0]) + " " + s, std::string(r[1]) + " " + Lower(s)});
      for (int seg = 0; seg < 4; ++seg) {
        cases.push_back({std::string(r[0]) + " " + SregNames[seg] + ": " + s,
                         std::string(r[1]) + " " + Lower(SregNames[seg]) + " " + Lower(s)});
      }
    }
  }
  for (int seg = 0; seg < 4; ++seg) {
    cases.push_back({std::string(SregNames[seg]) + ": MOVSW", Lower(SregNames[seg]) + " movsw"});
    cases.push_back({std::string(SregNames[seg]) + ":XLAT", Lower(SregNames[seg]) + " xlatb"});
    cases.push_back({"LOCK " + std::string(SregNames[seg]) + ": INC W[BX]",
                     "lock " + Lower(SregNames[seg]) + " inc word [bx]"});
    cases.push_back({"LOCK ADD " + std::string(SregNames[seg]) + ":[BX+SI+1234],AX",
                     "lock add [" + Lower(SregNames[seg]) + ":bx+si+0x1234],ax"});
  }
  cases.push_back({"LOCK XCHG [BX],AX", "lock xchg [bx],ax"});
  cases.push_back({"LOCK DEC BYTE PTR ES:[1234]", "lock dec byte [es:0x1234]"});
  return cases;
}

// ---- Running NASM ----------------------------------------------------------

bool NasmInstalled() { return std::system("command -v nasm > /dev/null 2>&1") == 0; }

constexpr std::uint16_t Origin = 0x0100;
constexpr int Slot = 16;             // every case starts at a slot of its own
constexpr std::size_t Batch = 3000;  // slots and length table stay below 10000h

std::uint16_t LocationOf(std::size_t slot) {
  return static_cast<std::uint16_t>(Origin + Slot * slot);
}

std::uint16_t TargetOf(const DiffCase& c, std::uint16_t location) {
  return c.AbsoluteTarget ? c.Target : static_cast<std::uint16_t>(location + c.TargetFromStart);
}

std::string Substitute(std::string text, const std::string& target) {
  std::size_t at = text.find("{T}");
  if (at != std::string::npos) text.replace(at, 3, target);
  return text;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Assembles the cases in one NASM run; each case's bytes, or a failure message.
struct NasmBatch {
  std::vector<std::string> Bytes;
  std::string Failure;
};

NasmBatch RunNasm(const std::vector<DiffCase>& cases, std::size_t first, std::size_t count,
                  const fs::path& folder) {
  std::ostringstream source;
  source << "bits 16\norg 0x" << Hex(Origin) << "\n";
  for (std::size_t i = 0; i < count; ++i) {
    const DiffCase& c = cases[first + i];
    std::string target;
    if (c.HasTarget) {
      int fromOrigin = TargetOf(c, LocationOf(i)) - Origin;
      target = fromOrigin < 0 ? "$$-0x" + Hex(static_cast<unsigned>(-fromOrigin))
                              : "$$+0x" + Hex(static_cast<unsigned>(fromOrigin));
    }
    source << "c" << i << ": " << Substitute(c.Nasm, target) << "\nc" << i << "e:\nalign " << Slot
           << ", db 0xF1\n";
  }
  for (std::size_t i = 0; i < count; ++i) source << "db c" << i << "e-c" << i << "\n";
  fs::path asmFile = folder / "cases.asm", binFile = folder / "cases.bin",
           errFile = folder / "nasm.err";
  std::ofstream(asmFile) << source.str();
  std::string command = "nasm -f bin -w-all -o '" + binFile.string() + "' '" + asmFile.string() +
                        "' 2> '" + errFile.string() + "'";
  NasmBatch batch;
  if (std::system(command.c_str()) != 0) {
    batch.Failure = "nasm failed:\n" + ReadFile(errFile).substr(0, 4000);
    return batch;
  }
  std::string image = ReadFile(binFile);
  if (image.size() != count * Slot + count) {
    batch.Failure = "unexpected size of NASM's output: " + std::to_string(image.size());
    return batch;
  }
  for (std::size_t i = 0; i < count; ++i) {
    auto length = static_cast<unsigned char>(image[count * Slot + i]);
    batch.Bytes.push_back(
        testing::HexBytes(reinterpret_cast<const std::uint8_t*>(image.data()) + i * Slot,
                          std::min<std::size_t>(length, Slot)));
  }
  return batch;
}

class EncoderNasm : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!NasmInstalled()) {
      GTEST_SKIP() << "nasm is not installed (Debian package nasm): no differential test";
    }
    Folder = fs::temp_directory_path() / ("asm88-encoder-nasm-" + std::to_string(::getpid()));
    fs::create_directories(Folder);
  }
  void TearDown() override {
    std::error_code ignored;
    if (!Folder.empty() && std::getenv("ASM88_KEEP_NASM") == nullptr) {
      fs::remove_all(Folder, ignored);
    }
  }

  // Compares every case; returns the forms of the table our encoder used.
  std::set<int> Compare(const std::vector<DiffCase>& cases) {
    std::set<int> used;
    int mismatches = 0;
    for (std::size_t first = 0; first < cases.size(); first += Batch) {
      std::size_t count = std::min(Batch, cases.size() - first);
      NasmBatch nasm = RunNasm(cases, first, count, Folder);
      if (!nasm.Failure.empty()) {
        ADD_FAILURE() << nasm.Failure;
        return used;
      }
      for (std::size_t i = 0; i < count; ++i) {
        const DiffCase& c = cases[first + i];
        std::uint16_t location = LocationOf(i);
        std::string ours = Substitute(c.Ours, Hex(TargetOf(c, location)));
        EXPECT_LE(ours.size(), 80u) << ours;
        Encoding e = EncodeStatement(ours, location);
        used.insert(e.FormIndex);
        std::string ourBytes = testing::HexBytes(e);
        bool same = e.Result.ErrorCode == NoError && e.Result.WarningCode == c.Warning &&
                    ourBytes == nasm.Bytes[i];
        if (!same && ++mismatches <= 40) {
          ADD_FAILURE() << "at " << Hex(location) << ": " << ours << " -> [" << ourBytes
                        << "] error " << int{e.Result.ErrorCode} << " warning "
                        << int{e.Result.WarningCode} << " (expected " << int{c.Warning}
                        << ")\n  nasm: " << Substitute(c.Nasm, "t") << " -> [" << nasm.Bytes[i]
                        << "]";
        }
      }
    }
    EXPECT_EQ(mismatches, 0) << "statements that differ from NASM, of " << cases.size();
    return used;
  }

  fs::path Folder;
};

TEST_F(EncoderNasm, EveryFormAgreesWithNasm) {
  std::vector<DiffCase> cases = GenerateFormCases();
  std::set<int> used = Compare(cases);
  if (HasFailure()) return;
  // The differential test reaches every row of the table.
  std::span<const Form> forms = AllForms();
  for (std::size_t i = 0; i < forms.size(); ++i) {
    if (used.count(static_cast<int>(i)) == 0) {
      ADD_FAILURE() << "no case encodes the form " << forms[i].Mnemonic << " "
                    << ClassName(forms[i].Operands[0]) << "," << ClassName(forms[i].Operands[1]);
    }
  }
}

TEST_F(EncoderNasm, PrefixesAgreeWithNasm) { Compare(GeneratePrefixCases()); }

// A quoted character is the byte written, whatever its case, and a constant ends only at the
// quote that opened it. (A doubled quote inside a constant, '''' for 27h, is ours alone: NASM
// refuses it.)
TEST_F(EncoderNasm, CharacterConstantsAgreeWithNasm) {
  Compare({
      {"MOV AL,'a'", "mov al,'a'"},
      {"MOV AX,\"ab\"", "mov ax,\"ab\""},
      {"MOV AX,'aB'", "mov ax,'aB'"},
      {"CMP AL,'z'", "cmp al,'z'"},
      {"MOV AL,'\"'", "mov al,'\"'"},
      {"MOV AL,\"'\"", "mov al,\"'\""},
      {"MOV AX,'\"a'", "mov ax,'\"a'"},
      {"MOV AX,\"';\"", "mov ax,\"';\""},
      {"ADD AL,'a'-'A'", "add al,'a'-'A'"},
      {"MOV BYTE PTR [BX+'a'],'b'", "mov byte [bx+'a'],'b'"},
  });
}

}  // namespace
}  // namespace asm88::encoder
