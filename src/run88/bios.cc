#include "run88/bios.h"

#include "run88/pc_layout.h"

namespace asm88::run88 {

namespace {

// The PIT's 1,193,180 Hz over 65,536: about 18.2 ticks a second, 1800B0h a day.
constexpr std::uint64_t TicksPerDay = 0x1800B0;
constexpr std::uint64_t TimerHertz = 1193180;
constexpr std::uint64_t TimerDivisor = 65536;

constexpr std::uint16_t NoFloppyColour80 = 0x0020;
constexpr std::uint16_t Kilobytes = 640;

std::uint64_t TicksOf(std::uint64_t microseconds) {
  return microseconds * TimerHertz / (TimerDivisor * 1000000);
}

}  // namespace

void NotProvided(Machine& machine, int interrupt, int function, const std::string& more) {
  std::string what = "INT " + Hex(static_cast<unsigned>(interrupt), 2) + "h";
  if (function >= 0) what += " function " + Hex(static_cast<unsigned>(function), 2) + "h";
  what += more + " is not provided";
  machine.Fail(what, machine.Current());
}

void InputEnded(Machine& machine, int interrupt, int function, const char* what) {
  machine.Fail("INT " + Hex(static_cast<unsigned>(interrupt), 2) + "h function " +
                   Hex(static_cast<unsigned>(function), 2) + "h waits for " + what +
                   " after the end of standard input",
               machine.Current());
}

TimerTicks::TimerTicks(Clocks& clock) : Clock(clock), Start(clock.Microseconds()) {
  const WallTime now = clock.Now();
  const std::uint64_t sinceMidnight =
      ((static_cast<std::uint64_t>(now.Hour) * 60 + static_cast<std::uint64_t>(now.Minute)) * 60 +
       static_cast<std::uint64_t>(now.Second)) *
          1000000 +
      static_cast<std::uint64_t>(now.Hundredths) * 10000;
  TicksAtStart = TicksOf(sinceMidnight);
}

void TimerTicks::Update(Machine& machine) {
  const auto elapsed =
      static_cast<std::uint64_t>(std::max<std::int64_t>(0, Clock.Microseconds() - Start));
  const std::uint64_t ticks = TicksAtStart + TicksOf(elapsed);
  const std::uint64_t days = ticks / TicksPerDay;
  const auto count = static_cast<std::uint32_t>(ticks % TicksPerDay);
  machine.WriteWord(BiosDataSegment, bda::Ticks, static_cast<std::uint16_t>(count));
  machine.WriteWord(BiosDataSegment, bda::Ticks + 2, static_cast<std::uint16_t>(count >> 16));
  if (days > DaysSeen) {
    DaysSeen = days;
    machine.WriteByte(Linear(BiosDataSegment, bda::Midnight), 1);
  }
}

Bios::Bios(Machine& machine, TextScreen& screen, PcKeyboard& keyboard, TimerTicks& ticks)
    : Pc(machine), Screen(screen), Keys(keyboard), Ticks(ticks) {}

void Bios::Reset() {
  Pc.WriteWord(BiosDataSegment, bda::Equipment, NoFloppyColour80);
  Pc.WriteWord(BiosDataSegment, bda::MemoryKilobytes, Kilobytes);
  Pc.WriteByte(Linear(BiosDataSegment, bda::ShiftFlags), 0);
  Keys.Reset();
  Screen.SetMode(true);
  Ticks.Update(Pc);
}

void Bios::Video() {
  const std::uint8_t function = Pc.High(Register::AX);
  const std::uint8_t al = Pc.Low(Register::AX);
  const int page = Pc.High(Register::BX);
  const auto window = [this](int lines) {
    Screen.Scroll(lines, Pc.High(Register::BX), Pc.High(Register::CX), Pc.Low(Register::CX),
                  Pc.High(Register::DX), Pc.Low(Register::DX));
  };
  switch (function) {
    case 0x00:
      if ((al & 0x7F) != 3) {
        NotProvided(Pc, 0x10, function, " with mode " + Hex(al, 2) + "h");
        return;
      }
      Screen.SetMode((al & 0x80) == 0);
      break;
    case 0x01: Screen.SetCursorShape(Pc.High(Register::CX), Pc.Low(Register::CX)); return;
    case 0x02:
      Screen.SetCursor(page, {std::min<int>(Pc.High(Register::DX), ScreenRows - 1),
                              std::min<int>(Pc.Low(Register::DX), ScreenColumns - 1)});
      break;
    case 0x03: {
      const CursorPosition at = Screen.Cursor(page);
      Pc.Set(Register::DX, static_cast<std::uint16_t>(at.Row << 8 | at.Column));
      Pc.Set(Register::CX, Screen.CursorShape());
      return;
    }
    case 0x05:
      if (al != 0) NotProvided(Pc, 0x10, function, " with page " + std::to_string(al));
      return;
    case 0x06: window(al); break;
    case 0x07: window(-al); break;
    case 0x08: Pc.Set(Register::AX, Screen.ReadCell(page)); return;
    case 0x09: Screen.WriteRepeated(page, al, Pc.Low(Register::BX), Pc.Get(Register::CX)); break;
    case 0x0A: Screen.WriteRepeated(page, al, std::nullopt, Pc.Get(Register::CX)); break;
    case 0x0E: Screen.Teletype(al, Screen.ActivePage()); break;
    case 0x0F:
      Pc.Set(Register::AX, static_cast<std::uint16_t>(ScreenColumns << 8 | 3));
      Pc.SetHigh(Register::BX, static_cast<std::uint8_t>(Screen.ActivePage()));
      return;
    default: NotProvided(Pc, 0x10, function); return;
  }
  Screen.MarkUsed();
}

void Bios::Equipment() { Pc.Set(Register::AX, Pc.Word(BiosDataSegment, bda::Equipment)); }

void Bios::MemorySize() { Pc.Set(Register::AX, Pc.Word(BiosDataSegment, bda::MemoryKilobytes)); }

void Bios::Keyboard() {
  const std::uint8_t function = Pc.High(Register::AX);
  // The functions of the old keyboard give the grey cursor keys as the numeric pad's.
  const auto old = [](PcKey key) {
    if (key.Ascii == 0xE0 && key.Scan != 0) key.Ascii = 0;
    return key;
  };
  switch (function) {
    case 0x00:
    case 0x10: {
      const std::optional<PcKey> key = Keys.Wait();
      if (!key) {
        if (!Pc.Ended()) InputEnded(Pc, 0x16, function, "a key");
        return;
      }
      Pc.Set(Register::AX, (function == 0x00 ? old(*key) : *key).Word());
      return;
    }
    case 0x01:
    case 0x11: {
      const std::optional<PcKey> key = Keys.Peek();
      Pc.SetFlag(ZeroFlag, !key);
      if (key) Pc.Set(Register::AX, (function == 0x01 ? old(*key) : *key).Word());
      return;
    }
    case 0x02: Pc.SetLow(Register::AX, Pc.Byte(BiosDataSegment, bda::ShiftFlags)); return;
    default: NotProvided(Pc, 0x16, function); return;
  }
}

void Bios::Time() {
  const std::uint8_t function = Pc.High(Register::AX);
  if (function != 0x00) {
    NotProvided(Pc, 0x1A, function);
    return;
  }
  Ticks.Update(Pc);
  Pc.Set(Register::CX, Pc.Word(BiosDataSegment, bda::Ticks + 2));
  Pc.Set(Register::DX, Pc.Word(BiosDataSegment, bda::Ticks));
  Pc.SetLow(Register::AX, Pc.Byte(BiosDataSegment, bda::Midnight));
  Pc.WriteByte(Linear(BiosDataSegment, bda::Midnight), 0);
}

}  // namespace asm88::run88
