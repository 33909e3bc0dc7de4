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

class Screen;

// Source text is never shown in column 79 or beyond. A tab is shown as blanks up to its next
// stop, one every eight columns from `firstColumn` (where the text begins), so that the line
// looks as in the editor that wrote it.
constexpr int ListingSourceColumn = 21;  // where the listing shows a source line
constexpr int SourceTextEndColumn = 79;
constexpr int TabWidth = 8;
void ShowSourceChar(Screen& screen, std::uint8_t c, int firstColumn);

// In -O mode, appends the screen row above the cursor to the dump file
// (trailing blanks dropped, then CR LF), with the rows before it that wrapped
// into it: a line longer than the screen is one line of the dump.
void CaptureScreenLine(RunState& run);

// Puts every line captured so far into the dump file; a failed write throws its FileError.
// The run calls it before it waits at a pause or for its source, and every end of a run closes
// the file.
void FlushDump(RunState& run);

// The high-intensity "*" in column 5 of the cursor's row, which marks a line with a forward
// reference; what the line shows after it is provisional, in low intensity.
void MarkForwardReference(Screen& screen);

// With the hold switch on, waits for one key press and takes it.
void ScrollLockPause(RunState& run);

}  // namespace asm88
