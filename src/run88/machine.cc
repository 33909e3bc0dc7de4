#include "run88/machine.h"

#include <unicorn/unicorn.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace asm88::run88 {

namespace {

// An 8088 wraps FFFF:0010 and above to the bottom of memory; the emulated CPU reaches past
// 1 MB, so the 64 KB above it show the 64 KB at 0.
constexpr std::uint32_t WrapSize = 0x10000;
constexpr std::uint32_t PageSize = 0x1000;
// How many instructions between two checks of the outside world.
constexpr std::uint64_t CheckEvery = 0x4000;

constexpr std::array<int, RegisterCount> UnicornRegisters = {
    UC_X86_REG_AX, UC_X86_REG_BX, UC_X86_REG_CX, UC_X86_REG_DX,   UC_X86_REG_SI,
    UC_X86_REG_DI, UC_X86_REG_BP, UC_X86_REG_SP, UC_X86_REG_CS,   UC_X86_REG_DS,
    UC_X86_REG_ES, UC_X86_REG_SS, UC_X86_REG_IP, UC_X86_REG_FLAGS};

constexpr std::array<const char*, RegisterCount> RegisterNames = {
    "AX", "BX", "CX", "DX", "SI", "DI", "BP", "SP", "CS", "DS", "ES", "SS", "IP", "FLAGS"};

constexpr std::uint8_t HaltOpcode = 0xF4;

}  // namespace

const char* RegisterName(Register r) { return RegisterNames[static_cast<int>(r)]; }

std::string Hex(unsigned value, int digits) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%0*X", digits, value);
  return text.data();
}

std::string Where(Location at, std::uint16_t programSegment) {
  if (at.Segment == programSegment) return Hex(at.Offset, 4);
  return Hex(at.Segment, 4) + ":" + Hex(at.Offset, 4);
}

void Machine::FreeRam::operator()(std::uint8_t* ram) const { std::free(ram); }

Machine::Machine() : Ram(static_cast<std::uint8_t*>(std::aligned_alloc(PageSize, MemorySize))) {
  if (!Ram) throw std::runtime_error("no memory for the emulated PC");
  std::fill_n(Ram.get(), MemorySize, std::uint8_t{0});
  if (uc_open(UC_ARCH_X86, UC_MODE_16, &Cpu) != UC_ERR_OK) {
    Cpu = nullptr;
    throw std::runtime_error("the CPU emulator cannot be opened");
  }
  if (uc_mem_map_ptr(Cpu, 0, MemorySize, UC_PROT_ALL, Ram.get()) != UC_ERR_OK ||
      uc_mem_map_ptr(Cpu, MemorySize, WrapSize, UC_PROT_ALL, Ram.get()) != UC_ERR_OK) {
    throw std::runtime_error("the emulated memory cannot be mapped");
  }
  uc_hook hook{};
  bool hooked =
      uc_hook_add(Cpu, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Machine::OnCode), this, 1,
                  0) == UC_ERR_OK &&
      uc_hook_add(Cpu, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&Machine::OnInterrupt), this, 1,
                  0) == UC_ERR_OK &&
      uc_hook_add(Cpu, &hook, UC_HOOK_INSN_INVALID, reinterpret_cast<void*>(&Machine::OnInvalid),
                  this, 1, 0) == UC_ERR_OK;
  if (!hooked) throw std::runtime_error("the CPU emulator's hooks cannot be set");
}

Machine::~Machine() {
  if (Cpu != nullptr) uc_close(Cpu);
}

void Machine::SetCodeAreas(std::uint32_t low, std::uint32_t high, std::uint32_t romLow,
                           std::uint32_t romHigh) {
  CodeLow = low;
  CodeSpan = high - low;
  RomLow = romLow;
  RomSpan = romHigh - romLow;
}

std::uint16_t Machine::Get(Register r) const {
  std::uint16_t value = 0;
  uc_reg_read(Cpu, UnicornRegisters[static_cast<int>(r)], &value);
  return value;
}

void Machine::Set(Register r, std::uint16_t value) {
  uc_reg_write(Cpu, UnicornRegisters[static_cast<int>(r)], &value);
}

void Machine::SetLow(Register r, std::uint8_t value) {
  Set(r, static_cast<std::uint16_t>((Get(r) & 0xFF00) | value));
}

void Machine::SetHigh(Register r, std::uint8_t value) {
  Set(r, static_cast<std::uint16_t>((Get(r) & 0x00FF) | (value << 8)));
}

void Machine::SetFlag(std::uint16_t bit, bool on) {
  std::uint16_t flags = Get(Register::Flags);
  Set(Register::Flags, static_cast<std::uint16_t>(on ? flags | bit : flags & ~bit));
}

std::uint16_t Machine::Word(std::uint32_t linear) const {
  return static_cast<std::uint16_t>(Byte(linear) | (Byte(linear + 1) << 8));
}

std::uint16_t Machine::Word(std::uint16_t segment, std::uint16_t offset) const {
  return static_cast<std::uint16_t>(Byte(segment, offset) |
                                    (Byte(segment, static_cast<std::uint16_t>(offset + 1)) << 8));
}

void Machine::Read(std::uint32_t linear, std::span<std::uint8_t> bytes) const {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = Byte(linear + static_cast<std::uint32_t>(i));
}

void Machine::Write(std::uint32_t linear, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    linear &= MemorySize - 1;
    std::size_t part = std::min<std::size_t>(bytes.size(), MemorySize - linear);
    uc_mem_write(Cpu, linear, bytes.data(), part);
    bytes = bytes.subspan(part);
    linear += static_cast<std::uint32_t>(part);
  }
}

void Machine::WriteByte(std::uint32_t linear, std::uint8_t value) {
  Write(linear, std::span<const std::uint8_t>(&value, 1));
}

void Machine::WriteWord(std::uint32_t linear, std::uint16_t value) {
  const std::array<std::uint8_t, 2> bytes = {static_cast<std::uint8_t>(value),
                                             static_cast<std::uint8_t>(value >> 8)};
  Write(linear, bytes);
}

void Machine::WriteWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value) {
  WriteByte(Linear(segment, offset), static_cast<std::uint8_t>(value));
  WriteByte(Linear(segment, static_cast<std::uint16_t>(offset + 1)),
            static_cast<std::uint8_t>(value >> 8));
}

void Machine::Push(std::uint16_t value) {
  const auto sp = static_cast<std::uint16_t>(Get(Register::SP) - 2);
  Set(Register::SP, sp);
  WriteWord(Get(Register::SS), sp, value);
}

std::uint16_t Machine::Pop() {
  const std::uint16_t sp = Get(Register::SP);
  const std::uint16_t value = Word(Get(Register::SS), sp);
  Set(Register::SP, static_cast<std::uint16_t>(sp + 2));
  return value;
}

RunEnd Machine::Run() {
  while (!Finished) {
    const std::uint32_t start = Linear(Get(Register::CS), Get(Register::IP));
    const uc_err error = uc_emu_start(Cpu, start, ~std::uint64_t{0}, 0, 0);
    if (Finished) break;
    if (error != UC_ERR_OK) {
      Fail(std::string("the processor stopped: ") + uc_strerror(error), Current());
      break;
    }
    // The emulator returns by itself after a HLT.
    const Location at{Get(Register::CS), static_cast<std::uint16_t>(Get(Register::IP) - 1)};
    if (Byte(at.Segment, at.Offset) != HaltOpcode) {
      Fail("the processor stopped", at);
    } else if (!Flag(InterruptFlag)) {
      Fail("a halt with interrupts off", at);
    } else if (Client != nullptr) {
      Client->Halted();
    }
  }
  return Outcome;
}

void Machine::End(RunEnd end) {
  if (Finished) return;
  Finished = true;
  Outcome = std::move(end);
  uc_emu_stop(Cpu);
}

void Machine::Fail(std::string what, Location at) { End(RunEnd::Failure(std::move(what), at)); }

Location Machine::LocationOf(std::uint32_t linear) const {
  for (std::uint16_t segment : {Get(Register::CS), Home}) {
    const std::uint32_t offset = (linear - (std::uint32_t{segment} << 4)) & (MemorySize - 1);
    if (offset < 0x10000) return Location{segment, static_cast<std::uint16_t>(offset)};
  }
  return Location{static_cast<std::uint16_t>(linear >> 4), static_cast<std::uint16_t>(linear & 15)};
}

Location Machine::Current() const { return LocationOf(Last); }

void Machine::OnCode(uc_struct*, std::uint64_t address, std::uint32_t, void* self) {
  auto& machine = *static_cast<Machine*>(self);
  if (machine.Finished) return;
  const auto linear = static_cast<std::uint32_t>(address);
  if (linear - machine.CodeLow >= machine.CodeSpan && linear - machine.RomLow >= machine.RomSpan) {
    machine.LeftCodeArea(linear);
    return;
  }
  if (machine.Count == machine.Limit) {
    machine.Last = linear;
    machine.Fail("the limit of " + std::to_string(machine.Limit) + " instructions is reached",
                 machine.Current());
    return;
  }
  ++machine.Count;
  machine.Last = linear;
  if (machine.Client == nullptr) return;
  if (machine.Tracing) machine.Client->Instruction(linear);
  if (machine.Count % CheckEvery == 0) machine.Client->Check();
}

void Machine::LeftCodeArea(std::uint32_t address) {
  (void)address;
  const Location to{Get(Register::CS), Get(Register::IP)};
  // The instruction that went there is the one to blame.
  Fail("execution left the program's memory for " + Hex(to.Segment, 4) + ":" + Hex(to.Offset, 4),
       LocationOf(Last));
}

void Machine::OnInterrupt(uc_struct*, std::uint32_t number, void* self) {
  auto& machine = *static_cast<Machine*>(self);
  if (machine.Finished || machine.Client == nullptr) return;
  machine.Client->Interrupt(static_cast<int>(number));
}

bool Machine::OnInvalid(uc_struct*, void* self) {
  auto& machine = *static_cast<Machine*>(self);
  const Location at{machine.Get(Register::CS), machine.Get(Register::IP)};
  machine.Last = Linear(at.Segment, at.Offset);
  std::string bytes;
  for (int i = 0; i < 2; ++i) {
    if (i > 0) bytes += ' ';
    bytes += Hex(machine.Byte(at.Segment, static_cast<std::uint16_t>(at.Offset + i)), 2);
  }
  machine.Fail("an invalid opcode (" + bytes + ")", at);
  return false;
}

}  // namespace asm88::run88
