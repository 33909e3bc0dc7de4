#pragma once

// What the emulated PC meets of the outside world, as small interfaces: the real ones are the
// standard descriptors, the clocks and the signals (host_devices.*); tests run programs in one
// process with stand-ins.

#include <cstdint>
#include <span>
#include <string_view>

namespace asm88::run88 {

// Standard input: a terminal's keys or the bytes of a pipe or a file.
class Input {
 public:
  virtual ~Input() = default;
  // Reads what has arrived; with `waitMs` other than 0 first waits that long (-1: as long as
  // it takes) for something to come. Gives the count, 0 at the end of the input, or -1 when
  // nothing came (the wait timed out, or a signal cut it short).
  virtual int Read(std::span<std::uint8_t> bytes, int waitMs) = 0;
};

// Standard output or standard error.
class Output {
 public:
  virtual ~Output() = default;
  // 0, or the error number of the write that failed (EPIPE: nobody reads any more).
  virtual int Write(std::string_view bytes) = 0;
};

struct WallTime {
  int Year = 1980;
  int Month = 1;
  int Day = 1;
  int WeekDay = 2;  // 0 is Sunday
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
  int Hundredths = 0;
};

class Clocks {
 public:
  virtual ~Clocks() = default;
  virtual WallTime Now() = 0;
  virtual std::int64_t Microseconds() = 0;   // only ever forward
  virtual void Sleep(int milliseconds) = 0;  // or less, when a signal comes
};

// Requests from outside to end the run.
class Requests {
 public:
  virtual ~Requests() = default;
  // 0 when none came; else the signal that asks (SIGINT for a break), once.
  virtual int Take() = 0;
};

// The text screen as the program left it in video memory.
struct ScreenView {
  const std::uint8_t* Cells = nullptr;  // 25 rows of 80 cells, character then attribute
  int CursorRow = 0;                    // from 0
  int CursorColumn = 0;
  bool CursorShown = true;
};

// A terminal that shows the program's screen.
class Display {
 public:
  virtual ~Display() = default;
  virtual void Show(const ScreenView& screen) = 0;  // brings the terminal up to date
  // The whole screen moved up by `rows`; `before` holds it as it was.
  virtual void ScrolledUp(const std::uint8_t* before, int rows) = 0;
  virtual void Bell() = 0;
  // The last show: the shell's prompt goes below what the program left.
  virtual void Finish(const ScreenView& screen) = 0;
};

struct Devices {
  Input& In;
  // Keys as a terminal in raw mode sends them: Enter is CR, special keys escape sequences.
  // Otherwise the bytes of a file or a pipe, where a line ends with LF.
  bool KeysFromTerminal;
  Output& Out;
  Output& Err;
  Clocks& Clock;
  Requests& Ends;
  Display* Screen = nullptr;  // the terminal on standard output; none: bytes to standard output
  // Standard error is the terminal that shows the screen: AUX and PRN, which write to
  // standard error, then write nowhere.
  bool ErrorsOnScreen = false;
};

}  // namespace asm88::run88
