#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace asm88 {

struct RunState;

// The one way hexadecimal digits are made: 0..15 as "0".."9", "A".."F".
char HexDigit(unsigned n);
std::string HexWord(std::uint16_t value);  // four digits
std::string HexByte(std::uint8_t value);   // two digits

// The one upper-casing of the program: a to z as A to Z, every other byte as it is.
char UpperCase(char c);
std::string UpperCase(std::string_view text);

// In -O mode, appends the screen row above the cursor to the dump file
// (trailing blanks dropped, then CR LF).
void CaptureScreenLine(RunState& run);

// Puts every line captured so far into the dump file; a failed write throws its FileError.
// The run calls it before it waits at a pause or for its source, and every end of a run closes
// the file.
void FlushDump(RunState& run);

// With the hold switch on, waits for one key press and takes it.
void ScrollLockPause(RunState& run);

}  // namespace asm88
