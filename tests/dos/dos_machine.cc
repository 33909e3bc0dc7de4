/*
 * Runs a DOS .COM image in the Unicorn x86 emulator and reports its output and how it ended.
 * RunComImage builds a machine, which maps one 64 KB segment, installs two hooks, loads the image
 * and starts the processor. From then on control comes back through the hooks: one counts
 * instructions against the limit, the other answers INT 20h and a few INT 21h functions. The first
 * stop recorded sets Finished, and later events leave that result alone.
 */
#include "dos_machine.h"

#include <unicorn/unicorn.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace asm88::dos {
namespace {

// A real-mode segment number counts units of 16 bytes.
constexpr std::uint64_t SegmentBase = std::uint64_t{ProgramSegment} * 16;
constexpr std::size_t SegmentSize = 0x10000;
constexpr std::uint16_t StartStack = 0xFFFE;
constexpr std::uint16_t CarryFlag = 0x0001;
constexpr std::uint16_t StartFlags = 0x0202;  // interrupts enabled, direction up

// The digits are a minimum with leading zeros: 9 with two digits gives "09", while a wider value
// is not cut.
std::string Hex(unsigned value, int digits) {
  std::array<char, 16> text{};
  std::snprintf(text.data(), text.size(), "%0*X", digits, value);
  return text.data();
}

std::string Address(std::uint16_t segment, std::uint16_t offset) {
  return Hex(segment, 4) + ":" + Hex(offset, 4);
}

// The emulator with the one program it runs; the hooks reach it through
// their user data pointer.
class DosMachine {
 public:
  explicit DosMachine(const DosRunOptions& options) : Options(options) {}
  // Cpu is null when the image was refused or the emulator did not open.
  ~DosMachine() {
    if (Cpu != nullptr) uc_close(Cpu);
  }
  DosMachine(const DosMachine&) = delete;
  DosMachine& operator=(const DosMachine&) = delete;

  DosRunResult Run(std::span<const std::uint8_t> image) {
    // Checked before anything is opened, so an image that is too large costs no emulator.
    if (image.size() > MaxImageSize) {
      return Stopped(DosStop::ImageTooLarge, "the image of " + std::to_string(image.size()) +
                                                 " bytes does not fit below the stack (at most " +
                                                 std::to_string(MaxImageSize) + ")");
    }
    if (!Open()) return Result;
    Load(image);
    // The start is a linear address. The end address is one the program does not reach, and the
    // zeros set no time or count limit, so the limit is left to OnInstruction.
    uc_err err = uc_emu_start(Cpu, SegmentBase + LoadOffset, ~std::uint64_t{0}, 0, 0);
    // The hook also counts the instruction that breaks the limit: with a limit of 1000, Executed
    // ends at 1001 and 1000 is reported.
    Result.Instructions = Executed > Options.InstructionLimit ? Options.InstructionLimit : Executed;
    // Must come before the look at err, so that an exit or stop recorded by a hook is not replaced
    // by a processor fault.
    if (Finished) return Result;
    if (err != UC_ERR_OK) return Stopped(DosStop::CpuFault, uc_strerror(err) + AtIp());
    // The emulator returns by itself at HLT, or at a jump to an address it
    // cannot run.
    return Stopped(DosStop::CpuFault, "the processor stopped" + AtIp());
  }

 private:
  bool Open() {
    if (uc_open(UC_ARCH_X86, UC_MODE_16, &Cpu) != UC_ERR_OK) {
      // Cleared so that neither Stopped nor the destructor hands an unopened engine to Unicorn.
      Cpu = nullptr;
      Stopped(DosStop::CpuFault, "the emulator cannot be opened");
      return false;
    }
    if (uc_mem_map(Cpu, SegmentBase, SegmentSize, UC_PROT_ALL) != UC_ERR_OK) {
      Stopped(DosStop::CpuFault, "the program segment cannot be mapped");
      return false;
    }
    uc_hook hook{};
    // A range whose begin (1) lies above its end (0) makes Unicorn call the hook for every
    // address.
    uc_hook_add(Cpu, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&DosMachine::OnInterrupt), this,
                1, 0);
    uc_hook_add(Cpu, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&DosMachine::OnInstruction), this,
                1, 0);
    return true;
  }

  // The program segment prefix as far as programs here use it: INT 20h at 0,
  // so that a RET from the top level ends the program, the top of memory and
  // an empty command tail.
  void Load(std::span<const std::uint8_t> image) {
    std::vector<std::uint8_t> prefix(LoadOffset, 0);
    prefix[0] = 0xCD;
    prefix[1] = 0x20;
    // 1000h units of 16 bytes are 64 KB, so this is the first segment past the program's own.
    const std::uint16_t top = ProgramSegment + 0x1000;
    prefix[2] = static_cast<std::uint8_t>(top & 0xFF);
    prefix[3] = static_cast<std::uint8_t>(top >> 8);
    // The tail's length byte at 80h stays zero, and its closing CR follows directly.
    prefix[0x81] = 0x0D;
    uc_mem_write(Cpu, SegmentBase, prefix.data(), prefix.size());
    if (!image.empty()) uc_mem_write(Cpu, SegmentBase + LoadOffset, image.data(), image.size());

    // All four segment registers name the same segment, as a .COM program expects, so code, data
    // and stack share offsets.
    for (int segment : {UC_X86_REG_CS, UC_X86_REG_DS, UC_X86_REG_ES, UC_X86_REG_SS}) {
      Write(segment, ProgramSegment);
    }
    for (int reg : {UC_X86_REG_AX, UC_X86_REG_BX, UC_X86_REG_CX, UC_X86_REG_DX, UC_X86_REG_SI,
                    UC_X86_REG_DI, UC_X86_REG_BP}) {
      Write(reg, 0);
    }
    // This is the segment's last word. A top-level RET pops the zero there and lands on the INT
    // 20h at offset 0.
    Write(UC_X86_REG_SP, StartStack);
    Write(UC_X86_REG_FLAGS, StartFlags);
  }

  std::uint16_t Read(int reg) const {
    std::uint16_t value = 0;
    uc_reg_read(Cpu, reg, &value);
    return value;
  }
  void Write(int reg, std::uint16_t value) { uc_reg_write(Cpu, reg, &value); }

  // Fails outside the mapped 64 KB. With a segment one above ProgramSegment, offset FFF0h is
  // already the first byte beyond it.
  bool ReadByte(std::uint16_t segment, std::uint16_t offset, std::uint8_t& byte) const {
    return uc_mem_read(Cpu, std::uint64_t{segment} * 16 + offset, &byte, 1) == UC_ERR_OK;
  }

  std::string AtIp() const { return " at " + Address(Read(UC_X86_REG_CS), Read(UC_X86_REG_IP)); }

  // Records the reason and asks the emulator to stop. It also serves before the emulator is open,
  // hence the null test.
  DosRunResult& Stopped(DosStop stop, std::string message) {
    Result.Stop = stop;
    Result.Message = std::move(message);
    Finished = true;
    if (Cpu != nullptr) uc_emu_stop(Cpu);
    return Result;
  }

  void Exit(int code) {
    Result.Stop = DosStop::Exited;
    Result.ExitCode = code;
    Finished = true;
    uc_emu_stop(Cpu);
  }

  // Static because Unicorn calls plain C functions; self is the machine passed to uc_hook_add.
  static void OnInstruction(uc_engine*, std::uint64_t, std::uint32_t, void* self) {
    auto& machine = *static_cast<DosMachine*>(self);
    // Keeps the count and the first result unchanged if a hook still runs after the stop was
    // requested.
    if (machine.Finished) return;
    if (++machine.Executed > machine.Options.InstructionLimit) {
      machine.Stopped(DosStop::InstructionLimit,
                      "more than " + std::to_string(machine.Options.InstructionLimit) +
                          " instructions" + machine.AtIp());
    }
  }

  // The interrupt is answered here in place of a DOS handler, and the program goes on after its
  // INT unless a stop was recorded.
  static void OnInterrupt(uc_engine*, std::uint32_t number, void* self) {
    auto& machine = *static_cast<DosMachine*>(self);
    if (machine.Finished) return;
    if (number == 0x20) {
      machine.Exit(0);
    } else if (number == 0x21) {
      machine.DosFunction();
    } else {
      machine.Stopped(DosStop::UnsupportedInterrupt,
                      "interrupt " + Hex(number, 2) + "h is not supported" + machine.AtIp());
    }
  }

  void DosFunction() {
    const std::uint16_t ax = Read(UC_X86_REG_AX);
    // AH selects the function; AL carries the exit code for 4Ch.
    const auto function = static_cast<std::uint8_t>(ax >> 8);
    switch (function) {
      case 0x02: {
        const auto dl = static_cast<std::uint8_t>(Read(UC_X86_REG_DX) & 0xFF);
        Result.Output += static_cast<char>(dl);
        // DOS leaves the printed character in AL: with DL = 41h, "A" is output and AX becomes
        // 0241h.
        Write(UC_X86_REG_AX, static_cast<std::uint16_t>((ax & 0xFF00) | dl));
        break;
      }
      case 0x09: PrintDollarString(ax); break;
      case 0x40: WriteHandle(); break;
      case 0x4C: Exit(ax & 0xFF); break;
      default:
        Stopped(DosStop::UnsupportedFunction,
                "INT 21h function " + Hex(function, 2) + "h is not supported" + AtIp());
    }
  }

  void PrintDollarString(std::uint16_t ax) {
    const std::uint16_t ds = Read(UC_X86_REG_DS);
    const std::uint16_t start = Read(UC_X86_REG_DX);
    std::string text;
    // At most one whole segment: the string may wrap around its end, but a
    // missing '$' must not loop for ever.
    for (std::size_t i = 0; i < SegmentSize; ++i) {
      // The cast wraps the offset within the segment: from FFFFh, the next byte is read at 0000h.
      const auto offset = static_cast<std::uint16_t>(start + i);
      std::uint8_t byte = 0;
      if (!ReadByte(ds, offset, byte)) {
        Stopped(DosStop::CpuFault,
                "INT 21h function 09h reads unmapped memory at " + Address(ds, offset) + AtIp());
        return;
      }
      if (byte == '$') {
        // The text is added only once its "$" is found, so a failed call leaves no partial output.
        // AX then becomes 0924h, as "$" is 24h.
        Result.Output += text;
        Write(UC_X86_REG_AX, static_cast<std::uint16_t>((ax & 0xFF00) | '$'));
        return;
      }
      text += static_cast<char>(byte);
    }
    Stopped(DosStop::UnsupportedFunction,
            "INT 21h function 09h finds no '$' after " + Address(ds, start) + AtIp());
  }

  void WriteHandle() {
    const std::uint16_t handle = Read(UC_X86_REG_BX);
    // Handles 1 and 2 are standard output and standard error; no file can be opened here, so any
    // other handle ends the run.
    if (handle != 1 && handle != 2) {
      Stopped(DosStop::UnsupportedFunction,
              "INT 21h function 40h: handle " + std::to_string(handle) + " is not open" + AtIp());
      return;
    }
    const std::uint16_t ds = Read(UC_X86_REG_DS);
    const std::uint16_t start = Read(UC_X86_REG_DX);
    const std::uint16_t count = Read(UC_X86_REG_CX);
    std::string text;
    // The count is at most FFFFh, which the 16-bit counter can reach, so the loop ends. A count of
    // zero writes nothing and still succeeds.
    for (std::uint16_t i = 0; i < count; ++i) {
      const auto offset = static_cast<std::uint16_t>(start + i);
      std::uint8_t byte = 0;
      if (!ReadByte(ds, offset, byte)) {
        Stopped(DosStop::CpuFault,
                "INT 21h function 40h reads unmapped memory at " + Address(ds, offset) + AtIp());
        return;
      }
      text += static_cast<char>(byte);
    }
    (handle == 1 ? Result.Output : Result.ErrorOutput) += text;
    // Success is reported as DOS does it: AX holds the bytes written and the carry flag is clear.
    Write(UC_X86_REG_AX, count);
    Write(UC_X86_REG_FLAGS, static_cast<std::uint16_t>(Read(UC_X86_REG_FLAGS) & ~CarryFlag));
  }

  DosRunOptions Options;
  uc_engine* Cpu = nullptr;
  DosRunResult Result;
  std::uint64_t Executed = 0;
  bool Finished = false;
};

}  // namespace

// Each image gets a new machine, because the count, the result and Finished are not reset between
// runs.
DosRunResult RunComImage(std::span<const std::uint8_t> image, const DosRunOptions& options) {
  DosMachine machine(options);
  return machine.Run(image);
}

const char* DosStopName(DosStop stop) {
  switch (stop) {
    case DosStop::Exited: return "exited";
    case DosStop::InstructionLimit: return "instruction limit";
    case DosStop::UnsupportedInterrupt: return "unsupported interrupt";
    case DosStop::UnsupportedFunction: return "unsupported DOS function";
    case DosStop::CpuFault: return "processor fault";
    case DosStop::ImageTooLarge: return "image too large";
  }
  // Reached only by a value outside the enum. Leaving out a default case lets compilers warn when
  // a new DosStop has no name.
  return "unknown";
}

}  // namespace asm88::dos
