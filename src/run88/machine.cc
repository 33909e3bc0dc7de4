#include "run88/machine.h"

#include <unicorn/unicorn.h>

#include <algorithm>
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
constexpr std::uint32_t SegmentSize = 0x10000;
constexpr std::uint32_t LastSegmentBase = 0xFFFF0;
constexpr std::uint32_t InstructionMax = 15;
// How many instructions between two checks of the outside world.
constexpr std::uint64_t CheckEvery = 0x4000;

constexpr std::array<int, RegisterCount> UnicornRegisters = {
    UC_X86_REG_AX, UC_X86_REG_BX, UC_X86_REG_CX, UC_X86_REG_DX,   UC_X86_REG_SI,
    UC_X86_REG_DI, UC_X86_REG_BP, UC_X86_REG_SP, UC_X86_REG_CS,   UC_X86_REG_DS,
    UC_X86_REG_ES, UC_X86_REG_SS, UC_X86_REG_IP, UC_X86_REG_FLAGS};

constexpr std::array<const char*, RegisterCount> RegisterNames = {
    "AX", "BX", "CX", "DX", "SI", "DI", "BP", "SP", "CS", "DS", "ES", "SS", "IP", "FLAGS"};

constexpr std::uint8_t HaltOpcode = 0xF4;
constexpr std::uint8_t FarReturnPopsOpcode = 0xCA;
constexpr std::uint8_t FarReturnOpcode = 0xCB;
constexpr std::uint8_t OperandSizePrefix = 0x66;

constexpr std::array<std::uint8_t, 11> Prefixes = {0x26, 0x2E, 0x36, 0x3E, 0x64, 0x65,
                                                   0x66, 0x67, 0xF0, 0xF2, 0xF3};

// The first bytes of a far return, and of whatever has prefixes before its opcode.
constexpr std::array<bool, 256> FarReturnStarts = [] {
  std::array<bool, 256> starts{};
  for (std::uint8_t b : Prefixes) starts[b] = true;
  starts[FarReturnPopsOpcode] = true;
  starts[FarReturnOpcode] = true;
  return starts;
}();

bool Prefix(std::uint8_t b) {
  return std::find(Prefixes.begin(), Prefixes.end(), b) != Prefixes.end();
}

// Segments begin and end at paragraphs: only what reaches a paragraph's edge can run past the
// end of its segment: an instruction or a read that begins there (the segment word of a far
// pointer at offset FFFEh) or anything that crosses it.
bool ReachesEdge(std::uint32_t linear, std::uint32_t size) {
  return (((linear - 1) ^ (linear + size - 1)) & ~0xFu) != 0;
}
bool CrossesEdge(std::uint32_t linear, std::uint32_t size) { return (linear & 0xF) + size > 16; }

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
                  this, 1, 0) == UC_ERR_OK &&
      uc_hook_add(Cpu, &hook, UC_HOOK_MEM_READ, reinterpret_cast<void*>(&Machine::OnRead), this, 1,
                  0) == UC_ERR_OK &&
      uc_hook_add(Cpu, &hook, UC_HOOK_MEM_READ_AFTER, reinterpret_cast<void*>(&Machine::OnReadDone),
                  this, 1, 0) == UC_ERR_OK &&
      uc_hook_add(Cpu, &hook, UC_HOOK_MEM_WRITE, reinterpret_cast<void*>(&Machine::OnWrite), this,
                  1, 0) == UC_ERR_OK;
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
    GiveBack();
    Settle();
    if (Finished) break;
    if (Redirected) {
      Redirected = false;
      Stopping = false;
      continue;
    }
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
  Stopping = true;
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

void Machine::OnCode(uc_struct*, std::uint64_t address, std::uint32_t size, void* self) {
  auto& machine = *static_cast<Machine*>(self);
  if (machine.Stopping) return;
  if ((machine.LentCount | machine.HeldCount) != 0) {
    machine.GiveBack();
    machine.Settle();
  }
  const auto linear = static_cast<std::uint32_t>(address);
  // The size is not known for an instruction the emulated CPU cannot decode.
  if (size == 0 || size > InstructionMax) size = 1;
  if (ReachesEdge(linear, size) && machine.PastSegmentEnd(linear, size)) return;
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
  if (machine.Client != nullptr) {
    if (machine.Tracing) machine.Client->Instruction(linear);
    if (machine.Count % CheckEvery == 0) machine.Client->Check();
  }
  if (FarReturnStarts[machine.Ram.get()[linear & (MemorySize - 1)]]) machine.FarReturn(linear);
}

void Machine::FarReturn(std::uint32_t linear) {
  if (Finished) return;
  std::uint32_t at = linear;
  bool wide = false;
  for (std::uint32_t i = 0; i < InstructionMax && Prefix(Byte(at)); ++i, ++at) {
    wide = wide || Byte(at) == OperandSizePrefix;
  }
  const std::uint8_t opcode = Byte(at);
  if (opcode != FarReturnOpcode && opcode != FarReturnPopsOpcode) return;
  // With its hooks on memory, the emulated CPU puts its own linear address into the
  // instruction pointer as it reads the segment word of a far return, after the offset: run88
  // makes the return itself.
  if (wide) {
    Fail("a far return with a 32-bit operand is not provided", Current());
    return;
  }
  const std::uint16_t pops = opcode == FarReturnPopsOpcode ? Word(at + 1) : 0;
  const std::uint16_t ss = Get(Register::SS);
  const std::uint16_t sp = Get(Register::SP);
  const std::uint16_t ip = Word(ss, sp);
  const std::uint16_t cs = Word(ss, static_cast<std::uint16_t>(sp + 2));
  Set(Register::SP, static_cast<std::uint16_t>(sp + 4 + pops));
  Set(Register::CS, cs);
  Set(Register::IP, ip);
  GoOnAtCsIp();
}

void Machine::GoOnAtCsIp() {
  Redirected = true;
  Stopping = true;
  uc_emu_stop(Cpu);
}

bool Machine::PastSegmentEnd(std::uint32_t linear, std::uint32_t size) {
  const std::uint16_t cs = Get(Register::CS);
  const std::uint32_t offset = linear - (std::uint32_t{cs} << 4);
  if (offset >= SegmentSize && offset < 2 * SegmentSize) {
    // Run on past offset FFFFh: the 8088's instruction pointer wraps to the segment's start.
    Set(Register::IP, static_cast<std::uint16_t>(offset));
    GoOnAtCsIp();
    return true;
  }
  if (offset < SegmentSize && offset + size > SegmentSize) {
    // Its bytes would come from both ends of the segment, and the emulated CPU reads on.
    Last = linear;
    Fail("an instruction across the end of its segment is not provided",
         Location{cs, static_cast<std::uint16_t>(offset)});
    return true;
  }
  return false;
}

void Machine::LeftCodeArea(std::uint32_t address) {
  const std::uint16_t cs = Get(Register::CS);
  const Location to{cs, static_cast<std::uint16_t>(address - (std::uint32_t{cs} << 4))};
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

void Machine::OnRead(uc_struct*, int, std::uint64_t address, int size, std::int64_t, void* self) {
  auto& machine = *static_cast<Machine*>(self);
  if (machine.HeldCount != 0) machine.Settle();
  const auto linear = static_cast<std::uint32_t>(address);
  // The parts the emulated CPU splits a read into see the bytes lent to the whole.
  if (size < 2 || machine.LentCount != 0 ||
      !ReachesEdge(linear, static_cast<std::uint32_t>(size))) {
    return;
  }
  machine.Lend(linear, static_cast<std::uint32_t>(size));
}

void Machine::OnReadDone(uc_struct*, int, std::uint64_t address, int size, std::int64_t,
                         void* self) {
  auto& machine = *static_cast<Machine*>(self);
  if (machine.LentCount != 0 && address == machine.LentLinear &&
      static_cast<std::uint32_t>(size) == machine.LentSize) {
    machine.GiveBack();
  }
}

void Machine::OnWrite(uc_struct*, int, std::uint64_t address, int size, std::int64_t, void* self) {
  auto& machine = *static_cast<Machine*>(self);
  if (machine.HeldCount != 0) machine.Settle();
  const auto linear = static_cast<std::uint32_t>(address);
  if (!CrossesEdge(linear, static_cast<std::uint32_t>(size))) return;
  machine.Hold(linear, static_cast<std::uint32_t>(size));
}

std::optional<std::uint32_t> Machine::WrappingEdge(std::uint32_t linear) {
  // The paragraph edge the access reaches, and the one segment that ends there.
  const std::uint32_t edge = (linear + 15) & ~0xFu;
  if (edge < SegmentSize || edge - SegmentSize > LastSegmentBase) return std::nullopt;
  const auto ending = static_cast<std::uint16_t>((edge - SegmentSize) >> 4);
  bool ends = false;
  bool another = false;
  for (Register r : {Register::ES, Register::CS, Register::SS, Register::DS}) {
    const std::uint16_t segment = Get(r);
    if (segment == ending) {
      ends = true;
    } else if (linear - (std::uint32_t{segment} << 4) < SegmentSize) {
      another = true;
    }
  }
  if (!ends) return std::nullopt;
  if (another) {
    // Two segment registers hold the address: the instruction tells which it goes through.
    if (!Accesses) Accesses = std::make_unique<AccessSegment>();
    std::array<std::uint8_t, InstructionMax> bytes{};
    Read(Last, bytes);
    const std::optional<std::uint16_t> used = Accesses->Of(*this, bytes, linear);
    if (!used) {
      Fail("an access of memory across the end of segment " + Hex(ending, 4) + "h is not provided",
           Current());
      return std::nullopt;
    }
    if (*used != ending) return std::nullopt;
  }
  return edge;
}

void Machine::Lend(std::uint32_t linear, std::uint32_t size) {
  const std::optional<std::uint32_t> edge = WrappingEdge(linear);
  if (!edge) return;
  // The bytes past the edge are lent those of the segment's start for the read; writing them
  // straight into the memory keeps the code translated from them.
  std::uint8_t* ram = Ram.get();
  LentLinear = linear;
  LentSize = size;
  for (std::uint32_t past = *edge; past < linear + size && LentCount < Lent.size(); ++past) {
    const std::uint32_t cell = past & (MemorySize - 1);
    Lent[LentCount++] = Cell{cell, ram[cell]};
    ram[cell] = ram[(past - SegmentSize) & (MemorySize - 1)];
  }
}

void Machine::GiveBack() {
  std::uint8_t* ram = Ram.get();
  while (LentCount != 0) {
    const Cell& cell = Lent[--LentCount];
    ram[cell.Linear] = cell.Value;
  }
}

void Machine::Hold(std::uint32_t linear, std::uint32_t size) {
  const std::optional<std::uint32_t> edge = WrappingEdge(linear);
  if (!edge) return;
  for (std::uint32_t past = *edge; past < linear + size && HeldCount < Held.size(); ++past) {
    const std::uint32_t cell = past & (MemorySize - 1);
    Held[HeldCount++] = Cell{cell, Ram.get()[cell]};
  }
}

void Machine::Settle() {
  // The bytes written past the edge go to the segment's start, and those past it are as before.
  for (std::uint32_t i = 0; i < HeldCount; ++i) {
    const Cell& cell = Held[i];
    const std::uint8_t written = Ram.get()[cell.Linear];
    WriteByte(cell.Linear - SegmentSize, written);
    WriteByte(cell.Linear, cell.Value);
  }
  HeldCount = 0;
}

}  // namespace asm88::run88
