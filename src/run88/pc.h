#pragma once

// The emulated PC as a whole: the CPU, its memory laid out as DOS and the BIOS lay it out,
// the interrupts routed to the services or to the program's own handlers, and the outside
// world looked at every few milliseconds of a run.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "run88/bios.h"
#include "run88/devices.h"
#include "run88/dos.h"
#include "run88/dos_console.h"
#include "run88/dos_folder.h"
#include "run88/dos_memory.h"
#include "run88/machine.h"
#include "run88/pc_keyboard.h"
#include "run88/text_screen.h"

namespace asm88::run88 {

// Told of every instruction before it runs (a trace).
class InstructionWatcher {
 public:
  virtual ~InstructionWatcher() = default;
  virtual void Before(std::uint32_t linear) = 0;
  virtual void Finish() = 0;  // the run ended: the last instruction is complete
};

struct RunResult {
  RunEnd End;
  std::array<std::uint16_t, RegisterCount> Registers{};  // when it ended
  bool ScreenUsed = false;  // the program wrote the screen itself or through INT 10h
  std::string Screen;       // then page 0 as text
  std::uint64_t Instructions = 0;
  std::uint16_t Register(Register r) const { return Registers[static_cast<std::size_t>(r)]; }
};

class Pc : private MachineClient, private Vectors, private KeyboardEvents {
 public:
  Pc(Devices& devices, DosFolder& folder);
  ~Pc() override;

  void Load(const ProgramImage& program);
  void SetLimit(std::uint64_t instructions) { Cpu.SetLimit(instructions); }
  void Watch(InstructionWatcher* watcher);
  RunResult Run();
  Machine& Processor() { return Cpu; }

 private:
  // MachineClient
  void Interrupt(int number) override;
  void Check() override;
  void Halted() override;
  void Instruction(std::uint32_t linear) override;
  // Vectors
  bool IsDefault(int number) const override;
  void CallHandler(int number, Location returnTo) override;
  // KeyboardEvents
  void BeforeWaiting() override;
  bool GoOnWaiting() override;
  void BreakAtOnce() override;

  void Service(int number);
  void LookOutside();
  void EndBy(int signal);

  Devices& Outside;
  Machine Cpu;
  TextScreen Screen;
  TimerTicks Ticks;
  PcKeyboard Keys;
  Bios Rom;
  DosConsole Console;
  DosMemory Memory;
  Dos System;
  InstructionWatcher* Watcher = nullptr;
  std::int64_t LastLook;
};

// The length of an instruction that raises a divide error (DIV, IDIV, AAM), to return past it
// as the 8088 does.
int DivideLength(const Machine& machine, Location at);

}  // namespace asm88::run88
