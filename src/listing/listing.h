#pragma once

// The listing's state and conventions: hexadecimal digits and upper case, the echo of source
// characters, the dump file, the forward-reference mark and the pause of the hold switch.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "common/types.h"
#include "listing/layout.h"
#include "platform/files.h"

namespace asm88 {

class DiagnosticsOutput;
class Keyboard;
class Screen;

// What the listing of one run keeps: where it is shown and how it is held, the modes the command
// line chose, the dump file, and what its messages have counted.
struct ListingState {
  ListingState(Screen& display, Keyboard& keys, DiagnosticsOutput* diagnostics)
      : Display(display), Keys(keys), Diagnostics(diagnostics) {}

  Screen& Display;
  Keyboard& Keys;
  DiagnosticsOutput* Diagnostics;  // a line for each error and warning, when wanted
  std::string SourceName;          // the source as opened, PATHNAME.ASM or PATHNAME.asm
  bool OutputMode = false;         // -O: the listing goes to the dump file too
  bool FastMode = false;           // -F: only the rows with messages are shown
  std::unique_ptr<OutputFile> DumpFile;
  std::uint16_t ErrorCount = 0;
  // The line whose statement row the last message shown ended (0: the last message was of
  // another kind), so that another message on that statement follows right below it.
  SourceLine StatementMessageLine = 0;
};

// The one way hexadecimal digits are made: 0..15 as "0".."9", "A".."F".
char HexDigit(unsigned n);
std::string HexWord(std::uint16_t value);  // four digits
std::string HexByte(std::uint8_t value);   // two digits

// The one upper-casing of the program: a to z as A to Z, every other byte as it is.
char UpperCase(char c);
std::string UpperCase(std::string_view text);

// Source text is never shown beyond LastEchoColumn; a tab is shown as blanks up to its next stop
// from `firstColumn`, where the text begins.
void ShowSourceChar(Screen& screen, std::uint8_t c, int firstColumn);
// Bytes of a source line as the listing echoes them: no control character is shown but the tab,
// which the editor showed as blanks.
void ShowSourceText(Screen& screen, std::span<const std::uint8_t> bytes, int firstColumn);

// In -O mode, appends the screen row above the cursor to the dump file
// (trailing blanks dropped, then CR LF), with the rows before it that wrapped
// into it: a line longer than the screen is one line of the dump.
void CaptureScreenLine(ListingState& listing);

// Puts every line captured so far into the dump file; a failed write throws its FileError.
// The run calls it before it waits at a pause or for its source, and every end of a run closes
// the file.
void FlushDump(ListingState& listing);

// The high-intensity "*" in column 5 of the cursor's row, which marks a line with a forward
// reference; what the line shows after it is provisional, in low intensity.
void MarkForwardReference(Screen& screen);

// With the hold switch on, waits for one key press and takes it.
void ScrollLockPause(ListingState& listing);

}  // namespace asm88
