#pragma once

// The 8088 of run88: Unicorn's x86 CPU in 16-bit real mode over the 1 MB an 8088 addresses,
// counting the instructions it runs. Offsets wrap at the end of their segment as on an 8088,
// for the code and for data that runs past offset FFFFh. What happens at an interrupt, at a halt
// and every few thousand instructions is up to its client.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "run88/access_segment.h"

struct uc_struct;

namespace asm88::run88 {

enum class Register { AX, BX, CX, DX, SI, DI, BP, SP, CS, DS, ES, SS, IP, Flags };
inline constexpr int RegisterCount = 14;
const char* RegisterName(Register r);

// The bits of the flags register.
inline constexpr std::uint16_t CarryFlag = 0x0001;
inline constexpr std::uint16_t ParityFlag = 0x0004;
inline constexpr std::uint16_t AuxiliaryFlag = 0x0010;
inline constexpr std::uint16_t ZeroFlag = 0x0040;
inline constexpr std::uint16_t SignFlag = 0x0080;
inline constexpr std::uint16_t TrapFlag = 0x0100;
inline constexpr std::uint16_t InterruptFlag = 0x0200;
inline constexpr std::uint16_t DirectionFlag = 0x0400;
inline constexpr std::uint16_t OverflowFlag = 0x0800;
// What an instruction's result sets: the flags a service hands back.
inline constexpr std::uint16_t StatusFlags =
    CarryFlag | ParityFlag | AuxiliaryFlag | ZeroFlag | SignFlag | OverflowFlag;

inline constexpr std::uint32_t MemorySize = 0x100000;

// Segment and offset as an 8088 forms the address: 20 bits, wrapping at 1 MB.
constexpr std::uint32_t Linear(std::uint16_t segment, std::uint32_t offset) {
  return ((std::uint32_t{segment} << 4) + offset) & (MemorySize - 1);
}

struct Location {
  std::uint16_t Segment = 0;
  std::uint16_t Offset = 0;
};

// How a run ended.
struct RunEnd {
  enum class Kind {
    Exited,     // INT 20h, INT 21h function 00h or 4Ch
    Broken,     // Ctrl-C or Ctrl-Break, as DOS ends a program for it
    Signalled,  // SIGTERM or SIGHUP
    Failed,     // something the emulation cannot do
  };
  Kind How = Kind::Failed;
  int ExitCode = 0;  // Exited
  int Signal = 0;    // Signalled
  std::string What;  // Failed: what was asked
  Location At;       // Failed: the instruction that asked, when HasLocation
  bool HasLocation = false;

  static RunEnd Exit(int code) { return Ending(Kind::Exited, code, 0); }
  static RunEnd Break() { return Ending(Kind::Broken, 0, 0); }
  static RunEnd BySignal(int signal) { return Ending(Kind::Signalled, 0, signal); }
  static RunEnd Failure(std::string what, Location at) {
    RunEnd end = Ending(Kind::Failed, 0, 0);
    end.What = std::move(what);
    end.At = at;
    end.HasLocation = true;
    return end;
  }

 private:
  static RunEnd Ending(Kind how, int code, int signal) {
    RunEnd end;
    end.How = how;
    end.ExitCode = code;
    end.Signal = signal;
    return end;
  }
};

class MachineClient {
 public:
  virtual ~MachineClient() = default;
  // INT n, INT3, INTO and the processor's exceptions; the instruction pointer is past an
  // INT instruction and on a faulting one.
  virtual void Interrupt(int number) = 0;
  // Every few thousand instructions: a look at the outside world.
  virtual void Check() = 0;
  // HLT with interrupts enabled: waits for the next interrupt.
  virtual void Halted() = 0;
  // Before each instruction, while tracing.
  virtual void Instruction(std::uint32_t linear) { (void)linear; }
};

class Machine {
 public:
  Machine();  // throws std::runtime_error when the emulator cannot be set up
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  void SetClient(MachineClient* client) { Client = client; }
  void SetLimit(std::uint64_t instructions) { Limit = instructions; }
  void SetTracing(bool on) { Tracing = on; }
  // Code runs only in [low, high) (the program's memory) and the ROM's handlers at [romLow,
  // romHigh); anywhere else the run ends before the instruction.
  void SetCodeAreas(std::uint32_t low, std::uint32_t high, std::uint32_t romLow,
                    std::uint32_t romHigh);

  // Locations are told as offsets in this segment where they can be.
  void SetHomeSegment(std::uint16_t segment) { Home = segment; }

  std::uint16_t Get(Register r) const;
  void Set(Register r, std::uint16_t value);
  std::uint8_t Low(Register r) const { return static_cast<std::uint8_t>(Get(r)); }
  std::uint8_t High(Register r) const { return static_cast<std::uint8_t>(Get(r) >> 8); }
  void SetLow(Register r, std::uint8_t value);
  void SetHigh(Register r, std::uint8_t value);
  bool Flag(std::uint16_t bit) const { return (Get(Register::Flags) & bit) != 0; }
  void SetFlag(std::uint16_t bit, bool on);

  // Memory is read directly; every write goes through the emulator, which drops the code it
  // translated from what was written.
  const std::uint8_t* Memory() const { return Ram.get(); }
  std::uint8_t Byte(std::uint32_t linear) const { return Ram.get()[linear & (MemorySize - 1)]; }
  std::uint16_t Word(std::uint32_t linear) const;
  void Read(std::uint32_t linear, std::span<std::uint8_t> bytes) const;
  void Write(std::uint32_t linear, std::span<const std::uint8_t> bytes);
  void WriteByte(std::uint32_t linear, std::uint8_t value);
  void WriteWord(std::uint32_t linear, std::uint16_t value);
  std::uint8_t Byte(std::uint16_t segment, std::uint16_t offset) const {
    return Byte(Linear(segment, offset));
  }
  std::uint16_t Word(std::uint16_t segment, std::uint16_t offset) const;
  void WriteWord(std::uint16_t segment, std::uint16_t offset, std::uint16_t value);
  void Push(std::uint16_t value);
  std::uint16_t Pop();

  // Runs from CS:IP until the run ends.
  RunEnd Run();
  // Ends the run, from an interrupt or a check; the instruction under way is not run.
  void End(RunEnd end);
  void Fail(std::string what, Location at);
  bool Ended() const { return Finished; }

  std::uint64_t Executed() const { return Count; }
  // The instruction under way: an interrupt's INT instruction or faulting instruction.
  Location Current() const;
  std::uint32_t CurrentLinear() const { return Last; }

 private:
  static void OnCode(uc_struct* cpu, std::uint64_t address, std::uint32_t size, void* self);
  static void OnInterrupt(uc_struct* cpu, std::uint32_t number, void* self);
  static bool OnInvalid(uc_struct* cpu, void* self);
  static void OnRead(uc_struct* cpu, int type, std::uint64_t address, int size, std::int64_t value,
                     void* self);
  static void OnReadDone(uc_struct* cpu, int type, std::uint64_t address, int size,
                         std::int64_t value, void* self);
  static void OnWrite(uc_struct* cpu, int type, std::uint64_t address, int size, std::int64_t value,
                      void* self);
  void LeftCodeArea(std::uint32_t address);
  Location LocationOf(std::uint32_t linear) const;
  bool PastSegmentEnd(std::uint32_t linear, std::uint32_t size);
  void FarReturn(std::uint32_t linear);
  void GoOnAtCsIp();  // after the instruction pointer was moved from a hook
  std::optional<std::uint32_t> WrappingEdge(std::uint32_t linear);
  void Lend(std::uint32_t linear, std::uint32_t size);
  void GiveBack();
  void Hold(std::uint32_t linear, std::uint32_t size);
  void Settle();

  struct FreeRam {
    void operator()(std::uint8_t* ram) const;
  };
  std::unique_ptr<std::uint8_t, FreeRam> Ram;
  uc_struct* Cpu = nullptr;
  MachineClient* Client = nullptr;
  std::uint64_t Limit = ~std::uint64_t{0};
  std::uint64_t Count = 0;
  std::uint32_t Last = 0;
  std::uint32_t CodeLow = 0;
  std::uint32_t CodeSpan = MemorySize;
  std::uint32_t RomLow = 0;
  std::uint32_t RomSpan = 0;
  std::uint16_t Home = 0;
  bool Tracing = false;
  bool Finished = false;
  bool Redirected = false;  // the instruction pointer was moved: go on from CS:IP
  bool Stopping = false;    // finished or redirected: no more instructions in this start
  RunEnd Outcome;

  // A byte of memory and its value.
  struct Cell {
    std::uint32_t Linear;
    std::uint8_t Value;
  };
  // The bytes of a read that wraps: what they held before the bytes of the segment's start
  // were lent to them, given back once the read is done.
  std::array<Cell, 16> Lent{};
  std::uint32_t LentCount = 0;
  std::uint32_t LentLinear = 0;
  std::uint32_t LentSize = 0;
  // A write that wraps went on past the segment's end: the cells to set right before the
  // next instruction.
  std::array<Cell, 32> Held{};
  std::uint32_t HeldCount = 0;
  std::unique_ptr<AccessSegment> Accesses;  // made at the first ambiguous access
};

std::string Hex(unsigned value, int digits);
// "0123" for an offset in `programSegment`, "2000:0123" elsewhere.
std::string Where(Location at, std::uint16_t programSegment);

}  // namespace asm88::run88
