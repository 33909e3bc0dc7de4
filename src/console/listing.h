#pragma once

#include <cstdint>

#include "driver/run_state.h"

namespace asm88 {

// The one way hexadecimal digits reach the listing: 0..15 as "0".."9", "A".."F".
char HexDigit(unsigned n);
void WriteHexWord(Console& screen, std::uint16_t value);  // four digits
void WriteHexByte(Console& screen, std::uint8_t value);   // two digits

// In -O mode, appends the screen row above the cursor to the dump file
// (trailing blanks dropped, then CR LF).
void CaptureScreenLine(RunState& run);

// With the hold switch on, waits for one key press and takes it.
void ScrollLockPause(RunState& run);

}  // namespace asm88
