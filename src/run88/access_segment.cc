#include "run88/access_segment.h"

#include <capstone/capstone.h>

#include "run88/machine.h"

namespace asm88::run88 {

namespace {

std::optional<Register> Of16(unsigned reg) {
  switch (reg) {
    case X86_REG_AX: return Register::AX;
    case X86_REG_BX: return Register::BX;
    case X86_REG_CX: return Register::CX;
    case X86_REG_DX: return Register::DX;
    case X86_REG_SI: return Register::SI;
    case X86_REG_DI: return Register::DI;
    case X86_REG_BP: return Register::BP;
    case X86_REG_SP: return Register::SP;
    case X86_REG_ES: return Register::ES;
    case X86_REG_CS: return Register::CS;
    case X86_REG_SS: return Register::SS;
    case X86_REG_DS: return Register::DS;
    default: return std::nullopt;
  }
}

// What reads a far pointer, or a pair of words: the segment word comes after the offset.
bool ReadsAPair(unsigned id) {
  switch (id) {
    case X86_INS_LDS:
    case X86_INS_LES:
    case X86_INS_LSS:
    case X86_INS_LFS:
    case X86_INS_LGS:
    case X86_INS_LCALL:
    case X86_INS_LJMP:
    case X86_INS_BOUND: return true;
    default: return false;
  }
}

bool Names(const std::uint16_t* regs, std::uint8_t count, unsigned reg) {
  for (std::uint8_t i = 0; i < count; ++i) {
    if (regs[i] == reg) return true;
  }
  return false;
}

}  // namespace

AccessSegment::AccessSegment() {
  csh handle = 0;
  if (cs_open(CS_ARCH_X86, CS_MODE_16, &handle) != CS_ERR_OK) return;
  cs_option(handle, CS_OPT_DETAIL, CS_OPT_ON);
  Disassembler = handle;
}

AccessSegment::~AccessSegment() {
  if (Disassembler != 0) {
    csh handle = Disassembler;
    cs_close(&handle);
  }
}

std::optional<std::uint16_t> AccessSegment::Of(const Machine& cpu,
                                               std::span<const std::uint8_t> bytes,
                                               std::uint32_t linear) const {
  cs_insn* instruction = nullptr;
  if (Disassembler == 0 ||
      cs_disasm(Disassembler, bytes.data(), bytes.size(), 0, 1, &instruction) != 1) {
    return std::nullopt;
  }
  const cs_detail& detail = *instruction->detail;
  const cs_x86& x86 = detail.x86;
  const auto value = [&cpu](unsigned reg) -> std::optional<std::uint16_t> {
    if (reg == X86_REG_INVALID) return std::uint16_t{0};
    const std::optional<Register> r = Of16(reg);
    if (!r) return std::nullopt;
    return cpu.Get(*r);
  };
  std::optional<std::uint16_t> found;
  bool known = x86.addr_size == 2;
  for (std::uint8_t i = 0; known && !found && i < x86.op_count; ++i) {
    const cs_x86_op& op = x86.operands[i];
    if (op.type != X86_OP_MEM) continue;
    unsigned segment = op.mem.segment;
    if (segment == X86_REG_INVALID) {
      segment = op.mem.base == X86_REG_BP || op.mem.base == X86_REG_SP ? X86_REG_SS : X86_REG_DS;
    }
    const std::optional<std::uint16_t> base = value(op.mem.base);
    const std::optional<std::uint16_t> index = value(op.mem.index);
    const std::optional<std::uint16_t> segmentValue = value(segment);
    if (!base || !index || !segmentValue) {
      known = false;
      break;
    }
    const auto offset =
        static_cast<std::uint16_t>(*base + *index * op.mem.scale + static_cast<int>(op.mem.disp));
    const std::uint32_t start = (std::uint32_t{*segmentValue} << 4) + offset;
    std::uint32_t size = op.size > 1 ? op.size : 1;
    if (ReadsAPair(instruction->id) && size < 4) size = 4;
    if (linear - start < size) found = *segmentValue;
  }
  if (known && !found &&
      (Names(detail.regs_read, detail.regs_read_count, X86_REG_SP) ||
       Names(detail.regs_write, detail.regs_write_count, X86_REG_SP) ||
       Names(detail.regs_read, detail.regs_read_count, X86_REG_ESP) ||
       Names(detail.regs_write, detail.regs_write_count, X86_REG_ESP))) {
    found = cpu.Get(Register::SS);
  }
  cs_free(instruction, 1);
  return found;
}

}  // namespace asm88::run88
