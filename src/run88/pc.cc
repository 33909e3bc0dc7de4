#include "run88/pc.h"

#include <signal.h>

#include "run88/pc_layout.h"

namespace asm88::run88 {

namespace {

// The outside world is looked at this often, at most.
constexpr std::int64_t LookEvery = 10000;
// A HLT waits for the timer's next tick.
constexpr int TickMs = 55;

constexpr std::uint16_t HandlerOffset(int number) {
  return static_cast<std::uint16_t>(number * HandlerStride);
}

bool Prefix(std::uint8_t b) {
  return b == 0x26 || b == 0x2E || b == 0x36 || b == 0x3E || b == 0xF0 || b == 0xF2 || b == 0xF3;
}

}  // namespace

int DivideLength(const Machine& machine, Location at) {
  int length = 0;
  const auto byte = [&](int i) {
    return machine.Byte(at.Segment, static_cast<std::uint16_t>(at.Offset + i));
  };
  while (length < 15 && Prefix(byte(length))) ++length;
  const std::uint8_t opcode = byte(length++);
  if (opcode == 0xD4) return length + 1;  // AAM imm8
  if (opcode != 0xF6 && opcode != 0xF7) return length;
  const std::uint8_t modrm = byte(length++);
  const int mod = modrm >> 6;
  const int rm = modrm & 7;
  if (mod == 1) return length + 1;
  if (mod == 2 || (mod == 0 && rm == 6)) return length + 2;
  return length;
}

Pc::Pc(Devices& devices, DosFolder& folder)
    : Outside(devices),
      Screen(Cpu, devices.Screen),
      Ticks(devices.Clock),
      Keys(Cpu, devices.In, devices.KeysFromTerminal, devices.Clock, *this),
      Rom(Cpu, Screen, Keys, Ticks),
      Console(Cpu, Screen, Keys, devices),
      Memory(Cpu),
      System(Cpu, Console, Keys, folder, Memory, devices.Clock, *this),
      LastLook(devices.Clock.Microseconds()) {
  Cpu.SetClient(this);
  Cpu.SetHomeSegment(ProgramSegment);
  Cpu.SetCodeAreas(Linear(FirstBlockSegment, 0), Linear(MemoryTopSegment, 0), Linear(RomSegment, 0),
                   Linear(RomSegment, RomHandlersEnd));
}

Pc::~Pc() { Cpu.SetClient(nullptr); }

void Pc::Load(const ProgramImage& program) {
  for (int number = 0; number < 256; ++number) {
    Cpu.WriteWord(0, HandlerOffset(number), HandlerOffset(number));
    Cpu.WriteWord(0, static_cast<std::uint16_t>(HandlerOffset(number) + 2), RomSegment);
    const std::array<std::uint8_t, HandlerStride> handler = {
        0xCD, static_cast<std::uint8_t>(number), 0xCF, 0x90};  // INT n; IRET
    Cpu.Write(Linear(RomSegment, HandlerOffset(number)), handler);
  }
  Cpu.WriteByte(Linear(RomSegment, 0xFFFE), 0xFF);  // the model byte of a PC
  Rom.Reset();
  System.Load(program);
}

void Pc::Watch(InstructionWatcher* watcher) {
  Watcher = watcher;
  Cpu.SetTracing(watcher != nullptr);
}

RunResult Pc::Run() {
  RunResult result;
  result.End = Cpu.Run();
  if (Watcher != nullptr) Watcher->Finish();
  Console.Flush();
  // Output held back to the end that cannot be written ends the run as it would have before.
  if (const std::optional<RunEnd>& failure = Console.WriteFailure();
      failure && result.End.How != RunEnd::Kind::Failed) {
    result.End = *failure;
  }
  for (int r = 0; r < RegisterCount; ++r) {
    result.Registers[static_cast<std::size_t>(r)] = Cpu.Get(static_cast<Register>(r));
  }
  result.Instructions = Cpu.Executed();
  result.ScreenUsed = Screen.WasUsed();
  if (result.ScreenUsed) result.Screen = Screen.PlainRows();
  if (Outside.Screen != nullptr) Outside.Screen->Finish(Screen.View());
  return result;
}

bool Pc::IsDefault(int number) const {
  return Cpu.Word(0, HandlerOffset(number)) == HandlerOffset(number) &&
         Cpu.Word(0, static_cast<std::uint16_t>(HandlerOffset(number) + 2)) == RomSegment;
}

void Pc::CallHandler(int number, Location returnTo) {
  const std::uint16_t flags = Cpu.Get(Register::Flags);
  Cpu.Push(flags);
  Cpu.Push(returnTo.Segment);
  Cpu.Push(returnTo.Offset);
  Cpu.Set(Register::Flags, static_cast<std::uint16_t>(flags & ~(InterruptFlag | TrapFlag)));
  Cpu.Set(Register::CS, Cpu.Word(0, static_cast<std::uint16_t>(HandlerOffset(number) + 2)));
  Cpu.Set(Register::IP, Cpu.Word(0, HandlerOffset(number)));
}

void Pc::Interrupt(int number) {
  const std::uint16_t cs = Cpu.Get(Register::CS);
  const std::uint16_t ip = Cpu.Get(Register::IP);
  // A program's handler that goes on to the default one runs its INT in the ROM: the
  // service's flags go back in the frame its IRET takes.
  const bool chained = cs == RomSegment && ip <= RomHandlersEnd;
  if (chained || IsDefault(number)) {
    Service(number);
    if (chained && !Cpu.Ended()) {
      const auto at = static_cast<std::uint16_t>(Cpu.Get(Register::SP) + 4);
      const std::uint16_t ss = Cpu.Get(Register::SS);
      const std::uint16_t framed = Cpu.Word(ss, at);
      Cpu.WriteWord(ss, at,
                    static_cast<std::uint16_t>((framed & ~StatusFlags) |
                                               (Cpu.Get(Register::Flags) & StatusFlags)));
    }
    return;
  }
  // An exception leaves the instruction pointer on its instruction; the 8088 returns from a
  // divide error past it.
  Location back{cs, ip};
  if (Cpu.CurrentLinear() == Linear(cs, ip) && number == 0) {
    back.Offset = static_cast<std::uint16_t>(ip + DivideLength(Cpu, back));
  }
  CallHandler(number, back);
}

void Pc::Service(int number) {
  switch (number) {
    case 0x00: Cpu.Fail("a divide overflow", Cpu.Current()); return;
    case 0x10: Rom.Video(); return;
    case 0x11: Rom.Equipment(); return;
    case 0x12: Rom.MemorySize(); return;
    case 0x16: Rom.Keyboard(); return;
    case 0x1A: Rom.Time(); return;
    case 0x20: System.Terminate(0); return;
    case 0x21: System.Function(); return;
    case 0x23: Cpu.End(RunEnd::Break()); return;
    case 0x24: Cpu.SetLow(Register::AX, 3); return;  // fail the call
    default: NotProvided(Cpu, number); return;
  }
}

void Pc::Check() {
  const std::int64_t now = Outside.Clock.Microseconds();
  if (now - LastLook < LookEvery) return;
  LastLook = now;
  LookOutside();
}

void Pc::LookOutside() {
  if (const int request = Outside.Ends.Take(); request != 0) {
    EndBy(request);
    return;
  }
  Ticks.Update(Cpu);
  Keys.Poll();
  if (Cpu.Ended()) return;
  Console.Flush();
  if (Outside.Screen != nullptr) Outside.Screen->Show(Screen.View());
}

void Pc::EndBy(int signal) {
  if (signal == SIGINT) {
    BreakAtOnce();
    return;
  }
  Cpu.End(RunEnd::BySignal(signal));
}

void Pc::Halted() {
  LookOutside();
  if (!Cpu.Ended()) Keys.Idle(TickMs);
}

void Pc::Instruction(std::uint32_t linear) {
  if (Watcher != nullptr) Watcher->Before(linear);
}

void Pc::BeforeWaiting() {
  Console.Flush();
  if (Outside.Screen != nullptr) Outside.Screen->Show(Screen.View());
}

bool Pc::GoOnWaiting() {
  LookOutside();
  return !Cpu.Ended();
}

void Pc::BreakAtOnce() {
  if (Cpu.Ended()) return;
  Console.Write("^C\r\n");
  Cpu.End(RunEnd::Break());
}

}  // namespace asm88::run88
