#include "run88/tracer.h"

#include <capstone/capstone.h>

#include "run88/pc_layout.h"

namespace asm88::run88 {

namespace {

constexpr std::size_t SendAt = 64 * 1024;
constexpr std::size_t InstructionMax = 15;
constexpr std::size_t BytesWidth = 12;
constexpr std::size_t TextWidth = 30;
constexpr std::size_t ChangesWidth = 40;

struct FlagName {
  std::uint16_t Bit;
  const char* Name;
};
constexpr std::array<FlagName, 9> FlagNames = {{{OverflowFlag, "OF"},
                                                {DirectionFlag, "DF"},
                                                {InterruptFlag, "IF"},
                                                {TrapFlag, "TF"},
                                                {SignFlag, "SF"},
                                                {ZeroFlag, "ZF"},
                                                {AuxiliaryFlag, "AF"},
                                                {ParityFlag, "PF"},
                                                {CarryFlag, "CF"}}};

void PadTo(std::string& text, std::size_t width) {
  text.append(text.size() < width ? width - text.size() : 1, ' ');
}

// A string instruction behind REP or REPNE, which runs once for each repetition.
bool Repeats(const std::uint8_t* bytes, std::size_t size) {
  bool repeated = false;
  std::size_t i = 0;
  for (; i < size; ++i) {
    const std::uint8_t b = bytes[i];
    if (b == 0xF2 || b == 0xF3) {
      repeated = true;
    } else if (b != 0x26 && b != 0x2E && b != 0x36 && b != 0x3E && b != 0xF0) {
      break;
    }
  }
  if (!repeated || i == size) return false;
  const std::uint8_t op = bytes[i];
  return (op >= 0xA4 && op <= 0xA7) || (op >= 0xAA && op <= 0xAF) || (op >= 0x6C && op <= 0x6F);
}

}  // namespace

Tracer::Tracer(Machine& machine, Output& out, const ListingLines* listing)
    : Cpu(machine), Out(out), Listing(listing) {
  csh handle = 0;
  if (cs_open(CS_ARCH_X86, CS_MODE_16, &handle) == CS_ERR_OK) Disassembler = handle;
}

Tracer::~Tracer() {
  if (Disassembler != 0) {
    csh handle = Disassembler;
    cs_close(&handle);
  }
}

Tracer::Registers Tracer::Snapshot() const {
  Registers values{};
  for (int r = 0; r < RegisterCount; ++r) {
    values[static_cast<std::size_t>(r)] = Cpu.Get(static_cast<Register>(r));
  }
  return values;
}

void Tracer::Before(std::uint32_t linear) {
  if (Pending && PendingRepeats && linear == PendingLinear) return;
  if (Pending) Complete();
  const Location at = Cpu.Current();
  std::array<std::uint8_t, InstructionMax> bytes{};
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    bytes[i] = Cpu.Byte(at.Segment, static_cast<std::uint16_t>(at.Offset + i));
  }
  std::size_t size = 1;
  std::string text = "(bad)";
  cs_insn* instruction = nullptr;
  if (Disassembler != 0 &&
      cs_disasm(Disassembler, bytes.data(), bytes.size(), at.Offset, 1, &instruction) == 1) {
    size = instruction->size;
    text = instruction->mnemonic;
    if (instruction->op_str[0] != '\0') text += std::string(" ") + instruction->op_str;
  }
  if (instruction != nullptr) cs_free(instruction, 1);

  Head = Hex(at.Segment, 4) + ":" + Hex(at.Offset, 4) + "  ";
  std::string hex;
  for (std::size_t i = 0; i < size; ++i) hex += Hex(bytes[i], 2);
  PadTo(hex, BytesWidth);
  PadTo(text, TextWidth);
  Head += hex + " " + text;
  Source.clear();
  if (Listing != nullptr && at.Segment == ProgramSegment) {
    if (const std::string* line = Listing->LineAt(at.Offset)) Source = *line;
  }
  PendingRepeats = Repeats(bytes.data(), size);
  PendingLinear = linear;
  Before_ = Snapshot();
  Pending = true;
}

void Tracer::Complete() {
  Pending = false;
  const Registers now = Snapshot();
  std::string changes;
  const auto add = [&changes](const std::string& item) {
    if (!changes.empty()) changes += ' ';
    changes += item;
  };
  for (int r = 0; r < RegisterCount; ++r) {
    const auto reg = static_cast<Register>(r);
    if (reg == Register::IP || reg == Register::Flags) continue;
    if (now[static_cast<std::size_t>(r)] != Before_[static_cast<std::size_t>(r)]) {
      add(std::string(RegisterName(reg)) + "=" + Hex(now[static_cast<std::size_t>(r)], 4));
    }
  }
  const std::uint16_t was = Before_[static_cast<std::size_t>(Register::Flags)];
  const std::uint16_t is = now[static_cast<std::size_t>(Register::Flags)];
  for (const FlagName& flag : FlagNames) {
    if (((was ^ is) & flag.Bit) != 0) add(std::string(flag.Name) + ((is & flag.Bit) ? "=1" : "=0"));
  }
  std::string line = Head + " " + changes;
  if (!Source.empty()) {
    PadTo(line, Head.size() + 1 + ChangesWidth);
    line += "| " + Source;
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  Text += line + "\n";
  if (Text.size() >= SendAt) Send();
}

void Tracer::Note(const std::string& line) { Text += line + "\n"; }

void Tracer::Send() {
  if (Failed == 0 && !Text.empty()) Failed = Out.Write(Text);
  Text.clear();
}

void Tracer::Finish() {
  if (Pending) Complete();
  Send();
}

}  // namespace asm88::run88
