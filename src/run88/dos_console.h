#pragma once

// DOS's console, CON: characters out to the screen through the BIOS (tabs to the next column
// of eight) and, when standard output is no terminal, as bytes to standard output; characters
// in from the keyboard, with DOS's line editing and its look for Ctrl-C.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "run88/devices.h"
#include "run88/machine.h"
#include "run88/pc_keyboard.h"
#include "run88/text_screen.h"

namespace asm88::run88 {

class DosConsole {
 public:
  DosConsole(Machine& machine, TextScreen& screen, PcKeyboard& keyboard, Devices& devices);

  void Write(std::string_view bytes);        // handle 1 and the character functions
  void WriteError(std::string_view bytes);   // handle 2
  void WriteDevice(std::string_view bytes);  // AUX and PRN
  void Flush();                              // what waits for standard output goes out
  // How a failed write ended the run, also when the run had ended before.
  const std::optional<RunEnd>& WriteFailure() const { return Failure; }

  // A Ctrl-C first in the keyboard's buffer is taken and shown as ^C: the caller breaks.
  bool BreakTyped();

  enum class Got { Character, Break, Nothing };
  // A character for functions 01h, 06h, 07h and 08h: a key without one gives 00h, and its
  // scan code at the next call. Nothing: no key can come, or the run ends.
  Got ReadCharacter(bool wait, bool echo, bool checkBreak, std::uint8_t& c);
  // Function 0Ah's line: up to `room` characters and CR, edited as DOS edits it.
  Got ReadLine(int room, std::vector<std::uint8_t>& line);
  // A read of handle 0: a line at a terminal (with CR LF), the bytes of a file or a pipe.
  Got ReadHandle(std::span<std::uint8_t> into, int& count);

 private:
  void Send(Output& to, std::string_view bytes);
  void Echo(std::uint8_t c);

  Machine& Pc;
  TextScreen& Screen;
  PcKeyboard& Keys;
  Devices& Outside;
  std::string Pending;  // for standard output
  bool WriteFailed = false;
  std::optional<RunEnd> Failure;
  std::optional<std::uint8_t> ScanToCome;
  std::vector<std::uint8_t> LineLeft;  // of the last line read for handle 0
};

}  // namespace asm88::run88
